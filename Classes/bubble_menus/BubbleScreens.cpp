#include "BubbleScreens.h"

#include "UserData.h"

std::span<const Screen> bubbleScreens() {
    static constexpr Screen kScreens[] = {
        {"LogoLayer", [] { return engine::Scene::create("LogoLayer"); }},
    };
    return kScreens;
}

engine::Scene* openBubbleScreen(const Screen& screen, int, int) {
    UserData::load();
    return screen.scene();
}
