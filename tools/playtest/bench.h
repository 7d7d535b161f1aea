#pragma once

#include "playtest/play.h"

namespace playtest {

/// Measures loading, simulating and drawing on the wall clock (the worst frame in processor time), and returns the
/// figures as a line of JSON. It has to be the first thing that the process does, for the loading to be cold.
std::string RunBenchmark(const PlayOptions& options);

}  // namespace playtest
