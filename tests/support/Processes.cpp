#include "Processes.h"

#include "TempDirectory.h"

#include <sys/wait.h>

std::string builtFile(const std::string& name) {
    return FENWISP_BUILD "/" + name;
}

ProcessResult runProcess(const std::string& command, const std::string& input) {
    const TempDirectory streams;
    streams.write("in", input);
    const int status = std::system(
        ("(" + command + ") <" + streams / "in" + " >" + streams / "out" + " 2>" + streams / "errors")
            .c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, streams.read("out"), streams.read("errors")};
}

nlohmann::json playInNewProcess(const std::string& options, const std::string& commands) {
    const ProcessResult result = runProcess("'" + builtFile("playtest") + "' " + options, commands);
    if (result.exitCode != 0)
        throw std::runtime_error("playtest failed: " + result.errors);
    const size_t lastLine = result.output.rfind('\n', result.output.size() - 2) + 1;
    return nlohmann::json::parse(result.output.substr(lastLine));
}
