#pragma once

#include <signal.h>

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

    // Holds those signals back while alive, so that a file can be created
    // and a RemoveOnSignal set up for it with no moment between the two in
    // which a signal would leave the file behind.
    class Deferral {
    public:
        Deferral();
        ~Deferral();
        Deferral(const Deferral&) = delete;
        Deferral& operator=(const Deferral&) = delete;

    private:
        sigset_t previous_;
    };
};
