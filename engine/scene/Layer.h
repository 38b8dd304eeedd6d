#pragma once

#include "input/Input.h"
#include "scene/Node.h"

namespace engine {

/// A node of the design size that can take input. It is placed by its lower left corner and scales about its
/// centre. Input reaches it while it is switched on and on the stage, also when hidden or paused.
class Layer : public Node {
public:
    Layer();

    static Layer* create() { return make<Layer>(); }

    /// Says how touches reach this layer once they are enabled. Until then: `Standard`, priority 0.
    void setTouchMode(TouchMode mode, int priority = 0);
    void setTouchPriority(int priority) { m_touchPriority = priority; }

    /// Among equal priorities, the layer that was enabled or entered the stage last is asked first.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }

    /// The back and menu keys.
    void setKeysEnabled(bool enabled) { m_keysEnabled = enabled; }
    void setAccelerometerEnabled(bool enabled) { m_accelerometerEnabled = enabled; }

protected:
    /// A targeted layer returns true to claim the touch and hear the rest of it; a standard one always hears
    /// it.
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}

    /// The touch will not end here: the host or a change of scene broke it off, or touch was switched off.
    virtual void onTouchCancelled(const Touch&) {}

    virtual void onBackKey() {}
    virtual void onMenuKey() {}
    virtual void onAcceleration(const Acceleration&) {}

private:
    friend class InputDispatcher;

    void didEnter() final;
    void didCleanUp() final;

    TouchMode m_touchMode = TouchMode::Standard;
    int m_touchPriority = 0;
    std::uint64_t m_registration = 0;
    bool m_touchEnabled = false;
    bool m_keysEnabled = false;
    bool m_accelerometerEnabled = false;
};

} // namespace engine
