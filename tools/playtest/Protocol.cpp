/*
 * Turns one line of text into calls on a HeadlessHost and its outcome into a JSON object.
 * `executeCommand` passes the line to `execute`, which picks a branch by the first word while
 * `takes` checks the arguments. Wrong arguments make the branch condition false, so such a line
 * ends in the refusal before it reaches the host.
 */
#include "Protocol.h"

#include "io/Files.h"
#include "scene/Director.h"

#include <nlohmann/json.hpp>
#include <sstream>

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

/// Reads exactly the given arguments from what is left of a command.
template <class... Values>
bool takes(std::istream& words, Values&... values) {
    std::string surplus;
    // With no values the fold is just `true`, so `back` passes and `back 1` fails on the surplus
    // word. `run 2.5` fails too: the int takes 2 and leaves ".5".
    return (true && ... && (words >> values)) && !(words >> surplus);
}

Json refusal(const std::string& reason) {
    return {{"error", reason}};
}

double rounded(float value) {
    // Two decimals, as 12.346 gives 12.35; the double keeps a float's long tail of digits out of
    // the JSON.
    return std::round(value * 100.0) / 100;
}

Json dump(HeadlessHost& host) {
    Json calls = Json::array();
    for (const HostCall& call : host.takeHostCalls())
        calls.push_back(call.method);

    Json nodes = Json::array();
    for (const ShownNode& node : host.nodes()) {
        // The kind serves as the key and the content as its value; x and y are the middle of the
        // box, not a corner.
        nodes.push_back({{node.kind == Appearance::Kind::Picture ? "picture" : "text", node.content},
                         {"x", rounded(node.box.center().x)},
                         {"y", rounded(node.box.center().y)},
                         {"w", rounded(node.box.width)},
                         {"h", rounded(node.box.height)},
                         {"opacity", node.opacity}});
    }
    return {{"scene", host.sceneName()},
            {"frame", Director::shared().frame()},
            {"live_objects", Object::liveCount()},
            {"missing", files::missingAssets()},
            {"host_calls", calls},
            {"sounds", host.takeSounds()},
            {"music", host.music()},
            {"nodes", nodes}};
}

Json execute(HeadlessHost& host, const std::string& line) {
    static const std::map<std::string, void (HeadlessHost::*)()> kBare = {
        {"back", &HeadlessHost::back},
        {"menu", &HeadlessHost::menu},
        {"background", &HeadlessHost::background},
        {"foreground", &HeadlessHost::foreground}};
    static const std::map<std::string, void (HeadlessHost::*)(Vec2)> kTouches = {
        {"down", &HeadlessHost::down},
        {"move", &HeadlessHost::move},
        {"up", &HeadlessHost::up},
        {"tap", &HeadlessHost::tap}};

    std::istringstream words(line);
    std::string command;
    words >> command;
    Vec2 point;
    int frames = 0;
    std::string file;

    if (command == "dump" && takes(words))
        return dump(host);

    if (kBare.contains(command) && takes(words)) {
        (host.*kBare.at(command))();
    } else if (kTouches.contains(command) && takes(words, point.x, point.y)) {
        (host.*kTouches.at(command))(point);
    } else if (command == "run" && takes(words, frames) && frames >= 0) {
        host.run(frames);
    } else if (command == "tilt" && takes(words, point.x)) {
        host.tilt(point.x);
    } else if (command == "shot" && std::getline(words >> std::ws, file)) {
        // The name is the rest of the line, so it may contain spaces; a bare `shot` has nothing to
        // read and is refused.
        const auto picture = host.picture();
        if (!picture || !picture->save(file))
            return refusal(picture ? "cannot write " + file : "there is no OpenGL ES 2 to draw with");
    } else {
        return refusal("unknown command or wrong arguments: " + line);
    }
    return {{"ok", true}};
}

} // namespace

std::string executeCommand(HeadlessHost& host, const std::string& line) {
    // Indent -1 keeps the answer on one line. A refusal echoes the input, and bytes that are not
    // UTF-8 would throw without `replace`.
    return execute(host, line).dump(-1, ' ', false, Json::error_handler_t::replace);
}
