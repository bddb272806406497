// The command lookup shared by the command libraries: the request record the host passes, one
// row of a command table, and the search over a table with the library's own error codes.
#pragma once
#include <cstddef>
#include <cstdint>
#include "corekit.h"
#include "stepkit.h"

// The host's lookup request: code 1000 in, 1001 out; error 0 or the lookup's error; the
// command name inline; the driver out (written only on success).
struct tagACMD_SearchItem {
  int16_t code;
  int32_t error;
  char name[12];
  BCD_StepFunc driver;
};
static_assert(offsetof(tagACMD_SearchItem, error) == offsetof(BCD_CmdSearchItem, error) &&
              offsetof(tagACMD_SearchItem, name) == offsetof(BCD_CmdSearchItem, name) &&
              offsetof(tagACMD_SearchItem, driver) == offsetof(BCD_CmdSearchItem, driver) &&
              sizeof(tagACMD_SearchItem) == sizeof(BCD_CmdSearchItem));

// One row of a command table: the name padded with NULs (at most 11 characters) and its driver.
struct tagACMD_CmdEntry {
  char name[12];
  BCD_StepFunc driver;
};

constexpr int16_t ACMD_SEARCH_CODE_IN = 1000;
constexpr int16_t ACMD_SEARCH_CODE_OUT = 1001;

// Search state of a table: 0 names not compared yet, 1 all distinct, 2 a name occurs twice
// (every lookup fails from then on).
enum : int16_t { ACMD_SEARCH_UNCHECKED = 0, ACMD_SEARCH_DISTINCT = 1, ACMD_SEARCH_DUPLICATE = 2 };

// What a library's lookup reports for its three failures: the error codes (into the request and
// the thread's last error) and the sites of the diagnostic marks, with the error base of the
// library's lookup source file.
struct tagACMD_SearchFaults {
  uint32_t errCode, errDup, errName;      // wrong request code, a name twice, name not found
  uint32_t siteCode, siteDup, siteName;   // mark = base | 0x80000000 | site
  const LDE_CSourceInfo* source;
};

// The lookup over one table: writes 1001 into the code, compares the table's names once in its
// life (on the first request with code 1000), then finds the request's name byte for byte.
// 1 with the driver filled and error 0; 0 with the failure's code in the request.
int acmdSearchTableWith(tagACMD_SearchItem* item, const tagACMD_CmdEntry* table, int rows, int16_t* state,
                        const tagACMD_SearchFaults& faults);
