#include "io/UserDefaults.h"

#include "core/Log.h"
#include "io/Files.h"

#include <filesystem>
#include <sstream>

namespace engine {

namespace {

constexpr char kFileName[] = "defaults.txt";

/// The longest file that the game writes: its one line, "num -2147483648". A longer one is damaged, so that
/// reading it costs no more than that.
constexpr size_t kMostBytes = 16;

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
        save();
    }
}

void UserDefaults::savePending() {
    if (m_isUnsaved && m_path == files::writablePath() + kFileName)
        save();
}

void UserDefaults::save() {
    if (m_isUnreadable)
        return;
    std::string lines;
    for (const auto& [name, number] : m_values)
        lines += formatted("%s %d\n", name.c_str(), number);
    m_isUnsaved = !files::write(m_path, lines);
}

void UserDefaults::load() {
    const std::string path = files::writablePath() + kFileName;
    if (path == m_path)
        return;
    m_path = path;
    m_values.clear();
    m_isUnsaved = false;
    m_isUnreadable = false;

    const auto text = files::read(path, kMostBytes);
    if (std::error_code unknown; !text && std::filesystem::exists(path, unknown)) {
        // It may hold the player's values and be readable later.
        logLine("%s cannot be read; it is kept as it is", path.c_str());
        m_isUnreadable = true;
        return;
    }
    std::istringstream lines(text.value_or(""));
    bool isSound = !text || text->size() <= kMostBytes;
    // Without its line end, a number may have lost digits.
    for (std::string key; isSound && lines >> key;)
        isSound = lines >> m_values[key] && lines.get() == '\n';
    if (!isSound) {
        m_values.clear();
        files::setAside(path);
    }
}

} // namespace engine
