/*
 * Builds the shared animations from sequences of moves, fades and scalings. Some functions only
 * return an action for the caller to run, while those that take a node start the motion on it at
 * once.
 */
#include "Motions.h"

#include "MenuScreen.h"

using namespace engine;

Action* wobble(Vec2 axis) {
    return sequence(thereAndBack(0.1f, axis * 10), thereAndBack(0.1f, axis * 5),
                    thereAndBack(0.05f, axis * 2.5f));
}

Action* thereAndBack(float seconds, Vec2 offset) {
    return sequence(moveBy(seconds, offset), moveBy(seconds, -offset));
}

void appearLate(Node* node, float wait, float fade, Action* then) {
    node->setVisible(false);
    node->run(sequence(delay(wait), show(), fadeIn(fade), then));
}

// The node must already stand at its final place, which is read here. A rest at y 865 starts from
// 1345, one at 42 from -438.
void slideIn(Node* node, float seconds, Action* then) {
    const Vec2 rest = node->position();
    node->setY(rest.y + (rest.y > kScreenCenter.y ? kScreenCenter.y : -kScreenCenter.y));
    node->run(sequence(moveTo(seconds, rest), then));
}

void rock(Node* button) {
    button->drawBetweenPixels(); // Or it would twitch whenever it passes the upright.
    button->setRotation(-2.5f);
    button->run(forever(sequence(rotateTo(1.5f, 2.5f), rotateTo(1.5f, -2.5f))));
}

void spreadForever(Node* ripple, float seconds, float fromScale, float toScale) {
    ripple->setScale(fromScale);
    ripple->run(forever(sequence(together(scaleTo(seconds, toScale), fadeOut(seconds)), scaleTo(0, fromScale),
                                 fadeIn(0), hide(), delay(1.0f), show())));
}

Action* glimpse() {
    return sequence(fadeIn(0.2f), delay(0.3f), fadeOut(0.2f));
}

// Scale and opacity are reset for each launch but the position is not, so a caller that reuses the
// node has to place it again. It has faded out after 0.7 seconds, before the 1.3 second move ends.
void launchPlusOne(Node* plusOne) {
    plusOne->setScale(0.5f);
    plusOne->setOpacity(kOpaque);
    plusOne->run(together(moveBy(1.3f, {50, 200}), glimpse(), scaleTo(0.5f, 1.0f)));
}
