#pragma once

#include "scene/Layer.h"

/// The window on the achievements, which a drag anywhere on the screen scrolls.
class ChengjiuLayer : public engine::Layer {
public:
    ChengjiuLayer();

    static ChengjiuLayer* create() { return engine::make<ChengjiuLayer>(); }

    /// Adopts `board` as the row below all others. The list needs one before it is used.
    void addRow(engine::Node* board);

    /// An arrow's step: raises the rows by `distance` at once, and glides back if that was too far.
    void nudge(float distance);

    /// Where the scroll knob belongs on the screen.
    float knobY() const;

    std::optional<engine::Rect> clipWindow() const override;

private:
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void raiseRows(float distance);
    void glideIntoRange(float range);

    /// The height of the first row, by which the list is measured.
    float referenceY() const;
};
