#pragma once

#include "io/SaxParser.h"

#include <string>
#include <vector>

/// One animation of a pack file.
struct Animate {
    std::string name;
    float delay = 0; ///< Seconds that each frame shows.
    bool flipX = false;
    bool flipY = false;
    std::vector<std::string> spriteFrames;
};

/// Collects what a pack file lists. Give it to `engine::parseXml`. Details that come before the first
/// animation are ignored.
class AnimateSaxDelegator : public engine::SaxDelegate {
public:
    void startElement(std::string_view name) override;
    void endElement(std::string_view name) override;
    void textHandler(std::string_view text) override;

    std::vector<std::string> plists; ///< Frame lists, named relative to the pack file.
    std::vector<Animate> animates;

private:
    /// What the text being delivered belongs to.
    enum class State { Nothing, Plist, Animation, Name, Delay, FlipX, FlipY, SpriteFrame };

    State state = State::Nothing;
};
