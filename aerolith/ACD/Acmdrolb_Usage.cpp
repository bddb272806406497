// Route library: usage rows, current sizes, standard straight lengths and family groups.
#include <cfloat>
#include <cstring>

#include "Acmdrolb.h"
#include "AcmdRouteHost.h"
#include "bziattr.h"
#include "bzicreate.h"
#include "codekit.h"
#include "corekit.h"
#include "figstore.h"
#include "framekit.h"
#include "member_msgs.h"
#include "ventui.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

// Translates between the usage rows, sizes and standard lengths of the settings and the values the
// route functions work with. A usage is a row index into the pipe or the duct table, and the
// system class decides which, so the two have to travel together. Where a caller leaves class or
// usage open, the current ones are filled in, class first. A failed row search gives 0xFFFF, which
// reads as -1 once stored in a signed usage, and the row code lookup answers -1 for it.
static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_Usage");

// Returns the first row that is in use and carries the code, so a duplicate further down is not
// reached. The rectangular and round classes share one duct table; another class, null settings or
// no match gives 0xFFFF.
uint16_t acmdFindYotoIndexIn(const ZGB_CShoki* shoki, uint8_t sysClass, uint8_t code) {
  if (!shoki) return 0xFFFF;
  if (sysClass == ACD_SYS_PIPING) {
    for (int r = 0; r < ZGB_PIPE_YOTO_COUNT; ++r) {
      const ZGB_CPipeYoto& row = shoki->pipeYoto[r];
      if (row.inUse == 1 && row.code == code) return static_cast<uint16_t>(r);
    }
    return 0xFFFF;
  }
  if (sysClass == ACD_SYS_RECT || sysClass == ACD_SYS_ROUND) {
    for (int r = 0; r < ZGB_DUCT_YOTO_COUNT; ++r) {
      const ZGB_CDuctYoto& row = shoki->ductYoto[r];
      if (row.inUse == 1 && row.code == code) return static_cast<uint16_t>(r);
    }
  }
  return 0xFFFF;
}

uint16_t acmdFindYotoIndex(BGB_CZum* zum, uint8_t sysClass, uint8_t code) {
  return acmdFindYotoIndexIn(zum ? acmdShokiOf(zum) : nullptr, sysClass, code);
}

// True says that usage was written, not that a row was found: a failed search leaves -1 there.
// When it returns false, usage is untouched.
bool acmdTrialPipeUsage(BGB_CZum* zum, int32_t mode, bool pipe, int16_t* usage) {
  if (!pipe || (mode != 3 && mode != 4)) return false;
  *usage = static_cast<int16_t>(acmdFindYotoIndex(zum, 0, 25));
  return true;
}

// Class 0 makes this and the next function search the pipe rows.
uint16_t acmdFindDuctYoto24(BGB_CZum* zum) { return acmdFindYotoIndex(zum, 0, 24); }
uint16_t acmdFindDuctYoto21(BGB_CZum* zum) { return acmdFindYotoIndex(zum, 0, 21); }

// Resolves the caller's class and usage in place, even when there is no parm or attribute record
// to copy them to.
void acmdSetPartYotoDefault(uint8_t* sysClass, int16_t* usage, tagACD_BziCreateParm* parm) {
  // The class must be settled first, because the default usage is looked up by it.
  if (*sysClass == ACD_SYS_CURRENT) *sysClass = acmdCurSysClass();
  // The cast is needed: a signed -1 would be promoted to int and never equal 0xFFFF.
  if (static_cast<uint16_t>(*usage) == 0xFFFF) *usage = acmdCurUsage(*sysClass);
  if (!parm || !parm->attr) return;
  parm->attr->sysKind = *sysClass;
  // Classes from 6 up have no usage slot to write here, though their class is still recorded.
  if (*sysClass < 6) parm->attr->usage[*sysClass] = *usage;
}

void acmdRouteGetCurrentSize(uint8_t runKind, tagACD_RouteSize* out) {
  const AGB_CSettingsBlock& b = AGB_sCSys.block;
  switch (runKind) {
    case ACD_RUN_RECT:
      out->size1 = b.wh[0][0];
      out->size2 = b.wh[0][1];
      break;
    case ACD_RUN_ROUND:
      out->size1 = b.diameter[0];
      out->size2 = b.diameter[1];
      break;
    case ACD_RUN_REFR:
      // Tube kinds 16 and 17 fill one of the two sizes and leave the other as the caller had it,
      // so out should be initialised beforehand.
      if (b.tubeKind == 16) {
        out->sizeA = b.gasOnly;
      } else if (b.tubeKind == 17) {
        out->sizeB = b.liquidOnly;
      } else {
        out->sizeA = b.gas[0];
        out->sizeB = b.liquid[0];
      }
      break;
    default:
      out->size1 = b.pipe[0];
      out->size2 = b.pipe[1];
  }
}

// Writes straight into the shared settings block, in the same layout the getter reads. For tube
// kinds 16 and 17 the size that does not apply is ignored.
void acmdRouteSetCurrentSize(uint8_t runKind, const tagACD_RouteSize* in) {
  AGB_CSettingsBlock& b = AGB_sCSys.block;
  switch (runKind) {
    case ACD_RUN_RECT:
      b.wh[0][0] = in->size1;
      b.wh[0][1] = in->size2;
      break;
    case ACD_RUN_ROUND:
      b.diameter[0] = in->size1;
      b.diameter[1] = in->size2;
      break;
    case ACD_RUN_REFR:
      if (b.tubeKind == 16) {
        b.gasOnly = in->sizeA;
      } else if (b.tubeKind == 17) {
        b.liquidOnly = in->sizeB;
      } else {
        b.gas[0] = in->sizeA;
        b.liquid[0] = in->sizeB;
      }
      break;
    default:
      b.pipe[0] = in->size1;
      b.pipe[1] = in->size2;
  }
}

// DBL_MAX stands for no value, on null settings or a kind above 3, so test for it before doing
// arithmetic with the result.
double acmdGetShokiKindValueIn(const ZGB_CShoki* shoki, uint8_t kind, int32_t equip) {
  if (!shoki || kind > 3) return DBL_MAX;
  // Sanitary settings keep their kinds 2 and 3 in the first two lengths.
  const ZGB_CGeneral& g = shoki->general;
  int16_t len;
  // Kind 3 gives the round length under equipment 6 but the pipe length elsewhere; kind 0 gives
  // the pipe length under 6 and the rectangular one elsewhere.
  if (equip == 6) len = kind == 2 ? g.stdLenRect : (kind == 3 ? g.stdLenRound : g.stdLenPipe);
  else len = kind == 0 ? g.stdLenRect : (kind == 1 ? g.stdLenRound : g.stdLenPipe);
  return static_cast<double>(len);
}

// Equipment 0 means the current one: its number still has to be passed on, since it decides how
// the kinds are mapped.
double acmdGetShokiKindValue(uint8_t kind, int16_t equip) {
  if (equip != 0)
    return acmdGetShokiKindValueIn(ZGB_sCSys.GetShokiEqup(equip), kind, equip);
  return acmdGetShokiKindValueIn(acmdShokiOf(nullptr), kind, BGB_sCSys.curEquip);
}

// Kind 1 has no flag and gives 0, the same as null settings.
int acmdGetShokiKindFlagIn(const ZGB_CShoki* shoki, uint8_t kind) {
  if (!shoki) return 0;
  if (kind == 0) return shoki->general.sizeFlagRect;
  if (kind == 2 || kind == 3) return shoki->general.sizeFlagPipe;
  return 0;
}

int acmdGetShokiKindFlag(uint8_t kind) { return acmdGetShokiKindFlagIn(acmdShokiOf(nullptr), kind); }

// Whatever is neither rectangular nor round falls in the pipe group 0x2000, or in 0x3000 while the
// panel has a reibai index.
uint16_t acmdRouteFamilyGroup(uint8_t sysClass) {
  if (sysClass == ACD_SYS_CURRENT) sysClass = acmdCurSysClass();
  if (sysClass == ACD_SYS_RECT) return 0x0000;
  if (sysClass == ACD_SYS_ROUND) return 0x1000;
  return acmdRoutePanelReibaiIndex() != -1 ? 0x3000 : 0x2000;
}

namespace {
// Classification of a usage row (pipe rows for class 0, duct rows for classes 2 and 3).
int16_t rowCode(const ZGB_CShoki* shoki, uint8_t sysClass, int16_t row) {
  // Rejecting negative rows here lets callers pass an unresolved usage of -1. The upper bound is
  // tested per table, as each has its own row count.
  if (!shoki || row < 0) return -1;
  if (sysClass == ACD_SYS_PIPING) {
    if (row >= ZGB_PIPE_YOTO_COUNT) return -1;
    return shoki->pipeYoto[row].code;
  }
  if (row >= ZGB_DUCT_YOTO_COUNT) return -1;
  return shoki->ductYoto[row].code;
}
}  // namespace

int16_t acmdYotoRowCode(const ZGB_CShoki* shoki, uint8_t sysClass, int16_t row) {
  return rowCode(shoki, sysClass, row);
}

// A category of -1 asks for the code of the current usage; another value is kept as given.
// reibIndex is written for family 0x3000 alone and otherwise keeps the caller's value.
void acmdRouteFamilyAndCategory(tagACD_FamilyUsageRec* rec, uint8_t sysClass, int16_t category) {
  rec->category = category;
  if (sysClass == ACD_SYS_CURRENT) sysClass = acmdCurSysClass();
  const ZGB_CShoki* shoki = acmdShokiOf(nullptr);
  if (sysClass == ACD_SYS_RECT || sysClass == ACD_SYS_ROUND) {
    rec->family = sysClass == ACD_SYS_RECT ? 0x0000 : 0x1000;
    if (category == -1) rec->category = rowCode(shoki, sysClass, acmdCurUsage(sysClass));
    return;
  }
  rec->family = 0x2000;
  if (category == -1) rec->category = rowCode(shoki, ACD_SYS_PIPING, acmdCurUsage(ACD_SYS_PIPING));
  if (acmdRoutePanelReibaiIndex() != -1) {
    rec->family = 0x3000;
    rec->reibIndex = 0;
  }
}

// Two conditions meet: the current pipe usage has code 2, and the usage passed in has code 0, 1,
// 24 or 28. Both rows are read from the same settings.
int acmdRouteUseShoeTee(int16_t usage) {
  if (usage < 0 || acmdCurSysClass() != ACD_SYS_PIPING) return 0;
  const ZGB_CShoki* shoki = acmdShokiOf(nullptr);
  if (rowCode(shoki, ACD_SYS_PIPING, acmdCurUsage(ACD_SYS_PIPING)) != 2) return 0;
  int16_t c = rowCode(shoki, ACD_SYS_PIPING, usage);
  return c == 0 || c == 1 || c == 24 || c == 28 ? 1 : 0;
}

// Works from the usage stored on the member and the settings for its own drawing and kind, not
// from the current usage. A row with code 1 gives 1 for a FIG_KIND_MEMBER_600 figure and 0 for a
// FIG_KIND_MEMBER one; code 24 gives 1 for both.
int acmdGetMemberYotoCategory(B_FigNode* node) {
  if (!node || !bfigIsAlive(node)) return 0;
  uint32_t kind = bfigHandleID(node);
  if (kind != FIG_KIND_MEMBER && kind != FIG_KIND_MEMBER_600) return 0;
  ZBA_Route route{};
  if (!acmdQueryAttr(node, BZA_ROUTE, &route)) return 0;
  if (route.usage < 0 || route.usage >= 60) return 0;
  const ZGB_CShoki* shoki = ZGB_sCSys.GetShokiFigEqup(kind, bfigGetNodeZum(node));
  int16_t c = rowCode(shoki, ACD_SYS_PIPING, route.usage);
  if (kind == FIG_KIND_MEMBER_600) return c == 0 || c == 1 || c == 24 || c == 28 ? 1 : 0;
  return c == 24 ? 1 : 0;
}
