#pragma once

#include <jni.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// This thread's Java environment. Null unless a VM has loaded the library and the thread belongs to it.
JNIEnv* getJavaEnv();

struct LocalRefDeleter {
    JNIEnv* env = nullptr;
    void operator()(jobject object) const { env->DeleteLocalRef(object); }
};

/// Owns a local reference of a type such as `jstring`.
template <class Handle>
using LocalRef = std::unique_ptr<std::remove_pointer_t<Handle>, LocalRefDeleter>;

template <class Handle>
LocalRef<Handle> ownLocalRef(JNIEnv* env, jobject object) {
    return LocalRef<Handle>(static_cast<Handle>(object), {env});
}

/// Both conversions go through UTF-16, since Java's own "UTF" garbles characters beyond U+FFFF.
LocalRef<jstring> toJavaString(JNIEnv* env, std::string_view utf8);
/// A null string gives an empty text.
std::string fromJavaString(JNIEnv* env, jstring text);

}  // namespace engine
