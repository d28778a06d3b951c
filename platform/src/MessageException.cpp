/*
 * Defines the exceptions out of line; the message becomes both what() and GetMessage().
 */
#include "platform/MessageException.h"

CGiMessageException::CGiMessageException(const std::string& message) : std::runtime_error(message), message_(message) {}

CGiMessageException::~CGiMessageException() = default;

UnknownChoiceException::~UnknownChoiceException() = default;
