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
