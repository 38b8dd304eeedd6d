#pragma once

#include "core/Object.h"

#include <functional>
#include <type_traits>

namespace engine {

class Node;

/// What a button or an action step calls. It keeps its owner alive for as long as it exists.
class Callback {
public:
    Callback() = default;

    /// `function` is a member of `owner` or a lambda, and takes either nothing or the sending `Node*`.
    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : m_owner(owner) {
        m_owner->addCallback();
        m_function = [=]([[maybe_unused]] Node* sender) {
            if constexpr (!std::is_member_function_pointer_v<Function>) {
                if constexpr (std::is_invocable_v<Function, Node*>)
                    function(sender);
                else
                    function();
            } else if constexpr (std::is_invocable_v<Function, Owner*, Node*>) {
                std::invoke(function, owner, sender);
            } else {
                std::invoke(function, owner);
            }
        };
    }

    Callback(const Callback& other) : m_owner(other.m_owner), m_function(other.m_function) {
        if (m_owner)
            m_owner->addCallback();
    }

    ~Callback() {
        if (m_owner)
            m_owner->removeCallback();
    }

    Callback& operator=(Callback other) {
        std::swap(m_owner, other.m_owner);
        std::swap(m_function, other.m_function);
        return *this;
    }

    /// Does nothing when empty. The function may replace or destroy this call-back.
    void operator()(Node* sender) const {
        if (const Callback running = *this; running.m_function)
            running.m_function(sender);
    }

private:
    Object* m_owner = nullptr;
    std::function<void(Node*)> m_function;
};

} // namespace engine
