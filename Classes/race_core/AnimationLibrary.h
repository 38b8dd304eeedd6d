#pragma once

#include "AnimateSaxDelegator.h"
#include "Singleton.h"
#include "actions/Action.h"

#include <map>
#include <set>

/// Loads animation packs into the engine's caches and hands out their animations by name.
class AnimationLibrary {
public:
    /// Loads the sheets that the pack file names and defines its animations, which replace ones of the same
    /// names. A frame that no sheet holds is reported as missing, and the blank frame plays in its place.
    void loadAnimations(const std::string& path);

    /// As above, from the text of the pack file at `path`.
    void loadAnimations(const std::string& path, std::string_view xml);

    /// Brings back the sheets of a loaded pack, should the frame cache have lost them.
    void restoreSheets(const std::string& path) const;

    /// Unloads the pack's sheets and animations.
    void freeAnimations(const std::string& path);

    /// A new action that plays the animation once; null when there is none of that name.
    engine::Action* getAnimate(const std::string& name) const;

    /// As `getAnimate`, after flipping the sprite the way the pack asks.
    engine::Action* getSequence(const std::string& name) const;

    /// Chains two or more actions, from first to last. Fewer are logged and give null.
    static engine::Action* createSequence(const std::vector<engine::Action*>& actions);

private:
    std::map<std::string, Animate> nameToAnimateMap;
    std::map<std::string, std::vector<std::string>> pathToPlistsMap;
    std::map<std::string, std::set<std::string>> pathToAnimationsMap;
};

/// Short for the one library's `getAnimate`.
inline engine::Action* animation(const std::string& name) {
    return Singleton<AnimationLibrary>::getInstance()->getAnimate(name);
}
