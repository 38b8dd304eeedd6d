#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

/// Small named integers that outlast the process, in the writable directory. A file longer than the one line
/// that the game keeps there, 16 bytes, is damaged: it is set aside unread.
class UserDefaults {
public:
    using Values = std::map<std::string, int>;

    static UserDefaults& shared();

    int integer(const std::string& key, int fallback);

    /// Writes the file at once. If that fails the value still holds until the process ends, and the file is
    /// written again by the next call, whatever its value, or by `savePending`. A file that is there and
    /// could not be read is never written over: the values then hold only until the process ends. A key is
    /// one word.
    void setInteger(const std::string& key, int value);

    /// Writes the file if its last write failed.
    void savePending();

    /// The values of a file's text; nothing when it is damaged, and then `fault` says why.
    static std::optional<Values> parse(std::string_view text, std::string& fault);

    /// The text of a file that holds `values`: first those of `known`, then the keys that some other writer
    /// left, as long as the file stays within its 16 bytes. Whatever the values, `parse` reads the text back.
    static std::string compose(const Values& values, const std::set<std::string>& known);

private:
    /// Reads the file of the present writable directory, unless that has been done.
    void load();

    void save();

    std::string m_path;
    Values m_values;
    std::set<std::string> m_known; ///< The keys that this process has set.
    bool m_isUnsaved = false;      ///< The file is older than the values.
    bool m_isUnreadable = false;   ///< The file is there, and this process could not read it.
};

} // namespace engine
