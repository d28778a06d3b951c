/*
 * Registers the devices subcommand. With no PART it lists every part; with one it describes that
 * part's full record. Either form can be printed as text or, with --json, as one JSON document.
 * All rendering is delegated to DeviceListing.
 */
#include <iostream>

#include "CliSupport.h"
#include "Command.h"
#include "DeviceListing.h"

namespace {

class DevicesCommand : public Command {
public:
    explicit DevicesCommand(CLI::App& parent)
        : Command(parent, "devices", "list the AVR parts the plug-in knows, or every field of one") {
        app_->add_option("PART", part_, "only this part, by key (m128) or name (ATmega128), any case");
        app_->add_flag("--json", json_, "one JSON document");
    }

    void Run(CommandContext&) override {
        // --json is checked first, so it selects the JSON form of either the listing or the single
        // part.
        if (json_)
            PrintJson(part_.empty() ? DevicesJson() : DeviceJson(part_));
        else if (part_.empty())
            ListDevices(std::cout);
        else
            DescribeDevice(std::cout, part_);
    }

private:
    std::string part_;
    bool json_ = false;
};

}  // namespace

std::unique_ptr<Command> MakeDevicesCommand(CLI::App& app) {
    return std::make_unique<DevicesCommand>(app);
}
