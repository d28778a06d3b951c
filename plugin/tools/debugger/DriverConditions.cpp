/*
 * Builds the driver predicates from Selected, All, Any, Not and Checked over the Driver list and
 * the emulators' port boxes.
 */
#include "tools/debugger/DriverConditions.h"

namespace debugger {

using namespace COHConf;

Predicate DriverIs(DriverId driver) {
    return Selected(&Driver, driver);
}

Predicate SerialLineInUse() {
    return Any(DriverIs(kRomMonitor), All(DriverIs(kIce200), Not(Checked(&HighSpeed))),
               All(DriverIs(kJtagIce), Not(Checked(&JtagIceDefaultCom))));
}

Predicate LoggingPossible() {
    return Any(DriverIs(kRomMonitor), DriverIs(kJtagIce));
}

}  // namespace debugger
