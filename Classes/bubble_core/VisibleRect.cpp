/*
 * Turns fractions of the visible rectangle into points, asking the director again only while the
 * kept rectangle has no size.
 */
#include "VisibleRect.h"

#include "scene/Director.h"

using namespace engine;

void VisibleRect::lazyInit() {
    if (s_visibleRect.size() == Size())
        s_visibleRect = Director::shared().viewport().visibleRect();
}

Rect VisibleRect::getVisibleRect() {
    lazyInit();
    return s_visibleRect;
}

Vec2 VisibleRect::at(float across, float up) {
    const Rect rect = getVisibleRect();
    return rect.origin() + Vec2(rect.width * across, rect.height * up);
}
