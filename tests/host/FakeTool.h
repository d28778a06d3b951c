#pragma once

// A small tool registered from fake options, with its page templates in a
// resource module of its own: enough of a plug-in to drive every path of the
// host (check box with a dependent one, radio group, list, single and
// multi-line edits, a read-only field, a hidden option, a retired option, a
// later revision, and a linker naming its output file).

#include <memory>
#include <string>

#include "FakeOptions.h"
#include "host/HostSession.h"
#include "platform/Resources.h"

namespace fake {

struct Tool {
    Tool();
    ~Tool();

    // A session whose plug-in is this tool.
    std::unique_ptr<HostSession> Session(HostSettings settings = {});

    ResourceModule resources;
    Descriptor verbose{Kind::Check, "Verbose", {101, 10}, "0", "1"};
    Descriptor color{Kind::Check, "Color", {102}, "0", "0"};
    Descriptor speed{Kind::Radio, "Speed", {201, 202}, "0", "1"};
    Descriptor name{Kind::Edit, "Name", {301, 300}, "", ""};
    Descriptor defines{Kind::Edit, "Defines", {401, 402}, "", ""};
    Descriptor level{Kind::List, "Level", {501, 502}, "0", "0"};
    Descriptor shown{Kind::Edit, "Shown", {601}, "ro", "ro"};
    Descriptor hidden{Kind::Check, "Hidden", {0}, "0", "0"};
    Descriptor old{Kind::Check, "Old", {701}, "0", "0"};
    Descriptor successor{Kind::Check, "Successor", {702}, "0", "1"};  // added by revision 1, replaces Old
    Descriptor outputFile{Kind::Edit, "OutFile", {801}, "", ""};
};

}  // namespace fake
