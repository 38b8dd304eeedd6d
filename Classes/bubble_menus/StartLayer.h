#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

/// The title screen. On the first visit its figures pop in one after another, unless a tap skips that.
class StartLayer : public engine::Layer {
public:
    static StartLayer* create() { return engine::makeInitialized<StartLayer>(); }
    static engine::Scene* scene() { return engine::Scene::holding(create()); }

    bool init();

    static inline bool isFirstIn = true;

private:
    /// The intro's figures by their tags, in the order they come in.
    enum Figure { Bird = 1212, Dolphin, Rabbit, Pig, Name, Mark };

    void initData();
    void initAnimation();
    void initMenu();

    /// The sprite of `which`, added now if it is not there yet.
    engine::Sprite* figure(Figure which);

    /// Adds `which` at `position` as the intro's present step.
    engine::Sprite* bringIn(Figure which, engine::Vec2 position);

    /// Brings in what follows the figure that has landed.
    void actionFinished(engine::Node* landed);

    /// Skips the rest of the intro.
    void StopCurrentAction();

    /// Ends the intro and sets the animals swaying.
    void startIdling();

    void menuStartCallback();
    void menuMusicCallback();
    void menuMoreGameCallback();
    void menuLogoCallback();

    void onTransitionFinished() override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBackKey() override;
    void onMenuKey() override;

    std::optional<Figure> m_introStep; ///< The figure on its way in; nothing once the intro is over.
};
