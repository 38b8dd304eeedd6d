/*
 * Wears one of several items as its face. The index picks the visible one, and each change of it
 * ends in a refresh that passes the button's enabled and selected state on to all of them.
 */
#include "ui/ToggleItem.h"

namespace engine {

ToggleItem::ToggleItem(const std::vector<MenuItem*>& looks, Callback handler)
    : MenuItem(nullptr, nullptr, nullptr, std::move(handler)), m_looks(looks.begin(), looks.end()) {
    setSize(looks.front()->size());
    for (MenuItem* look : looks)
        addPicture(look);
    refresh();
}

void ToggleItem::setIndex(size_t index) {
    // With three looks, index 3 wraps to 0, so a press on the last look returns to the first.
    m_index = index % m_looks.size();
    refresh();
}

void ToggleItem::activate() {
    if (isEnabled())
        setIndex(m_index + 1);
    MenuItem::activate();
}

void ToggleItem::refresh() {
    for (MenuItem* look : m_looks) {
        look->setVisible(look == m_looks[m_index]);
        look->setEnabled(isEnabled());
        look->setSelected(isSelected());
    }
}

} // namespace engine
