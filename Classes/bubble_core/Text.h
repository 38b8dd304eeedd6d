#pragma once

/// An interface text as labels take it. The sources hold UTF-8, so there is nothing to convert.
constexpr const char* getUtf8(const char* text) {
    return text;
}
