#pragma once

#include "scene/Node.h"

#include <span>

namespace engine {

/// Lets time pass for the nodes on the stage.
class Scheduler {
public:
    /// Advances every action under `roots`, then fires every selector that is due. Those that are started on
    /// the way wait for the next call.
    void advance(std::span<Node* const> roots, float seconds);

private:
    void collect(Node& node);
    static void advance(Node& node, Action& action, float seconds);
    static void advance(Node& node, Timer& timer, float seconds);

    std::vector<std::pair<Ref<Node>, Ref<Action>>> m_actions;
    std::vector<std::pair<Ref<Node>, std::shared_ptr<Timer>>> m_timers;
};

} // namespace engine
