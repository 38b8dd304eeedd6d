#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One value of a property list. Asking for what it does not hold gives an empty value, never an error.
class Property {
public:
    /// Nothing when `xml` is not a property list.
    static std::optional<Property> parse(std::string_view xml);

    /// Parses a package file; reports it as missing when that fails.
    static std::optional<Property> load(const std::string& name);

    const std::string& text() const { return m_text; }

    /// An integer, a real, a boolean as 0 or 1, or the number that a text begins with. Always finite.
    float number() const { return m_number; }

    /// The entries of an array or a dictionary, in file order.
    const std::vector<Property>& items() const { return m_items; }

    /// The name under which this value stands in its dictionary.
    const std::string& key() const { return m_key; }

    bool has(std::string_view key) const;
    const Property& operator[](std::string_view key) const;

private:
    static Property convert(void* node);

    std::string m_key;
    std::string m_text;
    float m_number = 0;
    std::vector<Property> m_items;
};

} // namespace engine
