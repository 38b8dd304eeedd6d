#pragma once

// Chance, date and language: all that could make two runs differ comes through here.

#include <ctime>
#include <optional>

namespace engine {

/// The next value of the C library's 48-bit generator, from 0 to 2^31 - 1.
int nextRandom();

/// `nextRandom()` modulo `count`; 0 without a draw when `count` is not positive.
int randomBelow(int count);

/// Restarts the generator from the clock or, after `fixSeed`, from the next seed of a repeatable series.
void reseedRandom();

/// Makes every later random number follow from `seed`; nothing brings back the clock. Reseeds.
void fixSeed(std::optional<long> seed);

/// The local date and time.
std::tm localTime();

/// Stops the clock at `time`; nothing lets it run again.
void fixClock(std::optional<std::time_t> time);

enum class Language { Chinese, Other };

/// The language that the host named, or else the one of the process's locale variables.
Language deviceLanguage();
void setDeviceLanguage(Language language);

} // namespace engine
