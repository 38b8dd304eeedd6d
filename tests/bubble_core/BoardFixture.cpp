/*
 * Writes a level drawn in letters to a temporary directory, starts a player on it and reads the
 * live board back in the same letters. Tests open or start a level first, since the other helpers
 * need a running game layer.
 */
#include "BoardFixture.h"

#include "LevelFile.h"

using namespace engine;

namespace {

/// By flag.
constexpr std::string_view kLetters = "012345pbs.iwfc";

// A letter's place in kLetters is its flag, and 9 adds the shell: P gives 6 and 9, p just 6, and 2
// gives 2 and 9.
std::string flagsText(char letter) {
    const int flag = static_cast<int>(kLetters.find(static_cast<char>(std::tolower(letter))));
    return formatted("<Flag>%d</Flag>%s", flag,
                     isAnimal(flag) || std::isupper(letter) ? "<Flag>9</Flag>" : "");
}

} // namespace

std::string levelText(const std::vector<std::string>& rows) {
    const int top = static_cast<int>(rows.size()) - 1;
    std::string text = formatted("<Level><MinCol>%d</MinCol><MaxCol>%d</MaxCol>", top, top);
    for (const auto [row, col] : cellsOfRows(0, top)) {
        // The first string is the highest row: of four, rows[0] is row 3. A string shorter than
        // the grid makes at() throw.
        if (const char letter = rows[top - row].at(col); letter != '.')
            text += formatted("<SpriteNode><Row>%d</Row><Col>%d</Col><Flags>%s</Flags></SpriteNode>", row,
                              col, flagsText(letter).c_str());
    }
    return text + "</Level>";
}

void BoardFixture::open(const std::vector<std::string>& rows, int story, int level) {
    // Stories count from 1, so story 1, level 2 is Forest_2.xml.
    data.write(formatted("%s_%d.xml", kWorlds[story - 1], level), levelText(rows));
    player.reset();
    player.emplace(Options{.start = {.screen = "GameLayer", .story = story, .level = level},
                           .dataDirectory = data.path()});
}

void BoardFixture::start(const std::vector<std::string>& rows, int story, int level) {
    open(rows, story, level);
    ASSERT_TRUE(player->waitUntil([] { return game().canShoot(); }));
}

std::vector<std::string> BoardFixture::picture() {
    const int top = game().topRow();
    std::vector<std::string> rows(top + 1, std::string(kGridColumns, '.'));
    // A shell gives way to what it holds, so a shelled duck reads 2; another cover shows its own
    // letter.
    for (const tagBubble& cell : game().board().occupied(0, top))
        rows[top - cell.row][cell.col] = kLetters[cell.cover() == kShell ? cell.kind() : cell.cover()];
    return rows;
}

void BoardFixture::shoot(Vec2 point) {
    const auto cellsBefore = picture();
    player->tap(point);
    // A release that fires nothing ends the wait at once, since canShoot stays true. The picture
    // counts too, because a snapped bubble shows there before the next shot is allowed.
    ASSERT_TRUE(player->waitUntil(
        [&] {
            return game().canShoot() || picture() != cellsBefore ||
                   game().outcome() != GameLayer::Outcome::Open;
        },
        6));
    player->run(2);
}

float BoardFixture::measureSpeed() {
    player->run(2);
    const float before = game().calcCircleCenter({0, 0}).y;
    player->wait(0.5f);
    // The board sinks as y falls, so a descent is negative: -3.2 in half a second gives -6.4.
    return (game().calcCircleCenter({0, 0}).y - before) * 2;
}

bool BoardFixture::endsAs(GameLayer::Outcome outcome, float seconds) {
    return player->waitUntil([&] { return game().outcome() == outcome; }, seconds);
}
