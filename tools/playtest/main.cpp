#include "Protocol.h"
#include "core/Environment.h"

#include <iostream>

namespace {

constexpr const char* kDescription =
    "Plays Fenwisp without a window: one command a line, one line of JSON back.\n"
    "Commands: run N, down|move|up|tap X Y, back, menu, tilt X, background, foreground, shot FILE, dump.";

/// The race game counts days, so a repeatable run needs the same date whenever and wherever it is made.
void fixDate() {
    std::tm noon{};
    noon.tm_year = 2025 - 1900;
    noon.tm_mday = 15;
    noon.tm_hour = 12;
    engine::fixClock(std::mktime(&noon));
}

} // namespace

int main(int argc, char** argv) {
    const auto chosen = Options::fromCommandLine(kDescription, argc, argv);
    const auto* options = std::get_if<Options>(&chosen);
    if (!options)
        return std::get<int>(chosen);

    if (options->seed)
        fixDate();
    HeadlessHost host(*options);
    for (std::string line; std::getline(std::cin, line);)
        std::cout << executeCommand(host, line) << std::endl;
}
