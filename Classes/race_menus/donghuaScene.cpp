/*
 * Plays the comic as a chain. `showPanel` adds one picture, runs its entrance and ends with a call
 * for the next turn; when the table is used up, the loading scene takes over. Earlier panels stay
 * on the layer, so the page fills up.
 */
#include "donghuaScene.h"

#include "Engine.h"
#include "MenuScreen.h"
#include "lodingScene.h"

using namespace engine;

namespace {

/// An entrance goes a little too far and comes back.
struct Pace {
    float approach;
    float settle;
    float hold;
};

constexpr Pace kSlow{0.5f, 0.2f, 0};
constexpr Pace kQuick{0.3f, 0.1f, 0.2f};
constexpr Pace kFinal{0.3f, 0.1f, 1.0f};

struct Panel {
    int picture;
    Vec2 rest;
    Vec2 from;   ///< Counted from `rest`.
    float scale; ///< At the start. A panel of its own size overshoots in place, any other in size.
    Pace pace;
    bool fadesIn = false;
};

// The order of the rows is the order of entry; `picture` only picks the file.
constexpr Panel kPanels[] = {
    {4, {161, 714}, {-300, 0}, 1, kSlow},    {1, {152, 860}, {}, 0, kQuick},
    {5, {402, 848}, {300, 0}, 1, kQuick},    {6, {371, 657}, {300, 0}, 1, kSlow},
    {7, {95, 410}, {-300, 0}, 1.5f, kQuick}, {8, {275, 410}, {}, 3.5f, kSlow, true},
    {9, {449, 410}, {300, 0}, 1.5f, kSlow},  {2, {397, 541}, {300, 0}, 1, kSlow},
    {10, {275, 184}, {0, -300}, 1, kSlow},   {3, {350, 257}, {300, 0}, 1.5f, kFinal},
};

Action* entrance(const Panel& panel) {
    const auto [approach, settle, hold] = panel.pace;
    if (panel.scale == 1) {
        // Panel 4 comes from the left, passes its rest at x 161 by 10 to 171, and returns. A panel
        // of scale 1 needs a `from` other than zero, since this divides by its length.
        const Vec2 beyond = panel.rest - panel.from / panel.from.length() * 10;
        return sequence(moveTo(approach, beyond), moveTo(settle, panel.rest), delay(hold));
    }
    // Panel 1 grows from 0 to 1.2 and panel 7 shrinks from 1.5 to 0.8, before each settles at 1.
    return sequence(together(scaleTo(approach, panel.scale < 1 ? 1.2f : 0.8f), moveTo(approach, panel.rest),
                             panel.fadesIn ? fadeIn(approach) : nullptr),
                    scaleTo(settle, 1.0f), delay(hold));
}

} // namespace

bool donghuaScene::init() {
    showPanel(0);
    return true;
}

void donghuaScene::call9() {
    Director::shared().replaceScene(lodingScene::scene(), Transition::fade(1.0f));
}

void donghuaScene::showPanel(size_t turn) {
    if (turn == std::size(kPanels)) {
        call9();
        return;
    }
    const Panel& panel = kPanels[turn];
    Sprite* sprite = addFile(this, formatted("manhua (%d).png", panel.picture), panel.rest + panel.from);
    sprite->setScale(panel.scale);
    sprite->setOpacity(panel.fadesIn ? 0 : kOpaque);
    sprite->run(sequence(entrance(panel), call(this, [this, turn] { showPanel(turn + 1); })));
}
