#pragma once

#include <map>
#include <string>

namespace engine {

/// Small named integers that outlast the process, in the writable directory.
class UserDefaults {
public:
    static UserDefaults& shared();

    int integer(const std::string& key, int fallback);

    /// Writes the file at once. If that fails the value still holds until the process ends.
    /// A key is one word.
    void setInteger(const std::string& key, int value);

private:
    /// Reads the file of the present writable directory, unless that has been done.
    void load();

    std::string m_path;
    std::map<std::string, int> m_values;
};

} // namespace engine
