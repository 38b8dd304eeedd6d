/*
 * Holds the helpers with which screens add pictures, animations and labels to a parent and get the
 * new child back for further setup. The back button made here ends in the same backCallback as the
 * back key, and each subclass supplies it.
 */
#include "MenuScreen.h"

#include "AnimationLibrary.h"
#include "Engine.h"

using namespace engine;

Sprite* addFrame(Node* parent, const std::string& frame, Vec2 position, int z) {
    return parent->addChildAt(Sprite::fromFrame(frame), position, z);
}

Sprite* addFile(Node* parent, const std::string& file, Vec2 position, int z) {
    return parent->addChildAt(Sprite::fromFile(file), position, z);
}

Sprite* addAnimated(Node* parent, const std::string& frame, const std::string& name, Vec2 position) {
    Sprite* sprite = addFrame(parent, frame, position);
    sprite->run(forever(animation(name)));
    return sprite;
}

BitmapLabel* addPrice(Node* parent, int price, Vec2 position) {
    auto* label = parent->addChildAt(BitmapLabel::create(std::to_string(price), "price_num.fnt"), position);
    label->setAnchor({0, 0.5f});
    return label;
}

void setAllVisible(std::initializer_list<Node*> nodes, bool visible) {
    for (Node* node : nodes)
        node->setVisible(visible);
}

// Frames are dropped before textures, so that no cached frame still refers to a picture when the
// second purge looks for unused ones.
void purgePictures() {
    FrameCache::shared().purge();
    TextureCache::shared().purge();
}

TextLabel* MenuScreen::setLabelString(const std::string& chinese, const std::string& other, float fontSize) {
    return TextLabel::create(deviceLanguage() == Language::Chinese ? chinese : other, "", fontSize);
}

// The two languages get different kinds of label, so callers can rely only on what their common
// base offers.
Label* MenuScreen::setLabelAtlasString(const std::string& chinese, const std::string& other, Vec2 position) {
    if (deviceLanguage() == Language::Chinese)
        return addChildAt(TextLabel::create(chinese, "CourierNewPS-ItalicMT", 12), position);
    return addChildAt(AtlasLabel::create(other, "fonts/dovrelt-16.png", {10, 20}, 'A'), position);
}

// backCallback is virtual, so the button runs the subclass's version although the pointer names
// MenuScreen.
MenuItem* MenuScreen::addBackButton(Node* menu) {
    return menu->addChildAt(
        MenuItem::fromFiles("back01.png", "back02.png", {this, &MenuScreen::backCallback}), {80, 42});
}
