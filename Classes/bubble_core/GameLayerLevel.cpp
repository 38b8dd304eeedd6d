/*
 * Turns the chosen story and level number into a filled grid, then into sprites and physics
 * bodies. loadLevel prefers the decoded copy in the writable folder and falls back to the base64
 * asset, which copyData decodes and saves for the next run. InitLevelData then fills m_arrGrid,
 * the trap record lists and the star thresholds. buildBoard comes after that and needs the physics
 * world, because showCell creates a body for each occupied cell. The functions at the end take
 * cells off the board again and keep grid, records, bodies and sprites in step.
 */
#include "GameLayer.h"

#include "BubbleSprite.h"
#include "Engine.h"
#include "LevelFile.h"
#include "XmlManager.h"
#include "io/Files.h"

#include <filesystem>

using namespace engine;

namespace {

constexpr int kStarPointsPerAnimal = 60;

// Returns nothing when the copy is missing, too long, unreadable or damaged, and the caller then
// decodes the asset. A missing copy is the normal first run, so it is the one case without a log
// line.
std::optional<Level> readCopy(const std::string& path) {
    const auto text = files::read(path, kLevelFormat.bytes);
    if (std::error_code unknown; text && text->size() > kLevelFormat.bytes) {
        // The read stops one byte past the bound, so the file itself tells how long it is.
        logLine("%s is %ju bytes, longer than the %zu that a level may be; the level is decoded again",
                path.c_str(), std::filesystem::file_size(path, unknown), kLevelFormat.bytes);
        return std::nullopt;
    }
    auto level = text ? readLevel(*text) : std::nullopt;
    if (text && !level)
        logLine("%s is damaged; the level is decoded again", path.c_str());
    else if (std::error_code ignored; !text && std::filesystem::exists(path, ignored))
        logLine("%s cannot be read; the level is decoded again", path.c_str());
    return level;
}

} // namespace

void GameLayer::loadLevel() {
    reseedRandom();
    const XmlManager& choice = *XmlManager::shareXmlManager();
    // Story ids count from 1, so id 1 takes kWorlds[0]; an id outside the table must not reach the
    // lookup below.
    if (choice.storyId < 1 || choice.storyId > std::ssize(kWorlds)) {
        logLine("error: story %d has no world", choice.storyId);
        return;
    }

    const char* world = kWorlds[choice.storyId - 1];
    const std::string fileName = formatted("%s_%d.xml", world, choice.levelId);
    const std::string path = files::writablePath() + fileName;
    logLine("fullpath = %s", path.c_str());

    auto level = readCopy(path);
    if (!level)
        level = copyData(formatted("/LevelData/%s/", world), fileName);
    if (!level)
        return logLine("file not exist");
    logLine("fileName = %s", path.c_str());
    InitLevelData(*level);
}

// The text is saved after it has parsed as a level, so a broken asset leaves no copy behind for
// readCopy to find.
std::optional<Level> GameLayer::copyData(const std::string& directory, const std::string& fileName) {
    const auto encoded = files::readAsset("assets" + directory + fileName);
    const auto text = encoded ? base64Decode(*encoded) : std::nullopt;
    auto level = text ? readLevel(*text) : std::nullopt;
    if (level)
        files::write(files::writablePath() + fileName, *text);
    return level;
}

// Flags are appended to what a cell already holds, so the grid has to be empty before this runs.
void GameLayer::InitLevelData(const Level& level) {
    m_dMinCol = level.lowestRow;
    m_dMaxCol = level.topRow;
    for (const tagBubble& cell : level.cells) {
        for (const int code : cell.flags) {
            m_arrGrid[cell].flags.push_back(code);
            initBufData(cell, code);
        }
    }
    // The ceiling is one row above the top row: with topRow 20 it is row 21. Loops that end at
    // m_dMaxCol therefore pass it by.
    for (const Cell cell : cellsOfRows(m_dMaxCol + 1, m_dMaxCol + 1))
        m_arrGrid[cell].flags = {kCeiling};
    calcLevelScore();
}

void GameLayer::initBufData(Cell cell, int code) {
    switch (code) {
    case kPoisonBall: return m_vecPoisonBall.push_back({cell});
    case kBomb: return m_vecBomb.push_back({cell});
    case kSwirl: return m_vecSwirl.push_back({cell});
    case kCobweb: m_vecComWeb.push_back({cell}); return logLine("m_vecComWeb size = %zu", m_vecComWeb.size());
    case kFrozenBall:
        m_vecFrozen.push_back({cell});
        return logLine("m_vecFrozen size = %zu", m_vecFrozen.size());
    default: return;
    }
}

// With 50 animals the stars cost 3000, 6000 and 9000 points; without animals all three thresholds
// are 0.
void GameLayer::calcLevelScore() {
    const auto animals = std::ranges::count_if(m_arrGrid.occupied(0, m_dMaxCol), isAnimal, &tagBubble::kind);
    m_dScoreL1 = static_cast<int>(animals) * kStarPointsPerAnimal;
    m_dScoreL2 = 2 * m_dScoreL1;
    m_dScoreL3 = 3 * m_dScoreL1;
}

void GameLayer::buildBoard() {
    if (!isLoaded())
        return;
    for (const Cell cell : m_arrGrid.occupied(0, m_dMaxCol + 1))
        showCell(cell);
    // The anchor is the ceiling's body in column 0, which exists once the loop above has shown
    // that row.
    m_pAnchorBody = m_arrBody[{m_dMaxCol + 1, 0}];
    m_ptAnchorStart = m_pAnchorBody->GetPosition();
}

void GameLayer::showCell(Cell cell) {
    // The ceiling's flag has no picture, so its anchors show nothing.
    m_arrSprite[cell] =
        addChildAt(BubbleSprite::create(m_arrGrid[cell].flags), calcCircleCenter(cell), kBoardZ);
    // The body keeps a pointer to the sprite, so the sprite must already be in m_arrSprite.
    m_arrBody[cell] = createKinematicBodys(cell);
}

// Detaches a cell from the grid and the world but leaves its sprite in the scene, for the caller
// to remove or reuse. A second call for the same cell finds null pointers and returns null. Box2D
// forbids destroying a body during a step, so this must not be called from a contact callback.
BubbleSprite* GameLayer::takeCell(Cell cell) {
    m_arrGrid[cell].flags.clear();
    eraseRecord(m_vecSwirl, cell);
    eraseRecord(m_vecComWeb, cell);
    if (b2Body* body = std::exchange(m_arrBody[cell], nullptr))
        m_pWorld->DestroyBody(body);
    return std::exchange(m_arrSprite[cell], nullptr);
}

bool GameLayer::removeCell(Cell cell) {
    BubbleSprite* node = takeCell(cell);
    if (node)
        node->removeFromParent();
    return node != nullptr;
}

// Stores copies, so the trap checks after a landing still see the neighbours' flags as they were
// when the shot arrived.
void GameLayer::getAroundBubble(Cell cell) {
    m_arrAround.clear();
    for (const Cell next : m_arrGrid.occupiedNeighbours(cell, m_dMaxCol))
        m_arrAround.push_back(m_arrGrid[next]);
}
