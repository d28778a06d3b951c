#pragma once

#include <span>
#include <vector>

#include "options/Items.h"

// The variants of the output formats: one table shared by the format variant
// and the extra format variant lists. Each variant suits some formats only;
// the rule is data in the table, in terms of the selected format's id.
namespace linker {

// Which formats a variant suits: format id f = a (or b), f < a, or f neither a nor b.
struct VariantRule {
    enum Kind { FormatIs, FormatIsEither, FormatBelow, FormatIsNeither };
    Kind kind;
    int a;
    int b = -1;

    constexpr bool Allows(int format) const {
        switch (kind) {
            case FormatIs:
                return format == a;
            case FormatIsEither:
                return format == a || format == b;
            case FormatBelow:
                return format < a;
            case FormatIsNeither:
                return format != a && format != b;
        }
        return false;
    }
};

struct FormatVariantRow {
    const char* label;
    const char* argument;  // null: the variant adds no argument
    int id;
    VariantRule suits;
};

std::span<const FormatVariantRow> FormatVariants();
std::vector<COHConf::ListItem> FormatVariantItems();

inline constexpr int kVariantNone = 0;

}  // namespace linker
