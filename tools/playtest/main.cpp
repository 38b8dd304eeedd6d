#include "Protocol.h"

#include <iostream>

namespace {
constexpr const char* kDescription =
    "Plays Fenwisp without a window: one command a line, one line of JSON back.\n"
    "Commands: run N, down|move|up|tap X Y, back, menu, tilt X, background, foreground, shot FILE, dump.";
} // namespace

int main(int argc, char** argv) {
    const auto chosen = Options::fromCommandLine(kDescription, argc, argv);
    const auto* options = std::get_if<Options>(&chosen);
    if (!options)
        return std::get<int>(chosen);

    HeadlessHost host(*options);
    for (std::string line; std::getline(std::cin, line);)
        std::cout << executeCommand(host, line) << std::endl;
}
