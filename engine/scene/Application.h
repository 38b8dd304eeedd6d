#pragma once

namespace engine {

/// The game as a whole, as the director sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the design size and names the first scene. False when the game cannot start.
    virtual bool onLaunch() = 0;

    /// The player has left, perhaps for good: the moment to save.
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;

    /// Another scene has just taken the stage.
    virtual void onSceneChange() {}
};

} // namespace engine
