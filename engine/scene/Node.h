#pragma once

#include "core/Callback.h"
#include "core/Color.h"
#include "core/Geometry.h"
#include "scene/Timer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Action;
class Renderer;

/// What a node shows, for tools that look at a screen without drawing it.
struct Appearance {
    enum class Kind { Picture, Text };

    Kind kind;
    std::string content; ///< The frame or file name, or the text.
};

/// Something in a scene: a place, a box, children, and the actions and selectors that change it over time.
///
/// A parent owns its children. A node that is removed, like a new one, lives until the end of the frame, so
/// any call-back may remove any node. To use a node beyond its removal, hold it in a `Ref`.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    // Place. The position is where the anchor lies, counted from the lower left corner of the parent's box.

    Vec2 position() const { return m_position; }
    float x() const { return m_position.x; }
    float y() const { return m_position.y; }
    void setPosition(Vec2 position) { m_position = position; }
    void setX(float x) { m_position.x = x; }
    void setY(float y) { m_position.y = y; }

    /// The point that the node scales and turns about, as a fraction of its box.
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }

    /// The content box, before scaling.
    Size size() const { return m_size; }
    void setSize(Size size) { m_size = size; }

    Vec2 scale() const { return m_scale; }
    void setScale(Vec2 scale) { m_scale = scale; }
    void setScale(float scale) { m_scale = {scale, scale}; }

    /// Degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }

    Transform toParent() const;
    Transform toWorld() const;
    Vec2 localToWorld(Vec2 point) const { return toWorld().apply(point); }
    Vec2 worldToLocal(Vec2 point) const { return toWorld().undo(point); }

    /// The upright rectangle around the content box, in the parent's space or the world's.
    Rect boundingBox() const { return toParent().bounds({{}, m_size}); }
    Rect worldBox() const { return toWorld().bounds({{}, m_size}); }

    // Look.

    /// Hiding a node hides all below it.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    /// 0 to 255. Like the colour, it does not pass to children unless they ask for it.
    int opacity() const { return m_paint.opacity; }
    void setOpacity(int opacity) { m_paint.opacity = std::clamp(opacity, 0, kOpaque); }

    Color color() const { return m_paint.color; }
    void setColor(Color color) { m_paint.color = color; }

    /// Lets the parent's colour and opacity multiply this node's own.
    void inheritParentPaint() { m_inheritsPaint = true; }

    /// Lets this subtree lie between pixels. That is softer and slower, and suits what drifts by less than a
    /// pixel a frame, which would otherwise move in steps.
    void drawBetweenPixels() { m_subpixel = true; }

    /// What the node is drawn with, inheritance included.
    Paint paint() const;

    /// The window, in world space, outside which this subtree neither shows nor offers its buttons.
    virtual std::optional<Rect> clipWindow() const { return std::nullopt; }

    virtual std::optional<Appearance> appearance() const { return std::nullopt; }

    // Family.

    /// Takes `child` from any former parent and returns it. Null is ignored.
    template <class T>
    T* addChild(T* child, int z = 0, std::optional<int> tag = std::nullopt) {
        adopt(child, z, tag);
        return child;
    }

    /// As `addChild`, and puts the child at `position`.
    template <class T>
    T* addChildAt(T* child, Vec2 position, int z = 0, std::optional<int> tag = std::nullopt) {
        if (child)
            child->setPosition(position);
        return addChild(child, z, tag);
    }

    /// Removal ends the actions, selectors, button handlers and input of the whole subtree.
    void removeFromParent();
    void removeChildByTag(int tag);
    void removeAllChildren();

    Node* parent() const { return m_parent; }

    /// In drawing order: by z, then as added. Copy the list before adding or removing in a loop over it.
    const std::vector<Ref<Node>>& children() const { return m_children; }

    /// The first child with `tag`; null when there is none or it is no `T`.
    template <class T = Node>
    T* childByTag(int tag) const {
        const auto found =
            std::ranges::find(m_children, tag, [](const Ref<Node>& child) { return child->tag(); });
        return found != m_children.end() ? dynamic_cast<T*>(found->get()) : nullptr;
    }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    /// Children with a z below 0 are drawn before their parent.
    int zOrder() const { return m_zOrder; }
    void setZOrder(int z);

    /// True from entering a running scene until leaving it. Only then do actions, selectors and input work.
    bool isOnStage() const { return m_onStage; }

    // Time.

    /// Starts `action`, which must be a new one. Null is ignored.
    void run(Action* action, int tag = kNoTag);
    void stopActionByTag(int tag);
    void stopAllActions();
    bool hasActions() const { return !m_actions.empty(); }

    /// Calls a member of this node every `interval` seconds, or every frame. It takes the seconds passed, or
    /// nothing. Scheduling it again only changes its interval.
    template <class T, class... Seconds>
    void schedule(void (T::*member)(Seconds...), float interval = 0) {
        addTimer({Selector(member), bind(member), interval, true});
    }

    /// Calls a member of this node once. Scheduling it again starts the wait anew.
    template <class T, class... Seconds>
    void scheduleOnce(void (T::*member)(Seconds...), float delay) {
        unschedule(member);
        addTimer({Selector(member), bind(member), delay, false});
    }

    template <class T, class... Seconds>
    void unschedule(void (T::*member)(Seconds...)) {
        removeTimer(Selector(member));
    }

    /// Holds this node's own actions and selectors, also later ones, and not its children's.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    // For the director.

    /// Draws this subtree.
    void visit(Renderer& renderer, const Transform& parentToWorld);

    /// Calls `visitor` for every node of this subtree that is not hidden, in drawing order.
    void forEachVisible(const std::function<void(const Node&)>& visitor) const;

protected:
    /// Hooks for subclasses; the base versions do nothing that an override must repeat.
    virtual void onExit() {}

    /// The node is on the stage and no transition is bringing its scene in any more.
    virtual void onTransitionFinished() {}

    /// The node has been removed, or its scene has ended.
    virtual void onCleanup() {}

    /// Draws the node itself, in its own space. Must change nothing: frames may run without drawing.
    virtual void draw(Renderer&) {}

    /// Makes the position that of the box's lower left corner, whatever the anchor.
    void placeByCorner() { m_placedByCorner = true; }

private:
    friend class Director;
    friend class Scheduler;

    template <class T, class... Seconds>
    std::function<void(float)> bind(void (T::*member)(Seconds...)) {
        return [self = static_cast<T*>(this), member]([[maybe_unused]] float seconds) {
            (self->*member)(static_cast<Seconds>(seconds)...);
        };
    }

    /// The engine's own hooks for entering the stage and for cleanup, which no override can forget to call.
    virtual void didEnter() {}
    virtual void didCleanUp() {}

    void abandon() override { cleanup(); }
    void adopt(Node* child, int z, std::optional<int> tag);
    void insertChild(Node* child);
    void detach();
    void addTimer(Timer timer);
    void removeTimer(Selector selector);

    /// Switch clipping to `clipWindow` on and off around the drawing of this subtree.
    bool beforeDraw(Renderer& renderer) const;
    static void afterDraw(Renderer& renderer);

    void enter();
    void finishEntering();
    void exit();
    void cleanup();

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_size;
    Vec2 m_scale{1, 1};
    float m_rotation = 0;
    Paint m_paint;
    int m_zOrder = 0;
    int m_tag = kNoTag;

    bool m_placedByCorner = false;
    bool m_inheritsPaint = false;
    bool m_subpixel = false;
    bool m_visible = true;
    bool m_paused = false;
    bool m_onStage = false;
    bool m_settled = false; ///< `onTransitionFinished` has run since the node entered.

    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    std::vector<Ref<Action>> m_actions;
    std::vector<std::shared_ptr<Timer>> m_timers;
};

} // namespace engine
