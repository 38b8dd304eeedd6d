#pragma once

#include "scene/Scene.h"
#include "ui/Menu.h"

/// How a dialog grows to its full size.
enum class PopMode : short { None = 0, BackIn = 3, BackOut = 4, BackInOut = 5 };

/// A dialog over the board, centred on its position, with the ways out that all of them offer.
class BaseDialog : public engine::Node {
public:
    void setPopMode(PopMode mode) { m_sPopMode = mode; }

    /// Starts at half size, where a dialog without a pop mode stays.
    void popUp();

protected:
    /// Shows the frame `background`.
    BaseDialog(PopMode mode, const char* background);

    engine::MenuItem* addButton(const char* normal, const char* pressed, engine::Vec2 position,
                                engine::Callback handler);

    /// A back-in-out pop-up has ended.
    virtual void onPoppedUp() {}

    /// Leaves for the level selection.
    void returnRoomClicked();

    /// Leaves for a new board with the current level.
    void playCurrentLevel();

    /// As `playCurrentLevel`, with a line in the log.
    void againClicked();

private:
    /// Disables every button, so that a second press cannot skip a level.
    void leaveFor(engine::Scene* scene);

    engine::Menu* m_menu;
    PopMode m_sPopMode;
};
