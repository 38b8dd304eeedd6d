/*
 * Lays a dark shade with a text box over the running scene and takes it away again. The box is a
 * child of the shade, so both go together.
 */
#include "AboutBox.h"

#include "Engine.h"
#include "Settings.h"

#include <climits>

using namespace engine;

namespace {

constexpr int kShadeOpacity = 170;
constexpr Color kInk{24, 110, 170};
constexpr const char* kText = "Free the animals from their bubbles,\n"
                              "or race a speedboat up the river.\n"
                              "The more-games button leads\n"
                              "from either game to the other.";

} // namespace

void AboutBox::open() {
    // A second call replaces the box instead of stacking another shade.
    close();
    m_shade = Director::shared().runningScene()->addChild(ColorLayer::create(kBlack, kShadeOpacity), INT_MAX);
    Node* box = m_shade->addChildAt(Sprite::fromFrame("MsgBox.png"), m_shade->size().center());
    const auto write = [box](const std::string& text, float fontSize, float rise) {
        box->addChildAt(TextLabel::create(text, "", fontSize), box->size().center() + Vec2(0, rise))
            ->setColor(kInk);
    };
    write(Settings::shared().gameName, 34, 45);
    write(kText, 20, -35);
}

bool AboutBox::close() {
    // The member is empty from here on, whatever follows. If the scene has changed since, the
    // shade left with it, and the answer is false.
    const Ref<Node> shade = std::move(m_shade);
    if (!shade || !shade->isOnStage())
        return false;
    shade->removeFromParent();
    return true;
}
