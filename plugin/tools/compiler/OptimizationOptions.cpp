/*
 * Declares the optimisation page: the goal radio, the level list, the check list whose unchecked
 * items each add a "--no_" switch, the cross-call pass count and the box that forces cross calls.
 * The goal's behaviour is handed the level list. The pass count's behaviour is handed the force
 * box, the goal, the level and the check list, so those two behaviours are where this page's
 * options combine.
 */
#include "resources/controls/CcOptControls.h"
#include "tools/compiler/CompilerBehaviors.h"
#include "tools/compiler/CompilerOptions.h"

// "CC-OPT": the optimisation goal and level, the optimisations a user may
// switch off, and the cross-call passes.
namespace compiler {

using namespace COHConf;
using namespace controls;

// Choice 0 is size ("-z") and choice 1 is speed ("-s"), so the two controls and the two templates
// must stay in that order; a release configuration starts on size.
Radio CCOptSizeSpeed{kVersion,
                     {.name = "CCOptSizeSpeed",
                      .choices = 2,
                      .controls = {ccopt::kCCOptSizeSpeedSize, ccopt::kCCOptSizeSpeedSpeed},
                      .args = {"-z", "-s"},
                      .release = kOptimizeSize,
                      .behaviour = new OCCOptimization::behavior(&CCOptimization)}};
// The items carry no arguments: the goal's switch carries the level's digit.
List CCOptimization{kVersion,
                    {.name = "CCOptimization",
                     .controls = {ccopt::kCCOptimization, ccopt::kCCOptimizationGroup},
                     .items = {{.label = "None", .id = kLevelNone},
                               {.label = "None (Best debug support)", .id = kLevelNoneDebug, .addedInVersion = 1},
                               {.label = "Low", .id = kLevelLow},
                               {.label = "Medium", .id = kLevelMedium},
                               {.label = "High (Maximum optimization)", .id = kLevelHigh}},
                     .release = kLevelHigh,
                     .debug = kLevelNoneDebug}};
// A debug configuration starts with every optimisation switched off.
CheckList CCAllowList{
    kVersion,
    {.name = "CCAllowList",
     .controls = {ccopt::kCCAllowList, ccopt::kCCAllowListGroup},
     .items = {{.label = "Common-subexpr elimination", .unchecked = "--no_cse", .release = 1, .debug = 0, .id = 0},
               {.label = "Function inlining", .unchecked = "--no_inline", .release = 1, .debug = 0, .id = 1},
               {.label = "Code motion", .unchecked = "--no_code_motion", .release = 1, .debug = 0, .id = 2},
               {.label = "Cross Call", .unchecked = "--no_cross_call", .release = 1, .debug = 0, .id = 3},
               {.label = "Clustering of variables",
                .unchecked = "--no_clustering",
                .release = 1,
                .debug = 0,
                .id = 4,
                .addedInVersion = 3}}}};
// Item id n gives n + 1 passes, so id 2 gives "--cross_call_passes=3"; the release default, id 1,
// is two passes. How the four options handed to it combine is left to
// OCCOptimization::ccpBehavior.
List CCCrossCallPassesList{
    kVersion,
    {.name = "CCCrossCallPassesList",
     .controls = {ccopt::kCCCrossCallPassesList, ccopt::kCCCrossCallPassesListLabel},
     .items = {{.label = "1", .args = "--cross_call_passes=1", .id = 0},
               {.label = "2", .args = "--cross_call_passes=2", .id = 1},
               {.label = "3", .args = "--cross_call_passes=3", .id = 2},
               {.label = "4", .args = "--cross_call_passes=4", .id = 3},
               {.label = "5", .args = "--cross_call_passes=5", .id = 4}},
     .release = 1,
     .behaviour = new OCCOptimization::ccpBehavior(
         {.force = &CCOptForceCrossCall, .goal = &CCOptSizeSpeed, .level = &CCOptimization, .allowed = &CCAllowList})}};
// Registered after group boundaries, so "--do_cross_call" follows the arguments of both earlier
// groups.
Check CCOptForceCrossCall{
    kVersion, {.name = "CCOptForceCrossCall", .controls = {ccopt::kCCOptForceCrossCall}, .checked = "--do_cross_call"}};

}  // namespace compiler
