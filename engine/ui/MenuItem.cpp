/*
 * Holds up to three pictures as children and shows one of them, chosen by two flags. setEnabled
 * and setSelected change a flag and then call refresh, which sets the visibility of every picture
 * anew.
 */
#include "ui/MenuItem.h"

#include "scene/Sprite.h"

namespace engine {

MenuItem::MenuItem(Node* normal, Node* pressed, Node* disabled, Callback handler)
    : m_handler(std::move(handler)) {
    setAnchor({0.5f, 0.5f});
    // The size must be set before the pictures are added, since addPicture centres them on it.
    setSize(normal ? normal->boundingBox().size() : Size());
    m_normal = addPicture(normal);
    // One node may serve as both pictures; it is added once, and refresh falls back to the normal
    // one for the pressed look.
    m_pressed = pressed != normal ? addPicture(pressed) : nullptr;
    m_disabled = addPicture(disabled);
    // Virtual calls do not reach a subclass during construction, so a subclass that overrides
    // refresh has to call its own.
    MenuItem::refresh();
}

MenuItem* MenuItem::create(Node* normal, Node* pressed, Callback handler) {
    return create(normal, pressed, nullptr, std::move(handler));
}

MenuItem* MenuItem::create(Node* normal, Node* pressed, Node* disabled, Callback handler) {
    return make<MenuItem>(normal, pressed, disabled, std::move(handler));
}

MenuItem* MenuItem::fromFrames(const std::string& normal, const std::string& pressed, Callback handler) {
    return create(Sprite::fromFrame(normal), Sprite::fromFrame(pressed), std::move(handler));
}

MenuItem* MenuItem::fromFiles(const std::string& normal, const std::string& pressed, Callback handler) {
    return create(Sprite::fromFile(normal), Sprite::fromFile(pressed), std::move(handler));
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
    refresh();
}

void MenuItem::setSelected(bool selected) {
    m_selected = selected;
    refresh();
}

void MenuItem::activate() {
    if (m_enabled)
        m_handler(this);
}

void MenuItem::refresh() {
    // Disabled outranks selected: a disabled item without a disabled picture shows the normal one,
    // even under a finger.
    const Node* special = !m_enabled ? m_disabled.get() : m_selected ? m_pressed.get() : nullptr;
    for (Node* picture : {m_normal.get(), m_pressed.get(), m_disabled.get()}) {
        if (picture)
            picture->setVisible(picture == (special ? special : m_normal.get()));
    }
}

Node* MenuItem::addPicture(Node* picture) {
    if (picture) {
        picture->setAnchor({0.5f, 0.5f});
        picture->inheritParentPaint();
    }
    return addChildAt(picture, size().center());
}

} // namespace engine
