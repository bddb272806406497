// The corner-form rule of the part engine (see zfg_elbchange.h).
#include "zfg_elbchange.h"

#include <cstring>
#include <string>

#include "codekit.h"
#include "figstore.h"
#include "partindex.h"
#include "bgbsys.h"

namespace {

constexpr uint8_t kRefrigerantCategory = 21;

// Only full ten-character codes are looked up, such as a four-character family plus "T91L00".
bool partTablesHold(const std::string& code) {
  if (code.size() != 10) return false;
  Z_CBziSrch srch;
  return srch.GetBziSrchData(code.c_str()) != 0;
}

}  // namespace

// Classes 2 and 3 always allow the change and other non-zero classes never do. For class 0 the
// part tables decide, and a usage out of range, missing settings or a short family name answers 1.
int zfigGetRootElbChangeable(uint8_t sysClass, int16_t usage) {
  if (sysClass == 2 || sysClass == 3) return 1;
  if (sysClass != 0) return 0;
  if (usage < 0 || usage >= ZGB_PIPE_YOTO_COUNT) return 1;
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  const ZGB_CShoki* shoki = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
  if (!shoki) return 1;
  const ZGB_CPipeYoto& row = shoki->pipeYoto[usage];
  if (row.code == kRefrigerantCategory) return partTablesHold("JREIR91S00") ? 1 : 0;
  // The length is capped at 4 because the family may fill its field with no terminator.
  const std::string family(row.jointFamily, strnlen(row.jointFamily, 4));
  if (family.size() != 4) return 1;
  return partTablesHold(family + "T91L00") || partTablesHold(family + "T91S00") ? 1 : 0;
}
