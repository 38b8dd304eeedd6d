/*
 * Takes a time step in two phases: it gathers the actions and timers of all nodes under the roots,
 * then advances them, actions first. The gathered references keep entries alive while call-backs
 * change the nodes' own lists, so each entry's state is checked just before its turn.
 */
#include "scene/Scheduler.h"

#include "actions/Action.h"

namespace engine {

namespace {

bool feelsTime(const Node& node) {
    return node.isOnStage() && !node.isPaused();
}

} // namespace

void Scheduler::advance(std::span<Node* const> roots, float seconds) {
    for (Node* root : roots) {
        if (root)
            collect(*root);
    }
    // Timers fire in the order they were scheduled across all nodes, not in tree order.
    std::ranges::sort(m_timers, {}, [](const auto& entry) { return entry.second->order; });

    for (const auto& [node, action] : m_actions) {
        if (feelsTime(*node) && action->isRunning())
            advance(*node, *action, seconds);
    }
    for (const auto& [node, timer] : m_timers) {
        if (feelsTime(*node) && !timer->cancelled)
            advance(*node, *timer, seconds);
    }
    m_actions.clear();
    m_timers.clear();
}

void Scheduler::collect(Node& node) {
    for (const auto& action : node.m_actions)
        m_actions.emplace_back(&node, action);
    for (const auto& timer : node.m_timers)
        m_timers.emplace_back(&node, timer);
    for (Node* child : node.m_children)
        collect(*child);
}

void Scheduler::advance(Node& node, Action& action, float seconds) {
    action.advance(seconds);
    if (!action.isRunning())
        std::erase(node.m_actions, &action);
}

void Scheduler::advance(Node& node, Timer& timer, float seconds) {
    timer.waited += seconds;
    if (timer.waited + kTimeSlack < timer.interval)
        return;

    // An interval shorter than a frame fires once a frame and builds up no debt.
    const bool everyFrame = timer.interval <= seconds;
    // The excess counts towards the next wait: 0.52 waited for an interval of 0.5 leaves 0.02.
    timer.waited = everyFrame ? 0 : timer.waited - timer.interval;
    // Removed before it fires, so the call-back can schedule the same selector afresh.
    if (!timer.repeats)
        node.removeTimer(timer.selector);
    timer.fire(everyFrame ? seconds : timer.interval);
}

} // namespace engine
