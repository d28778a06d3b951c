#pragma once

#include "platform/CList.h"
#include "platform/CString.h"

// A tool's command line as it is being built: one entry per argument, no
// quoting. Options append to it in registration order; a few insert at the
// head.
using ArgumentList = CList<CString>;
