#pragma once

#include <utility>

namespace engine {

/// Base of everything reference-counted. Make one with `make` and own it with a `Ref`. Main thread only.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// How many objects exist; a figure that keeps rising is a leak.
    static int liveCount();

    /// Ends the frame's hold on new and removed objects, which destroys those that nobody kept.
    static void releaseUnkept();

    /// Lets plain pointers to this object stay good until the frame ends.
    void keepForFrame();

protected:
    Object();
    virtual ~Object();

    /// The last owner is letting go while call-backs still point here. Drop the ones that this object holds
    /// itself, or it would keep itself alive for ever.
    virtual void abandon() {}

private:
    template <class>
    friend class Ref;
    friend class Callback;

    void addOwner() { ++m_owners; }
    void removeOwner();
    void addCallback() { ++m_callbacks; }
    void removeCallback();

    int m_owners = 0;
    int m_callbacks = 0;
};

/// Owns an `Object`, and otherwise behaves as a plain pointer to it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : m_object(object), m_owned(object) {
        if (m_owned)
            m_owned->addOwner();
    }
    Ref(const Ref& other) : m_object(other.m_object), m_owned(other.m_owned) {
        if (m_owned)
            m_owned->addOwner();
    }
    Ref(Ref&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)), m_owned(std::exchange(other.m_owned, nullptr)) {}
    ~Ref() {
        if (m_owned)
            m_owned->removeOwner();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_owned, other.m_owned);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
    Object* m_owned = nullptr; ///< The same object; lets a header hold a `Ref` to a class it only declares.
};

/// A new object, which lives until the end of the frame unless something keeps it.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    return new T(std::forward<Arguments>(arguments)...);
}

/// As `make`, followed by the object's `init()`; null when that fails.
template <class T, class... Arguments>
T* makeInitialized(Arguments&&... arguments) {
    T* object = make<T>(std::forward<Arguments>(arguments)...);
    return object->init() ? object : nullptr;
}

} // namespace engine
