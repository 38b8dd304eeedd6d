/*
 * Shows a 1260-high content sprite in a vertical scroll view of the layer's size, starting 460
 * units below its origin.
 */
#include "InfoLayer.h"

#include "MenuParts.h"
#include "ui/ScrollView.h"

using namespace engine;

bool InfoLayer::init() {
    Sprite* content = Sprite::plain({540, 1260}, kWhite, 0);
    content->addChildAt(anchoredFrame("LogoLayer.png", {0.5f, 0}), {270, 0});

    ScrollView* view = addChild(ScrollView::create(size(), content, ScrollView::Axis::Vertical));
    view->setTouchPriority(-99999);
    view->setContentOffset({0, -460});
    return true;
}
