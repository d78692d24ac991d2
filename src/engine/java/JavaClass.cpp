#include "engine/java/JavaClass.h"

#include <vector>

#include "engine/java/Jni.h"

namespace engine {
namespace {

/// In the order of JavaValue's alternatives.
constexpr const char* kTypeCodes[] = {"V", "Z", "I", "F", "D", "Ljava/lang/String;", "Ljava/lang/String;"};
static_assert(std::size(kTypeCodes) == std::variant_size_v<JavaValue>);

/// Clears a pending exception and tells whether there was one.
bool threw(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

/// Converts each argument that it is called with, and owns the strings that this makes.
struct Arguments {
    JNIEnv* env = nullptr;
    std::vector<jvalue> values{};
    std::vector<LocalRef<jstring>> strings{};

    void operator()(std::monostate) {}
    void operator()(bool value) { values.push_back({.z = value}); }
    void operator()(int value) { values.push_back({.i = value}); }
    void operator()(float value) { values.push_back({.f = value}); }
    void operator()(double value) { values.push_back({.d = value}); }
    void operator()(const std::string& value) {
        values.push_back({.l = strings.emplace_back(toJavaString(env, value)).get()});
    }
    void operator()(JavaNullString) { values.push_back({.l = nullptr}); }
};

/// Makes the kind of call that returns the type it is called with.
struct StaticCall {
    JNIEnv* env = nullptr;
    jclass owner = nullptr;
    jmethodID method = nullptr;
    const jvalue* values = nullptr;

    JavaValue operator()(std::monostate) const {
        env->CallStaticVoidMethodA(owner, method, values);
        return {};
    }
    JavaValue operator()(bool) const { return env->CallStaticBooleanMethodA(owner, method, values) != 0; }
    JavaValue operator()(int) const { return env->CallStaticIntMethodA(owner, method, values); }
    JavaValue operator()(float) const { return env->CallStaticFloatMethodA(owner, method, values); }
    JavaValue operator()(double) const { return env->CallStaticDoubleMethodA(owner, method, values); }
    JavaValue operator()(const std::string&) const {
        const auto text = ownLocalRef<jstring>(env, env->CallStaticObjectMethodA(owner, method, values));
        return env->ExceptionCheck() ? std::string() : fromJavaString(env, text.get());
    }
    JavaValue operator()(JavaNullString) const { return {}; }  // No method returns this.
};

}  // namespace

std::optional<JavaValue> JavaClass::invoke(const char* method, const JavaValue& resultKind,
                                           std::initializer_list<JavaValue> arguments) const {
    JNIEnv* env = getJavaEnv();
    if (!env) return std::nullopt;
    const auto owner = ownLocalRef<jclass>(env, env->FindClass(path));
    if (threw(env)) return std::nullopt;

    std::string signature = "(";
    for (const JavaValue& argument : arguments) signature += kTypeCodes[argument.index()];
    signature.append(")").append(kTypeCodes[resultKind.index()]);
    const jmethodID id = env->GetStaticMethodID(owner.get(), method, signature.c_str());
    if (threw(env)) return std::nullopt;

    Arguments converted{env};
    for (const JavaValue& argument : arguments) {
        std::visit(converted, argument);
        if (threw(env)) return std::nullopt;
    }
    JavaValue result = std::visit(StaticCall{env, owner.get(), id, converted.values.data()}, resultKind);
    if (threw(env)) return std::nullopt;
    return result;
}

}  // namespace engine
