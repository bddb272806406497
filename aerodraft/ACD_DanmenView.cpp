// The section rebuild: the old section's figures go into a hidden work drawing that plays the
// plan, a new drawing is set up like the old section and cut from the work drawing as seen from
// the chosen side, the links and placement groups are carried over and the old section closes.
#include <cfloat>
#include <cmath>
#include <cstring>
#include <vector>

#include "ACC_SourceInfo.h"
#include "ACC_ZumView.h"
#include "ACD_Danmen.h"
#include "ACD_DanmenDir.h"
#include "bcmncancel.h"
#include "bgb_sheetcontrol.h"
#include "bgbwick.h"
#include "binitsheet.h"
#include "bpg_placegroup.h"
#include "bsel.h"
#include "figplace.h"
#include "forms.h"
#include "framekit.h"

ACMD_SOURCE_INFO(".\\ACD_DanmenView.cpp");

namespace {

// Whether a top-level figure takes part: alive, with an area and shown somewhere.
bool shownFigure(B_FigNode* f, tagRAREA* area) {
  if (!bfigIsAlive(f)) return false;
  tagRAREA a{1e50, 1e50, -1e50, -1e50};
  if (!bfigGetNodeArea(f, &a) || a.x2 < a.x1 || a.y2 < a.y1) return false;
  BOB_CLocationParm loc;
  if (bobjSend(f, BGB_MSG_LOCATION, &loc) != 0 || loc.count < 1) return false;
  if (area) *area = a;
  return true;
}

// The lowest and highest third coordinate of a figure and the figures below it.
bool depthExtent(B_FigNode* f, double* lo, double* hi) {
  bool any = false;
  std::vector<B_FigNode*> todo{f};
  B_CAEAR<B_FigNode*> kids;
  while (!todo.empty()) {
    B_FigNode* n = todo.back();
    todo.pop_back();
    B_CFormVctPt form;
    if (bobjGetForm(n, &form))
      for (const tagRPT3& p : form.Points()) {
        *lo = std::min(*lo, p.z);
        *hi = std::max(*hi, p.z);
        any = true;
      }
    kids.RemoveAll();
    bfigGetChildren(n, &kids);
    for (int i = 0; i < int(kids.GetSize()); ++i) todo.push_back(kids[i]);
  }
  return any;
}

bool overlaps(const tagRAREA& a, const tagRAREA& b) {
  return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

}  // namespace

tagRPT acmdDanmenRefPoint(const tagBGB_Danmen& d, double cx, double cy, double h) {
  switch (d.kind) {
    case 1: return {cx, -h};
    case 2: return {h, cy};
    case 3: {
      const double a = std::atan2(d.p2.y - d.p1.y, d.p2.x - d.p1.x);
      return {h * std::sin(a) + cx * std::cos(a), cx * std::sin(a) - h * std::cos(a)};
    }
    default: return {0, 0};
  }
}

int acmdDanmenProject(BGB_CZum* source, BGB_CZum* target, int flag, B_FigNode** out) {
  if (!source || !target) return 0;
  std::vector<B_FigNode*> figures;
  for (BFG_CWalkTop w(source); w.Current(); w.Next()) figures.push_back(w.Current());
  int sent = 0;
  for (B_FigNode* f : figures) {
    if (!shownFigure(f, nullptr)) continue;
    BPG_CPlaceGroup::Instance()->SetMode(0);
    tagBGB_DanmenProjParm parm;
    parm.zid = target->zid;
    if (bobjSend(f, flag ? BGB_MSG_DANMEN_FROM_PLAN : BGB_MSG_DANMEN_TO_PLAN, &parm) == FIG_MSG_REFUSED) return 0;
    if (out && *out == f) *out = parm.out;
    // The user may stop the projection; every tenth figure asks.
    if (sent++ % 10 == 0 && bcmnCancel(1)) return -1;
  }
  return 1;
}

BGB_CZum* acmdDanmenChangeView(BGB_CZum* s, uint8_t choice, B_FigNode** out) {
  if (out) *out = nullptr;
  BWD_CWnd* view = s ? bgbWidToPtr(s->zid, bgbZumCurWid(s)) : nullptr;
  tagRAREA full;
  const tagBGB_Danmen* rec = s ? s->side.GetDanmenInf() : nullptr;
  if (!view || !rec || !bwndGetFullArea(view, &full)) return nullptr;
  const double cx = std::trunc((full.x1 + full.x2) / 2) / s->coord.unitX;
  const double cy = std::trunc((full.y1 + full.y2) / 2) / s->coord.unitY;
  const tagRAREA seen{full.x1 / s->coord.unitX, full.y1 / s->coord.unitY, full.x2 / s->coord.unitX,
                      full.y2 / s->coord.unitY};
  // The mean depth of the figures the window shows.
  double sum = 0;
  int count = 0;
  B_FigNode* middle = nullptr;
  for (BFG_CWalkTop w(s); w.Current(); w.Next()) {
    B_FigNode* f = w.Current();
    BGB_CSheet* sheet = bfigGetNodeSheet(f);
    tagRAREA a;
    if (!sheet || !sheet->IsNowDispOn() || !shownFigure(f, &a) || !overlaps(a, seen)) continue;
    // Reference lines and texts lie on the sheet: they have no depth of their own.
    const uint32_t kind = bfigHandleID(f) & 0xFFFF;
    if (kind == BWICK_KIND || kind == FIG_KIND_TEXT) continue;
    double lo = DBL_MAX, hi = -DBL_MAX;
    if (!depthExtent(f, &lo, &hi)) continue;
    sum += (lo + hi) / 2;
    ++count;
    middle = f;
  }
  const double h = count ? sum / count : 0.0;
  if (out) *out = middle;
  if (acmdDanmenViewDir(s) == (choice & 3)) return s;
  const tagRPT ref = acmdDanmenRefPoint(*rec, cx, cy, h);
  const double t = ref.x, o = ref.y;
  int32_t kind = 0;
  tagRPT p1, p2, p3;
  switch (choice) {
    case 4: kind = 1, p1 = {t, o}; break;
    case 1: kind = 2, p1 = {t, o}; break;
    case 2: kind = 3, p1 = {t - 1, o}, p2 = {t + 1, o}, p3 = {t, o - 1}; break;
    case 3: kind = 3, p1 = {t, o - 1}, p2 = {t, o + 1}, p3 = {t + 1, o}; break;
    default: return nullptr;
  }
  BGB_CZum* plan = nullptr;
  if (const int16_t key = s->side.GetConnectKeyToHeimen(); key && rec->plan) plan = BGB_CConnctZumCtl(s).GetZum(key);
  const double value = rec->value;
  BGB_CZum* n = acmdDanmenBuild(s, plan, out, choice, cx, cy, h, 0, kind, value, p1, p2, p3);
  // The old section gives way to the new one; when no new one could be made it stays as it was,
  // so that nothing the user had is lost.
  if (n) bgbZumClose(s, 1);
  return n;
}

BGB_CZum* acmdDanmenBuild(BGB_CZum* s, BGB_CZum* p, B_FigNode** out, uint8_t choice, double cx, double cy, double h,
                          int, int32_t kind, double value, const tagRPT& p1, const tagRPT& p2, const tagRPT& p3) {
  if (!s || !s->side.GetDanmenInf()) return nullptr;
  // 1. What the old section holds.
  const ACD_DanmenLinkMap m1 = acmdDanmenCollectLinks(s);
  const ACD_DanmenGroupMap groups = acmdDanmenCollectGroups(s);
  const ACD_DanmenSheetMap sheetInf = acmdDanmenCollectSheetInf(s);
  const tagBGB_Danmen oldRec = *s->side.GetDanmenInf();
  const std::string curSheetName = s->firstSheet ? s->firstSheet->name : std::string();
  // 2. Without a plan the section's own links are kept for the new drawing.
  const std::vector<tagBGB_ConnectInf> keptLinks = s->side.ConnectList();
  const int32_t keptWord = s->side.ConnectWord();
  // 3. The work drawing plays the plan of the old section.
  const int16_t tzid = binitZumInit(s->zid);
  BGB_CZum* t = tzid ? bgbZidToPtr(tzid) : nullptr;
  if (!t) {
    ACMD_ERR(0x11);
    return nullptr;
  }
  t->side.ClearDanmenInf();
  t->side.ClearAllHeimenInf();
  t->side.AddHeimenInf({s->zid, 0});
  s->side.GetDanmenInf()->plan = t;
  // Giving up leaves the old section as it was: its entry back, the work drawing and a new
  // drawing made so far gone.
  BGB_CZum* made = nullptr;
  auto giveUp = [&](uint32_t site) -> BGB_CZum* {
    ACMD_ERR(site);
    bselLoadSelFigData();
    binitZumExit(tzid);
    if (made && made != s) bgbZumClose(made, 1);
    s->side.SetDanmenInf(&oldRec);
    bwndSetFocusCmd(s->zid, bgbZumCurWid(s));
    return nullptr;
  };
  // 4. The old section into the work drawing.
  {
    BFG_CConnectMng mng;
    mng.Begin();
    acmdDanmenProject(s, t, 0, out);
    mng.End();
  }
  const ACD_DanmenLinkMap m2 = acmdDanmenCollectLinks(t);
  // 5. The cut on the plan, and the grid lines it may cross selected (the designer's selection
  // comes back at the end).
  B_CForm cut;
  int oldWicks = 0, planWicks = 0;
  bselSaveSelFigData();
  if (p && acmdDanmenCutLine(p, kind, p1, p2, &cut)) {
    oldWicks = acmdDanmenSelectWicks(s, cut);
    planWicks = acmdDanmenSelectWicks(p, cut);
  }
  // 6. The new drawing, through the host's own command.
  ::SendMessageA(bwndGetMainFrame(), WM_COMMAND, BWND_CMD_FILE_NEW, 0);
  BGB_CZum* n = bgbZidToPtr(BGB_sCSys.curZid);
  if (!n || n == s || n == t) return giveUp(0x12);
  made = n;
  // 7. Set up like the old section.
  const tagRPT ref = acmdDanmenRefPoint(oldRec, cx, cy, h);
  acmdDanmenSetupPage(s, n, ref, choice);
  acmdDanmenSetZumenName(n, kind);
  // 8, 9. The new section's entry names the work drawing as its plan for the cut.
  t->side.AddHeimenInf({n->zid, 0});
  tagBGB_Danmen rec;
  const char* planName = p ? p->GetZumenName() : oldRec.name;
  lstrCopyField(rec.name, planName, sizeof rec.name - 1);
  rec.plan = t;
  rec.kind = kind;
  rec.value = value;
  rec.p1 = p1;
  if (kind == 3) {
    rec.p2 = p2;
    rec.p3 = p3;
  }
  n->side.ClearAllHeimenInf();
  n->side.SetKindOfPlan(BGB_PLAN_SECTION);
  n->side.SetDanmenInf(&rec);
  bgbDanmenSetAxis(n->side.GetDanmenInf());
  // 10. The sheets' own properties and their 3-D base points for the new side.
  acmdDanmenApplySheetInf(n, sheetInf);
  acmdDanmenCalcBases(s, n, cx, cy, h, choice);
  // 11. The new section linked to the work drawing.
  BGB_CConnctZumCtl nctl(n);
  const int16_t tkey = nctl.CreateConnectInf(t);
  nctl.EffectOn(t);
  n->side.SetConnectKeyToHeimen(tkey);
  // 12. Reference lines.
  // The old section's own grid lines answer 0 when it has none (a section the host cut has
  // none): only the plan's answer decides whether its grid lines are projected.
  (void)oldWicks;
  if (value == 0 && !acmdDanmenLevelLines(n, kind)) return giveUp(0x13);
  if (p && planWicks != 0 &&
      !acmdDanmenCopyWicks(p, cut, n, kind, acmdDanmenViewerSide(*n->side.GetDanmenInf()), choice))
    return giveUp(0x14);
  bselLoadSelFigData();
  // 13. The new window centred on the paper, keeping its zoom.
  if (BWD_CWnd* v = bgbWidToPtr(n->zid, bgbZumCurWid(n))) {
    const tagRPT c{double(acdZumToWnd(n->coord, (n->paperArea.x1 + n->paperArea.x2) / 2)),
                   double(acdZumToWnd(n->coord, (n->paperArea.y1 + n->paperArea.y2) / 2))};
    v->ChangeZrat(v->zoom, &c);
  }
  // 14. The work drawing into the new section; its links to the old section were taken above
  // and go, so that its figures name only the new section's figures.
  s->side.ClearDanmenInf();
  BGB_CConnctZumCtl(t).Del(s);
  acmdDanmenDropLinks(t);
  {
    BFG_CConnectMng mng;
    mng.Begin();
    acmdDanmenProject(t, n, 1, out);
    mng.End();
  }
  const ACD_DanmenLinkMap m3 = acmdDanmenCollectLinks(t);
  // 15. The work drawing goes.
  nctl.Del(t);
  n->side.SetConnectKeyToHeimen(0);
  // 16. The new section linked to the plan, or given the old section's links.
  if (p) {
    // The plan's sheets keep their base points whatever linking does to them.
    const ACD_DanmenBaseMap planBases = acmdDanmenCollectBases(p);
    tagBGB_Danmen* kept = n->side.GetDanmenInf();
    kept->plan = p;
    const int16_t key = nctl.CreateConnectInf(p);
    nctl.EffectOn(p);
    n->side.SetConnectKeyToHeimen(key);
    BGB_CConnctZumCtl pctl(p);
    if (const int16_t k = pctl.GetKey(n)) pctl.AppointKeyInfSet({n->zid, k, 1});
    else pctl.SetConnectInf({n->zid, pctl.CreateConnectInf(n), 1});
    p->side.RemoveHeimenInf(s->zid);
    p->side.AddHeimenInf({n->zid, 0});
    acmdDanmenApplyBases(p, planBases);
  } else {
    n->side.ConnectList() = keptLinks;
    n->side.ConnectWord() = keptWord;
    n->side.GetDanmenInf()->plan = nullptr;
  }
  binitZumExit(tzid);
  // 17. Links and placement groups.
  acmdDanmenRelink(m1, m2, m3, p, n);
  acmdDanmenRestoreGroups(m2, m3, groups, n);
  // 18. Without a plan nothing is linked.
  (void)curSheetName;
  if (!p) acmdDanmenDropLinks(n);
  bgbMsgNotify(1070, n->zid, 0);
  return n;
}
