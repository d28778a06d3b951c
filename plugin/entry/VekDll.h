#pragma once

#include "sdk/VekBase.h"

// The target-independent part of a target descriptor: version, option
// registration and the two help operations.
class vekdll : public VekBase {
public:
    CString GetVersion() override;
    OptionRegistry* RegisterOptions(OptionRegistry* registry) override;
    virtual bool SupportsContextHelp();
    virtual int32_t GetHelpId(int32_t topic);
};
