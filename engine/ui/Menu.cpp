/*
 * Follows one finger from press to release and activates the item it ends on. onTouchBegan claims
 * the finger in m_tracking and m_finger, and the later handlers ignore any other. select keeps
 * m_selected and the item's look in step, and showsAt decides whether a point can reach the menu
 * at all.
 */
#include "ui/Menu.h"

#include "scene/Director.h"

namespace engine {

Menu::Menu(const std::vector<MenuItem*>& items) {
    for (MenuItem* item : items)
        addChild(item);
    setTouchMode(TouchMode::Swallowing, kTouchPriority);
    setTouchEnabled(true);
}

Menu* Menu::onBoard(const std::vector<MenuItem*>& items) {
    Menu* menu = create(items);
    menu->m_holdsBoard = true;
    menu->setTouchPriority(kBoardTouchPriority);
    return menu;
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (!m_tracking) {
        select(itemAt(touch.location));
        if (m_selected) {
            m_tracking = true;
            m_finger = touch.id;
            return true;
        }
    }
    // Reached by a touch on no item and by a second finger. Neither is tracked, so the board can
    // swallow it without a press.
    return isBoardAt(touch.location);
}

void Menu::onTouchMoved(const Touch& touch) {
    // Off the items this selects nothing, but tracking goes on, so the finger can slide back onto
    // a button.
    if (isTracking(touch))
        select(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    if (!isTracking(touch))
        return;
    // A button that shrinks or drifts from under a resting finger still fires; one that was hidden does not.
    const Ref<MenuItem> item = m_selected;
    // Tracking ends before the handler runs, because the handler may change or remove this menu.
    // The local copy keeps the item after m_selected is cleared.
    stopTracking();
    if (item && item->isVisible() && item->parent() == this && isOffered(touch.location))
        item->activate();
}

void Menu::onTouchCancelled(const Touch& touch) {
    if (isTracking(touch))
        stopTracking();
}

void Menu::onExit() {
    // A press cut short here may get no end event, and a leftover m_tracking would refuse later
    // presses.
    stopTracking();
}

bool Menu::showsAt(Vec2 point) const {
    // The bars beside the design area show nothing, so nothing there can be pressed either.
    if (!Director::shared().viewport().visibleRect().contains(point))
        return false;
    // Starts at the menu itself, so its own visibility and clip window count as well as its
    // ancestors'.
    for (const Node* node = this; node; node = node->parent()) {
        const auto window = node->clipWindow();
        if (!node->isVisible() || (window && !window->contains(point)))
            return false;
    }
    return true;
}

bool Menu::isBoardAt(Vec2 point) const {
    const Node* board = parent();
    return m_holdsBoard && board && showsAt(point) &&
           Rect({}, board->size()).contains(board->worldToLocal(point));
}

MenuItem* Menu::itemAt(Vec2 point) const {
    if (!isOffered(point))
        return nullptr;
    // Where items overlap, the first in child order wins.
    for (Node* child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() &&
            Rect({}, item->size()).contains(item->worldToLocal(point)))
            return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (m_selected)
        m_selected->setSelected(false);
    m_selected = item;
    if (m_selected)
        m_selected->setSelected(true);
}

void Menu::stopTracking() {
    select(nullptr);
    m_tracking = false;
}

} // namespace engine
