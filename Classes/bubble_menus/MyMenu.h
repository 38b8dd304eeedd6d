#pragma once

#include "ui/Menu.h"

/// A menu that a finger can swipe across: it leaves the touch to what lies below, and fires only after a
/// horizontal travel of less than 10 points.
class MyMenu : public engine::Menu {
public:
    explicit MyMenu(const std::vector<engine::MenuItem*>& items);

    static MyMenu* create(const std::vector<engine::MenuItem*>& items) { return engine::make<MyMenu>(items); }

private:
    void onTouchEnded(const engine::Touch& touch) override;
};
