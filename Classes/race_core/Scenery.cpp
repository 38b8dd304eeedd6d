/*
 * Picks and places one set of bank pictures at random, either over the visible screen or above it.
 * makeScenery uses a fresh SceneryMaker per call, which runs the method of the theme. Every piece
 * passes through add, which records it in the vector that is returned. Trees, plants and litter
 * take their position from a bank, so the bank has to be complete before they are added.
 */
#include "Scenery.h"

#include "AnimationLibrary.h"
#include "Engine.h"

using namespace engine;

namespace {

enum class Side { Right, Left };

constexpr int kGroundZ = 0;
constexpr int kBridgeZ = 8;
constexpr int kPlantZ = 9;
constexpr int kOverheadZ = 12;

constexpr int kOnScreenY = 240;
constexpr int kAboveScreenY = kScreenHeight + 240;

/// A picture that stands at the edge of the screen.
struct EdgePiece {
    const char* frame;
    // A negative value keeps the piece inside: -10 puts it at x 530 on the right or 10 on the
    // left.
    int overhang;  ///< How far it stands beyond the edge.
    Side drawnFor; ///< It is mirrored on the other side.
};

constexpr EdgePiece kMountains[] = {{"mountain01.png", 65, Side::Right},
                                    {"mountain02.png", 115, Side::Right},
                                    {"mountain03.png", 65, Side::Left}};
constexpr EdgePiece kWaterfall = {"liushui_01.png", 50, Side::Left};
constexpr EdgePiece kBeaches[] = {
    {"beach01.png", 50, Side::Right}, {"beach02.png", 50, Side::Left}, {"beach03.png", 50, Side::Left}};
constexpr EdgePiece kQuayside[] = {{"coke.png", -10, Side::Left},
                                   {"coke02.png", -10, Side::Left},
                                   {"habo.png", 0, Side::Right},
                                   {"redlight.png", 10, Side::Right},
                                   {"renqun01.png", 0, Side::Right}};
constexpr const char* kBeachPlants[] = {"tree06.png", "flower01.png", "flower02.png"};

/// Collects the pieces of one set.
class SceneryMaker {
public:
    explicit SceneryMaker(SceneryPlace place) : m_onScreen(place == SceneryPlace::OnScreen) {}

    std::vector<Crow*> make(Theme theme) {
        switch (theme) {
        case Theme::River: addRiver(); break;
        case Theme::Beach:
            addBeach(Side::Right);
            addBeach(Side::Left);
            break;
        case Theme::Harbour: addHarbour(); break;
        }
        return m_pieces;
    }

private:
    Crow* add(const std::string& frame, Vec2 position, int z) {
        Crow* piece = m_pieces.emplace_back(Crow::CrowWithSpriteFrameName(frame));
        piece->setPosition(position);
        piece->setZOrder(z);
        return piece;
    }

    Crow* addAtEdge(const EdgePiece& look, Side side, int y, int z) {
        Crow* piece =
            add(look.frame, {side == Side::Right ? kScreenWidth + look.overhang : -look.overhang, y}, z);
        piece->setFlipX(side != look.drawnFor);
        return piece;
    }

    // The anchor goes to the outer edge, so the overhang is the width that lies off the screen;
    // on() relies on that anchor.
    Crow* addBank(const EdgePiece& look, Side side, int y) {
        Crow* bank = addAtEdge(look, side, y, kGroundZ);
        bank->setAnchor({side == Side::Right ? 1 : 0, 0.5f});
        return bank;
    }

    /// The point `inland` from the middle of `bank` and `up` from its lower edge.
    static Vec2 on(const Crow& bank, Side side, int inland, int up) {
        // The bank's position is the middle of its outer edge, so half the width less `inland`
        // leads from there to the point. For a bank 200 wide at 605 on the right, an `inland` of
        // 40 gives 605 - 60 = 545, which is 40 from the bank's middle at 505, away from the river.
        const Vec2 middle = bank.size().center();
        const float towardsRiver = middle.x - static_cast<float>(inland);
        return bank.position() +
               Vec2(side == Side::Right ? -towardsRiver : towardsRiver, static_cast<float>(up) - middle.y);
    }

    // From 240 to 719 on the screen, and from 1200 to 1679 above it.
    int anyHeight() const { return (m_onScreen ? kOnScreenY : kAboveScreenY) + randomBelow(480); }

    void addRiver() {
        addMountain(Side::Right);
        addMountain(Side::Left);
        const char* vine = randomBelow(2) == 0 ? "tengtiao01.png" : "tengtiao02.png";
        add(vine, {270, anyHeight()}, kOverheadZ);
        if (!m_onScreen && randomBelow(3) == 0)
            add("tizi.png", {270, kAboveScreenY - randomBelow(100)}, kBridgeZ);
    }

    void addMountain(Side side) {
        const int pick = randomBelow(3);
        // A waterfall comes only above the screen, with a chance of 1/3 times 1/5, or 1 in 15 for
        // each side. It replaces the mountain picked and stands without trees.
        const bool waterfall = !m_onScreen && pick == (side == Side::Right ? 2 : 1) && randomBelow(5) == 0;
        const int y = m_onScreen ? anyHeight() : kAboveScreenY + randomBelow(100);
        Crow* bank = addBank(waterfall ? kWaterfall : kMountains[pick], side, y);
        if (waterfall) {
            bank->run(forever(animation("shui")));
            return;
        }

        const int firstTree = m_onScreen ? 1 : 5;
        // The first tree is fixed; the others come from tree01 to tree05, or to tree03 on the
        // right bank above the screen.
        const int treeKinds = !m_onScreen && side == Side::Right ? 3 : 5;
        for (int k = 0; k < 3; ++k) {
            const int tree = k == 0 ? firstTree : 1 + randomBelow(treeKinds);
            add(formatted("tree%02d.png", tree), on(*bank, side, 40, 180 + 150 * k), kPlantZ);
        }
    }

    void addBeach(Side side) {
        const bool right = side == Side::Right;
        const EdgePiece& look = kBeaches[randomBelow(3)];
        const Crow& bank = *addBank(look, side, anyHeight());

        const int litterZ = right ? kPlantZ : kGroundZ;
        for (int k = 0; k < 2; ++k)
            add(formatted("sea-star%02d.png", 1 + randomBelow(3)),
                on(bank, side, 20, (right ? 220 : 180) + 150 * k), litterZ);
        add("stone01.png", on(bank, side, 20, randomBelow(500)), litterZ);

        const char* plant = kBeachPlants[randomBelow(3)];
        add(plant, on(bank, side, right ? 40 : 10, (right ? 200 : 100) + randomBelow(200)), kPlantZ)
            ->setFlipX(right);
    }

    void addHarbour() {
        for (const Side side : {Side::Right, Side::Left}) {
            for (int i = 0; i < 2; ++i) {
                // A copy, because the overhang is cleared for pieces on the screen while the table
                // stays constant. Both pieces of a side may show the same picture.
                EdgePiece look = kQuayside[randomBelow(5)];
                if (m_onScreen)
                    look.overhang = 0;
                // The pair stands at 0 and 400 on the screen, or at 960 and 1380 above it.
                addAtEdge(look, side, m_onScreen ? 400 * i : kScreenHeight + 420 * i, kOverheadZ);
            }
        }
        // This piece starts above the screen in both cases, at 1200 to 1679.
        if (m_onScreen || randomBelow(3) == 0)
            add("guaqi.png", {270, kAboveScreenY + randomBelow(480)}, kOverheadZ);
    }

    bool m_onScreen;
    std::vector<Crow*> m_pieces;
};

} // namespace

std::vector<Crow*> makeScenery(Theme theme, SceneryPlace place) {
    return SceneryMaker(place).make(theme);
}
