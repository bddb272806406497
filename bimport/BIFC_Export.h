// Export marker of bimport: the library is built with hidden symbols, and only what carries
// this marker (the five import functions, the exported classes) is visible to the host and to
// bimequip.
#pragma once

#define BIFC_API __attribute__((visibility("default")))
// Plain C name of an exported function.
#define BIFC_C_API extern "C" BIFC_API
