#pragma once

#include "core/Geometry.h"

/// Makes an OpenGL ES 2 context current on a surface of `pixels` that needs no display. The context lasts as
/// long as the process, as the textures in the engine's caches do. False, with a log line, when there is no
/// GL.
bool useOffscreenSurface(engine::Size pixels);
