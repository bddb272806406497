// The member parameter (abz_bziparm.h).
#include "abz_bziparm.h"

#include <algorithm>
#include <cstring>

#include "partindex.h"
#include "zfg_bziview.h"
#include "ventui.h"

namespace {

// The points a member takes: a straight, or a part that lies along its run (two opposite ends:
// valves, dampers, sockets), its two; a support the four corners of its hanger; another fitting
// one a connection end and its base point (at least two); another part without ends its two.
int32_t capacityOf(const tagZ_BziSrchData& d) {
  if ((d.flags & BZI_FLAG_STRAIGHT) || d.searchKind == BZI_SRCH_INLINE || d.searchKind == BZI_SRCH_REDUCER) return 2;
  if (zfigBziIsSupport(d.code)) return 4;
  return std::clamp<int32_t>(d.ends + 1, 2, 20);
}

}  // namespace

int AbzBziParm::LoadBziParm(const char* code) {
  const int found = SetAllData(code);
  const tagZ_BziSrchData& d = BziData();
  category = d.category;
  std::memset(kindName, 0, sizeof kindName);
  std::memcpy(kindName, d.name, std::min(sizeof kindName - 1, sizeof d.name));
  flagWH = (d.flags & BZI_FLAG_RECT) ? 1 : 0;
  flagDiameter = (d.flags & BZI_FLAG_ROUND) ? 1 : 0;
  flagThird = (d.flags & BZI_FLAG_PIPE) ? 1 : 0;
  flagRun = (d.flags & BZI_FLAG_STRAIGHT) ? 1 : 0;
  flagUndivided = flagRun && d.maxLength <= 0 ? 1 : 0;
  flagAlternate = d.searchKind == BZI_SRCH_REDUCER ? 1 : 0;
  // A member with a size table of its own takes its values in the values dialog.
  valueLimit = found && bXBzi ? 8 : 0;
  const bool sized = flagWH || flagDiameter || flagThird;
  takeOverMode = found && sized ? 1 : 0;
  allSlots = found && sized && flagRun ? 1 : 0;
  sizeSlots = found && sized ? std::clamp<int32_t>(d.ends, 1, 4) : 0;
  std::memset(takeOver, 0, sizeof takeOver);
  curRow = -3;
  inputActive = 0;
  SetPointCount(0);
  SetPointCapacity(found ? capacityOf(d) : 0);
  return found;
}

int AbzBziParm::GetBziParm() {
  if (!StsBziDll() || curIndex < 1 || curIndex > count) return 0;
  placeDir = AGB_sCSys.block.placeDir;
  basePoint = AGB_sCSys.block.basePoint;
  std::memset(takeOver, 0, sizeof takeOver);
  if (sizeSlots > 0) {
    // Point n is sized by the slot of its end: the first point by slot 0, the last by the last
    // slot; a run has one size along.
    curRow = flagRun ? 0 : std::min(curIndex - 1, sizeSlots - 1);
    takeOver[curRow] = 1;
  } else {
    curRow = -3;
  }
  curValue = int16_t(curRow);
  // The points of a run after its first keep to the run's line.
  if (snapRecord) snapRecord->snap = flagRun ? 1 : 0;
  inputActive = 1;
  return 1;
}

int AbzBziParm::ReqBziParm() {
  if (!StsBziDll()) return 0;
  if (curIndex >= 1) return GetBziParm();
  placeDir = AGB_sCSys.block.placeDir;
  basePoint = AGB_sCSys.block.basePoint;
  return 1;
}
