/*
 * Builds a cell's picture from its flags and plays frame animations as child sprites on top of it.
 * The main picture and the overlay are tracked apart, each with the flag it was made from, and
 * those flags later decide which emotion, blast or overlay animation can play. Emotions and the
 * spider share one slot, so clearing it also puts the spider back into the web.
 */
#include "BubbleSprite.h"

#include "Engine.h"

using namespace engine;

namespace {

/// By flag.
constexpr std::array kPictures{"xiaoniao.png",
                               "haitun.png",
                               "yazi.png",
                               "eyu.png",
                               "tuzi.png",
                               "xiaozhu.png",
                               "poison_ball.png",
                               "bomb.png",
                               "swirl.png",
                               "bubble.png",
                               "buff_frozen_thorn.png",
                               "buff_cob_web.png",
                               "buff_frozen_ball.png",
                               "buff_frozen_rupture.png"};
constexpr std::array kAnimalFolders{"Bird", "Dolphin", "Duck", "Crocodile", "Rabbit", "Pig"};
constexpr std::array kEmotions{"Angry", "Smile", "Sorrow", "Wink"};

struct OverlayAnimation {
    int overlayType;
    const char* name;
    int frames;
};

constexpr OverlayAnimation kOverlayAnimations[] = {
    {4, "YSheep", 9},       {kPoisonBall, "Poison", 8}, {kBomb, "Bomb", 2},
    {kCobweb, "Cobweb", 8}, {16, "WSheep", 9},          {17, "Swirl", 20},
};

/// A cobweb while its spider is out eating.
constexpr const char* kEmptyCobweb = "buff_cob_web_empty.png";
constexpr float kFrameSeconds = 0.1f;
constexpr float kCrawlSeconds = 0.3f;
constexpr int kBareSpecialZ = 2;
constexpr int kParticleZ = 3;

/// Null for a flag without a picture.
Sprite* pictureOf(int flag) {
    // The table covers flags 0 to 13, so both `kNoFlag` and `kCeiling` give null.
    return flag >= 0 && flag < std::ssize(kPictures) ? Sprite::fromFrame(kPictures[flag]) : nullptr;
}

void discard(Ref<Sprite>& sprite) {
    // The field is emptied before the sprite leaves its parent, and the local reference holds the
    // sprite until that is done. A second call finds null and does nothing.
    if (const Ref<Sprite> removed = std::exchange(sprite, nullptr))
        removed->removeFromParent();
}

} // namespace

BubbleSprite::BubbleSprite(const std::vector<int>& flags) {
    // A bare poison ball, bomb or swirl becomes an overlay with no main picture, so it has no
    // blast; any other single flag, a cobweb included, becomes the main picture.
    if (flags.size() >= 2) {
        showMain(flags[0]);
        showOverlay(flags[1]);
    } else if (!flags.empty() && flags[0] >= kPoisonBall && flags[0] <= kSwirl) {
        showOverlay(flags[0], kBareSpecialZ);
    } else if (!flags.empty()) {
        showMain(flags[0]);
    }
}

void BubbleSprite::showMain(int flag) {
    m_spriteFlag = flag;
    m_main = addChild(pictureOf(flag));
    if (m_main)
        m_main->inheritParentPaint();
}

void BubbleSprite::showOverlay(int flag, int z) {
    m_overlayType = flag;
    m_overlay = addChild(pictureOf(flag), z);
}

void BubbleSprite::replaceOverlay(int flag) {
    if (m_main)
        removeBuf();
    showOverlay(flag);
}

void BubbleSprite::removeBuf() {
    // Only the sprite goes: `m_overlayType` keeps its value, which is what `playBuffAnimation`
    // looks up afterwards.
    discard(m_overlay);
}

void BubbleSprite::tintOverlay(Color color) {
    if (m_overlay)
        m_overlay->setColor(color);
}

Sprite* BubbleSprite::play(const std::string& prefix, int frames, bool finite, float linger) {
    std::vector<std::string> names;
    // Numbering starts at 1 with four digits: the spider's five frames run from
    // Spider/Spider0001.png to Spider/Spider0005.png. `frames` must be at least 1, since the first
    // name also makes the sprite.
    for (int number = 1; number <= frames; ++number)
        names.push_back(formatted("%s%04d.png", prefix.c_str(), number));

    Sprite* sprite = addChild(Sprite::fromFrame(names.front()));
    Action* once = animate(names, kFrameSeconds);
    // Six frames at 0.1 seconds with a linger of 1 last 1.6 seconds before the sprite removes
    // itself.
    sprite->run(finite ? sequence(once, delay(linger), removeSelf()) : forever(once));
    return sprite;
}

void BubbleSprite::playElfAnimation(Emotion emotion, bool finite, float delay) {
    // This also guards the folder lookup below, which has entries for flags 0 to 5 alone.
    if (!isAnimal(m_spriteFlag))
        return;
    // The enumerators index `kEmotions`, so both must keep the same order.
    const char* name = kEmotions[static_cast<size_t>(emotion)];
    removeAnimalAciton();
    m_animation = play(formatted("%s/%s/%s", kAnimalFolders[m_spriteFlag], name, name), 6, finite, delay);
    m_animation->inheritParentPaint();
}

void BubbleSprite::playElfBoom(bool finite, float delay) {
    if (m_spriteFlag >= 0)
        play("Special/Boom", 6, finite, delay);
}

void BubbleSprite::playSpiderAnimal(Vec2 target) {
    showSpiderAtHome(false);
    m_animation = play("Spider/Spider", 5);
    // The spider is a child and starts at this node's origin, while `target` is in the parent's
    // coordinates. From a node at (100, 700), a target of (150, 720) becomes a move by (50, 20).
    m_animation->run(moveBy(kCrawlSeconds, target - position()));
}

void BubbleSprite::removeAnimalAciton() {
    discard(m_animation);
    showSpiderAtHome(true);
}

void BubbleSprite::showSpiderAtHome(bool home) {
    // The web may be the overlay or the main picture; the overlay is checked first.
    Sprite* web = m_overlayType == kCobweb ? m_overlay.get() : m_spriteFlag == kCobweb ? m_main : nullptr;
    if (web)
        web->setFrame(home ? kPictures[kCobweb] : kEmptyCobweb);
}

void BubbleSprite::playBuffAnimation(bool finite, float delay) {
    const auto* found = std::ranges::find(kOverlayAnimations, m_overlayType, &OverlayAnimation::overlayType);
    // Overlays missing from the table, such as ice, play nothing.
    if (found != std::end(kOverlayAnimations))
        play(found->name, found->frames, finite, delay);
}

void BubbleSprite::playParticle(ParticleType type) {
    if (!std::exchange(m_hasHadParticle, true))
        addChild(ParticleManager::shareParticleManager()->particleWithType(type), kParticleZ);
}
