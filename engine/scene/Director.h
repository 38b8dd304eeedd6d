#pragma once

#include "input/InputDispatcher.h"
#include "render/Viewport.h"
#include "scene/Application.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"
#include "scene/Transition.h"

namespace engine {

/// Runs the stack of scenes. Hosts drive it; the game tells it which scene comes next.
class Director {
public:
    static Director& shared();

    // For the game. A change of scene takes effect at the end of the frame; the last one asked for wins.

    /// Ends the running scene, if there is one, for `scene`. Null is ignored.
    void replaceScene(Scene* scene, Transition transition = {});

    /// Runs `scene` while the present one waits off the stage.
    void pushScene(Scene* scene, Transition transition = {});

    /// Goes back to the waiting scene; does nothing when there is none.
    void popScene();

    /// During a transition, the arriving one.
    Scene* runningScene() const { return m_stack.empty() ? nullptr : m_stack.back().get(); }

    /// True from the request for another scene until its transition has finished.
    bool isChangingScene() const { return m_change || m_leaving; }

    const Viewport& viewport() const { return m_viewport; }
    void setDesignSize(Size size) { m_viewport.design = size; }

    /// The seconds between the steps that the game wants of its host.
    float frameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }

    /// While paused the scene is drawn, but no time passes and no input arrives.
    void pause();
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    // For hosts.

    void setSurfaceSize(Size pixels) { m_viewport.surface = pixels; }

    /// For hosts that draw every frame, before the launch: from now on pictures and the font list are read in
    /// the background, so that their first use does not stall a frame, and large blocks of memory go back to
    /// the system as soon as they are freed.
    void prepareToDraw();

    /// Takes over `application`, launches it and puts its first scene on the stage.
    bool launch(std::unique_ptr<Application> application);
    bool isLaunched() const { return m_application != nullptr; }

    void enterBackground();
    void enterForeground();

    /// One frame without its drawing: actions, selectors, a pending change of scene, release of unkept
    /// objects.
    void step(float seconds);

    /// Draws the present state with the current GL context, and changes nothing of it.
    Renderer& draw();

    InputDispatcher& input() { return m_input; }

    /// How many steps have been taken.
    long frame() const { return m_frame; }

    /// Ends all scenes and requests and lets go of the application. The GL context must still be current.
    void shutDown();

private:
    struct Change {
        enum class Kind { Replace, Push, Pop };

        Kind kind;
        Ref<Scene> scene;
        Transition transition;
    };

    Director();
    ~Director();

    void applyChange();
    void finishTransition();
    void routeInput();

    std::unique_ptr<Application> m_application;
    std::unique_ptr<Renderer> m_renderer;
    Viewport m_viewport;
    Scheduler m_scheduler;
    InputDispatcher m_input;

    std::vector<Ref<Scene>> m_stack;
    std::optional<Change> m_change;
    Ref<Scene> m_leaving;
    Transition m_transition;
    float m_transitionTime = 0;
    bool m_keepsBeneath = false; ///< The change under way pushes or pops a scene.

    float m_frameInterval = 1.0f / 60;
    long m_frame = 0;
    bool m_drawsEveryFrame = false;
    bool m_paused = false;
    bool m_inBackground = false;
};

} // namespace engine
