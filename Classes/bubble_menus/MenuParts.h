#pragma once

// Small pieces that the bubble game's menu screens share.

#include "XmlManager.h"
#include "actions/Action.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "ui/MenuItem.h"

inline constexpr engine::Vec2 kScreenCenter(270, 480);

inline XmlManager& progress() {
    return *XmlManager::shareXmlManager();
}

/// A sheet frame with another anchor than its centre.
engine::Sprite* anchoredFrame(const std::string& name, engine::Vec2 anchor);

/// The button whose frames are "NAME.png" and, pressed, "NAMEed.png".
engine::MenuItem* namedButton(const std::string& name, engine::Vec2 position, engine::Callback handler,
                              engine::Vec2 anchor = {0.5f, 0.5f});

/// Endlessly scales to `first` quickly, then to `second` and `third`.
engine::Action* pulse(float first = 1.2f, float second = 0.8f, float third = 1.0f);

/// The frames "PREFIX0001.png" to that of `count`.
std::vector<std::string> numberedFrames(const char* prefix, int count);

/// The frame of one decimal digit.
std::string digitFrame(int digit);

/// "MsgBox.png" in its place with `text`, a confirm button and, given a handler for it, a cancel button.
/// The confirm button carries `confirmTag`.
engine::Sprite* messageBox(const std::string& text, engine::Callback confirm,
                           std::optional<engine::Callback> cancel, int confirmTag = engine::Node::kNoTag);

/// Shrinks `node` if it is wider than `width`.
void fitWidth(engine::Node& node, float width);

/// Fades to `next`, and keeps every menu screen from leaving again until one has arrived.
void leaveFor(engine::Scene* next);

/// Copies the coins to the user default "num" and returns them as read back from there.
int mirrorCoins();
