#include "io/UserDefaults.h"

#include "core/Log.h"
#include "io/Files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace engine {

namespace {

constexpr char kFileName[] = "defaults.txt";

/// The longest file that the game writes: its one line, "num -2147483648". A longer one is damaged, so that
/// reading it costs no more than that.
constexpr size_t kMostBytes = 16;

/// What the reading takes for one key: a run of bytes between white space.
bool isWord(const std::string& key) {
    return !key.empty() && key.find_first_of(" \t\n\v\f\r") == std::string::npos;
}

/// The number of the line on which `at` lies.
long lineAt(std::string_view text, size_t at) {
    return 1 + std::count(text.begin(), text.begin() + static_cast<long>(std::min(at, text.size())), '\n');
}

} // namespace

UserDefaults& UserDefaults::shared() {
    static UserDefaults defaults;
    return defaults;
}

int UserDefaults::integer(const std::string& key, int fallback) {
    load();
    const auto found = m_values.find(key);
    return found != m_values.end() ? found->second : fallback;
}

void UserDefaults::setInteger(const std::string& key, int value) {
    load();
    if (const auto found = m_values.find(key);
        found == m_values.end() || found->second != value || m_isUnsaved) {
        m_values[key] = value;
        m_known.insert(key);
        save();
    }
}

void UserDefaults::savePending() {
    if (m_isUnsaved && m_path == files::writablePath() + kFileName)
        save();
}

std::optional<UserDefaults::Values> UserDefaults::parse(std::string_view text, std::string& fault) {
    if (text.size() > kMostBytes) {
        fault = formatted("it is %zu bytes, past its bound of %zu", text.size(), kMostBytes);
        return std::nullopt;
    }
    Values values;
    std::istringstream lines{std::string(text)};
    for (std::string key, number; lines >> key;) {
        const long line = lineAt(text, static_cast<size_t>(lines.tellg()) - key.size());
        if (!(lines >> number)) {
            fault = formatted("line %ld holds a key and no number", line);
            return std::nullopt;
        }
        char* end = nullptr;
        errno = 0;
        const long long value = std::strtoll(number.c_str(), &end, 10);
        if (end != number.c_str() + number.size()) {
            fault = formatted("line %ld holds something other than a number after its key", line);
            return std::nullopt;
        }
        if (errno == ERANGE || value < INT_MIN || value > INT_MAX) {
            fault = formatted("the number on line %ld, %s, lies outside %d to %d", line, number.c_str(),
                              INT_MIN, INT_MAX);
            return std::nullopt;
        }
        // Without its line end, a number may have lost digits.
        if (const int next = lines.get(); next != '\n') {
            fault = next == std::char_traits<char>::eof()
                        ? formatted("line %ld has no line end, so its number may have lost digits", line)
                        : formatted("line %ld holds more than a key and a number", line);
            return std::nullopt;
        }
        values[key] = static_cast<int>(value);
    }
    return values;
}

std::string UserDefaults::compose(const Values& values, const std::set<std::string>& known) {
    // Written byte for byte, without a format: a key that another writer left may hold any byte but white
    // space, a zero among them.
    std::string text;
    const auto add = [&](const std::string& key, int value) {
        const std::string line = key + ' ' + std::to_string(value) + '\n';
        if (isWord(key) && text.size() + line.size() <= kMostBytes)
            text += line;
    };
    for (const std::string& key : known) {
        if (const auto found = values.find(key); found != values.end())
            add(key, found->second);
    }
    for (const auto& [key, value] : values) {
        if (!known.contains(key))
            add(key, value);
    }
    return text;
}

void UserDefaults::save() {
    if (m_isUnreadable)
        return;
    const std::string text = compose(m_values, m_known);
    m_isUnsaved = !files::write(m_path, text);
}

void UserDefaults::load() {
    const std::string path = files::writablePath() + kFileName;
    if (path == m_path)
        return;
    m_path = path;
    m_values.clear();
    m_known.clear();
    m_isUnsaved = false;
    m_isUnreadable = false;

    const auto text = files::read(path, kMostBytes);
    if (std::error_code unknown; !text && std::filesystem::exists(path, unknown)) {
        // It may hold the player's values and be readable later.
        logLine("%s cannot be read; it is kept as it is", path.c_str());
        m_isUnreadable = true;
        return;
    }
    if (!text)
        return;
    std::string fault;
    if (std::error_code unknown; text->size() > kMostBytes)
        fault = formatted("it is %ju bytes, past its bound of %zu", std::filesystem::file_size(path, unknown),
                          kMostBytes);
    else if (auto values = parse(*text, fault))
        m_values = std::move(*values);
    if (!fault.empty()) {
        logLine("%s is damaged: %s", path.c_str(), fault.c_str());
        files::setAside(path);
    }
}

} // namespace engine
