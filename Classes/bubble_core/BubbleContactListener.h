#pragma once

#include <box2d/box2d.h>
#include <vector>

struct BubbleContact {
    b2Fixture* fixtureA;
    b2Fixture* fixtureB;

    bool operator==(const BubbleContact&) const = default;
};

/// Notes which fixtures touch, so that the board can act on it after the step, when it may change the world.
class BubbleContactListener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        contacts.push_back({contact->GetFixtureA(), contact->GetFixtureB()});
    }

    void EndContact(b2Contact* contact) override {
        std::erase(contacts, BubbleContact{contact->GetFixtureA(), contact->GetFixtureB()});
    }

    std::vector<BubbleContact> contacts; ///< In the order they began.
};
