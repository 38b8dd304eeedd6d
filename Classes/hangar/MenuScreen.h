#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "ui/BitmapLabel.h"
#include "ui/MenuItem.h"
#include "ui/TextLabel.h"

inline constexpr engine::Size kScreenSize(540, 960);
inline constexpr engine::Vec2 kScreenCenter = kScreenSize.center();

/// The empty frame on which effects are played.
inline constexpr char kBlankFrame[] = "texiao (1).png";

/// Each of these gives `parent` a new child at `position` and returns it.
engine::Sprite* addFrame(engine::Node* parent, const std::string& frame, engine::Vec2 position, int z = 0);
engine::Sprite* addFile(engine::Node* parent, const std::string& file, engine::Vec2 position, int z = 0);

/// A sprite that repeats the named animation for ever.
engine::Sprite* addAnimated(engine::Node* parent, const std::string& frame, const std::string& name,
                            engine::Vec2 position);

/// A number in the price font, which starts at `position` and runs to the right.
engine::BitmapLabel* addPrice(engine::Node* parent, int price, engine::Vec2 position);

void setAllVisible(std::initializer_list<engine::Node*> nodes, bool visible);

/// Forgets all sheets, and frees the pictures that nothing shows.
void purgePictures();

/// A screen of the hangar or of the menus that has a way back.
class MenuScreen : public engine::Layer {
public:
    /// A label in the default font, with the text that fits the device's language.
    static engine::TextLabel* setLabelString(const std::string& chinese, const std::string& other,
                                             float fontSize);

    /// Adds a small label with the text that fits the device's language.
    engine::Label* setLabelAtlasString(const std::string& chinese, const std::string& other,
                                       engine::Vec2 position);

protected:
    /// The back button, and the back key once keys are enabled.
    virtual void backCallback() = 0;

    /// Adds the round back button to the bottom left corner of `menu`.
    engine::MenuItem* addBackButton(engine::Node* menu);

private:
    void onBackKey() final { backCallback(); }
};
