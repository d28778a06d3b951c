#pragma once

#include <benchmark/benchmark.h>

#include "host/HostSession.h"

// Every benchmark of the plug-in's work carries the number of options it had
// registered, so that figures of runs with different option sets are told
// apart.
inline void CountOptions(benchmark::State& state, const HostSession& session) {
    state.counters["options"] = static_cast<double>(session.Registry().Descriptors().size());
}
