#pragma once

#include <algorithm>
#include <box2d/box2d.h>
#include <vector>

struct BubbleContact {
    b2Fixture* fixtureA;
    b2Fixture* fixtureB;

    /// The board cell among the two, which only a shot can touch; null when there is none.
    const b2Body* cellBody() const {
        for (const b2Fixture* fixture : {fixtureA, fixtureB}) {
            if (fixture->GetBody()->GetType() == b2_kinematicBody)
                return fixture->GetBody();
        }
        return nullptr;
    }

    bool operator==(const BubbleContact&) const = default;
};

/// Notes which fixtures touch, so that the board can act on it after the step, when it may change the world.
class BubbleContactListener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        m_contacts.push_back({contact->GetFixtureA(), contact->GetFixtureB()});
        if (!m_firstCellHit)
            m_firstCellHit = m_contacts.back().cellBody();
    }

    void EndContact(b2Contact* contact) override {
        std::erase(m_contacts, BubbleContact{contact->GetFixtureA(), contact->GetFixtureB()});
    }

    /// The cell that the shot touches, or else the one it has bounced off since the last call, which may be
    /// gone by now. Forgets all contacts.
    const b2Body* takeTouchedCell() {
        const auto lasting = std::ranges::find_if(m_contacts, &BubbleContact::cellBody);
        const b2Body* cell = lasting != m_contacts.end() ? lasting->cellBody() : m_firstCellHit;
        m_contacts.clear();
        m_firstCellHit = nullptr;
        return cell;
    }

private:
    std::vector<BubbleContact> m_contacts; ///< In the order they began.

    /// Beside a wall a shot can hit a cell and be off again within one step, which leaves no contact.
    const b2Body* m_firstCellHit = nullptr;
};
