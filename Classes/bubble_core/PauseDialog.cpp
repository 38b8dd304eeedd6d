/*
 * Lays out the three buttons of the pause menu in a row and passes the continue button's click on
 * to the board.
 */
#include "PauseDialog.h"

#include "GameLayer.h"

PauseDialog::PauseDialog(PopMode mode) : BaseDialog(mode, "pause_bg.png") {
    constexpr float kSmallButton = 0.85f;
    addButton("return_room_normal.png", "return_room_select.png", {-110, -20},
              {this, &PauseDialog::returnRoomClicked})
        ->setScale(kSmallButton);
    addButton("agame_normal.png", "again_select.png", {0, -20}, {this, &PauseDialog::againClicked})
        ->setScale(kSmallButton);
    addButton("dlg_pause_normal.png", "dlg_pause_select.png", {110, -20},
              {this, &PauseDialog::pauseCallBack});
}

void PauseDialog::pauseCallBack() {
    // Under a parent that is no GameLayer the cast gives null, and the click does nothing.
    if (auto* board = dynamic_cast<GameLayer*>(parent()))
        board->pauseCallBack();
}
