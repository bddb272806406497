// Construction and release of the refrigerant branch object, and the kind of fitting it makes.
#include "ACC_ReibaiBranch.h"
#include "ACC_SourceInfo.h"
#include "codekit.h"

// Building a branch sets its plain members to an empty state, and the fitting kind is worked out
// from the part's current settings at each call, not stored.
ACMD_SOURCE_INFO(".\\ACC_ReibaiBranch.cpp");

ACC_CReibaiBranch::ACC_CReibaiBranch() : word1(0), word2(0) {
  accBziAttrRecInit(&attr);
  accInitPointSetParm(&points);
  figures.DelAll();
  part.Clear();
  variant = 0;
  offset[0] = offset[1] = 0;
  leadPoint = tagRPT3{};
  lead[0] = lead[1] = tagRPT3{};
  result = nullptr;
  pending = 0;
  tapIndex = -1;
}

// The node that result points to is not deleted here.
ACC_CReibaiBranch::~ACC_CReibaiBranch() {
  figures.DelAll();
  part.Clear();
}

int accReibaiBranchKind(const ACC_CReibaiBranch* branch) {
  const ZGB_CShoki* shoki = branch ? branch->part.GetShoki() : nullptr;
  // Division 2 gives 288; division 1, like missing settings, gives 1280.
  if (shoki && shoki->reibai.GetBunkiKbn() == 2) return ACC_REIBAI_BRANCH_KIT;
  return ACC_REIBAI_BRANCH_TEE;
}
