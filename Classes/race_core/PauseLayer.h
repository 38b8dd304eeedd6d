#pragma once

#include "ui/Menu.h"

/// The dialog over a paused race: continue, restart, back to the boats, and the music and sound switches.
class PauseLayer : public engine::Layer {
public:
    static PauseLayer* create() { return engine::makeInitialized<PauseLayer>(); }
    bool init();

    /// Shows the dialog, which then swallows all touches that miss its buttons.
    void open();

    // Each puts that screen over the paused race; no button of the dialog is bound to them.
    static void callbackAbout();
    static void callbackHelp();

private:
    enum class Choice { Continue, Restart, Boats };

    void callbackPlay() { choose(Choice::Continue); }
    void callbackreplay() { choose(Choice::Restart); }
    void callbackBack() { choose(Choice::Boats); }
    void choose(Choice chosen);

    /// Carries out the choice, once the dialog has settled.
    void callKai();

    void callOpenMusic();
    void callOpenSound();
    void showSwitches();
    void settleIn();

    engine::Menu* menu = nullptr;
    engine::Node* soundOffMarker = nullptr;
    engine::Node* musicOffMarker = nullptr;
    Choice choice = Choice::Continue;
};
