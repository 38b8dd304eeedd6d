#pragma once

#include <nlohmann/json.hpp>
#include <string>

/// The full path of something that the build made.
std::string builtFile(const std::string& name);

struct ProcessResult {
    int exitCode = 0;
    std::string output;
    std::string errors;
};

/// Runs a shell command to its end, with `input` as its standard input.
ProcessResult runProcess(const std::string& command, const std::string& input = "");

/// As `runProcess`, but the command is killed the moment that it first removes a file, as a player's kill
/// at the worst moment would.
ProcessResult runKilledAtFirstRemoval(const std::string& command, const std::string& input = "");

/// Runs playtest in a process of its own, which knows only what the files say, and returns its last answer.
nlohmann::json playInNewProcess(const std::string& options, const std::string& commands = "dump");
