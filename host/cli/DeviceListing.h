#pragma once

#include <ostream>
#include <string>

// `vekhost devices`: every part of the device table, one line each; with a
// key, every field of that part's record. An unknown key is an error.
void ListDevices(std::ostream& out);
void DescribeDevice(std::ostream& out, const std::string& key);
