/*
 * Stands in for the window and the sound device of the engine. Calls from outside become input
 * events or steps of the shared Director, and the engine calls back through answer and the audio
 * methods, which note what it asked for. State is read from the running scene on demand.
 */
#include "HeadlessHost.h"

#include "OffscreenSurface.h"
#include "audio/Audio.h"
#include "render/Renderer.h"
#include "scene/Director.h"

using namespace engine;

namespace {

constexpr Size kDefaultSurface(540, 960);

Director& director() {
    return Director::shared();
}

} // namespace

HeadlessHost::HeadlessHost(const Options& options) {
    // Registered before the launch, so that calls made while the first scene is set up already
    // arrive here.
    setHost(this);
    audio::setDevice(this);
    launch(options.size.value_or(kDefaultSurface), options.start);
}

HeadlessHost::~HeadlessHost() {
    // Going to the background and shutting down may still call the host and the audio device, so
    // both are unregistered last.
    background();
    director().shutDown();
    audio::setDevice(nullptr);
    setHost(nullptr);
}

void HeadlessHost::run(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        runFrame();
}

void HeadlessHost::runFrame() {
    // Steps by the nominal frame length, not by the clock, so the speed of the machine does not
    // matter.
    director().step(director().frameInterval());
}

void HeadlessHost::down(Vec2 point) {
    // The same touch id in down, move and up makes them one finger.
    director().input().touchBegan(0, point);
}

void HeadlessHost::move(Vec2 point) {
    director().input().touchMoved(0, point);
}

void HeadlessHost::up(Vec2 point) {
    director().input().touchEnded(0, point);
}

void HeadlessHost::tap(Vec2 point) {
    down(point);
    // Lets the game run a frame with the finger down before it lifts.
    run();
    up(point);
    run();
}

void HeadlessHost::back() {
    director().input().keyPressed(Key::Back);
}

void HeadlessHost::menu() {
    director().input().keyPressed(Key::Menu);
}

void HeadlessHost::tilt(float x) {
    director().input().accelerated({x});
}

void HeadlessHost::background() {
    director().enterBackground();
}

void HeadlessHost::foreground() {
    director().enterForeground();
}

std::optional<Image> HeadlessHost::picture() {
    // The surface must be current before anything is drawn or read back.
    if (!useOffscreenSurface(director().viewport().surface))
        return std::nullopt;
    return director().draw().readSurface();
}

std::string HeadlessHost::sceneName() const {
    const Scene* scene = director().runningScene();
    return scene ? scene->name() : "";
}

std::vector<ShownNode> HeadlessHost::nodes() const {
    std::vector<ShownNode> shown;
    if (const Scene* scene = director().runningScene()) {
        scene->forEachVisible([&](const Node& node) {
            // Nodes without an appearance are left out, but those with opacity 0 are listed.
            if (auto appearance = node.appearance())
                shown.push_back({std::move(*appearance), node.worldBox(), node.paint().opacity});
        });
    }
    return shown;
}

void HeadlessHost::setReply(const std::string& method, std::optional<HostReply> reply) {
    m_replies[method] = std::move(reply);
}

std::optional<HostReply> HeadlessHost::answer(const HostCall& call) {
    // A method without a set reply gets a default one at its first call. An empty reply means that
    // the host lacks the method, and such calls are not noted.
    const auto& reply = m_replies.try_emplace(call.method, HostReply()).first->second;
    if (reply)
        m_calls.push_back(call);
    return reply;
}

bool HeadlessHost::playMusic(const std::string& name, bool) {
    m_music = name;
    // A new track is audible even if the last one was paused.
    m_musicPaused = false;
    return true;
}

bool HeadlessHost::playEffect(const std::string& name) {
    m_sounds.push_back(name);
    return true;
}
