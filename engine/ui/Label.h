#pragma once

#include "scene/Node.h"

namespace engine {

/// A UTF-8 text, anchored at its centre.
class Label : public Node {
public:
    const std::string& text() const { return m_text; }

    void setText(const std::string& text) {
        if (text == m_text)
            return;
        m_text = text;
        layOut();
    }

    std::optional<Appearance> appearance() const override {
        return Appearance{Appearance::Kind::Text, m_text};
    }

protected:
    explicit Label(std::string text) : m_text(std::move(text)) { setAnchor({0.5f, 0.5f}); }

    /// Arranges the present text and sets the node's size.
    virtual void layOut() = 0;

private:
    std::string m_text;
};

} // namespace engine
