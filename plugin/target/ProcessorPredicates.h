#pragma once

#include <cstdint>

#include "sdk/OptionContext.h"

// What the configuration's processor choice and the target options decide
// together. Behaviours of every tool ask these instead of looking at the
// processor code or the device flags themselves.
namespace target {

// A generic core variant "-v0".."-v6" is chosen rather than a named part.
bool IsGenericProcessor(OptionContext& context);

// The part has the enhanced core, or a generic choice is declared to have it.
bool EnhancedCoreInEffect(OptionContext& context);

// Only a generic choice of core variant 2, 3 or 4 can lack the RAMPZ register
// (the others either address at most 64 KB of code or certainly have it), so
// only there may the user say so.
bool NoRampzSelectable(OptionContext& context);
// NoRampzSelectable and the user said the register is missing.
bool NoRampzInEffect(OptionContext& context);

// A named part whose library and system configuration come from the option
// pages rather than from the linker command file.
bool DialogConfigActive(OptionContext& context);
// DialogConfigActive, and the part has an external memory bus to configure.
bool BusConfigActive(OptionContext& context);

// The highest data address the processor's core variant can reach.
std::uint32_t MaxAddress(OptionContext& context);

}  // namespace target
