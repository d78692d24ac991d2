#pragma once

#include <optional>
#include <string>

#include "engine/java/JavaClass.h"

/// The shell's class for what only the Java side knows or can do.
inline constexpr engine::JavaClass kJavaUtilities{"com/quillmarsh/android/Utilities"};

/// Nothing when there is no shell to ask.
inline std::optional<std::string> GetAppPackageName() {
    return kJavaUtilities.Call<std::string>("getAppPackageName");
}

// Calls of any static method of these shapes. One that cannot be found does nothing, and answers false.

inline bool CallJavaBooleanMethod(const char* classPath, const char* method) {
    return engine::JavaClass(classPath).Call<bool>(method).value_or(false);
}

inline void CallJavaVoidMethod(const char* classPath, const char* method) {
    engine::JavaClass(classPath).Call(method);
}

inline void CallJavaVoidMethodWithIntParam(const char* classPath, const char* method, int value) {
    engine::JavaClass(classPath).Call(method, value);
}
