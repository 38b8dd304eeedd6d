/*
 * Provides the single Settings object, built on the first call to shared.
 */
#include "Settings.h"

Settings& Settings::shared() {
    static Settings settings;
    return settings;
}
