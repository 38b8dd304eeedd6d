/*
 * Treats a touch that ends 10 points or more to the side of its start as cancelled, so swiping
 * across a button does not press it.
 */
#include "MyMenu.h"

using namespace engine;

namespace {

constexpr int kPriority = 4;
constexpr float kSwipeTravel = 10;

} // namespace

MyMenu::MyMenu(const std::vector<MenuItem*>& items) : Menu(items) {
    setTouchMode(TouchMode::Targeted, kPriority);
}

void MyMenu::onTouchEnded(const Touch& touch) {
    if (std::abs(touch.location.x - touch.start.x) < kSwipeTravel)
        Menu::onTouchEnded(touch);
    else
        Menu::onTouchCancelled(touch);
}
