/*
 * Prints the benchmark's table as left-aligned columns of fixed width.
 */
#pragma once

#include <cstdio>
#include <string>

// The lines of the benchmark's table.

inline void printHeading(const std::string& heading) {
    std::printf("\n%s\n", heading.c_str());
}

// The widths are minimums: a longer text is not cut but pushes the rest to the right.
inline void printRow(const std::string& what, const std::string& measured, const std::string& aim, bool met) {
    std::printf("  %-26s %-52s %-20s %s\n", what.c_str(), measured.c_str(), aim.c_str(),
                met ? "met" : "MISSED");
}
