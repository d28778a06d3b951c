#pragma once

#include <stdexcept>
#include <string>

class COHOptionDescriptor;

// A failure the host reports to the user as one line; the command exits
// non-zero and writes nothing.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A name that names nothing of its kind (the message may suggest close
// names), so that a command can add where the names are listed.
class UnknownNameError : public HostError {
public:
    enum class Of { Option, Choice, Page };
    UnknownNameError(Of of, const std::string& message, std::string page = "")
        : HostError(message), of_(of), page_(std::move(page)) {}
    Of What() const { return of_; }
    // For a choice: the page whose every choice `page --items` lists; empty
    // when the message spells them all out already.
    const std::string& Page() const { return page_; }

private:
    Of of_;
    std::string page_;
};

// An option whose controls are greyed out; a command can ask which other
// options keep it so.
class DisabledOptionError : public HostError {
public:
    // control: what is greyed out ("its check box on page TARGET").
    DisabledOptionError(const COHOptionDescriptor* descriptor, const std::string& name, const std::string& control)
        : HostError("option '" + name + "' is disabled: " + control +
                    " is greyed out by the settings of other options"),
          descriptor_(descriptor),
          name_(name),
          control_(control) {}
    const COHOptionDescriptor* Descriptor() const { return descriptor_; }
    // The message with the reason in place of "by the settings of other
    // options" ("while 'AMaxErrOn' is unchecked").
    std::string Because(const std::string& reason) const {
        return "option '" + name_ + "' is disabled " + reason + ": " + control_ + " is greyed out";
    }

private:
    const COHOptionDescriptor* descriptor_;
    std::string name_;
    std::string control_;
};
