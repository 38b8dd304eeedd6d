#include "BubbleBot.h"

#include "SeenBoard.h"

#include <stdexcept>

using namespace engine;

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kPatience = 30 * kFramesPerSecond;
constexpr float kStillDescent = 0.5f;       ///< Units a frame. The bot lets a faster board slide in first.
constexpr Rect kTouchArea(10, 0, 520, 800); ///< On the screen and clear of the pause button.

// In degrees from the right.
constexpr float kFlattestAim = 32;
constexpr float kAimStep = 0.5f;

// In shots saved.
constexpr float kComboGain = 0.4f;
constexpr float kWinGain = 5;
constexpr float kBlindShotLoss = 1.5f;
constexpr float kNextShotShare = 0.8f;

std::vector<float> allAims() {
    std::vector<float> aims;
    for (int step = 0; kFlattestAim + kAimStep * step <= 180 - kFlattestAim; ++step)
        aims.push_back(kFlattestAim + kAimStep * step);
    return aims;
}

/// Makes a shot on `board`, which has `work` left, and tells what it saves.
float gainOf(SeenBoard& board, float work, int animal, Cell cell) {
    const float extras = board.sideEffects(cell);
    const bool matched = board.place(animal, cell);
    return work - board.work() + extras + (matched ? kComboGain : 0) + (board.isEmpty() ? kWinGain : 0);
}

/// The gain of a shot and of the best one after it. That is looked for among the cells that can be reached
/// now and those that the first shot changes.
float gainOfTwo(const SeenBoard& board, const GameLayer& game, Cell cell, std::vector<Cell> reachable) {
    SeenBoard after = board;
    const float gain = gainOf(after, board.work(), game.loadedAnimal(), cell);
    if (after.isEmpty())
        return gain + kWinGain;

    std::ranges::copy(after.freedSince(board), std::back_inserter(reachable));
    std::ranges::copy_if(neighbours(cell), std::back_inserter(reachable),
                         [&](Cell next) { return next.row < cell.row; });
    const float work = after.work();
    float best = -kBlindShotLoss;
    for (const Cell next : reachable) {
        if (SeenBoard last = after; last.canHold(next))
            best = std::max(best, gainOf(last, work, game.nextAnimal(), next));
    }
    return gain + kNextShotShare * best;
}

std::vector<float> gainsOf(const std::vector<float>& aims, const GameLayer& game) {
    const SeenBoard board(game);
    const auto landings = board.landings(aims);
    std::vector<Cell> reachable;
    for (const auto& landing : landings) {
        if (landing && !recordAt(reachable, *landing))
            reachable.push_back(*landing);
    }

    Grid<float> gainAt;
    for (const Cell cell : reachable)
        gainAt[cell] = gainOfTwo(board, game, cell, reachable);
    std::vector<float> gains;
    for (const auto& landing : landings)
        gains.push_back(landing ? gainAt[*landing] : -kBlindShotLoss);
    return gains;
}

/// The aim that gains most on average for a hand that strays by up to `unsteadiness`.
float bestAim(const GameLayer& game, float unsteadiness) {
    static const std::vector<float> kAims = allAims();
    const auto gains = gainsOf(kAims, game);
    const int last = static_cast<int>(gains.size()) - 1;
    const int spread = static_cast<int>(unsteadiness / kAimStep) + 1;

    std::vector<float> expected(gains.size());
    for (int aim = 0; aim <= last; ++aim) {
        for (int stray = -spread; stray <= spread; ++stray)
            expected[aim] += gains[std::clamp(aim + stray, 0, last)] * (spread + 1 - std::abs(stray));
        // Of equal shots, the straightest.
        expected[aim] -= std::abs(kAims[aim] - 90) * 0.001f;
    }
    return kAims[std::ranges::max_element(expected) - expected.begin()];
}

/// The farthest touch that aims this way: the game rounds the distance, which bends a near one.
Vec2 touchFor(float degrees) {
    const Vec2 direction(std::cos(radians(degrees)), std::sin(radians(degrees)));
    float reach = kTouchArea.height;
    while (!kTouchArea.contains(GameLayer::kLauncher + direction * reach))
        --reach;
    return GameLayer::kLauncher + direction * (reach + 0.01f);
}

} // namespace

BubbleBot::Result BubbleBot::playLevel() {
    m_shots = 0;
    while (shoot()) {
    }
    const GameLayer* game = GameLayer::running();
    return game ? Result{game->outcome(), game->stars(), game->score(), m_shots} : Result();
}

bool BubbleBot::shoot() {
    if (!waitForTurn())
        return false;
    m_host.tap(touchFor(bestAim(*GameLayer::running(), m_style.unsteadiness) + tremor()));
    m_host.run(static_cast<int>(m_style.secondsPerShot * kFramesPerSecond));
    ++m_shots;
    return true;
}

bool BubbleBot::waitForTurn() {
    float lastHeight = INFINITY;
    for (int frame = 0; frame < kPatience; ++frame) {
        const GameLayer* game = GameLayer::running();
        if (!game || game->outcome() != GameLayer::Outcome::Open)
            return false;
        const float height = game->calcCircleCenter({0, 0}).y;
        const bool isSettled = std::exchange(lastHeight, height) - height < kStillDescent;
        if (isSettled && game->canShoot() && !SeenBoard(*game).isEmpty())
            return true;
        m_host.run();
    }
    return false;
}

float BubbleBot::tremor() {
    // By hand, because the library's distributions differ from one platform to the next.
    const auto share = [this] { return static_cast<float>(m_chance() % 1001) / 1000; };
    const float left = share();
    return (left - share()) * m_style.unsteadiness;
}

BubbleBot::Result BubbleBot::playAlone(Options options, Style style) {
    options.start.screen = "GameLayer";
    options.seed = style.seed;
    if (const auto problem = options.apply())
        throw std::runtime_error(*problem);
    HeadlessHost host(options);
    return BubbleBot(host, style).playLevel();
}
