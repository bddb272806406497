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
#include "bgb_layername.h"
#include "bsel.h"
#include "geomkit.h"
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

double acdApplyViewScale(double length) {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  const BGB_CSheet* view = zum ? zum->firstSheet : nullptr;
  if (!view || !view->flagA) return length;
  return length * zum->scale2 * (view->flagB ? view->own1 : zum->scale1);
}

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

// The state of one run of the step.
struct AisoState {
  std::vector<B_FigNode*> picked;   // members picked at input 0, in pick order
  std::vector<B_FigNode*> result;   // the figures the last conversion made
  ACD_AISOME* bar = nullptr;
  RECT barRect{};
  tagRPT3 boxMin{}, boxMax{};
  tagRPT3 base{};
  int16_t targetZid = 0;
  tagRPT place{};
  // the settings in force
  int32_t right = 30, left = 30, rotation = 45;
  double scale = 1.0, fittingScale = 0.8;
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

namespace {

int convertFilter(B_FigNode* node, void*) {
  if (!node || !bfigIsAlive(node)) return 0;
  if (bfigHandleID(node) == kEquipment) return 1;
  return bfigHandleID(node) == 1280 && bobjSend(node, ZFG_MSG_IS_ISOMETRIC, nullptr) == 0 ? 1 : 0;
}

int pickCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x500, 1);
  BGB_sCSel.AddSelFigCnd(0x120, 1);
  BGB_sCSel.SetSelCheckFunc(0, convertFilter, 1);
  return 0;
}

// The frame of the isometric that follows the cursor while the placement point is given: the
// rectangle round the picked members' box as it would be drawn with the base point at the cursor.
int placementPreview(tagBCD_IF_Item* item, tagBCD_WIZD_Save*) {
  CWaitCursor wait;
  ACC_CMainDataGuard guard(0, 1);
  tagRPT mouse{};
  if (A.picked.empty() || !bclbGetMousePos(&mouse, item->word1)) return 0;
  double right = A.right, left = A.left, rotation = A.rotation, scale = A.scale;
  if (A.bar && A.bar->HasWindow()) {
    right = A.bar->GetRightAngle(), left = A.bar->GetLeftAngle(), rotation = A.bar->rotation;
    double f = 0;
    A.bar->GetScales(&scale, &f);
  }
  bool first = true;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  for (int i = 0; i < 8; ++i) {
    const tagRPT3 c{(i & 1) ? A.boxMax.x : A.boxMin.x, (i & 2) ? A.boxMax.y : A.boxMin.y,
                    (i & 4) ? A.boxMax.z : A.boxMin.z};
    const tagRPT3 t = zlmAisomeTurnView(c, A.base, rotation);
    tagRPT3 out{};
    if (!zlmAisomeChgBuzaiVct(&t, &A.base, &out, scale, scale, scale, right, left)) return 0;
    const double x = out.x + mouse.x - A.base.x, y = out.y + mouse.y - A.base.y;
    if (first) x1 = x2 = x, y1 = y2 = y;
    first = false;
    x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
  }
  B_CFormVctPt frame;
  frame.SetDefault(56);
  for (const tagRPT3& p : {tagRPT3{x1, y1, 0}, tagRPT3{x1, y2, 0}, tagRPT3{x2, y2, 0}, tagRPT3{x2, y1, 0}, tagRPT3{x1, y1, 0}})
    frame.Add(p);
  B_CListForm list;
  list.Entry(frame);
  brubberDraw(item->word1, &list, 0, 0);
  return 0;
}

AcmdBatdStepRec<3> s_rec;
[[maybe_unused]] const bool s_recInit = [] {
  acmdBatdInitRec(s_rec,
                  {AcmdBatdInput{17478, pickCond, nullptr, nullptr}, AcmdBatdInput{17479, nullptr, nullptr, placementPreview},
                   AcmdBatdInput{17492, nullptr, nullptr, nullptr}},
                  acmdSteps_aisome);
  s_rec.sel[0].mode = 0x300;   // area or single picks join the selection until Enter
  return true;
}();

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

void removeResult() {
  if (A.result.empty()) return;
  ACC_CMainDataGuard guard(0, 1);
  for (B_FigNode* f : A.result)
    if (bfigIsAlive(f)) bobjDelete(f, 0);
  A.result.clear();
}

// The layer word the bar asks for: the chosen layer, or 0 for the drawing's current layer.
int32_t barLayer() { return A.bar && A.bar->layerChoice == 1 ? A.bar->layerWord : 0; }

// The figures of the isometric go to the layer the bar asks for (the drawing's current layer for
// the drawing's layer), and that layer is the one in force.
void giveLayer() {
  A.layer = barLayer();
  const int32_t number = A.layer != 0 ? A.layer : bgbLayerGetActive(bgbZidToPtr(A.targetZid));
  if (number < 0) return;
  BFG_LayerChoice choice;
  choice.number = number;
  for (B_FigNode* f : A.result)
    if (bfigIsAlive(f)) bobjSend(f, FIG_MSG_SET_LAYER, &choice);
}

void takeSettings() {
  if (!A.bar) return;
  A.right = A.bar->GetRightAngle();
  A.left = A.bar->GetLeftAngle();
  A.rotation = A.bar->rotation;
  double s = 0, f = 0;
  A.bar->GetScales(&s, &f);
  A.scale = s, A.fittingScale = f;
}

// The view of the settings in force about the base point, moved so that the base point lands on
// the placement point.
tagZFG_AisomeCreateParm viewRecord(BGB_CSheet* sheet, const tagRPT& place) {
  tagZFG_AisomeCreateParm r;
  r.right = A.right, r.left = A.left, r.rotation = A.rotation;
  r.base = A.base;
  r.scaleX = r.scaleY = r.scaleZ = A.scale;
  r.fittingScale = A.fittingScale;
  r.sheet = sheet;
  r.offsetX = place.x - A.base.x;
  r.offsetY = place.y - A.base.y;
  return r;
}

double round2(double v) { return std::round(v * 100) / 100; }

// A piece of equipment: its box as edges and its plan figure on the face it lies on, each kept as
// a group. The angles the box's face gives are used for the plan figure when they make a view
// (each 0 to 90, together at most 90); the plan figure is then moved onto the face's centre.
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
  right = round2(right), left = round2(left);
  bool moved = false;
  if (right != A.right || left != A.left) {
    moved = true;
    if (!(right >= 0 && right <= 90 && left >= 0 && left <= 90 && right + left <= 90)) right = A.right, left = A.left;
  }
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
    if (!zlmAisomeVctFixDisp(&drawn, A.fittingScale, 1, den, 1.0, keep)) continue;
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

// The conversion: each picked member drawn again as an isometric member on the target drawing,
// about the base point, moved so that the base point lands on the placement point; each piece of
// equipment as its box and plan figure. 1, or -1 when a figure could not be made (nothing of this
// run is kept then).
int convert(int16_t zid, const tagRPT& place) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  BGB_CSheet* sheet = zum ? zum->firstSheet : nullptr;
  if (!sheet) return -1;
  const tagZFG_AisomeCreateParm view = viewRecord(sheet, place);
  std::vector<B_FigNode*> made;
  std::vector<std::pair<B_FigNode*, B_FigNode*>> members;   // (plan member, its isometric member)
  auto fail = [&] {
    for (B_FigNode* f : made)
      if (bfigIsAlive(f)) bobjDelete(f, 0);
    s_rec.host.optionWord = kErrConvert;
    return -1;
  };
  for (B_FigNode* m : A.picked) {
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

// Input 0 ended: the picked members, their box and the base point (the box's centre).
int32_t collect(tagBCD_WIZD_Save* rec) {
  void* h = nullptr;
  const int16_t zid = rec->inputItems ? rec->inputItems[0].zid : BGB_sCSys.curZid;
  if (bselGetSelFigInit(&h, zid, 0, nullptr) != 0) {
    ACMD_ERR(0x1A8);
    bselExecSelFreeAll();
    return BCD_ASK_AGAIN;
  }
  A.picked.clear();
  bool first = true;
  B_FigNode* fig = nullptr;
  while (bselGetSelFigInf(h, 1, &fig, nullptr) == 0) {
    if (!fig || !bfigIsAlive(fig)) continue;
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
    A.picked.push_back(fig);
  }
  bselGetSelFigEnd(h);
  if (A.picked.empty()) return ACMD_ANS_CANCELLED;
  A.base = {(A.boxMin.x + A.boxMax.x) / 2, (A.boxMin.y + A.boxMax.y) / 2, (A.boxMin.z + A.boxMax.z) / 2};
  accFocusMainWnd();
  return ACMD_ANS_TAKEN;
}

void showBar() {
  if (!A.bar) return;
  if (!A.bar->HasWindow()) {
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

void hideBar() {
  if (A.bar && A.bar->HasWindow()) ShowWindow(A.bar->m_hWnd, SW_HIDE);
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

// Input 2: the bar's button.
int32_t adjust() {
  const uint32_t ev = BGB_sParmData.eventWord;
  const int32_t action = A.bar ? A.bar->action : ACD_AISOME_CLOSE;
  if ((ev & kFlagNoMore) && action == ACD_AISOME_CLOSE) {
    if (barLayer() != A.layer) giveLayer();
    saveSettings();
    return ACMD_ANS_TAKEN;
  }
  if ((ev & kFlagNoMore) && action == ACD_AISOME_CANCEL) {
    A.bar->action = ACD_AISOME_CLOSE;
    removeResult();
    hideBar();
    return ACMD_ANS_CANCELLED;
  }
  if (action != ACD_AISOME_CLOSE && A.bar) {
    const int valid = A.bar->CheckValues();
    A.bar->action = ACD_AISOME_CLOSE;
    if (valid != 1) {
      checkMessage(valid);
      return BCD_ASK_AGAIN;
    }
    const int32_t r = A.right, l = A.left, rot = A.rotation;
    const double s = A.scale, f = A.fittingScale;
    takeSettings();
    if (r != A.right || l != A.left || rot != A.rotation || s != A.scale || f != A.fittingScale) {
      CWaitCursor wait;
      removeResult();
      ACC_CMainDataGuard guard(0, 1);
      if (convert(A.targetZid, A.place) == -1) return BCD_ASK_AGAIN;
      giveLayer();
      burPartition();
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

// Back from the placement point to the picking: the members picked are selected again on their
// drawing, so that Enter takes them as they were, and the isometric made from them goes, under
// the wait cursor.
void pointBack(int16_t pickZid) {
  for (B_FigNode* f : A.picked)
    if (bfigIsAlive(f)) bselExecSelect(pickZid, f, 1);
  A.picked.clear();
  hideBar();
  CWaitCursor wait;
  removeResult();
}

void endRun() {
  BGB_sCSel.ClearSelCheckFunc();
  A.picked.clear();
  A.result.clear();
}

int32_t work(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, int16_t phase, int stage) {
  (void)item;
  (void)stage;
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (phase) {
    case BCD_PHASE_START:
      A.picked.clear();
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
      BGB_sCSel.SetSelCheckFunc(0, convertFilter, 1);
      return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      if (ev & kFlagBack) {
        if (rec->curInput == 1) {
          pointBack(rec->inputItems ? rec->inputItems[0].zid : BGB_sCSys.curZid);
        } else if (rec->curInput == 2) {
          removeResult();
          hideBar();
        }
        if (rec->curInput == 2) BGB_sCSel.SetSelCheckFunc(0, convertFilter, 1);
        return ACMD_ANS_CANCELLED;
      }
      if (rec->curInput == 0) {
        if (A.bar) {
          // the last settings used, with the plain view
          tagAGB_AisomeCreate kept;
          AGB_sCSys.GetAisomeCreateData(&kept);
          A.bar->LoadFrom(kept);
          A.bar->rotation = 45;
          A.right = A.bar->rightAngle, A.left = A.bar->leftAngle, A.rotation = A.bar->rotation;
          A.scale = A.bar->scale, A.fittingScale = A.bar->fittingScale;
        }
        return collect(rec);
      }
      if (rec->curInput == 1) {
        if (ev & 0x200) return BCD_ASK_AGAIN;
        const tagRPT place = BGB_sParmData.point;
        {
          ACC_CMainDataGuard guard(0, 1);
          if (convert(rec->inputItems ? rec->inputItems[1].zid : BGB_sCSys.curZid, place) == -1) return BCD_ASK_AGAIN;
        }
        showBar();
        giveLayer();
        saveSettings();
        burPartition();
        BGB_sCSel.ClearSelCheckFunc();
        bwndRedrawCmd(A.targetZid);
        return ACMD_ANS_TAKEN;
      }
      return adjust();
    case BCD_PHASE_EXEC:
      hideBar();
      bselExecSelFreeAll();
      endRun();
      bwndRedrawCmd(BGB_sCSys.curZid);
      return ACMD_ANS_EXEC;
    case BCD_PHASE_END:
      endRun();
      if (A.bar) {
        if (A.bar->HasWindow()) A.bar->DestroyWindow();
        delete A.bar;
        A.bar = nullptr;
      }
      return ACMD_ANS_END;
    case BCD_PHASE_SUSPEND:
      BGB_sCSel.ClearSelCheckFunc();
      hideBar();
      return ACMD_ANS_SUSPEND;
    case BCD_PHASE_RESUME:
      BGB_sCSel.SetSelCheckFunc(0, convertFilter, 1);
      for (B_FigNode* f : A.picked)
        if (!bfigIsAlive(f)) return 0x10000000;
      if (rec->curInput == 2) showBar();
      return ACMD_ANS_RESUME;
    default: return acmdPhaseAnswer(phase);
  }
}

}  // namespace

int acmdAisomeConvertStep(tagBCD_IF_Item* item) { return acmdBatdWizard(item, &s_rec.host, work); }

// ---- "aisome" step 502: dimensions of an isometric drawing ----------------------------------

int acmdAisomeDimensionStep(tagBCD_IF_Item* item);
int acmdAisomeDimPreview(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
ACMD_STEP(aisome, 502, acmdAisomeDimensionStep);

namespace {

struct IsoDimPoint {
  tagRPT3 model;   // the vertex in the model
  tagRPT3 iso;     // the vertex as drawn
};
struct IsoDimDir {
  tagRPT3 model;
  tagRPT3 iso;
};

constexpr int16_t kPromptFurther = 17548, kPromptMore = 17547;
constexpr int32_t kMsgOtherSheet = 0x840415, kMsgSamePoint = 0x40009;

struct IsoDimState {
  std::vector<IsoDimPoint> points;
  IsoDimDir dir[3]{};     // A, B and the reference member's R
  int chosen = 0;         // 0 A, 1 B, 2 R
  int refSkipped = 0;
  tagRPT p1{}, p2{}, q{};   // placement: the first two vertices and P1 plus the chosen direction
  tagRPT lastPreview{1e50, 1e50};
  B_FigNode* first = nullptr;
  int16_t firstZid = 0;
} D;

bool isoMember(B_FigNode* node) {
  return node && bfigIsAlive(node) && bfigHandleID(node) == 1280 && bobjSend(node, ZFG_MSG_IS_ISOMETRIC, nullptr) == 1;
}
int memberFilter(B_FigNode* node, void*) { return isoMember(node) ? 1 : 0; }

int dimPickCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.SetSelCheckFunc(0, memberFilter, 1);
  return 0;
}
int dimRefPickCond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  D.refSkipped = 0;
  return dimPickCond(item, rec);
}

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
double cross(const tagRPT& a, const tagRPT& b) { return a.x * b.y - a.y * b.x; }
tagRPT minus(const tagRPT& a, const tagRPT& b) { return {a.x - b.x, a.y - b.y}; }

}  // namespace

int acdIsoDimPointOfVertex(B_FigNode* member, const tagRPT* picked, IsoDimPoint* out) {
  B_CFormVctPt form;
  if (!member || !picked || bobjGetForm(member, &form) != 1) return 0;
  for (uint32_t i = 0; i < form.GetNum(); ++i) {
    const tagRPT v = plan(form.GetPt(i));
    if (!lchkposPtPt(&v, picked)) continue;
    const std::vector<tagRPT3> model = modelPoints(member);
    if (model.size() <= i) return 0;
    if (out) *out = IsoDimPoint{model[i], form.GetPt(i)};
    return 1;
  }
  return 0;
}

namespace {

// Directions A and B of the first two points: across the base line in plan and upright, or the
// plan axes when the two points stand one above the other; drawn in the member's view.
void directions(B_FigNode* member) {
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
  const tagRPT3 base{0, 0, 0};
  for (int i = 0; i < 2; ++i) {
    const tagRPT3 turned = zlmAisomeTurnView(D.dir[i].model, base, v.rotation);
    zlmAisomeChgBuzaiVct(&turned, &base, &D.dir[i].iso, 1, 1, 1, v.right, v.left);
  }
}

void setQ() {
  const IsoDimDir& d = D.dir[D.chosen];
  D.q = tagRPT{D.p1.x + d.iso.x, D.p1.y + d.iso.y};
}

// The extension direction meets the base line on the sheet.
bool meetsBase() {
  return std::fabs(cross(minus(D.p2, D.p1), minus(D.q, D.p1))) > 1e-9 * std::max(1.0, minus(D.p2, D.p1).Length());
}

void moveBase(const tagRPT& to) {
  const tagRPT d = minus(to, D.p1);
  D.p2 = {D.p2.x + d.x, D.p2.y + d.y};
  D.q = {D.q.x + d.x, D.q.y + d.y};
  D.p1 = to;
}

// The foot of a model point on the base line (the model points of the first two points).
bool footOnBase(const tagRPT3& p, tagRPT3* foot) {
  tagRVCT3 line;
  line.Set(D.points[0].model, D.points[1].model);
  return lpt3dVertToLine(&p, &line, foot) != LFIG_POS_FAILED;
}

// Sorted along the base line: by height when the base line stands upright, else by the plan
// direction of the base line.
std::vector<IsoDimPoint> sorted() {
  std::vector<IsoDimPoint> v = D.points;
  if (v.size() < 3) return v;
  const tagRPT3& a = v[0].model;
  const tagRPT3& b = v[1].model;
  const tagRPT pa = plan(a), pb = plan(b);
  auto key = [&](const tagRPT3& f) {
    if (lchkposPtPt(&pa, &pb)) return b.z > a.z ? f.z : -f.z;
    const double g = lfigGetPtPtAng(&pa, &pb);
    if (g <= 45 || g > 315) return f.x;
    if (g <= 135) return f.y;
    if (g <= 225) return -f.x;
    return -f.y;
  };
  for (size_t i = 0; i + 1 < v.size(); ++i)
    for (size_t j = i + 1; j < v.size(); ++j) {
      tagRPT3 fi, fj;
      if (footOnBase(v[i].model, &fi) && footOnBase(v[j].model, &fj) && lfigCmpr1D(key(fi), key(fj)) > 0)
        std::swap(v[i], v[j]);
    }
  return v;
}

double span(const tagRPT3& a, const tagRPT3& b) {
  tagRPT3 fa, fb;
  if (D.points.size() < 2 || !footOnBase(a, &fa) || !footOnBase(b, &fb)) return 0;
  return lfig3dLengPtPt(&fa, &fb);
}

void statusMsg(int32_t code) {
  bmsgSet(code, 8, nullptr, 0);
  bmsgDispStsBar(0);
}

const tagBCD_InputItem* currentItem(tagBCD_WIZD_Save* rec) {
  return rec && rec->inputItems && rec->curInput >= 0 && rec->curInput < rec->inputCount ? &rec->inputItems[rec->curInput]
                                                                                          : nullptr;
}

int checkVertex(tagBCD_WIZD_Save* rec, IsoDimPoint* out) {
  const tagBCD_InputItem* it = currentItem(rec);
  if (!it || !bclbZidExistChk(it->zid) || !isoMember(it->node)) return 0;
  const tagRPT picked = plan(it->point);
  return acdIsoDimPointOfVertex(it->node, &picked, out);
}

int checkFirst(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) { return checkVertex(rec, nullptr) ? 0 : BCD_ASK_AGAIN; }

int checkSecond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  IsoDimPoint p;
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

// A further vertex: on the first member's sheet, neither a listed vertex nor on the extension line
// of one.
int addPoint(tagBCD_WIZD_Save* rec) {
  IsoDimPoint p;
  if (!checkVertex(rec, &p)) return 0;
  const tagBCD_InputItem* it = currentItem(rec);
  if (bfigGetNodeSheet(it->node) != bfigGetNodeSheet(D.first)) {
    statusMsg(kMsgOtherSheet);
    return 0;
  }
  const IsoDimDir& d = D.dir[D.chosen];
  for (const IsoDimPoint& q : D.points) {
    const tagRPT a = plan(p.iso), b = plan(q.iso);
    if (lchkposPtPt(&a, &b) || lchkpos3dPtPt(&p.model, &q.model)) return 0;
    tagRVCT3 ext;
    ext.Set(q.model, q.model.Add(d.model));
    if (lfig3dLengPtLine(&p.model, &ext) < 1e-3) return 0;
  }
  D.points.push_back(p);
  return 1;
}

// The dimension record of the sorted points and the placement.
void fillRecord(tagBOB_DimcDxCreateParm& r) {
  r.Set(bgbSysDimAttr());
  r.vect = tagRTRIANG{D.p1, D.p2, D.q};
  for (const IsoDimPoint& p : sorted()) r.points.Add(tagRPT3{p.iso.x, p.iso.y, 0});
  tagBOB_DimRelation rel;
  rel.flags = 1 | (r.attr.IsOverlapTipReverse() ? 2 : 0);
  r.attr.SetDimRelation(&rel);
}

// The model lengths of the segments into a created dimension.
void setModelValues(B_FigNode* dim) {
  const std::vector<IsoDimPoint> v = sorted();
  BGB_CSheet* sheet = bfigGetNodeSheet(dim);
  BGB_CZum* zum = bfigGetNodeZum(dim);
  for (size_t i = 0; i + 1 < v.size(); ++i) {
    tagBOB_DimSegment seg;
    seg.number = static_cast<int32_t>(i + 1);
    if (bobjSend(dim, BOB_MSG_DIM_SEGMENT, &seg) != 0) continue;
    const double s = span(v[i].model, v[i + 1].model);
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
    moveBase(BGB_sParmData.point);
    tagRPT foot;
    lptVertToLine(&first, &D.p1, &D.p2, &foot);
    if (it) it->dvalue = first.Distance(foot) * zum->scale1;
    return bcdMove(1);
  }
  double d = BGB_sParmData.value;
  if (ev & 8) d = acdApplyViewScale(d) * zum->scale1;
  if (it) it->dvalue = d;
  if (d == 0) {
    moveBase(first);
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
  moveBase(at);
  return ACMD_ANS_TAKEN;
}

int32_t dimInput(tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  const tagBCD_InputItem* it = currentItem(rec);
  switch (rec->curInput) {
    case 0: {
      D.points.clear();
      IsoDimPoint p;
      if (!it) return BCD_ASK_AGAIN;
      D.p1 = plan(it->point);
      if (!acdIsoDimPointOfVertex(it->node, &D.p1, &p)) return BCD_ASK_AGAIN;
      D.first = it->node;
      D.firstZid = it->zid;
      D.points.push_back(p);
      return ACMD_ANS_TAKEN;
    }
    case 1: {
      IsoDimPoint p;
      D.p2 = plan(it->point);
      if (!acdIsoDimPointOfVertex(it->node, &D.p2, &p)) return BCD_ASK_AGAIN;
      D.points.resize(1);
      D.points.push_back(p);
      directions(it->node);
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
      if (!addPoint(rec)) return BCD_ASK_AGAIN;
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
      return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      if (ev & kFlagBack) {
        if (rec->curInput == 2 && D.points.size() > 1) D.points.resize(1);
        if (rec->curInput == 3 && D.points.size() == 2) D.refSkipped = 0;
        return ACMD_ANS_CANCELLED;
      }
      return dimInput(rec);
    case BCD_PHASE_EXEC: return 0;   // answered with its error word by the step
    case BCD_PHASE_END:
      D.points.clear();
      D.refSkipped = 0;
      BGB_sCSel.ClearSelCheckFunc();
      return ACMD_ANS_END;
    default: return acmdPhaseAnswer(phase);
  }
}

AcmdBatdStepRec<5> s_dimRec;
[[maybe_unused]] const bool s_dimRecInit = acmdBatdInitRec(
    s_dimRec,
    {AcmdBatdInput{17480, dimPickCond, checkFirst, nullptr}, AcmdBatdInput{17481, dimPickCond, checkSecond, nullptr},
     AcmdBatdInput{17482, dimRefPickCond, nullptr, nullptr},
     AcmdBatdInput{kPromptFurther, dimPickCond, nullptr, acmdAisomeDimPreview},
     AcmdBatdInput{17483, nullptr, nullptr, acmdAisomeDimPreview}},
    acmdSteps_aisome);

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
  // the line through the mouse point, along the base line
  const tagRPT u = minus(p2, p1), e = minus(q, p1);
  const double den = cross(u, e);
  if (std::fabs(den) < 1e-12) return 0;
  const double t = cross(minus(mouse, p1), u) / den;
  moveBase(tagRPT{p1.x + e.x * t, p1.y + e.y * t});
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
