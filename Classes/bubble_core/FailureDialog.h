#pragma once

#include "BaseDialog.h"

/// Ends a lost level, and offers the level selection or another try.
class FailureDialog : public BaseDialog {
public:
    explicit FailureDialog(PopMode mode);

    static FailureDialog* create(PopMode mode) { return engine::make<FailureDialog>(mode); }
};
