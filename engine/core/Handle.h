#pragma once

#include <memory>

namespace engine {

template <auto Close>
struct Closer {
    template <class T>
    void operator()(T* handle) const {
        Close(handle);
    }
};

/// Owns a C library's handle: `Handle<FILE, std::fclose>`.
template <class T, auto Close>
using Handle = std::unique_ptr<T, Closer<Close>>;

} // namespace engine
