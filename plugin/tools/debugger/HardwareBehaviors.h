#pragma once

#include "behaviours/Predicates.h"

// The behaviours of the hardware pages. Each option is enabled only for its
// driver (see DriverConditions.h); most behaviours are nothing more than
// that rule. Lists whose items carry their arguments (the emulators' ports,
// the JTAG clocks) need no argument code of their own.

// The serial page's lists: in effect while the serial line is in use.
namespace OCCommunication {
class behavior : public COHConf::enabledWhile<COHConf::List> {
public:
    behavior();
};
}  // namespace OCCommunication

// The serial line in one argument: "-sp", the port, ":" and the baud rate,
// then parity, data bits, stop bits and handshake ("-spCOM1:9600,N,8,1,NONE").
namespace OCAllCommOptions {
class behavior : public COHConf::enabledWhile<COHConf::Check> {
public:
    behavior();
    void generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;
};
}  // namespace OCAllCommOptions

namespace OCLogfile {
class CheckBehavior : public COHConf::enabledWhile<COHConf::Check> {
public:
    CheckBehavior();
};
class behavior : public COHConf::enabledWhile<COHConf::Edit> {
public:
    behavior();
};
}  // namespace OCLogfile

namespace OCROMmonitor {
class CheckBehavior : public COHConf::enabledWhile<COHConf::Check> {
public:
    CheckBehavior();
};
class CheckBehaviorFastDownload : public CheckBehavior {};
class RadioBehavior : public COHConf::enabledWhile<COHConf::Radio> {
public:
    RadioBehavior();
};
}  // namespace OCROMmonitor

namespace OCICE200 {
class CheckBehavior : public COHConf::enabledWhile<COHConf::Check> {
public:
    CheckBehavior();
};
class behavior : public CheckBehavior {};
class RadioBehavior : public COHConf::enabledWhile<COHConf::Radio> {
public:
    RadioBehavior();
};
// The emulator's own port, used while it runs at high speed.
class listBehavior : public COHConf::enabledWhile<COHConf::List> {
public:
    listBehavior();
};
}  // namespace OCICE200

namespace OCJTAGICE {
class CheckBehavior : public COHConf::enabledWhile<COHConf::Check> {
public:
    CheckBehavior();
};
class behavior : public CheckBehavior {};
class RadioBehavior : public COHConf::enabledWhile<COHConf::Radio> {
public:
    RadioBehavior();
};
// The emulator's own port, used with its default communication.
class listBehavior : public COHConf::enabledWhile<COHConf::List> {
public:
    listBehavior();
};
class JtagFreqListBehavior : public COHConf::enabledWhile<COHConf::List> {
public:
    JtagFreqListBehavior();
};
// The clock typed in Hz: a whole number of at most 32 bits.
class JtagFreqManuallyEditBehavior : public COHConf::enabledWhile<COHConf::Edit> {
public:
    JtagFreqManuallyEditBehavior();
    bool validate(const CString& text, OptionContext& context, CString& message) override;
};
// "-jc" with the devices and instruction bits before and after the target.
class DaisyChainCheckBehavior : public CheckBehavior {
public:
    void generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;
};
// One number of the chain, 0 to 255.
class DaisyChainEditBehavior : public COHConf::enabledWhile<COHConf::Edit> {
public:
    DaisyChainEditBehavior();
    bool validate(const CString& text, OptionContext& context, CString& message) override;
};
}  // namespace OCJTAGICE
