#include "entry/VekDll.h"

#include "tools/Registration.h"

CString vekdll::GetVersion() {
    return "1.00";
}

// The order is fixed: the linker's library options must exist before the
// compiler and assembler read the general options through them.
OptionRegistry* vekdll::RegisterOptions(OptionRegistry* registry) {
    RegisterGeneralOptions(*registry);
    RegisterLinkerOptions(*registry);
    RegisterCompilerOptions(*registry);
    RegisterAssemblerOptions(*registry);
    RegisterDebuggerOptions(*registry);
    return registry;
}

bool vekdll::SupportsContextHelp() {
    return false;
}

int32_t vekdll::GetHelpId(int32_t) {
    return 0;
}
