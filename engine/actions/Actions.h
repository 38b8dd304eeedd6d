#pragma once

// The vocabulary of actions. Each function makes a new action, to be given to `Node::run` or to a composite.
// Durations are seconds. A null step is skipped, and the other steps still run.

#include "actions/Tween.h"
#include "render/AnimationCache.h"

namespace engine {

// Composites.

Action* sequence(const std::vector<Action*>& steps);
Action* together(const std::vector<Action*>& parts);
Action* repeat(int times, Action* body);
Action* forever(Action* body);

/// One step after the other; time left over by one goes to the next.
template <class... Rest>
Action* sequence(Action* first, Action* second, Rest... rest) {
    return sequence(std::vector<Action*>{first, second, rest...});
}

/// All at once, for as long as the longest takes.
template <class... Rest>
Action* together(Action* first, Action* second, Rest... rest) {
    return together(std::vector<Action*>{first, second, rest...});
}

// Steps that take no time.

/// Calls a member of `owner` or a lambda, with the action's node if it takes one. Keeps `owner` alive till
/// then.
Action* call(Callback callback);

template <class Owner, class Function>
Action* call(Owner* owner, Function function) {
    return call(Callback(owner, function));
}

Action* show();
Action* hide();
Action* place(Vec2 position);
Action* flipX(bool flipped);
Action* flipY(bool flipped);
Action* removeSelf();

// Steps that take time.

Tween* delay(float duration);

Tween* moveTo(float duration, Vec2 position);

/// Adds its share every frame, so that several moves combine.
Tween* moveBy(float duration, Vec2 offset);

Tween* jumpTo(float duration, Vec2 position, float height, int jumps);

/// Along the cubic curve from where the node stands.
Tween* bezierTo(float duration, Vec2 firstControl, Vec2 secondControl, Vec2 end);

/// Along the Catmull-Rom curve through `points`, starting on the first.
Tween* splineThrough(float duration, std::vector<Vec2> points);

Tween* scaleTo(float duration, float scale);
Tween* scaleTo(float duration, float scaleX, float scaleY);

/// By the shorter way.
Tween* rotateTo(float duration, float degrees);
Tween* rotateBy(float duration, float degrees);

/// From 0 to 255 and from 255 to 0, whatever the opacity was.
Tween* fadeIn(float duration);
Tween* fadeOut(float duration);
Tween* fadeTo(float duration, int opacity);

Tween* tintTo(float duration, Color color);

/// Hides and shows the node `times` times, and leaves it as visible as it was.
Tween* blink(float duration, int times);

/// Fills or empties a `ProgressTimer` from where it stands.
Tween* progressTo(float duration, float percentage);

/// Plays the frames once on a `Sprite` and leaves the last one showing. Null for a null or empty animation.
Tween* animate(const AnimationPtr& animation);

/// As above, from the names of frames in the frame cache.
Tween* animate(const std::vector<std::string>& frameNames, float delay);

} // namespace engine
