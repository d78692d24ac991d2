#include "engine/java/Jni.h"

#include <vector>

#include "engine/core/Text.h"

namespace engine {
namespace {

constexpr char32_t kFirstPairedCode = 0x10000;
constexpr jchar kHighSurrogate = 0xD800;
constexpr jchar kLowSurrogate = 0xDC00;
constexpr jchar kSurrogateBits = 0x3FF;

JavaVM* virtualMachine = nullptr;

bool isSurrogate(jchar unit, jchar kind) {
    return (unit & ~kSurrogateBits) == kind;
}

}  // namespace

JNIEnv* getJavaEnv() {
    void* env = nullptr;
    if (!virtualMachine || virtualMachine->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

LocalRef<jstring> toJavaString(JNIEnv* env, std::string_view utf8) {
    std::u16string units;
    for (const char32_t code : decodeUtf8(utf8)) {
        if (code < kFirstPairedCode) {
            units += static_cast<char16_t>(code);
        } else {
            units += static_cast<char16_t>(kHighSurrogate | (code - kFirstPairedCode) >> 10);
            units += static_cast<char16_t>(kLowSurrogate | (code & kSurrogateBits));
        }
    }
    const auto* data = reinterpret_cast<const jchar*>(units.data());
    return ownLocalRef<jstring>(env, env->NewString(data, static_cast<jsize>(units.size())));
}

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(env->GetStringLength(text));
    if (!units.empty()) env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string codePoints;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        if (isSurrogate(units[i], kHighSurrogate) && i + 1 < units.size() &&
            isSurrogate(units[i + 1], kLowSurrogate)) {
            code = kFirstPairedCode + ((code & kSurrogateBits) << 10 | (units[++i] & kSurrogateBits));
        }
        codePoints += code;
    }
    return encodeUtf8(codePoints);
}

}  // namespace engine

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    engine::virtualMachine = vm;
    return JNI_VERSION_1_6;
}
