/*
 * Scrolls by moving the rows themselves, all by the same distance, so the first row's height
 * stands for the whole list. Drags and arrow steps may carry the rows past either end;
 * `glideIntoRange` then brings them back.
 */
#include "ChengjiuLayer.h"

#include "Engine.h"

using namespace engine;

namespace {

constexpr Size kSize(451, 675);
constexpr Rect kWindow(-20, 0, 560, 600);
constexpr Vec2 kFirstRowRest(216, 467);
constexpr float kRowPitch = 165;
constexpr int kFirstRowTag = 100;
constexpr int kGlideTag = 1;

// How far the first row may rise above its rest.
constexpr float kDragRange = 2610;
constexpr float kArrowRange = 2750;

} // namespace

ChengjiuLayer::ChengjiuLayer() {
    setSize(kSize);
    setTouchEnabled(true);
}

void ChengjiuLayer::addRow(Node* board) {
    if (children().empty())
        board->setTag(kFirstRowTag);
    // The rows already present set the place: the third lies at 467 - 2 * 165 = 137.
    addChildAt(board, kFirstRowRest - Vec2(0, kRowPitch * children().size()));
}

void ChengjiuLayer::nudge(float distance) {
    raiseRows(distance);
    glideIntoRange(kArrowRange);
}

float ChengjiuLayer::knobY() const {
    // At rest this is 656 - 467 / 2610 * 300, about 602, held to 600; a higher list lowers the
    // knob, down to 320.
    return std::clamp(656 - referenceY() / kDragRange * 300, 320.0f, 600.0f);
}

std::optional<Rect> ChengjiuLayer::clipWindow() const {
    return Rect(localToWorld(kWindow.origin()), kWindow.size());
}

void ChengjiuLayer::onTouchMoved(const Touch& touch) {
    raiseRows(touch.location.y - touch.previous.y);
}

void ChengjiuLayer::onTouchEnded(const Touch&) {
    glideIntoRange(kDragRange);
}

void ChengjiuLayer::raiseRows(float distance) {
    for (Node* row : children())
        row->setY(row->y() + distance);
}

void ChengjiuLayer::glideIntoRange(float range) {
    const float offset = referenceY() - kFirstRowRest.y;
    for (Node* row : children()) {
        // A glide that is still under way would add its rest to the new one and carry the rows too far.
        row->stopActionByTag(kGlideTag);
        // Rows 40 too low (offset -40) glide up by 40; within the range the distance is 0.
        row->run(moveBy(0.2f, {0, std::clamp(offset, 0.0f, range) - offset}), kGlideTag);
    }
}

float ChengjiuLayer::referenceY() const {
    return childByTag(kFirstRowTag)->y();
}
