// The dialogs of the slope command (see ACD_BziKobai.h).
#include "ACD_BziKobai.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ACC_Geom.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"

namespace {

using K = ADL_CtlKind;
// Shown in both slope fields while m_dN is 0. strtod finds no number in it, so read back it would
// still mean 0.
const char kNoSlope[] = "勾配なし";

const ADL_CtlDef kSetControls[] = {
    {IDC_KOBAI_LEVEL_FIRST, K::Radio, "レベル優先", 8, 6, 60, 10, false, nullptr, false},
    {IDC_KOBAI_SLOPE_FIRST, K::Radio, "勾配値優先", 74, 6, 60, 10, false, nullptr, false},
    {IDC_KOBAI_UPPER_LABEL, K::Static, "上  流 ：", 8, 22, 40, 10, false, nullptr, false},
    {IDC_KOBAI_UPPER, K::Edit, "", 50, 20, 60, 12, false, nullptr, false},
    {IDC_KOBAI_BASE_LABEL, K::Static, "ﾚﾍﾞﾙ基準：", 8, 38, 40, 10, false, nullptr, false},
    {IDC_KOBAI_BASE, K::Edit, "", 50, 36, 60, 12, false, nullptr, false},
    {IDC_KOBAI_LOWER_LABEL, K::Static, "下  流 ：", 8, 54, 40, 10, false, nullptr, false},
    {IDC_KOBAI_LOWER, K::Edit, "", 50, 52, 60, 12, false, nullptr, false},
    {-1, K::Static, "勾配値：", 8, 70, 40, 10, false, nullptr, false},
    {IDC_KOBAI_ONE_OVER, K::Static, "1 /", 50, 70, 12, 10, false, nullptr, false},
    {IDC_KOBAI_N, K::Edit, "", 64, 68, 46, 12, false, nullptr, false},
    {IDC_KOBAI_ONE_OVER2, K::Static, "1 /", 50, 86, 12, 10, false, nullptr, false},
    {IDC_KOBAI_N_SHOWN, K::Static, "", 64, 86, 46, 10, false, nullptr, false},
    {IDC_KOBAI_CALC, K::Button, "計算勾配値", 116, 84, 50, 14, false, nullptr, false},
    {IDC_KOBAI_ENTER, K::Button, "", 0, 0, 1, 1, true, nullptr, false},
    {IDC_KOBAI_TAKE_SLOPE, K::Button, "勾配取得", 116, 66, 50, 14, false, nullptr, false},
    {IDC_KOBAI_BS, K::Button, "BS", 172, 66, 50, 14, false, nullptr, false},
    {IDOK, K::Button, "OK", 172, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 172, 24, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 172, 42, 50, 14, false, nullptr, false},
};
// The control count comes from the array's size, so a row can be added to kSetControls without
// touching this line.
const ADL_DlgTemplate kSetTemplate = {ACD_KOBAI_SET_TEMPLATE, "勾配付加", 228, 104, "ＭＳ Ｐゴシック", 9, kSetControls,
                                      static_cast<int>(sizeof(kSetControls) / sizeof(kSetControls[0]))};

// Reuses IDC_KOBAI_BASE and IDC_KOBAI_BS of the slope dialog; each dialog looks its ids up among
// its own controls.
const ADL_CtlDef kDelControls[] = {
    {-1, K::Static, "ﾚﾍﾞﾙ基準(&B)：", 8, 10, 50, 10, false, nullptr, false},
    {IDC_KOBAI_BASE, K::Edit, "", 60, 8, 60, 12, false, nullptr, false},
    {IDC_KOBAI_TAKE_LEVEL, K::Button, "レベル取得(&G)", 126, 8, 56, 14, false, nullptr, false},
    {IDC_KOBAI_BS, K::Button, "BS", 126, 26, 56, 14, false, nullptr, false},
    {IDOK, K::Button, "OK", 188, 8, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 188, 26, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kDelTemplate = {ACD_KOBAI_DEL_TEMPLATE, "勾配戻し", 244, 46, "ＭＳ Ｐゴシック", 9, kDelControls,
                                      static_cast<int>(sizeof(kDelControls) / sizeof(kDelControls[0]))};

const ADL_CtlDef kChgControls[] = {
    {-1, K::Static, "ＦＬ：", 8, 10, 24, 10, false, nullptr, false},
    {IDC_KOBAI_FL, K::Edit, "", 34, 8, 60, 12, false, nullptr, false},
    {IDOK, K::Button, "OK", 104, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 104, 24, 50, 14, false, nullptr, false},
    {IDC_KOBAI_FL_BACK, K::Button, "戻る", 104, 42, 50, 14, false, nullptr, false},
    {IDC_KOBAI_FL_TAKE, K::Button, "ﾚﾍﾞﾙ取得（&R)", 34, 26, 60, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 104, 60, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kChgTemplate = {ACD_KOBAI_CHG_TEMPLATE, "勾配一括戻し", 160, 80, "ＭＳ Ｐゴシック", 9,
                                      kChgControls, static_cast<int>(sizeof(kChgControls) / sizeof(kChgControls[0]))};

// Degrees per radian: divide by it before tan, multiply by it after atan.
constexpr double kDeg = 180.0 / M_PI;

// f must hold exactly one conversion for a double. A text longer than 63 characters is cut, not
// overrun.
std::string fmt(const char* f, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, f, v);
  return buf;
}

// A text read as a real number (0 when it holds none, as the system reads its edits).
double realOf(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

// True for both signs. The comparison is exact, so an angle merely close to 90 still goes through
// tan.
bool isRight(double angle) { return std::fabs(angle) == 90.0; }

}  // namespace

// The sign is kept: 45 gives 1, -45 gives -1. A level run has tangent 0 and would divide by zero,
// so 0 stands for no slope.
double acdKobaiSlopeN(double angle) {
  const double t = std::tan(angle / kDeg);
  return t == 0 ? 0 : 1.0 / t;
}

// Inverse of acdKobaiSlopeN, with 0 again meaning level: n 100 gives about 0.573 degrees, n -100
// about -0.573.
double acdKobaiAngleOfN(double n) { return n == 0 ? 0 : std::atan(1.0 / n) * kDeg; }

// ---- the slope of a run ---------------------------------------------------------------------

ACD_CBziKobaiSet::ACD_CBziKobaiSet(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kSetTemplate, parent) {
  m_Route.growStep = 10;
}

ACD_CBziKobaiSet::~ACD_CBziKobaiSet() = default;

double ACD_CBziKobaiSet::ToDrawing(double v) const { return accScaleByView3(v, m_pSheet); }
double ACD_CBziKobaiSet::ToDisplay(double v) const { return accScaleByView2(v, m_pSheet); }

// Must succeed before Recompute is of use, because it sets the three plan lengths that Recompute
// multiplies by.
bool ACD_CBziKobaiSet::Prepare() {
  // fmod folds whole half turns away, so 90, -90 and 270 are all refused here, before any member
  // is changed.
  if (m_bSlopeGiven && std::fabs(std::fmod(m_dAngle, 180.0)) == 90.0) return false;
  const std::vector<tagRPT3> pts = m_Route.Points();
  if (pts.size() < 2) return false;
  m_dLength = 0;
  m_dToBase = 0;
  bool baseFound = false;
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const tagRPT a{pts[i].x, pts[i].y}, b{pts[i + 1].x, pts[i + 1].y};
    const double seg = std::hypot(b.x - a.x, b.y - a.y);
    // Only the first segment that holds the point counts. A segment of no length is skipped, as it
    // has no line to drop a foot on. If no segment matches, m_dToBase stays 0 and the level point
    // counts as the start of the run.
    if (m_bBaseMode && !baseFound) {
      // The level point lies on this segment's line: at its foot between the two ends.
      const tagRLINE line{a, b};
      tagRPT foot;
      if (seg > 0 && lptNearToSeg(&m_BasePoint, &line, &foot) != LFIG_POS_FAILED &&
          lfigCmpr0D(lfigLengPtPt(&m_BasePoint, &foot)) == 0) {
        // m_dLength still holds only the segments before this one. With segments of 3000 and 2000
        // and the point 500 into the second, m_dToBase is 3500 and m_dAfterBase later becomes
        // 1500.
        m_dToBase = m_dLength + std::hypot(m_BasePoint.x - a.x, m_BasePoint.y - a.y);
        baseFound = true;
      }
    }
    m_dLength += seg;
  }
  m_dAfterBase = m_dLength - m_dToBase;
  // Lengths are measured in plan, so a run that only goes straight up or down has length 0 and
  // ends here. The negated test also refuses a NaN.
  if (!(m_dLength > 0)) return false;
  m_dUpper = pts.front().z;
  // A given angle overrides the height of the last point: upper 3000, 45 degrees and length 1000
  // give lower 2000.
  m_dLower = m_bSlopeGiven ? m_dUpper - std::tan(m_dAngle / kDeg) * m_dLength : pts.back().z;
  // Without a given angle n comes from the end levels: length 5000 falling from 3000 to 2950 gives
  // 100. It is negative when the run rises downstream, and 0 when both ends are level.
  if (m_bSlopeGiven) m_dN = acdKobaiSlopeN(m_dAngle);
  else m_dN = m_dUpper != m_dLower ? m_dLength / (m_dUpper - m_dLower) : 0;
  // The given angle is used once; from here on the levels and n carry the slope, and a further
  // call would read the end heights again.
  m_bSlopeGiven = 0;
  Recompute();
  return true;
}

// A level point overrides the priority. Without one, a priority still at -1 matches no branch and
// leaves everything as it is.
void ACD_CBziKobaiSet::Recompute() {
  if (m_bBaseMode) {
    // n is the source here and both end levels follow. With n 100, base level 2000, 3500 before
    // the point and 1500 after it, the upper level becomes 2035 and the lower 1985.
    m_dAngle = acdKobaiAngleOfN(m_dN);
    const double t = std::tan(m_dAngle / kDeg);
    // At exactly 90 or -90 the tangent is of no use, so the plan distance itself is taken as the
    // height difference, with the sign of the angle.
    const double t1 = m_dAngle == 90 ? m_dToBase : m_dAngle == -90 ? -m_dToBase : m_dToBase * t;
    const double t2 = m_dAngle == 90 ? m_dAfterBase : m_dAngle == -90 ? -m_dAfterBase : m_dAfterBase * t;
    m_dUpper = m_dBaseLevel + t1;
    m_dBase = m_dBaseLevel;
    m_dLower = m_dBaseLevel - t2;
  } else if (m_nPriority == 0) {
    // m_dLength is above 0 after Prepare, so atan2 stays between -90 and 90 and equal levels give
    // angle 0.
    const double d = m_dUpper - m_dLower;
    m_dAngle = std::atan2(d, m_dLength) * kDeg;
    m_dN = d != 0 ? m_dLength / d : 0;
  } else if (m_nPriority == 1) {
    m_dAngle = acdKobaiAngleOfN(m_dN);
    const double drop = isRight(m_dAngle) ? (m_dAngle > 0 ? m_dLength : -m_dLength)
                                          : std::tan(m_dAngle / kDeg) * m_dLength;
    // The end edited last is held and the other one moves. With m_nEditEnd still at -1 the
    // downstream level is held.
    if (m_nEditEnd == 0) m_dLower = m_dUpper - drop;
    else m_dUpper = m_dLower + drop;
  }
}

// Writes the members to the controls and forgets pending edits, so typed text must be read before
// this is called or it is overwritten. m_refreshing keeps the texts set here from being marked as
// typed.
void ACD_CBziKobaiSet::Refresh() {
  m_refreshing = true;
  const double up = ToDisplay(m_dUpper), low = ToDisplay(m_dLower), base = ToDisplay(m_dBaseLevel);
  const bool baseMode = m_bBaseMode != 0;
  if (baseMode) SetCtlText(IDC_KOBAI_BASE, fmt("%.2f", base));
  for (int id : {int(IDC_KOBAI_LEVEL_FIRST), int(IDC_KOBAI_SLOPE_FIRST), int(IDC_KOBAI_UPPER), int(IDC_KOBAI_LOWER)})
    EnableCtl(id, !baseMode);
  EnableCtl(IDC_KOBAI_BASE, baseMode);
  EnableCtl(IDC_KOBAI_BASE_LABEL, baseMode);
  EnableCtl(IDC_KOBAI_UPPER_LABEL, true);
  // A priority of -1 is shown as level priority.
  CheckRadio(IDC_KOBAI_LEVEL_FIRST, IDC_KOBAI_SLOPE_FIRST, m_nPriority == 1 ? IDC_KOBAI_SLOPE_FIRST : IDC_KOBAI_LEVEL_FIRST);
  SetCtlText(IDC_KOBAI_UPPER, fmt("%.2f", up));
  SetCtlText(IDC_KOBAI_LOWER, fmt("%.2f", low));
  const bool slope = m_dN != 0;
  ShowCtl(IDC_KOBAI_ONE_OVER, slope);
  ShowCtl(IDC_KOBAI_ONE_OVER2, slope);
  // The edit shows n rounded while m_dN keeps its full value: 99.6 appears as 100 here and as
  // 99.60 in the field below. Since only typed edits are read back, the rounding does not reach
  // m_dN by itself.
  SetCtlText(IDC_KOBAI_N, slope ? fmt("%.0f", m_dN) : kNoSlope);
  SetCtlText(IDC_KOBAI_N_SHOWN, slope ? fmt("%.2f", m_dN) : kNoSlope);
  EnableCtl(IDC_KOBAI_N, m_nPriority != 0);
  m_edited.clear();
  m_refreshing = false;
}

void ACD_CBziKobaiSet::ReadEdit(int id) {
  // Taken off the list first, so the loop in ReadEdited ends even for an id that the switch does
  // not know.
  m_edited.erase(std::remove(m_edited.begin(), m_edited.end(), id), m_edited.end());
  const std::string text = CtlText(id);
  switch (id) {
    case IDC_KOBAI_UPPER:
      m_dUpper = ToDrawing(realOf(text));
      m_nEditEnd = 0;
      break;
    case IDC_KOBAI_BASE: m_dBaseLevel = ToDrawing(realOf(text)); break;
    case IDC_KOBAI_LOWER:
      m_dLower = ToDrawing(realOf(text));
      m_nEditEnd = 1;
      break;
    case IDC_KOBAI_N:
      m_dN = realOf(text);
      // A typed slope runs from the upstream level: under slope priority Recompute then holds that
      // level and moves the downstream one.
      m_nEditEnd = 0;
      break;
    default: return;
  }
  Recompute();
  Refresh();
}

// An edit typed into reads its text when it loses the focus; pressing a button takes the focus
// from it first.
void ACD_CBziKobaiSet::ReadEdited() {
  while (!m_edited.empty()) ReadEdit(m_edited.front());
}

BOOL ACD_CBziKobaiSet::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  if (!Prepare()) {
    // A run that cannot be measured ends the dialog with the same result as the BS button.
    EndDialog(IDC_KOBAI_BS);
    return TRUE;
  }
  Refresh();
  return TRUE;
}

bool ACD_CBziKobaiSet::OnCtlNotify(int id, int code, intptr_t) {
  const bool isEdit = id == IDC_KOBAI_UPPER || id == IDC_KOBAI_LOWER || id == IDC_KOBAI_BASE || id == IDC_KOBAI_N;
  if (isEdit) {
    // Typing only marks the edit; the text is read when the focus leaves, so half-typed numbers
    // are never computed with.
    if (code == EN_CHANGE && !m_refreshing) {
      if (std::find(m_edited.begin(), m_edited.end(), id) == m_edited.end()) m_edited.push_back(id);
      return true;
    }
    if (code == EN_KILLFOCUS) {
      if (std::find(m_edited.begin(), m_edited.end(), id) != m_edited.end()) ReadEdit(id);
      return true;
    }
    // Clears the no-slope text so that a number can be typed straight away. The flag keeps this
    // from counting as an edit.
    if (code == EN_SETFOCUS && id == IDC_KOBAI_N) {
      ShowCtl(IDC_KOBAI_ONE_OVER, true);
      if (m_dN == 0) {
        m_refreshing = true;
        SetCtlText(IDC_KOBAI_N, "");
        m_refreshing = false;
      }
      return true;
    }
    return false;
  }
  if (code != BN_CLICKED) return false;
  // Done for every button, so the members also hold the typed values when the dialog ends through
  // IDC_KOBAI_TAKE_SLOPE or IDC_KOBAI_BS.
  ReadEdited();
  switch (id) {
    case IDC_KOBAI_LEVEL_FIRST:
    case IDC_KOBAI_SLOPE_FIRST:
      // Switching the priority changes no value by itself; the next edit, the calculate button or
      // OK computes by the new rule.
      m_nPriority = id == IDC_KOBAI_SLOPE_FIRST ? 1 : 0;
      Refresh();
      return true;
    case IDC_KOBAI_TAKE_SLOPE:
    case IDC_KOBAI_BS: EndDialog(id); return true;
    // Reads what was typed and moves on to OK without closing the dialog.
    case IDC_KOBAI_ENTER: SetFocusCtl(IDOK); return true;
    case IDC_KOBAI_CALC:
      Recompute();
      Refresh();
      SetFocusCtl(IDOK);
      return true;
    default: return false;
  }
}

void ACD_CBziKobaiSet::OnOK() {
  ReadEdited();
  Recompute();
  Refresh();
  // Read after Refresh has set the radios, so a priority still at -1 leaves the dialog as 0.
  m_nPriority = IsCtlChecked(IDC_KOBAI_SLOPE_FIRST) ? 1 : 0;
  EndDialog(IDOK);
}

// ---- the level of a run laid flat -----------------------------------------------------------

ACD_CBziKobaiDel::ACD_CBziKobaiDel(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kDelTemplate, parent) {}

BOOL ACD_CBziKobaiDel::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // Only the shown number is rounded; m_dLevel keeps its fraction until the edit is read.
  m_nLevelShown = static_cast<int32_t>(std::lround(accScaleByView2(m_dLevel, m_pSheet)));
  SetCtlText(IDC_KOBAI_BASE, std::to_string(m_nLevelShown));
  return TRUE;
}

// The edit's level; false (with the range message) for a text that is no whole number within
// -1000000 to 1000000.
bool ACD_CBziKobaiDel::ReadLevel() {
  const std::string text = CtlText(IDC_KOBAI_BASE);
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // The whole text must be used up by the number, so an empty edit or "100mm" is refused.
  const bool number = !text.empty() && end && *end == '\0';
  // The limits apply to display units, before the scaling. On refusal neither level member
  // changes.
  if (!number || v < -1000000 || v > 1000000) {
    AfxMessageBox("-1000000 から 1000000 までの整数を入力してください。");
    SetFocusCtl(IDC_KOBAI_BASE);
    return false;
  }
  m_dLevel = accScaleByView3(v, m_pSheet);
  m_nLevelShown = static_cast<int32_t>(std::lround(v));
  return true;
}

bool ACD_CBziKobaiDel::OnCtlNotify(int id, int code, intptr_t) {
  if (code != BN_CLICKED) return false;
  if (id == IDC_KOBAI_TAKE_LEVEL) {
    // Kept without the check of ReadLevel: a text with no number counts as 0 and the dialog still
    // ends.
    m_dLevel = accScaleByView3(realOf(CtlText(IDC_KOBAI_BASE)), m_pSheet);
    EndDialog(id);
    return true;
  }
  if (id == IDC_KOBAI_BS) {
    EndDialog(id);
    return true;
  }
  return false;
}

void ACD_CBziKobaiDel::OnOK() {
  // A refused text leaves the dialog open with the focus in the edit.
  if (ReadLevel()) EndDialog(IDOK);
}

// ---- the floor level of a whole run ---------------------------------------------------------

ACD_CBziKobaiChg::ACD_CBziKobaiChg(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kChgTemplate, parent) {}

BOOL ACD_CBziKobaiChg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  SetCtlText(IDC_KOBAI_FL, fmt("%.0f", m_dFL));
  return TRUE;
}

bool ACD_CBziKobaiChg::OnCtlNotify(int id, int code, intptr_t) {
  // Anything else is left to the caller as not handled.
  if (code != BN_CLICKED || (id != IDC_KOBAI_FL_BACK && id != IDC_KOBAI_FL_TAKE)) return false;
  // Both buttons end with IDOK, so the caller must look at m_nResult to tell them from a real OK.
  // The typed level is not read and m_dFL stays as it was.
  m_nResult = id == IDC_KOBAI_FL_BACK ? 2 : 3;
  EndDialog(IDOK);
  return true;
}

void ACD_CBziKobaiChg::OnOK() {
  // An optional minus sign, then digits only; nothing at all is 0.
  const std::string text = CtlText(IDC_KOBAI_FL);
  // "-120" passes; "12-", "+5" and "1.5" do not. A lone minus sign gets through the loop and needs
  // the test after it.
  bool ok = true;
  for (size_t i = 0; i < text.size(); ++i)
    if (!(text[i] >= '0' && text[i] <= '9') && !(i == 0 && text[i] == '-')) ok = false;
  if (text == "-") ok = false;
  if (!ok) {
    if (bmsgSet(ACD_KOBAI_MSG_NOT_NUMBER, 4, nullptr, 0)) bmsgDispMsgBox(0);
    SetFocusCtl(IDC_KOBAI_FL);
    return;
  }
  m_dFL = text.empty() ? 0 : std::strtod(text.c_str(), nullptr);
  m_nResult = 0;
  EndDialog(IDOK);
}

void ACD_CBziKobaiChg::OnCancel() {
  // m_nResult starts at 0, which means OK, so a cancel has to be recorded.
  m_nResult = 1;
  EndDialog(IDCANCEL);
}
