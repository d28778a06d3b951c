/*
 * Runs a tool's registration table against its option category. It makes one category call per
 * Page or Boundary step and one call per declaration in every other step. Steps are handled
 * strictly in table order, and so are the declarations inside an Options step, so the table's
 * order becomes the category's order.
 */
#include "tools/Registration.h"

#include "sdk/OptionRegistry.h"

namespace registration {

void RegisterSteps(OptionCategory& category, std::span<const Step> steps) {
    for (const Step& step : steps) {
        // Page and Boundary use no declarations. Every other kind goes through the inner loop, and
        // a step with an empty list makes no call at all.
        switch (step.kind) {
            case Step::Kind::Page:
                category.AddPage(step.page);
                break;
            case Step::Kind::Boundary:
                category.MarkGroupBoundary();
                break;
            default:
                for (const COHConf::Declaration* option : step.options) {
                    // Each declaration is registered through its base descriptor, fetched once per
                    // entry.
                    COHOptionDescriptor* descriptor = option->baseDescriptor();
                    switch (step.kind) {
                        case Step::Kind::Options:
                            category.AddOption(descriptor);
                            break;
                        case Step::Kind::Retire:
                            category.AddSecondaryOption(descriptor);
                            break;
                        case Step::Kind::ExecutableDir:
                            category.SetExecutableDirOption(descriptor);
                            break;
                        case Step::Kind::ObjectDir:
                            category.SetObjectDirOption(descriptor);
                            break;
                        case Step::Kind::ListDir:
                            category.SetListDirOption(descriptor);
                            break;
                        case Step::Kind::OutputFile:
                            category.SetOutputFileOption(descriptor);
                            break;
                        // Page and Boundary never reach this switch, because the outer switch
                        // takes them first.
                        default:
                            break;
                    }
                }
        }
    }
}

}  // namespace registration
