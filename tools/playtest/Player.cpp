/*
 * Adds to the headless host what a test needs to act like a person: finding things by their
 * content, tapping and dragging them, and waiting. Waiting runs game frames, never real time.
 */
#include "Player.h"

#include "scene/Director.h"

#include <stdexcept>

using namespace engine;

namespace {

constexpr int kFramesPerSecond = 60;

// Runs while the base class is being initialised, so the options are in force before the game
// launches. Without a given seed it takes 1, which keeps runs repeatable.
Options applied(Options options) {
    if (options.dataDirectory.empty())
        throw std::logic_error("a test must not play in the user's own data directory");
    options.seed = options.seed.value_or(1);
    if (const auto problem = options.apply())
        throw std::runtime_error(*problem);
    return options;
}

} // namespace

Player::Player(const Options& options) : HeadlessHost(applied(options)) {}

std::vector<ShownNode> Player::all(const std::string& content) const {
    auto shown = nodes();
    std::erase_if(shown, [&](const ShownNode& node) { return node.content != content; });
    return shown;
}

bool Player::sees(const std::string& content) const {
    return topmost(content).has_value();
}

void Player::tapOn(const std::string& content) {
    const auto node = topmost(content);
    if (!node)
        throw std::runtime_error(content + " is not to be seen in " + sceneName());
    tap(node->box.center());
}

void Player::drag(Vec2 from, Vec2 to, int frames) {
    down(from);
    // With 4 frames from 0 to 100 the finger moves to 25, 50, 75 and 100, each after a frame.
    for (int frame = 1; frame <= frames; ++frame) {
        run();
        move(mix(from, to, static_cast<float>(frame) / frames));
    }
    up(to);
    run();
}

void Player::wait(float seconds) {
    run(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

bool Player::waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is also checked after the last frame: 1 second means up to 60 frames and 61
    // checks.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= seconds * kFramesPerSecond)
            return false;
        run();
    }
    return true;
}

bool Player::waitForScene(const std::string& name, float seconds) {
    // The name alone is not enough, as the change of scene may still be going on.
    return waitUntil([&] { return sceneName() == name && !Director::shared().isChangingScene(); }, seconds);
}

std::optional<ShownNode> Player::topmost(const std::string& content) const {
    std::optional<ShownNode> found;
    for (const ShownNode& node : all(content)) {
        // Later nodes are drawn over earlier ones, so the last match wins.
        if (node.opacity > 0 && node.box.intersects(Director::shared().viewport().visibleRect()))
            found = node;
    }
    return found;
}
