#pragma once

#include <functional>
#include <pthread.h>
#include <stdexcept>

/// Runs `work` to its end on a thread with a stack of 1 MB, as a host's drawing thread may have.
inline void onSmallStack(std::function<void()> work) {
    constexpr size_t kStackSize = 1 << 20;
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kStackSize);
    pthread_t thread;
    const auto run = [](void* job) -> void* {
        (*static_cast<std::function<void()>*>(job))();
        return nullptr;
    };
    const int failed = pthread_create(&thread, &attributes, run, &work);
    pthread_attr_destroy(&attributes);
    if (failed)
        throw std::runtime_error("no thread could be started");
    pthread_join(thread, nullptr);
}
