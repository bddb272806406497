// "kikiwiz" step 502: the outline of the equipment taken in from DXF files. The files chosen are
// each converted into a drawing of their own; the converted drawings are then placed one after
// the other into the registration drawing at a picked point, turned by quarter turns with the
// choice key. The register box grows to hold what was placed, and the port marks the DXF carries
// on its layer "接続口基準" become connection-point figures.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACC_ZumView.h"
#include "ACD_CSelTblDlg.h"
#include "ACMDSRCH.h"
#include "AcmdCINE.h"
#include "AcmdDriver.h"
#include "AcmdEntyFrame.h"
#include "AcmdKwizDxf.h"
#include "AcmdRouteShared.h"
#include "acd_enty.h"
#include "acl_regbox.h"
#include "corekit.h"
#include "bfiledlg.h"
#include "bform.h"
#include "bgb_layername.h"
#include "binitsheet.h"
#include "bobj_explode.h"
#include "bsel.h"
#include "figcopy.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "propkit.h"
#include "xlatekit.h"
#include "zfg_reibai.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdKwizDxf");

namespace {

constexpr uint32_t kCancel = 0x20000, kPoint = 1, kTurn = 0x80000, kNoPoint = 0x200;
constexpr const char* kMarkLayer = "接続口基準";
constexpr const char* kPortLayer = "機器簡略図形";

int acmdKwizDragCallback(tagBCD_IF_Item*, tagBCD_WIZD_Save*);

struct DxfStep {
  AcmdStepTables<4> tables;
  tagBCD_WIZD_Save w{};
  DxfStep() {
    acmdBuildStepRecord(w, acmdSteps_kikiwiz, sizeof(tagBCD_WIZD_Save), {},
                        {{.enable = 0, .pick = {}, .inputHead = {}},
                         {.enable = 0, .pick = {}, .inputHead = {}},
                         {.enable = 0, .pick = {}, .inputHead = {}},
                         {.guidance = int16_t(ACMD_KWIZ_PROMPT_FIRST), .pick = {}, .inputMode = 0x100,
                          .drag = acmdKwizDragCallback}},
                        tables);
  }
};
DxfStep s_step;

// The run's lists: the chosen paths, the converted drawings (one per path that converted), the
// drawing being placed and its quarter turns.
std::vector<std::string> s_paths;
std::vector<int16_t> s_converted;
int s_index = 0;
int s_turns = 0;
bool s_reentry = false;   // the stage was entered by the wizard (first entry or re-entry)
std::string s_folder;   // the folder the files were last chosen from
// The conversion table the files are converted with, and whether it is asked for before the next
// conversion (at the first one, and again after going back from the placement of the first
// drawing).
std::string s_table = "DXFKWIZA.DXT";
bool s_askTable = true;

const bool s_reset = [] {
  lsysRegisterExitProc([] {
    s_paths.clear();
    s_converted.clear();
    s_index = s_turns = 0;
    s_folder.clear();
    s_table = "DXFKWIZA.DXT";
    s_askTable = true;
  });
  return true;
}();

void closeConverted() {
  for (int16_t z : s_converted)
    if (z) binitZumExit(z);
  s_converted.clear();
}
void freeAll() {
  closeConverted();
  s_paths.clear();
  s_index = 0;
  s_turns = 0;
}

void notifyEnd() { bgbMsgNotify(63, 0, 0); }
int ask(uint32_t key) { return bmsgSet(key, 4, nullptr, 0) ? bmsgDispMsgBox(0) : 0; }

void setPrompt(int16_t key) { s_step.tables.prompt[3].guidance = key; }

std::vector<B_FigNode*> topFigures(BGB_CZum* zum) {
  std::vector<B_FigNode*> out;
  if (!zum) return out;
  BFG_CWalkTop walk(zum);
  for (B_FigNode* f = walk.Current(); f; f = walk.Next()) out.push_back(f);
  return out;
}

// The drag image of the drawing being placed: its figures turned by the turn count about the
// drawing's origin, which follows the cursor.
void acmdKwizDragStart(int turns) {
  if (s_index < 0 || size_t(s_index) >= s_converted.size()) return;
  B_CListForm list;
  LFG_CMtrans scope;
  lmtransSetTurn(-90.0 * turns, nullptr);
  for (B_FigNode* f : topFigures(bgbZidToPtr(s_converted[size_t(s_index)]))) {
    B_CFormVctPt form;
    if (!bobjGetForm(f, &form)) continue;
    for (uint32_t i = 0; i < form.GetNum(); ++i) {
      const tagRPT3 q = form.GetPt(i);
      tagRPT p{q.x, q.y}, t;
      lmtransPt(&p, &t);
      form.SetPt(i, {t.x, t.y, q.z});
    }
    list.Entry(form);
  }
  bdragStartEntry(&list, nullptr, 0, -1, 0, 1);
  const tagRPT origin{0, 0};
  bdragSetBasePoint(&origin);
}

// The drag callback of the placement input: the image with the current turn count.
int acmdKwizDragCallback(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  acmdKwizDragStart(s_turns);
  tagRPT at;
  if (bclbGetMousePos(&at, BGB_sCSys.curZid)) bdragDraw(&at, BGB_sCSys.curZid);
  return 0;
}

std::string layerOf(BGB_CZum* zum, B_FigNode* f) {
  int32_t number = 0;
  bobjSend(f, FIG_MSG_GET_LAYER, &number);
  const char* n = bgbLayerName(zum, number);
  return n ? n : "";
}
int setLayer(BGB_CZum* zum, B_FigNode* f, const std::string& name) {
  BFG_LayerChoice choice;
  choice.number = bgbLayerAdd(zum, int32_t(BGB_sCSys.curEquip) - 1, name.c_str());
  return bobjSend(f, FIG_MSG_SET_LAYER, &choice);
}

// Converts one file into a new drawing beside the current one: its id, 0 when the converter
// refused the file (the drawing is closed again).
int16_t convert(const std::string& path) {
  const int16_t zid = binitZumInit(BGB_sCSys.curZid);
  BGB_CZum* zum = zid ? bgbZidToPtr(zid) : nullptr;
  if (!zum) return 0;
  BCN_CheckData check;
  check.appKind = int32_t(BGB_sCSys.curEquip) - 1;
  check.byte32 = 1;
  int r = 0;
  {
    ACC_CMainDataGuard guard(0, 1);
    r = bcnvImportCINet(&check, path.c_str(), s_table.c_str(), zum);
  }
  if (r != BCNV_OK) {
    binitZumExit(zid);
    acmdShowBadDxf(path.c_str());
    return 0;
  }
  // The converter's composite figures (its blocks) are broken into their pieces.
  for (B_FigNode* f : topFigures(zum))
    if (!accFigNodeData(f)) bobjExplode(f, 1);
  return zid;
}

}  // namespace

// ---- geometry of the marks -----------------------------------------------------------------

int acmdKwizBoxSide(const tagRAREA& r, const tagRPT& p) {
  const tagRPT o{(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2};
  const double eps = 1e-9;
  if (std::fabs(p.x - o.x) < eps && std::fabs(p.y - o.y) < eps) return 1;
  auto cross = [](const tagRPT& a, const tagRPT& b, const tagRPT& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  };
  // On a half-diagonal from the centre to a corner.
  const tagRPT corners[4] = {{r.x2, r.y2}, {r.x2, r.y1}, {r.x1, r.y1}, {r.x1, r.y2}};
  for (int i = 0; i < 4; ++i) {
    const tagRPT& c = corners[i];
    const double len = std::hypot(c.x - o.x, c.y - o.y);
    if (len < eps) continue;
    const double t = ((p.x - o.x) * (c.x - o.x) + (p.y - o.y) * (c.y - o.y)) / (len * len);
    if (std::fabs(cross(o, c, p)) / len < 1e-6 && t > 0 && t <= 1 + eps) return i + 1;
  }
  // In the triangle of the centre and one side: top, right, bottom, left.
  const tagRPT sides[4][2] = {{{r.x1, r.y2}, {r.x2, r.y2}},
                              {{r.x2, r.y2}, {r.x2, r.y1}},
                              {{r.x2, r.y1}, {r.x1, r.y1}},
                              {{r.x1, r.y1}, {r.x1, r.y2}}};
  for (int i = 0; i < 4; ++i) {
    const double d1 = cross(o, sides[i][0], p), d2 = cross(sides[i][0], sides[i][1], p), d3 = cross(sides[i][1], o, p);
    const bool neg = d1 < -eps || d2 < -eps || d3 < -eps, pos = d1 > eps || d2 > eps || d3 > eps;
    if (!(neg && pos)) return i + 1;
  }
  return 0;
}

namespace {

struct Seg {
  tagRPT a, b;
};

bool crossing(const Seg& s, const Seg& t, tagRPT* at) {
  const double dx1 = s.b.x - s.a.x, dy1 = s.b.y - s.a.y, dx2 = t.b.x - t.a.x, dy2 = t.b.y - t.a.y;
  const double den = dx1 * dy2 - dy1 * dx2;
  if (std::fabs(den) < 1e-12) return false;
  const double u = ((t.a.x - s.a.x) * dy2 - (t.a.y - s.a.y) * dx2) / den;
  const double v = ((t.a.x - s.a.x) * dy1 - (t.a.y - s.a.y) * dx1) / den;
  const double eps = 1e-9;
  if (u < -eps || u > 1 + eps || v < -eps || v > 1 + eps) return false;
  *at = {s.a.x + u * dx1, s.a.y + u * dy1};
  return true;
}

std::vector<Seg> segmentsOf(B_FigNode* f) {
  std::vector<Seg> out;
  B_CFormVctPt form;
  if (!bobjGetForm(f, &form) || form.GetNum() < 2) return out;
  for (uint32_t i = 0; i + 1 < form.GetNum(); ++i) {
    const tagRPT3 a = form.GetPt(i), b = form.GetPt(i + 1);
    out.push_back({{a.x, a.y}, {b.x, b.y}});
  }
  return out;
}

bool diagonal(const Seg& s) {
  double deg = std::atan2(s.b.y - s.a.y, s.b.x - s.a.x) * 180.0 / M_PI;
  if (deg < 0) deg += 360.0;
  for (double lo : {22.5, 112.5, 202.5, 292.5})
    if (deg >= lo - 1e-9 && deg <= lo + 45.0 + 1e-9) return true;
  return false;
}

}  // namespace

int acmdKwizPortTail(const tagRAREA& outline, const tagRPT& port, tagRPT* tail) {
  const int side = acmdKwizBoxSide(outline, port);
  *tail = port;
  switch (side) {
    case 1: tail->y -= 100; break;
    case 2: tail->x -= 100; break;
    case 3: tail->y += 100; break;
    case 4: tail->x += 100; break;
    default: break;
  }
  return side;
}

void acmdKwizFiguresExtent(const std::vector<B_FigNode*>& figs, tagRAREA* rect) {
  for (B_FigNode* f : figs) {
    tagRAREA a;
    if (!bfigGetNodeArea(f, &a)) continue;
    *rect = {std::min(rect->x1, a.x1), std::min(rect->y1, a.y1), std::max(rect->x2, a.x2), std::max(rect->y2, a.y2)};
  }
}

bool acmdStrEndsWithChar(const std::string& text, char c) {
  const size_t at = text.rfind(c);
  return !text.empty() && at == text.size() - 1;
}

int acmdKwizMarksToConePts(BGB_CZum* zum, const std::vector<B_FigNode*>& copies) {
  if (!zum) return 0;
  std::vector<Seg> marks;
  std::vector<B_FigNode*> outline;
  for (B_FigNode* f : copies) {
    if (bfigIsAlive(f) != 1) continue;
    const std::vector<Seg> segs = segmentsOf(f);
    if (layerOf(zum, f) == kMarkLayer && segs.size() == 1)
      marks.push_back(segs.front());
    else
      outline.push_back(f);
  }
  if (marks.empty()) return 0;
  tagRAREA ext{1e300, 1e300, -1e300, -1e300};
  acmdKwizFiguresExtent(outline, &ext);
  std::vector<Seg> outSegs;
  for (B_FigNode* f : outline)
    for (const Seg& s : segmentsOf(f)) outSegs.push_back(s);
  struct Port {
    tagRPT3 tail, at;
    int16_t usage;
  };
  std::vector<Port> ports;
  auto horizontal = [&](const tagRPT& p) {
    tagRPT t;
    acmdKwizPortTail(ext, p, &t);
    ports.push_back({{t.x, t.y, 0}, {p.x, p.y, 0}, 254});
  };
  // Crossed marks: the crossing is the port; a diagonal cross a drain port facing down.
  std::vector<bool> used(marks.size(), false);
  for (size_t i = 0; i < marks.size(); ++i) {
    if (used[i]) continue;
    for (size_t j = i + 1; j < marks.size(); ++j) {
      tagRPT p;
      if (used[j] || !crossing(marks[i], marks[j], &p)) continue;
      if (diagonal(marks[j]))
        ports.push_back({{p.x, p.y, 100}, {p.x, p.y, 0}, 24});
      else
        horizontal(p);
      used[i] = used[j] = true;
      break;
    }
  }
  // A single mark: its nearest crossing with the outline from its midpoint, else the midpoint.
  for (size_t i = 0; i < marks.size(); ++i) {
    if (used[i]) continue;
    const tagRPT mid{(marks[i].a.x + marks[i].b.x) / 2, (marks[i].a.y + marks[i].b.y) / 2};
    tagRPT best = mid;
    double bestD = 1e300;
    for (const Seg& s : outSegs) {
      tagRPT p;
      if (!crossing(marks[i], s, &p)) continue;
      const double d = std::hypot(p.x - mid.x, p.y - mid.y);
      if (d < bestD) bestD = d, best = p;
    }
    horizontal(best);
  }
  int made = 0;
  BGB_CSheet* sheet = zum->firstSheet;
  for (const Port& p : ports) {
    B_CFormVctPt form;
    acmdStdAttrRecInit(&form);
    ZOB_CConnectAttrParm rec;
    std::memset(&rec, 0, sizeof rec);
    rec.kind = 0;
    rec.usage = p.usage;
    form.closed = 0;
    form.Add(p.tail);
    form.Add(p.at);
    form.extra = &rec;
    form.extraSize = sizeof rec;
    form.extraKind = ZFG_PORT_RECORD_GROUP;
    B_FigNode* fig = bobjCreate(sheet, FIG_KIND_PORT, 5, &form, 1);
    if (fig && setLayer(zum, fig, kPortLayer) == 0) ++made;
  }
  return made;
}

namespace {

// The extent of the converted figures as they land: moved to the point, turned about it.
bool landedExtent(const std::vector<B_FigNode*>& figs, const tagRPT& at, int turns, tagRAREA* out) {
  bool any = false;
  LFG_CMtrans scope;
  lmtransSetMove(&at, 0);
  lmtransOpeTurn(-90.0 * turns, &at);
  for (B_FigNode* f : figs) {
    B_CFormVctPt form;
    if (!bobjGetForm(f, &form)) continue;
    for (uint32_t i = 0; i < form.GetNum(); ++i) {
      const tagRPT3 q = form.GetPt(i);
      tagRPT p{q.x, q.y}, t;
      lmtransPt(&p, &t);
      if (!any) *out = {t.x, t.y, t.x, t.y};
      *out = {std::min(out->x1, t.x), std::min(out->y1, t.y), std::max(out->x2, t.x), std::max(out->y2, t.y)};
      any = true;
    }
  }
  return any;
}

}  // namespace

namespace {

// A box is empty when each of its six views has a selection area and none of them holds a
// figure other than the box itself. The host's selection conditions and selection are kept.
bool regBoxIsEmpty(B_FigNode* frame) {
  const int16_t zid = bfigGetNodeZum(frame)->zid;
  ACL_CSelFigSave keep;
  aclSetSelCnd();
  bool empty = true;
  for (int v = 0; v < ACL_REGBOX_VIEWS && empty; ++v) {
    B_CEntRegion area;
    if (!aclGetSelArea(frame, v, &area)) return false;
    bselExecSelFreeAll(zid);
    acmdSubEntrySelectIn(zid, area);
    acmdSubEntryDropFrameSel(zid, -1);
    std::vector<B_FigNode*> found;
    acmdSubEntryCollectSel(zid, &found);
    empty = found.empty();
  }
  bselExecSelFreeAll(zid);
  return empty;
}

bool areaInside(const tagRAREA& a, const tagRAREA& in) {
  return a.x1 >= in.x1 && a.y1 >= in.y1 && a.x2 <= in.x2 && a.y2 <= in.y2;
}

}  // namespace

int acmdKwizFitRegBox(B_FigNode* frame, const std::vector<B_FigNode*>& figs, const tagRPT& at, int turns) {
  if (!frame) return 0;
  tagRAREA ext;
  if (!landedExtent(figs, at, turns, &ext)) return 1;
  for (int v = 0; v < ACL_REGBOX_VIEWS; ++v) {
    B_CEntRegion region;
    tagRAREA view;
    if (!acmdSubEntryViewRegion(frame, v, &region) || !region.GetArea(&view)) continue;
    if (at.x < view.x1 || at.x > view.x2 || at.y < view.y1 || at.y > view.y2) continue;
    const bool empty = regBoxIsEmpty(frame);
    const double w = view.x2 - view.x1, h = view.y2 - view.y1;
    bool shrink = false;
    if (areaInside(ext, view)) {
      // Figures that fit a box already drawn in leave it alone; an empty box closes round
      // figures that keep to the middle half of the view, to twice their size.
      if (!empty) return 1;
      const tagRAREA inner{view.x1 + w / 4, view.y1 + h / 4, view.x2 - w / 4, view.y2 - h / 4};
      if (!areaInside(ext, inner)) return 1;
      const double ew = ext.x2 - ext.x1, eh = ext.y2 - ext.y1;
      ext = {ext.x1 - ew / 2, ext.y1 - eh / 2, ext.x2 + ew / 2, ext.y2 + eh / 2};
      shrink = true;
    }
    // The view reaches the figures with 100 to spare on each side, measured from its centre: a
    // growing view never gets smaller than it was.
    const tagRPT c{(view.x1 + view.x2) / 2, (view.y1 + view.y2) / 2};
    const double half0x = w / 2, half0y = h / 2;
    if (half0x <= 0 || half0y <= 0) return 0;
    double hx = shrink ? 0 : half0x, hy = shrink ? 0 : half0y;
    for (double x : {ext.x1 - 100, ext.x2 + 100}) hx = std::max(hx, std::fabs(x - c.x));
    for (double y : {ext.y1 - 100, ext.y2 + 100}) hy = std::max(hy, std::fabs(y - c.y));
    if (!acmdSubEntryScaleFrame(frame, hx / half0x, hy / half0y)) return 0;
    if (empty) {
      B_CEntRegion area;
      tagRAREA box;
      BWD_CWnd* shown = bgbWidToPtr(bfigGetNodeZum(frame)->zid, 1);
      if (shown && aclGetRegBoxArea(frame, &area) && area.GetArea(&box)) acdZoomToArea(box, shown, nullptr);
    }
    return 2;
  }
  return 0;
}

namespace {

// Copies the figures of the converted drawing being placed into the current drawing, moved to
// the point and turned about it; then the marks become connection points.
void place(const tagRPT& at) {
  BGB_CZum* src = bgbZidToPtr(s_converted[size_t(s_index)]);
  BGB_CZum* dst = bgbZidToPtr(BGB_sCSys.curZid);
  if (!src || !dst) return;
  ACC_CMainDataGuard guard(0, 1);
  const std::vector<B_FigNode*> figs = topFigures(src);
  B_FigNode* frame = aclGetRegBox(BGB_sCSys.curZid);
  tagRPT point = at;
  if (frame) {
    // A grown box carries its views: the point goes with the view it lies in.
    tagRAREA before{};
    B_CEntRegion r0;
    int view = -1;
    for (int v = 0; v < ACL_REGBOX_VIEWS && view < 0; ++v)
      if (acmdSubEntryViewRegion(frame, v, &r0) && r0.GetArea(&before) && at.x >= before.x1 && at.x <= before.x2 &&
          at.y >= before.y1 && at.y <= before.y2)
        view = v;
    tagRPT base0{}, base1{};
    if (view >= 0) acmdSubEntryViewBasePt(frame, view, &base0);
    if (acmdKwizFitRegBox(frame, figs, at, s_turns) == 2 && view >= 0 && acmdSubEntryViewBasePt(frame, view, &base1))
      point = {at.x + base1.x - base0.x, at.y + base1.y - base0.y};
  }
  std::vector<B_FigNode*> copies;
  for (B_FigNode* f : figs) {
    if (bfigIsAlive(f) != 1) continue;
    const std::string layer = layerOf(src, f);
    BOB_CCopyParm parm;
    parm.figures = &f;
    parm.count = 1;
    B_FigNode* copy = bobjCopy(dst->firstSheet, 0, &parm, 0);
    if (!copy) continue;
    setLayer(dst, copy, layer);
    LFG_CMtrans scope;
    lmtransSetMove(&point, 0);
    lmtransOpeTurn(-90.0 * s_turns, &point);
    acmdSubEntryTransformFig(copy);
    copies.push_back(copy);
  }
  if (frame) {
    // Marks become connection points only for an outline placed inside the box.
    B_CEntRegion box;
    tagRAREA area;
    if (aclGetRegBoxArea(frame, &box) && box.GetArea(&area) && point.x >= area.x1 && point.x <= area.x2 &&
        point.y >= area.y1 && point.y <= area.y2)
      acmdKwizMarksToConePts(dst, copies);
  } else if (!copies.empty()) {
    bobjGroup(0x150, int(copies.size()), copies.data());
  }
}

int32_t askInput(tagACD_SubEntryStatus& st) {
  const uint8_t kind = st.wizEntryKind;
  st.wizEntryKind = 0;
  if (kind == 2) {
    const int a = ask(ACMD_KWIZ_MSG_AGAIN);
    if (a == IDNO) {
      st.state = ACD_SUBENTRY_DONE;
      return ACMD_ANS_POSTED;
    }
    if (a != IDYES) {
      st.state = ACD_SUBENTRY_CANCELLED;
      notifyEnd();
      return BCD_ASK_AGAIN;
    }
  }
  return 0x48300001;
}
int32_t fileInput(tagACD_SubEntryStatus& st) {
  s_paths.clear();
  s_turns = 0;
  s_index = 0;
  std::string folder = s_folder;
  if (!folder.empty() && !acmdStrEndsWithChar(folder, '\\') && !acmdStrEndsWithChar(folder, '/')) folder += "\\";
  B_CFileDialog dlg(TRUE, "dxf", "", OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST,
                    "DXF 図面 (*.dxf)|*.dxf|DWG 図面 (*.dwg)|*.dwg||", CWnd::FromHandle(bwndGetMainFrame()), 0);
  if (!folder.empty()) dlg.SetInitialDir(folder.c_str());
  if (dlg.DoModal() != IDOK || dlg.GetPathName().IsEmpty()) {
    if (s_reentry) {
      st.wizEntryKind = 2;
      return 0x482FFFFF;
    }
    st.state = ACD_SUBENTRY_CANCELLED;
    notifyEnd();
    return BCD_ASK_AGAIN;
  }
  const std::string first = dlg.GetPathName().str();
  const size_t cut = first.find_last_of("\\/");
  if (cut != std::string::npos) s_folder = first.substr(0, cut + 1);
  for (const CString& path : dlg.GetPathNames()) s_paths.push_back(path.str());
  return 0x48300001;
}
int32_t convertInput(tagACD_SubEntryStatus& st) {
  closeConverted();
  if (s_askTable) {
    ACD_CSelTblDlg dlg(CWnd::FromHandle(bwndGetMainFrame()));
    dlg.SetTableName(s_table.c_str());
    if (dlg.DoModal() != IDOK) {
      freeAll();
      if (dlg.WentBack()) return BCD_ASK_AGAIN;
      st.state = ACD_SUBENTRY_CANCELLED;
      return ACMD_ANS_POSTED;
    }
    s_table = dlg.GetTableName();
    s_askTable = false;
  }
  for (auto it = s_paths.begin(); it != s_paths.end();) {
    const int16_t zid = convert(*it);
    if (!zid) {
      it = s_paths.erase(it);
      continue;
    }
    s_converted.push_back(zid);
    ++it;
  }
  if (s_paths.empty()) return 0x482FFFFF;
  // The window shows the whole register box for the placements.
  if (B_FigNode* frame = aclGetRegBox(BGB_sCSys.curZid)) {
    B_CEntRegion area;
    tagRAREA box;
    BWD_CWnd* view = bgbWidToPtr(BGB_sCSys.curZid, 1);
    if (view && aclGetRegBoxArea(frame, &area) && area.GetArea(&box)) acdZoomToArea(box, view, nullptr);
  }
  setPrompt(ACMD_KWIZ_PROMPT_FIRST);
  return BCD_TAKE_NEXT;
}

int32_t dxfPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  tagACD_SubEntryStatus& st = acmdSubEntryStatus();
  const int in = rec->curInput;
  const uint32_t ev = BGB_sParmData.eventWord;
  if (phase == BCD_PHASE_START) {
    s_reentry = st.wizEntryKind == 1 || st.wizEntryKind == 2;
    st.state = ACD_SUBENTRY_RUNNING;
    return 0x42000021;
  }
  if (phase == BCD_PHASE_INPUT && (ev & kCancel)) {
    if (in == 0) {
      st.state = ACD_SUBENTRY_BACK;
      return ACMD_ANS_CANCELLED;
    }
    if (in == 2) return 0x482FFFFF;
    if (in == 3) {
      s_turns = 0;
      if (s_index > 0) {
        --s_index;
        setPrompt(s_index == 0 ? ACMD_KWIZ_PROMPT_FIRST : ACMD_KWIZ_PROMPT_NEXT);
        bdragErase();
        acmdKwizDragStart(s_turns);
        return BCD_ASK_AGAIN;
      }
      s_askTable = true;
      return 0x482FFFFF;
    }
    return ACMD_ANS_CANCELLED;
  }
  if (phase == BCD_PHASE_INPUT && in <= 2) {
    // The question, the file choice and the conversion need no pick: they follow each other in
    // one event, going back where their answers say, until the placement input is reached or the
    // stage ends.
    int cur = in;
    for (;;) {
      const int32_t a = cur == 0 ? askInput(st) : cur == 1 ? fileInput(st) : convertInput(st);
      const int32_t word = a & ~0x40000000;
      if (word == bcdMove(1) || word == BCD_TAKE_NEXT) {
        if (++cur == 3) return BCD_TAKE_STAY + (3 - in);
        continue;
      }
      if (word == 0x82FFFFF) {
        cur = cur > 0 ? cur - 1 : 0;
        continue;
      }
      return a;
    }
  }
  if (phase == BCD_PHASE_INPUT && in == 3) {
    if (!(ev & kPoint) || (ev & kNoPoint)) return BCD_TAKE_STAY;
    if ((ev & kTurn) == kTurn) {
      bdragErase();
      s_turns = (s_turns + 1) % 4;
      acmdKwizDragStart(s_turns);
      return BCD_TAKE_STAY;
    }
    if (s_index < 0 || size_t(s_index) >= s_converted.size()) return BCD_TAKE_STAY;
    place({rec->inputItems[3].point.x, rec->inputItems[3].point.y});
    ++s_index;
    if (size_t(s_index) < s_converted.size()) {
      setPrompt(ACMD_KWIZ_PROMPT_NEXT);
      s_turns = 0;
      bdragErase();
      acmdKwizDragStart(s_turns);
      return BCD_TAKE_STAY;
    }
    if (ask(ACMD_KWIZ_MSG_MORE) == IDYES) {
      st.state = ACD_SUBENTRY_AGAIN;
      return bcdMove(1);
    }
    bdragErase();
    freeAll();
    st.state = ACD_SUBENTRY_DONE;
    // Entered by the wizard, the stage asks the host to end it and the wizard goes on from the
    // state; run on its own it has nothing left to place and ends here.
    if (!s_reentry) return ACMD_ANS_END;
    notifyEnd();
    return BCD_ASK_AGAIN;
  }
  if (phase == BCD_PHASE_END) {
    freeAll();
    return ACMD_ANS_END;
  }
  if (phase == BCD_PHASE_RESUME) {
    if (in == 3) setPrompt(s_index > 0 ? ACMD_KWIZ_PROMPT_NEXT : ACMD_KWIZ_PROMPT_FIRST);
    return ACMD_ANS_RESUME;
  }
  return acmdPhaseAnswer(phase);
}

}  // namespace

int acmdKwizDxfIntake(tagBCD_IF_Item* item) {
  const int v = bclbWizdStart(item, &s_step.w);
  if (v == -1) return bclbWizdEndFalse(item, &s_step.w, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, &s_step.w, v, 0, 0);
  const int32_t answer = dxfPhase(item, &s_step.w, item->counter);
  if (answer == 0) return 0;
  return bclbWizdEndTrue(item, &s_step.w, answer, 0, 0);
}

ACMD_STEP(kikiwiz, 502, acmdKwizDxfIntake);
