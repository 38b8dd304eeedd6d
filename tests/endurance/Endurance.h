#pragma once

// How hard the endurance tests try, and the chance that they run on.

#include <cstdio>
#include <cstdlib>
#include <random>

/// `./check --long` asks for the long form by setting FENWISP_LONG.
inline int shortOrLong(int inShortForm, int inLongForm) {
    const char* wanted = std::getenv("FENWISP_LONG");
    return wanted && *wanted ? inLongForm : inShortForm;
}

/// `./check` adds up the figures of all tests by `what`, and prints them at its end.
inline void reportFigure(long count, const std::string& what) {
    std::printf("Figure: %ld %s\n", count, what.c_str());
}

/// FENWISP_SEED, or else 1. The same seed gives the same run.
inline unsigned enduranceSeed() {
    const char* chosen = std::getenv("FENWISP_SEED");
    return chosen ? std::strtoul(chosen, nullptr, 10) : 1;
}

/// Chance for a test, apart from the games' own. Each `salt` gives another series.
class Dice {
public:
    explicit Dice(const std::string& salt) {
        const std::string text = salt + std::to_string(enduranceSeed());
        std::seed_seq seeds(text.begin(), text.end());
        m_generator.seed(seeds);
    }

    int below(size_t count) { return static_cast<int>(m_generator() % count); }
    int between(int least, int most) { return least + below(most - least + 1); }
    bool oneIn(int count) { return below(count) == 0; }

private:
    std::mt19937 m_generator;
};
