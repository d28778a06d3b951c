#pragma once

#include "behaviours/Predicates.h"
#include "tools/debugger/DebuggerOptions.h"

// When the hardware options are in effect. Every hardware option belongs to
// one driver and is enabled, and contributes arguments, only while that
// driver is chosen; a driver id outside the table enables none of them.
namespace debugger {

COHConf::Predicate DriverIs(DriverId driver);

// The serial page applies: to the ROM monitor always, to the ICE200 unless
// it runs at high speed over its own port, to the JTAG ICE unless it uses its
// default communication.
COHConf::Predicate SerialLineInUse();

// Only the ROM monitor and the JTAG ICE can log their communication.
COHConf::Predicate LoggingPossible();

}  // namespace debugger
