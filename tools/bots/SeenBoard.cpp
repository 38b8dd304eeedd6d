/*
 * Copies the visible rows of the bubble board into bit sets, one bit a cell, so that shots can be
 * tried without touching the game. The constructor fixes which rows are covered; landings traces
 * shots to the cells where they would stick, place applies one, and work and sideEffects put a
 * price on the outcome. Neighbours, groups and hanging cells all come from around and flood. The
 * sets of kinds and of iced cells stay within m_occupied, so whatever removes cells must trim them
 * too.
 */
#include "SeenBoard.h"

#include "GameLayer.h"

using namespace engine;

namespace {

constexpr float kCloudLine = 885; ///< A cell whose centre is higher cannot be made out.
constexpr float kLeftmost = kBubbleRadius;
constexpr float kRightmost = 540 - kBubbleRadius;
constexpr float kFlightPerFrame = 30;
constexpr int kLooksPerFrame = 6;
constexpr size_t kSmallestGroup = 3;

// The bot's judgement, in shots.
constexpr float kLoneAnimal = 1.7f;
constexpr float kGroup = 1;
constexpr float kHangingShare = 0.6f; ///< What does not reach the top row may well fall with something else.
constexpr float kPerCell = 0.1f;
constexpr float kPerSwirlOpening = 0.8f;
constexpr float kDangerBelow = 480;
constexpr float kPerUnitOfDanger = 0.01f;

struct SideEffect {
    Flag neighbour;
    float gain;
};

constexpr SideEffect kSideEffects[] = {
    {kPoisonBall, -0.7f}, {kFrozenBall, -1.2f}, {kBomb, 0.5f}, {kCobweb, 0.5f}};

// Folds a straight flight into one that bounces off the walls. A point 10 units past the right
// wall has a remainder of 10 minus the width, whose absolute value puts it 10 units inside that
// wall.
float betweenWalls(float x) {
    constexpr float kWidth = kRightmost - kLeftmost;
    return kLeftmost + std::abs(std::remainder(x - kLeftmost, 2 * kWidth));
}

} // namespace

SeenBoard::SeenBoard(const GameLayer& game)
    : m_offsetY(game.calcCircleCenter({0, 0}).y - cellCenter({0, 0}, 0).y), m_topRow(game.topRow()) {
    while (m_topRow > 0 && cellCenter({m_topRow, 0}, m_offsetY).y > kCloudLine)
        --m_topRow;
    m_seesCeiling = m_topRow == game.topRow();
    // Rounded down to an even row so that a bit row is odd exactly when its grid row is, which
    // around relies on. A top row of 20 gives base 6 and one of 21 gives 6 too, so the top row
    // lands in bit row 14 or 15 of the 16.
    m_baseRow = std::max(0, (m_topRow - kRows + 2) / 2 * 2);
    m_top = rowCells(m_topRow - m_baseRow);

    for (const tagBubble& cell : game.board().occupied(m_baseRow, m_topRow)) {
        m_occupied |= only(cell);
        // A kind outside the table still occupies its cell, so it stops shots and supports others,
        // but it joins no group.
        if (cell.kind() >= 0 && cell.kind() < std::ssize(m_kinds))
            m_kinds[cell.kind()] |= only(cell);
        if (cell.cover() == kIce)
            m_iced |= only(cell);
    }
}

SeenBoard::Cells SeenBoard::rowCells(int row) {
    return Cells((1 << kGridColumns) - 1) << row * kGridColumns;
}

// Rows are staggered: the cell in row 2, column 3 touches columns 2 and 3 of rows 1 and 3, while
// the one in row 3, column 3 touches columns 3 and 4 of rows 2 and 4. The result holds a given
// cell only if another given cell touches it.
SeenBoard::Cells SeenBoard::around(const Cells& cells) {
    static const auto where = [](auto test) {
        Cells found;
        for (size_t index = 0; index < found.size(); ++index)
            found[index] = test(index / kGridColumns, index % kGridColumns);
        return found;
    };
    static const Cells kOddRows = where([](size_t row, size_t) { return row % 2 == 1; });
    static const Cells kFirstColumn = where([](size_t, size_t col) { return col == 0; });

    // Without the first-column masks, a shift by one would carry a bit over the edge into the
    // neighbouring row.
    const Cells left = (cells & ~kFirstColumn) >> 1;
    const Cells right = (cells << 1) & ~kFirstColumn;
    const Cells reach = cells | (left & ~kOddRows) | (right & kOddRows);
    return left | right | reach << kGridColumns | reach >> kGridColumns;
}

SeenBoard::Cells SeenBoard::flood(Cells cells, const Cells& through) {
    // Grows by one ring of neighbours a round until nothing is added. An empty start ends at once.
    for (Cells before; cells != before;) {
        before = cells;
        cells |= around(cells) & through;
    }
    return cells;
}

// A cell out of sight gives an empty set, so canHold refuses it and place changes nothing.
SeenBoard::Cells SeenBoard::only(Cell cell) const {
    const bool isInSight = cell.isInGrid() && cell.row >= m_baseRow && cell.row <= m_topRow;
    return isInSight ? Cells().set((cell.row - m_baseRow) * kGridColumns + cell.col) : Cells();
}

std::vector<Cell> SeenBoard::listOf(const Cells& cells) const {
    auto list = cellsOfRows(m_baseRow, m_topRow);
    std::erase_if(list, [&](Cell cell) { return !cells[(cell.row - m_baseRow) * kGridColumns + cell.col]; });
    return list;
}

std::vector<std::optional<Cell>> SeenBoard::landings(const std::vector<float>& angles) const {
    std::vector<Obstacle> obstacles;
    for (const Cell cell : listOf(m_occupied))
        obstacles.emplace_back(cell, cellCenter(cell, m_offsetY));
    // The ceiling is a row of obstacles just above the top row. No shot can stick in that row
    // itself, because canHold knows only cells in sight.
    for (int col = 0; m_seesCeiling && col < kGridColumns; ++col)
        obstacles.emplace_back(Cell{m_topRow + 1, col}, cellCenter({m_topRow + 1, col}, m_offsetY));

    std::vector<std::optional<Cell>> found;
    for (const float degrees : angles)
        found.push_back(landing(degrees, obstacles));
    return found;
}

std::optional<Cell> SeenBoard::landing(float degrees, const std::vector<Obstacle>& lowestFirst) const {
    const Vec2 perLook =
        Vec2(std::cos(radians(degrees)), std::sin(radians(degrees))) * (kFlightPerFrame / kLooksPerFrame);
    // Looks are 5 units apart and six make a frame. A touch at look 7 to 12 therefore snaps from
    // look 6, and one at look 13 from look 12.
    const auto placeAt = [&](int look) {
        const Vec2 straight = GameLayer::kLauncher + perLook * static_cast<float>(look);
        return Vec2(betweenWalls(straight.x), straight.y);
    };

    const float lastY = cellCenter({m_topRow + 1, 0}, m_offsetY).y - (m_seesCeiling ? 0 : kBubbleRadius);
    const float firstY = lowestFirst.empty() ? lastY : lowestFirst.front().second.y - 2 * kBubbleRadius;
    // Skips the empty stretch below the lowest obstacle. The loop ends because each look is higher
    // than the last, so the angle must point upwards.
    for (int look = std::max(1, static_cast<int>((firstY - GameLayer::kLauncher.y) / perLook.y));; ++look) {
        const Vec2 place = placeAt(look);
        if (place.y > lastY)
            return std::nullopt;
        for (const auto& [cell, center] : lowestFirst) {
            // The obstacles are sorted by height, so the rest are out of touch as well.
            if (center.y > place.y + 2 * kBubbleRadius)
                break;
            // The game snaps a shot from where it was when the frame began.
            if ((center - place).length() < 2 * kBubbleRadius)
                return snap(cell, placeAt((look - 1) / kLooksPerFrame * kLooksPerFrame));
        }
    }
}

// Picks the free neighbour whose centre is nearest to the shot; nothing when none of them can hold
// it.
std::optional<Cell> SeenBoard::snap(Cell touched, Vec2 from) const {
    auto free = neighbours(touched);
    std::erase_if(free, [&](Cell cell) { return !canHold(cell); });
    const auto nearest = std::ranges::min_element(
        free, {}, [&](Cell cell) { return (cellCenter(cell, m_offsetY) - from).length(); });
    return nearest != free.end() ? std::optional(*nearest) : std::nullopt;
}

bool SeenBoard::canHold(Cell cell) const {
    return (only(cell) & ~m_occupied & (around(m_occupied) | m_top)).any();
}

bool SeenBoard::place(int animal, Cell cell) {
    const Cells shot = only(cell);
    m_occupied |= shot;
    m_kinds[animal] |= shot;
    // Iced cells of the same kind link a group but neither count nor burst. The ice beside the
    // shot goes only afterwards, so a shot touching one bare and one iced match makes 2, returns
    // false, and leaves both bare for the next.
    const Cells group = flood(shot, m_kinds[animal]) & ~m_iced;
    m_iced &= ~around(shot);
    if (group.count() < kSmallestGroup)
        return false;

    const Cells rest = m_occupied & ~group;
    // Whatever no longer connects to the top row falls.
    m_occupied = flood(rest & m_top, rest);
    m_iced &= m_occupied;
    for (Cells& kind : m_kinds)
        kind &= m_occupied;
    return true;
}

float SeenBoard::work() const {
    // An iced cell costs 0.4 in all, its own 0.1 and three more. A bare hanging group of three
    // thus comes to 0.3 + 0.6 = 0.9, and a lone animal in the top row to 0.1 + 1.7 = 1.8, before
    // any surcharge.
    float shots = kPerCell * static_cast<float>(m_occupied.count() + 3 * m_iced.count());
    shots += kPerSwirlOpening * static_cast<float>((around(m_kinds[kSwirl]) & ~m_occupied).count());
    for (int animal = 0; animal < kAnimals; ++animal) {
        Cells left = m_kinds[animal];
        for (size_t index = 0; left.any(); ++index) {
            if (!left[index])
                continue;
            const Cells group = flood(Cells().set(index), left);
            // Takes the whole group out, so that it is counted once, at its first cell.
            left &= ~group;
            shots +=
                (group.count() == 1 ? kLoneAnimal : kGroup) * ((group & m_top).any() ? 1 : kHangingShare);
        }
    }
    // Only the lowest occupied row matters for the danger: a centre at 380 adds 1 shot, one at 480
    // or above nothing.
    for (int row = m_baseRow; row <= m_topRow; ++row) {
        if ((m_occupied & rowCells(row - m_baseRow)).any())
            return shots +
                   kPerUnitOfDanger * std::max(0.0f, kDangerBelow - cellCenter({row, 0}, m_offsetY).y);
    }
    return shots;
}

float SeenBoard::sideEffects(Cell cell) const {
    const Cells touched = around(only(cell));
    float gain = 0;
    // Each kind counts once, however many of it are touched: a bomb and two frozen balls give 0.5
    // - 1.2 = -0.7.
    for (const SideEffect& effect : kSideEffects)
        gain += (touched & m_kinds[effect.neighbour]).any() ? effect.gain : 0;
    return gain;
}

std::vector<Cell> SeenBoard::freedSince(const SeenBoard& before) const {
    // Compares bit by bit, so both boards must share a base row, as a copy and its original do.
    return listOf(before.m_occupied & ~m_occupied);
}
