#pragma once

#include "scene/Node.h"

namespace engine {

/// A button of a `Menu`, anchored at its centre. It has the size of its normal picture; the pressed and
/// disabled pictures are optional and sit centred on it. Its colour and opacity pass to all three.
class MenuItem : public Node {
public:
    MenuItem(Node* normal, Node* pressed, Node* disabled, Callback handler);

    static MenuItem* create(Node* normal, Node* pressed, Callback handler = {});
    static MenuItem* create(Node* normal, Node* pressed, Node* disabled, Callback handler);

    /// From the names of two sheet frames, or of two picture files.
    static MenuItem* fromFrames(const std::string& normal, const std::string& pressed, Callback handler = {});
    static MenuItem* fromFiles(const std::string& normal, const std::string& pressed, Callback handler = {});

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    /// Selected is how the item looks under a finger.
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    /// Calls the handler with this item, if it is enabled.
    virtual void activate();

protected:
    void onCleanup() override { m_handler = {}; }

    /// Shows the picture that fits the present state.
    virtual void refresh();

    /// Makes `picture` a centred child that takes this item's colour and opacity.
    Node* addPicture(Node* picture);

private:
    Ref<Node> m_normal;
    Ref<Node> m_pressed;
    Ref<Node> m_disabled;
    Callback m_handler;
    bool m_enabled = true;
    bool m_selected = false;
};

} // namespace engine
