#pragma once

#include <utility>

#include "behaviours/Declarations.h"
#include "behaviours/Predicates.h"
#include "behaviours/util/IncludePathsBehavior.h"
#include "behaviours/util/PathBehavior.h"
#include "tools/extra/ExtraOptions.h"

// The behaviours particular to the compiler's options. Each decides one
// thing: when its option is enabled, which argument it builds, what value it
// follows, or how an older project's options become its value.
namespace compiler {

// A hidden option that passes one fixed argument while its condition holds.
// Its own value and templates play no part: it only turns what other options
// say into an argument.
class argumentWhile : public COHConf::Check::defaultBehavior {
public:
    argumentWhile(const char* argument, COHConf::Predicate condition)
        : argument_(argument), condition_(std::move(condition)) {}
    void generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;

private:
    ArgSpec argument_;
    COHConf::Predicate condition_;
};

// A hidden option that passes on the argument of the item selected in one of
// the general options' lists.
class selectedItemArgument : public COHConf::Check::defaultBehavior {
public:
    explicit selectedItemArgument(const COHConf::List* list) : list_(list) {}
    void generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;

private:
    const COHConf::List* list_;
};

// An output-file check box: while checked, a switch built from its detail
// boxes, then the list directory (closed by a backslash and resolved against
// the base directory) as the next argument.
class listFileBehavior : public util::pathBehavior {
public:
    using pathBehavior::pathBehavior;
    void generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;

protected:
    virtual CString Switch(OptionContext& context) const = 0;
};

}  // namespace compiler

namespace OIProcessor {
// "--cpu=m128" or "-v3": the processor choice's own argument.
class procBehavior : public compiler::selectedItemArgument {
public:
    procBehavior();
};
// A generic choice declared to have the enhanced core; a part's core follows
// from its "--cpu=".
class coreBehavior : public compiler::argumentWhile {
public:
    coreBehavior();
};
class doubleBehavior : public compiler::argumentWhile {
public:
    doubleBehavior();
};
// A generic choice declared to lack the RAMPZ register.
class flashBehavior : public compiler::argumentWhile {
public:
    flashBehavior();
};
// A part configured through the dialogs, with its external bus switched on.
class busBehavior : public compiler::argumentWhile {
public:
    busBehavior();
};
}  // namespace OIProcessor

namespace OIMemoryModel {
// "-mt", "-ms", "-ml" or "-mg". The selection goes out even when the part
// lacks the model: the page shows it greyed out and the user decides.
class behavior : public compiler::selectedItemArgument {
public:
    behavior();
};
}  // namespace OIMemoryModel

namespace OCCDefines {
// The library's bit definitions, asked for on the library page.
class bitsBehavior : public compiler::argumentWhile {
public:
    bitsBehavior();
};
}  // namespace OCCDefines

namespace OCCLangExt {
// Embedded C++ needs the C/EC++ library.
class ecppBehavior : public COHConf::enabledWhile<COHConf::Check> {
public:
    explicit ecppBehavior(const COHConf::Radio* libraryType);
};

// The positive "enable" box that replaced the "disable" one: its value is
// the retired box's, inverted.
class newEcppBehavior : public ecppBehavior {
public:
    newEcppBehavior(const COHConf::Radio* libraryType, const COHConf::Check* disabled)
        : ecppBehavior(libraryType), disabled_(disabled) {}
    bool convert(unsigned char* value, OptionContext& context) override;

private:
    const COHConf::Check* disabled_;
};

// The conformance choice that replaced two check boxes: the choice giving the
// same argument the two boxes gave.
class RadioBehavior : public COHConf::Radio::defaultBehavior {
public:
    RadioBehavior(const COHConf::Check* disableExtensions, const COHConf::Check* strict)
        : disableExtensions_(disableExtensions), strict_(strict) {}
    bool convert(COHConf::MultiState<unsigned char>* value, OptionContext& context) override;

private:
    const COHConf::Check* disableExtensions_;
    const COHConf::Check* strict_;
};
}  // namespace OCCLangExt

namespace OCCSignedChar {
// The plain-char choice that replaced the "signed" check box.
class RadioBehavior : public COHConf::Radio::defaultBehavior {
public:
    explicit RadioBehavior(const COHConf::Check* signedChar) : signedChar_(signedChar) {}
    bool convert(COHConf::MultiState<unsigned char>* value, OptionContext& context) override;

private:
    const COHConf::Check* signedChar_;
};
}  // namespace OCCSignedChar

namespace OCCMemoryUtilization {
// Constants in RAM need a data memory they can be placed in: not with the
// Tiny model, nor on parts that cannot have constants in data memory or
// have only their internal data memory.
class cirBehavior : public COHConf::enabledWhile<COHConf::Check> {
public:
    cirBehavior();
};

// A named part brings its own EEPROM: the box is ticked for it and only a
// generic choice leaves it to the user.
class eucBehavior : public COHConf::Check::defaultBehavior {
public:
    bool isEnabled(OptionContext& context) override;
    bool update(unsigned char* value, OptionContext& context) override;
};

// The EEPROM size: typed by the user for a generic choice (while EEPROM is
// used), the part's own size for a named part, which the compiler knows
// from "--cpu=" and is therefore not told.
class eueBehavior : public COHConf::Edit::defaultBehavior {
public:
    explicit eueBehavior(const COHConf::Check* used) : used_(used) {}
    bool isEnabled(OptionContext& context) override;
    bool update(CString* value, OptionContext& context) override;

private:
    const COHConf::Check* used_;
};
}  // namespace OCCMemoryUtilization

namespace OCCOptimization {
// "-z" (size) or "-s" (speed) with the level's digit.
class behavior : public COHConf::Radio::defaultBehavior {
public:
    explicit behavior(const COHConf::List* level) : level_(level) {}
    void generateArgs(const COHConf::MultiState<unsigned char>* value, std::span<const ArgSpec> args,
                      ArgumentList& arguments, OptionContext& context) override;

    // The digit of a level's item id; empty for an id no level has.
    static const char* LevelDigit(int levelId);

private:
    const COHConf::List* level_;
};

// Cross-call passes count when cross calls are forced, or when the highest
// size optimisation runs with cross calls allowed.
class ccpBehavior : public COHConf::enabledWhile<COHConf::List> {
public:
    struct Watched {
        const COHConf::Check* force;
        const COHConf::Radio* goal;
        const COHConf::List* level;
        const COHConf::CheckList* allowed;
    };
    explicit ccpBehavior(Watched watched);
};
}  // namespace OCCOptimization

namespace OCCPreprocFile {
// "--preprocess", with "=" and "c" (comments) and "l" (#line) when asked for.
class behavior : public compiler::listFileBehavior {
public:
    behavior(const COHConf::Edit* directory, const COHConf::Check* comments, const COHConf::Check* lines)
        : listFileBehavior(directory), comments_(comments), lines_(lines) {}

protected:
    CString Switch(OptionContext& context) const override;

private:
    const COHConf::Check* comments_;
    const COHConf::Check* lines_;
};
}  // namespace OCCPreprocFile

namespace OCCCList {
// "-l" with "C" (assembler mnemonics) or "c", then "N" without diagnostics.
class behavior : public compiler::listFileBehavior {
public:
    behavior(const COHConf::Edit* directory, const COHConf::Check* mnemonics, const COHConf::Check* messages)
        : listFileBehavior(directory), mnemonics_(mnemonics), messages_(messages) {}

protected:
    CString Switch(OptionContext& context) const override;

private:
    const COHConf::Check* mnemonics_;
    const COHConf::Check* messages_;
};
}  // namespace OCCCList

namespace OCCAssList {
// "-l" with one letter for source and runtime information: "A" both, "B"
// source only, "a" runtime information only, "b" neither.
class behavior : public compiler::listFileBehavior {
public:
    behavior(const COHConf::Edit* directory, const COHConf::Check* source, const COHConf::Check* runtimeInfo)
        : listFileBehavior(directory), source_(source), runtimeInfo_(runtimeInfo) {}

protected:
    CString Switch(OptionContext& context) const override;

private:
    const COHConf::Check* source_;
    const COHConf::Check* runtimeInfo_;
};
}  // namespace OCCAssList

// The include paths follow the runtime library family.
namespace OCCIncludePaths {
class behavior : public util::includePathsBehavior {
public:
    using includePathsBehavior::includePathsBehavior;
};
}  // namespace OCCIncludePaths
