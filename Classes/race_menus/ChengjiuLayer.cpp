#include "ChengjiuLayer.h"

#include "Engine.h"

using namespace engine;

namespace {
constexpr Rect kWindow(-20, 0, 560, 600);
constexpr float kDragRange = 2610;
constexpr float kArrowRange = 2750;
} // namespace

ChengjiuLayer::ChengjiuLayer() : m_rows(addChild(make<Node>())) {
    setTouchEnabled(true);
}

void ChengjiuLayer::nudge(float distance) {
    m_rows->setY(m_rows->y() + distance);
    glideIntoRange(kArrowRange);
}

float ChengjiuLayer::knobY() const {
    return std::clamp(656 - (kFirstRowY + m_rows->y()) / kDragRange * 300, 320.0f, 600.0f);
}

std::optional<Rect> ChengjiuLayer::clipWindow() const {
    return Rect(localToWorld(kWindow.origin()), kWindow.size());
}

void ChengjiuLayer::onTouchMoved(const Touch& touch) {
    m_rows->setY(m_rows->y() + touch.location.y - touch.previous.y);
}

void ChengjiuLayer::onTouchEnded(const Touch&) {
    glideIntoRange(kDragRange);
}

void ChengjiuLayer::glideIntoRange(float range) {
    // A glide that is still under way would add its rest to the new one and carry the rows too far.
    m_rows->stopAllActions();
    const float offset = m_rows->y();
    m_rows->run(moveBy(0.2f, {0, std::clamp(offset, 0.0f, range) - offset}));
}
