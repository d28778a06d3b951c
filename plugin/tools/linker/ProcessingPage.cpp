// "KLUNE-PROCESSING": fill unused code memory and put a checksum over it.
#include "behaviours/util/IfPred.h"
#include "resources/controls/KluneProcessingControls.h"
#include "tools/linker/ChecksumChoices.h"
#include "tools/linker/LinkerOptions.h"
#include "tools/linker/ProcessingBehaviors.h"

namespace linker {

using namespace COHConf;
using namespace controls::kluneprocessing;

// "-H" when checked; OXFill appends the filler byte in hex.
Check DoFill{kVersion,
             {.name = "DoFill", .controls = {kDoFill}, .checked = "-H", .behaviour = new OHXCom::OXFill::obehavior}};
// Parsed as a whole number in C notation. It is enabled only while the fill is on.
Edit FillerByte{kVersion,
                {.name = "FillerByte",
                 .controls = {kFillerByte, kFillerByteLabel},
                 .release = "0xFF",
                 .behaviour = new OHXCom::OXFillerByte::xbehavior}};
// "-J" when checked. OXCrc appends the description and enables the box only while the fill is on.
Check DoCrc{kVersion,
            {.name = "DoCrc", .controls = {kDoCrc}, .checked = "-J", .behaviour = new OHXCom::OXCrc::obehavior}};
// Through ifPred, this list is usable only while ChecksumChosen holds. The release default is two
// bytes.
List CrcSize{kVersion,
             {.name = "CrcSize",
              .controls = {kCrcSize, kCrcSizeLabel},
              .items = ChecksumItems(ChecksumSizes()),
              .release = kChecksumTwoBytes,
              .behaviour = new util::ifPred<List>(OHXCom::ChecksumChosen())}};
// The controls are in the order sum, CRC16, CRC32, polynomial, which matches the four algorithm
// values. The release default is CRC16.
Radio CrcAlgo{kVersion,
              {.name = "CrcAlgo",
               .choices = 4,
               .controls = {kCrcAlgoSum, kCrcAlgoCrc16, kCrcAlgoCrc32, kCrcAlgoPolynomial},
               .release = kCrc16,
               .behaviour = new util::ifPred<Radio>(OHXCom::ChecksumChosen())}};
// Used only when the polynomial algorithm is selected; it defaults to "0x11021".
Edit CrcPoly{
    kVersion,
    {.name = "CrcPoly", .controls = {kCrcPoly}, .release = "0x11021", .behaviour = new OHXCom::OXCrcPoly::xbehavior}};
// Its selected id picks the complement text in the "-J" flags field.
List CrcCompl{kVersion,
              {.name = "CrcCompl",
               .controls = {kCrcCompl, kCrcComplLabel},
               .items = ChecksumItems(ChecksumComplements()),
               .behaviour = new util::ifPred<List>(OHXCom::ChecksumChosen())}};
// Its selected id picks the bit order text, which follows the complement text in the flags field.
// It is added in revision 5.
List CrcBitOrder{kVersion,
                 {.name = "CrcBitOrder",
                  .controls = {kCrcBitOrder, kCrcBitOrderLabel},
                  .items = ChecksumItems(ChecksumBitOrders()),
                  .behaviour = new util::ifPred<List>(OHXCom::ChecksumChosen())}};
// A decimal value, passed into "-J" unparsed. It is added in revision 14.
Edit CrcAlign{kVersion,
              {.name = "CrcAlign",
               .controls = {kCrcAlign, kCrcAlignLabel},
               .release = "1",
               .behaviour = new OHXCom::OXCrcAlignment::behavior}};
// Read as hexadecimal both when checked and when emitted, so "0x00" gives ",0".
Edit CrcInitialValue{kVersion,
                     {.name = "CrcInitialValue",
                      .controls = {kCrcInitialValue, kCrcInitialValueLabel},
                      .release = "0x00",
                      .behaviour = new OHXCom::OXCrcInitialValue::behavior}};

}  // namespace linker
