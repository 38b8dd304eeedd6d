#pragma once

// What the board's physics world is made of.

#include "core/Geometry.h"

#include <box2d/box2d.h>

inline constexpr float kUnitsPerMetre = 32;

inline b2Vec2 toMetres(engine::Vec2 point) {
    return {point.x / kUnitsPerMetre, point.y / kUnitsPerMetre};
}

inline engine::Vec2 toUnits(b2Vec2 point) {
    return {point.x * kUnitsPerMetre, point.y * kUnitsPerMetre};
}

/// What a fixture belongs to; it is kept as the fixture's group index.
enum class FixtureKind : int16 {
    Wall,
    CoveredCell, ///< Holds two flags or more, as an animal in its shell does.
    BareCell,    ///< Holds fewer, as a swirl or a ceiling anchor does.
    Falling,
    Shot,
    AttractedShot, ///< Pulled by a swirl.
};

inline FixtureKind kindOf(const b2Fixture& fixture) {
    return static_cast<FixtureKind>(fixture.GetFilterData().groupIndex);
}

/// Falling bubbles meet only the walls, and an attracted shot passes through covered cells.
class GameContactFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        const FixtureKind a = kindOf(*fixtureA);
        const FixtureKind b = kindOf(*fixtureB);
        return !passesThrough(a, b) && !passesThrough(b, a);
    }

private:
    static bool passesThrough(FixtureKind mover, FixtureKind other) {
        return (mover == FixtureKind::Falling && other != FixtureKind::Wall) ||
               (mover == FixtureKind::AttractedShot && other == FixtureKind::CoveredCell);
    }
};

/// After a ray cast, describes the nearest fixture on the ray.
class RayCastClosestCallback : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture*, const b2Vec2& where, const b2Vec2& facing, float fraction) override {
        hit = true;
        point = where;
        normal = facing;
        return fraction;
    }

    bool hit = false;
    b2Vec2 point{0, 0};
    b2Vec2 normal{0, 0};
};
