// The round duct pages of the sizing calculator.
#include "ACD_DM20.h"

#include <algorithm>
#include <cstdlib>

#include "ACC_SourceInfo.h"
#include "framekit.h"
#include "lschk.h"
#include "ventui.h"

// Sizes round ducts from the air volume and the limits on friction loss and velocity. Three ranges
// of start and step are expanded into a list of diameters; a search first gets the diameter the
// limits need, then takes the first listed one that is at least as large. The wide page lets the
// user pick from a scrolling window of seven sizes, the compact page from an edit field. Both keep
// the size to hand over in m_forwardD. The detail dialog changes the ranges and air properties,
// after which the list has to be rebuilt before the next search.
ACMD_SOURCE_INFO(".\\ACD_DM20.cpp");

namespace {

using K = ADL_CtlKind;

const ADL_CtlDef kWideControls[] = {
    ACD_DMAS_DUCT_CONTROLS,
    {IDC_DMAS_SCALE, K::Static, "", 140, 18, 260, 34, false, nullptr, false},
    {IDC_DMAS_LEFT, K::Button, "←", 128, 28, 10, 12, false, nullptr, false},
    {IDC_DMAS_RIGHT, K::Button, "→", 402, 28, 10, 12, false, nullptr, false},
    {IDC_DMAS_ANCHOR, K::Static, "", 140, 44, 200, 8, false, nullptr, false},
};
const ADL_CtlDef kCompactControls[] = {
    ACD_DMAS_DUCT_CONTROLS,
    {IDC_DMAS_EDIT_D, K::Edit, "", 150, 20, 40, 12, false, nullptr, false},
};

const ADL_DlgTemplate kWide{4150, "丸ダクト", 415, 72, "ＭＳ Ｐゴシック", 9, kWideControls,
                            static_cast<int>(std::size(kWideControls))};
const ADL_DlgTemplate kCompact{4151, "丸ダクト", 257, 72, "ＭＳ Ｐゴシック", 9, kCompactControls,
                               static_cast<int>(std::size(kCompactControls))};

// One row per range, the start field first and the step field second; showing, resetting and
// checking all rely on this order.
const int kRangeIds[3][2] = {{1529, 1532}, {1534, 1536}, {1538, 1540}};
const ADL_CtlDef kDetailControls[] = {
    {1529, K::Edit, "", 60, 10, 40, 12, false, nullptr, false},  {1532, K::Edit, "", 110, 10, 40, 12, false, nullptr, false},
    {1534, K::Edit, "", 60, 26, 40, 12, false, nullptr, false},  {1536, K::Edit, "", 110, 26, 40, 12, false, nullptr, false},
    {1538, K::Edit, "", 60, 42, 40, 12, false, nullptr, false},  {1540, K::Edit, "", 110, 42, 40, 12, false, nullptr, false},
    ACD_DMAS_PROPS_CONTROLS(58),
};
const ADL_DlgTemplate kDetail{4158, "丸ダクト詳細設定", 160, 126, "ＭＳ Ｐゴシック", 9, kDetailControls,
                              static_cast<int>(std::size(kDetailControls))};

// The ends here are overwritten by deriveEnds before use, so only the starts and steps matter. The
// same numbers appear as texts in ResetOwn and have to be changed together.
const MaruDuctSize kDefaultRanges[3] = {{100, 349, 25}, {350, 1099, 50}, {1100, 5000, 100}};

// The ends of ranges 1 and 2 from the starts that follow them.
void deriveEnds(MaruDuctSize* r, double lastEnd) {
  // A range stops one below the next start, so starts of 100, 350 and 1100 give ends of 349 and
  // 1099. If the next start is 1, that would be 0, and the range ends one above its own start
  // instead.
  r[0].end = r[1].start - 1 > 0 ? r[1].start - 1 : r[0].start + 1;
  r[1].end = r[2].start - 1 > 0 ? r[2].start - 1 : r[1].start + 1;
  r[2].end = lastEnd;
}

}  // namespace

ACD_CDMasMaruDuct::ACD_CDMasMaruDuct(const char* path) : ACD_CDMasMaruDuct(&kWide, path, 9999) {}

// Loads the saved start and step of each range. A pair that is absent or outside 1 to 9999 is
// replaced as a whole by its default, without affecting the other two ranges. The list is only
// created here; BuildSizeList fills it and needs the ends derived at the bottom.
ACD_CDMasMaruDuct::ACD_CDMasMaruDuct(const ADL_DlgTemplate* tmpl, const char* path, double lastEnd)
    : ACD_CDMasDuctPage(tmpl, path, ACD_DMAS_MARU) {
  m_list.Create(10, 10);
  ACD_DMeaSureDataManeger m;
  m.SetFileName(m_path.c_str());
  for (int i = 0; i < 3; ++i) {
    double start = 0, step = 0;
    if (m.GetSizePair(&start, &step, i + 1, ACD_DMAS_MARU) && start >= 1 && start <= 9999 && step >= 1 &&
        step <= 9999) {
      m_ranges[i].start = start;
      m_ranges[i].step = step;
    } else {
      m_ranges[i] = kDefaultRanges[i];
    }
  }
  DeriveEnds(lastEnd);
}

void ACD_CDMasMaruDuct::DeriveEnds(double lastEnd) { deriveEnds(m_ranges, lastEnd); }

// Only starts and steps are saved, under range numbers 1 to 3; the ends are derived again on
// loading.
void ACD_CDMasMaruDuct::WriteSeries(const ACD_DMeaSureDataManeger& m) const {
  for (int i = 0; i < 3; ++i) m.SetSizePair(m_ranges[i].start, m_ranges[i].step, i + 1, ACD_DMAS_MARU);
}

void ACD_CDMasMaruDuct::BuildSizeList() {
  m_list.RemoveAll();
  for (const MaruDuctSize& r : m_ranges) {
    const int start = static_cast<int>(r.start), step = static_cast<int>(r.step);
    // A step that truncates to 0 would keep the loop below from ever ending.
    if (step <= 0) continue;
    // The end is listed only if a step lands on it: 100 to 349 by 25 gives 100, 125 and so on up
    // to 325, and the next range goes on from 350.
    for (int d = start; d <= r.end; d += step) m_list.Add(d);
  }
}

// Shows loss and velocity for one diameter at the current air volume, and empties both fields if
// the computation fails. The loss is shown as computed in unit mode 1 and times 10 otherwise, so
// 0.10 becomes 1.00.
void ACD_CDMasMaruDuct::ShowResult(int d) {
  double r = 0, v = 0;
  if (zgeoMaruductav(m_q, m_rough, m_nu, ACD_DMAS_G, m_rho, d, &r, &v) == 0) {
    SetCtlText(IDC_DMAS_R, acdDMasFormat("%5.2f", m_unit == 1 ? r : r * 10.0));
    SetCtlText(IDC_DMAS_V, acdDMasFormat("%5.2f", v));
  } else {
    SetCtlText(IDC_DMAS_R, "");
    SetCtlText(IDC_DMAS_V, "");
  }
}

// Searches copies of the ranges with the step set to 1, so the result is the diameter the limits
// need and not yet a listed size. A limit whose box is unchecked is passed as 0. Returns false
// when the solver reports failure, and callers must not use the diameter then.
bool ACD_CDMasMaruDuct::RequiredDiameter(int* d) {
  MaruDuctSize fine[3];
  for (int i = 0; i < 3; ++i) {
    fine[i] = m_ranges[i];
    fine[i].step = 1.0;
  }
  return zgeoMaruductsize(m_q, m_rough, m_nu, ACD_DMAS_G, m_rho, Limit(m_vCheck, m_vLimit), Limit(m_rCheck, m_rLimit),
                          fine, 3, d) == 0;
}

// Rounds up to a listed size by taking the first match in list order. With the default ranges a
// required 310 gives index 9, which is 325. Returns -1 if no entry is large enough.
int ACD_CDMasMaruDuct::ListedAtLeast(int d) const {
  for (int i = 0; i < Count(); ++i)
    if (At(i) >= d) return i;
  return -1;
}

int ACD_CDMasMaruDuct::SearchSizes() {
  if (Count() == 0) return 0;
  int d = 0;
  if (!RequiredDiameter(&d)) {
    // Without a solution the page falls back to the first listed size, with the scale scrolled to
    // its start and the anchor hidden.
    m_sel = 0;
    SetCtlText(IDC_DMAS_SIZE, acdDMasFormat("Ｄ        ： %d", At(0)));
    // The bound keeps the value within the 16 bits of m_forwardD.
    m_forwardD = static_cast<int16_t>(std::min(At(0), 32767));
    m_first = 0;
    ShowResult(At(0));
    ShowCtl(IDC_DMAS_ANCHOR, false);
    m_noFit = 1;
    EnableCtl(IDC_DMAS_FORWARD, true);
    return 0;
  }
  const int i = ListedAtLeast(d);
  m_sel = i;
  if (i >= 0) {
    m_required = d;
    // The values of the required diameter itself, the label of the listed one.
    ShowResult(d);
    // Puts the chosen size in the middle of the seven shown, except near the ends of the list.
    // With 30 entries, index 10 starts the window at 7, index 28 starts it at 23 so that the last
    // seven show, and index 1 would give -2, which the next line raises to 0.
    m_first = i + 4 > Count() ? Count() - 7 : i - 3;
    m_first = std::max(0, m_first);
    SetCtlText(IDC_DMAS_SIZE, acdDMasFormat("Ｄ        ： %d", At(i)));
    m_forwardD = static_cast<int16_t>(std::min(At(i), 32767));
  }
  m_noFit = 0;
  ShowCtl(IDC_DMAS_ANCHOR, true);
  EnableCtl(IDC_DMAS_FORWARD, true);
  return 1;
}

void ACD_CDMasMaruDuct::OnScaleClick(POINT p) {
  const RECT r = ScaleRect();
  // Only the upper half of the scale takes clicks.
  if (p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= (r.top + r.bottom) / 2 || r.right <= r.left) return;
  const int shown = std::min(Count(), 7);
  // Splits the width evenly among the shown sizes and adds the scroll offset. On a scale 260 wide
  // with seven sizes, a click 100 from the left gives 700 / 260 = 2, so with m_first at 7 entry 9
  // is chosen.
  const int k = static_cast<int>((p.x - r.left) * shown / (r.right - r.left)) + m_first;
  // This also covers an empty list, where the index is never below the count of 0.
  if (k >= Count()) return;
  m_sel = k;
  SetCtlText(IDC_DMAS_SIZE, acdDMasFormat("Ｄ        ： %d", At(k)));
  ShowResult(At(k));
  m_forwardD = static_cast<int16_t>(std::min(At(k), 32767));
  EnableCtl(IDC_DMAS_FORWARD, true);
  Repaint();
}

void ACD_CDMasMaruDuct::OnScroll(int by) {
  if (by < 0 && m_first > 0) --m_first;
  // Stops once the last entry is in view, so a list of seven or fewer does not scroll to the
  // right.
  if (by > 0 && m_first + 7 < Count()) ++m_first;
  Repaint();
}

void ACD_CDMasMaruDuct::OnEnter(int focus) {
  if (!CheckInputs()) return;
  Repaint();
  if (focus == IDC_DMAS_AIR || focus == IDC_DMAS_LOSS)
    MoveFocusFrom(focus, IDC_DMAS_AIR);
  else if (focus == IDC_DMAS_VEL)
    SetFocusCtl(IDC_DMAS_AIR);
}

void ACD_CDMasMaruDuct::OnForward() { acdDMasForwardMaruSize(::GetActiveWindow(), m_forwardD); }

void ACD_CDMasMaruDuct::OnDetail() {
  ACD_CDMasSyosaiMD dlg(this);
  if (dlg.DoModal() != IDOK) return;
  // The search looks sizes up in the list, so the list must follow the new ranges before
  // CheckInputs runs.
  BuildSizeList();
  CheckInputs();
  Repaint();
}

// ---- compact page --------------------------------------------------------------------------------

ACD_CDMasMaruDuctS::ACD_CDMasMaruDuctS(const char* path) : ACD_CDMasMaruDuct(&kCompact, path, 10000) {}

// Same search as on the wide page, but the loss and velocity shown are those of the listed
// diameter, not of the required one. Without a solution it takes the start of the first range.
int ACD_CDMasMaruDuctS::SearchSizes() {
  if (Count() == 0) return 0;
  int req = 0;
  if (!RequiredDiameter(&req)) {
    m_d = static_cast<int>(m_ranges[0].start);
    m_forwardD = static_cast<int16_t>(std::min(m_d, 32767));
    SetCtlText(IDC_DMAS_EDIT_D, acdDMasFormat("%d", m_d));
    ShowResult(m_d);
    EnableCtl(IDC_DMAS_FORWARD, true);
    return 0;
  }
  const int i = ListedAtLeast(req);
  if (i >= 0) {
    m_d = At(i);
    ShowResult(m_d);
  }
  SetCtlText(IDC_DMAS_EDIT_D, acdDMasFormat("%d", m_d));
  m_forwardD = static_cast<int16_t>(std::min(m_d, 32767));
  EnableCtl(IDC_DMAS_FORWARD, true);
  return 1;
}

int ACD_CDMasMaruDuctS::CheckEditD() {
  if (!AGB_sCSys.dmeasOpen || m_leaving) return 0;
  const std::string t = CtlText(IDC_DMAS_EDIT_D);
  if (lschkDigit(t.c_str())) {
    // An overlong number saturates in strtoll instead of wrapping, so the range check below
    // refuses it.
    const long long v = std::strtoll(t.c_str(), nullptr, 10);
    if (v >= 1 && v <= 9999) {
      // An unchanged value leaves the text and the size to forward as they are.
      if (v != m_d) {
        SetCtlText(IDC_DMAS_EDIT_D, acdDMasFormat("%-d", static_cast<int>(v)));
        m_d = static_cast<int>(v);
        m_forwardD = static_cast<int16_t>(m_d);
      }
      return 1;
    }
  }
  // The previous diameter stays and goes on being used.
  SetCtlText(IDC_DMAS_EDIT_D, acdDMasFormat("%-d", m_d != 0 ? m_d : static_cast<int>(m_ranges[0].start)));
  acdDMasRangeMessage("1", "9999");
  SetFocusCtl(IDC_DMAS_EDIT_D);
  return 1;
}

void ACD_CDMasMaruDuctS::OnEnter(int focus) {
  // A typed diameter is only evaluated, not searched for; running CheckInputs here would replace
  // it with the search result.
  if (focus == IDC_DMAS_EDIT_D) {
    CheckEditD();
    ShowResult(m_d);
    EnableCtl(IDC_DMAS_FORWARD, true);
    SetFocusCtl(IDC_DMAS_AIR);
    return;
  }
  if (CheckInputs() != 1) return;
  if (focus == IDC_DMAS_AIR || focus == IDC_DMAS_LOSS)
    MoveFocusFrom(focus, IDC_DMAS_EDIT_D);
  else if (focus == IDC_DMAS_VEL)
    SetFocusCtl(IDC_DMAS_EDIT_D);
}

void ACD_CDMasMaruDuctS::OnForward() { acdDMasForwardMaruSize(::GetActiveWindow(), m_forwardD); }

// ---- detail dialog -----------------------------------------------------------------------------

ACD_CDMasSyosaiMD::ACD_CDMasSyosaiMD(ACD_CDMasMaruDuct* page)
    : ACD_CDMasDetailDialog(&kDetail, page ? page->m_hWnd : nullptr, acdDMasDuctProps, &page->m_rough, &page->m_rho,
                            &page->m_nu),
      m_page(page) {}

void ACD_CDMasSyosaiMD::ShowOwn() {
  for (int i = 0; i < 3; ++i) {
    SetCtlText(kRangeIds[i][0], acdDMasFormat("%-d", static_cast<int>(m_page->m_ranges[i].start)));
    SetCtlText(kRangeIds[i][1], acdDMasFormat("%-d", static_cast<int>(m_page->m_ranges[i].step)));
  }
}

void ACD_CDMasSyosaiMD::ResetOwn() {
  const char* texts[6] = {"100", "25", "350", "50", "1100", "100"};
  // The texts alternate start and step, so entry 3, "50", goes to the step field of the second
  // range. Only the fields change; the page keeps its ranges until OK.
  for (int i = 0; i < 6; ++i) SetCtlText(kRangeIds[i / 2][i % 2], texts[i]);
}

// The three ranges, each start once, in ascending order with their ends.
bool ACD_CDMasSyosaiMD::CheckOwn() {
  // Works on the dialog's own copy, so a refusal leaves the page's ranges untouched.
  MaruDuctSize* r = m_ranges;
  for (int i = 0; i < 3; ++i) {
    int start = 0, step = 0;
    if (!acdDMasDetailInt(this, kRangeIds[i][0], 1, 9999, &start) || !acdDMasDetailInt(this, kRangeIds[i][1], 1, 9999, &step))
      return false;
    r[i] = {static_cast<double>(start), 0, static_cast<double>(step)};
  }
  // Runs before the sort, while index i still matches the row the user typed in. For starts of
  // 100, 350 and 100 the focus goes to the third start field.
  for (int i = 1; i < 3; ++i)
    for (int j = 0; j < i; ++j)
      if (r[i].start == r[j].start) {
        acdDMasRefuseRow(this, 0x50040017, 4, kRangeIds[i][0]);
        return false;
      }
  // Ranges may be typed in any order, but deriveEnds takes each end from the following start and
  // needs them ascending. The starts are distinct by now, so the step comparison does not decide
  // anything.
  std::sort(r, r + 3, [](const MaruDuctSize& a, const MaruDuctSize& b) {
    return a.start != b.start ? a.start < b.start : a.step < b.step;
  });
  deriveEnds(r, 9999);
  return true;
}

void ACD_CDMasSyosaiMD::StoreOwn() {
  for (int i = 0; i < 3; ++i) m_page->m_ranges[i] = m_ranges[i];
}
