#pragma once

#include <concepts>
#include <utility>

namespace engine {

/// Base of every counted object. A new one carries one reference; the last release deletes it.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++references; }
    void release();
    /// Gives one reference up at the end of the frame.
    void autorelease();

    /// Carries out the pending autoreleases. The engine calls it once a frame.
    static void releasePending();
    /// How many counted objects exist, for finding leaks.
    static int getLiveCount();

protected:
    Ref();
    virtual ~Ref();

private:
    int references = 1;
};

/// Holds one reference to a counted object. It converts to a raw pointer, which never owns.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* target) : object(target) {
        if (object) object->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object) {}
    RefPtr(RefPtr&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    template <std::derived_from<T> U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (object) object->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object, other.object);
        return *this;
    }

    /// Takes over a reference that the caller owns, such as that of a new object.
    static RefPtr adopt(T* owned) {
        RefPtr pointer;
        pointer.object = owned;
        return pointer;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    operator T*() const { return object; }

private:
    T* object = nullptr;
};

/// Constructs a counted object and hands its only reference to the caller.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

/// The create pattern: construct, `init` where there is one, autorelease. Null when `init` fails.
/// The object ends with the frame unless a parent or a RefPtr holds it by then.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    if constexpr (requires { object->init(); }) {
        if (!object->init()) return nullptr;
    }
    return object;
}

}  // namespace engine
