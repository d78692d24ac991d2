#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <variant>

namespace engine {

/// An argument of the type `String` that is null.
struct JavaNullString {};

/// An argument or result of a Java method; `std::monostate` stands for `void`.
using JavaValue = std::variant<std::monostate, bool, int, float, double, std::string, JavaNullString>;

/// A class of the app's Java shell, whose static methods are looked up anew at every call.
class JavaClass {
public:
    /// `classPath` has slashes between its names and must outlive this object.
    constexpr explicit JavaClass(const char* classPath) : path(classPath) {}

    /// Calls the static method whose signature follows from `Result` and the types of the arguments.
    /// Gives nothing when there is no VM, class or method, or when the method threw; no exception stays
    /// pending. A null string comes back empty.
    template <class Result = std::monostate, class... Args>
    std::optional<Result> Call(const char* method, const Args&... args) const {
        std::optional<JavaValue> result = invoke(method, JavaValue(Result()), {JavaValue(args)...});
        if (!result) return std::nullopt;
        return std::move(*std::get_if<Result>(&*result));
    }

private:
    /// The result has the type of `resultKind`.
    std::optional<JavaValue> invoke(const char* method, const JavaValue& resultKind,
                                    std::initializer_list<JavaValue> arguments) const;

    const char* path = nullptr;
};

}  // namespace engine
