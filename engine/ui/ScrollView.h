#pragma once

#include "scene/Layer.h"

namespace engine {

/// A window on a larger node, which one finger drags along an axis. On release the content glides on and
/// springs back into range. It takes touches as a targeted layer and does not swallow them.
class ScrollView : public Layer {
public:
    enum class Axis { Horizontal, Vertical };

    ScrollView(Size viewSize, Node* content, Axis axis);

    /// Adopts `content`, whose size sets the range and whose lower left corner is placed at the offset.
    static ScrollView* create(Size viewSize, Node* content, Axis axis) {
        return make<ScrollView>(viewSize, content, axis);
    }

    Node* content() const { return m_content; }
    Vec2 contentOffset() const { return m_content->position(); }

    /// Ends any glide and moves the content, at once or over `duration` seconds. The range does not limit it.
    void setContentOffset(Vec2 offset, float duration = 0);

    std::optional<Rect> clipWindow() const override { return worldBox(); }

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

private:
    void stopScrolling();
    void glide(float seconds);

    /// The part of `vector` that lies along the axis.
    Vec2 along(Vec2 vector) const;

    /// What would bring the content back into range.
    Vec2 correction() const;

    Ref<Node> m_content;
    Axis m_axis;
    Vec2 m_velocity;
    bool m_dragging = false;
};

} // namespace engine
