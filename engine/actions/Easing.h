#pragma once

namespace engine {

/// Maps the fraction of time that has passed to the fraction of the way that is done.
using Easing = float (*)(float);

namespace ease {

float quadraticOut(float t);
float squareRootOut(float t); ///< Off with a jolt, then ever slower without coming to rest.
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float backIn(float t);  ///< Backs up a little before it sets off.
float backOut(float t); ///< Overshoots a little before it settles.
float backInOut(float t);
float elasticOut(float t); ///< Swings about the end like a spring.

} // namespace ease

} // namespace engine
