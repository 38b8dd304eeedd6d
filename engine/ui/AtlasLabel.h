#pragma once

#include "ui/BitmapLabel.h"

namespace engine {

/// One line of text from a picture of equal cells, which hold the characters from `first` on.
class AtlasLabel : public BitmapLabel {
public:
    using BitmapLabel::BitmapLabel;

    static AtlasLabel* create(std::string text, const std::string& picture, Size cell, char first) {
        return make<AtlasLabel>(std::move(text),
                                std::make_shared<BitmapFont>(BitmapFont::fromGrid(picture, cell, first)));
    }
};

} // namespace engine
