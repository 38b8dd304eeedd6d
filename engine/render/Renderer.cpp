/*
 * Collects quads into batches and sends each batch to OpenGL ES 2 as one indexed draw call. The
 * shape methods end in drawQuad, which transforms the corners, drops what the clip hides, aligns
 * pictures to pixels and lets batchFor choose a batch. Nothing reaches the surface until flush, so
 * changing the clip or reading the surface flushes first. The flushes rely on the program, buffers
 * and vertex layout that beginFrame sets.
 */
#include "render/Renderer.h"

#include "core/Log.h"

#include <GLES2/gl2.h>
#include <cstddef>

namespace engine {

namespace {

// Design units become clip space from -1 to 1: in a design 960 wide, x = 240 gives 240 / 960 * 2 -
// 1 = -0.5.
constexpr const char* kVertexShader = R"(
uniform vec2 designSize;
attribute vec2 position;
attribute vec2 coordinate;
attribute vec4 color;
varying vec2 place;
varying vec4 paint;
void main() {
    gl_Position = vec4(position / designSize * 2.0 - 1.0, 0.0, 1.0);
    place = coordinate;
    paint = color;
})";

// High precision is optional for fragment shaders in OpenGL ES 2, hence the fallback. Texel and
// paint are both premultiplied, and so is their product.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 place;
varying vec4 paint;
void main() {
    gl_FragColor = texture2D(picture, place) * paint;
})";

enum Attribute : GLuint { kPosition, kCoordinate, kColor };

// The most that 16-bit indices can reach: 16384 quads, the last vertex being number 65535.
constexpr size_t kMaxBatchVertices = 1 << 16;

/// Switching blending or filtering off costs a draw call, which only about this share of the screen repays.
constexpr float kWorthACall = 0.125f;

/// Positions this close, in pixels, look the same.
constexpr float kPixelSlack = 0.02f;

/// How far back a quad looks for a call of its own texture, in calls and in the quads that it must not cover.
constexpr size_t kCallsBack = 8;
constexpr size_t kQuadsBack = 512;

GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, std::pair{GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // This only marks the shader; it lives on while it is attached to the program.
        glDeleteShader(shader);
    }
    // Bound locations take effect at linking, so this must come before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kCoordinate, "coordinate");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        logLine("cannot build the shader program: %s", reason);
    }
    return program;
}

/// With premultiplied colours, light that covers nothing is simply added: both blends share one batch.
std::array<std::uint8_t, 4> premultiplied(const Paint& paint) {
    // White at opacity 128 becomes (128, 128, 128, 128), or (128, 128, 128, 0) when additive. The
    // zero alpha leaves what lies beneath at full strength.
    const auto scaled = [&](int value) {
        return static_cast<std::uint8_t>((value * paint.opacity + 127) / 255);
    };
    return {scaled(paint.color.r), scaled(paint.color.g), scaled(paint.color.b),
            scaled(paint.additive ? 0 : 255)};
}

/// Its size is no power of two, as that of most pictures, so that drivers need no code of its own for it.
TexturePtr plainWhite() {
    constexpr int kSide = 3;
    return std::make_shared<Texture>(
        Image{kSide, kSide, true, std::vector<std::uint8_t>(kSide * kSide * Image::kChannels, 255)});
}

Rect boundsOf(const std::array<Vec2, 4>& corners) {
    // Given a braced list, minmax returns values and not references, so nothing dangles after this
    // statement.
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {left, bottom, right - left, top - bottom};
}

/// True when two boxes have more than an edge in common.
bool sharesPixels(const Rect& one, const Rect& other) {
    return !one.overlap(other).isEmpty();
}

Rect enclosing(const Rect& one, const Rect& other) {
    const float left = std::min(one.x, other.x);
    const float bottom = std::min(one.y, other.y);
    return {left, bottom, std::max(one.right(), other.right()) - left,
            std::max(one.top(), other.top()) - bottom};
}

GLint whole(float pixels) {
    return static_cast<GLint>(std::lround(pixels));
}

} // namespace

Renderer::Renderer() : m_program(buildProgram()), m_white(plainWhite()) {
    std::vector<GLushort> indices;
    for (size_t first = 0; first < kMaxBatchVertices; first += 4) {
        // Two triangles share the diagonal from corner 0 to corner 2; the second quad gets 4, 5,
        // 6, 4, 6, 7. The pattern never changes, so one static buffer serves each batch from its
        // start.
        for (const size_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(first + corner));
    }
    glGenBuffers(2, m_buffers.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

Renderer::~Renderer() {
    glDeleteBuffers(2, m_buffers.data());
    glDeleteProgram(m_program);
}

void Renderer::beginFrame(const Viewport& viewport) {
    m_viewport = viewport;
    m_fitting = viewport.fitting();
    m_transform = {};
    m_clips = {viewport.visibleRect()};
    m_drawCalls = 0;

    // With a single clip this turns the scissor test off. glClear obeys the scissor but not the
    // viewport, so the bars around the design area are cleared as well.
    applyClip();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const Rect area = viewport.area();
    glViewport(whole(area.x), whole(area.y), whole(area.width), whole(area.height));

    glUseProgram(m_program);
    glUniform2f(glGetUniformLocation(m_program, "designSize"), viewport.design.width, viewport.design.height);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
    const auto describe = [](Attribute attribute, GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(attribute);
        // The pointer refers to the buffer bound to GL_ARRAY_BUFFER at this moment, so the binding
        // above has to come first. Types other than float are normalised: a colour byte of 255
        // arrives as 1.0.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    describe(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(kCoordinate, 2, GL_FLOAT, offsetof(Vertex, coordinate));
    describe(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void Renderer::endFrame() {
    flush();
    Texture::frameDrawn();
    if (const GLenum error = glGetError())
        logLine("OpenGL error 0x%04X in %s %s %d\n", error, __FILE_NAME__, __func__, __LINE__);
}

void Renderer::workAhead() {
    // Drivers compile code for each way of blending and filtering when they first meet it.
    constexpr int kStates = 4;
    if (m_statesRehearsed == kStates) {
        Texture::uploadAhead();
        return;
    }
    // The count runs through filtered and plain with blending on, then the same two with blending
    // off, one state for each call.
    m_white->bind(m_statesRehearsed % 2 == 0);
    (m_statesRehearsed++ / 2 == 0 ? glEnable : glDisable)(GL_BLEND);
    // Three equal vertices form a triangle without area: the driver has to prepare for the draw,
    // yet no pixel changes.
    const std::array<Vertex, 3> nothing{};
    glBufferData(GL_ARRAY_BUFFER, sizeof nothing, nothing.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, nothing.size());
}

void Renderer::drawQuad(const TexturePtr& texture, const Quad& quad, const Paint& paint, bool opaque) {
    if (paint.opacity <= 0)
        return;

    std::array<Vec2, 4> points;
    std::ranges::transform(quad, points.begin(),
                           [&](const Corner& at) { return m_transform.apply(at.position); });
    // The box serves only to skip hidden quads and to measure what shows. The corners stay uncut;
    // clipping is left to GL.
    const Rect shown = m_clips.back().overlap(boundsOf(points));
    if (shown.isEmpty())
        return;

    const float area = shown.width * shown.height;
    const float largeArea = largeShare();
    const bool covers = (opaque || !texture) && paint.opacity == kOpaque && !paint.additive;
    // Blending an opaque quad gives the same picture, only more slowly, so a small one may join a
    // blended batch. In a design of 960 by 640 the limit is 76800 units: 200 by 200 still blends,
    // 320 by 240 does not.
    const bool blends = !covers || area < largeArea;
    // alignToPixels may move the points, so the box for batching is computed after it. Plain
    // colour skips the call and is neither moved nor filtered.
    const bool filtered = texture && !alignToPixels(points, quad);

    const TexturePtr& picture = texture ? texture : m_white;
    const Rect box = boundsOf(points);
    Batch& batch = batchFor(picture, blends, filtered, area, box);
    batch.filtered |= filtered;
    batch.area += area;
    // A reused batch still carries its old bounds, so the first quad has to replace them and not
    // extend them.
    batch.bounds = batch.boxes.empty() ? box : enclosing(batch.bounds, box);
    batch.boxes.push_back(box);

    const Size size = picture->size();
    const auto color = premultiplied(paint);
    for (size_t index = 0; index < quad.size(); ++index) {
        const Vec2 texel = quad[index].texel;
        batch.vertices.push_back({points[index], {texel.x / size.width, texel.y / size.height}, color});
    }
}

float Renderer::largeShare() const {
    return kWorthACall * m_viewport.design.width * m_viewport.design.height;
}

Renderer::Batch& Renderer::batchFor(const TexturePtr& texture, bool blends, bool filtered, float area,
                                    const Rect& box) {
    const float largeArea = largeShare();
    size_t quadsPassed = 0;
    // The search runs from the newest batch backwards. Joining an older one draws the quad before
    // all batches passed on the way, which is why overlap with any of them ends the search.
    for (size_t index = m_waiting; index-- > 0 && m_waiting - index <= kCallsBack;) {
        Batch& batch = m_batches[index];
        // Filtering does an aligned picture no harm, so small ones share a call with those that need it.
        const bool wastesFiltering =
            filtered != batch.filtered && (filtered ? batch.area : area) >= largeArea;
        // If only one side needs filtering, the area weighed is that of the side that does not.
        // Vertices come in fours and the limit is a multiple of four, so any room left is room for
        // a whole quad. Overlap within the batch itself does not matter, as the new quad is drawn
        // last there.
        if (batch.texture == texture && batch.blends == blends && !wastesFiltering &&
            batch.vertices.size() < kMaxBatchVertices)
            return batch;

        // Going before a call is harmless when the quad shares no pixel with it.
        if (sharesPixels(batch.bounds, box)) {
            // The bounds are a cheap first test. Single boxes are compared only when the bounds
            // touch, and the count keeps that work limited for each quad.
            quadsPassed += batch.boxes.size();
            if (quadsPassed > kQuadsBack ||
                std::ranges::any_of(batch.boxes, [&](const Rect& other) { return sharesPixels(other, box); }))
                break;
        }
    }

    // Batches are reused across flushes, so their vectors keep their memory. The returned
    // reference holds only until the next call, which may grow the list.
    if (m_waiting == m_batches.size())
        m_batches.emplace_back();
    Batch& fresh = m_batches[m_waiting++];
    fresh.texture = texture;
    fresh.blends = blends;
    fresh.filtered = false;
    fresh.area = 0;
    fresh.boxes.clear();
    fresh.vertices.clear();
    return fresh;
}

void Renderer::drawPicture(const TexturePtr& texture, const Rect& texels, const Rect& box,
                           const Paint& paint) {
    // Positions count upwards and texels downwards, so the lower corners of the box take the
    // larger texel y.
    drawQuad(texture,
             {{{{box.x, box.y}, {texels.x, texels.top()}},
               {{box.right(), box.y}, {texels.right(), texels.top()}},
               {{box.right(), box.top()}, {texels.right(), texels.y}},
               {{box.x, box.top()}, {texels.x, texels.y}}}},
             paint);
}

void Renderer::fillRect(const Rect& rect, const Paint& paint) {
    drawPicture(nullptr, {}, rect, paint);
}

void Renderer::fillPolygon(std::span<const Vec2> convex, const Paint& paint) {
    // The polygon is drawn as a fan around its first point: five points give the triangles 0-1-2,
    // 0-2-3 and 0-3-4. Doubling the last corner leaves the second triangle of each quad without
    // area. Fewer than three points draw nothing.
    for (size_t next = 2; next < convex.size(); ++next) {
        const Corner last{convex[next], {}};
        drawQuad(nullptr, {{{convex[0], {}}, {convex[next - 1], {}}, last, last}}, paint);
    }
}

void Renderer::drawLine(Vec2 from, Vec2 to, float width, const Paint& paint) {
    const Vec2 along = to - from;
    // Without a direction there is no side, and the division by the length below would be by zero.
    if (along == Vec2())
        return;
    // The line's normal, scaled to half the width: from (0, 0) to (10, 0) with width 4 it is (0,
    // 2).
    const Vec2 side = Vec2(-along.y, along.x) * (width / 2 / along.length());
    drawQuad(nullptr, {{{from - side, {}}, {to - side, {}}, {to + side, {}}, {from + side, {}}}}, paint);
}

void Renderer::pushClip(const Rect& window) {
    // Waiting quads were meant for the old clip and must be drawn before it changes.
    flush();
    m_clips.push_back(m_clips.back().overlap(window));
    applyClip();
}

void Renderer::popClip() {
    flush();
    // Each pop needs a push before it: the first clip has to stay, since drawQuad and applyClip
    // read the last one.
    m_clips.pop_back();
    applyClip();
}

const TexturePtr& Renderer::snapshot() {
    // Besides completing the picture, this draws quads that still use the previous snapshot before
    // its texture is overwritten. Each call returns the same texture while the size stays the
    // same.
    flush();
    const Rect area = m_viewport.area();
    if (!m_snapshot || m_snapshot->size() != area.size())
        m_snapshot = std::make_shared<Texture>(Image{whole(area.width), whole(area.height), true});
    m_snapshot->bind();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, whole(area.x), whole(area.y), whole(area.width),
                        whole(area.height));
    return m_snapshot;
}

Image Renderer::readSurface() {
    flush();
    Image image{whole(m_viewport.surface.width), whole(m_viewport.surface.height), true};
    const int rowBytes = image.width * Image::kChannels;
    image.pixels.resize(static_cast<size_t>(rowBytes) * image.height);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL delivers the bottom row first, while Image wants the top row first. Of four rows, 0 swaps
    // with 3 and 1 with 2; the middle row of an odd height stays.
    for (int row = 0; row < image.height / 2; ++row)
        std::swap_ranges(image.at(0, row), image.at(0, row) + rowBytes, image.at(0, image.height - 1 - row));
    return image;
}

bool Renderer::alignToPixels(std::array<Vec2, 4>& points, const Quad& quad) const {
    const auto isSmall = [](Vec2 error) {
        return std::abs(error.x) < kPixelSlack && std::abs(error.y) < kPixelSlack;
    };
    // Signs are dropped because texels count down and pixels up, so mirrored pictures pass too. A
    // picture 10 texels wide that covers 10.5 pixels misses by 0.5, fails the test below and stays
    // filtered.
    const auto magnitude = [](Vec2 vector) { return Vec2(std::abs(vector.x), std::abs(vector.y)); };
    for (const size_t corner : {1, 2, 3}) {
        if (!isSmall(magnitude(m_fitting.turn(points[corner] - points[0])) -
                     magnitude(quad[corner].texel - quad[0].texel)))
            return false;
    }

    // The way to the nearest whole position: 7.6 gives 0.4, and 7.3 gives -0.3.
    const auto toWhole = [](Vec2 point) {
        return Vec2(std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)) - point;
    };
    const Vec2 shift = toWhole(m_fitting.apply(points[0]));
    // A picture cut between texels cannot match the pixels however it moves. In subpixel mode only
    // a picture that already lies on whole pixels passes.
    if (!isSmall(toWhole(quad[0].texel)) || (m_subpixel && !isSmall(shift)))
        return false;
    // The shift is in pixels but the points are in design units: 0.4 pixels at a scale of 2 is 0.2
    // units. All corners move alike, so the size is kept.
    for (Vec2& point : points)
        point += {shift.x / m_fitting.xAxis.x, shift.y / m_fitting.yAxis.y};
    return true;
}

void Renderer::applyClip() {
    if (m_clips.size() == 1) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect box = m_viewport.toPixels(m_clips.back());
    glEnable(GL_SCISSOR_TEST);
    // Rounding the edges, and not the width, lets neighbouring windows meet without a gap: 10.4 to
    // 20.6 becomes 10 to 21, which is 11 pixels.
    glScissor(whole(box.x), whole(box.y), whole(box.right()) - whole(box.x), whole(box.top()) - whole(box.y));
}

void Renderer::flush() {
    for (Batch& batch : std::span(m_batches).first(m_waiting)) {
        batch.texture->bind(batch.filtered);
        (batch.blends ? glEnable : glDisable)(GL_BLEND);
        glBufferData(GL_ARRAY_BUFFER, std::span(batch.vertices).size_bytes(), batch.vertices.data(),
                     GL_STREAM_DRAW);
        // Four vertices take six indices, so three quads with 12 vertices draw 18.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.vertices.size() / 4 * 6), GL_UNSIGNED_SHORT,
                       nullptr);
        // The batch stays in the list for reuse, so without this it would keep the texture alive.
        batch.texture.reset();
        ++m_drawCalls;
    }
    m_waiting = 0;
}

} // namespace engine
