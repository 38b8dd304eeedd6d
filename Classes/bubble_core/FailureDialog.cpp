/*
 * Builds the dialog with two buttons side by side, -110 and 110 from its middle, and a title that
 * springs down from above.
 */
#include "FailureDialog.h"

#include "Engine.h"

using namespace engine;

FailureDialog::FailureDialog(PopMode mode) : BaseDialog(mode, "rescue_failure_bg.png") {
    addButton("return_room_gray.png", "return_room_select.png", {-110, -120},
              {this, &FailureDialog::returnRoomClicked});
    addButton("again_gray.png", "again_select.png", {110, -120}, {this, &FailureDialog::playCurrentLevel});

    Sprite* title = addChildAt(Sprite::fromFrame("rescue_failure_word.png"), {0, 600});
    title->run(moveTo(3, {0, 150})->eased(ease::elasticOut));
}
