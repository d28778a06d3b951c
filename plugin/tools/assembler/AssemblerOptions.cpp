#include "tools/assembler/AssemblerOptions.h"

#include "behaviours/util/IncludePathsBehavior.h"
#include "behaviours/util/PathBehavior.h"
#include "behaviours/util/PrefixedLinesBehavior.h"
#include "tools/assembler/AssemblerBehaviors.h"
#include "tools/extra/ExtraOptions.h"
#include "tools/general/DirectoryOptions.h"
#include "tools/general/LibraryOptions.h"

namespace assembler {

using namespace COHConf;

// Every assembler declaration is version 1; all list items came with version 0.

Check IProcessor("IProcessor", 1, 0, ArgSpec(), 0, 0, new dAProcessor::behavior);
Check AObjPrefix("AObjPrefix", 1, 0, ArgSpec("-O"), 1, new util::pathBehavior(&general::ObjPath));
Check OAEnhancedCore("OAEnhancedCore", 1, 0, ArgSpec("-u"), 1, new ::OAEnhancedCore::behavior);

Check ACaseSensitivity("ACaseSensitivity", 1, 1065, ArgSpec("-s-"), ArgSpec("-s+"), 1, 1, nullptr);
Check ANoIfdefMatching("ANoIfdefMatching", 1, 1066, ArgSpec("-d"), 0, nullptr);
Check MakeLibrary("MakeLibrary", 1, 1103, ArgSpec("-b"), 0, nullptr);
Check AMaxErrOn("AMaxErrOn", 1, 1252, ArgSpec(), 0, nullptr);
Edit AMaxErrNum("AMaxErrNum", 1, {1253}, ArgSpec("-E"), "100", "100", new OAMaxErrors::behavior(&AMaxErrOn));
List MacroChars("MacroChars", 1, {1077, 1078},
                {{"< >", 0, ArgSpec("-M<>"), 0, "", 0},
                 {"( )", 0, ArgSpec("-M()"), -1, "", 0},
                 {"[ ]", 0, ArgSpec("-M[]"), -1, "", 0},
                 {"{ }", 0, ArgSpec("-M{}"), -1, "", 0}},
                0, 0, nullptr);
Radio AWarnEnable("AWarnEnable", 1, 2, {1068, 1069, 1067}, {ArgSpec("-w+"), ArgSpec("-w-")}, 0, 0,
                  new OACode::args(&AWarnWhat, &AWarnOne, &AWarnRange1, &AWarnRange2));
Radio AWarnWhat("AWarnWhat", 1, 3, {1070, 1071, 1072}, {}, 0, 0, nullptr);
Edit AWarnOne("AWarnOne", 1, {1073}, ArgSpec(), "", "", new OACode::ifOne(&AWarnWhat));
Edit AWarnRange1("AWarnRange1", 1, {1074}, ArgSpec(), "", "", new OACode::ifRange(&AWarnWhat));
Edit AWarnRange2("AWarnRange2", 1, 1075, 1076, ArgSpec(), "", "", new OACode::ifRange(&AWarnWhat));

Check CDebug("CDebug", 1, 1136, ArgSpec("-r"), 0, 1, new OIADEBUG::behavior(&DebugInfo));
Radio DebugInfo("DebugInfo", 1, 3, {1135, 1133, 1134}, {}, 0, 0, new util::ifChecked<Radio>(&CDebug));

Edit AIncludes("AIncludes", 1, 1054, 1053, ArgSpec("-I"), util::kIncludePathSentinel, util::kIncludePathSentinel,
               new OAIncludes::behavior(&general::LCLibType));
Edit ADefines("ADefines", 1, 1043, 1037, ArgSpec("-D"), "", "", new util::prefixedLinesBehavior);
Check UndefAsm("UndefAsm", 1, {1079, 1064}, ArgSpec("-U__OXU_SYSTEMS_ASM__"), ArgSpec(), 1, 1, nullptr);
Check UndefFile("UndefFile", 1, 1059, ArgSpec("-U__FILE__"), ArgSpec(), 1, 1, nullptr);
Check UndefLine("UndefLine", 1, 1060, ArgSpec("-U__LINE__"), ArgSpec(), 1, 1, nullptr);
Check UndefTime("UndefTime", 1, 1061, ArgSpec("-U__TIME__"), ArgSpec(), 1, 1, nullptr);
Check UndefDate("UndefDate", 1, 1062, ArgSpec("-U__DATE__"), ArgSpec(), 1, 1, nullptr);
Check UndefTid("UndefTid", 1, 1063, ArgSpec("-U__TID__"), ArgSpec(), 1, 1, nullptr);

Check AList("AList", 1, {1051, 1006, 1002, 1004}, ArgSpec(), ArgSpec("-L"), 0, 0,
            new util::pathBehavior(&general::ListPath));
Check AListHeader("AListHeader", 1, 1080, ArgSpec("-N"), ArgSpec(), 1, 1, new util::ifChecked<Check>(&AList));
Check AListing("AListing", 1, 1084, ArgSpec(), 1,
               new OAListing::behavior({&AList, &MacExps, &OnlyAssed, &MultiLine, &MacDefs}));
Check Includes("Includes", 1, 1055, ArgSpec("-i"), 0, new OAListing::subBehavior(&AList, &AListing));
Check MacDefs("MacDefs", 1, 1086, ArgSpec(), 0, new OAListing::subBehavior(&AList, &AListing));
Check MacExps("MacExps", 1, 1085, ArgSpec(), 1, new OAListing::subBehavior(&AList, &AListing));
Check MacExec("MacExec", 1, 1083, ArgSpec("-B"), 0, new OAListing::subBehavior(&AList, &AListing));
Check OnlyAssed("OnlyAssed", 1, 1087, ArgSpec(), 0, new OAListing::subBehavior(&AList, &AListing));
Check MultiLine("MultiLine", 1, 1088, ArgSpec(), 0, new OAListing::subBehavior(&AList, &AListing));
Check OnlyActive("OnlyActive", 1, 1056, ArgSpec("-T"), 0, new OAListing::subBehavior(&AList, &AListing));
Check AXRef("AXRef", 1, 1052, ArgSpec("-x"), 0,
            new OAXRef::behavior(&AList, &AXRefDefines, &AXRefInternal, &AXRefDual));
Check AXRefDefines("AXRefDefines", 1, 1082, ArgSpec(), 0, new OAXRef::subBehavior(&AList, &AXRef));
Check AXRefInternal("AXRefInternal", 1, 1081, ArgSpec(), 0, new OAXRef::subBehavior(&AList, &AXRef));
Check AXRefDual("AXRefDual", 1, 1058, ArgSpec(), 0, new OAXRef::subBehavior(&AList, &AXRef));
Check PageLengthCheck("PageLengthCheck", 1, 1104, ArgSpec(), 0, new util::ifChecked<Check>(&AList));
Edit PageLength("PageLength", 1, {1057}, ArgSpec("-p"), "80", "80",
                new OAPageLength::behavior(&AList, &PageLengthCheck));
Edit TabSpacing("TabSpacing", 1, 1100, 1101, ArgSpec("-t"), "8", "8", new OATabSpacing::behavior(&AList));

Check AExtraOptionsCheck("AExtraOptionsCheck", 1, 1251, ArgSpec(), 0,
                         new OAExtraOptions::extraOptCheckBehavior(&AExtraOptions));
Edit AExtraOptions("AExtraOptions", 1, 1664, 1665, ArgSpec(""), "", "",
                   new OAExtraOptions::extraOptBehavior(&AExtraOptionsCheck));

}  // namespace assembler
