#pragma once

#include <stdexcept>
#include <string>

#include "platform/Api.h"

// The IDE framework's exception carrying a message for the user. The plug-in
// raises it for invalid stored option data; the host shows the text.
class PLATFORM_API CGiMessageException : public std::runtime_error {
public:
    explicit CGiMessageException(const std::string& message);
    ~CGiMessageException() override;
    const std::string& GetMessage() const { return message_; }

private:
    std::string message_;
};

// Stored data that selects a choice the option does not offer (a radio group
// or list index beyond its choices). Unlike other invalid data it does not
// make the whole project unreadable: the host opens the project, keeps the
// option at its default and says so, and the next save stores the default.
class PLATFORM_API UnknownChoiceException : public CGiMessageException {
public:
    using CGiMessageException::CGiMessageException;
    ~UnknownChoiceException() override;
};
