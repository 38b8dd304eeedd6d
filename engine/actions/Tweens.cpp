/*
 * Makes the actions that change a node gradually. Most go through `tween`, which pairs a function
 * that reads the node's state at the start with one that sets the node for a fraction `t`. Since
 * reading happens at each start and not on creation, a tween late in a sequence sets off from
 * where the earlier steps left the node, and a repeated one reads it afresh.
 */
#include "actions/Actions.h"

#include "render/FrameCache.h"
#include "scene/Sprite.h"
#include "ui/ProgressTimer.h"

namespace engine {

namespace {

/// A tween that notes `from = read(node)` when it begins and then calls `apply(node, from, t)`.
template <class Read, class Apply>
Tween* tween(float duration, Read read, Apply apply) {
    class Noting : public Tween {
    public:
        Noting(float duration, Read read, Apply apply)
            : Tween(duration), m_read(read), m_apply(std::move(apply)) {}

    private:
        void begin() override { m_from = std::invoke(m_read, target()); }
        void update(float t) override { m_apply(target(), m_from, t); }

        Read m_read;
        Apply m_apply;
        // Handed to `m_apply` as an lvalue, so an effect may take it by reference and keep running
        // state in it, as `moveBy` does.
        std::invoke_result_t<Read, Node&> m_from{};
    };
    return make<Noting>(duration, read, std::move(apply));
}

/// For tweens that need nothing of the node, or count how far they have come.
float zero(Node&) {
    return 0;
}

template <class T>
T* as(Node& node) {
    return dynamic_cast<T*>(&node);
}

int mixLevel(int from, int to, float t) {
    // An easing may push `t` past 1: from 0 to 255 at 1.1 gives about 280, held at 255. Without
    // the clamp, the cast to a byte in `tintTo` would wrap round.
    return std::clamp(static_cast<int>(std::lround(from + (to - from) * t)), 0, 255);
}

Tween* fade(float duration, int from, int to) {
    return tween(duration, zero, [=](Node& node, float, float t) { node.setOpacity(mixLevel(from, to, t)); });
}

class Blink : public Tween {
public:
    Blink(float duration, int times) : Tween(duration), m_times(times) {}

private:
    void begin() override { m_wasVisible = target().isVisible(); }
    // Each blink is hidden for its first half and shown for the second. With `times` 2, `t` = 0.1
    // gives 0.2, hidden, and `t` = 0.3 gives 0.6, shown.
    void update(float t) override { target().setVisible(std::fmod(t * m_times, 1.0f) > 0.5f); }
    // The last update, at `t` = 1, has a remainder of 0 and hides the node, so this must run after
    // it. It also restores a node whose blinking is cut short.
    void onStop() override { target().setVisible(m_wasVisible); }

    int m_times;
    bool m_wasVisible = true;
};

} // namespace

Tween* delay(float duration) {
    return tween(duration, zero, [](Node&, float, float) {});
}

Tween* moveTo(float duration, Vec2 position) {
    return tween(duration, &Node::position,
                 [=](Node& node, Vec2 from, float t) { node.setPosition(mix(from, position, t)); });
}

Tween* moveBy(float duration, Vec2 offset) {
    struct Progress {
        Vec2 base; ///< Where the node would be without this move.
        Vec2 last; ///< Where this move left it.
    };
    // Counting from a base, rather than adding up shares, lets a move that runs alone end without rounding
    // error.
    return tween(
        duration,
        [](Node& node) {
            return Progress{node.position(), node.position()};
        },
        [=](Node& node, Progress& progress, float t) {
            // Whatever else moved the node since the last update goes into the base. With an
            // offset of 10 from 0, this move leaves the node at 5 halfway; if another pushes it to
            // 8, the base becomes 3 and the end 13.
            progress.base += node.position() - progress.last;
            node.setPosition(progress.last = progress.base + offset * t);
        });
}

Tween* jumpTo(float duration, Vec2 position, float height, int jumps) {
    return tween(duration, &Node::position, [=](Node& node, Vec2 from, float t) {
        const float arc = std::fmod(t * jumps, 1.0f);
        // `arc * (1 - arc)` peaks at a quarter, hence the 4. With two jumps, `t` = 0.25 gives an
        // `arc` of 0.5 and the full height; at `t` = 1 it is 0 and the node has landed.
        node.setPosition(mix(from, position, t) + Vec2(0, height * 4 * arc * (1 - arc)));
    });
}

Tween* bezierTo(float duration, Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    return tween(duration, &Node::position, [=](Node& node, Vec2 from, float t) {
        // The curve comes from repeated mixing: three mixes along the control polygon, two between
        // those, then one. This middle one is used twice.
        const Vec2 middle = mix(firstControl, secondControl, t);
        node.setPosition(
            mix(mix(mix(from, firstControl, t), middle, t), mix(middle, mix(secondControl, end, t), t), t));
    });
}

Tween* splineThrough(float duration, std::vector<Vec2> points) {
    if (points.empty())
        return nullptr;
    return tween(duration, zero, [points = std::move(points)](Node& node, float, float t) {
        const int last = static_cast<int>(points.size()) - 1;
        // Each stretch between neighbours gets an equal share of the time, whatever its length.
        // With four points, `t` = 0.5 gives 1.5: segment 1, halfway from the second point to the
        // third.
        const auto segment = static_cast<int>(std::floor(t * last));
        const float s = t * last - segment;
        // The curve needs a neighbour on both sides, so the end points stand in for those beyond
        // them. At `t` = 1 the segment is `last` and `s` is 0, which lands on the last point.
        const auto point = [&](int step) { return points[std::clamp(segment + step, 0, last)]; };
        const Vec2 a = point(-1), b = point(0), c = point(1), d = point(2);
        node.setPosition(b +
                         ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * s) * s) * (s / 2));
    });
}

Tween* scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Tween* scaleTo(float duration, float scaleX, float scaleY) {
    return tween(duration, &Node::scale, [=](Node& node, Vec2 from, float t) {
        node.setScale(mix(from, {scaleX, scaleY}, t));
    });
}

Tween* rotateTo(float duration, float degrees) {
    return tween(duration, &Node::rotation, [=](Node& node, float from, float t) {
        // The remainder lies within 180 degrees either way. From 350 to 10 it is 20, so the
        // rotation runs from -10, the same angle as 350, up to 10.
        node.setRotation(degrees - std::remainder(degrees - from, 360.0f) * (1 - t));
    });
}

Tween* rotateBy(float duration, float degrees) {
    return tween(duration, &Node::rotation,
                 [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Tween* fadeIn(float duration) {
    return fade(duration, 0, kOpaque);
}

Tween* fadeOut(float duration) {
    return fade(duration, kOpaque, 0);
}

Tween* fadeTo(float duration, int opacity) {
    return tween(duration, &Node::opacity,
                 [=](Node& node, int from, float t) { node.setOpacity(mixLevel(from, opacity, t)); });
}

Tween* tintTo(float duration, Color color) {
    return tween(duration, &Node::color, [=](Node& node, Color from, float t) {
        const auto level = [&](std::uint8_t Color::*channel) {
            return static_cast<std::uint8_t>(mixLevel(from.*channel, color.*channel, t));
        };
        node.setColor({level(&Color::r), level(&Color::g), level(&Color::b)});
    });
}

Tween* blink(float duration, int times) {
    return make<Blink>(duration, times);
}

Tween* progressTo(float duration, float percentage) {
    const auto read = [](Node& node) {
        // Other nodes read as 0 and are left alone below, though the action still takes its time.
        return as<ProgressTimer>(node) ? as<ProgressTimer>(node)->percentage() : 0;
    };
    return tween(duration, read, [=](Node& node, float from, float t) {
        if (auto* timer = as<ProgressTimer>(node))
            timer->setPercentage(std::lerp(from, percentage, t));
    });
}

Tween* animate(const AnimationPtr& animation) {
    if (!animation || animation->frames.empty())
        return nullptr;
    const auto count = static_cast<int>(animation->frames.size());
    // The lambda holds its own copy of the shared pointer, so the frames outlive the caller's.
    return tween(animation->delay * count, as<Sprite>, [=](Node&, Sprite* sprite, float t) {
        // Four frames at `t` = 0.3 give 1.2, so frame 1 shows. At `t` = 1 the index would be 4,
        // one past the end, and is held at 3.
        const FramePtr& frame = animation->frames[std::clamp(static_cast<int>(t * count), 0, count - 1)];
        if (sprite && sprite->frame() != frame)
            sprite->setFrame(frame);
    });
}

Tween* animate(const std::vector<std::string>& frameNames, float delay) {
    Animation animation{{}, delay};
    // Names are looked up when the action is made, not when it starts.
    for (const std::string& name : frameNames)
        animation.frames.push_back(FrameCache::shared().get(name));
    return animate(std::make_shared<Animation>(std::move(animation)));
}

} // namespace engine
