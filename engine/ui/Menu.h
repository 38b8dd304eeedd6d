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

    /// Where the menus of dialogs are asked: just before every other menu. A layer with a lower number, such
    /// as a scrolling table that must see every drag, is still asked first.
    static constexpr int kBoardTouchPriority = kTouchPriority - 1;

    explicit Menu(const std::vector<MenuItem*>& items);

    static Menu* create(const std::vector<MenuItem*>& items = {}) { return make<Menu>(items); }

    /// The buttons of a dialog, for its board to hold as their parent. While the board shows, the menu also
    /// swallows every touch that begins on the board, disabled or not, so that nothing beneath the dialog
    /// answers; such a touch presses none of its buttons, wherever it goes.
    static Menu* onBoard(const std::vector<MenuItem*>& items = {});

    /// A disabled menu lets touches pass, but for those on its board; its items keep their look.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    /// True when the menu shows at `point`.
    bool showsAt(Vec2 point) const;

    /// True when the menu is enabled and shows at `point`.
    bool isOffered(Vec2 point) const { return m_enabled && showsAt(point); }

    /// True when the menu holds its board and the board shows at `point`.
    bool isBoardAt(Vec2 point) const;

    bool isTracking(const Touch& touch) const { return m_tracking && touch.id == m_finger; }

    /// The item that a finger at `point` may press, if any.
    MenuItem* itemAt(Vec2 point) const;
    void select(MenuItem* item);
    void stopTracking();

    Ref<MenuItem> m_selected;
    int m_finger = 0; ///< The one that presses, while tracking.
    bool m_tracking = false;
    bool m_enabled = true;
    bool m_holdsBoard = false;
};

} // namespace engine
