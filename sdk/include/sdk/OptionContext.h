#pragma once

#include <cstdint>

#include "platform/CString.h"

class COHOption;
class COHOptionDescriptor;

// The IDE's context of one project configuration, given to every option and
// behaviour operation.
class OptionContext {
public:
    virtual ~OptionContext() = default;
    // The option of this descriptor in this configuration; always present.
    virtual COHOption* findOption(const COHOptionDescriptor* descriptor) = 0;
    // An option's value changed: the IDE lets the other options update.
    virtual bool optionChanged(COHOption* option) = 0;
    virtual CString outputBaseName() = 0;
    virtual CString baseDirectory() = 0;
    virtual CString targetFileName() = 0;
    virtual CString moduleStatusArgument() = 0;
};

// The IDE's configuration object: numbers the options of a byte stream.
class OptionConfiguration {
public:
    virtual ~OptionConfiguration() = default;
    virtual uint16_t GetOptionNumber(const COHOptionDescriptor* descriptor) = 0;
};
