/*
 * Turns the parser's events into frame list names and animation records. A start tag sets the
 * state, the text that follows is stored by that state, and an end tag clears it. Text always goes
 * to the newest animation, so the order of elements decides what belongs together.
 */
#include "AnimateSaxDelegator.h"

#include <map>
#include <sstream>

namespace {

/// 0 for text that is no number of seconds.
float secondsIn(std::string_view text) {
    // Reads the leading number: "0.1" gives 0.1, while "abc" and "-1" give 0.
    std::istringstream stream{std::string(text)};
    float seconds = 0;
    return stream >> seconds && seconds > 0 ? seconds : 0;
}

} // namespace

void AnimateSaxDelegator::startElement(std::string_view name) {
    static const std::map<std::string_view, State> kElements = {{"plist", State::Plist},
                                                                {"animation", State::Animation},
                                                                {"name", State::Name},
                                                                {"delay", State::Delay},
                                                                {"flipX", State::FlipX},
                                                                {"flipY", State::FlipY},
                                                                {"spriteFrame", State::SpriteFrame}};

    const auto known = kElements.find(name);
    // An unknown element selects `Nothing`, so its text is dropped.
    state = known != kElements.end() ? known->second : State::Nothing;
    if (state == State::Animation)
        animates.emplace_back();
}

void AnimateSaxDelegator::endElement(std::string_view) {
    // Without this reset, the white space between two elements would be stored as the value of the
    // one just closed.
    state = State::Nothing;
}

void AnimateSaxDelegator::textHandler(std::string_view text) {
    if (state == State::Plist)
        plists.emplace_back(text);
    // Frame lists are kept even before the first animation, but the other details need a record,
    // and `back` must not be called on an empty vector.
    if (animates.empty())
        return;

    Animate& record = animates.back();
    switch (state) {
    case State::Name: record.name = text; break;
    case State::Delay: record.delay = secondsIn(text); break;
    // Only the exact text "true" sets a flip; "True" or "1" leaves it false.
    case State::FlipX: record.flipX = text == "true"; break;
    case State::FlipY: record.flipY = text == "true"; break;
    case State::SpriteFrame: record.spriteFrames.emplace_back(text); break;
    default: break;
    }
}
