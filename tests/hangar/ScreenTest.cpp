/*
 * Starts players for the screen tests and reads what they leave behind, in the saved record and in
 * the picture. The players of one test share its directory, so a later start finds what an earlier
 * one saved.
 */
#include "ScreenTest.h"

#include "io/Files.h"
#include "scene/Director.h"

#include <cstring>

using namespace engine;

void ScreenTest::expectNothingMissing() {
    EXPECT_THAT(files::missingAssets(), testing::IsEmpty());
}

void ScreenTest::start(const std::string& screen, std::optional<Size> surface) {
    // A new player forgets what the last one missed.
    if (player)
        expectNothingMissing();
    player.emplace(
        Options{.start = {Game::Race, screen}, .dataDirectory = directory.path(), .size = surface});
}

void ScreenTest::open(const std::string& screen, std::optional<Size> surface) {
    start(screen, surface);
    player->wait(2.2f);
}

std::vector<int> ScreenTest::saved(int first, int count) const {
    const std::string record = directory.read("good_rms");
    // A record too short for the whole range counts as not saved: index 19 needs at least 80
    // bytes.
    if (record.size() < (first + count) * sizeof(int))
        return {};
    std::vector<int> values(count);
    std::memcpy(values.data(), &record[first * sizeof(int)], count * sizeof(int));
    return values;
}

std::pair<float, float> ScreenTest::rowsChangedBy(const std::function<void()>& change) {
    Image before = player->picture().value();
    change();
    Image after = player->picture().value();

    const Size design = Director::shared().viewport().design;
    const float scale = std::min(after.width / design.width, after.height / design.height);
    // Stays inverted, infinity to minus infinity, when no row changes.
    std::pair<float, float> rows(INFINITY, -INFINITY);
    for (int row = 0; row < after.height; ++row) {
        if (std::memcmp(before.at(0, row), after.at(0, row), after.width * size_t{Image::kChannels}) != 0) {
            // Rows count downwards and y upwards, with the design centred on the surface. At scale
            // 1 and a height of 960, row 0 gives 959.5. Rows beyond the design give a y below 0 or
            // above its height.
            const float y = design.height / 2 + (after.height / 2.0f - row - 0.5f) / scale;
            rows = {std::min(rows.first, y), std::max(rows.second, y)};
        }
    }
    return rows;
}
