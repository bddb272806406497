// "aisome": the isometric drawing of picked members (step 501), and the isometric dimension
// helpers that the dimensioning commands share (see AcmdAiso.h).
#include "AcmdAiso.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACD_AISOME.h"
#include "ACMDBATD.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "ACC_Geom.h"
#include "bob_dimension.h"
#include "bgb_inputmode.h"
#include "bgb_layername.h"
#include "bsel.h"
#include "geomkit.h"
#include "lline_helpers.h"
#include "lmen3d.h"
#include "stepkit.h"
#include "zlm_aisome.h"
#include "figcode.h"
#include "figref.h"
#include "figregion.h"
#include "figstore.h"
#include "framekit.h"
#include "member_msgs.h"
#include "ventui.h"
#include "zco_compdisp.h"
#include "zba_steel.h"
#include "zfg_xparm.h"
#include "zfg_aisome.h"
#include "ACC_RMov.h"
#include "bsel_reorg.h"
#include "bgbl_iflayer.h"
#include "corekit.h"
#include "lline_helpers.h"
#include "lmtrans_affine.h"
#include "lxpt.h"
#include "zhid_autohide.h"

double acdApplyViewScale(double length) {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  const BGB_CSheet* view = zum ? zum->firstSheet : nullptr;
  if (!view || !view->flagA) return length;
  return length * zum->scale2 * (view->flagB ? view->own1 : zum->scale1);
}

// ---- the current layer of a drawing -------------------------------------------------------------

BGB_CIfLayerSysData& acdLayerSysDataOfZum(BGB_CZum* zum, BGB_CIfLayerSysData& out, BGB_LayerKey key) {
  out = BGB_CIfLayerSysData(zum, key);
  return out;
}

BGB_CIfLayer acdLayerOfZum(BGB_CZum* zum) {
  BGB_CIfLayer layer;
  {
    BGB_CIfLayerSysData sys;
    layer = acdLayerSysDataOfZum(zum, sys, BGB_LAYER_KEY_CURRENT).GetLayerData();
  }
  if (layer.IsUndefined()) layer.SetFirstLayer();
  return layer;
}

// ---- the paged figure list -------------------------------------------------------------------

namespace {
constexpr int32_t kPageEntries = 256;
constexpr int32_t kInlinePages = 10;

B_FigNode** pageOf(const tagACD_FigPageList* list, int32_t page) {
  return list->table ? list->table[page] : list->pages[page];
}
}  // namespace

int acdFigPageListAdd(tagACD_FigPageList* list, B_FigNode* fig) {
  if (!list || list->count < 0) return 0;
  const int32_t page = list->count / kPageEntries;
  if (list->count % kPageEntries == 0) {
    auto* fresh = static_cast<B_FigNode**>(lmemAlloc(kPageEntries * sizeof(B_FigNode*)));
    if (!fresh) return 0;
    if (page < kInlinePages) {
      list->pages[page] = fresh;
    } else {
      // from the eleventh page on the page table is held on the heap, one pointer longer for
      // every new page
      auto* table = static_cast<B_FigNode***>(lmemAlloc(static_cast<uint32_t>((page + 1) * sizeof(B_FigNode**))));
      if (!table) {
        lmemFree(fresh);
        return 0;
      }
      for (int32_t i = 0; i < page; ++i) table[i] = pageOf(list, i);
      lmemFree(list->table);
      table[page] = fresh;
      list->table = table;
    }
  }
  pageOf(list, page)[list->count % kPageEntries] = fig;
  ++list->count;
  return 1;
}

B_FigNode** acdFigPageListAt(tagACD_FigPageList* list, int32_t i) {
  if (!list || i < 0 || i >= list->count) return nullptr;
  return &pageOf(list, i / kPageEntries)[i % kPageEntries];
}

void acdFigPageListClear(tagACD_FigPageList* list) {
  if (!list) return;
  const int32_t used = (list->count + kPageEntries - 1) / kPageEntries;
  for (int32_t p = 0; p < used; ++p) lmemFree(pageOf(list, p));
  lmemFree(list->table);
  list->table = nullptr;
  for (B_FigNode**& p : list->pages) p = nullptr;
  list->count = 0;
}

void acdFigPageListFree(tagACD_FigPageList* list) { acdFigPageListClear(list); }

tagACD_FigPageList::~tagACD_FigPageList() { acdFigPageListFree(this); }

// ---- comparators of 3-D points ------------------------------------------------------------------

int acdIsoDimLessX(const tagRPT3* a, const tagRPT3* b) { return lfigCmpr1D(a->x, b->x) < 0 ? 1 : 0; }
int acdIsoDimLessY(const tagRPT3* a, const tagRPT3* b) { return lfigCmpr1D(a->y, b->y) < 0 ? 1 : 0; }
int acdIsoDimLessZ(const tagRPT3* a, const tagRPT3* b) { return lfigCmpr1D(a->z, b->z) < 0 ? 1 : 0; }
int acdIsoDimGreaterX(const tagRPT3* a, const tagRPT3* b) { return lfigCmpr1D(a->x, b->x) > 0 ? 1 : 0; }
int acdIsoDimGreaterY(const tagRPT3* a, const tagRPT3* b) { return lfigCmpr1D(a->y, b->y) > 0 ? 1 : 0; }
int acdIsoDimGreaterZ(const tagRPT3* a, const tagRPT3* b) { return lfigCmpr1D(a->z, b->z) > 0 ? 1 : 0; }

// ---- "aisome" step 501: the isometric drawing ---------------------------------------------

ACMD_SOURCE_INFO(".\\ACD\\AcmdAiso");

int acmdAisomeConvertStep(tagBCD_IF_Item* item);
ACMD_STEP(aisome, 501, acmdAisomeConvertStep);
ACMD_STEP_SOURCE(aisome);

namespace {

constexpr uint32_t kFlagNoMore = 0x400;
constexpr uint32_t kFlagBack = 0x20000;
constexpr int32_t kErrConvert = 0x2103FFFF;
constexpr uint32_t kEquipment = 0x50120;   // a placed part (equipment)

// The state of one run of the step, shared by the conversion and the bar.
struct AisoState {
  tagACD_FigPageList* picked = nullptr;   // the figures picked at input 0, in pick order
  int collected = 0;                      // the conversion has taken them from the selection
  std::vector<B_FigNode*> result;         // the figures the last conversion made
  ACD_AISOME* bar = nullptr;
  RECT barRect{};
  tagRPT3 boxMin{}, boxMax{};
  tagRPT3 base{};
  int zFound = 0;                         // the base point's height was found
  int boxFound = 0;                       // the picked figures gave a box
  int16_t sourceZid = 0;                  // the drawing the figures were picked on
  int16_t targetZid = 0;                  // the drawing of the last conversion
  tagRPT place{};
  // the settings in force
  int32_t right = 30, left = 30, rotation = 45;
  double scaleX = 1.0, scaleY = 1.0, scaleZ = 1.0, fittingScale = 0.8;
  int32_t layer = 0;   // the layer word last given to the result (0: the drawing's layer)
} A;

}  // namespace

int16_t acdAppKindToFigKind(int32_t appKind) {
  switch (appKind) {
    case 5: return 1280;
    case 6: return 1536;
    case 4: return 1152;
    default: return 0;
  }
}

int acmdAisomeConvertFilter(B_FigNode* node, void*) {
  if (!node || !bfigIsAlive(node)) return 0;
  if (bfigHandleID(node) == kEquipment) return 1;
  return bfigHandleID(node) == 1280 && bobjSend(node, ZFG_MSG_IS_ISOMETRIC, nullptr) == 0 ? 1 : 0;
}

int acmdAisomeMemberFilter(B_FigNode* node, void*) {
  return node && bfigIsAlive(node) && bfigHandleID(node) == 1280 && bobjSend(node, ZFG_MSG_IS_ISOMETRIC, nullptr) == 1
             ? 1
             : 0;
}

int acmdAisomeConvertPickCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.SetActSelCndLock(1);
  BGB_sCSel.AddSelFigCnd(0x500, 1);
  BGB_sCSel.AddSelFigCnd(0x120, 1);
  BGB_sCSel.AddSelFigCnd(0x190, 1);
  BGB_sCSel.SetSelCheckFunc(0, acmdAisomeConvertFilter, 1);
  return 0;
}

int acmdAisomeConvertPickCheck(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  void* h = nullptr;
  const int16_t zid = rec && rec->inputItems ? rec->inputItems[0].zid : BGB_sCSys.curZid;
  if (bselGetSelFigInit(&h, zid, 0, nullptr) != 0) {
    bselExecSelFreeAll();
    return -1;
  }
  B_FigNode* fig = nullptr;
  const bool any = bselGetSelFigInf(h, 1, &fig, nullptr) == 0 && fig;
  if (bselGetSelFigEnd(h) != 0) {
    bselExecSelFreeAll();
    return -1;
  }
  return any || (rec && rec->curInput == 2) ? 0 : BCD_ASK_AGAIN;
}

namespace {

// The settings in force from the bar when it is a window (the bar's values are then the ones in
// force), else as they are.
void takeSettings() {
  if (!A.bar || !A.bar->HasWindow()) return;
  A.right = A.bar->GetRightAngle();
  A.left = A.bar->GetLeftAngle();
  A.rotation = A.bar->rotation;
  double x = 0, y = 0, z = 0, f = 0;
  A.bar->GetScales(&x, &y, &z, &f);
  A.scaleX = x, A.scaleY = y, A.scaleZ = z, A.fittingScale = f;
}

// The stored settings as the settings in force, in the plain view.
void settingsFromStore() {
  tagAGB_AisomeCreate kept;
  AGB_sCSys.GetAisomeCreateData(&kept);
  A.right = kept.rightAngle, A.left = kept.leftAngle, A.rotation = 45;
  A.scaleX = kept.perAxis ? kept.scaleX : kept.scale;
  A.scaleY = kept.perAxis ? kept.scaleY : kept.scale;
  A.scaleZ = kept.perAxis ? kept.scaleZ : kept.scale;
  A.fittingScale = kept.fittingScale;
}

}  // namespace

tagRPT3 acdAisomeDrawCorner(const tagRPT3& p, const tagRPT3& base, double right, double left, double rotation,
                            double sx, double sy, double sz) {
  tagRPT3 q = p;
  // scaled about the base point
  lmtrans3dPush();
  lmtrans3dSetXYZScale(&base, sx, sy, sz);
  lmtrans3dPt(&q, &q);
  lmtrans3dPop();
  // turned about the vertical through the base point when the view is turned
  if (lfigCmpr1D(rotation, 45) != 0) {
    tagRVCT3 axis;
    axis.Set(base, tagRPT3{base.x, base.y, base.z + 1});
    lmtrans3dPush();
    lmtrans3dSetTurn(&axis, rotation - 45);
    lmtrans3dPt(&q, &q);
    lmtrans3dPop();
  }
  // projected: by the isometric matrix when both angles are given, else point by point
  tagRPT3 out{};
  if (lfigCmpr0D(right) != 0 && lfigCmpr0D(left) != 0) {
    lmtrans3dPush();
    zlmSetAisomeMatrix(right, left, &base);
    lmtrans3dPt(&q, &out);
    lmtrans3dPop();
  } else {
    zlmAisomeChgBuzaiVct(&q, &base, &out, 1, 1, 1, right, left);
  }
  out.z = 0;
  return out;
}

int acmdAisomeDragPreview(tagBCD_WIZD_Save* rec) {
  (void)rec;
  tagRPT origin{};
  if (!A.boxFound || !bclbGetMousePos(&origin, BGB_sCSys.curZid)) return 0;
  if (A.bar && A.bar->HasWindow()) {
    if (A.bar->CheckValues() != 1) {
      tagAGB_AisomeCreate kept;
      AGB_sCSys.GetAisomeCreateData(&kept);
      A.bar->LoadFrom(kept);
    }
    takeSettings();
  }
  const tagRPT3 base = A.zFound ? A.base : tagRPT3{origin.x, origin.y, 0};
  A.place = origin;
  bool first = true;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  for (int i = 0; i < 8; ++i) {
    const tagRPT3 c{(i & 1) ? A.boxMax.x : A.boxMin.x, (i & 2) ? A.boxMax.y : A.boxMin.y,
                    (i & 4) ? A.boxMax.z : A.boxMin.z};
    const tagRPT3 d = acdAisomeDrawCorner(c, base, A.right, A.left, A.rotation, A.scaleX, A.scaleY, A.scaleZ);
    const double x = d.x + origin.x - base.x, y = d.y + origin.y - base.y;
    if (first) x1 = x2 = x, y1 = y2 = y;
    first = false;
    x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
  }
  B_CFormVctPt frame;
  frame.SetDefault(56);
  frame.lineWidth = 0.1;
  frame.lineType = 0;
  for (const tagRPT3& p : {tagRPT3{x1, y1, 0}, tagRPT3{x1, y2, 0}, tagRPT3{x2, y2, 0}, tagRPT3{x2, y1, 0}, tagRPT3{x1, y1, 0}})
    frame.Add(p);
  B_CListForm list;
  list.Entry(frame);
  brubberDraw(BGB_sCSys.curZid, &list, 0, 0);
  return 1;
}

int acmdAisomePreviewStart(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  CWaitCursor wait;
  ACC_CMainDataGuard guard(0, 1);
  return acmdAisomeDragPreview(rec) == -1 ? -1 : 0;
}

namespace {

// The vector points of a member: the points of its vector form (its child of kind 104), else its
// own points without the orientation point. A fitting's are the path of its legs: its first end,
// its centre, its second end, its centre again and so on (its own points are its centre and then
// one point per end).
std::vector<tagRPT3> legsPath(B_FigNode* member);
std::vector<tagRPT3> vectorPoints(B_FigNode* member) {
  std::vector<tagRPT3> legs = legsPath(member);
  if (!legs.empty()) return legs;
  for (int i = 0;; ++i) {
    B_FigNode* c = bfigNodeChild(member, i);
    if (!c) break;
    if ((bfigHandleID(c) & 0xFFFF) == 104) {
      B_CFormVctPt f;
      if (bobjGetForm(c, &f) == 1) return f.Points();
    }
  }
  B_CFormVctPt f;
  if (bobjGetForm(member, &f) != 1 || f.GetNum() < 3) return {};
  std::vector<tagRPT3> pts = f.Points();
  pts.pop_back();
  return pts;
}

bool samePoint(const tagRPT3& a, const tagRPT3& b) {
  return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6 && std::fabs(a.z - b.z) < 1e-6;
}

std::vector<tagRPT3> legsPath(B_FigNode* member) {
  if (bobjSend(member, ZFG_MSG_IS_STRAIGHT, nullptr) == 1 || bobjSend(member, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1) return {};
  B_CFormVctPt f;
  if (bobjGetForm(member, &f) != 1 || f.GetNum() < 3) return {};
  const std::vector<tagRPT3> pts = f.Points();
  const std::vector<ZFG_PortEntry> ports = accPortList(member);
  auto isPort = [&](const tagRPT3& p) {
    for (const ZFG_PortEntry& e : ports)
      if (samePoint(e.point, p)) return true;
    return false;
  };
  // a fitting: a centre that is no end, then one point per end
  if (ports.size() + 1 != pts.size() || isPort(pts[0])) return {};
  std::vector<tagRPT3> legs;
  for (size_t i = 1; i < pts.size(); ++i) {
    if (!isPort(pts[i])) return {};
    if (i > 1) legs.push_back(pts[0]);
    legs.push_back(pts[i]);
  }
  return legs;
}

// Every figure of the last conversion taken out of the drawing (the part engine takes an
// isometric member out with its joint display).
void removeResult() {
  if (A.result.empty()) return;
  for (B_FigNode* f : A.result) {
    if (bfigIsAlive(f)) bobjDelete(f, 0);
  }
  A.result.clear();
}

// The picked figures selected again on their drawing (so that Enter takes them as they were),
// and the picked list emptied. -1 when a figure could not be selected.
int reselectPicked() {
  int r = 0;
  if (A.picked) {
    for (int32_t i = 0; i < A.picked->count; ++i) {
      B_FigNode* f = *acdFigPageListAt(A.picked, i);
      if (bfigIsAlive(f) && bselExecSelect(A.sourceZid, f, 1) != 0) r = -1;
    }
    acdFigPageListClear(A.picked);
  }
  A.collected = 0;
  return r;
}

// The layer word the bar asks for: the chosen layer, or 0 for the drawing's current layer.
int32_t barLayer() { return A.bar && A.bar->layerChoice == 1 ? A.bar->layerWord : 0; }

// The figures of the isometric go to the layer the bar asks for (the drawing's current layer for
// the drawing's layer), and that layer is the one in force.
// A layer chosen on the bar is one of the drawing the bar lists: each figure takes the layer of
// that name in its own drawing (made there when it has none).
void giveLayer() {
  A.layer = barLayer();
  BGB_CZum* zum = bgbZidToPtr(A.targetZid);
  if (!zum) return;
  const BGB_CIfLayer chosen = A.layer != 0 ? BGB_CIfLayer(bgbZidToPtr(A.bar->layerZid), A.layer) : acdLayerOfZum(zum);
  for (B_FigNode* f : A.result) {
    if (!bfigIsAlive(f)) continue;
    BFG_LayerChoice choice;
    choice.number = bgblGetIfLayer(chosen, bfigGetNodeZum(f), 1).GetNumber();
    bobjSend(f, FIG_MSG_SET_LAYER, &choice);
  }
}

void hideBar() {
  if (A.bar && A.bar->HasWindow()) ShowWindow(A.bar->m_hWnd, SW_HIDE);
}

}  // namespace

int acmdAisomePickBack(tagBCD_IF_Item* item, tagBCD_WIZD_Save*) {
  if (item && (item->counter == BCD_PHASE_EXEC || item->counter == BCD_PHASE_END)) return 0;
  const int r = reselectPicked();
  hideBar();
  return r;
}

int acmdAisomePointBack(tagBCD_IF_Item* item, tagBCD_WIZD_Save*) {
  if (item && (item->counter == BCD_PHASE_EXEC || item->counter == BCD_PHASE_END)) return 0;
  const int r = reselectPicked();
  hideBar();
  CWaitCursor wait;
  ACC_CMainDataGuard guard(0, 1);
  removeResult();
  return r;
}

int acmdAisomeBarBack(tagBCD_IF_Item* item, tagBCD_WIZD_Save*) {
  if (item && (item->counter == BCD_PHASE_EXEC || item->counter == BCD_PHASE_END)) return 0;
  hideBar();
  ACC_CMainDataGuard guard(0, 1);
  removeResult();
  return 0;
}

namespace {

// The view of the settings in force about the base point, moved so that the base point lands on
// the placement point.
tagZFG_AisomeCreateParm viewRecord(BGB_CSheet* sheet, const tagRPT& place) {
  tagZFG_AisomeCreateParm r;
  r.right = A.right, r.left = A.left, r.rotation = A.rotation;
  r.base = A.base;
  r.scaleX = A.scaleX, r.scaleY = A.scaleY, r.scaleZ = A.scaleZ;
  r.fittingScale = A.fittingScale;
  r.sheet = sheet;
  r.offsetX = place.x - A.base.x;
  r.offsetY = place.y - A.base.y;
  return r;
}

double round2(double v) { return std::round(v * 100) / 100; }

// The angle rule of a plan figure's own angles: a change against the angles in force is marked,
// and the new angles are used only when they make a view (each 0 to 90, together at most 90).
bool angleRule(double* right, double* left) {
  *right = round2(*right), *left = round2(*left);
  if (*right == A.right && *left == A.left) return false;
  if (!(*right >= 0 && *right <= 90 && *left >= 0 && *left <= 90 && *right + *left <= 90))
    *right = A.right, *left = A.left;
  return true;
}

// A piece of equipment: its box as edges and its plan figure on the face it lies on, each kept as
// a group. The angles the box's face gives are used for the plan figure when they make a view;
// the plan figure is then moved onto the face's centre.
bool convertEquipment(B_FigNode* m, const tagZFG_AisomeCreateParm& view, BGB_CSheet* sheet,
                      std::vector<B_FigNode*>* made) {
  tagRPT3 reference{};
  if (bobjSend(m, FIG_MSG_REFERENCE_POINT, &reference) != 0) return false;
  ZCO_BoxInfo info;
  tagRPT3 box[4] = {};
  if (!zcompGetBoxInfo(m, &info) || bobjSend(m, ZCO_MSG_BOX, box) != 0) return false;
  double elevation = box[0].z;
  double right = A.right, left = A.left;
  tagRPT3 target = reference;
  std::vector<B_FigNode*> edges;
  if (info.boxFlag == 1) {
    double height = 0;
    if (!acdAisomeComponentBox(m, view, sheet, box, info.face, reference, &right, &left, &target, &height, &edges)) {
      made->insert(made->end(), edges.begin(), edges.end());
      return false;
    }
    elevation += height;
  }
  const bool moved = angleRule(&right, &left);
  std::vector<B_FigNode*> primitives;
  AcdAisomeWalk walk;
  walk.view = view;
  walk.right = right, walk.left = left;
  walk.elevation = elevation;
  walk.sheet = sheet;
  walk.made = &primitives;
  const bool ok = acdAisomeWalkForms(m, walk) == 1;
  if (!ok) {
    made->insert(made->end(), edges.begin(), edges.end());
    made->insert(made->end(), primitives.begin(), primitives.end());
    return false;
  }
  if (!primitives.empty()) {
    B_FigNode* g = bobjGroup(FIG_KIND_GROUP, static_cast<int>(primitives.size()), primitives.data());
    if (!g) {
      made->insert(made->end(), primitives.begin(), primitives.end());
    } else {
      tagRAREA area;
      if (moved && bfigDietArea(g, &area)) {
        // the face's centre as drawn, where the box was drawn (the view's offset)
        const tagRPT d{target.x + view.offsetX - (area.x1 + area.x2) / 2, target.y + view.offsetY - (area.y1 + area.y2) / 2};
        lmtransPush();
        lmtransSetMove(&d, 1);
        bobjSend(g, FIG_MSG_TRANSFORM, nullptr);
        lmtransPop();
      }
      made->push_back(g);
    }
  }
  if (!edges.empty()) {
    B_FigNode* g = bobjGroup(FIG_KIND_GROUP, static_cast<int>(edges.size()), edges.data());
    if (g) made->push_back(g);
    else made->insert(made->end(), edges.begin(), edges.end());
  }
  return true;
}

// A member drawn by its outline: one that takes its sizes from its member values and whose body is
// its section along its axis (a steel section). Ducts and pipes, which also take their sizes from
// size tables, are drawn again as isometric members.
bool outlinedMember(B_FigNode* m) {
  char code[32] = {0};
  return bobjSend(m, ZFG_MSG_HAS_MEMBER_VALUES, nullptr) == 1 && bfigGetPartCode(m, code, sizeof code) &&
         zbaSteelKindOfCode(code) >= 0;
}

// The fittings of the isometric drawn at the bar's fitting magnification: each fitting's legs
// shortened (or lengthened) about its centre, a leg that meets another fitting of the drawing kept
// as it is; a fitting joined to one member of the drawing only is moved back so that its end
// there stays where it was drawn. Each straight end joined to a fitting is then moved onto that
// fitting's end, so that the isometric stays joined as the plan is.
void fittingDisplay(const std::vector<std::pair<B_FigNode*, B_FigNode*>>& members, BGB_CZum* zum) {
  std::vector<B_FigNode*> fittings;
  for (const auto& m : members)
    if (!legsPath(m.first).empty()) fittings.push_back(m.first);
  auto isFitting = [&](int32_t id) {
    for (B_FigNode* f : fittings)
      if (static_cast<int32_t>(f->id) == id) return true;
    return false;
  };
  auto converted = [&](int32_t id) {
    for (const auto& m : members)
      if (static_cast<int32_t>(m.first->id) == id) return true;
    return false;
  };
  struct End {
    tagRPT3 model;
    tagRPT3 drawn;
    int32_t fitting;
  };
  std::vector<End> ends;
  const int32_t den = zum && zum->scale1 > 0 ? static_cast<int32_t>(std::lround(zum->scale1)) : 1;
  for (const auto& [src, iso] : members) {
    const std::vector<tagRPT3> model = legsPath(src);
    if (model.empty()) continue;
    B_CFormVctPt f;
    if (bobjGetForm(iso, &f) != 1 || f.GetNum() != model.size()) continue;
    std::vector<tagRPT3> drawn = f.Points();
    const std::vector<tagRPT3> before = drawn;
    uint32_t keep = 0;
    int joinedEnds = 0, anchor = -1;
    const std::vector<ZFG_PortEntry> ports = accPortList(src);
    for (size_t i = 0; i < model.size(); i += 2)
      for (const ZFG_PortEntry& e : ports) {
        if (!samePoint(e.point, model[i]) || e.joinedId < 0 || !converted(e.joinedId)) continue;
        ++joinedEnds, anchor = static_cast<int>(i);
        if (isFitting(e.joinedId) && i / 2 < 32) keep |= 1u << (i / 2);
      }
    if (!zlmAisomeVctFixDisp(&drawn, A.fittingScale, tagFRACT{1, den}, 1.0, keep)) continue;
    if (joinedEnds == 1) {
      const double dx = before[size_t(anchor)].x - drawn[size_t(anchor)].x, dy = before[size_t(anchor)].y - drawn[size_t(anchor)].y;
      for (tagRPT3& p : drawn) p.x += dx, p.y += dy;
    }
    zfgAisomeSetForm(iso, drawn);
    for (size_t i = 0; i < model.size(); i += 2) ends.push_back({model[i], drawn[i], static_cast<int32_t>(src->id)});
  }
  if (ends.empty()) return;
  for (const auto& [src, iso] : members) {
    if (!legsPath(src).empty() || bfigHandleID(src) != 1280) continue;
    B_CFormVctPt f;
    if (bobjGetForm(iso, &f) != 1 || f.GetNum() < 2) continue;
    std::vector<tagRPT3> drawn = f.Points();
    const std::vector<tagRPT3> model = vectorPoints(src);
    if (model.size() != drawn.size()) continue;
    bool moved = false;
    for (const ZFG_PortEntry& e : accPortList(src)) {
      if (e.joinedId < 0 || !isFitting(e.joinedId)) continue;
      for (const End& end : ends) {
        if (end.fitting != e.joinedId || !samePoint(end.model, e.point)) continue;
        const size_t at = samePoint(model.front(), e.point) ? 0 : samePoint(model.back(), e.point) ? model.size() - 1 : model.size();
        if (at == model.size()) continue;
        drawn[at].x = end.drawn.x, drawn[at].y = end.drawn.y;
        moved = true;
      }
    }
    if (moved) zfgAisomeSetForm(iso, drawn);
  }
}

}  // namespace

int acdAisomeConvert(int16_t zid, tagBCD_WIZD_Save* rec, double x, double y) {
  BGB_sCSel.ClearSelCheckFunc();
  if (rec && rec->inputItems) A.sourceZid = rec->inputItems[0].zid;
  takeSettings();
  BGB_CZum* zum = bgbZidToPtr(zid);
  BGB_CSheet* sheet = zum ? zum->firstSheet : nullptr;
  const tagRPT place{x, y};
  std::vector<B_FigNode*> made;
  std::vector<std::pair<B_FigNode*, B_FigNode*>> members;   // (plan member, its isometric member)
  auto fail = [&] {
    for (B_FigNode* f : made)
      if (bfigIsAlive(f)) bobjDelete(f, 0);
    if (rec) rec->optionWord = kErrConvert;
    if (A.collected && A.picked) {
      acdFigPageListClear(A.picked);
      A.collected = 0;
    }
    bselExecSelFreeAll();
    return -1;
  };
  if (!sheet || !A.picked) return fail();
  // the picked figures, taken from the selection of their drawing once
  if (!A.collected) {
    void* h = nullptr;
    if (bselGetSelFigInit(&h, A.sourceZid, 0, nullptr) != 0) {
      ACMD_ERR(0xA3F);
      return fail();
    }
    B_FigNode* fig = nullptr;
    while (bselGetSelFigInf(h, 1, &fig, nullptr) == 0)
      if (fig && bfigIsAlive(fig) && !acdFigPageListAdd(A.picked, fig)) {
        ACMD_ERR(0xA4A);
        bselGetSelFigEnd(h);
        return fail();
      }
    if (bselGetSelFigEnd(h) != 0) {
      ACMD_ERR(0xA55);
      acdFigPageListClear(A.picked);
      return fail();
    }
    A.collected = 1;
  }
  const tagZFG_AisomeCreateParm view = viewRecord(sheet, place);
  for (int32_t i = 0; i < A.picked->count; ++i) {
    B_FigNode* m = *acdFigPageListAt(A.picked, i);
    if (!bfigIsAlive(m)) continue;
    if (bfigHandleID(m) == kEquipment) {
      if (!convertEquipment(m, view, sheet, &made)) return fail();
      continue;
    }
    if (outlinedMember(m)) {
      // a member drawn by its outline (a steel section): its section box
      std::vector<B_FigNode*> edges;
      double height = 0;
      tagRPT3 target{};
      const int done = acdAisomeConvertSpecial(m, view, sheet, zum, &height, &target, &edges);
      if (!edges.empty()) {
        B_FigNode* g = done ? bobjGroup(FIG_KIND_GROUP, static_cast<int>(edges.size()), edges.data()) : nullptr;
        if (g) made.push_back(g);
        else made.insert(made.end(), edges.begin(), edges.end());
      }
      if (!done) return fail();
      continue;
    }
    B_CFormVctPt form;
    for (const tagRPT3& p : vectorPoints(m)) form.Add(p);
    tagZFG_AisomeCreateParm r = view;
    r.member = m;
    r.form = &form;
    B_FigNode* iso = bobjCreate(sheet, acdAppKindToFigKind(BGB_sCSys.curEquip), ZFG_CREATE_AISOME, &r, 1);
    if (!iso) return fail();
    made.push_back(iso);
    members.emplace_back(m, iso);
  }
  fittingDisplay(members, zum);
  A.result = made;
  A.targetZid = zid;
  A.place = place;
  return 1;
}

namespace {

// The points by which a piece of equipment extends the picked figures' box: the four points of
// its 3-D box when it has one; else its plan extent, from the lowest to the highest end of its
// ports (0 to 0 without ports). None when its box cannot be read.
std::vector<tagRPT3> equipmentExtent(B_FigNode* fig) {
  ZCO_BoxInfo info;
  if (!zcompGetBoxInfo(fig, &info)) return {};
  if (info.boxFlag == 1) {
    tagRPT3 box[4] = {};
    if (bobjSend(fig, ZCO_MSG_BOX, box) != 0) return {};
    return {box[0], box[1], box[2], box[3]};
  }
  tagRAREA area;
  if (!bfigDietArea(fig, &area)) return {};
  double z1 = 0, z2 = 0;
  bool first = true;
  for (const ZFG_PortEntry& e : accPortList(fig)) {
    z1 = first ? e.point.z : std::min(z1, e.point.z);
    z2 = first ? e.point.z : std::max(z2, e.point.z);
    first = false;
  }
  return {tagRPT3{area.x1, area.y1, z1}, tagRPT3{area.x2, area.y2, z2}};
}

// The height of the member under a plan point: the height of its vector point nearest to it
// (the first of equal ones). False when no member to convert lies there.
bool heightUnder(const tagRPT& at, int16_t zid, double* z) {
  tagZFG_BziGetSizeParm q;
  q.pt = at;
  q.zid = zid;
  if (zfigBziGetSize(nullptr, 0, 0, &q, nullptr) == 0 || !q.node) return false;
  B_FigNode* f = q.node;
  if (bfigHandleID(f) != 1280 || !acmdAisomeConvertFilter(f, nullptr) ||
      bobjSend(f, ZFG_MSG_HAS_MEMBER_VALUES, nullptr) == 1)
    return false;
  const std::vector<tagRPT3> pts = vectorPoints(f);
  if (pts.empty()) return false;
  double best = -1;
  for (const tagRPT3& p : pts) {
    const tagRPT pp{p.x, p.y};
    const double d = lfigLengPtPt(&pp, &at);
    if (best < 0 || d < best) best = d, *z = p.z;
  }
  return true;
}

// Input 0 ended: the box of the picked members and equipment and the base point (the box's
// centre when the picking ended with Enter; else the pick point at the height of the member
// under it). The figures stay selected until the conversion takes them.
int32_t collect(tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  A.base = tagRPT3{BGB_sParmData.point.x, BGB_sParmData.point.y, 0};
  A.zFound = (ev & kFlagNoMore) ? 1 : 0;
  void* h = nullptr;
  const int16_t zid = rec->inputItems ? rec->inputItems[0].zid : BGB_sCSys.curZid;
  A.sourceZid = zid;
  if (bselGetSelFigInit(&h, zid, 0, nullptr) != 0) {
    ACMD_ERR(0x1A8);
    bselExecSelFreeAll();
    return BCD_ASK_AGAIN;
  }
  bool first = true;
  B_FigNode* fig = nullptr;
  B_FigNode* last = nullptr;
  std::vector<B_FigNode*> dead;
  while (bselGetSelFigInf(h, 1, &fig, nullptr) == 0) {
    if (!fig) continue;
    if (!bfigIsAlive(fig)) {
      dead.push_back(fig);
      continue;
    }
    const std::vector<tagRPT3> pts = bfigHandleID(fig) == kEquipment ? equipmentExtent(fig)
                                     : bfigHandleID(fig) == 1280    ? vectorPoints(fig)
                                                                    : std::vector<tagRPT3>{};
    if (pts.empty()) continue;
    for (const tagRPT3& p : pts) {
      if (first) A.boxMin = A.boxMax = p;
      first = false;
      A.boxMin = {std::min(A.boxMin.x, p.x), std::min(A.boxMin.y, p.y), std::min(A.boxMin.z, p.z)};
      A.boxMax = {std::max(A.boxMax.x, p.x), std::max(A.boxMax.y, p.y), std::max(A.boxMax.z, p.z)};
    }
    last = fig;
  }
  for (B_FigNode* d : dead) bselExecSelFree(zid, d);
  A.boxFound = first ? 0 : 1;
  if (first) {
    bselGetSelFigEnd(h);
    return ACMD_ANS_CANCELLED;
  }
  if (A.zFound) {
    A.base = {(A.boxMin.x + A.boxMax.x) / 2, (A.boxMin.y + A.boxMax.y) / 2, (A.boxMin.z + A.boxMax.z) / 2};
  } else {
    double z = 0;
    if (heightUnder(BGB_sParmData.point, zid, &z)) A.base.z = z, A.zFound = 1;
  }
  if (bselGetSelFigEnd(h) != 0) {
    ACMD_ERR(0x2D1);
    return BCD_ASK_AGAIN;
  }
  if (BGB_sCSys.curZid != 0 && last && accFigNodeGetZum(last) != bgbZidToPtr(BGB_sCSys.curZid)) return BCD_ASK_AGAIN;
  tagAGB_AisomeCreate kept;
  AGB_sCSys.GetAisomeCreateData(&kept);
  if (A.bar && A.bar->HasWindow()) {
    A.bar->LoadFrom(kept);
  } else {
    settingsFromStore();
    if (A.bar) {
      A.bar->LoadFrom(kept);
      A.bar->rotation = 45;
    }
  }
  accFocusMainWnd();
  return ACMD_ANS_TAKEN;
}

void showBar() {
  if (!A.bar) return;
  if (!A.bar->HasWindow()) {
    tagAGB_AisomeCreate kept;
    AGB_sCSys.GetAisomeCreateData(&kept);
    const int32_t rotation = A.bar->rotation;
    A.bar->LoadFrom(kept);
    A.bar->rotation = rotation;
    A.bar->SetRectPtr(&A.barRect);
    A.bar->Create(ACD_AISOME_TEMPLATE, bwndGetMainFrame(nullptr));
  }
  if (A.bar->HasWindow()) ShowWindow(A.bar->m_hWnd, SW_SHOWNA);
}

void saveSettings() {
  if (!A.bar) return;
  tagAGB_AisomeCreate r;
  A.bar->SaveTo(&r);
  AGB_sCSys.SetAisomeCreateData(&r);
}

void checkMessage(int result) {
  uint32_t code = 0x500400D1;
  const char* inserts[3] = {"0", "90", nullptr};
  if (result == 0) code = 0x404B2;
  else if (result == 2) code = 0x4001A;
  else if (result == -1) code = 0x40020;
  bmsgSet(code, 4, result == 0 ? inserts : nullptr, 0);
  bmsgDispMsgBox(0);
}

// Behind the isometric members of the result: what they cross is hidden as in the plan.
void hideBehindResult() {
  std::vector<B_FigNode*> members;
  for (B_FigNode* f : A.result)
    if (bfigIsAlive(f) && bfigHandleID(f) == 1280) members.push_back(f);
  if (members.size() > 1) zhidAutoHideArea(&members, nullptr);
}

// Input 1: the isometric placed at the point.
int32_t place(tagBCD_WIZD_Save* rec) {
  if (BGB_sParmData.eventWord & 0x200) return BCD_ASK_AGAIN;
  const tagRPT at = BGB_sParmData.point;
  {
    ACC_CMainDataGuard guard(0, 1);
    const int16_t zid = rec->inputItems ? rec->inputItems[1].zid : BGB_sCSys.curZid;
    if (acdAisomeConvert(zid, rec, at.x, at.y) == -1) return BCD_ASK_AGAIN;
    hideBehindResult();
  }
  showBar();
  giveLayer();
  saveSettings();
  burPartition();
  BGB_sCSel.ClearSelCheckFunc();
  bwndRedrawCmd(A.targetZid);
  return ACMD_ANS_TAKEN;
}

// Input 2: the bar's button.
int32_t adjust(tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  const int32_t action = A.bar ? A.bar->action : ACD_AISOME_CLOSE;
  if ((ev & kFlagNoMore) && action == ACD_AISOME_CLOSE) {
    if (barLayer() != A.layer) giveLayer();
    saveSettings();
    return ACMD_ANS_TAKEN;
  }
  if ((ev & kFlagNoMore) && action == ACD_AISOME_CANCEL) {
    A.bar->action = ACD_AISOME_CLOSE;
    {
      ACC_CMainDataGuard guard(0, 1);
      removeResult();
    }
    hideBar();
    BGB_sCSel.SetSelCheckFunc(0, acmdAisomeConvertFilter, 1);
    return ACMD_ANS_CANCELLED;
  }
  if (action != ACD_AISOME_CLOSE && A.bar) {
    const int valid = A.bar->CheckValues();
    A.bar->action = ACD_AISOME_CLOSE;
    if (valid != 1) {
      A.right = -1;   // the next valid values rebuild
      checkMessage(valid);
      return BCD_ASK_AGAIN;
    }
    const int32_t r = A.right, l = A.left, rot = A.rotation;
    const double sx = A.scaleX, sy = A.scaleY, sz = A.scaleZ, f = A.fittingScale;
    takeSettings();
    if (r != A.right || l != A.left || rot != A.rotation || sx != A.scaleX || sy != A.scaleY || sz != A.scaleZ ||
        f != A.fittingScale) {
      CWaitCursor wait;
      ACC_CMainDataGuard guard(0, 1);
      removeResult();
      if (acdAisomeConvert(A.targetZid, rec, A.place.x, A.place.y) == -1) return BCD_ASK_AGAIN;
      hideBehindResult();
      giveLayer();
      burPartition();
      BGB_sCSel.ClearSelCheckFunc();
      bwndRedrawCmd(A.targetZid);
      saveSettings();
    } else if (barLayer() != A.layer) {
      // only the layer changed: the figures stay and go to the new layer
      giveLayer();
      bwndRedrawCmd(A.targetZid);
      saveSettings();
    }
  }
  return BCD_ASK_AGAIN;
}

void deleteLists() {
  delete A.picked;
  A.picked = nullptr;
  A.collected = 0;
  A.result.clear();
}

int32_t work(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, int16_t phase, int stage) {
  (void)stage;
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (phase) {
    case BCD_PHASE_START:
      delete A.picked;
      A.picked = new tagACD_FigPageList;
      A.collected = 0;
      A.result.clear();
      // A bar left from a run the host ended without the end phase (its window went with the
      // host's windows) is made again.
      if (A.bar && A.bar->HasWindow() && !::IsWindow(A.bar->m_hWnd)) {
        A.bar->m_hWnd = nullptr;
        delete A.bar;
        A.bar = nullptr;
      }
      if (!A.bar) A.bar = new ACD_AISOME;
      hideBar();
      BGB_sCSel.SetSelCheckFunc(0, acmdAisomeConvertFilter, 1);
      return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      if (ev & kFlagBack) {
        // The input's own back callback has taken back what the input made (the host calls it
        // when the user steps back; a cancel by another key comes here alone).
        const bool left = !A.result.empty() || (A.picked && A.picked->count > 0);
        if (rec->curInput == 1 && left) acmdAisomePointBack(item, rec);
        if (rec->curInput == 2) {
          acmdAisomeBarBack(item, rec);
          BGB_sCSel.SetSelCheckFunc(0, acmdAisomeConvertFilter, 1);
        }
        return ACMD_ANS_CANCELLED;
      }
      if (rec->curInput == 0) return collect(rec);
      if (rec->curInput == 1) return place(rec);
      return adjust(rec);
    case BCD_PHASE_EXEC:
      hideBar();
      bselExecSelFreeAll();
      BGB_sCSel.ClearSelCheckFunc();
      deleteLists();
      bwndRedrawCmd(BGB_sCSys.curZid);
      return ACMD_ANS_EXEC;
    case BCD_PHASE_END:
      BGB_sCSel.ClearSelCheckFunc();
      deleteLists();
      A.targetZid = 0;
      if (A.bar) {
        if (A.bar->HasWindow()) A.bar->DestroyWindow();
        delete A.bar;
        A.bar = nullptr;
      }
      return ACMD_ANS_END;
    case BCD_PHASE_SUSPEND:
      BGB_sCSel.ClearSelCheckFunc();
      if (A.bar && A.bar->HasWindow()) saveSettings();
      hideBar();
      return ACMD_ANS_SUSPEND;
    case BCD_PHASE_RESUME:
      BGB_sCSel.SetSelCheckFunc(0, acmdAisomeConvertFilter, 1);
      if (A.picked)
        for (int32_t i = 0; i < A.picked->count; ++i)
          if (!bfigIsAlive(*acdFigPageListAt(A.picked, i))) return 0x10000000;
      if (rec->curInput == 0 && !(A.bar && A.bar->HasWindow())) settingsFromStore();
      if (rec->curInput == 2) {
        showBar();
        accFocusMainWnd();
      }
      return ACMD_ANS_RESUME;
    default: return acmdPhaseAnswer(phase);
  }
}

// At the first input area or single picks join the selection until Enter.
AcmdStepRecord<3> s_rec;
[[maybe_unused]] const bool s_recInit = acmdBuildStepRecord(
    s_rec, acmdSteps_aisome, {},
    {{.guidance = 17478, .pick = {}, .pickCallback = acmdAisomePickBack, .selMode = 0x300,
      .selCond = acmdAisomeConvertPickCond, .selEnd = acmdAisomeConvertPickCheck},
     {.guidance = 17479, .pick = {}, .pickCallback = acmdAisomePointBack, .inputMode = 0x100,
      .drag = acmdAisomePreviewStart, .selMode = 1},
     {.guidance = 17492, .pick = {}, .pickCallback = acmdAisomeBarBack, .selMode = 1}});

}  // namespace

int acmdAisomeConvertStep(tagBCD_IF_Item* item) { return acmdBatdWizard(item, &s_rec.host, work); }

// ---- "aisome" step 502: dimensions of an isometric drawing ----------------------------------

int acmdAisomeDimensionStep(tagBCD_IF_Item* item);
int acmdAisomeDimPreview(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
ACMD_STEP(aisome, 502, acmdAisomeDimensionStep);

namespace {

constexpr int16_t kPromptFurther = 17548, kPromptMore = 17547;
constexpr int32_t kMsgOtherSheet = 0x840415, kMsgSamePoint = 0x40009;

struct IsoDimState {
  std::vector<tagACD_IsoDimPoint> points;
  tagACD_IsoDimDir dir[3]{};   // A, B and the reference member's R
  int chosen = 0;              // 0 A, 1 B, 2 R
  int refSkipped = 0;
  tagRPT p1{}, p2{}, q{};      // placement: the first two vertices and P1 plus the chosen direction
  tagRPT lastPreview{1e50, 1e50};
  B_FigNode* first = nullptr;
  int16_t firstZid = 0;
  // The input-mode word found at the start, given back when point input ends.
  bool inputModeSaved = false;
  int16_t savedInputMode = 0;
} D;

// The input-mode word for the input the step asks for next: vertices for the first two, the
// reference member and further points after them.
void inputModeFor(int input) {
  acdSetSysInputMode(input <= 1 ? ACD_INPUT_MODE_VERTEX : ACD_INPUT_MODE_FURTHER);
}

void restoreInputMode() {
  if (!D.inputModeSaved) return;
  acdSetSysInputMode(D.savedInputMode);
  D.inputModeSaved = false;
}

bool isoMember(B_FigNode* node) { return acmdAisomeMemberFilter(node, nullptr) != 0; }

// The model points of an isometric member, one per vertex of its drawn form.
std::vector<tagRPT3> modelPoints(B_FigNode* member) {
  std::vector<tagRPT3> out;
  ZFG_BziAttrQuery q;
  q.code = static_cast<int16_t>(ZFG_AISOME_MODEL_ATTR);
  if (bobjSend(member, ZFG_MSG_ATTR_QUERY, &q) != 0 || !q.data) return out;
  const auto* p = static_cast<const tagRPT3*>(q.data);
  out.assign(p, p + q.count);
  std::free(q.data);
  return out;
}

ZBA_AisomeParam viewOf(B_FigNode* member) {
  ZBA_AisomeParam v{};
  v.right = v.left = 30;
  v.rotation = 45;
  ZFG_BziAttrQuery q;
  q.code = static_cast<int16_t>(ZFG_AISOME_PARAM_ATTR);
  if (bobjSend(member, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.data && q.dataBytes >= sizeof v) std::memcpy(&v, q.data, sizeof v);
  std::free(q.data);
  return v;
}

tagRPT plan(const tagRPT3& p) { return tagRPT{p.x, p.y}; }

void statusMsg(int32_t code) {
  bmsgSet(code, 8, nullptr, 0);
  bmsgDispStsBar(0);
}

const tagBCD_InputItem* currentItem(tagBCD_WIZD_Save* rec) {
  return rec && rec->inputItems && rec->curInput >= 0 && rec->curInput < rec->inputCount ? &rec->inputItems[rec->curInput]
                                                                                          : nullptr;
}

void setQ() {
  const tagACD_IsoDimDir& d = D.dir[D.chosen];
  D.q = tagRPT{D.p1.x + d.iso.x, D.p1.y + d.iso.y};
}

// The extension line P1-Q meets the base line P1-P2 on the sheet in one point.
bool meetsBase() {
  tagRLINE base, ext;
  base.Set(D.p1, D.p2);
  ext.Set(D.p1, D.q);
  tagRPT x;
  return lxptLineLine(&base, &ext, &x) == 1;
}

// The foot of a model point on the base line (the model points of the first two points).
bool footOnBase(const tagRPT3& p, tagRPT3* foot) {
  if (D.points.size() < 2) return false;
  tagRVCT3 line;
  line.Set(D.points[0].model, D.points[1].model);
  return lpt3dVertToLine(&p, &line, foot) != LFIG_POS_FAILED;
}

// A model direction drawn in a member's view: turned as the view is turned, then projected (a
// direction is drawn about the origin).
tagRPT3 drawnDirection(const tagRPT3& v, const ZBA_AisomeParam& view) {
  const tagRPT3 origin{0, 0, 0};
  return acdAisomeDrawCorner(v, origin, view.right, view.left, view.rotation, 1, 1, 1);
}

}  // namespace

int acdIsoDimPointOfVertex(B_FigNode* member, const tagRPT* picked, tagACD_IsoDimPoint* out) {
  B_CFormVctPt form;
  if (!member || !picked || bobjGetForm(member, &form) != 1) return 0;
  for (uint32_t i = 0; i < form.GetNum(); ++i) {
    const tagRPT v = plan(form.GetPt(i));
    if (!lchkposPtPt(&v, picked)) continue;
    const std::vector<tagRPT3> model = modelPoints(member);
    if (model.size() <= i) return 0;
    if (out) *out = tagACD_IsoDimPoint{model[i], form.GetPt(i)};
    return 1;
  }
  return 0;
}

void acdIsoDimDirections(B_FigNode* member) {
  if (D.points.size() < 2) return;
  const tagRPT3& p0 = D.points[0].model;
  const tagRPT3& p1 = D.points[1].model;
  const tagRPT a0 = plan(p0), a1 = plan(p1);
  if (lchkposPtPt(&a0, &a1)) {
    D.dir[0].model = {1, 0, 0};
    D.dir[1].model = {0, 1, 0};
  } else {
    tagRPT t;
    ltransTurnPt(&a1, &a0, 90, &t);
    D.dir[0].model = {t.x - p0.x, t.y - p0.y, 0};
    D.dir[1].model = {0, 0, 1};
  }
  const ZBA_AisomeParam v = viewOf(member);
  for (int i = 0; i < 2; ++i) D.dir[i].iso = drawnDirection(D.dir[i].model, v);
}

void acdIsoDimMoveBase(const tagRPT& to) {
  const tagRPT d{to.x - D.p1.x, to.y - D.p1.y};
  ltransMovePt(&D.p2, &d);
  ltransMovePt(&D.q, &d);
  D.p1 = to;
}

std::vector<tagACD_IsoDimPoint> acdIsoDimSortPoints(std::vector<tagACD_IsoDimPoint> v) {
  if (v.size() < 3) return v;
  const tagRPT3& a = v[0].model;
  const tagRPT3& b = v[1].model;
  const tagRPT pa = plan(a), pb = plan(b);
  // the order along the base line: by height when it stands upright, else by the axis its plan
  // direction runs nearest to
  using Cmp = int (*)(const tagRPT3*, const tagRPT3*);
  Cmp inOrder = nullptr;
  if (lchkposPtPt(&pa, &pb)) {
    inOrder = b.z > a.z ? acdIsoDimLessZ : acdIsoDimGreaterZ;
  } else {
    tagRLINE base;
    base.Set(pa, pb);
    const double g = lfigGetVctAng(&base);
    inOrder = g <= 45 ? acdIsoDimLessX : g <= 135 ? acdIsoDimLessY : g <= 225 ? acdIsoDimGreaterX
            : g <= 315 ? acdIsoDimGreaterY : acdIsoDimLessX;
  }
  tagRVCT3 line;
  line.Set(a, b);
  // equal feet are in order as they stand
  auto holds = [&](const tagRPT3& fi, const tagRPT3& fj) {
    return inOrder(&fi, &fj) || (!inOrder(&fj, &fi));
  };
  for (size_t i = 0; i + 1 < v.size(); ++i)
    for (size_t j = i + 1; j < v.size(); ++j) {
      tagRPT3 fi, fj;
      if (lpt3dVertToLine(&v[i].model, &line, &fi) != LFIG_POS_FAILED &&
          lpt3dVertToLine(&v[j].model, &line, &fj) != LFIG_POS_FAILED && !holds(fi, fj))
        std::swap(v[i], v[j]);
    }
  return v;
}

double acdIsoDimSpan(const tagRPT3& a, const tagRPT3& b) {
  tagRPT3 fa, fb;
  if (D.points.size() < 2 || !footOnBase(a, &fa) || !footOnBase(b, &fb)) return 0;
  return lfig3dLengPtPt(&fa, &fb);
}

namespace {

int checkVertex(tagBCD_WIZD_Save* rec, tagACD_IsoDimPoint* out) {
  const tagBCD_InputItem* it = currentItem(rec);
  if (!it || !bclbZidExistChk(it->zid) || !isoMember(it->node)) return 0;
  const tagRPT picked = plan(it->point);
  return acdIsoDimPointOfVertex(it->node, &picked, out);
}

}  // namespace

int acmdAisomeDimCheckFirst(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  return checkVertex(rec, nullptr) ? 0 : BCD_ASK_AGAIN;
}

int acmdAisomeDimCheckSecond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  tagACD_IsoDimPoint p;
  if (!checkVertex(rec, &p)) return BCD_ASK_AGAIN;
  const tagBCD_InputItem* it = currentItem(rec);
  if (bfigGetNodeSheet(it->node) != bfigGetNodeSheet(D.first)) {
    statusMsg(kMsgOtherSheet);
    return BCD_ASK_AGAIN;
  }
  const tagRPT picked = plan(it->point);
  if (lchkposPtPt(&picked, &D.p1)) {
    statusMsg(kMsgSamePoint);
    return BCD_ASK_AGAIN;
  }
  if (!D.points.empty() && lchkpos3dPtPt(&p.model, &D.points[0].model)) return BCD_ASK_AGAIN;
  return 0;
}

int acmdAisomeDimCheckRef(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem* it = currentItem(rec);
  if (!it || !it->node || !bclbZidExistChk(it->zid)) return D.refSkipped ? 0 : BCD_ASK_AGAIN;
  if (!isoMember(it->node)) return BCD_ASK_AGAIN;
  B_CFormVctPt form;
  if (bobjGetForm(it->node, &form) != 1 || form.GetNum() < 2) return BCD_ASK_AGAIN;
  const tagRPT e0 = plan(form.GetPt(0)), e1 = plan(form.GetPt(1));
  tagACD_IsoDimPoint s, e;
  if (!acdIsoDimPointOfVertex(it->node, &e0, &s) || !acdIsoDimPointOfVertex(it->node, &e1, &e)) return BCD_ASK_AGAIN;
  // a member drawn along the base line gives no extension direction
  tagRLINE drawn, base;
  drawn.Set(e0, e1);
  base.Set(D.p1, D.p2);
  if (D.points.size() > 1 && lchkposIsParallel(&drawn, &base)) return BCD_ASK_AGAIN;
  D.dir[2].model = tagRPT3{e.model.x - s.model.x, e.model.y - s.model.y, e.model.z - s.model.z};
  D.dir[2].iso = tagRPT3{e.iso.x - s.iso.x, e.iso.y - s.iso.y, 0};
  return 0;
}

void acdSetSysInputMode(int16_t mode) {
  bgbSetSysInputMode(mode);
  bgbMsgNotify(14, 0, 0);
}

int acdIsoDimAddPoint(tagBCD_WIZD_Save* rec) {
  tagACD_IsoDimPoint p;
  if (!checkVertex(rec, &p)) return 0;
  const tagBCD_InputItem* it = currentItem(rec);
  if (bfigGetNodeSheet(it->node) != bfigGetNodeSheet(D.first)) {
    statusMsg(kMsgOtherSheet);
    return 0;
  }
  const tagACD_IsoDimDir& d = D.dir[D.chosen];
  // The plane of the base line and the extension direction in the isometric: a vertex drawn in
  // it measures nothing new. The isometric is drawn flat on the sheet here (every point at depth
  // 0), where that plane is the sheet itself and holds every vertex: the test is made only for
  // points that carry a depth.
  if (D.points.size() >= 2) {
    const tagRPT3& i0 = D.points[0].iso;
    const tagRPT3& i1 = D.points[1].iso;
    const tagRPT3 along{i0.x + d.iso.x, i0.y + d.iso.y, i0.z + d.iso.z};
    tagRMEN3 men;
    const bool flat = lfigCmpr0D(i0.z) == 0 && lfigCmpr0D(i1.z) == 0 && lfigCmpr0D(p.iso.z) == 0 &&
                      lfigCmpr0D(d.iso.z) == 0;
    if (!flat && lfig3dMakeMen(&i0, &i1, &along, &men) == 0 && lfig3dOptMen(&men, &men) == 0 &&
        lchkpos3dPtMen(&p.iso, &men))
      return 0;
  }
  for (const tagACD_IsoDimPoint& q : D.points) {
    const tagRPT a = plan(p.iso), b = plan(q.iso);
    if (lchkposPtPt(&a, &b) || lchkpos3dPtPt(&p.model, &q.model)) return 0;
    // a vertex on the extension line of a listed one measures nothing new
    tagRVCT3 ext;
    if (lfig3dOptLine(&q.model, &d.model, &ext) == 0 && lchkpos3dPtLine(&p.model, &ext)) return 0;
  }
  D.points.push_back(p);
  return 1;
}

int acmdAisomeDimPickCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.SetSelCheckFunc(0, acmdAisomeMemberFilter, 1);
  return 0;
}

int acmdAisomeDimPickCondNew(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  return acmdAisomeDimPickCond(item, rec);
}

int acmdAisomeDimPickCondRef(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  acmdAisomeDimClearRef(item, rec);
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.SetSelCheckFunc(0, acmdAisomeMemberFilter, 1);
  return 0;
}

int acmdAisomeDimClearRef(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  D.refSkipped = 0;
  return 0;
}

int acmdAisomeDimBack(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (D.points.size() > 2) D.points.pop_back();
  if (D.points.size() == 2 && rec && rec->promptDefs && rec->curInput >= 0) rec->promptDefs[rec->curInput].guidance = kPromptFurther;
  return 0;
}

namespace {

// The dimension record of the sorted points and the placement.
void fillRecord(tagBOB_DimcDxCreateParm& r) {
  r.Set(bgbSysDimAttr());
  r.vect = tagRTRIANG{D.p1, D.p2, D.q};
  for (const tagACD_IsoDimPoint& p : acdIsoDimSortPoints(D.points)) r.points.Add(tagRPT3{p.iso.x, p.iso.y, 0});
  tagBOB_DimRelation rel;
  rel.flags = 1 | (r.attr.IsOverlapTipReverse() ? 2 : 0);
  r.attr.SetDimRelation(&rel);
}

// The model lengths of the segments into a created dimension.
void setModelValues(B_FigNode* dim) {
  const std::vector<tagACD_IsoDimPoint> v = acdIsoDimSortPoints(D.points);
  BGB_CSheet* sheet = bfigGetNodeSheet(dim);
  BGB_CZum* zum = bfigGetNodeZum(dim);
  for (size_t i = 0; i + 1 < v.size(); ++i) {
    tagBOB_DimSegment seg;
    seg.number = static_cast<int32_t>(i + 1);
    if (bobjSend(dim, BOB_MSG_DIM_SEGMENT, &seg) != 0) continue;
    const double s = acdIsoDimSpan(v[i].model, v[i + 1].model);
    if (s <= 0) continue;
    seg.value = accViewScale2(sheet) * (zum ? zum->scale1 : 1.0) * s;
    bobjSend(dim, BOB_MSG_DIM_SET_VALUE, &seg);
  }
}

int32_t dimCreate() {
  if (D.points.size() < 2 || !bfigIsAlive(D.first)) return 0x2103000F;
  BGB_CSheet* sheet = bfigGetNodeSheet(D.first);
  if (!sheet) return 0x2103000F;
  tagBOB_DimcDxCreateParm r;
  fillRecord(r);
  r.attr.SetFormType(0);
  B_FigNode* dim = nullptr;
  {
    ACC_CMainDataGuard guard(0, 1);
    dim = bobjCreate(sheet, BOB_DIM_KIND, BOB_CREATE_DIM, &r, 0);
    if (dim) setModelValues(dim);
  }
  D.points.clear();
  D.refSkipped = 0;
  return dim ? 0 : 0x2103000F;
}

int32_t dimLine(tagBCD_WIZD_Save* rec) {
  BGB_CZum* zum = bgbZidToPtr(D.firstZid);
  if (!zum) return BCD_ASK_AGAIN;
  const uint32_t ev = BGB_sParmData.eventWord;
  tagBCD_InputItem* it = rec->inputItems ? &rec->inputItems[rec->curInput] : nullptr;
  const tagRPT first = plan(D.points[0].iso);
  if (ev & 1) {
    acdIsoDimMoveBase(BGB_sParmData.point);
    tagRPT foot;
    lptVertToLine(&first, &D.p1, &D.p2, &foot);
    if (it) it->dvalue = first.Distance(foot) * zum->scale1;
    return bcdMove(1);
  }
  double d = BGB_sParmData.value;
  if (ev & 8) d = acdApplyViewScale(d) * zum->scale1;
  if (it) it->dvalue = d;
  if (d == 0) {
    acdIsoDimMoveBase(first);
    return ACMD_ANS_TAKEN;
  }
  const double u = d * zum->scale2;
  tagRPT s = first, e = plan(D.points[1].iso);
  tagRPT mouse{};
  if (!bclbGetMousePos(&mouse, D.firstZid)) mouse = D.lastPreview.x != 1e50 || D.lastPreview.y != 1e50 ? D.lastPreview : s;
  double a = lfigGetPtPtAng(&s, &e);
  if (a >= 90 && a < 270) a = lfigGetPtPtAng(&e, &s);
  tagRPT local;
  ltransTurnPt(&mouse, &s, -a, &local);
  tagRPT at{s.x, s.y + (local.y - s.y >= 0 ? u : -u)};
  ltransTurnPt(&at, &s, a, &at);
  acdIsoDimMoveBase(at);
  return ACMD_ANS_TAKEN;
}

int32_t dimInput(tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  const tagBCD_InputItem* it = currentItem(rec);
  switch (rec->curInput) {
    case 0: {
      D.points.clear();
      tagACD_IsoDimPoint p;
      if (!it) return BCD_ASK_AGAIN;
      D.p1 = plan(it->point);
      if (!acdIsoDimPointOfVertex(it->node, &D.p1, &p)) return BCD_ASK_AGAIN;
      D.first = it->node;
      D.firstZid = it->zid;
      D.points.push_back(p);
      return ACMD_ANS_TAKEN;
    }
    case 1: {
      tagACD_IsoDimPoint p;
      D.p2 = plan(it->point);
      if (!acdIsoDimPointOfVertex(it->node, &D.p2, &p)) return BCD_ASK_AGAIN;
      D.points.resize(1);
      D.points.push_back(p);
      acdIsoDimDirections(it->node);
      if (D.chosen == 2) D.chosen = 0;
      setQ();
      if (!meetsBase()) {
        D.chosen = D.chosen == 0 ? 1 : 0;
        setQ();
      }
      return ACMD_ANS_TAKEN;
    }
    case 2:
      if (ev & kFlagNoMore) {
        D.refSkipped = 1;
        if (D.chosen == 2) {
          D.chosen = 0;
          setQ();
        }
      } else if (!D.refSkipped) {
        D.chosen = 2;
        setQ();
      }
      if (rec->promptDefs) rec->promptDefs[3].guidance = kPromptFurther;
      return ACMD_ANS_TAKEN;
    case 3:
      if (ev & kFlagNoMore) return bcdMove(1);
      if ((ev & 0xC0000) && !it->node && D.points.size() == 2) {
        const int before = D.chosen;
        D.chosen = D.chosen == 0 ? 1 : (D.chosen == 1 ? (D.refSkipped ? 0 : 2) : 0);
        setQ();
        if (!meetsBase()) {
          D.chosen = before;
          setQ();
        }
        return BCD_ASK_AGAIN;
      }
      if (!acdIsoDimAddPoint(rec)) return BCD_ASK_AGAIN;
      if (rec->promptDefs) rec->promptDefs[3].guidance = kPromptMore;
      return BCD_TAKE_STAY;
    case 4: return dimLine(rec);
    default: return BCD_ASK_AGAIN;
  }
}

int32_t dimWork(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase, int) {
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (phase) {
    case BCD_PHASE_START:
      D = IsoDimState{};
      D.savedInputMode = bgbGetSysInputMode();
      D.inputModeSaved = true;
      inputModeFor(0);
      return ACMD_ANS_START;
    case BCD_PHASE_INPUT: {
      if (ev & kFlagBack) {
        if (rec->curInput == 2 && D.points.size() > 1) D.points.resize(1);
        if (rec->curInput == 3 && D.points.size() == 2) D.refSkipped = 0;
        if (D.inputModeSaved) inputModeFor(rec->curInput - 1);
        return ACMD_ANS_CANCELLED;
      }
      const int32_t answer = dimInput(rec);
      if (D.inputModeSaved && answer == ACMD_ANS_TAKEN) inputModeFor(rec->curInput + 1);
      return answer;
    }
    case BCD_PHASE_EXEC:
      restoreInputMode();
      return 0;   // answered with its error word by the step
    case BCD_PHASE_SUSPEND:
      restoreInputMode();
      return acmdPhaseAnswer(phase);
    case BCD_PHASE_RESUME:
      // Back from another command: the word it leaves is saved again and the input's set.
      if (!D.inputModeSaved) {
        D.savedInputMode = bgbGetSysInputMode();
        D.inputModeSaved = true;
      }
      inputModeFor(rec->curInput);
      return acmdPhaseAnswer(phase);
    case BCD_PHASE_END:
      restoreInputMode();
      D.points.clear();
      D.refSkipped = 0;
      BGB_sCSel.ClearSelCheckFunc();
      return ACMD_ANS_END;
    default: return acmdPhaseAnswer(phase);
  }
}

AcmdStepRecord<5> s_dimRec;
[[maybe_unused]] const bool s_dimRecInit = acmdBuildStepRecord(
    s_dimRec, acmdSteps_aisome, {},
    {{.guidance = 17480, .pick = {}, .selMode = 1, .selCond = acmdAisomeDimPickCond, .pickFilter = acmdAisomeDimCheckFirst},
     {.guidance = 17481, .pick = {}, .selMode = 1, .selCond = acmdAisomeDimPickCondNew,
      .pickFilter = acmdAisomeDimCheckSecond},
     {.guidance = 17482, .pick = {}, .selMode = 1, .selCond = acmdAisomeDimPickCondRef,
      .pickFilter = acmdAisomeDimCheckRef},
     {.guidance = kPromptFurther, .pick = {}, .pickCallback = acmdAisomeDimBack, .inputMode = 0x100,
      .drag = acmdAisomeDimPreview, .selMode = 1, .selCond = acmdAisomeDimPickCond},
     {.guidance = 17483, .pick = {}, .inputMode = 0x100, .drag = acmdAisomeDimPreview, .selMode = 1}});

}  // namespace

int acmdAisomeDimPreview(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  tagRPT mouse{};
  if (!bclbGetMousePos(&mouse, D.firstZid)) return 0;
  D.lastPreview = mouse;
  BGB_CZum* zum = bgbZidToPtr(D.firstZid);
  if (!zum || !bfigIsAlive(D.first) || D.points.size() < 2) return -1;
  tagBOB_DimcDxCreateParm r;
  B_CListForm lines, shown;
  r.out1 = &lines;
  r.out2 = &shown;
  const tagRPT p1 = D.p1, p2 = D.p2, q = D.q;
  // the extension line P1-Q met by the line through the mouse point along the base line
  tagRLINE ext, along;
  ext.Set(p1, q);
  along.Set(mouse, tagRPT{mouse.x + p2.x - p1.x, mouse.y + p2.y - p1.y});
  tagRPT at;
  if (lxptLineLine(&ext, &along, &at) != 1) return 0;
  acdIsoDimMoveBase(at);
  fillRecord(r);
  D.p1 = p1, D.p2 = p2, D.q = q;
  if (bobjSendStatic(BOB_DIM_KIND, bfigGetNodeSheet(D.first), BOB_MSG_DIM_COMPUTE, &r) == 0)
    brubberDraw(D.firstZid, r.out2, 0, 0);
  return 0;
}

int acmdAisomeDimensionStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_dimRec.host;
  if (item->counter == BCD_PHASE_EXEC) {
    const int v = bclbWizdStart(item, rec);
    if (v == -1) return bclbWizdEndFalse(item, rec, 0, 0);
    if (v != 0) return bclbWizdEndTrue(item, rec, v, 0, 0);
    return bclbWizdEndTrue(item, rec, ACMD_ANS_EXEC, dimCreate(), 0);
  }
  return acmdBatdWizard(item, rec, dimWork);
}
