#pragma once

#include "scene/Layer.h"

/// The window on the achievements, which a drag anywhere on the screen scrolls.
class ChengjiuLayer : public engine::Layer {
public:
    ChengjiuLayer();

    static ChengjiuLayer* create() { return engine::make<ChengjiuLayer>(); }

    /// The rows' parent. Its y is 0 at the top of the list and rises as the list is scrolled.
    engine::Node* rows() const { return m_rows; }

    /// An arrow's step: raises the rows by `distance` at once, and glides back if that was too far.
    void nudge(float distance);

    /// Where the scroll knob belongs on the screen.
    float knobY() const;

    std::optional<engine::Rect> clipWindow() const override;

    static constexpr float kFirstRowY = 467;

private:
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void glideIntoRange(float range);

    engine::Node* m_rows;
};
