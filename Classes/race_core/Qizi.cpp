/*
 * Places a gate's passage between its two posts, or beside a lone post.
 */
#include "Qizi.h"

using namespace engine;

Rect Qizi::getRect() const {
    const float halfWidth = size().width / 2;
    if (partner)
        return {x() + halfWidth - 40, y() + 30, partner->x() - halfWidth + 145, 80};
    return {x() + halfWidth + 10, y() + 30, size().width - 40, 80};
}
