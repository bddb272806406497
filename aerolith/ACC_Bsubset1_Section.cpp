// Members of "bsubset" picked in a section view of an open plan: the points and the members the
// section shows, in the plan, and the plan's preview shown in the section (see ACC_Bsubset1.h).
#include <algorithm>
#include <vector>

#include "ACC_Bsubset1.h"
#include "ACC_FigNode.h"
#include "ACD/AcmdAslb.h"
#include "ACD/Acmdrolb.h"
#include "bgb_danmen.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "stepkit.h"

const tagBGB_Danmen* acsbPlanSection(int16_t zid) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  if (!zum || zum->GetSide()->GetKindOfPlan() != BGB_PLAN_SECTION) return nullptr;
  const tagBGB_Danmen* d = zum->GetSide()->GetDanmenInf();
  return d && d->plan ? d : nullptr;
}

tagRPT3 acsbSectionPick(const tagBGB_Danmen* d, const tagRPT& pick, const tagRPT3* keep) {
  // The depth of the section's cut line, or of the point kept when the section is seen square
  // from the front or the side.
  const tagRPT3 onLine = keep && (d->kind == 1 || d->kind == 2) ? *keep : tagRPT3{d->p1.x, d->p1.y, 0};
  tagRPT3 line{};
  bgbDanmenToSection(d, &onLine, &line);
  return tagRPT3{pick.x, pick.y, line.z};
}

tagRPT3 acsbSectionToPlan(const tagBGB_Danmen* d, const tagRPT& pick, const tagRPT3* keep) {
  const tagRPT3 sec = acsbSectionPick(d, pick, keep);
  tagRPT3 out{pick.x, pick.y, 0};
  bgbDanmenToPlan(d, &sec, &out);
  return out;
}

tagRPT3 acsbPlanToSection(const tagBGB_Danmen* d, const tagRPT3& plan) {
  tagRPT3 out = plan;
  bgbDanmenToSection(d, &plan, &out);
  return out;
}

void acsbProjectToSection(const tagBGB_Danmen* d, B_CListForm* list) {
  if (!d || !list) return;
  for (B_CListForm::Node* n = list->GetFirstNode(); n; n = list->GetNextNode(n)) {
    if (!n->form) continue;
    for (uint32_t i = 0; i < n->form->GetNum(); ++i) n->form->SetPt(i, acsbPlanToSection(d, n->form->GetPt(i)));
  }
}

B_FigNode* acsbPlanMember(const tagBGB_Danmen* d, B_FigNode* shown) {
  if (!d || !d->plan || !shown || bfigIsAlive(shown) != 1) return nullptr;
  B_FigNode* m = acmdRouteFindConnectedNode(shown, d->plan->zid);
  return m && m != shown && bfigIsAlive(m) == 1 && bfigGetNodeZum(m) == d->plan ? m : nullptr;
}

tagRPT3 ACC_CBsubset1::ResolveInSection(const tagBGB_Danmen* d, const tagRPT& picked, int first, const tagRPT3* keep,
                                        bool inlinePart) {
  m_viewSection = d;
  m_depthTaken = false;
  tagRPT at = picked;
  if (inlinePart) ResolvePick(&at, &picked, first);
  else ResolveRunPick(&at, &picked, first);
  m_viewSection = nullptr;
  // The member met is the section's figure: the part goes into the plan member it shows.
  if (m_onMember && bfigGetNodeZum(m_onMember) != d->plan) m_onMember = acsbPlanMember(d, m_onMember);
  if (!m_depthTaken) return acsbSectionToPlan(d, at, keep);
  const tagRPT3 sec{at.x, at.y, m_depth};
  tagRPT3 out{};
  bgbDanmenToPlan(d, &sec, &out);
  return out;
}

tagRPT3 ACC_CBsubset1::ResolveSectionRunPick(const tagBGB_Danmen* d, const tagRPT& picked, int first,
                                             const tagRPT3* keep) {
  return ResolveInSection(d, picked, first, keep, false);
}

tagRPT3 ACC_CBsubset1::ResolveSectionInlinePick(const tagBGB_Danmen* d, const tagRPT& picked, int first,
                                                const tagRPT3* keep) {
  return ResolveInSection(d, picked, first, keep, true);
}

tagRPT3 ACC_CBsubset1::SectionPreviewPoint(const tagBGB_Danmen* d, const tagRPT& cursor) const {
  if (m_area || m_posPt.empty()) return acsbSectionToPlan(d, cursor, nullptr);
  return acsbSectionToPlan(d, m_posPt.size() == 1 ? Squared(cursor) : cursor, &m_posPt.back());
}

int ACC_CBsubset1::SectionPoint(int16_t zid, const tagRPT& point, const tagRPT3* keep, tagRPT3* out,
                                BGB_CSheet** sheet) const {
  const tagBGB_Danmen* d = acsbPlanSection(zid);
  if (!d || !out) return 0;
  *out = acsbSectionToPlan(d, point, keep);
  if (sheet) *sheet = acmdBsubsetPlanSheet(zid);
  return 1;
}
