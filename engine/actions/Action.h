#pragma once

#include "scene/Node.h"

namespace engine {

/// Something that happens to a node over time. An action keeps its own progress, so it serves one node at a
/// time.
class Action : public Object {
public:
    /// Begins, or begins again, on `target`, which owns the action from here on.
    void start(Node& target) {
        m_target = &target;
        m_running = true;
        onStart();
    }

    /// Lets `seconds` pass and returns how many of them were left over when the action finished.
    virtual float advance(float seconds) = 0;

    /// Ends the action, at its end or before. Harmless when it is not running.
    void stop() {
        if (std::exchange(m_running, false))
            onStop();
    }

    bool isRunning() const { return m_running; }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    virtual void onStart() {}
    virtual void onStop() {}

    Node& target() const { return *m_target; }

private:
    Node* m_target = nullptr;
    int m_tag = Node::kNoTag;
    bool m_running = false;
};

} // namespace engine
