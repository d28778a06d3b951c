/*
 * Loads a pending string once, on first read, and keeps it.
 */
#include "resources/ResourceText.h"

#include "resources/LoadStr.h"

const CString& ResourceText::Get() const {
    if (pendingId != 0) {
        text = CString(LoadStr(static_cast<unsigned>(pendingId)));
        pendingId = 0;
    }
    return text;
}
