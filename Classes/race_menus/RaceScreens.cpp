#include "RaceScreens.h"

std::span<const Screen> raceScreens() {
    static constexpr Screen kScreens[] = {
        {"logoScene", [] { return engine::Scene::create("logoScene"); }},
    };
    return kScreens;
}

engine::Scene* openRaceScreen(const Screen& screen) {
    return screen.scene();
}
