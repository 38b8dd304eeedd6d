/*
 * Builds particle styles from property lists or from fixed numbers. `load` finds and caches a
 * file, and `read` turns its keys into fields, limiting the particle count and colours on the way.
 */
#include "scene/ParticleStyle.h"

#include "io/Files.h"
#include "io/Property.h"

#include <map>
#include <sstream>

namespace engine {

namespace {

constexpr float kMostParticles = 2000;

ParticleStyle::Rgba readColor(const Property& text) {
    // Zeroed first because a read past the end of the text leaves its channel untouched: "1 0.5"
    // gives {1, 0.5, 0, 0}.
    ParticleStyle::Rgba color{};
    std::istringstream numbers(text.text());
    for (float& channel : color) {
        numbers >> channel;
        channel = std::clamp(channel, 0.0f, 1.0f);
    }
    return color;
}

} // namespace

ParticleStyle ParticleStyle::load(const std::string& name) {
    static std::map<std::string, ParticleStyle> loaded;
    // The entry is made before the file is read, so a missing file leaves a default style with
    // `maxParticles` 0 in the cache and is not looked for again.
    const auto [entry, isNew] = loaded.try_emplace(files::fullPath(name));
    if (const auto file = isNew ? Property::load(name) : std::nullopt)
        entry->second = read(name, *file);
    return entry->second;
}

ParticleStyle ParticleStyle::read(const std::string& name, const Property& file) {
    const auto varying = [&](const std::string& key) {
        return Varying<float>{file[key].number(), file[key + "Variance"].number()};
    };
    const auto varyingColor = [&](const std::string& key) {
        return Varying<Rgba>{readColor(file[key]), readColor(file[key + "Variance"])};
    };

    ParticleStyle style;
    if (file.has("texture"))
        style.texture = files::besides(name, file["texture"].text());
    style.additive = file["additive"].number() != 0;
    // Clamped while still a float, so the cast stays in range: 5000 becomes 2000 and -3 becomes 0.
    style.maxParticles = static_cast<int>(std::clamp(file["maxParticles"].number(), 0.0f, kMostParticles));
    style.duration = file["duration"].number();
    style.emissionRate = file["emissionRate"].number();
    style.spread = {file["spreadX"].number(), file["spreadY"].number()};
    style.gravity = {file["gravityX"].number(), file["gravityY"].number()};
    style.life = varying("life");
    style.angle = varying("angle");
    style.speed = varying("speed");
    style.radialAcceleration = varying("radialAcceleration");
    style.tangentialAcceleration = varying("tangentialAcceleration");
    style.startSize = varying("startSize");
    // Without the key, `endSize` keeps its default of -1, which makes particles hold their start
    // size.
    if (file.has("endSize"))
        style.endSize = varying("endSize");
    style.startSpin = varying("startSpin");
    style.endSpin = varying("endSpin");
    style.startColor = varyingColor("startColor");
    style.endColor = varyingColor("endColor");
    return style;
}

ParticleStyle ParticleStyle::smoke() {
    ParticleStyle style;
    // Matches the flow: 30 particles a second living 5 seconds on average make 150 alive at once.
    style.maxParticles = 150;
    style.duration = kEndless;
    style.emissionRate = 30;
    style.spread = {24, 0};
    style.life = {5, 1};
    style.angle = {90, 8};
    style.speed = {28, 8};
    style.startSize = {56, 12};
    style.startColor.value = {0.75f, 0.75f, 0.75f, 0.8f};
    style.endColor.value = {0.4f, 0.4f, 0.4f, 0};
    return style;
}

} // namespace engine
