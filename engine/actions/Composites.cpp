/*
 * Builds actions out of other actions: steps in a row, parts side by side, or one body repeated.
 * `advance` returns the seconds it did not use, so one long frame can finish a step and go on into
 * the next. Each composite starts its parts on its own target, and stopping it stops them too.
 */
#include "actions/Actions.h"

namespace engine {

namespace {

/// An action made of others, which stop when it stops.
class Composite : public Action {
public:
    explicit Composite(const std::vector<Action*>& parts) {
        for (Action* part : parts) {
            if (part)
                m_parts.emplace_back(part);
        }
    }

protected:
    void onStop() override {
        // Finished parts ignore this; one cut short still gets its own `onStop`.
        for (Action* part : m_parts)
            part->stop();
    }

    std::vector<Ref<Action>> m_parts;
};

class Sequence : public Composite {
public:
    using Composite::Composite;

    float advance(float seconds) override {
        while (m_index < m_parts.size()) {
            // With steps of 0.3 and 0.5 seconds, `advance(0.5)` ends the first with 0.2 left,
            // which the second then uses.
            seconds = m_parts[m_index]->advance(seconds);
            // The step's own effect may have stopped this sequence, and then the next step must
            // not begin.
            if (!isRunning() || m_parts[m_index]->isRunning())
                return 0;
            beginStep(m_index + 1);
        }
        stop();
        return seconds;
    }

private:
    void onStart() override { beginStep(0); }

    void beginStep(size_t index) {
        m_index = index;
        if (index < m_parts.size())
            m_parts[index]->start(target());
    }

    size_t m_index = 0;
};

class Together : public Composite {
public:
    using Composite::Composite;

    float advance(float seconds) override {
        float leftOver = seconds;
        for (Action* part : m_parts) {
            // Parts of 0.2 and 0.5 seconds given 0.6 leave 0.4 and 0.1, and the smaller counts.
            // Parts that ended in an earlier frame have no say.
            if (part->isRunning())
                leftOver = std::min(leftOver, part->advance(seconds));
        }
        if (std::ranges::none_of(m_parts, [](const Ref<Action>& part) { return part->isRunning(); }))
            stop();
        return leftOver;
    }

private:
    void onStart() override {
        for (Action* part : m_parts)
            part->start(target());
    }
};

class Repeat : public Composite {
public:
    /// Without `times`, for ever.
    Repeat(Action* body, std::optional<int> times) : Composite({body}), m_times(times) {}

    float advance(float seconds) override {
        // There is a first part because `repeat` and `forever` return null for a null body, which
        // the constructor would drop.
        Action& body = *m_parts.front();
        for (bool fresh = false;; fresh = true) {
            const float leftOver = body.advance(seconds);
            if (!isRunning() || body.isRunning())
                return 0;
            // Three rounds of 0.2 seconds given 0.5 finish two, leaving 0.3 and then 0.1, and stay
            // in the third.
            if (m_times && ++m_done >= *m_times) {
                stop();
                return leftOver;
            }
            body.start(target());
            // An endless body that takes no time must not hold the frame.
            if (!m_times && fresh && leftOver >= seconds)
                return 0;
            seconds = leftOver;
        }
    }

private:
    void onStart() override {
        m_done = 0;
        m_parts.front()->start(target());
    }

    std::optional<int> m_times;
    int m_done = 0;
};

} // namespace

Action* sequence(const std::vector<Action*>& steps) {
    return make<Sequence>(steps);
}

Action* together(const std::vector<Action*>& parts) {
    return make<Together>(parts);
}

Action* repeat(int times, Action* body) {
    return body && times > 0 ? make<Repeat>(body, times) : nullptr;
}

Action* forever(Action* body) {
    return body ? make<Repeat>(body, std::nullopt) : nullptr;
}

} // namespace engine
