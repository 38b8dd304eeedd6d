#pragma once

#include "BaseDialog.h"

/// Offers the level selection, the level anew, or going on. Its parent is the board.
class PauseDialog : public BaseDialog {
public:
    explicit PauseDialog(PopMode mode);

    static PauseDialog* create(PopMode mode) { return engine::make<PauseDialog>(mode); }

private:
    /// The continue button.
    void pauseCallBack();
};
