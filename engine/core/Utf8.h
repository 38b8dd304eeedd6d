#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The code points of `text`. Each broken sequence becomes the replacement character.
std::u32string decodeUtf8(std::string_view text);

std::string encodeUtf8(std::u32string_view points);

} // namespace engine
