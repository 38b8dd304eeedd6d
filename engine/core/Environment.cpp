/*
 * Gathers the random series, the clock and the language behind file-level state, each of which can
 * be pinned so that a run repeats. The generator starts from a constant state until something
 * reseeds it.
 */
#include "core/Environment.h"

#include <cstdlib>
#include <string_view>

namespace engine {

namespace {

/// Our own state, so that no library in the process can disturb the series.
unsigned short g_generator[3] = {0x330E, 0, 0};
std::optional<long> g_nextSeed;
std::optional<std::time_t> g_fixedTime;
std::optional<Language> g_language;

std::time_t now() {
    return g_fixedTime ? *g_fixedTime : std::time(nullptr);
}

} // namespace

int nextRandom() {
    return static_cast<int>(nrand48(g_generator));
}

int randomBelow(int count) {
    return count > 0 ? nextRandom() % count : 0;
}

void reseedRandom() {
    const auto seed = static_cast<unsigned long>(g_nextSeed ? *g_nextSeed : now());
    g_generator[0] = 0x330E;
    g_generator[1] = static_cast<unsigned short>(seed);
    // The seed's low 32 bits fill the upper two words: 0x12345678 gives 0x5678 here and 0x1234
    // above it.
    g_generator[2] = static_cast<unsigned short>(seed >> 16);
    // The first draw becomes the next seed, so later reseeds differ from one another yet repeat
    // from run to run.
    if (g_nextSeed)
        g_nextSeed = nextRandom();
}

void fixSeed(std::optional<long> seed) {
    g_nextSeed = seed;
    reseedRandom();
}

std::tm localTime() {
    const std::time_t time = now();
    std::tm parts{};
    localtime_r(&time, &parts);
    return parts;
}

void fixClock(std::optional<std::time_t> time) {
    g_fixedTime = time;
}

Language deviceLanguage() {
    if (g_language)
        return *g_language;
    // The first variable that is set and not empty decides, even against Chinese: LC_ALL=C hides
    // LANG=zh_CN.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return std::string_view(value).starts_with("zh") ? Language::Chinese : Language::Other;
    }
    return Language::Other;
}

void setDeviceLanguage(Language language) {
    g_language = language;
}

} // namespace engine
