#pragma once

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

// `vekhost devices`: every part of the device table, one line each, with the
// "Variant Processor" choice that picks it, if any; with a key or name (any
// case), every field of that part's record. An unknown part is an error
// that suggests close ones.
void ListDevices(std::ostream& out);
void DescribeDevice(std::ostream& out, const std::string& part);
nlohmann::json DevicesJson();
nlohmann::json DeviceJson(const std::string& part);
