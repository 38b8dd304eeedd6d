#pragma once

#include "ui/MenuItem.h"

namespace engine {

/// A button that wears the look of one of several items, and goes on to the next before it calls its handler.
class ToggleItem : public MenuItem {
public:
    /// `looks` must not be empty; the first one shows and gives the size.
    ToggleItem(const std::vector<MenuItem*>& looks, Callback handler);

    static ToggleItem* create(const std::vector<MenuItem*>& looks, Callback handler) {
        return make<ToggleItem>(looks, std::move(handler));
    }

    void setIndex(size_t index);

    void activate() override;

private:
    void refresh() final;

    std::vector<Ref<MenuItem>> m_looks;
    size_t m_index = 0;
};

} // namespace engine
