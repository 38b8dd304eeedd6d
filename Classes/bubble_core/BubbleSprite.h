#pragma once

#include "Board.h"
#include "ParticleManager.h"
#include "scene/Sprite.h"

/// Shows one cell, centred on its position: the picture of its kind, what covers it, and their animations.
/// Those that are `finite` play once and go `delay` seconds later; the others play for ever.
class BubbleSprite : public engine::Node {
public:
    enum class Emotion { Angry, Smile, Sorrow, Wink };

    explicit BubbleSprite(const std::vector<int>& flags);
    explicit BubbleSprite(int flag) { showMain(flag); }

    /// Shows the first two of a cell's flags; without any it shows nothing.
    static BubbleSprite* create(const std::vector<int>& flags) { return engine::make<BubbleSprite>(flags); }

    /// Shows `flag` uncovered.
    static BubbleSprite* create(int flag) { return engine::make<BubbleSprite>(flag); }

    /// The flag of the main picture; `kNoFlag` without one, as for a bare poison ball, bomb or swirl.
    int getSpriteFlag() const { return m_spriteFlag; }

    /// Only animals have emotions.
    void playElfAnimation(Emotion emotion, bool finite, float delay);

    /// The blast, over a main picture.
    void playElfBoom(bool finite, float delay);

    /// A spider that crawls out of the node's cobweb to `target`, a point of the parent, and stays there.
    void playSpiderAnimal(engine::Vec2 target);

    /// Removes the latest emotion or spider; a spider goes back into its cobweb.
    void removeAnimalAciton();

    /// The animation of the latest overlay, if it has one; also after `removeBuf`.
    void playBuffAnimation(bool finite, float delay);

    /// Only the first call in a node's life has an effect.
    void playParticle(ParticleType type);

    // The overlay.

    void removeBuf();
    void tintOverlay(engine::Color color);
    void addFreeze() { replaceOverlay(kIce); }
    void addRupture() { replaceOverlay(kCrackedIce); }

private:
    void showMain(int flag);
    void showOverlay(int flag, int z = 0);
    void replaceOverlay(int flag);

    /// Shows the cobweb, if the node has one, with its spider or without.
    void showSpiderAtHome(bool home);

    /// A new child that plays the frames named `prefix` and 0001.png onwards.
    engine::Sprite* play(const std::string& prefix, int frames, bool finite = false, float linger = 0);

    int m_spriteFlag = kNoFlag;
    int m_overlayType = kNoFlag;
    bool m_hasHadParticle = false;
    engine::Sprite* m_main = nullptr;
    engine::Ref<engine::Sprite> m_overlay;
    engine::Ref<engine::Sprite> m_animation;
};
