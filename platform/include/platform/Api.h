#pragma once

// Everything the platform library offers is visible across the shared
// library boundary; the plug-in and the host both link against it.
#define PLATFORM_API __attribute__((visibility("default")))
