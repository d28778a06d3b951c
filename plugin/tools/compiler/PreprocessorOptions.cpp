/*
 * Declares the preprocessor page: two multi-line edits whose lines each give a prefix switch and
 * the line, and the preprocessor file box with its two detail boxes. The file box's behaviour gets
 * the list directory and both detail boxes. Those detail boxes in turn take util::ifChecked on the
 * file box, as the list page does.
 */
#include "behaviours/util/IfChecked.h"
#include "behaviours/util/IncludePathsBehavior.h"
#include "behaviours/util/PrefixedLinesBehavior.h"
#include "resources/controls/CcPreprocessorControls.h"
#include "tools/compiler/CompilerBehaviors.h"
#include "tools/compiler/CompilerOptions.h"
#include "tools/general/DirectoryOptions.h"
#include "tools/general/LibraryOptions.h"

// "CC-PREPROCESSOR": include paths and symbols, each line two arguments, and
// the preprocessor output file.
namespace compiler {

using namespace COHConf;
using namespace controls;

// The release default is util::kIncludePathSentinel, and the behaviour is handed the general
// library type option.
Edit CCIncludePaths{kVersion,
                    {.name = "CCIncludePaths",
                     .controls = {ccpreprocessor::kCCIncludePaths, ccpreprocessor::kCCIncludePathsLabel},
                     .args = {"-I", ""},
                     .release = util::kIncludePathSentinel,
                     .behaviour = new OCCIncludePaths::behavior(&general::LCLibType)}};
// Two lines "A" and "B=2" give "-D", "A", "-D", "B=2".
Edit CCDefines{kVersion,
               {.name = "CCDefines",
                .controls = {ccpreprocessor::kCCDefines, ccpreprocessor::kCCDefinesLabel},
                .args = {"-D", ""},
                .behaviour = new util::prefixedLinesBehavior}};
Check CCPreprocFile{
    kVersion,
    {.name = "CCPreprocFile",
     .controls = {ccpreprocessor::kCCPreprocFile},
     .behaviour = new OCCPreprocFile::behavior(&general::ListPath, &CCPreprocComments, &CCPreprocLine)}};
Check CCPreprocComments{kVersion,
                        {.name = "CCPreprocComments",
                         .controls = {ccpreprocessor::kCCPreprocComments},
                         .behaviour = new util::ifChecked<Check>(&CCPreprocFile)}};
Check CCPreprocLine{kVersion,
                    {.name = "CCPreprocLine",
                     .controls = {ccpreprocessor::kCCPreprocLine},
                     .behaviour = new util::ifChecked<Check>(&CCPreprocFile)}};

}  // namespace compiler
