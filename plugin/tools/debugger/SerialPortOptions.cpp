// The debugger's serial page: the line the ROM monitor, and the emulators
// when they do not use their own port, talk over, and its log.
#include "resources/controls/KorvidCommunicationControls.h"
#include "resources/controls/KorvidSetupControls.h"
#include "tools/debugger/DebuggerOptions.h"
#include "tools/debugger/HardwareBehaviors.h"
#include "tools/debugger/HardwareChoices.h"

namespace debugger {

using namespace COHConf;
using namespace controls;

// Version 0 for every declaration here; AllComm also marks itself version 1.
constexpr ToolVersion kVersion{0};

// Built without a prefix, so the port list emits nothing itself. Its ids 0 to 3 are positions in
// ComPortChoices, which ChoiceText turns back into "COM1" to "COM4".
List Port{kVersion,
          {.name = "Port",
           .controls = {korvidcomm::kPort, korvidcomm::kPortLabel},
           .items = ChoiceItems(ComPortChoices()),
           .behaviour = new OCCommunication::behavior}};
// Starts at item 5, whose text is "9600".
List Baud{kVersion,
          {.name = "Baud",
           .controls = {korvidcomm::kBaud, korvidcomm::kBaudLabel},
           .items = ChoiceItems(BaudRateChoices()),
           .release = kDefaultBaudRate,
           .behaviour = new OCCommunication::behavior}};
// A single fixed item with id 0; the data bits list below has the same shape.
List Parity{kVersion,
            {.name = "Parity",
             .controls = {korvidcomm::kParity, korvidcomm::kParityLabel},
             .items = {{.label = "None", .id = 0}},
             .behaviour = new OCCommunication::behavior}};
List DataBits{kVersion,
              {.name = "DataBits",
               .controls = {korvidcomm::kDataBits, korvidcomm::kDataBitsLabel},
               .items = {{.label = "8 data bits", .id = 0}},
               .behaviour = new OCCommunication::behavior}};
// Ids 0 and 1 stand for the texts "1" and "2".
List StopBits{kVersion,
              {.name = "StopBits",
               .controls = {korvidcomm::kStopBits, korvidcomm::kStopBitsLabel},
               .items = ChoiceItems(StopBitChoices()),
               .behaviour = new OCCommunication::behavior}};
List Handshake{kVersion,
               {.name = "Handshake",
                .controls = {korvidcomm::kHandshake, korvidcomm::kHandshakeLabel},
                .items = ChoiceItems(HandshakeChoices()),
                .behaviour = new OCCommunication::behavior}};
// Has no controls, so no page shows it; it starts checked and emits "-sp" while checked.
Check AllComm{
    kVersion,
    {.name = "AllComm", .version = 1, .checked = "-sp", .release = 1, .behaviour = new OCAllCommOptions::behavior}};
// Declares no argument of its own.
Check DoLogfile{kVersion,
                {.name = "DoLogfile", .controls = {korvidcomm::kDoLogfile}, .behaviour = new OCLogfile::CheckBehavior}};
// Defaults to korvidcomm.log. The browse button opens an open-file dialog for *.log files with the
// read-only box hidden, and the edit's arguments start with "-sl".
EditButton LogFile{kVersion,
                   {.name = "LogFile",
                    .controls = {korvidcomm::kLogFile, kNoLabel, korvidcomm::kLogFileBrowse},
                    .args = {"-sl", ""},
                    .release = "korvidcomm.log",
                    .dialog = {.openDialog = true,
                               .defaultExtension = "log",
                               .dialogFlags = kHideReadOnly,
                               .fileFilter = "Log Files (*.log) | *.log||"},
                    .behaviour = new OCLogfile::behavior}};

}  // namespace debugger
