// The linker configuration derived from the target: default command file,
// default runtime library, formatter redirections and memory symbols, for
// the choices a user can make on the general pages.
#include <gtest/gtest.h>

#include "LinkerSession.h"
#include "linkconfig/CommandFile.h"
#include "linkconfig/MemorySymbols.h"
#include "linkconfig/RuntimeLibrary.h"
#include "tools/general/LibraryOptions.h"
#include "tools/general/SystemOptions.h"
#include "tools/linker/LinkerOptions.h"

namespace {

using namespace general;

class LinkConfig : public LinkerSession {
protected:
    std::vector<std::string> Symbols() {
        ArgumentList arguments;
        linkconfig::AppendMemorySymbols(debug, linker::KclOverride.checked(debug), arguments);
        std::vector<std::string> texts;
        for (const CString& argument : arguments) texts.push_back(argument.str());
        return texts;
    }
};

TEST_F(LinkConfig, TheCommandFileFollowsProcessorModelAndDialogConfiguration) {
    struct Case {
        int code;
        int model;
        bool dialogs;
        unsigned partition;  // FPSLIC partitioning position
        const char* file;
    };
    const Case cases[] = {
        // Generic variants: templates named after the digit, never "cfg".
        {kV0, kTinyModel, true, 3, "$TOOLKIT_DIR$\\src\\template\\lnk0t.kcl"},
        {kV3, kSmallModel, false, 3, "$TOOLKIT_DIR$\\src\\template\\lnk3s.kcl"},
        // The Generic model takes the letter of the core variant.
        {kV3, kGenericModel, false, 3, "$TOOLKIT_DIR$\\src\\template\\lnk3s.kcl"},
        {kV4, kGenericModel, false, 3, "$TOOLKIT_DIR$\\src\\template\\lnk4l.kcl"},
        {kV2, kGenericModel, false, 3, "$TOOLKIT_DIR$\\src\\template\\lnk2t.kcl"},
        {kV1, kGenericModel, false, 3, "$TOOLKIT_DIR$\\src\\template\\lnk1s.kcl"},
        // Named parts: ready-made files, or the part's template with dialogs.
        {kM128, kSmallModel, false, 3, "$TOOLKIT_DIR$\\config\\lnkm128s.kcl"},
        {kM128, kLargeModel, false, 3, "$TOOLKIT_DIR$\\config\\lnkm128l.kcl"},
        {kM128, kSmallModel, true, 3, "$TOOLKIT_DIR$\\src\\template\\cfgm128.kcl"},
        {k2313, kTinyModel, false, 3, "$TOOLKIT_DIR$\\config\\lnk2313t.kcl"},
        // The FPSLIC part: one file per partitioning.
        {kAt94k, kSmallModel, false, 3, "$TOOLKIT_DIR$\\config\\lnkat94k-32s.kcl"},
        {kAt94k, kSmallModel, false, 0, "$TOOLKIT_DIR$\\config\\lnkat94k-20s.kcl"},
        {kAt94k, kTinyModel, true, 1, "$TOOLKIT_DIR$\\src\\template\\cfgat94k-24.kcl"},
        {kAt94k, kSmallModel, false, 2, "$TOOLKIT_DIR$\\config\\lnkat94k-28s.kcl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        GGFPSLICCOnfig.value(debug).selected = c.partition;
        Target(c.code, c.model, c.dialogs);
        EXPECT_EQ(linkconfig::DefaultCommandFile(debug), c.file);
        // While not overridden, the command file option follows.
        EXPECT_EQ(linker::KclFile.value(debug), c.file);
    }
}

TEST_F(LinkConfig, TheRuntimeLibraryIsNamedAfterFamilyCoreModelAndCodeGeneration) {
    struct Case {
        int code;
        int model;
        unsigned family;  // LCLibType: 0 C/EC++, 1 VIre
        bool doubles64;
        bool enhanced;  // only a generic choice leaves it to the user
        bool noRampz;
        const char* library;
    };
    const Case cases[] = {
        {kM128, kSmallModel, 1, false, false, false, "$TOOLKIT_DIR$\\lib\\cl3s-ec.r90"},
        {kM128, kGenericModel, 1, false, false, false, "$TOOLKIT_DIR$\\lib\\cl3g-ec.r90"},
        {kM16, kSmallModel, 1, false, false, false, "$TOOLKIT_DIR$\\lib\\cl3s-ec-sf.r90"},
        {k2313, kTinyModel, 1, false, false, false, "$TOOLKIT_DIR$\\lib\\cl0t.r90"},
        {kM64, kSmallModel, 0, true, false, false, "$TOOLKIT_DIR$\\lib\\dl3s-ec-sf-64.r90"},
        // Exactly 64 KB of code is small flash; more is not.
        {kM603, kSmallModel, 1, false, false, false, "$TOOLKIT_DIR$\\lib\\cl3s-sf.r90"},
        {kM103, kSmallModel, 1, false, false, false, "$TOOLKIT_DIR$\\lib\\cl3s.r90"},
        // Generic: the user says whether the core is enhanced and whether
        // the RAMPZ register is missing.
        {kV3, kSmallModel, 1, false, true, true, "$TOOLKIT_DIR$\\lib\\cl3s-ec-sf.r90"},
        {kV3, kSmallModel, 1, false, true, false, "$TOOLKIT_DIR$\\lib\\cl3s-ec.r90"},
        {kV2, kTinyModel, 1, false, false, true, "$TOOLKIT_DIR$\\lib\\cl2t-sf.r90"},
        // Core variants 0 and 1 never take the small-flash library.
        {kV1, kTinyModel, 1, false, false, true, "$TOOLKIT_DIR$\\lib\\cl1t.r90"},
        {kV0, kTinyModel, 0, true, false, false, "$TOOLKIT_DIR$\\lib\\dl0t-64.r90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        LCLibType.value(debug).selected = static_cast<unsigned char>(c.family);
        GG64BitDoubles.value(debug) = c.doubles64;
        GGEnhancedCore.value(debug) = c.enhanced;
        GG64KFlash.value(debug) = c.noRampz;
        Target(c.code, c.model);
        EXPECT_EQ(linkconfig::DefaultRuntimeLibrary(debug), c.library);
        EXPECT_EQ(linker::LibFile.value(debug), c.library);
    }
}

TEST_F(LinkConfig, AnOverriddenLibraryStaysUntilTheOverrideIsCleared) {
    linker::LibOverride.value(debug) = 1;
    linker::LibFile.value(debug) = "mine.r90";
    Target(kM128, kSmallModel);
    EXPECT_EQ(linker::LibFile.value(debug), "mine.r90");
    linker::LibOverride.value(debug) = 0;
    debug.Settle();
    EXPECT_EQ(linker::LibFile.value(debug), "$TOOLKIT_DIR$\\lib\\cl3s-ec.r90");
}

TEST_F(LinkConfig, FormattersAreRedirectedBySizeAndLibraryFamily) {
    struct Case {
        unsigned family;
        unsigned char printfSize;  // 0 full, 1 no floating point, 2 reduced, 3 minimal
        unsigned char scanfSize;
        std::vector<std::string> redirections;
    };
    const Case cases[] = {
        {0, 0, 0, {}},
        {0, 1, 1, {"-e_Printf_3=_Printf", "-e_Scanf_3=_Scanf"}},
        {0, 2, 2, {"-e_Printf_2=_Printf", "-e_Scanf_2=_Scanf"}},
        {0, 3, 0, {"-e_Printf_1=_Printf"}},
        {0, 0, 3, {"-e_Scanf_1=_Scanf"}},
        {1, 0, 0, {}},
        {1, 1, 1, {"-e_medium_write=_formatted_write", "-e_medium_read=_formatted_read"}},
        {1, 2, 2, {"-e_small_write=_formatted_write", "-e_medium_read=_formatted_read"}},
        {1, 3, 3, {"-e_small_write=_formatted_write", "-e_medium_read=_formatted_read"}},
    };
    for (const Case& c : cases) {
        LCLibType.value(debug).selected = static_cast<unsigned char>(c.family);
        LCPrintfSize.value(debug).selected = c.printfSize;
        LCScanfSize.value(debug).selected = c.scanfSize;
        std::vector<std::string> redirections;
        for (const CString& argument : linkconfig::FormatterRedirections(debug)) redirections.push_back(argument.str());
        EXPECT_EQ(redirections, c.redirections) << c.family << " " << int(c.printfSize) << " " << int(c.scanfSize);
    }
}

TEST_F(LinkConfig, MemorySymbolsNeedTheDialogConfiguration) {
    Target(kV3, kSmallModel);
    EXPECT_TRUE(Symbols().empty());
    Target(kM128, kSmallModel, false);
    EXPECT_TRUE(Symbols().empty());
}

TEST_F(LinkConfig, RegionsUseTheStoredValuesAndEndAtTheirLastAddress) {
    Target(kM128, kSmallModel);
    // Stored values count whether or not the bus is enabled now.
    SCRamBase.value(debug) = "0x1100";
    SCRamSize.value(debug) = "0";
    SCNVBase.value(debug) = "0xF000";
    SCNVSize.value(debug) = "0";
    SCExtRStack.value(debug) = 1;
    SCInitWithReti.value(debug) = 0;
    linker::KclOverride.value(debug) = 1;
    EXPECT_EQ(Symbols(), (std::vector<std::string>{
                             "-D_..X_HEAP_SIZE=10",
                             "-D_..X_CSTACK_SIZE=20",
                             "-D_..X_RSTACK_SIZE=20",
                             "-e_small_write=_formatted_write",
                             "-e_medium_read=_formatted_read",
                             // no template command file: the user names the command file
                             "-D_..X_FLASH_BASE=2",
                             // a RAM region of size 0 is its base alone
                             "-D_..X_EXT_SRAM_BASE=1100",
                             "-D_..X_EXT_SRAM_END=1100",
                             "-D_..X_EXT_ROM_BASE=_..X_SRAM_BASE",
                             "-D_..X_EXT_ROM_END=_..X_SRAM_BASE",
                             // non-volatile memory needs a size too; its end falls on SRAM_END
                             "-D_..X_EXT_NV_BASE=_..X_SRAM_BASE",
                             "-D_..X_EXT_NV_END=_..X_SRAM_END",
                             "-D_..X_EXT_CSTACK_BASE=_..X_SRAM_BASE",
                             "-D_..X_EXT_CSTACK_END=_..X_SRAM_BASE",
                             "-D_..X_EXT_RSTACK_BASE=1100",
                             "-D_..X_EXT_RSTACK_END=1100",
                         }));
}

TEST_F(LinkConfig, TheDataStackStaysInternalWithTheTinyModel) {
    Target(kM128, kTinyModel);
    SCRamBase.value(debug) = "0x1100";
    SCRamSize.value(debug) = "0x100";
    SCExtCStack.value(debug) = 1;
    std::vector<std::string> symbols = Symbols();
    ASSERT_GE(symbols.size(), 2u);
    EXPECT_EQ(
        std::vector<std::string>(symbols.end() - 4, symbols.end() - 2),
        (std::vector<std::string>{"-D_..X_EXT_CSTACK_BASE=_..X_SRAM_BASE", "-D_..X_EXT_CSTACK_END=_..X_SRAM_BASE"}));
    // The template command file takes the Tiny model's letter.
    EXPECT_NE(std::find(symbols.begin(), symbols.end(), "$TOOLKIT_DIR$\\src\\template\\cfg3t.kcl"), symbols.end());
}

}  // namespace
