/*
 * Reads and writes PNG files through libpng's simplified interface. Measuring and loading share
 * one step that reads the header; loading then decodes to RGBA and premultiplies what is not
 * opaque.
 */
#include "render/Image.h"

#include "io/Files.h"

#include <png.h>

namespace engine {

namespace {

// This bounds the memory for one picture to 4096 * 4096 * 4 bytes, which is 64 MiB.
constexpr png_uint_32 kMaxSide = 4096;

struct Png : png_image {
    Png() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~Png() { png_image_free(this); }
    Png(const Png&) = delete;

    std::optional<Image> open(const std::string& path) {
        if (!files::exists(path) || !png_image_begin_read_from_file(this, path.c_str()) || width > kMaxSide ||
            height > kMaxSide)
            return std::nullopt;
        // The alpha flag must be read here, while the format is still that of the file; load
        // overwrites it afterwards.
        return Image{static_cast<int>(width), static_cast<int>(height), !(format & PNG_FORMAT_FLAG_ALPHA)};
    }
};

void premultiply(std::vector<std::uint8_t>& pixels) {
    for (auto pixel = pixels.begin(); pixel != pixels.end(); pixel += Image::kChannels) {
        const unsigned alpha = pixel[3];
        if (alpha == 255)
            continue;
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255, which is
        // 100.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
}

} // namespace

std::optional<Image> Image::measure(const std::string& path) {
    return Png().open(path);
}

std::optional<Image> Image::load(const std::string& path) {
    Png png;
    auto image = png.open(path);
    if (!image)
        return std::nullopt;

    png.format = PNG_FORMAT_RGBA;
    image->pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image->pixels.data(), 0, nullptr))
        return std::nullopt;
    if (!image->opaque)
        premultiply(image->pixels);
    return image;
}

// The pixels go out as they are stored, with no division by alpha, so colours come back right only
// for an opaque image.
bool Image::save(const std::string& path) const {
    Png png;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    return png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0, nullptr);
}

} // namespace engine
