// The tee composer of the refrigerant branch take-out (zfg_teecompose.h).
#include "zfg_teecompose.h"

#include "figstore.h"

tagACD_BziCreateParm* ZFG_CBziTBranchCompose::teeRecord(const char* code, const tagRPT3& at, const tagRPT3& runStart,
                                                        const tagRPT3& runEnd, const tagRPT3& branchTo,
                                                        uint8_t display) {
  // A tee is laid from where it stands over the run's two sides and the branch's point.
  tagACD_BziCreateParm* parm = record(code, at, runStart, runEnd, 2, display);
  parm->pts[2] = branchTo;
  return parm;
}

int ZFG_CBziTBranchCompose::PreBziCreate(const char* code, const tagRPT3& at, const tagRPT3& runStart,
                                         const tagRPT3& runEnd, const tagRPT3& branchTo, uint8_t display) {
  m_hasBra = 0;
  if (!m_sheet || !m_attr) return FIG_MSG_REFUSED;
  const int r = ZFG_CBziCreateNormal::PreBziCreate(teeRecord(code, at, runStart, runEnd, branchTo, display));
  // The engine answers the tee's origin, then its ends: the run's two and the branch's.
  if (r != 0 || GetPtNum() < 4) return FIG_MSG_REFUSED;
  m_bra = tagRVCT3{GetPt(0), GetPt(3)};
  m_hasBra = 1;
  return 0;
}

B_FigNode* ZFG_CBziTBranchCompose::BziCreate(const char* code, const tagRPT3& at, const tagRPT3& runStart,
                                             const tagRPT3& runEnd, const tagRPT3& branchTo, uint8_t display) {
  if (!m_sheet || !m_attr) return nullptr;
  B_FigNode* made = ZFG_CBziCreateNormal::BziCreate(teeRecord(code, at, runStart, runEnd, branchTo, display));
  if (!made || bfigIsAlive(made) != 1) return nullptr;
  return made;
}

int ZFG_CBziTBranchCompose::GetBraVect(tagRVCT3* out) const {
  if (!m_hasBra) return 0;
  if (out) *out = m_bra;
  return 1;
}
