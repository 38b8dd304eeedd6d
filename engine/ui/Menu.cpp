#include "ui/Menu.h"

#include "scene/Director.h"

namespace engine {

Menu::Menu(const std::vector<MenuItem*>& items) {
    for (MenuItem* item : items)
        addChild(item);
    setTouchMode(TouchMode::Swallowing, kTouchPriority);
    setTouchEnabled(true);
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (m_tracking)
        return false;
    select(itemAt(touch.location));
    m_tracking = m_selected != nullptr;
    return m_tracking;
}

void Menu::onTouchMoved(const Touch& touch) {
    select(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    // A button that shrinks or drifts from under a resting finger still fires; one that was hidden does not.
    const Ref<MenuItem> item = m_selected;
    stopTracking();
    if (item && item->isVisible() && item->parent() == this && isOffered(touch.location))
        item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    stopTracking();
}

void Menu::onExit() {
    stopTracking();
}

bool Menu::isOffered(Vec2 point) const {
    // The bars beside the design area show nothing, so nothing there can be pressed either.
    if (!Director::shared().viewport().visibleRect().contains(point))
        return false;
    for (const Node* node = this; node; node = node->parent()) {
        const auto window = node->clipWindow();
        if (!node->isVisible() || (window && !window->contains(point)))
            return false;
    }
    return m_enabled;
}

MenuItem* Menu::itemAt(Vec2 point) const {
    if (!isOffered(point))
        return nullptr;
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
