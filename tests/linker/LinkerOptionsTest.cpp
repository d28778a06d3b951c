// The linker's options as the host sees them: the target file the
// configuration reports, the derived secondary output name, which variants
// each format offers, where every option is shown, and that configurations
// settle.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "LinkerSession.h"
#include "host/OptionPages.h"
#include "options/DescriptorBase.h"
#include "tools/linker/FormatVariants.h"
#include "tools/linker/LinkerOptions.h"

namespace {

using namespace linker;

class LinkerOptions : public LinkerSession {
protected:
    void Format(int formatId) {
        DebugInformation.value(debug).selected = kOtherFormat;
        Choose(OutputFormat, formatId, debug);
        debug.Settle();
    }
};

TEST_F(LinkerOptions, TheTargetFileIsTheOutputFileAndFollowsFormatAndOverride) {
    EXPECT_EQ(debug.targetFileName(), "demo.d90");
    Format(54);  // elf/dwarf
    EXPECT_EQ(debug.targetFileName(), "demo.elf");
    Format(10);  // ashling: no extension at all
    EXPECT_EQ(debug.targetFileName(), "demo");
    XOutOverride.value(debug) = 1;
    OutputFile.value(debug) = "out\\app.hex";
    debug.Settle();
    EXPECT_EQ(debug.targetFileName(), "out\\app.hex");
    XOutOverride.value(debug) = 0;
    debug.Settle();
    EXPECT_EQ(debug.targetFileName(), "demo");
    EXPECT_EQ(project_->FindConfiguration("Release")->targetFileName(), "demo.dbg");
}

TEST_F(LinkerOptions, AFormatWithoutIdTakesThePlainExtension) {
    DebugInformation.value(debug).selected = kOtherFormat;
    OutputFormat.value(debug).selected = 1;  // "aomf8096", which has no id
    debug.Settle();
    EXPECT_EQ(OutputFile.value(debug), "demo.a90");
}

TEST_F(LinkerOptions, TheSecondaryOutputFileIsNamedForAFewFormatsOnly) {
    const CString none = "(None for the selected format)";
    EXPECT_EQ(SecondaryOutputFile.value(debug), none);  // debug information for Korvid
    const struct {
        int format;
        const char* secondary;
    } cases[] = {
        {19, "demo.a90"},  // debug-motorola
        {21, "demo.a90"},  // debug-intel-ext
        {22, "demo.l"},    // hp
        {23, "demo.sym"},  // mpds
        {41, "demo.sym"},  // zax-m
        {18, nullptr},     // tektronix
        {42, nullptr},     // simple
        {8, nullptr},      // debug (voltra)
    };
    for (const auto& c : cases) {
        Format(c.format);
        EXPECT_EQ(SecondaryOutputFile.value(debug), c.secondary ? CString(c.secondary) : none) << c.format;
    }
    // The name follows an overridden output file, without its directory.
    Format(22);
    XOutOverride.value(debug) = 1;
    OutputFile.value(debug) = "out\\app.x";
    debug.Settle();
    EXPECT_EQ(SecondaryOutputFile.value(debug), "app.l");
}

TEST_F(LinkerOptions, EachFormatOffersTheVariantsMadeForIt) {
    const struct {
        int format;
        std::set<int> variants;  // ids of the available variants
    } cases[] = {
        {9, {0, 9, 10, 22, 23}},                    // intel-extended
        {45, {21, 11}},                             // ieee-695: no "None"
        {46, {19, 11}},                             // xcoff78k
        {54, {0, 12, 13, 14, 15, 16, 17, 18, 20}},  // elf/dwarf
        {3, {0, 1, 2, 3}},                          // pentica-d
        {5, {0, 4}},                                // aomf8051
        {6, {0, 5, 6}},                             // intel-standard
        {7, {0, 7}},                                // mpds-code
        {8, {0, 8}},                                // debug (voltra)
        {57, {0}},                                  // motorola
    };
    for (const auto& c : cases) {
        Format(c.format);
        // The extra output's variants follow its own format.
        Choose(ExtraOutputFormat, c.format, debug);
        debug.Settle();
        for (const COHConf::List* variants : {&FormatVariant, &ExtraFormatVariant}) {
            std::set<int> available;
            const auto& state = variants->value(debug);
            for (size_t position = 0; position < state.available.size(); ++position)
                if (state.IsAvailable(position)) available.insert(variants->descriptor()->IdAt(position));
            EXPECT_EQ(available, c.variants) << variants->descriptor()->GetName().str() << " for format " << c.format;
        }
    }
}

TEST_F(LinkerOptions, ConfigurationsSettleInOnePassOnceSettled) {
    for (const auto& configuration : project_->Configurations()) EXPECT_EQ(configuration->Settle(), 1);
    Format(45);
    Target(kM128, 1);
    EXPECT_EQ(debug.Settle(), 1);
}

// Every control of a visible linker option is on the one page that shows it,
// so that the host can show and enable it; the runtime library options are on
// the IDE's library page.
TEST_F(LinkerOptions, EveryVisibleOptionsControlsAreOnItsPage) {
    const HostCategory& linkerCategory = *session_->Registry().Find("linker");
    OptionPages pages(session_->Registry());
    for (COHOptionDescriptor* option : linkerCategory.AllDescriptors()) {
        if (linkerCategory.IsOnlyRead(option)) continue;
        const auto* descriptor = dynamic_cast<const COHOptionDescriptorBase*>(option);
        ASSERT_NE(descriptor, nullptr);
        if (descriptor->FirstControl() == 0) continue;  // hidden
        SCOPED_TRACE(option->GetName().str());
        OptionPlacement placement = pages.Place(linkerCategory, option);
        ASSERT_NE(placement.page, nullptr);
        std::vector<int> declared;
        for (int id : descriptor->ControlIds())
            if (id > 0) declared.push_back(id);
        std::vector<int> shown = placement.controls;
        std::sort(declared.begin(), declared.end());
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, declared) << placement.pageName;
        EXPECT_EQ(placement.pageName == "LIBRARY", linkerCategory.IsLibraryOption(option));
    }
}

TEST_F(LinkerOptions, TheLinkerRegistersFourteenRevisionsAndItsLibraryOptionsFirst) {
    const HostCategory& linkerCategory = *session_->Registry().Find("linker");
    EXPECT_EQ(linkerCategory.Revisions(), 14);
    std::vector<std::string> library;
    for (const COHOptionDescriptor* option : linkerCategory.LibraryOptions())
        library.push_back(option->GetName().str());
    EXPECT_EQ(library, (std::vector<std::string>{"LibOverride", "LibIgnore", "LibFile", "LibFileSlave"}));
    EXPECT_EQ(linkerCategory.OutputFileOption(), OutputFile.descriptor());
    std::vector<std::string> retired;
    for (const HostCategory::Entry& entry : linkerCategory.Entries())
        if (entry.retired) retired.push_back(entry.descriptor->GetName().str() + "@" + std::to_string(entry.retiredIn));
    EXPECT_EQ(retired, (std::vector<std::string>{"LibOverride@5", "LibIgnore@5", "LibFile@5", "LibFileSlave@5",
                                                 "DebugInfo@8", "NoRangeCheck@2", "NoWarnings@1",
                                                 "WarningAlternatives@3", "WarningData@3", "xcLibOverride@8",
                                                 "xcLibFile@8", "xcLibIgnore@8", "xcUseProgramEntryLabel@9"}));
}

}  // namespace
