// The outlet placement panel of "akiki": the outlet kinds with their sizes, the total air volume
// of the area, the minimum number of outlets from the standard air volume of one outlet, the grid
// fitted to it and its checks, and the placement of the outlets with their boxes.
#include "ACD_AKK2.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACD/AcmdKiki.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "zco_compdisp.h"
#include "zco_tanemo.h"

namespace {

using K = ADL_CtlKind;

const ADL_CtlDef kControls[] = {
    {1720, K::Static, "縦(&Y)：", 4, 5, 24, 10, false, nullptr, false},
    {IDC_AKK2_ROWS, K::Edit, "", 28, 3, 20, 12, false, nullptr, true},
    {1721, K::Static, "横(&X)：", 52, 5, 24, 10, false, nullptr, false},
    {IDC_AKK2_COLS, K::Edit, "", 76, 3, 20, 12, false, nullptr, true},
    {IDC_AKK2_COUNT, K::Static, "", 100, 5, 70, 10, false, nullptr, false},
    {1722, K::Static, "全風量(&A)：", 174, 5, 40, 10, false, nullptr, false},
    {IDC_AKK2_TOTAL_AIR, K::Edit, "", 214, 3, 40, 12, false, nullptr, false},
    {IDC_AKK2_TOTAL_UNIT, K::Static, "", 256, 5, 24, 10, false, nullptr, false},
    {IDC_AKK2_AIR_EACH, K::Static, "", 284, 5, 30, 10, false, nullptr, false},
    {IDC_AKK2_UNIT, K::Static, "", 316, 5, 30, 10, false, nullptr, false},
    {1723, K::Static, "配置方法(&P)：", 4, 21, 50, 10, false, nullptr, false},
    {IDC_AKK2_METHOD, K::ComboList, "", 54, 19, 44, 60, false, "行列\n千鳥１\n千鳥２", false},
    {1724, K::Static, "天井高さ(&T)： FL", 102, 21, 60, 10, false, nullptr, false},
    {IDC_AKK2_CEILING, K::Edit, "", 162, 19, 36, 12, false, nullptr, false},
    {1725, K::Static, "種類(&C)：", 202, 21, 30, 10, false, nullptr, false},
    {IDC_AKK2_KIND, K::ComboList, "", 232, 19, 50, 160, false, nullptr, false},
    {1726, K::Static, "ｻｲｽﾞ(&S)：", 286, 21, 34, 10, false, nullptr, false},
    {IDC_AKK2_SIZE, K::ComboList, "", 320, 19, 50, 160, false, nullptr, false},
    {1727, K::Static, "ﾎﾞｯｸｽ(&B)：", 374, 21, 36, 10, false, nullptr, false},
    {IDC_AKK2_BOX, K::ComboList, "", 410, 19, 56, 60, false, "設定なし\nﾎﾞｯｸｽ付\n消音ﾎﾞｯｸｽ付", false},
    {IDC_AKK2_AREA, K::Static, "", 4, 37, 90, 10, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_AKK2_TEMPLATE, nullptr, 470, 50, "ＭＳ Ｐゴシック", 9, kControls,
                                   int(sizeof(kControls) / sizeof(kControls[0]))};

constexpr uint32_t kMsgAirEach = 0x50040005, kMsgCeiling = 0x50040006, kMsgTotal = 0x50040007;
const char kPerOutletCount[] = "処理風量/個が1以上となる数値を入力して下さい。";
const char kTooManyMethod[] = "｢縦/横｣の値が99以下となるように配置方法を設定して下さい。";
const char kTooManySize[] = "｢縦/横｣の値が99以下となるようなサイズを入力して下さい。";
const char kTooManyTotal[] = "｢縦/横｣の値が99以下となるように全風量を入力して下さい。";
const char kTooManyCeiling[] = "｢縦/横｣の値が99以下となるように天井高さを入力して下さい。";

std::vector<tagACD_AkiOutletSize> neckSizes(int rows, const int* maxAir, const int* stdAir, bool c2) {
  const char* names[] = {"#12.5", "#15", "#20", "#25", "#30", "#35", "#37.5", "#40"};
  std::vector<tagACD_AkiOutletSize> v;
  for (int i = 0; i < rows; ++i) {
    const bool big = c2 && i >= 4;
    v.push_back({names[i], big ? 600 : 400, big ? 600 : 400, big ? 300 : 250, maxAir[i], stdAir[i], i});
  }
  return v;
}

std::vector<tagACD_AkiOutletKind> buildKinds() {
  const int c2Max[] = {320, 455, 815, 1280, 1840, 2495, 2875, 3295};
  const int c2Std[] = {205, 295, 525, 820, 1185, 1605, 1845, 2115};
  const int eMax[] = {320, 455, 815, 1280, 1840, 2495, 2860};
  const int eStd[] = {205, 295, 525, 820, 1185, 1605, 1840};
  const int pcMax[] = {320, 455, 815, 1280, 1840, 2495, 2875};
  const int pcStd[] = {205, 295, 525, 820, 1185, 1605, 1845};
  const int lengths[] = {1000, 1500, 2000, 2500, 3000, 3500, 4000};
  std::vector<tagACD_AkiOutletKind> k = {
      {"C2", "A0W11%DSNTANEM01_00x", 0, 0, 2, neckSizes(8, c2Max, c2Std, true)},
      {"E2", "A0W13%DSNTANEM03_00x", 1, 0, 3, neckSizes(7, eMax, eStd, false)},
      {"PC", "A0W12%DSNTANEM02_00x", 2, 0, 3, neckSizes(7, pcMax, pcStd, false)},
      {"PE", "A0W14%DSNTANEM04_00x", 3, 0, 3, neckSizes(7, eMax, eStd, false)},
      {"BL", "A0W15%DSNTBLEZ0_", 4, 1, 0, {}},
      {"CL", "A0W16%DSNTCRML0_", 5, 1, 0, {}},
  };
  // Line outlets: the host's model index skips the lengths 1250 and 1750 of its own lists.
  const char types[] = {'S', 'D', 'T', 'K'};
  int i = 0;
  for (int lg : lengths) {
    for (int n = 1; n <= 4; ++n, ++i) {
      const int model = i < 4 ? i : i < 8 ? i + 4 : i + 8;
      k[4].sizes.push_back({std::string(1, types[n - 1]) + "-" + std::to_string(lg), lg + 100, 250, 250,
                            270 * n * lg / 1000, 180 * n * lg / 1000, model});
    }
  }
  const int slots[] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20};
  const int baseMax[] = {380, 655, 925, 1220, 1500, 1785, 2320, 2855, 3450, 4005, 4560, 5115, 5670};
  const int baseStd[] = {270, 470, 660, 870, 1075, 1275, 1660, 2040, 2465, 2860, 3260, 3655, 4050};
  i = 0;
  for (int lg : lengths) {
    for (int s = 0; s < 13; ++s, ++i) {
      const int model = i < 13 ? i : i < 26 ? i + 13 : i + 26;
      k[5].sizes.push_back({std::to_string(slots[s]) + "-" + std::to_string(lg), lg + 100, 250, 250,
                            baseMax[s] * lg / 1000, baseStd[s] * lg / 1000, model});
    }
  }
  const struct {
    const char* name;
    const char* pattern;
    uint8_t hostKind;
  } free[] = {{"V", "A0W17%RJSTV", 12},         {"H", "A0W18%RJSTH", 13},        {"VH", "A0W19%RJSTVH", 14},
              {"HV", "A0W1A%RJSTHV", 15},       {"VS", "A0W1B%RJSTVS", 16},      {"HS", "A0W1C%RJSTHS_BASE", 7},
              {"HVS", "A0W1D%RJSTHVS", 17},     {"VHS", "A0W1E%RJSTVHS_BASE", 6}, {"VHS消音", "A0W1F%RJSTVHS_SYO", 18}};
  for (const auto& f : free) k.push_back({f.name, f.pattern, f.hostKind, 3, 0, {{"400×300", 400, 300, 250, 10800, 7200, 0}}});
  return k;
}

// The host-ordered suffix of a line outlet's part code by its model index.
std::string lineSuffix(int hostKind, int model) {
  const int hostLengths[] = {1000, 1250, 1500, 1750, 2000, 2500, 3000, 3500, 4000};
  if (hostKind == 4) {
    const char types[] = {'S', 'D', 'T', 'K'};
    return std::string(1, types[model % 4]) + "_" + std::to_string(hostLengths[(model / 4) % 9]);
  }
  const int slots[] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20};
  return std::to_string(slots[model % 13]) + "_" + std::to_string(hostLengths[(model / 13) % 9]);
}

BDP_HTEMP s_preview = 0;
void erasePreview() {
  if (s_preview > 1) bdspTempDel(&s_preview);
  s_preview = 0;
}

long textLong(const std::string& s) { return std::strtol(s.c_str(), nullptr, 10); }
std::string format(const char* f, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, f, v);
  return buf;
}
void warn(const char* text) { ::MessageBoxA(accMainWnd(), text, nullptr, MB_OK | MB_ICONWARNING); }
void keyed(uint32_t code) {
  if (bmsgSet(code, 4, nullptr, 0)) bmsgDispMsgBox(0);
}

}  // namespace

const std::vector<tagACD_AkiOutletKind>& acdAkiOutletKinds() {
  static const std::vector<tagACD_AkiOutletKind> kinds = buildKinds();
  return kinds;
}

std::string acdAkiOutletCode(const tagACD_AkiOutletKind& kind, int size, bool box) {
  std::string code = kind.pattern;
  if (kind.sizeMode == 0) {
    if (code.size() > 19) code[19] = char('1' + size);
    if (box && code.size() > 14) code[14] = 'B';
  } else if (kind.sizeMode == 1 && size >= 0 && size < int(kind.sizes.size())) {
    code += lineSuffix(kind.hostKind, kind.sizes[size_t(size)].model);
  }
  return code;
}

ACD_AKK2::ACD_AKK2() : ADL_CDialog("aerolith.DLL", 1, &kTemplate, nullptr) {}

ACD_AKK2::~ACD_AKK2() {
  erasePreview();
  if (HasWindow()) ADL_CDialog::DestroyWindow();
}

void ACD_AKK2::SetArea(double x1, double y1, double x2, double y2, double angle) {
  m_dMinX = x1;
  m_dMinY = y1;
  m_dMaxX = x2;
  m_dMaxY = y2;
  m_dAngle = angle;
}

BOOL ACD_AKK2::DestroyWindow() {
  if (HasWindow() && RectPtr()) *RectPtr() = WindowRect();
  return ADL_CDialog::DestroyWindow();
}

uint32_t ACD_AKK2::StdAirPerOutlet() const {
  const tagACD_AkiOutletKind& k = acdAkiOutletKinds()[size_t(m_nKind)];
  if (k.sizeMode == 3) return uint32_t(std::trunc(k.sizes[0].stdAir * (m_nFreeW / 1000.0) * (m_nFreeL / 1000.0)));
  return uint32_t(k.sizes[size_t(m_nSize)].stdAir);
}

uint32_t ACD_AKK2::MaxAirPerOutlet() const {
  const tagACD_AkiOutletKind& k = acdAkiOutletKinds()[size_t(m_nKind)];
  if (k.sizeMode == 3) return uint32_t(std::trunc(400 / 1000.0 * 300 / 1000.0 * k.sizes[0].maxAir));
  return uint32_t(k.sizes[size_t(m_nSize)].maxAir);
}

void ACD_AKK2::ComputeTotal() {
  m_nTotalAir = uint32_t(std::trunc(m_dArea * m_dCeiling * m_dAirChanges)) / 1000;
}

BOOL ACD_AKK2::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  m_busy = true;
  m_dCeilingAtOpen = m_dCeiling;
  const std::vector<tagACD_AkiOutletKind>& kinds = acdAkiOutletKinds();
  if (m_nKind < 0 || m_nKind >= int16_t(kinds.size())) m_nKind = 0;
  double d[2];
  m_dArea = acmdAkikiAreaOf(m_dMinX, m_dMinY, m_dMaxX, m_dMaxY, d) / 1000000.0;
  m_dAreaW = d[0];
  m_dAreaH = d[1];
  SetCtlText(IDC_AKK2_AREA, format("領域面積 %8.1f㎡", m_dArea));
  ComputeTotal();
  ComboSetCurSel(IDC_AKK2_METHOD, m_nMethod);
  ComboSetCurSel(IDC_AKK2_BOX, m_nBoxMode);
  ComboReset(IDC_AKK2_KIND);
  for (const tagACD_AkiOutletKind& k : kinds) ComboAdd(IDC_AKK2_KIND, k.name);
  ComboSetCurSel(IDC_AKK2_KIND, m_nKind);
  SetCtlText(IDC_AKK2_UNIT, m_bUnitCMH ? "CMH" : "m3/h");
  SetCtlText(IDC_AKK2_TOTAL_UNIT, m_bUnitCMH ? "CMH" : "m3/h");
  m_busy = false;
  const int16_t size = m_nSize;
  FillSizeList();
  if (size >= 0 && size < ComboCount(IDC_AKK2_SIZE)) {
    m_busy = true;
    ComboSetCurSel(IDC_AKK2_SIZE, size);
    m_busy = false;
    SelectSize();
  }
  return TRUE;
}

LRESULT ACD_AKK2::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SHOWWINDOW) {
    if (wParam) {
      SetCtlText(IDC_AKK2_UNIT, m_bUnitCMH ? "CMH" : "m3/h");
      SetCtlText(IDC_AKK2_TOTAL_UNIT, m_bUnitCMH ? "CMH" : "m3/h");
      PreviewLayout(0x11);
      ShowValues();
    } else {
      PreviewLayout(1);
    }
  }
  return ADL_CDialog::WindowProc(message, wParam, lParam);
}

void ACD_AKK2::FillSizeList() {
  const tagACD_AkiOutletKind& k = acdAkiOutletKinds()[size_t(m_nKind)];
  m_busy = true;
  ComboReset(IDC_AKK2_SIZE);
  for (const tagACD_AkiOutletSize& s : k.sizes) ComboAdd(IDC_AKK2_SIZE, s.name);
  ComboSetCurSel(IDC_AKK2_SIZE, k.showSize);
  m_busy = false;
  SelectSize();
}

void ACD_AKK2::SelectSize() {
  const int16_t before = m_nSize;
  const int s = ComboGetCurSel(IDC_AKK2_SIZE);
  m_nSize = int16_t(s < 0 ? 0 : s);
  const uint32_t each = StdAirPerOutlet();
  const uint32_t keepMin = m_nMinCount;
  m_nMinCount = each ? m_nTotalAir / each + 1 : 1;
  if (!Relayout()) {
    m_nSize = before;
    m_nMinCount = keepMin;
    m_busy = true;
    ComboSetCurSel(IDC_AKK2_SIZE, before);
    m_busy = false;
    warn(kTooManySize);
    ShowValues();
  }
}

bool ACD_AKK2::Relayout() {
  uint32_t counts[2] = {m_nCols, m_nRows};
  const uint32_t count = acmdAkikiFitCounts(m_nMinCount, m_dAreaW, m_dAreaH, counts, m_nMethod);
  if (counts[0] > 99 || counts[1] > 99) return false;
  m_nCount = count;
  m_nCols = counts[0];
  m_nRows = counts[1];
  ShowCount("配置個数%4.0f個");
  PreviewLayout(0x11);
  ShowValues();
  return true;
}

bool ACD_AKK2::RecountLayout() {
  const uint32_t counts[2] = {m_nCols, m_nRows};
  const uint32_t count = acmdAkikiCapacity(counts, m_nMethod);
  if (count == 0 || m_nTotalAir / count == 0) {
    warn(kPerOutletCount);
    return false;
  }
  m_nCount = count;
  ShowCount("配置個数 %4.0f 台");
  PreviewLayout(0x11);
  ShowValues();
  m_bCheckArmed = 1;
  return true;
}

void ACD_AKK2::ShowCount(const char* f) {
  SetCtlText(IDC_AKK2_COUNT, format(f, double(m_nCount)));
  SetCtlText(IDC_AKK2_AIR_EACH, format("%.0f", m_nCount ? double(m_nTotalAir) / m_nCount : 0.0));
}

void ACD_AKK2::ShowValues() {
  m_busy = true;
  SetCtlText(IDC_AKK2_ROWS, std::to_string(m_nRows));
  SetCtlText(IDC_AKK2_COLS, std::to_string(m_nCols));
  SetCtlText(IDC_AKK2_TOTAL_AIR, std::to_string(m_nTotalAir));
  SetCtlText(IDC_AKK2_CEILING, format("%g", m_dCeiling));
  m_busy = false;
}

int ACD_AKK2::TakeValues() {
  if (!HasWindow()) return 1;
  m_nRows = uint32_t(std::max(0L, textLong(CtlText(IDC_AKK2_ROWS))));
  m_nCols = uint32_t(std::max(0L, textLong(CtlText(IDC_AKK2_COLS))));
  m_dCeiling = std::atof(CtlText(IDC_AKK2_CEILING).c_str());
  return 1;
}

void ACD_AKK2::CheckAirEach(int id) {
  if (!m_bCheckArmed) return;
  m_bCheckArmed = 0;
  if (m_nCount == 0 || MaxAirPerOutlet() >= m_nTotalAir / m_nCount) return;
  SetFocusCtl(id);
  keyed(kMsgAirEach);
  const uint32_t each = StdAirPerOutlet();
  m_nMinCount = each ? m_nTotalAir / each + 1 : 1;
  Relayout();
}

bool ACD_AKK2::OnCtlNotify(int id, int code, intptr_t arg) {
  if (m_busy) return ADL_CDialog::OnCtlNotify(id, code, arg);
  if (code == CBN_SELCHANGE) {
    switch (id) {
      case IDC_AKK2_METHOD: {
        const int32_t before = m_nMethod;
        m_nMethod = std::max(0, ComboGetCurSel(id));
        if (!Relayout()) {
          warn(kTooManyMethod);
          m_nMethod = before;
          m_busy = true;
          ComboSetCurSel(id, before);
          m_busy = false;
        }
        return true;
      }
      case IDC_AKK2_KIND:
        m_nKind = int16_t(std::max(0, ComboGetCurSel(id)));
        if (acdAkiOutletKinds()[size_t(m_nKind)].sizeMode == 1 && m_dAreaH > m_dAreaW) m_dOutletAngle = 90;
        FillSizeList();
        return true;
      case IDC_AKK2_SIZE: SelectSize(); return true;
      case IDC_AKK2_BOX:
        m_nBoxMode = int16_t(std::max(0, ComboGetCurSel(id)));
        if (m_nBoxMode == 0) {
          m_dBoxBottom = 0;
          m_bBoxBottomSet = 0;
        }
        PreviewLayout(0x11);
        return true;
      default: break;
    }
  }
  if (id == IDC_AKK2_ROWS || id == IDC_AKK2_COLS) {
    if (code == EN_CHANGE) {
      const std::string t = CtlText(id);
      if (textLong(t) <= 0) {
        ShowValues();
        return true;
      }
      const uint32_t rows = m_nRows, cols = m_nCols;
      TakeValues();
      if (!RecountLayout()) {
        m_nRows = rows;
        m_nCols = cols;
        SetFocusCtl(id);
        ShowValues();
      }
      return true;
    }
    if (code == EN_KILLFOCUS) {
      CheckAirEach(id);
      return true;
    }
  }
  if (id == IDC_AKK2_TOTAL_AIR && code == EN_KILLFOCUS) {
    const long v = textLong(CtlText(id));
    if (long(m_nTotalAir) == v) return true;
    if (v >= 1 && v <= 999999) {
      const uint32_t keepTotal = m_nTotalAir, keepMin = m_nMinCount;
      m_nTotalAir = uint32_t(v);
      const uint32_t each = StdAirPerOutlet();
      m_nMinCount = each ? m_nTotalAir / each + 1 : 1;
      if (Relayout()) return true;
      warn(kTooManyTotal);
      m_nTotalAir = keepTotal;
      m_nMinCount = keepMin;
    } else {
      keyed(kMsgTotal);
      ComputeTotal();
    }
    ShowValues();
    SetFocusCtl(id);
    return true;
  }
  if (id == IDC_AKK2_CEILING && code == EN_KILLFOCUS) {
    const double h = std::atof(CtlText(id).c_str());
    if (lfigCmpr1D(h, m_dCeiling) == 0) return true;
    if (lfigCmpr1D(h, 1000) < 0 || lfigCmpr1D(h, 30000) > 0) {
      keyed(kMsgCeiling);
      m_dCeiling = m_dCeilingAtOpen;
      ComputeTotal();
    } else {
      const double keepH = m_dCeiling;
      const uint32_t keepTotal = m_nTotalAir, keepMin = m_nMinCount;
      m_dCeiling = h;
      ComputeTotal();
      const uint32_t each = StdAirPerOutlet();
      m_nMinCount = each ? m_nTotalAir / each + 1 : 1;
      if (m_nTotalAir >= 1 && m_nTotalAir <= 999999 && Relayout()) return true;
      warn(kTooManyCeiling);
      m_dCeiling = keepH;
      m_nTotalAir = keepTotal;
      m_nMinCount = keepMin;
    }
    ShowValues();
    SetFocusCtl(id);
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

std::vector<tagRPT> ACD_AKK2::Cells() const {
  std::vector<tagRPT> cells;
  if (m_nCols == 0 || m_nRows == 0) return cells;
  const double stepX = m_dAreaW / m_nCols, stepY = m_dAreaH / m_nRows;
  const tagRPT origin{0, 0};
  for (uint32_t c = 0; c < m_nCols; ++c) {
    for (uint32_t r = 0; r < m_nRows; ++r) {
      if (m_nMethod == ACD_AKIKI_STAGGER1 && (c + r) % 2 == 0) continue;
      if (m_nMethod == ACD_AKIKI_STAGGER2 && (c + r) % 2 == 1) continue;
      const tagRPT cell{m_dMinX + stepX / 2 + c * stepX, m_dMinY + stepY / 2 + r * stepY};
      tagRPT at;
      ltransTurnPt(&cell, &origin, m_dAngle, &at);
      cells.push_back(at);
    }
  }
  return cells;
}

void ACD_AKK2::PreviewLayout(int flags) {
  if (flags & 1) erasePreview();
  if (!(flags & 0x30) || m_nCols == 0 || m_nRows == 0) return;
  BGB_CZum* zum = bgbZidToPtr(m_zid ? m_zid : BGB_sCSys.curZid);
  if (!zum) return;
  const tagACD_AkiOutletKind& k = acdAkiOutletKinds()[size_t(m_nKind)];
  const tagACD_AkiOutletSize& s = k.sizes[size_t(m_nSize)];
  // Each outlet is shown by the outline of its box (or of its face for the free sizes).
  const double hl = (m_nBoxMode ? s.boxL : k.sizeMode == 3 ? m_nFreeL : 200) / 2;
  const double hw = (m_nBoxMode ? s.boxW : k.sizeMode == 3 ? m_nFreeW : 200) / 2;
  const tagRPT origin{0, 0};
  B_CListForm list;
  for (const tagRPT& at : Cells()) {
    B_CFormVctPt f;
    f.SetDefault(56);
    const tagRPT corners[4] = {{-hl, -hw}, {hl, -hw}, {hl, hw}, {-hl, hw}};
    for (const tagRPT& c : corners) {
      tagRPT q;
      ltransTurnPt(&c, &origin, m_dOutletAngle + m_dAngle, &q);
      f.Add(tagRPT3{at.x + q.x, at.y + q.y, 0});
    }
    f.Add(f.GetPt(0));
    list.Entry(f);
  }
  BDP_CTempInf info;
  info.SetLockColor(0x7f100012);
  s_preview = bdspTempFig(zum->zid, &info, &list, 0);
}

void ACD_AKK2::PlaceLayout(int flags) {
  if (!(flags & 0x30) || m_nCols == 0 || m_nRows == 0) return;
  BGB_CZum* zum = bgbZidToPtr(m_zid ? m_zid : BGB_sCSys.curZid);
  BGB_CSheet* sheet = zum ? zum->firstSheet : nullptr;
  if (!sheet) return;
  const tagACD_AkiOutletKind& k = acdAkiOutletKinds()[size_t(m_nKind)];
  const tagACD_AkiOutletSize& s = k.sizes[size_t(m_nSize)];
  const std::string file = std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) + "ASS00001.NCP";
  ZCO_CCompDisp outlet, box;
  if (!outlet.SeqFileToNodeLink(acdAkiOutletCode(k, m_nSize, m_nBoxMode != 0).c_str(), file.c_str())) return;
  const bool line = k.hostKind == 4 || k.hostKind == 5;
  if (m_nBoxMode && !box.SeqFileToNodeLink(line ? "A0W10%BLCL_BOX" : "A0W10%BOX_BASE", file.c_str())) return;
  B_FigNode* part = outlet.GetPartNode();
  if (k.sizeMode == 3) {
    ZCO_ScaleRec sc;
    sc.fx = m_nFreeL / 100.0;
    sc.fy = m_nFreeW / 100.0;
    bobjSend(part, ZCO_MSG_SCALE, &sc);
  }
  ZCO_LevelRec level;
  level.level = m_bBoxBottomSet ? m_dBoxBottom : m_dCeiling;
  level.flag = 1;
  bobjSend(part, ZCO_MSG_LEVEL_SET, &level);
  if (m_nBoxMode) {
    ZCO_ScaleRec sc;
    sc.fx = s.boxL / 100.0;
    sc.fy = s.boxW / 100.0;
    sc.fz = s.boxH / 100.0;
    bobjSend(box.GetPartNode(), ZCO_MSG_SCALE, &sc);
    bobjSend(box.GetPartNode(), ZCO_MSG_LEVEL_SET, &level);
  }
  tagZ_FigAttrComp_Tanemo rec{};
  rec.box = m_nBoxMode ? 1 : 0;
  rec.soundLined = m_nBoxMode == 2 ? 1 : 0;
  rec.kind = k.hostKind;
  rec.lineBL = line ? 1 : 0;
  if (k.sizeMode == 3) {
    rec.SetSizeL(uint32_t(m_nFreeL));
    rec.SetSizeW(uint32_t(m_nFreeW));
  } else {
    rec.SetKataban(uint8_t(k.sizeMode == 0 ? m_nSize : s.model));
  }
  if (m_nBoxMode) {
    rec.boxL = uint32_t(s.boxL);
    rec.boxW = uint32_t(s.boxW);
    rec.boxH = uint32_t(s.boxH);
  }
  const BFG_AttrInfo header{48, ZCO_ALT_TANEMO, 0};
  const double turn = m_dOutletAngle + m_dAngle;
  m_placed.clear();
  ACC_CMainDataGuard guard(0, 1);
  for (const tagRPT& at : Cells()) {
    B_FigNode* placed = outlet.DrawProc(sheet, at, turn);
    if (!placed) continue;
    bfigAltAttrAdd(placed, &header, &rec);
    m_placed.push_back(placed);
    if (m_nBoxMode) box.DrawProc(sheet, at, turn);
  }
}
