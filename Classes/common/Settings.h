#pragma once

#include <string>

/// What differs from one host application to the next. A host changes it before the launch.
struct Settings {
    std::string packageName = "cn.quarn.Fenwisp";

    // The Java classes whose static methods the games call.
    std::string bubbleActivityClass = "cn/quarn/Fenwisp/Fenwisp";
    std::string bubbleBridgeClass = "cn/quarn/Fenwisp/Bridge";
    std::string raceActivityClass = "cn/quarn/Fenwisp/RaceActivity";

    /// Where the race game keeps its record, ending in a slash; empty for the package's private directory.
    std::string recordDirectory;

    // The race game's about page.
    std::string gameName = "Fenwisp";
    std::string publisherName;
    std::string servicePhone;

    /// "host" or "host:port" of the more-games catalogue. While empty, nothing is sent to anyone.
    std::string catalogueHost;

    static Settings& shared();
};
