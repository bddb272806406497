// The search over a command table, shared by the command libraries' lookup exports.
#include "AcmdSearch.h"
#include <cstring>

namespace {
// Names are compared as NUL-terminated texts within their 12 bytes, byte for byte.
bool sameName(const char* a, const char* b) { return std::strncmp(a, b, sizeof(tagACMD_CmdEntry::name)) == 0; }

int searchFailed(tagACMD_SearchItem* item, uint32_t code, uint32_t site, const tagACMD_SearchFaults& f) {
  item->error = int32_t(code);
  SetLastError(code);
  ldbgSetMarkErr((f.source ? f.source->base() : 0u) | 0x80000000u | site);
  return 0;
}
}  // namespace

int acmdSearchTableWith(tagACMD_SearchItem* item, const tagACMD_CmdEntry* table, int rows, int16_t* state,
                        const tagACMD_SearchFaults& faults) {
  int16_t code = item->code;
  item->code = ACMD_SEARCH_CODE_OUT;
  if (code != ACMD_SEARCH_CODE_IN) return searchFailed(item, faults.errCode, faults.siteCode, faults);

  // The names are compared once in the table's life, on the first proper request.
  if (*state == ACMD_SEARCH_UNCHECKED) {
    *state = ACMD_SEARCH_DISTINCT;
    for (int i = 0; i < rows && *state == ACMD_SEARCH_DISTINCT; ++i) {
      for (int j = i + 1; j < rows; ++j) {
        if (sameName(table[i].name, table[j].name)) {
          *state = ACMD_SEARCH_DUPLICATE;
          break;
        }
      }
    }
  }
  if (*state == ACMD_SEARCH_DUPLICATE) return searchFailed(item, faults.errDup, faults.siteDup, faults);

  for (int i = 0; i < rows; ++i) {
    if (sameName(item->name, table[i].name)) {
      item->driver = table[i].driver;
      item->error = 0;
      return 1;
    }
  }
  return searchFailed(item, faults.errName, faults.siteName, faults);
}
