#pragma once

#include <string>

// While alive, a signal that ends the process (SIGINT, SIGTERM, SIGHUP,
// SIGQUIT, SIGXFSZ) first removes one file, then ends the process as the
// signal says: a save interrupted by Ctrl-C, a kill or a file-size limit
// leaves no temporary file behind. A signal the process ignores stays
// ignored. Only one can be alive at a time (the handler's state is
// process-wide, as signal dispositions are).
class RemoveOnSignal {
public:
    explicit RemoveOnSignal(const std::string& file);
    ~RemoveOnSignal();
    RemoveOnSignal(const RemoveOnSignal&) = delete;
    RemoveOnSignal& operator=(const RemoveOnSignal&) = delete;

    // The file is gone or renamed: a signal removes nothing any more.
    void Release();
};
