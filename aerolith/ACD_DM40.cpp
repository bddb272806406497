// The steam-pipe pages of the sizing calculator.
#include "ACD_DM40.h"

#include <algorithm>
#include <cstdlib>

#include "ACC_SourceInfo.h"
#include "framekit.h"
#include "lschk.h"

// Drives the steam-pipe pages, which turn a flow, an allowed loss and a pressure into a
// recommended pipe size. The constructor reads properties, limit rows and size table from the
// settings file before any window exists, and OnInitDialog then fills the three input lists and
// makes the first pick. Each later change goes through CheckTyped or CheckSelection into the
// members that Search hands to the host. The slope mode is shared state: it selects the velocity
// column used by the limit label and by the limit dialog. The two dialogs work on the page's own
// members, so a cancelled limit dialog leaves the rows as they were.
ACMD_SOURCE_INFO(".\\ACD_DM40.cpp");

namespace {

using K = ADL_CtlKind;

// Both layouts share these controls, so an id handled in the code exists on either page. The
// kilopascal labels 1242, 1246 and 1282 lie exactly on their kg counterparts, so just one of each
// pair may be visible at a time; SetUnitMode swaps them.
#define ACD_DMAS_STEAM_CONTROLS                                                               \
  {IDC_DMAS_FLOW, K::ComboEdit, "", 50, 4, 50, 60, false, nullptr, false},                    \
  {IDC_DMAS_FLOW_UNIT, K::Static, "[kg/h]", 102, 6, 30, 8, false, nullptr, false},            \
  {IDC_DMAS_LOSS, K::ComboEdit, "", 50, 18, 50, 60, false, nullptr, false},                   \
  {1241, K::Static, "[kg/c㎡/100m]", 102, 20, 50, 8, false, nullptr, false},                  \
  {1242, K::Static, "[kPa/m]", 102, 20, 50, 8, true, nullptr, false},                         \
  {IDC_DMAS_PRESSURE, K::ComboEdit, "", 50, 32, 50, 60, false, nullptr, false},               \
  {1245, K::Static, "[kg/c㎡]", 102, 34, 40, 8, false, nullptr, false},                       \
  {1246, K::Static, "x100 [kPa]", 102, 34, 40, 8, true, nullptr, false},                      \
  {IDC_DMAS_VLIMIT, K::Button, "制限流速...", 2, 46, 46, 12, false, nullptr, false},          \
  {IDC_DMAS_VLIMIT_LABEL, K::Static, "", 50, 48, 24, 8, false, nullptr, false},               \
  {IDC_DMAS_DETAIL, K::Button, "詳細設定...", 2, 58, 50, 12, false, nullptr, false},          \
  {IDC_DMAS_MODE_FORWARD, K::Button, "順勾配", 150, 58, 30, 12, false, nullptr, false},       \
  {IDC_DMAS_MODE_REVERSE, K::Button, "逆勾配", 182, 58, 30, 12, false, nullptr, false},       \
  {IDC_DMAS_MODE_RISER, K::Button, "立上管", 214, 58, 30, 12, false, nullptr, false},         \
  {IDC_DMAS_FORWARD, K::Button, "転送", 56, 58, 40, 12, false, nullptr, false},               \
  {IDC_DMAS_R, K::Static, "", 250, 58, 30, 8, false, nullptr, false},                         \
  {IDC_DMAS_R_UNIT, K::Static, "kg/c㎡/100m", 282, 58, 50, 8, false, nullptr, false},         \
  {1282, K::Static, "kPa/m", 282, 58, 50, 8, true, nullptr, false},                           \
  {IDC_DMAS_PIPE_V, K::Static, "", 340, 58, 30, 8, false, nullptr, false}

const ADL_CtlDef kWideControls[] = {
    ACD_DMAS_STEAM_CONTROLS,
    {IDC_DMAS_SIZE, K::Static, "", 140, 4, 110, 12, false, nullptr, false},
    {IDC_DMAS_SCALE, K::Static, "", 140, 16, 260, 34, false, nullptr, false},
    {IDC_DMAS_LEFT, K::Button, "←", 128, 26, 10, 12, false, nullptr, false},
    {IDC_DMAS_RIGHT, K::Button, "→", 402, 26, 10, 12, false, nullptr, false},
    {IDC_DMAS_ANCHOR, K::Static, "", 140, 44, 200, 8, false, nullptr, false},
};
// Here the size control is a fixed caption and the size list beside it takes the place of the
// scale and its arrows.
const ADL_CtlDef kCompactControls[] = {
    ACD_DMAS_STEAM_CONTROLS,
    {IDC_DMAS_SIZE, K::Static, "Ａ   ：", 140, 20, 20, 12, false, nullptr, false},
    {IDC_DMAS_SIZELIST, K::ComboList, "", 162, 20, 50, 80, false, nullptr, false},
};
#undef ACD_DMAS_STEAM_CONTROLS

const ADL_DlgTemplate kWide{4144, "蒸気配管", 415, 72, "ＭＳ Ｐゴシック", 9, kWideControls,
                            static_cast<int>(std::size(kWideControls))};
const ADL_DlgTemplate kCompact{4145, "蒸気配管", 257, 72, "ＭＳ Ｐゴシック", 9, kCompactControls,
                               static_cast<int>(std::size(kCompactControls))};

const ADL_CtlDef kDetailControls[] = {ACD_DMAS_PROPS_CONTROLS(10)};
// These bounds and the factor 1e4 have to agree with the constructor and SaveSettings. Viscosity
// is held in m2/s but shown and stored 1e4 times larger: 0.20 in the dialog is 0.00002 in m_nu.
const ACD_DMasProps kSteamProps{{3, 3, 2}, {0.001, 0.001, 0.01}, {99.999, 99.999, 99.99}, {"0.045", "0.598", "0.20"}, 1e4};
const ADL_DlgTemplate kDetail{4156, "蒸気配管詳細設定", 160, 78, "ＭＳ Ｐゴシック", 9, kDetailControls,
                              static_cast<int>(std::size(kDetailControls))};

// Size, inner diameter and velocity edits of rows 1 to 15 of the limit dialog.
const int kRowIds[15][3] = {
    {1537, 1542, 1528}, {1539, 1543, 1530}, {1541, 1545, 1531}, {1533, 1547, 1535}, {1549, 1554, 1552},
    {1556, 1560, 1558}, {1562, 1564, 1563}, {1565, 1568, 1566}, {1570, 1578, 1571}, {1572, 1579, 1573},
    {1574, 1580, 1575}, {1576, 1581, 1577}, {1582, 1584, 1583}, {1585, 1587, 1586}, {1588, 1590, 1589},
};
// Builds 45 edits from kRowIds, column k at x = 20 + 50k and row i at y = 6 + 14i. The last row
// starts at 6 + 14 * 14 = 202 and ends at 214, just above the buttons at 220, so another row would
// need the buttons and the dialog height moved.
std::vector<ADL_CtlDef> limitControls() {
  std::vector<ADL_CtlDef> c;
  for (int i = 0; i < 15; ++i)
    for (int k = 0; k < 3; ++k) c.push_back({kRowIds[i][k], K::Edit, "", 20 + 50 * k, 6 + 14 * i, 40, 12, false, nullptr, false});
  c.push_back({2044, K::Button, "初期化", 10, 220, 40, 14, false, nullptr, false});
  c.push_back({IDOK, K::Button, "OK", 60, 220, 40, 14, false, nullptr, false});
  c.push_back({IDCANCEL, K::Button, "キャンセル", 110, 220, 40, 14, false, nullptr, false});
  return c;
}
// Must be defined before kLimit, which keeps a pointer into this vector; objects in one source
// file are initialised in the order they are written.
const std::vector<ADL_CtlDef> kLimitControls = limitControls();
const ADL_DlgTemplate kLimit{4154, "制限流速設定", 180, 240, "ＭＳ Ｐゴシック", 9, kLimitControls.data(),
                             static_cast<int>(kLimitControls.size())};

struct SteamRow {
  int size;
  double inner, forward, reverse, riser;
};
const SteamRow kDefaults[8] = {
    {20, 21.6, 40.0, 6.6, 9.1},  {25, 27.6, 40.0, 7.5, 10.3}, {32, 35.7, 40.0, 8.7, 12.2},
    {40, 41.6, 40.0, 8.7, 13.5}, {50, 52.9, 40.0, 8.7, 16.0}, {65, 67.9, 40.0, 0.0, 18.3},
    {80, 80.7, 40.0, 0.0, 19.2}, {100, 105.3, 40.0, 0.0, 21.9},
};

// The position in this array is the mode number and also the index into velocity[], so the order
// forward, reverse, riser has to stay the same in all three places.
const int kModeButtons[3] = {IDC_DMAS_MODE_FORWARD, IDC_DMAS_MODE_REVERSE, IDC_DMAS_MODE_RISER};

}  // namespace

// Both arrays must have room for 15 entries. Eight rows come from the table and the remaining
// seven get size 0, which marks a row as empty.
void acdDMasSteamDefaults(JyoukiKansizeSeigenV* limits, double* inner) {
  for (int i = 0; i < 15; ++i) {
    const SteamRow r = i < 8 ? kDefaults[i] : SteamRow{0, 0, 0, 0, 0};
    limits[i] = JyoukiKansizeSeigenV{r.size, 0, {r.forward, r.reverse, r.riser}};
    inner[i] = r.inner;
  }
}

ACD_CDMasJyokiPipe::ACD_CDMasJyokiPipe(const char* path) : ACD_CDMasJyokiPipe(&kWide, path, false) {}
ACD_CDMasJyokiPipeS::ACD_CDMasJyokiPipeS(const char* path) : ACD_CDMasJyokiPipe(&kCompact, path, true) {}

ACD_CDMasJyokiPipe::ACD_CDMasJyokiPipe(const ADL_DlgTemplate* tmpl, const char* path, bool compact)
    : ACD_CDMasPipePage(tmpl, path, ACD_DMAS_JYOKI, compact) {
  m_recommendedAlwaysRed = true;
  ACD_DMeaSureDataManeger m;
  m.SetFileName(m_path.c_str());
  double v = 0;
  // A value that is missing or out of range falls back to its default on its own, without
  // affecting the other two.
  m_rough = m.GetMensodo(&v, ACD_DMAS_JYOKI) && v >= 0.001 && v <= 99.999 ? v : 0.045;
  m_rho = m.GetMitsudo(&v, ACD_DMAS_JYOKI) && v >= 0.001 && v <= 99.999 ? v : 0.598;
  m_nu = (m.GetDonendo(&v, ACD_DMAS_JYOKI) && v >= 0.01 && v <= 99.99 ? v : 0.2) / 1e4;
  JyoukiKansizeSeigenV defLimits[15];
  double defInner[15];
  acdDMasSteamDefaults(defLimits, defInner);
  // The file numbers its rows from 1, the arrays from 0. A row is taken or refused as a whole: if
  // row 3 holds a velocity of 120, its size and inner diameter are dropped too and the default row
  // for size 32 is used.
  for (int n = 1; n <= 15; ++n) {
    int size = 0;
    double inner = 0, f = 0, r = 0, riser = 0;
    const bool ok = m.GetJyokiRyusoku(&size, &inner, &f, &r, &riser, n) && size >= 0 && size <= 999 && inner >= 0 &&
                    inner <= 999.9 && f >= 0 && f <= 99.9 && r >= 0 && r <= 99.9 && riser >= 0 && riser <= 99.9;
    m_limits[n - 1] = ok ? JyoukiKansizeSeigenV{size, 0, {f, r, riser}} : defLimits[n - 1];
    m_inner[n - 1] = ok ? inner : defInner[n - 1];
  }
  LoadSizeTable(m);
}

// Writes all 15 limit rows, empty ones included, so that rows removed in the dialog do not survive
// in the file. Flow, loss, pressure and slope mode are not saved here.
void ACD_CDMasJyokiPipe::SaveSettings() {
  ACD_DMeaSureDataManeger m;
  m.SetFileName(m_path.c_str());
  m.SetMensodo(m_rough, ACD_DMAS_JYOKI);
  m.SetMitsudo(m_rho, ACD_DMAS_JYOKI);
  m.SetDonendo(m_nu * 1e4, ACD_DMAS_JYOKI);
  for (int n = 1; n <= 15; ++n) {
    const JyoukiKansizeSeigenV& l = m_limits[n - 1];
    m.SetJyokiRyusoku(l.size, m_inner[n - 1], l.velocity[0], l.velocity[1], l.velocity[2], n);
  }
  SaveSizeTable(m);
}

BOOL ACD_CDMasJyokiPipe::OnInitDialog() {
  ACD_CDMasPage::OnInitDialog();
  // Has to be set before the SetUnitMode call below, which otherwise just records the unit and
  // leaves the labels alone.
  m_ready = 1;
  const struct {
    int id;
    std::string text;
  } lists[3] = {{IDC_DMAS_FLOW, acdDMasFormat("%-d", static_cast<int>(m_q))},
                {IDC_DMAS_LOSS, acdDMasFormat("%-.2f", m_loss)},
                {IDC_DMAS_PRESSURE, acdDMasFormat("%-.2f", m_pressure)}};
  // Each list starts with one entry, the current value, already selected. The flow is shown as a
  // whole number, so a fraction would be cut off.
  for (const auto& l : lists) {
    ComboReset(l.id);
    ComboAdd(l.id, l.text);
    ComboSetCurSel(l.id, 0);
  }
  // BM_SETSTATE changes only the pushed look and sends no click, so this does not run
  // SetSlopeMode.
  for (int k = 0; k < 3; ++k) SendDlgItemMessage(kModeButtons[k], BM_SETSTATE, k == 0 ? 1 : 0);
  m_mode = 0;
  SetCtlText(IDC_DMAS_ANCHOR, "");
  for (int id : {1241, int(IDC_DMAS_R_UNIT), 1245}) ShowCtl(id, true);
  for (int id : {1242, 1282, 1246}) ShowCtl(id, false);
  if (m_compact) FillSizeList();
  // The labels have just been put in the kg state, so m_unit is set to 1 to match them and the
  // recorded unit is then applied as a change. Calling SetUnitMode with m_unit untouched would
  // return early and leave kg labels on a kPa page.
  const int recorded = m_unit;
  m_unit = 1;
  SetUnitMode(recorded);
  Pick();
  return TRUE;
}

// The host receives the address of the first row and a count, so the table's rows must lie one
// after another in memory. The mode goes along with the limit rows because each row carries three
// velocities.
int ACD_CDMasJyokiPipe::Search(int* size) {
  return zgeoJyoukisize(m_mode, m_rough, m_nu, ACD_DMAS_G, m_rho, m_loss, m_table.GetAt(0), RowCount(), m_limits, m_q,
                        m_pressure, size);
}

// When the host reports an error both labels are emptied, so the figures of the previously shown
// size do not remain beside the new one.
void ACD_CDMasJyokiPipe::ShowValues(int index) {
  double loss = 0, second = 0, v = 0;
  if (zgeoJyoukiav(m_rough, m_nu, ACD_DMAS_G, m_rho, m_q, m_pressure, Row(index).inner, &loss, &second, &v) == 0) {
    SetCtlText(IDC_DMAS_R, acdDMasFormat("%5.2f", loss));
    SetCtlText(IDC_DMAS_PIPE_V, acdDMasFormat("%5.2f", v));
  } else {
    SetCtlText(IDC_DMAS_R, "");
    SetCtlText(IDC_DMAS_PIPE_V, "");
  }
}

void ACD_CDMasJyokiPipe::ShowLimit(int size) {
  std::string text;
  // The first row with size 0 ends the search, so filled rows must come before empty ones. With
  // the defaults, size 50 in reverse mode reads velocity[1] and shows 8.7; a size without a row
  // leaves the label blank.
  for (int i = 0; i < 15 && m_limits[i].size != 0; ++i)
    if (m_limits[i].size == size) {
      text = acdDMasFormat("%.1f", m_limits[i].velocity[m_mode]);
      break;
    }
  SetCtlText(IDC_DMAS_VLIMIT_LABEL, text);
}

void ACD_CDMasJyokiPipe::SetUnitMode(int unit) {
  // Before the controls exist the unit is just remembered, and OnInitDialog applies it.
  if (!m_ready || unit == m_unit) {
    m_unit = unit;
    return;
  }
  // Only the labels change: the numbers mean the same under either.
  const bool kg = unit == 1;
  for (int id : {1241, int(IDC_DMAS_R_UNIT), 1245}) ShowCtl(id, kg);
  for (int id : {1242, 1282, 1246}) ShowCtl(id, !kg);
  m_unit = unit;
}

bool ACD_CDMasJyokiPipe::CheckTyped() {
  return acdDMasCheckComboInt(this, IDC_DMAS_FLOW, &m_q, m_unit, 1, 999999) &&
         acdDMasCheckComboDecimal(this, IDC_DMAS_LOSS, &m_loss, 0, 99.99) &&
         acdDMasCheckComboDecimal(this, IDC_DMAS_PRESSURE, &m_pressure, 0.01, 99.99);
}

bool ACD_CDMasJyokiPipe::CheckInputs() {
  if (!CheckTyped()) return false;
  Pick();
  return true;
}

// A refused entry keeps the user on the page. The values are checked without a new pick, unlike in
// CheckInputs.
BOOL ACD_CDMasJyokiPipe::OnKillActive() { return !m_ready || CheckTyped(); }

// Expects 0 to 2, since the mode indexes velocity[] unchecked. It is stored before CheckInputs
// because the pick and the limit label read it.
void ACD_CDMasJyokiPipe::SetSlopeMode(int mode) {
  for (int k = 0; k < 3; ++k) SendDlgItemMessage(kModeButtons[k], BM_SETSTATE, k == mode ? 1 : 0);
  m_mode = mode;
  CheckInputs();
  RedrawPanel();
}

void ACD_CDMasJyokiPipe::OnEnter(int focus) {
  // Enter in the size list takes the user's own choice; running the search here would replace it
  // with the recommended size.
  if (m_compact && focus == IDC_DMAS_SIZELIST) {
    TakeListSelection();
    return;
  }
  // After a refusal the focus stays where the check put it. Otherwise Enter walks round the lists:
  // flow, loss, pressure, then flow again.
  if (!CheckInputs()) return;
  RedrawPanel();
  if (focus == IDC_DMAS_FLOW)
    SetFocusCtl(IDC_DMAS_LOSS);
  else if (focus == IDC_DMAS_LOSS)
    SetFocusCtl(IDC_DMAS_PRESSURE);
  else if (focus == IDC_DMAS_PRESSURE)
    SetFocusCtl(IDC_DMAS_FLOW);
}

// Any id other than flow and loss is treated as pressure, so call it only with ids that
// IsInputList accepts.
bool ACD_CDMasJyokiPipe::CheckSelection(int id) {
  if (id == IDC_DMAS_FLOW) return acdDMasCheckSelInt(this, id, &m_q, m_unit, 1, 999999) != 0;
  if (id == IDC_DMAS_LOSS) return acdDMasCheckSelDecimal(this, id, &m_loss, 0, 99.99);
  return acdDMasCheckSelDecimal(this, id, &m_pressure, 0.01, 99.99);
}

bool ACD_CDMasJyokiPipe::RunDetail() {
  ACD_CDMasSyosaiJP dlg(this);
  return dlg.DoModal() == IDOK;
}

bool ACD_CDMasJyokiPipe::RunLimit() {
  ACD_CDMasRyusokuJP dlg(this);
  return dlg.DoModal() == IDOK;
}

bool ACD_CDMasJyokiPipe::OnCtlNotify(int id, int code, intptr_t arg) {
  if (m_ready && code == BN_CLICKED)
    for (int k = 0; k < 3; ++k)
      if (id == kModeButtons[k]) {
        SetSlopeMode(k);
        return true;
      }
  return ACD_CDMasPipePage::OnCtlNotify(id, code, arg);
}

// ---- detail dialog -----------------------------------------------------------------------------

ACD_CDMasSyosaiJP::ACD_CDMasSyosaiJP(ACD_CDMasJyokiPipe* page)
    : ACD_CDMasDetailDialog(&kDetail, page ? page->m_hWnd : nullptr, kSteamProps, &page->m_rough, &page->m_rho,
                            &page->m_nu) {}

// ---- velocity-limit dialog ---------------------------------------------------------------------

ACD_CDMasRyusokuJP::ACD_CDMasRyusokuJP(ACD_CDMasJyokiPipe* page)
    : ADL_CDialog("aerolith.DLL", 0, &kLimit, page ? page->m_hWnd : nullptr), m_page(page) {}

// Shows the velocities of the current mode only; those of the other two modes stay out of sight
// and are carried over in OnOK.
BOOL ACD_CDMasRyusokuJP::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  for (int i = 0; i < 15; ++i) {
    SetCtlText(kRowIds[i][0], acdDMasFormat("%-d", m_page->m_limits[i].size));
    SetCtlText(kRowIds[i][1], acdDMasFormat("%-.*f", 1, m_page->m_inner[i]));
    SetCtlText(kRowIds[i][2], acdDMasFormat("%-.*f", 1, m_page->m_limits[i].velocity[m_page->m_mode]));
  }
  return TRUE;
}

bool ACD_CDMasRyusokuJP::OnCtlNotify(int id, int code, intptr_t) {
  if (id != 2044 || code != BN_CLICKED) return false;
  // Indexed by the current mode, each text names the two other modes, whose hidden values the
  // reset also affects.
  static const char* const kAsk[3] = {"逆勾配・立上管の内容も初期化されますが、よろしいですか？",
                                      "順勾配・立上管の内容も初期化されますが、よろしいですか？",
                                      "順勾配・逆勾配の内容も初期化されますが、よろしいですか？"};
  const char* inserts[2] = {kAsk[m_page->m_mode], nullptr};
  bmsgSet(0x500400AE, 4, inserts, 0);
  // Any answer but 1 leaves the edits alone, yet the click still counts as handled.
  if (bmsgDispMsgBox(0) != 1) return true;
  JyoukiKansizeSeigenV limits[15];
  double inner[15];
  acdDMasSteamDefaults(limits, inner);
  // Only the edits change here. The page keeps its rows until OK, and m_reset tells OnOK to take
  // the hidden velocities from the defaults as well.
  for (int i = 0; i < 15; ++i) {
    SetCtlText(kRowIds[i][0], acdDMasFormat("%d", limits[i].size));
    SetCtlText(kRowIds[i][1], acdDMasFormat("%.1f", inner[i]));
    SetCtlText(kRowIds[i][2], acdDMasFormat("%.1f", limits[i].velocity[m_page->m_mode]));
  }
  m_reset = true;
  return true;
}

void ACD_CDMasRyusokuJP::OnOK() {
  struct Row {
    JyoukiKansizeSeigenV limit;
    double inner;
  };
  // After a confirmed reset the other two ways also return to their defaults.
  JyoukiKansizeSeigenV base[15];
  double baseInner[15];
  if (m_reset) {
    acdDMasSteamDefaults(base, baseInner);
  } else {
    std::copy(m_page->m_limits, m_page->m_limits + 15, base);
    std::copy(m_page->m_inner, m_page->m_inner + 15, baseInner);
  }
  const int mode = m_page->m_mode;
  std::vector<Row> rows;
  // Each edit row is laid over the base row at the same position, replacing size, inner diameter
  // and one velocity. In forward mode, typing 42.0 into the default row for size 25 gives 42.0,
  // 7.5 and 10.3. A refused edit returns before anything is written to the page.
  for (int i = 0; i < 15; ++i) {
    int size = 0;
    double inner = 0, vel = 0;
    if (!acdDMasDetailInt(this, kRowIds[i][0], 0, 999, &size) ||
        !acdDMasDetailDecimal(this, kRowIds[i][1], 0, 999.9, 1, &inner) ||
        !acdDMasDetailDecimal(this, kRowIds[i][2], 0, 99.9, 1, &vel))
      return;
    JyoukiKansizeSeigenV l = base[i];
    l.size = size;
    l.velocity[mode] = vel;
    rows.push_back({l, inner});
  }
  // Runs before empty rows are dropped and rows sorted, while index j still equals the row on
  // screen, so the refusal points at the right edit. With size 50 in rows 3 and 6 it is row 6 that
  // is refused; size 0 may repeat.
  for (int j = 1; j < 15; ++j)
    for (int i = 0; i < j; ++i)
      if (rows[static_cast<size_t>(j)].limit.size > 0 &&
          rows[static_cast<size_t>(j)].limit.size == rows[static_cast<size_t>(i)].limit.size) {
        acdDMasRefuseRow(this, 0x50040017, 4, kRowIds[j][0]);
        return;
      }
  std::erase_if(rows, [](const Row& r) { return r.limit.size == 0; });
  if (rows.empty()) {
    acdDMasRefuseRow(this, 0x14001A, 8, kRowIds[0][0]);
    return;
  }
  // Whole rows are moved, so inner diameter and all three velocities stay with their size.
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    return a.limit.size != b.limit.size ? a.limit.size < b.limit.size : a.inner < b.inner;
  });
  // Packs the rows to the front and zeroes the rest: three sizes fill indexes 0 to 2 and clear 3
  // to 14. ShowLimit depends on this, and stale rows would otherwise remain behind a shortened
  // list.
  for (int i = 0; i < 15; ++i) {
    const bool filled = i < static_cast<int>(rows.size());
    m_page->m_limits[i] = filled ? rows[static_cast<size_t>(i)].limit : JyoukiKansizeSeigenV{};
    m_page->m_inner[i] = filled ? rows[static_cast<size_t>(i)].inner : 0.0;
  }
  EndDialog(IDOK);
}
