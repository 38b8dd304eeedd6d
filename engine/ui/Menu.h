#pragma once

#include "scene/Layer.h"
#include "ui/MenuItem.h"

namespace engine {

/// A layer at (0, 0) whose children are buttons. It swallows a touch that begins on a visible, enabled item
/// that no ancestor hides or clips away and that lies within the design area, and activates the item under
/// the finger on release.
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    explicit Menu(const std::vector<MenuItem*>& items);

    static Menu* create(const std::vector<MenuItem*>& items = {}) { return make<Menu>(items); }

    /// A disabled menu lets touches pass; its items keep their look.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    /// True when the menu is enabled and shows at `point`.
    bool isOffered(Vec2 point) const;

    /// The item that a finger at `point` may press, if any.
    MenuItem* itemAt(Vec2 point) const;
    void select(MenuItem* item);
    void stopTracking();

    Ref<MenuItem> m_selected;
    bool m_tracking = false;
    bool m_enabled = true;
};

} // namespace engine
