#pragma once

/// Base of a class that has one instance, made by whoever asks for it first and kept until the process ends.
template <class T>
class Shared {
public:
    /// The instance, or null while there is none.
    static inline T* Singleton = nullptr;

    static T& Get() { return Singleton ? *Singleton : *new T; }

    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

protected:
    // The object is not a T yet, which the sanitizer would object to; the pointer is only stored.
    __attribute__((no_sanitize("vptr"))) Shared() { Singleton = static_cast<T*>(this); }
    ~Shared() { Singleton = nullptr; }
};
