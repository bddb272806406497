// The duct pages' shared part and the rectangular duct pages of the sizing calculator.
#include "ACD_DM10.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ACC_SourceInfo.h"
#include "framekit.h"
#include "lschk.h"
#include "ventui.h"
#include "xformkit.h"

// Sizes a rectangular duct from an air volume, a friction-loss limit and a velocity limit, each
// limit with its own check box. Entries pass through CheckCombos into the page's fields, and the
// virtual SearchSizes then turns them into a size, which ShowResult evaluates. The wide page
// offers its candidates as columns on a clickable scale, while the compact page puts one pair into
// two edit fields. The two duct pages of the sheet share the air volumes: a page stores them when
// it is left and reloads them when it is shown. The detail dialog writes straight into the page's
// fields, after which the size lists have to be rebuilt before the next search.
ACMD_SOURCE_INFO(".\\ACD_DM10.cpp");

namespace {

using K = ADL_CtlKind;

const ADL_CtlDef kWideControls[] = {
    ACD_DMAS_DUCT_CONTROLS,
    {IDC_DMAS_ASPECT, K::Static, "", 260, 4, 60, 8, false, nullptr, false},
    {IDC_DMAS_SCALE, K::Static, "", 140, 18, 260, 34, false, nullptr, false},
    {IDC_DMAS_LEFT, K::Button, "←", 128, 28, 10, 12, false, nullptr, false},
    {IDC_DMAS_RIGHT, K::Button, "→", 402, 28, 10, 12, false, nullptr, false},
    {IDC_DMAS_ANCHOR, K::Static, "", 140, 44, 200, 8, false, nullptr, false},
};
const ADL_CtlDef kCompactControls[] = {
    ACD_DMAS_DUCT_CONTROLS,
    {IDC_DMAS_ASPECT, K::Static, "", 200, 40, 50, 8, false, nullptr, false},
    {IDC_DMAS_EDIT_W, K::Edit, "", 150, 20, 40, 12, false, nullptr, false},
    {IDC_DMAS_EDIT_H, K::Edit, "", 200, 20, 40, 12, false, nullptr, false},
    {IDC_DMAS_LINKED, K::Radio, "連動する", 150, 36, 44, 10, false, nullptr, false},
    {IDC_DMAS_UNLINKED, K::Radio, "連動しない", 200, 36, 50, 10, false, nullptr, false},
};

const ADL_DlgTemplate kWide{4146, "角ダクト", 415, 72, "ＭＳ Ｐゴシック", 9, kWideControls,
                            static_cast<int>(std::size(kWideControls))};
const ADL_DlgTemplate kCompact{4147, "角ダクト", 257, 72, "ＭＳ Ｐゴシック", 9, kCompactControls,
                               static_cast<int>(std::size(kCompactControls))};

const ADL_CtlDef kDetailControls[] = {
    {1529, K::Edit, "", 60, 10, 40, 12, false, nullptr, false},
    {1532, K::Edit, "", 110, 10, 40, 12, false, nullptr, false},
    {1534, K::Edit, "", 60, 26, 40, 12, true, nullptr, false},
    {1536, K::Edit, "", 110, 26, 40, 12, true, nullptr, false},
    ACD_DMAS_PROPS_CONTROLS(42),
};
const ADL_DlgTemplate kDetail{4157, "角ダクト詳細設定", 160, 112, "ＭＳ Ｐゴシック", 9, kDetailControls,
                              static_cast<int>(std::size(kDetailControls))};

// Text without a leading number gives 0, so input that must be refused is checked with lschkFdigit
// first.
double textValue(const std::string& t) { return std::atof(t.c_str()); }

}  // namespace

// In each group the order is roughness, density, viscosity. The last value is the viscosity scale:
// 15.18 in the dialog is 0.00001518 in the page.
const ACD_DMasProps acdDMasDuctProps{{2, 2, 2}, {0.01, 0.01, 0.01}, {9.99, 9.99, 99.99}, {"0.18", "1.20", "15.18"}, 1e6};

// ---- the detail dialogs' checks ---------------------------------------------------------------

void acdDMasDetailRefuse(ADL_CDialog* dlg, int id, const std::string& lower, const std::string& upper) {
  const char* inserts[3] = {lower.c_str(), upper.c_str(), nullptr};
  bmsgSet(0x14004A, 8, inserts, 0);
  bmsgDispMsgBox(0);
  dlg->SetFocusCtl(id);
}

// Selects the whole text as well, so that the next keystroke replaces the refused entry.
void acdDMasRefuseRow(ADL_CDialog* dlg, uint32_t code, int kind, int id) {
  bmsgSet(code, kind, nullptr, 0);
  bmsgDispMsgBox(0);
  dlg->SetFocusCtl(id);
  dlg->SetEditSel(id, 0, -1);
}

// Both limits are inclusive, and *out is written only on success. The refusal prints the limits
// with the field's own decimals, so with two decimals 0.01 and 9.99 appear just as they are
// tested.
bool acdDMasDetailDecimal(ADL_CDialog* dlg, int id, double lower, double upper, int decimals, double* out) {
  const std::string t = dlg->CtlText(id);
  if (lschkFdigit(t.c_str())) {
    const double v = textValue(t);
    if (v >= lower && v <= upper) {
      *out = v;
      return true;
    }
  }
  acdDMasDetailRefuse(dlg, id, acdDMasFormat("%-.*f", decimals, lower), acdDMasFormat("%-.*f", decimals, upper));
  return false;
}

bool acdDMasDetailInt(ADL_CDialog* dlg, int id, int lower, int upper, int* out) {
  const std::string t = dlg->CtlText(id);
  if (lschkDigit(t.c_str())) {
    // strtoll clamps a digit string that is too long instead of wrapping, so it fails the upper
    // limit and is refused like any other large number.
    const long long v = std::strtoll(t.c_str(), nullptr, 10);
    if (v >= lower && v <= upper) {
      *out = static_cast<int>(v);
      return true;
    }
  }
  acdDMasDetailRefuse(dlg, id, acdDMasFormat("%d", lower), acdDMasFormat("%d", upper));
  return false;
}

// The three fields have consecutive ids from 1525, in the order of the props arrays; the reset and
// the check below rely on the same numbering.
void acdDMasShowProps(ADL_CDialog* dlg, const ACD_DMasProps& p, double rough, double rho, double nu) {
  const double v[3] = {rough, rho, nu * p.nuScale};
  for (int i = 0; i < 3; ++i) dlg->SetCtlText(1525 + i, acdDMasFormat("%-.*f", p.decimals[i], v[i]));
}

// Changes only the texts. The page keeps its values until OnOK accepts the dialog.
void acdDMasResetProps(ADL_CDialog* dlg, const ACD_DMasProps& p) {
  for (int i = 0; i < 3; ++i) dlg->SetCtlText(1525 + i, p.defaults[i]);
}

// Stops at the first refused field, so the user gets one message at a time. The outputs are
// written after all three fields have passed, which leaves the caller's values whole on a refusal.
bool acdDMasCheckProps(ADL_CDialog* dlg, const ACD_DMasProps& p, double* rough, double* rho, double* nu) {
  double v[3] = {};
  for (int i = 0; i < 3; ++i)
    if (!acdDMasDetailDecimal(dlg, 1525 + i, p.lower[i], p.upper[i], p.decimals[i], &v[i])) return false;
  *rough = v[0];
  *rho = v[1];
  *nu = v[2] / p.nuScale;
  return true;
}

// ---- the duct pages' shared part ----------------------------------------------------------------

ACD_CDMasDuctPage::ACD_CDMasDuctPage(const ADL_DlgTemplate* tmpl, const char* path, int medium)
    : ACD_CDMasPage(tmpl), m_path(path ? path : ""), m_medium(medium) {
  // Each property stands on its own: one that cannot be read or is out of range takes its default
  // while the others keep their file values.
  ACD_DMeaSureDataManeger m;
  m.SetFileName(m_path.c_str());
  double v = 0;
  m_rough = m.GetMensodo(&v, medium) && v >= 0.01 && v <= 9.99 ? v : 0.18;
  m_rho = m.GetMitsudo(&v, medium) && v >= 0.01 && v <= 9.99 ? v : 1.2;
  // The range applies to the value as the file holds it, so the division by 1e6 comes after the
  // check.
  m_nu = (m.GetDonendo(&v, medium) && v >= 0.01 && v <= 99.99 ? v : 15.18) / 1e6;
}

// The sheet calls this while it is being destroyed, just before it deletes the page. Viscosity
// goes back to the file's scale, the reverse of the constructor, and WriteSeries adds the size
// series of the concrete page.
void ACD_CDMasDuctPage::SaveSettings() {
  ACD_DMeaSureDataManeger m;
  m.SetFileName(m_path.c_str());
  m.SetMensodo(m_rough, m_medium);
  m.SetMitsudo(m_rho, m_medium);
  m.SetDonendo(m_nu * 1e6, m_medium);
  WriteSeries(m);
}

BOOL ACD_CDMasDuctPage::OnInitDialog() {
  ACD_CDMasPage::OnInitDialog();
  // Must be set before SetUnitMode is called below, which on a page that is not ready would only
  // record the unit and convert nothing.
  m_ready = 1;
  CheckCtl(IDC_DMAS_LOSS_CHECK, 1);
  CheckCtl(IDC_DMAS_VEL_CHECK, 1);
  if (m_sharedList && m_sharedAir) {
    acdDMasFillAirVolumeCombo(this, IDC_DMAS_AIR, *m_sharedList, *m_sharedAir);
    m_q = *m_sharedAir;
  }
  const std::string loss = acdDMasFormat(LossFormat(), m_rLimit);
  ComboReset(IDC_DMAS_LOSS);
  ComboAdd(IDC_DMAS_LOSS, loss);
  ComboSetCurSel(IDC_DMAS_LOSS, 0);
  const std::string vel = acdDMasFormat("%-d", static_cast<int>(m_vLimit));
  ComboReset(IDC_DMAS_VEL);
  ComboAdd(IDC_DMAS_VEL, vel);
  ComboSetCurSel(IDC_DMAS_VEL, 0);
  SetCtlText(IDC_DMAS_ANCHOR, "");
  // The unit-1 labels, then the unit recorded before the window existed.
  ShowCtl(IDC_DMAS_CMH, true);
  ShowCtl(IDC_DMAS_M3H, false);
  ShowCtl(IDC_DMAS_M3H_SUP, false);
  // The texts so far are in unit 1. Setting m_unit to 1 makes SetUnitMode see a real change when
  // the recorded unit is 0, and it then converts them: a loss of 0.1 becomes 1. Without this step
  // the two units would compare equal and the unit 1 texts and labels would stay.
  const int recorded = m_unit;
  m_unit = 1;
  SetUnitMode(recorded);
  // The lists come before the search, which gives up at once when the width list is empty.
  BuildLists();
  SearchSizes();
  return TRUE;
}

// Converts the texts on the page, not m_rLimit. The early return for an unchanged unit matters,
// because converting a second time would scale the loss texts by ten again.
void ACD_CDMasDuctPage::SetUnitMode(int unit) {
  if (!m_ready) {
    m_unit = unit;
    return;
  }
  if (unit == m_unit) return;
  const bool toMmAq = unit == 1;
  // Air-volume items are the same numbers in both modes; they are written anew.
  for (int i = 0; i < ComboCount(IDC_DMAS_AIR); ++i) {
    // Deleting the selected item drops the selection, so it is read before each replacement and
    // set again on the new item.
    const int sel = ComboGetCurSel(IDC_DMAS_AIR);
    const std::string t = acdDMasFormat("%-d", static_cast<int>(textValue(ComboItemText(IDC_DMAS_AIR, i))));
    ComboDelete(IDC_DMAS_AIR, i);
    ComboInsert(IDC_DMAS_AIR, i, t);
    if (sel == i) ComboSetCurSel(IDC_DMAS_AIR, i);
  }
  // Without a selection the box holds typed text, which the loop over the items does not reach.
  if (ComboGetCurSel(IDC_DMAS_AIR) < 0)
    SetCtlText(IDC_DMAS_AIR, acdDMasFormat("%-d", static_cast<int>(textValue(CtlText(IDC_DMAS_AIR)))));
  // 1 mmAq/m is taken as 10 Pa/m, the same factor ShowResult uses.
  auto convert = [toMmAq](double v) { return toMmAq ? v / 10.0 : v * 10.0; };
  // Read once before the loop, since replacing the selected item clears the selection.
  const int lossSel = ComboGetCurSel(IDC_DMAS_LOSS);
  for (int i = 0; i < ComboCount(IDC_DMAS_LOSS); ++i) {
    const std::string t = acdDMasFormat(LossFormat(), convert(textValue(ComboItemText(IDC_DMAS_LOSS, i))));
    ComboDelete(IDC_DMAS_LOSS, i);
    ComboInsert(IDC_DMAS_LOSS, i, t);
  }
  if (lossSel >= 0)
    ComboSetCurSel(IDC_DMAS_LOSS, lossSel);
  else
    SetCtlText(IDC_DMAS_LOSS, acdDMasFormat(LossFormat(), convert(textValue(CtlText(IDC_DMAS_LOSS)))));
  const std::string r = CtlText(IDC_DMAS_R);
  // An empty result stays empty; converting it would show a zero that was never calculated.
  if (!r.empty()) SetCtlText(IDC_DMAS_R, acdDMasFormat(ResultFormat(), convert(textValue(r))));
  ShowCtl(IDC_DMAS_CMH, toMmAq);
  ShowCtl(IDC_DMAS_M3H, !toMmAq);
  ShowCtl(IDC_DMAS_M3H_SUP, !toMmAq);
  const char* label = toMmAq ? "[㎜Aq/m]" : "[Pa/m]";
  SetCtlText(IDC_DMAS_LOSS_UNIT, label);
  SetCtlText(IDC_DMAS_R_UNIT, label);
  m_unit = unit;
}

// The checks stop at the first refusal, so one bad entry gives one message and the later boxes are
// not read.
int ACD_CDMasDuctPage::CheckCombos() {
  return acdDMasCheckComboInt(this, IDC_DMAS_AIR, &m_q, m_unit, 1, 999999) &&
         acdDMasCheckComboLoss(this, IDC_DMAS_LOSS, &m_rLimit, m_unit, 0.01, 9.99) &&
         acdDMasCheckComboInt(this, IDC_DMAS_VEL, &m_vLimit, m_unit, 1, 9999);
}

// Zero does not always mean a refused entry: the compact page's search also returns 0 when no
// standard size fits. The page stays silent while it is being left or the calculator is closed.
int ACD_CDMasDuctPage::CheckInputs() {
  if (!AGB_sCSys.dmeasOpen || m_leaving) return 0;
  if (!CheckCombos()) return 0;
  return SearchSizes();
}

BOOL ACD_CDMasDuctPage::OnSetActive() {
  // Cleared first, because CheckInputs does nothing while the flag is set.
  m_leaving = 0;
  if (m_ready && m_sharedList && m_sharedAir) {
    // The other duct page may have changed the shared volumes since this page was last shown.
    acdDMasFillAirVolumeCombo(this, IDC_DMAS_AIR, *m_sharedList, *m_sharedAir);
    CheckInputs();
    Repaint();
  }
  return TRUE;
}

// FALSE keeps the sheet on this page until its entries are valid. m_leaving is raised only after
// the checks, as the compact page's edit check fails while it is set.
BOOL ACD_CDMasDuctPage::OnKillActive() {
  if (!m_ready) return TRUE;
  if (!CheckCombos() || !EditsOk()) return FALSE;
  m_leaving = 1;
  if (m_sharedList && m_sharedAir) acdDMasStoreAirVolumeList(this, IDC_DMAS_AIR, *m_sharedList, m_sharedAir);
  return TRUE;
}

// Skips a limit whose box is unchecked, since its combo box is disabled. From the air volume with
// the loss unchecked and the velocity checked, the focus goes to the velocity; with both unchecked
// it goes to the fallback.
void ACD_CDMasDuctPage::MoveFocusFrom(int from, int fallback) {
  int to = fallback;
  if (from == IDC_DMAS_AIR) {
    to = m_rCheck ? IDC_DMAS_LOSS : (m_vCheck ? IDC_DMAS_VEL : fallback);
  } else if (from == IDC_DMAS_LOSS) {
    to = m_vCheck ? IDC_DMAS_VEL : fallback;
  }
  SetFocusCtl(to);
}

// The scale proper lies inside its control, 28 in from the left and right and 16 from the top and
// bottom. OnScaleClick ignores clicks in that margin.
RECT ACD_CDMasDuctPage::ScaleRect() const {
  RECT r = CtlRect(IDC_DMAS_SCALE);
  return RECT{r.left + 28, r.top + 16, r.right - 28, r.bottom - 16};
}

bool ACD_CDMasDuctPage::OnCtlNotify(int id, int code, intptr_t) {
  if (!m_ready) return false;
  const bool list = id == IDC_DMAS_AIR || id == IDC_DMAS_LOSS || id == IDC_DMAS_VEL;
  // A standard combo box still holds its old edit text during CBN_SELCHANGE, so the selection
  // checks are used here instead of CheckCombos.
  if (list && code == CBN_SELCHANGE) {
    const int ok = id == IDC_DMAS_LOSS ? acdDMasCheckSelLoss(this, id, &m_rLimit, m_unit, 0.01, 9.99)
                                        : acdDMasCheckSelInt(this, id, id == IDC_DMAS_AIR ? &m_q : &m_vLimit, m_unit,
                                                             1, id == IDC_DMAS_AIR ? 999999 : 9999);
    if (ok) {
      SearchSizes();
      Repaint();
    }
    return true;
  }
  // m_focus tells the Enter key which field it was pressed in; see PreTranslateMessage.
  if (list && code == ADL_CBN_SETFOCUS) {
    m_focus = id;
    return true;
  }
  if (list && code == ADL_CBN_KILLFOCUS) {
    // The forward button comes back with the next search or with a click on the scale.
    EnableCtl(IDC_DMAS_FORWARD, false);
    Repaint();
    return true;
  }
  if (code == EN_SETFOCUS && (id == IDC_DMAS_EDIT_W || id == IDC_DMAS_EDIT_H || id == IDC_DMAS_EDIT_D)) {
    m_focus = id;
    return true;
  }
  if (code != BN_CLICKED) return false;
  switch (id) {
    case IDC_DMAS_LOSS_CHECK:
    case IDC_DMAS_VEL_CHECK: {
      // An unchecked limit keeps its value; only the flag changes, and both go to Limit when the
      // widths are searched.
      const int on = IsCtlChecked(id) ? 1 : 0;
      const bool loss = id == IDC_DMAS_LOSS_CHECK;
      (loss ? m_rCheck : m_vCheck) = on;
      EnableCtl(loss ? IDC_DMAS_LOSS : IDC_DMAS_VEL, on);
      EnableCtl(loss ? IDC_DMAS_LOSS_UNIT : IDC_DMAS_VEL_UNIT, on);
      // A refused entry has put the last accepted values back; the check runs once more with them.
      if (!CheckInputs()) CheckInputs();
      Repaint();
      return true;
    }
    case IDC_DMAS_DETAIL:
      OnDetail();
      return true;
    case IDC_DMAS_FORWARD:
      OnForward();
      return true;
    case IDC_DMAS_LEFT:
      OnScroll(-1);
      return true;
    case IDC_DMAS_RIGHT:
      OnScroll(1);
      return true;
    default:
      return false;
  }
}

bool ACD_CDMasDuctPage::PreTranslateMessage(ADL_Msg* msg) {
  if (!m_ready) return false;
  // Enter is consumed here, so it starts a calculation and does not go on to the dialog's default
  // handling.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
    OnEnter(m_focus);
    return true;
  }
  // The click arrives for the static control with a screen point. It is converted to the page's
  // coordinates, which ScaleRect uses.
  if (msg->message == WM_LBUTTONDOWN && msg->ctlId == IDC_DMAS_SCALE) {
    POINT p = msg->pt;
    ::ScreenToClient(m_hWnd, &p);
    OnScaleClick(p);
    return true;
  }
  return false;
}

// ---- rectangular duct, wide page -------------------------------------------------------------

ACD_CDMasKakuDuct::ACD_CDMasKakuDuct(const char* path) : ACD_CDMasKakuDuct(&kWide, path) {}

ACD_CDMasKakuDuct::ACD_CDMasKakuDuct(const ADL_DlgTemplate* tmpl, const char* path)
    : ACD_CDMasDuctPage(tmpl, path, ACD_DMAS_KAKU) {
  m_wList.Create(10, 10);
  m_hList.Create(10, 10);
  ACD_DMeaSureDataManeger m;
  m.SetFileName(m_path.c_str());
  double start = 150, pitch = 50;
  // Start and pitch are accepted only as a pair: a start of 100 with a pitch of 0 gives 150 and
  // 50. A pitch of at least 1 is essential, because BuildSizeLists would never end with 0.
  if (!m.GetSizePair(&start, &pitch, 1, ACD_DMAS_KAKU) || start < 1 || start > 9999 || pitch < 1 || pitch > 9999) {
    start = 150;
    pitch = 50;
  }
  m_wStart = m_hStart = start;
  m_wPitch = m_hPitch = pitch;
}

void ACD_CDMasKakuDuct::WriteSeries(const ACD_DMeaSureDataManeger& m) const {
  m.SetSizePair(m_wStart, m_wPitch, 1, ACD_DMAS_KAKU);
  m.SetSizePair(m_hStart, m_hPitch, 2, ACD_DMAS_KAKU);
}

// With 150 and 50 this gives 197 sizes, from 150 to 9950. Heights are copied from the widths, so
// the same index means the same size in both lists. A start of at most 9999 guarantees at least
// one entry.
void ACD_CDMasKakuDuct::BuildSizeLists() {
  m_wList.RemoveAll();
  m_hList.RemoveAll();
  for (double w = m_wStart; w <= 9999; w += m_wPitch) m_wList.Add(w);
  for (uint32_t i = 0; i < m_wList.GetSize(); ++i) m_hList.Add(*m_wList.GetAt(i));
}

// The height must not be zero, as the ratio divides by it. When the calculation fails, the wide
// page keeps the previous loss and velocity and the compact page blanks them.
void ACD_CDMasKakuDuct::ShowResult(double w, double h) {
  SetCtlText(IDC_DMAS_ASPECT, acdDMasFormat("%.2f  :  1", w / h));
  double r = 0, v = 0;
  if (zgeoKakuductav(m_q, m_rough, m_nu, ACD_DMAS_G, m_rho, w, h, &r, &v) == 0) {
    SetCtlText(IDC_DMAS_R, acdDMasFormat("%-5.2f", m_unit == 1 ? r : r * 10.0));
    SetCtlText(IDC_DMAS_V, acdDMasFormat("%-5.2f", v));
  } else if (m_emptyOnFailure) {
    SetCtlText(IDC_DMAS_R, "");
    SetCtlText(IDC_DMAS_V, "");
  }
}

// Finds, for each standard height in rising order, the width needed to the millimetre and the
// first standard width that covers it. A need wider than the whole list keeps index -1, and later
// steps skip it.
std::vector<ACD_DMasKakuNeed> ACD_CDMasKakuDuct::RequiredWidths() {
  std::vector<ACD_DMasKakuNeed> needs;
  const uint32_t wn = m_wList.GetSize();
  if (wn == 0) return needs;
  const double w0 = *m_wList.GetAt(0) > 0 ? *m_wList.GetAt(0) : 1.0;
  const double vl = Limit(m_vCheck, m_vLimit), rl = Limit(m_rCheck, m_rLimit);
  for (uint32_t e = 0; e < m_hList.GetSize(); ++e) {
    const double h = *m_hList.GetAt(e);
    // On the series grid first, then to the millimetre from one pitch below.
    double coarse = 0, start = w0, wReq = 0;
    if (zgeoKakuductsize(m_q, m_rough, m_nu, ACD_DMAS_G, m_rho, vl, rl, h, w0, m_wPitch, &coarse) == 0) {
      // With a pitch of 50, a coarse result of 400 restarts the search at 350 in steps of 1, which
      // may end at 380.
      start = coarse - m_wPitch;
      if (start < 1) start = w0;
    }
    if (zgeoKakuductsize(m_q, m_rough, m_nu, ACD_DMAS_G, m_rho, vl, rl, h, start, 1, &wReq) != 0) break;
    // A need below the narrowest standard width ends the scan without a row; one exactly equal to
    // it is still listed and then ends the scan below.
    if (wReq < m_wStart) break;
    int found = -1;
    // Starts near the answer instead of at 0. For a need of 380 in the series 150, 200, ... the
    // estimate is 4 (350), and the loop moves on to 5 (400), the first width that is large enough.
    for (uint32_t i = static_cast<uint32_t>(std::max(0.0, (wReq - m_wStart) / m_wPitch)); i < wn; ++i) {
      if ((i == 0 && wReq <= m_wStart) || (i > 0 && *m_wList.GetAt(i - 1) < wReq && wReq <= *m_wList.GetAt(i))) {
        found = static_cast<int>(i);
        break;
      }
    }
    needs.push_back({wReq, found, static_cast<int>(e)});
    if (wReq <= m_wStart) break;
  }
  return needs;
}

// Picks the need closest to a square, judged by the exact width and not the rounded one: 380 at
// height 300 scores 0.27 and loses to 310 at height 350 with 0.11. On a tie the lower height
// stays. The result points into `needs`, so it is valid only while that vector lives unchanged;
// null means no row has a standard width.
const ACD_DMasKakuNeed* ACD_CDMasKakuDuct::BestNeed(const std::vector<ACD_DMasKakuNeed>& needs,
                                                    const B_CAEAR<double>& hList) {
  const ACD_DMasKakuNeed* best = nullptr;
  double bestRatio = 0;
  for (const ACD_DMasKakuNeed& n : needs) {
    if (n.wIndex < 0) continue;
    const double ratio = std::fabs(n.wReq / *hList.GetAt(static_cast<uint32_t>(n.hIndex)) - 1.0);
    if (!best || ratio < bestRatio) {
      best = &n;
      bestRatio = ratio;
    }
  }
  return best;
}

void ACD_CDMasKakuDuct::ShowSelection() {
  const double w = *m_wList.GetAt(static_cast<uint32_t>(m_selW)), h = *m_hList.GetAt(static_cast<uint32_t>(m_selH));
  SetCtlText(IDC_DMAS_SIZE, acdDMasFormat("Ｗ×Ｈ： %d×%d", static_cast<int>(w), static_cast<int>(h)));
  m_forwardW = static_cast<int16_t>(std::min(w, 32767.0));
  m_forwardH = static_cast<int16_t>(std::min(h, 32767.0));
}

int ACD_CDMasKakuDuct::SearchSizes() {
  if (m_wList.GetSize() == 0 || m_hList.GetSize() == 0) return 0;
  CWaitCursor wait;
  const std::vector<ACD_DMasKakuNeed> needs = RequiredWidths();
  const ACD_DMasKakuNeed* best = BestNeed(needs, m_hList);
  // Empty columns are also a state: OnScaleClick and OnScroll take them to mean that the user
  // chooses freely from the whole series.
  m_columns.clear();
  if (!best) {
    // No standard size fits: the user chooses on the scale.
    m_selW = m_selH = 0;
    ShowSelection();
    m_first = 0;
    m_columnCount = static_cast<int>(m_hList.GetSize());
    ShowCtl(IDC_DMAS_ANCHOR, false);
    EnableCtl(IDC_DMAS_FORWARD, true);
    return 1;
  }
  const size_t capacity = std::max<size_t>(needs.size() * 2, 7);
  int prev = -1;
  for (const ACD_DMasKakuNeed& n : needs) {
    if (n.wIndex < 0) continue;
    // Fills the widths skipped between two heights. If the index falls from 9 to 6, columns for 8
    // and 7 are added with the previous height and margin 0. The initial -1 prevents any filling
    // before the first row.
    if (n.hIndex > 0 && prev - n.wIndex > 1)
      for (int k = prev - 1; k > n.wIndex && m_columns.size() < capacity; --k) m_columns.push_back({k, n.hIndex - 1, 0});
    if (m_columns.size() >= capacity) break;
    // The spare width in whole millimetres: a standard 400 for a need of 380 gives 20.
    const int margin = static_cast<int>(*m_wList.GetAt(static_cast<uint32_t>(n.wIndex)) - n.wReq);
    m_columns.push_back({n.wIndex, n.hIndex, margin});
    prev = n.wIndex;
  }
  while (m_columns.size() < 7) m_columns.push_back(m_columns.back());
  // A non-null best guarantees at least one column to repeat as padding, so the seven places of
  // the scale are always filled.
  m_columnCount = static_cast<int>(m_columns.size());
  m_selW = best->wIndex;
  m_selH = best->hIndex;
  ShowSelection();
  ShowResult(*m_wList.GetAt(static_cast<uint32_t>(m_selW)), *m_hList.GetAt(static_cast<uint32_t>(m_selH)));
  int firstOfH = 0;
  for (int i = 0; i < m_columnCount; ++i)
    if (m_columns[static_cast<size_t>(i)].hIndex == m_selH) {
      firstOfH = i;
      break;
    }
  // Puts the chosen height fourth from the left where possible. With its first column at 8 of 12
  // the view starts at 5; with it at 1 the view starts at 0.
  m_first = std::max(0, std::min(firstOfH - 3, m_columnCount - 7));
  ShowCtl(IDC_DMAS_ANCHOR, true);
  EnableCtl(IDC_DMAS_FORWARD, true);
  return 1;
}

// The upper half picks the width and the lower half the height, each on its own, so the pair need
// not come from one column. The limits are not applied again; ShowResult shows the loss and
// velocity that follow from the choice.
void ACD_CDMasKakuDuct::OnScaleClick(POINT p) {
  const RECT r = ScaleRect();
  if (p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= r.bottom || r.right <= r.left) return;
  const bool upper = p.y < (r.top + r.bottom) / 2;
  if (!m_columns.empty()) {
    // On a scale 700 wide, a click 350 from its left edge hits place 3; with m_first at 5 that is
    // column 8.
    const int c = static_cast<int>((p.x - r.left) * 7 / (r.right - r.left)) + m_first;
    if (c >= m_columnCount) return;
    const ACD_DMasKakuColumn& col = m_columns[static_cast<size_t>(c)];
    (upper ? m_selW : m_selH) = upper ? col.wIndex : col.hIndex;
  } else {
    const int sizes = static_cast<int>(m_wList.GetSize());
    // Free choice divides the scale into six places, or fewer for a shorter series.
    const int parts = std::min(sizes, 6);
    if (parts <= 0) return;
    const int k = static_cast<int>((p.x - r.left) * parts / (r.right - r.left)) + m_first;
    if (k >= sizes) return;
    (upper ? m_selW : m_selH) = k;
  }
  Repaint();
  ShowSelection();
  ShowResult(*m_wList.GetAt(static_cast<uint32_t>(m_selW)), *m_hList.GetAt(static_cast<uint32_t>(m_selH)));
  EnableCtl(IDC_DMAS_FORWARD, true);
}

void ACD_CDMasKakuDuct::OnScroll(int by) {
  if (by < 0 && m_first > 0) --m_first;
  // Seven columns are visible after a successful search and six sizes in free choice; scrolling
  // right stops when the last one is in view.
  const int shown = m_columns.empty() ? 6 : 7;
  if (by > 0 && m_first + shown < m_columnCount) ++m_first;
  Repaint();
}

void ACD_CDMasKakuDuct::OnEnter(int focus) {
  if (!CheckInputs()) return;
  Repaint();
  if (focus == IDC_DMAS_AIR || focus == IDC_DMAS_LOSS)
    MoveFocusFrom(focus, IDC_DMAS_AIR);
  else if (focus == IDC_DMAS_VEL)
    SetFocusCtl(IDC_DMAS_AIR);
}

void ACD_CDMasKakuDuct::OnForward() {
  acdDMasForwardKakuSize(::GetActiveWindow(), m_forwardW, m_forwardH);
}

void ACD_CDMasKakuDuct::OnDetail() {
  ACD_CDMasSyosaiKD dlg(this);
  if (dlg.DoModal() != IDOK) return;
  // RequiredWidths computes list indexes from the start and the pitch, so the lists must match the
  // new series before the search runs.
  BuildSizeLists();
  CheckInputs();
  Repaint();
}

// ---- rectangular duct, compact page ----------------------------------------------------------

ACD_CDMasKakuDuctS::ACD_CDMasKakuDuctS(const char* path) : ACD_CDMasKakuDuct(&kCompact, path) {
  m_emptyOnFailure = true;
  // The H series of its own key (which the file does not serve for this section, so the
  // defaults hold unless the detail dialog sets it).
  ACD_DMeaSureDataManeger m;
  // The base constructor has already given the heights the width series; only the height's start
  // and pitch are replaced here.
  m.SetFileName(m_path.c_str());
  double start = 150, pitch = 50;
  if (!m.GetSizePair(&start, &pitch, 2, ACD_DMAS_KAKU) || start < 1 || start > 9999 || pitch < 1 || pitch > 9999) {
    start = 150;
    pitch = 50;
  }
  m_hStart = start;
  m_hPitch = pitch;
}

BOOL ACD_CDMasKakuDuctS::OnInitDialog() {
  CheckRadio(IDC_DMAS_LINKED, IDC_DMAS_UNLINKED, IDC_DMAS_LINKED);
  return ACD_CDMasKakuDuct::OnInitDialog();
}

int ACD_CDMasKakuDuctS::SearchSizes() {
  if (m_wList.GetSize() == 0) return 0;
  CWaitCursor wait;
  const std::vector<ACD_DMasKakuNeed> needs = RequiredWidths();
  const ACD_DMasKakuNeed* best = BestNeed(needs, m_hList);
  if (best) {
    m_w = *m_wList.GetAt(static_cast<uint32_t>(best->wIndex));
    m_h = *m_hList.GetAt(static_cast<uint32_t>(best->hIndex));
  }
  if (best && m_w > 0 && m_h > 0) {
    SetCtlText(IDC_DMAS_EDIT_W, acdDMasFormat("%d", static_cast<int>(m_w)));
    SetCtlText(IDC_DMAS_EDIT_H, acdDMasFormat("%d", static_cast<int>(m_h)));
    ShowResult(m_w, m_h);
    EnableCtl(IDC_DMAS_FORWARD, true);
    return 1;
  }
  // When nothing fits, the first size of each series is shown with its real loss and velocity. The
  // 0 returned tells OnEnter to leave the focus where it is.
  m_w = m_wStart;
  m_h = m_hStart;
  SetCtlText(IDC_DMAS_EDIT_W, acdDMasFormat("%d", static_cast<int>(m_w)));
  SetCtlText(IDC_DMAS_EDIT_H, acdDMasFormat("%d", static_cast<int>(m_h)));
  ShowResult(m_w, m_h);
  EnableCtl(IDC_DMAS_FORWARD, true);
  return 0;
}

// *value holds the last accepted size. A refused text is replaced by it, or by the series start
// while it is still 0, before the message appears and the focus returns to the field.
int ACD_CDMasKakuDuctS::CheckEdit(int id, double* value, double start) {
  if (!AGB_sCSys.dmeasOpen || m_leaving) return 0;
  const std::string t = CtlText(id);
  if (lschkDigit(t.c_str())) {
    const long long v = std::strtoll(t.c_str(), nullptr, 10);
    if (v >= 1 && v <= 9999) {
      // A changed value is written back in plain form, so 0400 becomes 400.
      if (static_cast<double>(v) != *value) {
        SetCtlText(id, acdDMasFormat("%-d", static_cast<int>(v)));
        *value = static_cast<double>(v);
      }
      return 1;
    }
  }
  SetCtlText(id, acdDMasFormat("%-d", static_cast<int>(*value != 0 ? *value : start)));
  acdDMasRangeMessage("1", "9999");
  SetFocusCtl(id);
  return 0;
}

int ACD_CDMasKakuDuctS::CheckEditW() { return CheckEdit(IDC_DMAS_EDIT_W, &m_w, m_wStart); }
int ACD_CDMasKakuDuctS::CheckEditH() { return CheckEdit(IDC_DMAS_EDIT_H, &m_h, m_hStart); }

// With `which` at 1 the given side is the width and the height is searched along its own series;
// otherwise the roles swap. The same sizing call serves both directions, and *other changes only
// on success.
int ACD_CDMasKakuDuctS::CalcOtherSide(double given, double* other, int which) {
  const double start = which == 1 ? m_hStart : m_wStart;
  const double step = which == 1 ? m_hPitch : m_wPitch;
  double out = 0;
  if (zgeoKakuductsize(m_q, m_rough, m_nu, ACD_DMAS_G, m_rho, Limit(m_vCheck, m_vLimit), Limit(m_rCheck, m_rLimit),
                       given, start, step, &out) != 0)
    return 0;
  *other = out;
  if (which == 1)
    ShowResult(given, out);
  else
    ShowResult(out, given);
  return 1;
}

void ACD_CDMasKakuDuctS::OnEnter(int focus) {
  bool ok = false;
  if (focus == IDC_DMAS_EDIT_W || focus == IDC_DMAS_EDIT_H) {
    const bool w = focus == IDC_DMAS_EDIT_W;
    if (!(w ? CheckEditW() : CheckEditH())) return;
    // When linked, the side just entered determines the other one. When unlinked, the other field
    // is checked too and the result is shown for the pair as typed.
    if (m_linked) {
      if (w && CalcOtherSide(m_w, &m_h, 1)) SetCtlText(IDC_DMAS_EDIT_H, acdDMasFormat("%-d", static_cast<int>(m_h)));
      if (!w && CalcOtherSide(m_h, &m_w, 0)) SetCtlText(IDC_DMAS_EDIT_W, acdDMasFormat("%-d", static_cast<int>(m_w)));
    } else if (w ? CheckEditH() : CheckEditW()) {
      ShowResult(m_w, m_h);
    }
    EnableCtl(IDC_DMAS_FORWARD, true);
    ok = true;
  } else {
    ok = CheckInputs() == 1;
  }
  if (!ok) return;
  if (focus == IDC_DMAS_AIR || focus == IDC_DMAS_LOSS)
    MoveFocusFrom(focus, IDC_DMAS_EDIT_W);
  else if (focus == IDC_DMAS_VEL)
    SetFocusCtl(IDC_DMAS_EDIT_W);
  else if (focus == IDC_DMAS_EDIT_W)
    SetFocusCtl(IDC_DMAS_EDIT_H);
  else if (focus == IDC_DMAS_EDIT_H)
    SetFocusCtl(IDC_DMAS_AIR);
}

void ACD_CDMasKakuDuctS::OnForward() {
  const int w = static_cast<int>(std::min(m_w, 32767.0)), h = static_cast<int>(std::min(m_h, 32767.0));
  acdDMasForwardKakuSize(::GetActiveWindow(), w, h);
}

bool ACD_CDMasKakuDuctS::OnCtlNotify(int id, int code, intptr_t arg) {
  if (m_ready && code == BN_CLICKED && (id == IDC_DMAS_LINKED || id == IDC_DMAS_UNLINKED)) {
    m_linked = id == IDC_DMAS_LINKED ? 1 : 0;
    // Switching the mode runs the search again, which replaces both edit fields with its own size.
    CheckInputs();
    return true;
  }
  return ACD_CDMasKakuDuct::OnCtlNotify(id, code, arg);
}

// ---- detail dialog ---------------------------------------------------------------------------

ACD_CDMasDetailDialog::ACD_CDMasDetailDialog(const ADL_DlgTemplate* tmpl, HWND parent, const ACD_DMasProps& props,
                                             double* rough, double* rho, double* nu)
    : ADL_CDialog("aerolith.DLL", 0, tmpl, parent), m_props(props), m_rough(rough), m_rho(rho), m_nu(nu) {}

BOOL ACD_CDMasDetailDialog::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  ShowOwn();
  acdDMasShowProps(this, m_props, *m_rough, *m_rho, *m_nu);
  return TRUE;
}

// Resets the texts only, so Cancel after a reset still leaves the page as it was.
bool ACD_CDMasDetailDialog::OnCtlNotify(int id, int code, intptr_t) {
  if (id != 2044 || code != BN_CLICKED) return false;
  ResetOwn();
  acdDMasResetProps(this, m_props);
  return true;
}

// Everything is checked before anything is stored, so a refusal keeps the dialog open and the page
// unchanged. CheckOwn writes only to the dialog's own members; StoreOwn and the three pointers
// then reach the page.
void ACD_CDMasDetailDialog::OnOK() {
  double rough = 0, rho = 0, nu = 0;
  if (!CheckOwn() || !acdDMasCheckProps(this, m_props, &rough, &rho, &nu)) return;
  StoreOwn();
  *m_rough = rough;
  *m_rho = rho;
  *m_nu = nu;
  EndDialog(IDOK);
}

ACD_CDMasSyosaiKD::ACD_CDMasSyosaiKD(ACD_CDMasKakuDuct* page)
    : ACD_CDMasDetailDialog(&kDetail, page ? page->m_hWnd : nullptr, acdDMasDuctProps, &page->m_rough, &page->m_rho,
                            &page->m_nu),
      m_page(page) {}

void ACD_CDMasSyosaiKD::ShowOwn() {
  SetCtlText(1529, acdDMasFormat("%-d", static_cast<int>(m_page->m_wStart)));
  SetCtlText(1532, acdDMasFormat("%-d", static_cast<int>(m_page->m_wPitch)));
}

void ACD_CDMasSyosaiKD::ResetOwn() {
  SetCtlText(1529, "150");
  SetCtlText(1532, "50");
}

bool ACD_CDMasSyosaiKD::CheckOwn() {
  // The lower limit of 1 for the pitch also keeps the loop in BuildSizeLists finite.
  return acdDMasDetailInt(this, 1529, 1, 9999, &m_start) && acdDMasDetailInt(this, 1532, 1, 9999, &m_pitch);
}

// One start and one pitch serve both sides, so on the compact page this also overwrites the
// separate height series.
void ACD_CDMasSyosaiKD::StoreOwn() {
  m_page->m_wStart = m_page->m_hStart = m_start;
  m_page->m_wPitch = m_page->m_hPitch = m_pitch;
}
