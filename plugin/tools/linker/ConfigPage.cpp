// "KLUNE-INCLUDE" (the configuration page): the linker command file, the
// program entry, the search paths and a raw binary image to link in.
#include "resources/controls/KluneIncludeControls.h"
#include "tools/linker/ConfigBehaviors.h"
#include "tools/linker/LinkConfigBehaviors.h"
#include "tools/linker/LinkerOptions.h"

namespace linker {

using namespace COHConf;
using namespace controls::kluneinclude;

// Override box for the command file; it and the two KclFile options below use behaviours from
// OXKclFile.
Check KclOverride{kVersion,
                  {.name = "KclOverride",
                   .controls = {kKclOverride, kKclOverrideGroup},
                   .behaviour = new OHXCom::OXKclFile::obehavior}};
// A new configuration starts with "lnk0t.kcl"; the browse button opens an open-file dialog
// filtered to .kcl files.
EditButton KclFile{kVersion,
                   {.name = "KclFile",
                    .controls = {kKclFile, kKclFileBrowse, kKclFileTool, kKclFileToolLabel},
                    .release = "lnk0t.kcl",
                    .dialog = {.openDialog = true,
                               .defaultExtension = "kcl",
                               .dialogFlags = 4,
                               .fileFilter = "Kcl Files (*.kcl) | *.kcl||"},
                    .behaviour = new OHXCom::OXKclFile::xbehavior}};
// Has no controls of its own: it exists to carry the "-f" argument spec for the command file.
EditB KclFileSlave{kVersion,
                   {.name = "KclFileSlave", .args = {"-f", ""}, .behaviour = new OHXCom::OXKclFile::xfbehavior}};
// Both states list "-s"; the behaviour's generateArgs puts the entry label in the first spec, and
// its convert sets the box for older projects whose entry differs from the default.
Check xcOverrideProgramEntryLabel{kVersion,
                                  {.name = "xcOverrideProgramEntryLabel",
                                   .controls = {kXcOverrideProgramEntryLabel},
                                   .unchecked = {"-s", ""},
                                   .checked = {"-s", ""},
                                   .behaviour = new OHXCom::OXProgramEntryLabel::behavior}};
// Two choices, the entry label or defined by application, matching the two controls in that order;
// the radio can be changed only while the override box is checked.
Radio xcProgramEntryLabelSelect{kVersion,
                                {.name = "xcProgramEntryLabelSelect",
                                 .choices = 2,
                                 .controls = {kXcProgramEntryLabelSelectLabel, kXcProgramEntryLabelSelectApplication},
                                 .behaviour = new OHXCom::OXProgramEntryLabel::radioBehavior}};
// Enabled only while the default is overridden with the label choice; otherwise editBehavior holds
// it at "?C_STARTUP".
Edit xcProgramEntryLabel{kVersion,
                         {.name = "xcProgramEntryLabel",
                          .controls = {kXcProgramEntryLabel},
                          .behaviour = new OHXCom::OXProgramEntryLabel::editBehavior}};
// Starts as the placeholder so that the first update can put the toolkit's library directory in
// its place; each line then becomes a "-I" search path.
Edit XIncludes{kVersion,
               {.name = "XIncludes",
                .controls = {kXIncludes, kXIncludesLabel},
                .args = "-I",
                .release = OHXCom::OXIncludes::kUninitialized,
                .behaviour = new OHXCom::OXIncludes::xbehavior}};
// The file name gates the whole raw image: fileBehavior emits "--image_input=" only when symbol,
// segment and alignment are also set.
EditB RawBinaryFile{kVersion,
                    {.name = "RawBinaryFile",
                     .controls = {kRawBinaryFile, kRawBinaryFileLabel, kRawBinaryFileBrowse, kRawBinaryFileGroup},
                     .dialog = {.openDialog = true, .defaultExtension = "", .dialogFlags = 0, .fileFilter = ""},
                     .behaviour = new OHXCom::OXRawBinaryImage::fileBehavior}};
// Symbol, segment and alignment each validate against the file field, so a valid page has either
// all four filled or all four empty.
Edit RawBinarySymbol{kVersion,
                     {.name = "RawBinarySymbol",
                      .controls = {kRawBinarySymbol, kRawBinarySymbolLabel},
                      .behaviour = new OHXCom::OXRawBinaryImage::paramBehavior}};
Edit RawBinarySegment{kVersion,
                      {.name = "RawBinarySegment",
                       .controls = {kRawBinarySegment, kRawBinarySegmentLabel},
                       .behaviour = new OHXCom::OXRawBinaryImage::paramBehavior}};
Edit RawBinaryAlign{kVersion,
                    {.name = "RawBinaryAlign",
                     .controls = {kRawBinaryAlign, kRawBinaryAlignLabel},
                     .behaviour = new OHXCom::OXRawBinaryImage::paramBehavior}};

}  // namespace linker
