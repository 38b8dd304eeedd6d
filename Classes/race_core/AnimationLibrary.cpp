/*
 * Turns the text of a pack file into cached animations, and later into actions. Loading notes the
 * pack's sheets under its path, brings them into the frame cache and only then resolves frame
 * names, which are found through those sheets. The maps keyed by path remember what a pack added
 * so that freeing can undo it; the one keyed by name keeps the flips for sequences.
 */
#include "AnimationLibrary.h"

#include "Engine.h"
#include "io/Files.h"

using namespace engine;

namespace {

constexpr char kBlankFrame[] = "texiao (1).png";

// Never gives null: when even the blank picture is not cached, a new frame with its name stands
// in, so the animation keeps its frame count.
FramePtr frameOrBlank(const std::string& name) {
    const FrameCache& frames = FrameCache::shared();
    if (FramePtr frame = frames.find(name))
        return frame;
    files::reportMissing(name);
    const FramePtr blank = frames.find(kBlankFrame);
    return blank ? blank : std::make_shared<Frame>(Frame{kBlankFrame});
}

} // namespace

void AnimationLibrary::loadAnimations(const std::string& path) {
    if (const auto xml = files::readAsset(path))
        loadAnimations(path, *xml);
}

void AnimationLibrary::loadAnimations(const std::string& path, std::string_view xml) {
    AnimateSaxDelegator pack;
    if (!parseXml(xml, pack))
        logLine("%s: the animation pack is damaged", path.c_str());

    // Must come before `restoreSheets`, which reads the list from this map. A damaged pack gets
    // here too, with whatever was parsed from it.
    pathToPlistsMap[path] = pack.plists;
    restoreSheets(path);

    auto& names = pathToAnimationsMap[path];
    for (const Animate& record : pack.animates) {
        Animation frames{{}, record.delay};
        std::ranges::transform(record.spriteFrames, std::back_inserter(frames.frames), frameOrBlank);
        AnimationCache::shared().add(record.name, std::move(frames));
        nameToAnimateMap[record.name] = record;
        names.insert(record.name);
    }
}

void AnimationLibrary::restoreSheets(const std::string& path) const {
    if (const auto pack = pathToPlistsMap.find(path); pack != pathToPlistsMap.end()) {
        for (const std::string& plist : pack->second)
            FrameCache::shared().addSheet(files::besides(path, plist));
    }
}

void AnimationLibrary::freeAnimations(const std::string& path) {
    // For an unknown path the lookups here create empty entries, both loops do nothing, and the
    // erasures below remove the entries again.
    for (const std::string& plist : pathToPlistsMap[path])
        FrameCache::shared().removeSheet(files::besides(path, plist));
    for (const std::string& name : pathToAnimationsMap[path]) {
        AnimationCache::shared().remove(name);
        nameToAnimateMap.erase(name);
    }
    pathToPlistsMap.erase(path);
    pathToAnimationsMap.erase(path);
}

Action* AnimationLibrary::getAnimate(const std::string& name) const {
    return animate(AnimationCache::shared().get(name));
}

Action* AnimationLibrary::getSequence(const std::string& name) const {
    Action* frames = getAnimate(name);
    if (!frames)
        return nullptr;
    const auto known = nameToAnimateMap.find(name);
    // An animation that is cached but has no record here gets the default flips.
    const Animate record = known != nameToAnimateMap.end() ? known->second : Animate();
    return createSequence({flipX(record.flipX), flipY(record.flipY), frames});
}

Action* AnimationLibrary::createSequence(const std::vector<Action*>& actions) {
    if (actions.size() >= 2)
        return sequence(actions);
    logLine("a sequence needs at least two actions");
    return nullptr;
}
