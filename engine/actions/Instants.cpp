/*
 * Wraps a function as an action that does its work in a single `advance` and gives back all the
 * time it was handed, so a sequence goes on to its next step in the same frame.
 */
#include "actions/Actions.h"

#include "scene/Sprite.h"

namespace engine {

namespace {

template <class Effect>
Action* instant(Effect effect) {
    class Instant : public Action {
    public:
        explicit Instant(Effect effect) : m_effect(std::move(effect)) {}

        float advance(float seconds) override {
            // Stopping comes first, so that an effect which starts this action again is not undone
            // by a later stop.
            stop();
            m_effect(&target());
            return seconds;
        }

    private:
        Effect m_effect;
    };
    return make<Instant>(std::move(effect));
}

Action* flip(void (Sprite::*setFlip)(bool), bool flipped) {
    return instant([=](Node* node) {
        // On a node that is no `Sprite` the step does nothing, but still counts as done.
        if (auto* sprite = dynamic_cast<Sprite*>(node))
            (sprite->*setFlip)(flipped);
    });
}

} // namespace

Action* call(Callback callback) {
    return instant(std::move(callback));
}

Action* show() {
    return instant([](Node* node) { node->setVisible(true); });
}

Action* hide() {
    return instant([](Node* node) { node->setVisible(false); });
}

Action* place(Vec2 position) {
    return instant([=](Node* node) { node->setPosition(position); });
}

Action* flipX(bool flipped) {
    return flip(&Sprite::setFlipX, flipped);
}

Action* flipY(bool flipped) {
    return flip(&Sprite::setFlipY, flipped);
}

Action* removeSelf() {
    return instant([](Node* node) { node->removeFromParent(); });
}

} // namespace engine
