// "interfer": checks the figures the user selects for interferences (outlines that meet in
// plan, front and side) and marks each with a cloud on the layer "干渉チェック図形"; step 502
// deletes the check figures of the current window again.
#include "AcmdInterfer.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <memory>
#include <vector>

#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "bcm_clip.h"
#include "bclb_cloud.h"
#include "bform.h"
#include "bsel.h"
#include "figinterfere.h"
#include "figregion.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "syskit.h"
#include "zfg_sizechg.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdInterfer");

namespace {

constexpr uint32_t kEvConfirm = 0x400;
constexpr uint32_t kKindCheckText = 112;   // check figures of the layer (texts)
constexpr uint32_t kKindPolyline = 56;

int s_keptPickMode = 0;   // the pick mode found when the selection started

uint32_t figureId(B_FigNode* f) { return f ? (f->id & 0x7FFFFFF) : 0; }

// Whether figures of interference kind k take part in the check.
bool kindChecked(uint8_t k) {
  if (k == 0) return true;
  const char* flags = CGB_CSys::GetInterfereKind();
  const size_t n = flags ? std::strlen(flags) : 0;
  return k > n || flags[k - 1] != '0';
}

bool isSleeve(B_FigNode* f) {
  return bobjSend(f, ZFG_MSG_IS_ROUND_SLEEVE, nullptr) == 1 || bobjSend(f, ZFG_MSG_IS_RECT_SLEEVE, nullptr) == 1;
}

double viewScale(B_FigNode* f) {
  const double one = 1;
  return accScaleByView(&one, bfigGetNodeSheet(f));
}

double drawingScale(B_FigNode* f) {
  double a = 1, b = 1;
  bgbSheetScalePair(bfigGetNodeSheet(f), &a, &b);
  return b;
}

}  // namespace

// ---- shapes and the work record -------------------------------------------------------------

InterferShape::InterferShape() {
  rec.connected = &connected;
  rec.plan = &plan;
  rec.front = &front;
  rec.side = &side;
  rec.overall.SetType(BENT_REGION_NONE);
}

InterferWork::InterferWork(BGB_CZum* view) : view(view) {
  cloudAttr.SetDefault(0);
  cloudAttr.SetCurrent(view, 0);
  cloudAttr.flags &= ~0x80000000u;
  cloudAttr.kind = 336;
  cloudAttr.ColorIF().StandardColorNo(1);
  cloudAttr.LineWidthIF().Designate(1.0);
  cloudAttr.LineTypeIF().Set(0);
  cloudAttr.LayerIF().SetEntity(1, kInterferLayer);
}

int acmdInterferFilter(B_FigNode* f, void*) {
  uint8_t k = 0;
  if (bobjSend(f, FIG_MSG_INTERFERE_KIND, &k) != 0) return isSleeve(f) ? 1 : 0;
  return kindChecked(k) ? 1 : 0;
}

std::unique_ptr<InterferShape> acmdInterferShape(B_FigNode* f, uint8_t listFlag) {
  auto s = std::make_unique<InterferShape>();
  s->rec.tolerance = 2.5 * viewScale(f);
  s->rec.listFlag = listFlag;
  if (bobjSend(f, FIG_MSG_OUTLINE, &s->rec) != 0) return nullptr;
  uint8_t k = 0;
  if (bobjSend(f, FIG_MSG_INTERFERE_KIND, &k) == 0) s->rec.kind = k;
  return s;
}

void acmdInterferAddPart(InterferWork& w, B_FigNode* f) {
  if (auto s = acmdInterferShape(f, 1)) w.second.push_back(std::move(s));
}

void acmdInterferAddFigure(InterferWork& w, B_FigNode* f) {
  // A group brings no shape of its own; its members are checked when they are selected.
  if ((f->kind & 0xFFFF) == FIG_KIND_GROUP) return;
  auto s = acmdInterferShape(f, 0);
  if (!s || !kindChecked(s->rec.kind)) return;
  if (s->rec.listFlag) w.second.push_back(std::move(s));
  else w.first.push_back(std::move(s));
}

// ---- clouds ---------------------------------------------------------------------------------

int acmdInterferCloudRect(double s, tagRAREA* a) {
  if (a->x1 == 0 && a->y1 == 0 && a->x2 == 0 && a->y2 == 0) return 0;
  const double minW = 500 * s, minH = 300 * s;
  auto widen = [](double& lo, double& hi, double size) {
    const double mid = (lo + hi) / 2;
    lo = mid - size / 2;
    hi = mid + size / 2;
  };
  if (a->x2 - a->x1 < minW) widen(a->x1, a->x2, minW);
  if (a->y2 - a->y1 < minH) widen(a->y1, a->y2, minH);
  const double w = a->x2 - a->x1, h = a->y2 - a->y1;
  if (h < w / 3) widen(a->y1, a->y2, w / 3);
  else if (h / 3 > w) widen(a->x1, a->x2, h / 3);
  if (a->x1 > a->x2 || a->y1 > a->y2 || lfigCmpr1D(a->x1, a->x2) == 0 || lfigCmpr1D(a->y1, a->y2) == 0) return 0;
  // The rectangle grows by half about its centre.
  widen(a->x1, a->x2, (a->x2 - a->x1) * 1.5);
  widen(a->y1, a->y2, (a->y2 - a->y1) * 1.5);
  return 1;
}

double acmdInterferCloudWidth(double drawingScale) {
  if (drawingScale < 70) return 1.0;
  if (drawingScale < 150) return 0.5;
  return 0.2;
}

B_FigNode* acmdInterferMakeCloud(InterferWork& w, const tagRAREA& area, B_FigNode* first, B_FigNode* second) {
  if (area.x1 == 0 && area.y1 == 0 && area.x2 == 0 && area.y2 == 0) return nullptr;
  w.areas.push_back(area);
  if (!w.cloudOn) return nullptr;
  tagRAREA a = area;
  if (!acmdInterferCloudRect(viewScale(first), &a)) return nullptr;
  BGB_CSheet* sheet = w.view ? w.view->firstSheet : nullptr;
  if (!sheet) return nullptr;
  w.cloudAttr.LineWidthIF().Designate(acmdInterferCloudWidth(drawingScale(first)));
  const tagRPT lo{a.x1, a.y1}, hi{a.x2, a.y2};
  B_FigNode* cloud = bclbCreateCloudForm(sheet, &lo, &hi, &w.cloudAttr, 0);
  if (!cloud) return nullptr;
  const BFG_AttrInfo info{16, FIG_ALT_INTERFERE_PAIR, 0};
  const uint32_t ids[4] = {figureId(first), second ? figureId(second) : 0, 0, 0};
  const uint32_t none[4] = {0, 0, 0, 0};
  bfigAltAttrAdd(cloud, &info, second ? ids : none);
  return cloud;
}

// ---- the tests ------------------------------------------------------------------------------

namespace {

void widenBy(tagRAREA& a, const tagRPT& p) {
  a.x1 = std::min(a.x1, p.x), a.y1 = std::min(a.y1, p.y);
  a.x2 = std::max(a.x2, p.x), a.y2 = std::max(a.y2, p.y);
}

tagRAREA emptyArea() { return {1e50, 1e50, -1e50, -1e50}; }
bool hasArea(const tagRAREA& a) { return a.x1 <= a.x2 && a.y1 <= a.y2; }

using Pieces = std::vector<std::vector<tagRPT>>;

}  // namespace

void acmdInterferClipExtent(tagRAREA* area, const B_CEntRegion& r1, const B_CEntRegion& r2, Pieces* forms) {
  B_CEntRegion a = r1, b = r2;
  a.Generalize();
  b.Generalize();
  BCM_CClip clip;
  for (int pass = 0; pass < 2; ++pass) {
    clip.Reset();
    clip.SetBorder(pass == 0 ? b : a);
    Pieces got;
    clip.Clip(pass == 0 ? a : b, &got);
    for (auto& piece : got) {
      for (const tagRPT& p : piece) widenBy(*area, p);
      if (forms) forms->push_back(std::move(piece));
    }
  }
}

namespace {

// Whether some region of one list touches some region of the other; an empty list on either
// side does not keep the figures apart.
bool listsTouch(const BFG_CRegionList& a, const BFG_CRegionList& b) {
  if (a.GetNum() == 0 || b.GetNum() == 0) return true;
  for (int i = 0; i < a.GetNum(); ++i)
    for (int j = 0; j < b.GetNum(); ++j)
      if (a[i].IsTouch(b[j]) || b[j].IsTouch(a[i])) return true;
  return false;
}

bool touch(const B_CEntRegion& a, const B_CEntRegion& b) { return a.IsTouch(b) || b.IsTouch(a); }

bool multiPiece(const InterferShape& s) {
  return s.rec.piecesFlag == 1 && s.plan.GetNum() == s.front.GetNum() && s.plan.GetNum() == s.side.GetNum();
}

bool lists(const B_CAEAR<uint32_t>& ids, uint32_t id) {
  for (uint32_t i = 0; i < ids.count; ++i)
    if ((ids.data[i] & 0x7FFFFFF) == id) return true;
  return false;
}

// The plan area of a form (its points).
tagRAREA formArea(const std::vector<tagRPT>& pts) {
  tagRAREA a = emptyArea();
  for (const tagRPT& p : pts) widenBy(a, p);
  return a;
}

bool pointInForm(const tagRPT& p, const std::vector<tagRPT>& form) {
  if (form.size() < 3) {
    for (const tagRPT& q : form)
      if (lchkposPtPt(&p, &q)) return true;
    return false;
  }
  B_CEntRegion r;
  for (const tagRPT& q : form) r.Add(q.x, q.y);
  return r.IsInternal(p) != 0;
}

bool formsMeet(const std::vector<tagRPT>& a, const std::vector<tagRPT>& b) {
  for (const tagRPT& p : a)
    if (pointInForm(p, b)) return true;
  for (const tagRPT& p : b)
    if (pointInForm(p, a)) return true;
  return false;
}

}  // namespace

B_FigNode* acmdInterferPlain(InterferWork& w, const InterferShape& p, const InterferShape& q) {
  if (multiPiece(p) || multiPiece(q)) return nullptr;
  tagRAREA area = emptyArea();
  bool plan = false;
  for (int i = 0; i < p.plan.GetNum(); ++i)
    for (int j = 0; j < q.plan.GetNum(); ++j)
      if (touch(p.plan[i], q.plan[j])) {
        plan = true;
        acmdInterferClipExtent(&area, p.plan[i], q.plan[j], nullptr);
      }
  if (!plan || !listsTouch(p.front, q.front) || !listsTouch(p.side, q.side) || !hasArea(area)) return nullptr;
  return acmdInterferMakeCloud(w, area, p.rec.figure, q.rec.figure);
}

void acmdInterferPieces(InterferWork& w, const InterferShape& m, const InterferShape& o) {
  if (!multiPiece(m)) return;
  std::vector<std::vector<tagRPT>> overlaps;
  const bool otherPieces = multiPiece(o);
  for (int i = 0; i < m.plan.GetNum(); ++i) {
    Pieces forms;
    if (otherPieces) {
      for (int j = 0; j < o.plan.GetNum(); ++j) {
        if (!touch(m.plan[i], o.plan[j]) || !touch(m.front[i], o.front[j]) || !touch(m.side[i], o.side[j])) continue;
        tagRAREA a = emptyArea();
        Pieces one;
        acmdInterferClipExtent(&a, m.plan[i], o.plan[j], &one);
        std::vector<tagRPT> joined;
        for (auto& f : one) joined.insert(joined.end(), f.begin(), f.end());
        if (!joined.empty()) overlaps.push_back(std::move(joined));
      }
      continue;
    }
    bool plan = false;
    tagRAREA a = emptyArea();
    for (int j = 0; j < o.plan.GetNum(); ++j)
      if (touch(m.plan[i], o.plan[j])) {
        plan = true;
        acmdInterferClipExtent(&a, m.plan[i], o.plan[j], &forms);
      }
    BFG_CRegionList front, side;
    front.Add(m.front[i]);
    side.Add(m.side[i]);
    if (!plan || !listsTouch(front, o.front) || !listsTouch(side, o.side)) continue;
    std::vector<tagRPT> joined;
    for (auto& f : forms) joined.insert(joined.end(), f.begin(), f.end());
    if (!joined.empty()) overlaps.push_back(std::move(joined));
  }
  // Overlaps that meet become one: from the last backwards, a form is joined into an earlier one
  // it meets.
  for (size_t k = overlaps.size(); k-- > 1;) {
    for (size_t e = 0; e < k; ++e) {
      if (!formsMeet(overlaps[e], overlaps[k]) &&
          !(acmdInterferAreasMeet(formArea(overlaps[e]), formArea(overlaps[k])))) continue;
      overlaps[e].insert(overlaps[e].end(), overlaps[k].begin(), overlaps[k].end());
      overlaps.erase(overlaps.begin() + static_cast<long>(k));
      break;
    }
  }
  for (size_t k = overlaps.size(); k-- > 0;) acmdInterferMakeCloud(w, formArea(overlaps[k]), m.rec.figure, o.rec.figure);
}

int acmdInterferAreasMeet(const tagRAREA& a, const tagRAREA& b) {
  return a.x1 <= b.x2 + LFIG_TOL_LEN && b.x1 <= a.x2 + LFIG_TOL_LEN && a.y1 <= b.y2 + LFIG_TOL_LEN &&
                 b.y1 <= a.y2 + LFIG_TOL_LEN
             ? 1
             : 0;
}

void acmdInterferPairLoop(InterferWork& w) {
  w.areas.clear();
  for (size_t i = 0; i < w.first.size(); ++i)
    for (size_t j = i + 1; j < w.first.size(); ++j) {
      const InterferShape& a = *w.first[i];
      const InterferShape& b = *w.first[j];
      if (!touch(a.rec.overall, b.rec.overall)) continue;
      if (a.rec.kind && b.rec.kind) continue;
      // Figures joined to each other meet at their joint: no interference.
      if (lists(b.connected, figureId(a.rec.figure)) || lists(a.connected, figureId(b.rec.figure))) continue;
      if (multiPiece(a)) acmdInterferPieces(w, a, b);
      else if (multiPiece(b)) acmdInterferPieces(w, b, a);
      else acmdInterferPlain(w, a, b);
    }
}

// ---- the steps ------------------------------------------------------------------------------

namespace {

void removeCheck() { BGB_sCSel.ClearSelCheckFunc(); }

void restorePickMode() {
  if (s_keptPickMode == 1) BGB_sCSel.SetPickMode(1, 0);
}

int interferSelSetup(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    s_keptPickMode = BGB_sCSel.pickMode;
    if (s_keptPickMode == 1 && bselGetSelCount(0) > 0) bselExecSelFreeAll();
    BGB_sCSel.OverLapDefSelCnd();
  }
  if (BGB_sCSel.pickMode == 1) {
    if (bselGetSelCount(0) > 0 && s_keptPickMode == 0) bselExecSelFreeAll();
    BGB_sCSel.SetPickMode(0, 0);
  }
  BGB_sCSel.SetSelCheckFunc(0, &acmdInterferFilter, 1);
  return 0;
}

struct OneStep {
  tagBCD_PromptDef prompts[1];
  tagBCD_PickDef picks[1];
  tagBCD_InputDef inputs[1];
  tagBCD_InputWork work[1];
  tagBCD_SelDef sel[1];
  tagBCD_InputItem items[1];
  tagBCD_WIZD_Save rec{};
};

OneStep s_check, s_clear;

[[maybe_unused]] const bool s_bound = [] {
  for (OneStep* s : {&s_check, &s_clear}) {
    acmdBindStepRecord(s->rec, acmdSteps_interfer, sizeof(tagBCD_WIZD_Save), s->prompts, s->picks, s->inputs, s->work,
                       s->sel, s->items);
    s->prompts[0].enable = 1;
    s->picks[0] = {1, 0, 0, 1, nullptr, 0, 0};
    s->inputs[0].head[1] = 1;
    s->inputs[0].mode = 1;
  }
  s_check.sel[0] = {1, &interferSelSetup, nullptr, nullptr, nullptr, 0};
  s_check.rec.selMode = 1;
  return true;
}();

int32_t runCheck() {
  const int16_t zid = BGB_sCSys.curZid;
  BGB_CZum* view = bgbZidToPtr(zid);
  void* h = nullptr;
  if (!bclbZidExistChk(zid) || !view || bselGetSelFigInit(&h, zid, 1, nullptr) != 0) {
    bselExecSelFreeAll();
    return ACMD_ANS_EXEC;
  }
  InterferWork work(view);
  int r = 0;
  B_FigNode* f = nullptr;
  while ((r = bselGetSelFigInf(h, 1, &f, nullptr)) == 0) {
    if (isSleeve(f)) acmdInterferAddPart(work, f);
    else acmdInterferAddFigure(work, f);
  }
  if (r < 0) {
    bselGetSelFigEnd(h);
    bselExecSelFreeAll();
    return ACMD_ANS_EXEC;
  }
  if (bselGetSelFigEnd(h) != 0) ldbgSetErr(acmdSourceInfo.base() | 0xBE0);
  {
    ACC_CMainDataGuard guard(0, 0);
    acmdInterferPairLoop(work);
  }
  removeCheck();
  restorePickMode();
  return ACMD_ANS_EXEC;
}

}  // namespace

int acmdInterferStepCheck(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_check.rec;
  int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a == 0x2000012) a = bcdMove(1);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START: return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (ev & ACMD_EVENT_CANCELLED) {
        bselExecSelFreeAll();
        return end(ACMD_ANS_CANCELLED);
      }
      // Picks gather figures into the selection; Enter checks them, two at least.
      if (!(ev & kEvConfirm)) return end(BCD_TAKE_STAY);
      if (bselGetSelCount(0) < 2) return end(BCD_CB_REFUSE);
      return end(runCheck());
    case BCD_PHASE_EXEC: return end(runCheck());
    case BCD_PHASE_END:
      bselExecSelFreeAll();
      removeCheck();
      restorePickMode();
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      removeCheck();
      restorePickMode();
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME:
      s_keptPickMode = BGB_sCSel.pickMode;
      if (s_keptPickMode == 1) BGB_sCSel.SetPickMode(0, 0);
      BGB_sCSel.SetSelCheckFunc(0, &acmdInterferFilter, 1);
      return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

int acmdInterferIsCheckFigure(B_FigNode* f) {
  if (!f || !bfigIsAlive(f)) return 0;
  const uint32_t k = f->kind & 0xFFFF;
  if (k == FIG_KIND_GROUP) return bfigAttr(f, FIG_ALT_INTERFERE_PAIR, nullptr) ? 1 : 0;
  if (k != kKindCheckText && k != kKindPolyline) return 0;
  B_CFormVctPt form;
  if (!bobjGetForm(f, &form) || form.layer == 0) return 0;
  if (B_CIfLayer(&form.layer).GetLayerName() != kInterferLayer) return 0;
  return k == kKindCheckText || form.color == 3 ? 1 : 0;
}

int acmdInterferStepClear(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_clear.rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  auto clear = [&] {
    BGB_CZum* view = bgbZidToPtr(BGB_sCSys.curZid);
    std::vector<B_FigNode*> found;
    if (view) {
      BFG_CWalkTop walk(view);
      for (B_FigNode* f = walk.Current(); f; f = walk.Next())
        if (acmdInterferIsCheckFigure(f)) found.push_back(f);
    }
    ACC_CMainDataGuard guard(0, 0);
    for (B_FigNode* f : found) bobjDelete(f, 0);
    return end(ACMD_ANS_EXEC);
  };
  switch (item->counter) {
    case BCD_PHASE_START: return end(bcdMove(1));
    case BCD_PHASE_INPUT: return clear();
    case BCD_PHASE_EXEC: return clear();
    default: return end(acmdPhaseAnswer(item->counter));
  }
}

ACMD_STEP(interfer, 501, acmdInterferStepCheck);
ACMD_STEP(interfer, 502, acmdInterferStepClear);
ACMD_STEP_SOURCE(interfer);
