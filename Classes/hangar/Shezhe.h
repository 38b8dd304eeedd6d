#pragma once

#include "scene/Layer.h"

/// The boat list: a window on six panels, which a drag anywhere on the screen scrolls and a release snaps.
class Shezhe : public engine::Layer {
public:
    static constexpr int kPanelPitch = 210;

    /// Told of a tap, as a point in the content.
    using TapHandler = std::function<void(engine::Vec2)>;

    /// `knob` belongs to the screen, and shows how far the list is scrolled.
    Shezhe(engine::Node* knob, TapHandler onTap);

    static Shezhe* create(engine::Node* knob, TapHandler onTap) {
        return engine::make<Shezhe>(knob, std::move(onTap));
    }

    /// The panels' parent. Its y is the scroll offset.
    engine::Node* content() const { return listContent; }

    /// Jumps to where the panel of `boat` is in the window.
    void scrollTo(int boat);

    std::optional<engine::Rect> clipWindow() const override;

private:
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    /// Brings the list to rest after a gesture that went `travel` upwards in all.
    void snap(float travel);
    void snapAfterPullingDown();
    void snapAfterPushingUp();

    /// Glides to a whole number of panels: the lower one up to a remainder of `lastRoundedDown`.
    void snapToPanel(int lastRoundedDown);
    void glideTo(float offset);
    void placeKnob(float offset);

    engine::Node* listContent;
    engine::Node* huakuais; ///< The scroll knob.
    TapHandler m_onTap;
};
