/*
 * Runs scenes frame by frame. Requests from the game only fill `m_change`, where a later one
 * overwrites an earlier one; `step` lets time pass and then applies it. `applyChange` rearranges
 * the stack, and `finishTransition` sends the old scene off, at once or when the transition's time
 * is up. Until then `m_leaving` holds that scene, both scenes get time, and input goes to neither.
 */
#include "scene/Director.h"

#include "net/HttpClient.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"
#include "render/Typeface.h"

#include <malloc.h>

namespace engine {

Director::Director() = default;
Director::~Director() = default;

Director& Director::shared() {
    // Never destroyed: a host may end the process without shutting down, when scenes must not run any code.
    static Director& director = *new Director;
    return director;
}

void Director::replaceScene(Scene* scene, Transition transition) {
    if (scene)
        m_change = Change{Change::Kind::Replace, scene, transition};
}

void Director::pushScene(Scene* scene, Transition transition) {
    if (scene)
        m_change = Change{Change::Kind::Push, scene, transition};
}

void Director::popScene() {
    if (m_stack.size() > 1)
        m_change = Change{Change::Kind::Pop, nullptr, {}};
}

// Input stops at once, whereas after `resume` it returns with the next `routeInput`.
void Director::pause() {
    m_paused = true;
    routeInput();
}

void Director::prepareToDraw() {
    m_drawsEveryFrame = true;
    Texture::decodeAhead();
    Typeface::prepare();
#ifdef __GLIBC__
    // Pictures and the driver's copies of them come and go in blocks of megabytes. Each gets memory of its
    // own, which goes back to the system when it is freed; within the heap they would leave it ever more
    // fragmented.
    constexpr int kOwnMemoryFrom = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kOwnMemoryFrom);
#endif
}

bool Director::launch(std::unique_ptr<Application> application) {
    m_application = std::move(application);
    const bool launched = m_application->onLaunch();
    applyChange();
    return launched;
}

void Director::enterBackground() {
    // The exchange lets a repeated call pass without telling the application twice.
    if (m_application && !std::exchange(m_inBackground, true))
        m_application->onBackground();
}

void Director::enterForeground() {
    if (m_application && std::exchange(m_inBackground, false))
        m_application->onForeground();
    routeInput();
}

void Director::step(float seconds) {
    ++m_frame;
    if (!m_paused) {
        HttpClient::shared().deliverResponses();
        m_scheduler.advance(std::array<Node*, 2>{m_leaving, runningScene()}, seconds);
        // The slack lets a sum of frame times that rounding leaves just short count as complete.
        if (m_leaving && (m_transitionTime += seconds) + kTimeSlack >= m_transition.seconds)
            finishTransition();
        applyChange();
    }
    routeInput();
    Object::releaseUnkept();
}

Renderer& Director::draw() {
    // Created at the first drawing, so a run that does not draw has no renderer.
    if (!m_renderer)
        m_renderer = std::make_unique<Renderer>();
    else if (m_drawsEveryFrame)
        m_renderer->workAhead();
    m_renderer->beginFrame(m_viewport);
    // `m_leaving` outlasts `applyChange` only when the transition takes more than 0 seconds, so
    // the division below has a divisor.
    if (m_leaving)
        m_transition.draw(*m_renderer, *m_leaving, *runningScene(), m_viewport.design,
                          m_transitionTime / m_transition.seconds);
    else if (Scene* scene = runningScene())
        scene->visit(*m_renderer, {});
    m_renderer->endFrame();
    return *m_renderer;
}

void Director::shutDown() {
    HttpClient::shared().cancelAll();
    m_input.setScene(nullptr);
    if (m_leaving)
        m_stack.push_back(std::move(m_leaving));
    // The stack is emptied first, so `runningScene` is null while the scenes exit.
    for (Scene* scene : std::exchange(m_stack, {})) {
        scene->exit();
        scene->cleanup();
    }
    // Comes after the exits, to drop any change requested during them as well.
    m_change.reset();
    Object::releaseUnkept();

    m_renderer.reset();
    m_application.reset();
    m_frame = 0;
    m_paused = m_inBackground = false;
}

void Director::applyChange() {
    if (!m_change)
        return;
    // A change that comes during a transition ends that one early, so no more than one scene is
    // leaving.
    if (m_leaving)
        finishTransition();
    m_input.setScene(nullptr);

    // Emptied before the new scene enters, so a request made while entering is kept for a later
    // step.
    const Change change = *std::exchange(m_change, std::nullopt);
    m_keepsBeneath = change.kind != Change::Kind::Replace;
    m_leaving = runningScene();
    // From a stack of A and B, replacing by C gives A, C; pushing C gives A, B, C; popping gives
    // A. `m_leaving` keeps B alive meanwhile.
    if (m_leaving && change.kind != Change::Kind::Push)
        m_stack.pop_back();
    if (change.scene)
        m_stack.push_back(change.scene);

    m_transition = change.transition;
    m_transitionTime = 0;
    if (m_leaving && m_transition.seconds > 0)
        runningScene()->enter();
    else
        finishTransition();
    routeInput();
    if (m_application)
        m_application->onSceneChange();
}

void Director::finishTransition() {
    if (Ref<Scene> left = std::move(m_leaving)) {
        left->exit();
        // A scene covered by a push is still in the stack and will return, so it exits without
        // being cleaned up.
        if (std::ranges::find(m_stack, left) == m_stack.end())
            left->cleanup();
    }
    // After a timed transition this reaches a scene that `applyChange` has already entered.
    runningScene()->enter();
    runningScene()->finishEntering();

    // Must precede the purge, which keeps every texture that an object still holds.
    Object::releaseUnkept();
    m_keepsBeneath ? TextureCache::shared().purgeKeepingPreloads() : TextureCache::shared().purge();
}

void Director::routeInput() {
    m_input.setScene(m_paused || m_leaving ? nullptr : runningScene());
}

} // namespace engine
