/*
 * Composes one moment of a scene change from the leaving and the arriving scene. Transition::draw
 * picks the way by kind: one scene under a black veil, both side by side, or the arriving scene
 * beneath tiles cut from a snapshot of the leaving one. It stores nothing between calls, so
 * `progress` alone sets the moment.
 */
#include "scene/Transition.h"

#include "actions/Easing.h"
#include "render/Renderer.h"
#include "scene/Scene.h"

namespace engine {

namespace {

constexpr int kTileColumns = 9;
constexpr int kTileRows = 16;

/// The opacity of the black that a fade passes through.
int darkness(float progress) {
    // Rises from 0 at the start to kOpaque at 0.5 and falls back to 0; a progress of 0.25 gives
    // half of kOpaque.
    return static_cast<int>(std::lround(kOpaque * (1 - std::abs(2 * progress - 1))));
}

/// Draws `scene` moved aside by `x`, and only within its own screen.
void drawShifted(Renderer& renderer, Scene& scene, Size design, float x) {
    // Moved for real, so that its clip windows move along.
    scene.setX(x);
    renderer.pushClip({{x, 0}, design});
    scene.visit(renderer, {});
    renderer.popClip();
    // Back to 0, so that the shift does not outlast this drawing.
    scene.setX(0);
}

/// How much of its size a tile still has.
float tileScale(Transition::Kind kind, int column, int row, float progress) {
    if (kind == Transition::Kind::TilesAtRandom) {
        // The stride shares no factor with the count, so each tile gets a turn of its own.
        constexpr int kTiles = kTileColumns * kTileRows;
        constexpr int kStride = 89;
        // Tile 1 gets turn 89 of 144: it still stands at progress 0.5 (72) and is gone at 0.7
        // (100.8). The last turn is 143, so none is left at 1.
        return (row * kTileColumns + column) * kStride % kTiles >= progress * kTiles ? 1 : 0;
    }
    constexpr float kWaveWidth = 0.3f;
    const float distance = static_cast<float>(column + row) / (kTileColumns + kTileRows - 2);
    // A tile starts to shrink when progress * 1.3 reaches its distance and is gone 0.3 later. The
    // factor 1.3 lets the farthest tile, at distance 1, finish exactly at progress 1.
    return std::clamp((distance + kWaveWidth - progress * (1 + kWaveWidth)) / kWaveWidth, 0.0f, 1.0f);
}

void drawTiles(Renderer& renderer, const TexturePtr& picture, Transition::Kind kind, Size design,
               float progress) {
    const Size tile(design.width / kTileColumns, design.height / kTileRows);
    const Transform toTexels{
        {picture->size().width / design.width, 0}, {0, picture->size().height / design.height}, {}};
    renderer.setTransform({});
    for (int row = 0; row < kTileRows; ++row) {
        for (int column = 0; column < kTileColumns; ++column) {
            const float scale = tileScale(kind, column, row, progress);
            const Rect box = Rect::around({(column + 0.5f) * tile.width, (row + 0.5f) * tile.height},
                                          {tile.width * scale, tile.height * scale});
            // The texels shrink together with the box, so a tile is cropped towards its centre
            // rather than scaled down.
            const Rect texels = toTexels.bounds(box);
            // The snapshot's y runs upwards like the design's, so the texels are read from the
            // upper edge with a negative height.
            renderer.drawPicture(picture, {texels.x, texels.top(), texels.width, -texels.height}, box, {});
        }
    }
}

} // namespace

void Transition::draw(Renderer& renderer, Scene& leaving, Scene& arriving, Size design,
                      float progress) const {
    switch (kind) {
    case Kind::None: arriving.visit(renderer, {}); break;

    // The scenes swap at 0.5, where the black is opaque and hides the cut.
    case Kind::Fade:
        (progress < 0.5f ? leaving : arriving).visit(renderer, {});
        renderer.setTransform({});
        renderer.fillRect({{}, design}, {kBlack, darkness(progress)});
        break;

    case Kind::SlideFromLeft:
    case Kind::SlideFromRight: {
        const float way = kind == Kind::SlideFromLeft ? design.width : -design.width;
        // Both scenes use this one rounded shift and so stay exactly a design width apart: at 640
        // wide, a shift of 100 puts them at 100 and -540.
        const float shift = std::round(way * ease::quadraticOut(progress));
        drawShifted(renderer, leaving, design, shift);
        drawShifted(renderer, arriving, design, shift - way);
        break;
    }

    case Kind::TilesToTopRight:
    case Kind::TilesAtRandom: {
        leaving.visit(renderer, {});
        const TexturePtr& picture = renderer.snapshot();
        renderer.setTransform({});
        // Covers the leaving scene once the snapshot has it, or it would show through wherever the
        // arriving scene paints nothing.
        renderer.fillRect({{}, design}, {kBlack});
        arriving.visit(renderer, {});
        drawTiles(renderer, picture, kind, design, progress);
        break;
    }
    }
}

} // namespace engine
