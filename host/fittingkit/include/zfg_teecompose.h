// The part engine's tee composer: a tee laid on a straight run at a point of it, with its branch
// toward a given point, outlined (a preview, nothing created) or made, with the attribute record
// and initial settings the caller hands over. After each tee the composer tells the branch's
// vector (from where the tee stands on the run to the branch's end), which the caller's run goes
// on from.
#pragma once
#include <cstdint>

#include "bzicreate.h"
#include "geomtypes.h"
#include "zfg_compose.h"

class ZFG_CBziTBranchCompose : public ZFG_CBziBentCompose {
 public:
  // Outlines the tee of the part code: `at` where it stands, `runStart` and `runEnd` points on
  // the run on either side of it, `branchTo` a point the branch heads for. 0 when the outline was
  // made (its figures then by GetFig), non-zero when the engine cannot make it.
  int PreBziCreate(const char* code, const tagRPT3& at, const tagRPT3& runStart, const tagRPT3& runEnd,
                   const tagRPT3& branchTo, uint8_t display);
  // Makes the tee on the same points: the member made, none when it cannot be made.
  B_FigNode* BziCreate(const char* code, const tagRPT3& at, const tagRPT3& runStart, const tagRPT3& runEnd,
                       const tagRPT3& branchTo, uint8_t display);
  // The branch of the last tee outlined or made: from its origin on the run to the branch's end;
  // 0 when there is none.
  int GetBraVect(tagRVCT3* out) const;

 private:
  tagACD_BziCreateParm* teeRecord(const char* code, const tagRPT3& at, const tagRPT3& runStart,
                                  const tagRPT3& runEnd, const tagRPT3& branchTo, uint8_t display);
  tagRVCT3 m_bra{};
  int m_hasBra = 0;
};
