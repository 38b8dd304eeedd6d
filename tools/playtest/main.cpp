#include "Protocol.h"
#include "core/Log.h"

#include <iostream>

int main(int argc, char** argv) {
    const auto parsed =
        Options::parse("Plays Fenwisp without a window: one command a line, one line of JSON back.\n"
                       "Commands: run N, down|move|up|tap X Y, back, menu, tilt X, background,\n"
                       "foreground, shot FILE, dump.",
                       argc, argv);
    const auto* options = std::get_if<Options>(&parsed);
    if (!options)
        return std::get<int>(parsed);
    if (const auto problem = options->apply()) {
        engine::logLine("%s", problem->c_str());
        return EXIT_FAILURE;
    }

    HeadlessHost host(*options);
    for (std::string line; std::getline(std::cin, line);)
        std::cout << executeCommand(host, line) << std::endl;
}
