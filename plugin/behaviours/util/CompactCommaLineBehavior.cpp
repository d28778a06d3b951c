/*
 * Compacts the edit's comma list and emits the template at index 0 with it as suffix; an empty
 * compact text emits nothing.
 */
#include "behaviours/util/CompactCommaLineBehavior.h"

namespace util {

void compactCommaLineBehavior::generateArgs(const CString* value, std::span<const ArgSpec> args,
                                            ArgumentList& arguments, OptionContext&) {
    CString compact = Compact(*value);
    if (!compact.IsEmpty()) EmitState(args, 0, arguments, compact);
}

CString compactCommaLineBehavior::Compact(const CString& list) {
    CString compact;
    int start = 0;
    // The "<=" lets a trailing comma give a last empty piece, which is dropped, and the loop ends
    // once start passes the length: " , x" gives "x".
    while (start <= list.GetLength()) {
        int comma = list.Find(',', start);
        int end = comma < 0 ? list.GetLength() : comma;
        CString piece = list.Mid(start, end - start);
        if (!piece.Trim().IsEmpty()) {
            if (!compact.IsEmpty()) compact += ',';
            compact += piece;
        }
        start = end + 1;
    }
    return compact;
}

}  // namespace util
