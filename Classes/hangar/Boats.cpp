/*
 * Answers who owns a boat and helps draw boats and their bars.
 */
#include "Boats.h"

#include "GameScene.h"

using namespace engine;

namespace {
constexpr double kFullStatistic = 12;
} // namespace

bool isBoatOwned(int boat) {
    return GameScene::buyCar[boat] == 1;
}

Vec2 boatBodyPosition(const Node* shadow) {
    return {46, shadow->size().height - 58};
}

void cutStatBar(Sprite* bar, int statistic, float fullWidth) {
    Rect shown = bar->textureRect();
    // The divisor is a double, so fractions survive: 6 on a 200-point bar shows 100.
    shown.width = static_cast<float>(statistic / kFullStatistic * fullWidth);
    bar->setTextureRect(shown);
}
