#pragma once

// Everything a screen needs. Files, parsers, HTTP and drawing by hand have headers of their own.

#include "actions/Actions.h"
#include "audio/Audio.h"
#include "core/Environment.h"
#include "core/Log.h"
#include "render/AnimationCache.h"
#include "render/FrameCache.h"
#include "render/TextureCache.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/ParticleSystem.h"
#include "scene/Sprite.h"
#include "ui/AtlasLabel.h"
#include "ui/BitmapLabel.h"
#include "ui/Menu.h"
#include "ui/ProgressTimer.h"
#include "ui/TextLabel.h"
#include "ui/ToggleItem.h"
