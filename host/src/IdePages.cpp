/*
 * Builds the resource module for the IDE's "Library" page: one dialog template, 251 by 158,
 * identified by kIdeLibraryPage. It holds a group box, an override check box, an edit field, a
 * "..." button and an ignore check box, with control identifiers 1 to 5. HostSession adds this
 * module to the resource chain and removes it again.
 */
#include "host/IdePages.h"

const ResourceModule& IdePageModule() {
    static const ResourceModule module{"vekhost-pages",
                                       {},
                                       {DialogTemplate{kIdeLibraryPage,
                                                       0,
                                                       "Library",
                                                       251,
                                                       158,
                                                       {
                                                           {2, ControlKind::GroupBox, "&Runtime library"},
                                                           {1, ControlKind::CheckBox, "O&verride default"},
                                                           {3, ControlKind::Edit, ""},
                                                           {4, ControlKind::Button, "..."},
                                                           {5, ControlKind::CheckBox, "&Ignore runtime library"},
                                                       },
                                                       {}}},
                                       {}};
    // The function-local static is built on the first call, and every call returns the same
    // object, so the address given to ResourceChain::Add is the one later given to Remove.
    return module;
}
