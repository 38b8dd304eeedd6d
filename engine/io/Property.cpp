/*
 * Turns property list XML into a tree of values that own their text, so nothing of the library's
 * tree is needed once parsing returns. The text passes a nesting check before the library sees it,
 * then each node is copied recursively into a number, a text or a list of entries. Lookups by key
 * search those entries one after another.
 */
#include "io/Property.h"

#include "core/Handle.h"
#include "io/Files.h"
#include "io/SaxParser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <plist/plist.h>

namespace engine {

namespace {

using CString = Handle<char, std::free>;

/// The property list library recurses without limit and forgives broken XML, so it only gets what passed
/// this.
bool isShallowXml(std::string_view xml) {
    struct DepthGauge : SaxDelegate {
        int depth = 0;
        int deepest = 0;
        void startElement(std::string_view) override { deepest = std::max(deepest, ++depth); }
        void endElement(std::string_view) override { --depth; }
        void textHandler(std::string_view) override {}
    } gauge;
    // The plist element is 1 deep and a root dictionary 2, so this bound also limits how deep
    // `convert` recurses.
    constexpr int kMaxDepth = 32;
    return parseXml(xml, gauge) && gauge.deepest <= kMaxDepth;
}

double numberOf(plist_t node) {
    double real = 0;
    uint64_t integer = 0;
    uint8_t flag = 0;
    switch (plist_get_node_type(node)) {
    case PLIST_REAL: plist_get_real_val(node, &real); return real;
    case PLIST_UINT:
        plist_get_uint_val(node, &integer);
        // The library hands integers out unsigned: -5 arrives as 2^64 - 5, and the signed cast
        // turns it back into -5.
        return static_cast<double>(static_cast<int64_t>(integer));
    case PLIST_BOOLEAN: plist_get_bool_val(node, &flag); return flag;
    case PLIST_STRING: return std::atof(plist_get_string_ptr(node, nullptr));
    default: return 0;
    }
}

} // namespace

std::optional<Property> Property::parse(std::string_view xml) {
    plist_t parsed = nullptr;
    // `parseXml` refuses a text longer than an int can count, so the size passed below fits 32
    // bits.
    if (isShallowXml(xml))
        plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &parsed);
    const Handle<void, plist_free> root(parsed);
    if (!root)
        return std::nullopt;
    return convert(root.get());
}

std::optional<Property> Property::load(const std::string& name) {
    auto root = parse(files::readAsset(name).value_or(""));
    if (!root)
        files::reportMissing(name);
    return root;
}

Property Property::convert(void* node) {
    constexpr double kLargest = 1e9;
    Property value;
    const double number = numberOf(node);
    // NaN is tested first because clamp would let it through; a text "inf" ends as 1e9.
    value.m_number = std::isnan(number) ? 0 : static_cast<float>(std::clamp(number, -kLargest, kLargest));

    const plist_type type = plist_get_node_type(node);
    if (type == PLIST_STRING) {
        value.m_text = plist_get_string_ptr(node, nullptr);
    } else if (type == PLIST_ARRAY) {
        for (uint32_t index = 0; index < plist_array_get_size(node); ++index)
            value.m_items.push_back(convert(plist_array_get_item(node, index)));
    } else if (type == PLIST_DICT) {
        plist_dict_iter started = nullptr;
        plist_dict_new_iter(node, &started);
        const Handle<void, std::free> cursor(started);
        for (;;) {
            char* name = nullptr;
            plist_t entry = nullptr;
            plist_dict_next_item(node, cursor.get(), &name, &entry);
            // The key is a copy that the caller must free, while the entry still belongs to the
            // tree. A null entry marks the end.
            const CString key(name);
            if (!entry || !key)
                break;
            value.m_items.emplace_back(convert(entry)).m_key = key.get();
        }
    }
    return value;
}

bool Property::has(std::string_view key) const {
    return std::ranges::find(m_items, key, &Property::m_key) != m_items.end();
}

const Property& Property::operator[](std::string_view key) const {
    // One shared empty value answers every miss, so a chain such as a["x"]["y"] needs no checks.
    // Of duplicate keys the first is found.
    static const Property kEmpty;
    const auto found = std::ranges::find(m_items, key, &Property::m_key);
    return found != m_items.end() ? *found : kEmpty;
}

} // namespace engine
