#pragma once

#include "HeadlessHost.h"

/// Carries out one line of the playtest protocol and returns its answer, one line of JSON.
std::string executeCommand(HeadlessHost& host, const std::string& line);
