// The area placement panel and the layout arithmetic behind it.
#include "ACD_SBAR.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ACC_MainDataGuard.h"
#include "ACD_SBDR.h"
#include "bform.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "lschk.h"
#include "zco_compdisp.h"
#include "acl_compdisp.h"
#include "bgb_sysstate.h"

namespace {

using K = ADL_CtlKind;

// Runs the panel that spreads copies of one part over a rectangle, computes their positions and
// shows them as temporary figures. SetAreaSet supplies the starting values, CreateArea stores the
// part, the corners and the caller's layout vector and opens the window, and GetAreaSet hands the
// values back. Control notifications lead to UpdateLayout, which reads and checks the edits,
// derives steps and a first position for the chosen mode, fills the vector through
// acdSubsetMakeGrid and redraws through acdSubsetPlacePreview. Changes of size, base point or
// mirroring pass through ApplyChange first. The preview handles are file-wide, so panels share
// them.
const ADL_CtlDef kAreaControls[] = {
    {IDC_SBS_GROUP, K::Group, "", 2, 0, 126, 58, false, nullptr, false},
    {IDC_SBS_SIZE_GROUP, K::Group, "サイズ(&S)", 4, 2, 120, 22, false, nullptr, false},
    {IDC_SBS_L, K::Edit, "", 18, 8, 24, 12, false, nullptr, false},
    {IDC_SBS_W, K::Edit, "", 56, 8, 24, 12, false, nullptr, false},
    {IDC_SBS_H, K::Edit, "", 94, 8, 24, 12, false, nullptr, false},
    {IDC_SBS_FL_LABEL, K::Static, "FL(&F)：", 4, 28, 24, 10, false, nullptr, false},
    {IDC_SBA_FL, K::Edit, "", 30, 26, 30, 12, false, nullptr, false},
    {IDC_SBA_FL_NONE, K::Edit, "", 30, 26, 30, 12, true, nullptr, false},
    {IDC_SBS_BASE_LABEL, K::Static, "切替(&B)：", 4, 44, 30, 10, false, nullptr, false},
    {IDC_SBS_BASE, K::ComboList, nullptr, 36, 42, 44, 60, false, nullptr, false},
    {IDC_SBS_LINE, K::Static, "", 130, 0, 1, 60, true, nullptr, false},
    {IDC_SBA_MODE, K::Button, "比率(&K)", 134, 4, 40, 14, false, nullptr, false},
    {1040, K::Static, "ﾊﾟﾀｰﾝ(&U)", 134, 24, 34, 10, false, nullptr, false},
    {IDC_SBA_PATTERN, K::ComboList, nullptr, 170, 22, 44, 60, false, "行列\n千鳥１\n千鳥２", false},
    {1041, K::Static, "配置角度(&A)", 134, 40, 36, 10, false, nullptr, false},
    {IDC_SBA_ANGLE, K::ComboEdit, nullptr, 170, 38, 30, 80, false, "0\n90\n180\n270", false},
    {1042, K::Static, "[°]", 202, 40, 12, 10, false, nullptr, false},
    {IDC_SBA_MIRROR, K::Check, "ﾐﾗｰ反転(&M)", 220, 4, 50, 10, false, nullptr, false},
    {IDC_SBA_CENTRE, K::Check, "心割(&W)", 220, 18, 40, 10, true, nullptr, false},
    {IDC_SBA_COUNT_GROUP, K::Group, "配置個数[個]", 274, 0, 60, 56, false, nullptr, false},
    {1043, K::Static, "横(&Y)", 278, 10, 20, 10, false, nullptr, false},
    {IDC_SBA_COUNT_ACROSS, K::Edit, "", 300, 8, 20, 12, false, nullptr, false},
    {IDC_SBA_COUNT_ACROSS_SPIN, K::Spin, "", 320, 8, 8, 12, false, nullptr, false},
    {1044, K::Static, "縦(&T)", 278, 30, 20, 10, false, nullptr, false},
    {IDC_SBA_COUNT_DOWN, K::Edit, "", 300, 28, 20, 12, false, nullptr, false},
    {IDC_SBA_COUNT_DOWN_SPIN, K::Spin, "", 320, 28, 8, 12, false, nullptr, false},
    {IDC_SBA_RATIO_GROUP, K::Group, "比率", 338, 0, 60, 56, false, nullptr, false},
    {IDC_SBA_RATIO_ACROSS_LABEL, K::Static, "横(&G)", 342, 10, 20, 10, false, nullptr, false},
    {IDC_SBA_RATIO_ACROSS, K::Edit, "", 364, 8, 20, 12, false, nullptr, false},
    {IDC_SBA_RATIO_ACROSS_SPIN, K::Spin, "", 384, 8, 8, 12, false, nullptr, false},
    {IDC_SBA_RATIO_DOWN_LABEL, K::Static, "縦(&V)", 342, 30, 20, 10, false, nullptr, false},
    {IDC_SBA_RATIO_DOWN, K::Edit, "", 364, 28, 20, 12, false, nullptr, false},
    {IDC_SBA_RATIO_DOWN_SPIN, K::Spin, "", 384, 28, 8, 12, false, nullptr, false},
    {IDC_SBA_MARK, K::Static, "", 402, 0, 1, 56, false, nullptr, false},
    {IDC_SBA_DIST_GROUP, K::Group, "基準からの距離[mm]", 338, 0, 84, 56, true, nullptr, false},
    {IDC_SBA_DIST_ACROSS_LABEL, K::Static, "横(&G)", 342, 10, 20, 10, true, nullptr, false},
    {IDC_SBA_DIST_ACROSS, K::Edit, "", 364, 8, 44, 12, true, nullptr, false},
    {IDC_SBA_DIST_ACROSS_SPIN, K::Spin, "", 408, 8, 8, 12, true, nullptr, false},
    {IDC_SBA_DIST_DOWN_LABEL, K::Static, "縦(&V)", 342, 30, 20, 10, true, nullptr, false},
    {IDC_SBA_DIST_DOWN, K::Edit, "", 364, 28, 44, 12, true, nullptr, false},
    {IDC_SBA_DIST_DOWN_SPIN, K::Spin, "", 408, 28, 8, 12, true, nullptr, false},
    {IDC_SBA_SPACE_GROUP, K::Group, "配置間隔[mm]", 426, 0, 84, 56, true, nullptr, false},
    {IDC_SBA_SPACE_ACROSS_LABEL, K::Static, "横(&C)", 430, 10, 20, 10, true, nullptr, false},
    {IDC_SBA_SPACE_ACROSS, K::Edit, "", 452, 8, 44, 12, true, nullptr, false},
    {IDC_SBA_SPACE_ACROSS_SPIN, K::Spin, "", 496, 8, 8, 12, true, nullptr, false},
    {IDC_SBA_SPACE_DOWN_LABEL, K::Static, "縦(&D)", 430, 30, 20, 10, true, nullptr, false},
    {IDC_SBA_SPACE_DOWN, K::Edit, "", 452, 28, 44, 12, true, nullptr, false},
    {IDC_SBA_SPACE_DOWN_SPIN, K::Spin, "", 496, 28, 8, 12, true, nullptr, false},
    {IDC_SBA_HELP, K::Button, "ヘルプ(&H)", 514, 4, 40, 14, false, nullptr, false},
};

const ADL_DlgTemplate kAreaTemplate = {ACD_SBAR_TEMPLATE, nullptr, 467, 62, "ＭＳ Ｐゴシック", 10, kAreaControls,
                                       int(sizeof(kAreaControls) / sizeof(kAreaControls[0]))};

// The ratio group and the distance group occupy the same place on the panel, so ShowModeControls
// must show one and hide the other. The spacing group goes with the distance group but stays
// enabled for a centred layout.
const int kRatioGroup[] = {IDC_SBA_RATIO_GROUP, IDC_SBA_RATIO_ACROSS_LABEL, IDC_SBA_RATIO_DOWN_LABEL,
                           IDC_SBA_RATIO_ACROSS, IDC_SBA_RATIO_DOWN, IDC_SBA_RATIO_ACROSS_SPIN,
                           IDC_SBA_RATIO_DOWN_SPIN};
const int kDistGroup[] = {IDC_SBA_DIST_GROUP, IDC_SBA_DIST_ACROSS_LABEL, IDC_SBA_DIST_DOWN_LABEL,
                          IDC_SBA_DIST_ACROSS, IDC_SBA_DIST_DOWN, IDC_SBA_DIST_ACROSS_SPIN,
                          IDC_SBA_DIST_DOWN_SPIN};
const int kSpaceGroup[] = {IDC_SBA_SPACE_GROUP, IDC_SBA_SPACE_ACROSS_LABEL, IDC_SBA_SPACE_DOWN_LABEL,
                           IDC_SBA_SPACE_ACROSS, IDC_SBA_SPACE_DOWN, IDC_SBA_SPACE_ACROSS_SPIN,
                           IDC_SBA_SPACE_DOWN_SPIN};

// The previews of the layout: one temporary figure for the part at every position, one for the
// positions' marks. They live until the next layout, an erase or the end of the library.
BDP_HTEMP s_partPreview = 0;
// For the handles here, 0 and 1 both mean that there is nothing to delete; the code passes a
// handle to bdspTempDel only when it is above 1.
BDP_HTEMP s_markPreview = 0;
// The mark of where a distance layout starts.
BDP_HTEMP s_baseMark = 0;

std::string intText(long v) { return std::to_string(v); }

// "%g" keeps six significant digits, so 1234.5 stays as it is and 12345.67 becomes "12345.7". The
// largest distance accepted, 50000, is still written without an exponent.
std::string realText(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// The ratio of a sheet's scale pair over its drawing's (millimetres on the sheet to drawing
// units); 1 when either has no terms.
double sheetFactor(int16_t zid) {
  // With a scale pair of 1 and 50 and a drawing scale of 100, the result is 50 / 100 = 0.5, and
  // UpdateLayout turns a spacing of 1000 into 2000 drawing units. The result is always above 0,
  // because the callers divide by it.
  BGB_CZum* zum = bgbZidToPtr(zid);
  if (!zum || !zum->firstSheet || zum->scaleDen <= 0) return 1.0;
  double a = 0, b = 0;
  bgbSheetScalePair(zum->firstSheet, &a, &b);
  if (a == 0 || b == 0) return 1.0;
  const double k = (b / a) / zum->scaleDen;
  return k > 0 ? k : 1.0;
}

}  // namespace

ACD_CSubsetArea::ACD_CSubsetArea(CWnd*) : ACD_CSubsetSizePanel(&kAreaTemplate) {
  m_idFL = IDC_SBA_FL;
  m_idFLNone = IDC_SBA_FL_NONE;
}

// Removes the base mark alone. The previews of the part and the positions stay until
// acdSubsetPlacePreview erases them.
ACD_CSubsetArea::~ACD_CSubsetArea() { ShowBaseMark(1); }

// The old mark is deleted before the mode is tested, so a switch to the ratio mode also clears it.
// With eraseOnly set to 1 nothing is drawn again.
void ACD_CSubsetArea::ShowBaseMark(int eraseOnly) {
  if (s_baseMark > 1) bdspTempDel(&s_baseMark);
  s_baseMark = 0;
  if (eraseOnly == 1 || m_distanceMode == 0) return;
  // A circle with a cross through it, sized for the paper by the current drawing's scale, at the
  // first corner (the middle of the rectangle for a centred layout).
  BGB_CZum* cur = bgbZidToPtr(BGB_sCSys.curZid);
  // Multiplying by the scale keeps the mark the same size on paper. At a scale of 50 the circle's
  // radius is 1.8 * 50 = 90 drawing units and the cross reaches 125 units each way along x and y.
  const double s = cur && cur->scaleDen > 0 ? cur->scaleDen : 1.0;
  const tagRPT c = m_centre ? tagRPT{(m_first.x + m_second.x) / 2, (m_first.y + m_second.y) / 2} : m_first;
  auto styled = [](B_CFormVctPt* f) {
    f->ColorIF().StandardColorNo(1);
    f->LineWidthIF().Designate(0.2);
  };
  B_CListForm list;
  B_CFormVctPt circle;
  circle.SetDefault(56);   // (drawn as a closed line of 36 sides)
  styled(&circle);
  constexpr int kSteps = 36;
  // The loop includes kSteps itself: 37 points are added, the last falling on the first, which
  // closes the circle.
  for (int i = 0; i <= kSteps; ++i) {
    const double a = 2 * std::numbers::pi * i / kSteps;
    circle.Add(tagRPT3{c.x + 1.8 * s * std::cos(a), c.y + 1.8 * s * std::sin(a), 0});
  }
  list.Entry(circle);
  const double d = 2.5 * s;
  for (const double sy : {1.0, -1.0}) {
    B_CFormVctPt line;
    line.SetDefault(16);
    styled(&line);
    line.Add(tagRPT3{c.x + d, c.y + sy * d, 0});
    line.Add(tagRPT3{c.x - d, c.y - sy * d, 0});
    list.Entry(line);
  }
  BDP_CTempInf info;
  info.SetLockColor(1);
  s_baseMark = bdspTempFig(m_zid, &info, &list, 0);
}

// Fills the members but not the controls, so it belongs before CreateArea, whose window takes its
// texts from these members. CreateArea may then replace counts and distances for a flat rectangle.
void ACD_CSubsetArea::SetAreaSet(const tagACD_SubsetAreaSet* in) {
  m_distanceMode = in->distanceMode;
  m_angle = in->angle;
  m_pattern = in->pattern;
  m_centre = in->centre;
  m_mirror = in->mirror;
  m_countDown = in->countDown;
  m_countAcross = in->countAcross;
  m_ratioDown = in->ratioDown;
  m_ratioAcross = in->ratioAcross;
  m_distDown = in->distDown;
  m_distAcross = in->distAcross;
  m_spaceDown = in->spaceDown;
  m_spaceAcross = in->spaceAcross;
}

void ACD_CSubsetArea::GetAreaSet(tagACD_SubsetAreaSet* out) const {
  out->distanceMode = m_distanceMode;
  out->angle = m_angle;
  out->pattern = m_pattern;
  out->centre = m_centre;
  out->mirror = m_mirror;
  out->countDown = m_countDown;
  out->countAcross = m_countAcross;
  out->ratioDown = m_ratioDown;
  out->ratioAcross = m_ratioAcross;
  out->distDown = m_distDown;
  out->distAcross = m_distAcross;
  out->spaceDown = m_spaceDown;
  out->spaceAcross = m_spaceAcross;
}

// Keeps the pointers to the part and the layout without copying what they point to, so the layout
// vector must outlive the panel's use of it. The members are set before Create because
// OnInitDialog writes them into the controls. Returns 1 when the window was created, otherwise 0.
int ACD_CSubsetArea::CreateArea(B_FigNode* part, tagRPT first, tagRPT second, int16_t zid,
                                std::vector<tagACD_CompInfo>* layout) {
  m_part = part;
  m_first = first;
  m_second = second;
  m_zid = zid;
  m_layout = layout;
  const double coord = BGB_sCSys.GetCoordAngle();
  const double along = lfigGetPtPtAng(&first, &second);
  const double across = lfigNormlzAng(along + 90.0);
  // Two equal corners leave no room to spread over, so the layout starts with a single position.
  if (lchkposPtPt(&first, &second)) {
    m_countDown = 1;
    m_countAcross = 1;
  }
  // A rectangle flat along one axis of the drawing's coordinates has one row (or column) there.
  if (!lchkposPtPt(&first, &second)) {
    // Both directions of an axis count, since the corners may be picked in either order. With a
    // coordinate angle of 0, corners (0,0) and (100,0) give the angle 0 and so one row; corners
    // (0,0) and (0,100) give 90, the perpendicular is 180, and there is one column.
    if (lfigCmprAng(coord, along) == 0 || lfigCmprAng(coord, lfigNormlzAng(along + 180.0)) == 0) {
      m_countDown = 1;
      m_distDown = 0;
    }
    if (lfigCmprAng(coord, across) == 0 || lfigCmprAng(coord, lfigNormlzAng(across + 180.0)) == 0) {
      m_countAcross = 1;
      m_distAcross = 0;
    }
  }
  return Create(ACD_SBAR_TEMPLATE, bwndGetMainFrame()) ? 1 : 0;
}

BOOL ACD_CSubsetArea::OnInitDialog() {
  ACD_CSubsetSizePanel::OnInitDialog();
  if (m_mode == 1) {
    // The outlet placement has no size section.
    for (int id : {int(IDC_SBS_GROUP), int(IDC_SBS_SIZE_GROUP), int(IDC_SBS_L), int(IDC_SBS_W), int(IDC_SBS_H),
                   int(IDC_SBS_FL_LABEL), int(IDC_SBA_FL),
                   int(IDC_SBA_FL_NONE), int(IDC_SBS_BASE), int(IDC_SBS_BASE_LABEL)})
      ShowCtl(id, false);
  } else {
    ShowCtl(IDC_SBS_LINE, true);
  }
  SetHelpId(m_mode == 1 ? 4535 : 4570);
  // Two characters are enough for the upper limits that UpdateDataCheck sets, 99 for a count and
  // 10 for a ratio.
  for (int id : {IDC_SBA_COUNT_ACROSS, IDC_SBA_COUNT_DOWN, IDC_SBA_RATIO_ACROSS, IDC_SBA_RATIO_DOWN})
    LimitCtlText(id, 2);
  ComboSetCurSel(IDC_SBA_PATTERN, m_pattern >= 0 && m_pattern <= 2 ? m_pattern : 0);
  UpdateDataCheck(false);
  ShowModeControls();
  EnableDistance();
  return FALSE;
}

// Adapts the panel to m_distanceMode and rewrites the angle text. It does not set the enabled
// state of the distance edits, so a mode switch calls EnableDistance as well.
void ACD_CSubsetArea::ShowModeControls() {
  const bool dist = m_distanceMode != 0;
  SetCtlText(IDC_SBA_MODE, dist ? "距離(&K)" : "比率(&K)");
  ShowCtl(IDC_SBA_CENTRE, dist);
  for (int id : kDistGroup) ShowCtl(id, dist);
  for (int id : kSpaceGroup) ShowCtl(id, dist);
  for (int id : kRatioGroup) ShowCtl(id, !dist);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", m_angle);
  m_filling = true;
  SetCtlText(IDC_SBA_ANGLE, buf);
  m_filling = false;
}

// A centred layout is measured from the middle of the rectangle and does not use the distances
// from the first corner, so their controls are disabled.
void ACD_CSubsetArea::EnableDistance() {
  for (int id : kDistGroup) EnableCtl(id, m_centre == 0);
}

// With save false, the members are written to the controls. With save true, the texts are checked
// first and the members taken from them only when no text was refused, so a refusal never leaves
// half of the new values stored.
bool ACD_CSubsetArea::UpdateDataCheck(bool save) {
  if (!save) {
    // Writing a text can raise a change notification. OnCtlNotify ignores notifications while this
    // flag is set; without it, a layout could be computed from a panel that is half filled.
    m_filling = true;
    SetCtlText(IDC_SBA_COUNT_DOWN, intText(m_countDown));
    SetCtlText(IDC_SBA_COUNT_ACROSS, intText(m_countAcross));
    SetCtlText(IDC_SBA_RATIO_DOWN, intText(m_ratioDown));
    SetCtlText(IDC_SBA_RATIO_ACROSS, intText(m_ratioAcross));
    SetCtlText(IDC_SBA_DIST_DOWN, realText(m_distDown));
    SetCtlText(IDC_SBA_DIST_ACROSS, realText(m_distAcross));
    SetCtlText(IDC_SBA_SPACE_DOWN, realText(m_spaceDown));
    SetCtlText(IDC_SBA_SPACE_ACROSS, realText(m_spaceAcross));
    CheckCtl(IDC_SBA_MIRROR, m_mirror ? 1 : 0);
    CheckCtl(IDC_SBA_CENTRE, m_centre ? 1 : 0);
    ComboSetCurSel(IDC_SBA_PATTERN, m_pattern >= 0 && m_pattern <= 2 ? m_pattern : 0);
    m_filling = false;
    ShowValues();
    return true;
  }
  struct Check {
    int id;
    bool real;
    double lo, hi;
  };
  // The order in which the texts are checked; the first one out of range stops the check.
  const bool sized = m_mode == 0;
  // An id of 0 drops a row: the size rows count only in mode 0 and for a dimension that is not 0.
  // The distance and spacing rows are checked in the ratio mode too, although their edits are
  // hidden then.
  const Check checks[] = {
      {sized && m_L != 0 ? int(IDC_SBS_L) : 0, false, 1, 99999},
      {sized && m_W != 0 ? int(IDC_SBS_W) : 0, false, 1, 99999},
      {sized && m_H != 0 ? int(IDC_SBS_H) : 0, false, 1, 99999},
      {sized ? int(IDC_SBA_FL) : 0, false, -99999, 999999},
      {IDC_SBA_RATIO_DOWN, false, 1, 10},       {IDC_SBA_RATIO_ACROSS, false, 1, 10},
      {IDC_SBA_SPACE_DOWN, true, 1, 50000},     {IDC_SBA_SPACE_ACROSS, true, 1, 50000},
      {IDC_SBA_DIST_DOWN, true, 0, 50000},      {IDC_SBA_DIST_ACROSS, true, 0, 50000},
      {IDC_SBA_COUNT_DOWN, false, 1, 99},       {IDC_SBA_COUNT_ACROSS, false, 1, 99},
  };
  for (const Check& c : checks) {
    if (c.id == 0) continue;
    const std::string t = CtlText(c.id);
    // An empty text is passed over here and keeps the member's old value below. That lets the user
    // clear an edit before typing a new number without a message.
    if (t.empty()) continue;
    const bool form = c.real ? lschkFdigit(t.c_str()) != 0 : lschkDigit(t.c_str()) != 0;
    const double v = form ? std::strtod(t.c_str(), nullptr) : 0.0;
    if (form && v >= c.lo && v <= c.hi) continue;
    const std::string lo = intText(long(c.lo)), hi = intText(long(c.hi));
    const char* inserts[] = {lo.c_str(), hi.c_str(), nullptr};
    if (bmsgSet(0x404b2, 4, inserts, 0)) bmsgDispMsgBox(0);
    // The stored values go back into the edits before the focus and selection are set, so the
    // selection covers the restored text and the next key replaces it.
    UpdateDataCheck(false);
    SetFocusCtl(c.id);
    SetEditSel(c.id, 0, -1);
    return false;
  }
  auto intOf = [this](int id, int32_t* out) {
    const std::string t = CtlText(id);
    if (!t.empty()) *out = int32_t(std::strtol(t.c_str(), nullptr, 10));
  };
  auto realOf = [this](int id, double* out) {
    const std::string t = CtlText(id);
    if (!t.empty()) *out = std::strtod(t.c_str(), nullptr);
  };
  intOf(IDC_SBA_COUNT_DOWN, &m_countDown);
  intOf(IDC_SBA_COUNT_ACROSS, &m_countAcross);
  intOf(IDC_SBA_RATIO_DOWN, &m_ratioDown);
  intOf(IDC_SBA_RATIO_ACROSS, &m_ratioAcross);
  realOf(IDC_SBA_DIST_DOWN, &m_distDown);
  realOf(IDC_SBA_DIST_ACROSS, &m_distAcross);
  realOf(IDC_SBA_SPACE_DOWN, &m_spaceDown);
  realOf(IDC_SBA_SPACE_ACROSS, &m_spaceAcross);
  if (sized) ReadSizeEdits();
  m_mirror = IsCtlChecked(IDC_SBA_MIRROR) ? 1 : 0;
  m_centre = IsCtlChecked(IDC_SBA_CENTRE) ? 1 : 0;
  const int sel = ComboGetCurSel(IDC_SBA_PATTERN);
  // Without a selection the previous pattern is kept.
  if (sel >= 0) m_pattern = sel;
  return true;
}

// Does nothing until the window and the layout vector both exist. After a refused text the
// previous layout and its preview stay as they were.
void ACD_CSubsetArea::UpdateLayout() {
  if (!HasWindow() || !m_layout) return;
  if (!UpdateDataCheck(true)) return;
  const double theta = BGB_sCSys.GetCoordAngle();
  const tagRPT p1 = m_first;
  tagRPT p2;
  // The second corner is turned back about the first by the coordinate angle, so the steps can be
  // worked out along plain x and y. acdSubsetMakeGrid turns the finished positions forward again
  // about the same corner; both turns must use the same centre and angle.
  ltransTurnPt(&m_second, &p1, -theta, &p2);
  const double angle = lfigNormlzAng(m_angle + theta);
  const double k = sheetFactor(m_zid);
  const int rows = std::max(1, int(m_countDown)), cols = std::max(1, int(m_countAcross));
  double rowStep = 0, colStep = 0, firstY = 0, firstX = 0;
  if (m_distanceMode == 0) {
    const double xmin = std::min(p1.x, p2.x), xmax = std::max(p1.x, p2.x);
    const double ymin = std::min(p1.y, p2.y), ymax = std::max(p1.y, p2.y);
    const double m = double(unsigned(m_ratioDown)), n = double(unsigned(m_ratioAcross));
    // The margin at either edge is one share and the gap between rows is m shares, which together
    // fill the height. For a height of 1000, 3 rows and m = 2, the step is 2000 / 6 = 333.3 and
    // the margin 166.7, giving rows at 166.7, 500 and 833.3. Neither m nor n may be 0, as both are
    // divisors.
    rowStep = m * (ymax - ymin) / (m * (rows - 1) + 2);
    colStep = n * (xmax - xmin) / (n * (cols - 1) + 2);
    firstY = ymin + rowStep / m;
    firstX = xmin + colStep / n;
  } else if (m_centre) {
    rowStep = m_spaceDown / k;
    colStep = m_spaceAcross / k;
    // Half of the whole run is taken off the middle. With 3 columns, a step of 1000 and the middle
    // at 5000, the columns stand at 4000, 5000 and 6000. The size of the rectangle does not limit
    // the run.
    firstX = (p1.x + p2.x) / 2 - (cols - 1) * colStep / 2;
    firstY = (p1.y + p2.y) / 2 - (rows - 1) * rowStep / 2;
  } else {
    // Steps and offsets run from the first corner towards the second, so they turn negative when
    // the second lies on the lower side. From x = 5000 towards 0, with distance 500, spacing 1000
    // and k = 1, the columns are 4500, 3500 and 2500.
    if (lfigCmpr1D(p1.x, p2.x) > 0) {
      colStep = -m_spaceAcross / k;
      firstX = p1.x - m_distAcross / k;
    } else {
      colStep = m_spaceAcross / k;
      firstX = p1.x + m_distAcross / k;
    }
    if (lfigCmpr1D(p1.y, p2.y) > 0) {
      rowStep = -m_spaceDown / k;
      firstY = p1.y - m_distDown / k;
    } else {
      rowStep = m_spaceDown / k;
      firstY = p1.y + m_distDown / k;
    }
  }
  acdSubsetMakeGrid(m_layout, rowStep, colStep, firstY, firstX, rows, cols, m_pattern, angle, &p1, theta);
  // (the part is held by its base point, or by the port or outline point the panel's switch
  // shows)
  const tagRPT held = m_display ? m_display->GetBasePt() : tagRPT{0, 0};
  acdSubsetPlacePreview(m_part, m_layout, m_zid, 0, &held);
  // Called even in the ratio mode, where it just removes a mark left from the distance mode.
  ShowBaseMark(0);
}

// Brings the part up to date with the panel and then lays it out again. The size is applied before
// the base points are rebuilt, because the lists are made from the part as it now is. The guard
// ends with the block, before UpdateLayout runs.
void ACD_CSubsetArea::ApplyChange() {
  if (m_mode == 0 && m_part && m_display && bfigIsAlive(m_part)) {
    ACC_CMainDataGuard guard(0, 1);
    ApplyPartSize(m_part, m_display);
    m_display->MoveBasePt();
    std::vector<tagRPT> ports, outline;
    BuildBasePoints(&ports, &outline);
    const int sel = GetBaseSel();
    std::vector<tagRPT>* list = sel == 1 ? &ports : (sel == 2 ? &outline : nullptr);
    int32_t* index = sel == 1 ? &m_portIndex : (sel == 2 ? &m_outlineIndex : nullptr);
    if (list && !list->empty()) {
      // An index past the end is brought back by one list length, and set to 0 if it still does
      // not fit. With 4 points, 4 becomes 0 and 5 becomes 1, while 9 becomes 5 and then 0.
      if (*index >= int32_t(list->size())) *index -= int32_t(list->size());
      if (*index < 0 || *index >= int32_t(list->size())) *index = 0;
      m_display->Offset((*list)[size_t(*index)], 0);
    }
  }
  UpdateLayout();
}

void ACD_CSubsetArea::BuildBasePoints(std::vector<tagRPT>* ports, std::vector<tagRPT>* outline) const {
  BGB_CZum* zum = bgbZidToPtr(m_zid);
  acmdSubsetBuildSnapLists(m_part, ports, outline, zum ? zum->firstSheet : nullptr, m_mirror ? 1 : 0);
}

// If a text is refused, UpdateDataCheck has already put the tick back, so the next line reads the
// former state again.
void ACD_CSubsetArea::OnMirror() {
  UpdateDataCheck(true);
  m_mirror = IsCtlChecked(IDC_SBA_MIRROR) ? 1 : 0;
  if (m_part && bfigIsAlive(m_part)) {
    ACC_CMainDataGuard guard(0, 1);
    // Reflecting is a toggle, so the part's present state is compared first; a part that already
    // matches the tick is left alone.
    if (acdSubsetIsMirrored(m_part) != m_mirror) acdSubsetReflect(m_part);
  }
  ApplyChange();
}

// The angle is not among the texts UpdateDataCheck tests, so it is checked here, and an empty text
// is refused as well. On refusal the stored angle is shown again, the edit gets the focus, and
// *value is left unset.
bool ACD_CSubsetArea::CheckAngleText(double* value) {
  const std::string t = CtlText(IDC_SBA_ANGLE);
  if (!t.empty() && lschkFdigit(t.c_str())) {
    *value = std::strtod(t.c_str(), nullptr);
    return true;
  }
  bmsgSet(0x500400CF, 4, nullptr, 0);
  bmsgDispMsgBox(0);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", m_angle);
  m_filling = true;
  SetCtlText(IDC_SBA_ANGLE, buf);
  m_filling = false;
  SetFocusCtl(IDC_SBA_ANGLE);
  SetEditSel(IDC_SBA_ANGLE, 0, -1);
  return false;
}

bool ACD_CSubsetArea::OnCtlNotify(int id, int code, intptr_t arg) {
  if (m_filling) return true;
  if (id == IDC_SBA_FL || id == IDC_SBS_L || id == IDC_SBS_W || id == IDC_SBS_H) {
    if (code == EN_CHANGE) {
      m_changed = 1;
      ReadSizeEdits();
      ApplyChange();
    }
    return true;
  }
  switch (id) {
    case IDC_SBS_BASE:
      if (code == CBN_SELCHANGE) {
        m_changed = 1;
        ApplyChange();
      }
      return true;
    case IDC_SBA_MODE:
      // The texts are taken over while the old mode still applies; if one is refused, the mode
      // does not change.
      if (code == BN_CLICKED && UpdateDataCheck(true)) {
        m_distanceMode = m_distanceMode ? 0 : 1;
        ShowModeControls();
        EnableDistance();
        UpdateLayout();
      }
      return true;
    case IDC_SBA_PATTERN:
      if (code == CBN_SELCHANGE) UpdateLayout();
      return true;
    case IDC_SBA_CENTRE:
      if (code == BN_CLICKED) {
        // Reads the new tick into m_centre, which EnableDistance and UpdateLayout then use, so it
        // has to come first.
        UpdateDataCheck(true);
        EnableDistance();
        UpdateLayout();
      }
      return true;
    case IDC_SBA_MIRROR:
      if (code == BN_CLICKED) OnMirror();
      return true;
    case IDC_SBA_ANGLE:
      if (code == CBN_SELCHANGE) {
        const int sel = ComboGetCurSel(IDC_SBA_ANGLE);
        // The text is fetched from the chosen list item because, at this notification, the combo's
        // edit field does not yet show the new choice. A typed angle is taken later, when the
        // combo loses the focus.
        m_angle = lfigNormlzAng(std::strtod(ComboItemText(IDC_SBA_ANGLE, sel < 0 ? 0 : sel).c_str(), nullptr));
        UpdateLayout();
      } else if (code == ADL_CBN_KILLFOCUS) {
        double v = 0;
        if (CheckAngleText(&v)) {
          m_angle = lfigNormlzAng(v);
          UpdateLayout();
        }
      }
      return true;
    case IDC_SBA_COUNT_DOWN:
    case IDC_SBA_COUNT_ACROSS:
    case IDC_SBA_RATIO_DOWN:
    case IDC_SBA_RATIO_ACROSS:
    case IDC_SBA_DIST_DOWN:
    case IDC_SBA_DIST_ACROSS:
    case IDC_SBA_SPACE_DOWN:
    case IDC_SBA_SPACE_ACROSS:
      if (code == EN_CHANGE) UpdateLayout();
      return true;
    default:
      return ADL_CDialog::OnCtlNotify(id, code, arg);
  }
}

// Replaces the layout's contents row by row. Patterns 1 and 2 keep opposite halves of a
// chequerboard: for 2 rows and 3 columns, pattern 1 keeps (0,1), (1,0) and (1,2), and pattern 2
// keeps (0,0), (0,2) and (1,1). A single cell under pattern 1 therefore gives an empty layout. The
// angle is stored with each position unchanged.
int acdSubsetMakeGrid(std::vector<tagACD_CompInfo>* layout, double rowStep, double colStep, double firstY,
                      double firstX, int rows, int cols, int pattern, double angle, const tagRPT* centre,
                      double coordAngle) {
  layout->clear();
  for (int i = 0; i < rows; ++i) {
    const double y = firstY + i * rowStep;
    for (int j = 0; j < cols; ++j) {
      const double x = firstX + j * colStep;
      if (pattern == 1 && (i + j) % 2 == 0) continue;
      if (pattern == 2 && (i + j) % 2 == 1) continue;
      tagRPT p{x, y};
      if (centre) ltransTurnPt(&p, centre, coordAngle, &p);
      layout->push_back(tagACD_CompInfo{p.x, p.y, angle});
    }
  }
  return 1;
}

// Mode 1 just erases, mode 2 draws without erasing, and other modes erase and then draw. Erasing
// comes before the tests on zid and layout, so an empty layout also clears the old preview.
// Returns -1 for a zid of 0, otherwise 0.
int acdSubsetPlacePreview(B_FigNode* part, const std::vector<tagACD_CompInfo>* layout, int16_t zid, int mode,
                          const tagRPT* held) {
  if (mode != 2) {
    if (s_partPreview > 1) bdspTempDel(&s_partPreview);
    if (s_markPreview > 1) bdspTempDel(&s_markPreview);
    s_partPreview = 0;
    s_markPreview = 0;
  }
  if (mode == 1) return 0;
  if (zid == 0) return -1;
  if (!layout || layout->empty()) return 0;
  BGB_CZum* zum = bgbZidToPtr(zid);
  B_CListForm parts, marks;
  // When the part is missing or no longer alive, the positions are still shown by their marks.
  const bool drawPart = part && bfigIsAlive(part) == 1;
  for (const tagACD_CompInfo& e : *layout) {
    const tagRPT at{e.x, e.y};
    if (drawPart) {
      // The part draws itself at the position, turned by the layout's angle about it, with the
      // figures it shows besides (its sound lining), while the host's state byte is cleared.
      LFG_CMtrans hold;
      lmtransSetMove(&at, 0);
      lmtransOpeTurn(e.angle, &at);
      // The state is saved for each position and put back after the part has drawn. An exit added
      // between the two calls would leave it at 0.
      const uint8_t state = bgbGetSysState();
      acdSetSysStateNotify(0);
      B_CListForm drawn;
      ZCO_DrawFormsRec r;
      r.sheet = zum ? zum->firstSheet : nullptr;
      r.position = held ? *held : tagRPT{0, 0};
      r.forms = &drawn;
      bobjSend(part, ZCO_MSG_DRAW_FORMS, &r);
      ACL_CCompDisp::CreateSyoonFig(part, r.sheet, r.position, e.angle, &drawn);
      parts += drawn;
      acdSetSysStateNotify(state);
    }
    B_CFormVctPt mark;
    mark.SetDefault(8);
    mark.Add(tagRPT3{e.x, e.y, 0});
    marks.Entry(mark);
  }
  // The part's figure is made only when something was drawn, which leaves its handle at 0 after an
  // erase. The marks have a figure and colour of their own.
  if (parts.GetEntryNum() > 0) {
    BDP_CTempInf info;
    info.SetLockColor(0x7f100012);
    s_partPreview = bdspTempFig(zid, &info, &parts, 0);
  }
  BDP_CTempInf info;
  info.SetLockColor(0x7f100011);
  s_markPreview = bdspTempFig(zid, &info, &marks, 0);
  return 0;
}

void acdSetSysStateNotify(uint8_t value) { bgbSetSysStateNotify(value); }
