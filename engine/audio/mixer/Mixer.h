#pragma once

#include "audio/AudioDevice.h"

#include <memory>

namespace engine {

/// The machine's sound output, through SDL2_mixer. Null, with a log line, when there is none.
std::unique_ptr<AudioDevice> openMixer();

} // namespace engine
