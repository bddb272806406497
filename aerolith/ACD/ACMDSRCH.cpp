// The command lookup export, the table of aerolith's 63 commands and their step tables.
#include "ACMDSRCH.h"
#include <cstring>

ACMD_SOURCE_INFO(".\\ACD\\ACMDSRCH.cpp");

// Every command's step table starts with its handlers empty; the command's own source file
// fills them with ACMD_STEP. The drivers below are the frame's; a command's file may define its
// own driver of the same name instead, which then takes the place of this one.
#define ACMD_DEFINE_COMMAND(row, ident, driver, n, site, empty)                        \
  constinit tagACMD_CmdSteps acmdSteps_##ident = {1, 0, {}, {}, n, site, empty, nullptr}; \
  __attribute__((weak)) int driver(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdSteps_##ident); }
ACMD_COMMAND_LIST(ACMD_DEFINE_COMMAND)
#undef ACMD_DEFINE_COMMAND

#define ACMD_TABLE_ROW(row, ident, driver, n, site, empty) {#ident, driver},
const tagACMD_CmdEntry acmdCmdTable[ACMD_CMD_COUNT] = {ACMD_COMMAND_LIST(ACMD_TABLE_ROW)};
#undef ACMD_TABLE_ROW

int16_t acmdSearchState = ACMD_SEARCH_UNCHECKED;

int acmdRunCommand(tagBCD_IF_Item* item, tagACMD_CmdSteps& steps) {
  uint32_t base = steps.source ? steps.source->base() : acmdSourceInfo.base();
  int result = acmdRunDriver(item, &steps.status, &steps.stepNo, steps.matrix, steps.funcs, steps.count, base,
                             steps.site);
  // A step whose handler this build does not carry yet (one that is not meant to stay empty)
  // tells the host so through the event's error, apart from a step that failed.
  int k = steps.stepNo - (ACMD_STEP_BASE + 1);
  if (result == 0 && item->error == 0 && k >= 0 && k < steps.count && !steps.funcs[k] &&
      !(steps.emptyMask & (1u << k))) {
    item->error = ERROR_CALL_NOT_IMPLEMENTED;
    SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
  }
  return result;
}

namespace {
// Names are compared as NUL-terminated texts within their 12 bytes, byte for byte.
bool sameName(const char* a, const char* b) { return std::strncmp(a, b, sizeof(tagACMD_CmdEntry::name)) == 0; }

int searchFailed(tagACMD_SearchItem* item, uint32_t code, uint32_t site) {
  item->error = int32_t(code);
  SetLastError(code);
  ACMD_MARK(site);
  return 0;
}
}  // namespace

int acmdSearchTable(tagACMD_SearchItem* item, const tagACMD_CmdEntry* table, int rows, int16_t* state) {
  int16_t code = item->code;
  item->code = ACMD_SEARCH_CODE_OUT;
  if (code != ACMD_SEARCH_CODE_IN) return searchFailed(item, ACMD_ERR_SEARCH_CODE, 398);

  // The names are compared once in the table's life, on the first proper request.
  if (*state == ACMD_SEARCH_UNCHECKED) {
    *state = ACMD_SEARCH_DISTINCT;
    for (int i = 0; i < rows; ++i) {
      for (int j = i + 1; j < rows; ++j) {
        if (sameName(table[i].name, table[j].name)) {
          *state = ACMD_SEARCH_DUPLICATE;
          break;
        }
      }
    }
  }
  if (*state == ACMD_SEARCH_DUPLICATE) return searchFailed(item, ACMD_ERR_SEARCH_DUP, 420);

  for (int i = 0; i < rows; ++i) {
    if (sameName(item->name, table[i].name)) {
      item->driver = table[i].driver;
      item->error = 0;
      return 1;
    }
  }
  return searchFailed(item, ACMD_ERR_SEARCH_NAME, 436);
}

extern "C" int Aerolith_Search(tagACMD_SearchItem* item) {
  return acmdSearchTable(item, acmdCmdTable, ACMD_CMD_COUNT, &acmdSearchState);
}
