#pragma once

/// Holds the one `T` of the process, made on first use.
template <class T>
class Singleton {
public:
    static inline T* t = nullptr;

    static T* getInstance() {
        static T instance;
        return t = &instance;
    }
};
