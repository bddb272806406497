// The outlet placement panel of "akiki": the outlet kinds with their sizes, the total air volume
// of the area, the minimum number of outlets from the standard air volume of one outlet, the grid
// fitted to it and its checks, and the placement of the outlets with their boxes.
#include "ACD_AKK2.h"
#include "ACD/AcmdEquipShare.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACD/AcmdKiki.h"
#include "ACD_AKS0.h"
#include "ACD_Tane.h"
#include "figstore.h"
#include "mfc/afxcmn.h"
#include "forms.h"
#include "framekit.h"
#include "bform.h"
#include "geomkit.h"
#include "primkit.h"
#include "zco_compdisp.h"
#include "zco_tanemo.h"
#include "zfg_reibai.h"

namespace {

using K = ADL_CtlKind;

// The order of the combo items matters: the method combo's index is stored as m_nMethod and the
// box combo's index as m_nBoxMode (0 none, 1 box, 2 sound-lined box). Some controls share a place
// on purpose. The size list lies under the two free-size combos, and the rotate button under the
// shift button; ShowKindControls and PreviewLayout decide which of them is visible.
const ADL_CtlDef kControls[] = {
    {1720, K::Static, "縦(&Y)：", 4, 5, 24, 10, false, nullptr, false},
    {IDC_AKK2_ROWS, K::Edit, "", 28, 3, 20, 12, false, nullptr, true},
    {1345, K::Spin, "", 48, 3, 8, 12, false, nullptr, false},
    {1721, K::Static, "横(&X)：", 52, 5, 24, 10, false, nullptr, false},
    {IDC_AKK2_COLS, K::Edit, "", 76, 3, 20, 12, false, nullptr, true},
    {1346, K::Spin, "", 96, 3, 8, 12, false, nullptr, false},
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
    {IDC_AKK2_FREE_L, K::ComboEdit, "", 320, 19, 25, 80, true, nullptr, false},
    {IDC_AKK2_FREE_W, K::ComboEdit, "", 346, 19, 25, 80, true, nullptr, false},
    {IDC_AKK2_BOX, K::ComboList, "", 410, 19, 56, 60, false, "設定なし\nﾎﾞｯｸｽ付\n消音ﾎﾞｯｸｽ付", false},
    {1776, K::Static, "L(&1)：", 100, 37, 20, 10, false, nullptr, false},
    {IDC_AKK2_BOX_L, K::ComboEdit, "", 120, 35, 30, 120, false, nullptr, false},
    {1777, K::Static, "W(&2)：", 152, 37, 20, 10, false, nullptr, false},
    {IDC_AKK2_BOX_W, K::ComboEdit, "", 172, 35, 30, 120, false, nullptr, false},
    {1778, K::Static, "H(&3)：", 204, 37, 20, 10, false, nullptr, false},
    {IDC_AKK2_BOX_H, K::ComboEdit, "", 224, 35, 30, 120, false, nullptr, false},
    {1709, K::Static, "BOXの下端(&F)： FL", 258, 37, 60, 10, false, nullptr, false},
    {IDC_AKK2_BOX_BOTTOM, K::ComboEdit, "", 320, 35, 40, 60, false, nullptr, false},
    {3587, K::Static, "[mm]", 362, 37, 20, 10, false, nullptr, false},
    {IDC_AKK2_AREA, K::Static, "", 4, 37, 90, 10, false, nullptr, false},
    {IDC_AKK2_SETTINGS, K::Button, "設定(&S)", 430, 35, 36, 14, false, nullptr, false},
    {IDC_AKK2_ROTATE, K::Button, "回転(&R)", 390, 35, 36, 14, false, nullptr, false},
    {IDC_AKK2_SHIFT, K::Button, "寄り(&R)", 390, 35, 36, 14, true, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_AKK2_TEMPLATE, nullptr, 470, 50, "ＭＳ Ｐゴシック", 9, kControls,
                                   int(sizeof(kControls) / sizeof(kControls[0]))};

constexpr uint32_t kMsgAirEach = 0x50040005, kMsgCeiling = 0x50040006, kMsgTotal = 0x50040007;
constexpr uint32_t kMsgFreeSize = 0x5004001F, kMsgBoxBottom = 0x5004010B;
// This text is both the combo item and the marker that BoxBottomTyped compares against, so the
// shown wording and the test change together.
const char kNotSet[] = "設定なし";
const char kPerOutletSize[] = "処理風量/個が1以上となるサイズを入力して下さい。";

// The box sizes offered for every kind: 100 to 900 by 50, then the long boxes.
std::vector<int> boxCandidates() {
  std::vector<int> v;
  for (int x = 100; x <= 900; x += 50) v.push_back(x);
  // These are the line outlet lengths plus 100, for example 1000 gives 1100 and 4000 gives 4100.
  // SelectSize takes over a default box dimension only when it finds the exact number in this
  // list, so a default that is missing here would not be applied.
  for (int x : {1100, 1350, 1600, 1850, 2100, 2600, 3100, 3600, 4100}) v.push_back(x);
  return v;
}
const char kPerOutletCount[] = "処理風量/個が1以上となる数値を入力して下さい。";
const char kTooManyMethod[] = "｢縦/横｣の値が99以下となるように配置方法を設定して下さい。";
const char kTooManySize[] = "｢縦/横｣の値が99以下となるようなサイズを入力して下さい。";
const char kTooManyTotal[] = "｢縦/横｣の値が99以下となるように全風量を入力して下さい。";
const char kAirChangesTooMany[] =
    " 再計算で全風量の限界値を越えました。\n 換気回数を前回値に戻します。\n(全風量=領域面積×天井高さ×換気回数)";
const char kTooManyCeiling[] = "｢縦/横｣の値が99以下となるように天井高さを入力して下さい。";
const char kCeilingTotal[] =
    " 再計算で全風量の入力範囲を越えないような天井高さを入力して下さい。\n(全風量=領域面積×天井高さ×換気回数/時)";

// Builds the first rows of a neck-size table; maxAir and stdAir must hold at least that many
// entries. With c2 set, the rows from index 4 on get the larger box: "#30" becomes 600 x 600 x 300
// there, while the same row of the other kinds stays 400 x 400 x 250. The list index doubles as
// the model number.
std::vector<tagACD_AkiOutletSize> neckSizes(int rows, const int* maxAir, const int* stdAir, bool c2) {
  const char* names[] = {"#12.5", "#15", "#20", "#25", "#30", "#35", "#37.5", "#40"};
  std::vector<tagACD_AkiOutletSize> v;
  for (int i = 0; i < rows; ++i) {
    const bool big = c2 && i >= 4;
    v.push_back({names[i], big ? 600 : 400, big ? 600 : 400, big ? 300 : 250, maxAir[i], stdAir[i], i});
  }
  return v;
}

// The position in this vector is the index shown in the kind combo and kept in m_nKind. It equals
// hostKind for the first six entries but not for the free-size kinds after them, so the two must
// not be exchanged. The line outlet rows are filled in afterwards through the fixed positions 4
// and 5, which therefore have to stay where they are.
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
  // The running index goes over lengths first and slot types second, and must advance in that
  // order because acdLineOutletKataban turns it into the model index.
  int i = 0;
  for (int lg : lengths) {
    for (int n = 1; n <= 4; ++n, ++i) {
      const int model = acdLineOutletKataban(4, i);
      const int32_t widths[4] = {46, 83, 120, 157};
      // Air volumes grow with slot count and length, multiplied before the integer division by
      // 1000. "D-1500" has n = 2, so its maximum is 270 * 2 * 1500 / 1000 = 810 and its standard
      // 540, with a default box length of 1600.
      k[4].sizes.push_back({std::string(1, types[n - 1]) + "-" + std::to_string(lg), lg + 100, 250, 250,
                            270 * n * lg / 1000, 180 * n * lg / 1000, model, lg, widths[n - 1]});
    }
  }
  const int slots[] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20};
  const int baseMax[] = {380, 655, 925, 1220, 1500, 1785, 2320, 2855, 3450, 4005, 4560, 5115, 5670};
  const int baseStd[] = {270, 470, 660, 870, 1075, 1275, 1660, 2040, 2465, 2860, 3260, 3655, 4050};
  i = 0;
  for (int lg : lengths) {
    for (int s = 0; s < 13; ++s, ++i) {
      const int model = acdLineOutletKataban(5, i);
      // The base figures are for a length of 1000 and are scaled in integers, so fractions drop: 3
      // slots at 1500 give 925 * 1500 / 1000 = 1387 at most and 990 as standard.
      k[5].sizes.push_back({std::to_string(slots[s]) + "-" + std::to_string(lg), lg + 100, 250, 250,
                            baseMax[s] * lg / 1000, baseStd[s] * lg / 1000, model, lg, 14 * slots[s] + 5});
    }
  }
  const struct {
    const char* name;
    const char* pattern;
    uint8_t hostKind;
  } free[] = {{"V", "A0W17%RJSTV", 12},         {"H", "A0W18%RJSTH", 13},        {"VH", "A0W19%RJSTVH", 14},
              {"HV", "A0W1A%RJSTHV", 15},       {"VS", "A0W1B%RJSTVS", 16},      {"HS", "A0W1C%RJSTHS_BASE", 7},
              {"HVS", "A0W1D%RJSTHVS", 17},     {"VHS", "A0W1E%RJSTVHS_BASE", 6}, {"VHS消音", "A0W1F%RJSTVHS_SYO", 18}};
  // A free-size kind has exactly one row. Its standard air volume is per square metre of face, not
  // per outlet; StdAirPerOutlet multiplies it by the face typed in.
  for (const auto& f : free) k.push_back({f.name, f.pattern, f.hostKind, 3, 0, {{"400×300", 400, 300, 250, 10800, 7200, 0, 1000, 1000, 80}}});
  return k;
}

// The host-ordered suffix of a line outlet's part code by its model index.
std::string lineSuffix(int hostKind, int model) {
  // The model index counts the variants within a length, and the lengths here include 1250 and
  // 1750, which the panel's own lists leave out. For kind 4, model 9 gives 9 % 4 = 1 and 9 / 4 =
  // 2, so "D_1500". For the 13 slot counts of the other line kind, model 28 gives "3_1500".
  const int hostLengths[] = {1000, 1250, 1500, 1750, 2000, 2500, 3000, 3500, 4000};
  if (hostKind == 4) {
    const char types[] = {'S', 'D', 'T', 'K'};
    return std::string(1, types[model % 4]) + "_" + std::to_string(hostLengths[(model / 4) % 9]);
  }
  const int slots[] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20};
  return std::to_string(slots[model % 13]) + "_" + std::to_string(hostLengths[(model / 13) % 9]);
}

// One handle at file scope serves every instance of the panel, so there is a single outlet preview
// at a time. A new preview must be preceded by erasePreview, or the old handle is overwritten and
// can no longer be deleted.
BDP_HTEMP s_preview = 0;
void erasePreview() {
  // Values 0 and 1 are not treated as handles to delete.
  if (s_preview > 1) bdspTempDel(&s_preview);
  s_preview = 0;
}

// Blank or non-numeric text gives 0, which the callers treat as no usable entry; trailing
// characters are ignored, so "12a" reads as 12.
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

// Built on first use and shared read-only from then on. Each panel copies it in BuildOutletTables
// and changes its own copy.
const std::vector<tagACD_AkiOutletKind>& acdAkiOutletKinds() {
  static const std::vector<tagACD_AkiOutletKind> kinds = buildKinds();
  return kinds;
}

// Neck kinds carry their variant inside the pattern: character 19 is the size digit counted from 1
// and character 14 becomes 'B' with a box. C2 at list index 2 with a box turns
// "A0W11%DSNTANEM01_00x" into "A0W11%DSNTANEMB1_003". Line kinds get a type and length suffix
// instead, and the free-size patterns are returned unchanged, so changing a neck pattern's length
// moves these positions.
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

ACD_AKK2::ACD_AKK2() : ADL_CDialog("aerolith.DLL", 1, &kTemplate, nullptr) { BuildOutletTables(); }

// Starts from the built-in tables and overlays them row by row: the default box from the size
// master and the outlet height from the dimension tables. Runs in the constructor, so the tables
// are ready before the window opens and uses m_kinds.
void ACD_AKK2::BuildOutletTables() {
  m_kinds = acdAkiOutletKinds();
  const ACD_CBoxSizeMaster master;
  const ZCO_CTanemoSunpo sunpo;
  for (tagACD_AkiOutletKind& k : m_kinds) {
    if (k.sizeMode == 3) continue;   // the free size keeps its template row
    for (size_t i = 0; i < k.sizes.size(); ++i) {
      tagACD_AkiOutletSize& s = k.sizes[i];
      // the neck sizes by their list index, the line outlets by the host's model index
      const int index = k.sizeMode == 0 ? int(i) : s.model;
      // A fresh zeroed record for each size keeps values of the previous size out of the lookup.
      tagZ_FigAttrComp_Tanemo rec{};
      rec.kind = k.hostKind;
      rec.lineBL = k.sizeMode == 1 ? 1 : 0;
      rec.SetKataban(uint8_t(index));
      // If the master returns anything but 1, the box dimensions of the built-in table stay in
      // force.
      if (master.GetBoxSize(&rec) == 1) {
        s.boxL = int32_t(rec.boxL);
        s.boxW = int32_t(rec.boxW);
        s.boxH = int32_t(rec.boxH);
      }
      const tagZCO_TaneSunElem* e = nullptr;
      switch (k.hostKind) {
        case 0: e = sunpo.GetC2(index); break;
        case 1: e = sunpo.GetE2(index); break;
        case 2: e = sunpo.GetPC(index); break;
        case 3: e = sunpo.GetPE(index); break;
        case 4: e = sunpo.GetBL(index); break;
        case 5: e = sunpo.GetCL(index); break;
        default: break;
      }
      // A size without a dimension entry counts as having no height, so its outlet level is the
      // ceiling height itself.
      s.height = e ? int16_t(e->height) : 0;
    }
  }
}

// The preview is not owned by the window, so it is erased here explicitly. Closing goes straight
// to the base class, which means the bar's position is not recorded on this path.
ACD_AKK2::~ACD_AKK2() {
  erasePreview();
  if (HasWindow()) ADL_CDialog::DestroyWindow();
}

// Has to be called before the window is created, because OnInitDialog derives the area, its sides
// and the total air volume from these corners. They are in the area's own unturned frame; Cells
// applies the angle.
void ACD_AKK2::SetArea(double x1, double y1, double x2, double y2, double angle) {
  m_dMinX = x1;
  m_dMinY = y1;
  m_dMaxX = x2;
  m_dMaxY = y2;
  m_dAngle = angle;
}

BOOL ACD_AKK2::DestroyWindow() {
  // The rectangle must be read while the window still exists; WindowProc moves the next window to
  // it.
  if (HasWindow()) m_rcSaved = WindowRect();
  return ADL_CDialog::DestroyWindow();
}

// For a free size the standard volume per square metre is multiplied by the face in metres and
// truncated: 400 x 300 with 7200 gives 7200 * 0.3 * 0.4 = 864. Callers test the result for 0
// before dividing by it.
uint32_t ACD_AKK2::StdAirPerOutlet() const {
  const tagACD_AkiOutletKind& k = m_kinds[size_t(m_nKind)];
  if (k.sizeMode == 3) return uint32_t(std::trunc(k.sizes[0].stdAir * (m_nFreeW / 1000.0) * (m_nFreeL / 1000.0)));
  return uint32_t(k.sizes[size_t(m_nSize)].stdAir);
}

uint32_t ACD_AKK2::MaxAirPerOutlet() const {
  const tagACD_AkiOutletKind& k = m_kinds[size_t(m_nKind)];
  if (k.sizeMode == 3) return uint32_t(std::trunc(400 / 1000.0 * 300 / 1000.0 * k.sizes[0].maxAir));
  return uint32_t(k.sizes[size_t(m_nSize)].maxAir);
}

// Square metres times millimetres times changes per hour, divided by 1000, gives cubic metres per
// hour. An area of 50 with a ceiling of 2700 and 6 changes gives 810000 / 1000 = 810. Calling this
// replaces a total the user typed, so callers that may have to go back save m_nTotalAir first or
// recompute from the old inputs.
void ACD_AKK2::ComputeTotal() {
  m_nTotalAir = uint32_t(std::trunc(m_dArea * m_dCeiling * m_dAirChanges)) / 1000;
}

// Fills the controls from the members, which the caller sets beforehand. m_busy is held during the
// filling so that the change notices of these writes do not start a layout on half-initialised
// values; the first layout comes from FillSizeLists at the end.
BOOL ACD_AKK2::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // The same limit of 1 to 99 is applied by the spin handler and, at the upper end, by Relayout.
  for (int spin : {1345, 1346}) ::SendMessageA(CtlHwnd(spin), UDM_SETRANGE32, 1, 99);
  m_busy = true;
  m_dCeilingAtOpen = m_dCeiling;
  const std::vector<tagACD_AkiOutletKind>& kinds = m_kinds;
  // m_nKind indexes m_kinds without further checks in the rest of the class, so a remembered value
  // out of range is replaced here.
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
  for (int id : {int(IDC_AKK2_BOX_L), int(IDC_AKK2_BOX_W), int(IDC_AKK2_BOX_H)}) {
    ComboReset(id);
    for (int v : boxCandidates()) ComboAdd(id, std::to_string(v));
  }
  for (int id : {int(IDC_AKK2_FREE_L), int(IDC_AKK2_FREE_W)}) ComboReset(id);
  ComboAdd(IDC_AKK2_FREE_L, "400");
  ComboAdd(IDC_AKK2_FREE_W, "300");
  SetCtlText(IDC_AKK2_FREE_L, std::to_string(m_nFreeL));
  SetCtlText(IDC_AKK2_FREE_W, std::to_string(m_nFreeW));
  ComboReset(IDC_AKK2_BOX_BOTTOM);
  ComboAdd(IDC_AKK2_BOX_BOTTOM, kNotSet);
  SetCtlText(IDC_AKK2_BOX_BOTTOM, m_bBoxBottomSet ? std::to_string(long(std::trunc(m_dBoxBottom))) : kNotSet);
  ShowKindControls();
  EnableBox();
  // line outlets run along the longer side of the area
  if (kinds[size_t(m_nKind)].sizeMode == 1 && m_dAreaH > m_dAreaW) m_dOutletAngle = 90;
  m_busy = false;
  // FillSizeLists selects the kind's default size and overwrites m_nSize, so the remembered size
  // is saved first and chosen again afterwards if this kind's list is long enough. The layout is
  // then computed a second time for it.
  const int16_t size = m_nSize;
  FillSizeLists();
  if (size >= 0 && size < ComboCount(IDC_AKK2_SIZE)) {
    m_busy = true;
    ComboSetCurSel(IDC_AKK2_SIZE, size);
    m_busy = false;
    SelectSize();
  }
  return TRUE;
}

// Ties the preview to the bar's visibility: showing the bar draws the preview and hiding it erases
// it. The message still goes on to the base class.
LRESULT ACD_AKK2::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SHOWWINDOW) {
    if (wParam) {
      SetCtlText(IDC_AKK2_UNIT, m_bUnitCMH ? "CMH" : "m3/h");
      SetCtlText(IDC_AKK2_TOTAL_UNIT, m_bUnitCMH ? "CMH" : "m3/h");
      if (m_rcSaved.left != -1) {
        const RECT r = WindowRect();
        // Only the saved corner is used; width and height come from the present window, so an old
        // size is not forced on it.
        MoveDialog(RECT{m_rcSaved.left, m_rcSaved.top, m_rcSaved.left + (r.right - r.left), m_rcSaved.top + (r.bottom - r.top)});
      }
      PreviewLayout(0x11);
      ShowValues();
    } else {
      PreviewLayout(1);
    }
  }
  return ADL_CDialog::WindowProc(message, wParam, lParam);
}

// Lists the sizes of the current kind and starts on its default, for example index 2, "#20", for
// C2. The selection is made under m_busy, so SelectSize has to be called explicitly to put it into
// effect.
void ACD_AKK2::FillSizeLists() {
  const tagACD_AkiOutletKind& k = m_kinds[size_t(m_nKind)];
  m_busy = true;
  ComboReset(IDC_AKK2_SIZE);
  for (const tagACD_AkiOutletSize& s : k.sizes) ComboAdd(IDC_AKK2_SIZE, s.name);
  ComboSetCurSel(IDC_AKK2_SIZE, k.showSize);
  m_busy = false;
  SelectSize();
}

// Takes the chosen size, loads its default box, derives the minimum number of outlets and refits
// the grid. If the grid does not fit, size, box and minimum all go back to their saved values, in
// the members as well as in the controls.
void ACD_AKK2::SelectSize() {
  const int16_t before = m_nSize;
  const int32_t boxBefore[3] = {m_boxL, m_boxW, m_boxH};
  const tagACD_AkiOutletKind& kind = m_kinds[size_t(m_nKind)];
  // The free-size kinds have one row and their size list is hidden, so the combo's selection is
  // not consulted for them.
  const int s = kind.sizeMode == 3 ? 0 : ComboGetCurSel(IDC_AKK2_SIZE);
  m_nSize = int16_t(s < 0 ? 0 : s);
  // the default box of the size, when the candidates offer it
  const tagACD_AkiOutletSize& row = kind.sizes[size_t(m_nSize)];
  m_busy = true;
  for (auto [id, value, member] : {std::tuple{int(IDC_AKK2_BOX_L), row.boxL, &m_boxL},
                                   std::tuple{int(IDC_AKK2_BOX_W), row.boxW, &m_boxW},
                                   std::tuple{int(IDC_AKK2_BOX_H), row.boxH, &m_boxH}}) {
    // A default that is not among the candidates leaves both the control and the member at their
    // former value.
    const int at = ComboFindExact(id, std::to_string(value));
    if (at >= 0) {
      ComboSetCurSel(id, at);
      *member = value;
    }
  }
  m_busy = false;
  const uint32_t each = StdAirPerOutlet();
  const uint32_t keepMin = m_nMinCount;
  // Whole outlets needed at the standard volume: 810 over 525 gives 1 + 1 = 2. An exact multiple
  // also gets one more, so 1050 over 525 gives 3. Without a usable standard volume the minimum is
  // 1.
  m_nMinCount = each ? m_nTotalAir / each + 1 : 1;
  if (!Relayout()) {
    m_nSize = before;
    m_nMinCount = keepMin;
    m_boxL = boxBefore[0];
    m_boxW = boxBefore[1];
    m_boxH = boxBefore[2];
    m_busy = true;
    ComboSetCurSel(IDC_AKK2_SIZE, before);
    for (auto [id, v] : {std::pair{int(IDC_AKK2_BOX_L), m_boxL}, std::pair{int(IDC_AKK2_BOX_W), m_boxW},
                         std::pair{int(IDC_AKK2_BOX_H), m_boxH}})
      SetCtlText(id, std::to_string(v));
    m_busy = false;
    warn(kTooManySize);
    ShowValues();
  }
}

void ACD_AKK2::ShowKindControls() {
  const bool free = m_kinds[size_t(m_nKind)].sizeMode == 3;
  ShowCtl(IDC_AKK2_SIZE, !free);
  ShowCtl(IDC_AKK2_FREE_L, free);
  ShowCtl(IDC_AKK2_FREE_W, free);
}

// The labels are switched together with the fields; box mode 0 disables the whole group.
void ACD_AKK2::EnableBox() {
  for (int id : {int(IDC_AKK2_BOX_L), int(IDC_AKK2_BOX_W), int(IDC_AKK2_BOX_H), 1776, 1777, 1778,
                 int(IDC_AKK2_BOX_BOTTOM), 1709, 3587})
    EnableCtl(id, m_nBoxMode != 0);
}

// Gives null for an id that is not one of the three box fields. The callers dereference the result
// unchecked and so must pass one of those ids.
int32_t* ACD_AKK2::BoxMember(int id) {
  return id == IDC_AKK2_BOX_L ? &m_boxL : id == IDC_AKK2_BOX_W ? &m_boxW : id == IDC_AKK2_BOX_H ? &m_boxH : nullptr;
}

// Runs when a box field loses the focus. Values from 50 to 9999 are accepted even if the list does
// not offer them; anything else, including blank text, which reads as 0, is answered with a
// message and the old value. The box has no influence on the number of outlets, so a change
// redraws the preview without refitting the grid.
void ACD_AKK2::BoxSizeTyped(int id) {
  int32_t* member = BoxMember(id);
  const long v = textLong(CtlText(id));
  if (v < 50 || v > 9999) {
    const char* const inserts[] = {"50", "9999", nullptr};
    if (bmsgSet(0x404B2, 4, inserts, 0)) bmsgDispMsgBox(0);
    m_busy = true;
    SetCtlText(id, std::to_string(*member));
    m_busy = false;
    SetFocusCtl(id);
    return;
  }
  if (v != *member) {
    *member = int32_t(v);
    PreviewLayout(0x11);
  }
}

// The face determines the standard air volume and with it the minimum number of outlets, so a new
// size refits the grid. A blank or zero entry is put back without a message, one outside 50 to
// 5000 with a message, and a size whose grid does not fit is undone as well.
void ACD_AKK2::FreeSizeTyped(int id) {
  int32_t& member = id == IDC_AKK2_FREE_L ? m_nFreeL : m_nFreeW;
  const long v = textLong(CtlText(id));
  // Writes the old value to member and control under m_busy and returns the focus, so the user can
  // correct the entry.
  auto restore = [&](int32_t old) {
    member = old;
    m_busy = true;
    SetCtlText(id, std::to_string(member));
    m_busy = false;
    SetFocusCtl(id);
  };
  if (v == 0) {
    restore(member);
    return;
  }
  if (v == member) return;
  const int32_t old = member;
  if (v < 50 || v > 5000) {
    if (bmsgSet(kMsgFreeSize, 4, nullptr, 0)) bmsgDispMsgBox(0);
    restore(old);
    return;
  }
  // The member must be set before the next line, since StdAirPerOutlet reads the free size from
  // it.
  member = int32_t(v);
  const uint32_t each = StdAirPerOutlet();
  if (each == 0) {
    warn(kPerOutletSize);
    restore(old);
    return;
  }
  const uint32_t keepMin = m_nMinCount;
  m_nMinCount = m_nTotalAir / each + 1;
  if (!Relayout()) {
    warn(kTooManySize);
    m_nMinCount = keepMin;
    restore(old);
  }
}

// Height by which the outlet stands above the ceiling. PlaceLayout adds it to the ceiling level,
// and BoxBottomTyped uses it as the clearance a box must keep.
double ACD_AKK2::CurrentHeight() const {
  const tagACD_AkiOutletKind& k = m_kinds[size_t(m_nKind)];
  const size_t row = k.sizeMode == 3 ? 0 : size_t(m_nSize);
  return row < k.sizes.size() ? k.sizes[row].height : 0;
}

// Reads the lower end of the box; blank text or the not-set item clears it. Also called after a
// ceiling change to test the existing entry again.
void ACD_AKK2::BoxBottomTyped() {
  const std::string t = CtlText(IDC_AKK2_BOX_BOTTOM);
  auto notSet = [this] {
    m_busy = true;
    SetCtlText(IDC_AKK2_BOX_BOTTOM, kNotSet);
    m_busy = false;
    m_dBoxBottom = 0;
    m_bBoxBottomSet = 0;
  };
  if (t.empty() || t == kNotSet) {
    notSet();
    return;
  }
  // Cut to whole millimetres, and text without a number becomes 0, which the clearance test below
  // rejects for a positive ceiling height.
  m_dBoxBottom = std::trunc(std::atof(t.c_str()));
  m_busy = true;
  SetCtlText(IDC_AKK2_BOX_BOTTOM, std::to_string(long(m_dBoxBottom)));
  m_busy = false;
  // The lower end must be at least ceiling plus outlet height. With a ceiling of 2700 and a height
  // of 150, 2850 is accepted and 2849 is refused and reset to not set.
  if (m_dBoxBottom - CurrentHeight() < m_dCeiling) {
    if (bmsgSet(kMsgBoxBottom, 4, nullptr, 0)) bmsgDispMsgBox(0);
    notSet();
    return;
  }
  m_bBoxBottomSet = 1;
}

// Fits rows and columns to m_nMinCount and the proportions of the area, then updates the count,
// preview and fields. On false the grid members are untouched, so a caller has only to restore the
// input it changed before the call.
bool ACD_AKK2::Relayout() {
  if (m_bSuppress) return false;
  // Columns come first, matching the order of width and height in the call; both helpers that take
  // this array expect the same order.
  uint32_t counts[2] = {m_nCols, m_nRows};
  const uint32_t count = acmdAkikiFitCounts(m_nMinCount, m_dAreaW, m_dAreaH, counts, m_nMethod);
  // Tested before anything is stored, so a grid beyond 99 leaves the previous layout in place.
  if (counts[0] > 99 || counts[1] > 99) return false;
  m_nCount = count;
  m_nCols = counts[0];
  m_nRows = counts[1];
  ShowCount("配置個数%4.0f個");
  PreviewLayout(0x11);
  ShowValues();
  return true;
}

// Counterpart of Relayout for rows and columns set by hand: the grid is taken as it is and only
// the outlets it holds are counted. Refused when there are none or when the share is below 1, for
// example a total of 10 over 12 outlets. The caller then restores the old rows and columns.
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
  // Arms CheckAirEach, so the upper air limit is tested once, when the user leaves the field, and
  // not during typing.
  m_bCheckArmed = 1;
  return true;
}

// The share is shown rounded, so 800 over 3 outlets reads 267; without outlets it reads 0.
void ACD_AKK2::ShowCount(const char* f) {
  SetCtlText(IDC_AKK2_COUNT, format(f, double(m_nCount)));
  SetCtlText(IDC_AKK2_AIR_EACH, format("%.0f", m_nCount ? double(m_nTotalAir) / m_nCount : 0.0));
}

// Writes the members back to the fields. Without m_busy, setting the row and column texts would
// raise their change notice and start a recount.
void ACD_AKK2::ShowValues() {
  m_busy = true;
  SetCtlText(IDC_AKK2_ROWS, std::to_string(m_nRows));
  SetCtlText(IDC_AKK2_COLS, std::to_string(m_nCols));
  // the spin buttons count on from the numbers shown
  ::SendMessageA(CtlHwnd(1345), UDM_SETPOS32, 0, LPARAM(m_nRows));
  ::SendMessageA(CtlHwnd(1346), UDM_SETPOS32, 0, LPARAM(m_nCols));
  SetCtlText(IDC_AKK2_TOTAL_AIR, std::to_string(m_nTotalAir));
  SetCtlText(IDC_AKK2_CEILING, format("%g", m_dCeiling));
  m_busy = false;
}

// Negative numbers become 0. Without a window the members keep their values, and the result is 1
// in both cases.
int ACD_AKK2::TakeValues() {
  if (!HasWindow()) return 1;
  m_nRows = uint32_t(std::max(0L, textLong(CtlText(IDC_AKK2_ROWS))));
  m_nCols = uint32_t(std::max(0L, textLong(CtlText(IDC_AKK2_COLS))));
  m_dCeiling = std::atof(CtlText(IDC_AKK2_CEILING).c_str());
  return 1;
}

// After a grid set by hand, compares the share per outlet with the size's maximum. If it is
// exceeded, the hand-set grid is dropped for one fitted to the standard volume. For C2 "#20", 3000
// over 3 outlets is 1000, above 815, so the minimum becomes 3000 / 525 + 1 = 6.
void ACD_AKK2::CheckAirEach(int id) {
  if (!m_bCheckArmed) return;
  m_bCheckArmed = 0;
  if (m_nCount == 0 || MaxAirPerOutlet() >= m_nTotalAir / m_nCount) return;
  // Moving the focus can make another field report that it lost it. With this flag set Relayout
  // returns at once, so no layout starts in the middle of the check.
  m_bSuppress = 1;
  SetFocusCtl(id);
  m_bSuppress = 0;
  keyed(kMsgAirEach);
  const uint32_t each = StdAirPerOutlet();
  m_nMinCount = each ? m_nTotalAir / each + 1 : 1;
  Relayout();
}

// Routes the control notices. List selections take effect at once, rows and columns on each change
// of their text, and the other typed fields when they lose the focus. Notices caused by the
// panel's own writes are recognised by m_busy and passed to the base class.
bool ACD_AKK2::OnCtlNotify(int id, int code, intptr_t arg) {
  if (m_busy) return ADL_CDialog::OnCtlNotify(id, code, arg);
  if (code == CBN_SELCHANGE) {
    switch (id) {
      case IDC_AKK2_METHOD: {
        const int32_t before = m_nMethod;
        m_nMethod = std::max(0, ComboGetCurSel(id));
        if (!Relayout()) {
          warn(kTooManyMethod);
          // Relayout has left the grid alone, so restoring the method and its combo is enough to
          // return to the former state.
          m_nMethod = before;
          m_busy = true;
          ComboSetCurSel(id, before);
          m_busy = false;
        }
        return true;
      }
      case IDC_AKK2_KIND:
        // Set first, because the calls that follow look up the kind's row through it.
        m_nKind = int16_t(std::max(0, ComboGetCurSel(id)));
        if (m_kinds[size_t(m_nKind)].sizeMode == 1 && m_dAreaH > m_dAreaW) m_dOutletAngle = 90;
        ShowKindControls();
        FillSizeLists();
        return true;
      case IDC_AKK2_SIZE: SelectSize(); return true;
      case IDC_AKK2_BOX:
        m_nBoxMode = int16_t(std::max(0, ComboGetCurSel(id)));
        if (m_nBoxMode == 0) {
          // Without a box a lower end has no meaning, so an earlier one is forgotten and does not
          // come back when a box is chosen again.
          m_dBoxBottom = 0;
          m_bBoxBottomSet = 0;
          m_busy = true;
          SetCtlText(IDC_AKK2_BOX_BOTTOM, kNotSet);
          m_busy = false;
        }
        EnableBox();
        PreviewLayout(0x11);
        return true;
      case IDC_AKK2_BOX_L:
      case IDC_AKK2_BOX_W:
      case IDC_AKK2_BOX_H: {
        const int at = ComboGetCurSel(id);
        if (at >= 0) {
          *BoxMember(id) = int32_t(std::atoi(ComboItemText(id, at).c_str()));
          PreviewLayout(0x11);
        }
        return true;
      }
      default: break;
    }
  }
  if ((id == 1345 || id == 1346) && code == ADL_UDN_DELTAPOS) {
    // The spin buttons count 縦 and 横 within 1 to 99; the edit's change recounts the layout.
    const int edit = id == 1345 ? IDC_AKK2_ROWS : IDC_AKK2_COLS;
    // The step arrives in arg; at 99 a step up stays at 99. Writing the text then raises the
    // edit's change notice, which does the recount, so nothing is computed here. The focus goes to
    // the edit first, so that leaving it later triggers CheckAirEach.
    const long v = std::clamp(textLong(CtlText(edit)) + long(arg), 1L, 99L);
    SetFocusCtl(edit);
    SetCtlText(edit, std::to_string(v));
    return true;
  }
  if (id == IDC_AKK2_ROWS || id == IDC_AKK2_COLS) {
    if (code == EN_CHANGE) {
      const std::string t = CtlText(id);
      // A field that is emptied or holds no positive number is refilled at once with the values in
      // use.
      if (textLong(t) <= 0) {
        ShowValues();
        return true;
      }
      // TakeValues overwrites both members, so they are saved for the case that RecountLayout
      // refuses the grid.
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
  if (code == ADL_CBN_KILLFOCUS || code == EN_KILLFOCUS) {
    if (id == IDC_AKK2_BOX_L || id == IDC_AKK2_BOX_W || id == IDC_AKK2_BOX_H) {
      BoxSizeTyped(id);
      return true;
    }
    if (id == IDC_AKK2_FREE_L || id == IDC_AKK2_FREE_W) {
      FreeSizeTyped(id);
      return true;
    }
    if (id == IDC_AKK2_BOX_BOTTOM) {
      BoxBottomTyped();
      return true;
    }
  }
  if (id == IDC_AKK2_ROTATE && code == BN_CLICKED) {
    // Turns the outlets within their cells; the grid itself stays as it is. The angle is relative
    // to the area and is added to the area's own angle when placing.
    m_dOutletAngle = lfigNormlzAng(m_dOutletAngle + 90);
    PreviewLayout(0x11);
    return true;
  }
  if (id == IDC_AKK2_SHIFT && code == BN_CLICKED) {
    m_bShift = m_bShift ? 0 : 1;
    PreviewLayout(0x11);
    return true;
  }
  if (id == IDC_AKK2_SETTINGS && code == BN_CLICKED) {
    OpenSettings();
    return true;
  }
  if (id == IDC_AKK2_TOTAL_AIR && code == EN_KILLFOCUS) {
    const long v = textLong(CtlText(id));
    // Leaving the field without a change must not refit the grid, since that would discard rows
    // and columns set by hand.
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
      // An entry outside 1 to 999999 is replaced by the total that follows from area, ceiling
      // height and air changes.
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
      // Outside 1000 to 30000 the ceiling returns to the height it had when the bar opened, not to
      // the last one entered.
      m_dCeiling = m_dCeilingAtOpen;
      ComputeTotal();
    } else {
      // The new ceiling changes the total and the minimum count before Relayout can judge the
      // grid, so all three values are saved for the way back.
      const double keepH = m_dCeiling;
      const uint32_t keepTotal = m_nTotalAir, keepMin = m_nMinCount;
      m_dCeiling = h;
      ComputeTotal();
      const uint32_t each = StdAirPerOutlet();
      m_nMinCount = each ? m_nTotalAir / each + 1 : 1;
      if (m_nTotalAir < 1 || m_nTotalAir > 999999) {
        warn(kCeilingTotal);
        m_dCeiling = m_dCeilingAtOpen;
        m_nMinCount = keepMin;
        ComputeTotal();
      } else if (Relayout()) {
        // a box lower end must still clear the new ceiling with the outlet's height
        if (m_bBoxBottomSet) BoxBottomTyped();
        return true;
      } else {
        warn(kTooManyCeiling);
        m_dCeiling = keepH;
        m_nTotalAir = keepTotal;
        m_nMinCount = keepMin;
      }
    }
    ShowValues();
    SetFocusCtl(id);
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

// The sheet works on copies of the settings, and they are taken back only after OK. The kind
// tables are handed over by pointer.
void ACD_AKK2::OpenSettings() {
  ACD_AKS4 sheet(CWnd::FromHandle(bwndGetMainFrame()));
  sheet.m_outlets.m_bUnitCMH = m_bUnitCMH;
  sheet.m_outlets.m_pKinds = &m_kinds;
  sheet.m_info.m_bShowInfo = m_bShowInfo;
  sheet.m_info.m_bShowBoxSize = m_bShowBoxSize;
  sheet.m_air.m_dAirChanges = m_dAirChanges;
  if (sheet.DoModal() != IDOK) return;
  m_bShowInfo = int16_t(sheet.m_info.m_bShowInfo);
  m_bShowBoxSize = int16_t(sheet.m_info.m_bShowBoxSize);
  // With the same air change rate the function ends here, so a typed total and a hand-set grid
  // survive a visit to the settings.
  if (sheet.m_air.m_dAirChanges == m_dAirChanges) return;
  const double before = m_dAirChanges;
  m_dAirChanges = sheet.m_air.m_dAirChanges;
  ComputeTotal();
  // A rate that pushes the total out of 1 to 999999 is undone, and the total is computed again
  // from the old rate.
  if (m_nTotalAir == 0 || m_nTotalAir > 999999) {
    warn(kAirChangesTooMany);
    m_dAirChanges = before;
    ComputeTotal();
  }
  ShowValues();
  // Refits the grid to the new total. As a side effect it also puts the size's default box
  // dimensions back.
  SelectSize();
}

// True for a line outlet kind laid as one row along the wider side or one column along the taller
// side; a square area qualifies either way. Decides both the position in Cells and whether the
// shift or the rotate button is shown.
bool ACD_AKK2::SingleLine() const {
  const uint8_t host = m_kinds[size_t(m_nKind)].hostKind;
  if (host != 4 && host != 5) return false;
  return (m_nRows == 1 && m_dAreaH <= m_dAreaW) || (m_nCols == 1 && m_dAreaH >= m_dAreaW);
}

// The centres of the occupied cells, column by column. They are computed in the area's own frame
// and then turned about the origin by m_dAngle, so the result is in sheet orientation. Preview and
// placement both use this list, which keeps them in agreement.
std::vector<tagRPT> ACD_AKK2::Cells() const {
  std::vector<tagRPT> cells;
  if (m_nCols == 0 || m_nRows == 0) return cells;
  double stepX = m_dAreaW / m_nCols, stepY = m_dAreaH / m_nRows;
  double x0 = m_dMinX, y0 = m_dMinY;
  // A single line of line outlets lies at a quarter of the area across it, or at three quarters
  // with "寄り".
  if (SingleLine()) {
    if (m_nRows == 1 && m_dAreaH <= m_dAreaW) {
      // Halving the step moves the centre of the single row from the half to the quarter: with a
      // height of 4000 the step becomes 2000 and the centre 1000. With the shift the start moves
      // by 2000 and the centre lies at 3000.
      stepY /= 2;
      if (m_bShift == 1) y0 += (m_dMaxY - m_dMinY) / 2;
    } else {
      stepX /= 2;
      if (m_bShift == 1) x0 += (m_dMaxX - m_dMinX) / 2;
    }
  }
  const tagRPT origin{0, 0};
  for (uint32_t c = 0; c < m_nCols; ++c) {
    for (uint32_t r = 0; r < m_nRows; ++r) {
      // The two staggered methods take complementary halves of the chequerboard. In a 3 x 3 grid
      // this one keeps the 4 cells with an odd sum and the other the 5 cells with an even sum.
      if (m_nMethod == ACD_AKIKI_STAGGER1 && (c + r) % 2 == 0) continue;
      if (m_nMethod == ACD_AKIKI_STAGGER2 && (c + r) % 2 == 1) continue;
      const tagRPT cell{x0 + stepX / 2 + c * stepX, y0 + stepY / 2 + r * stepY};
      tagRPT at;
      ltransTurnPt(&cell, &origin, m_dAngle, &at);
      cells.push_back(at);
    }
  }
  return cells;
}

std::string ACD_AKK2::OutletFile() {
  return std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) + "ASS00001.NCP";
}

// Shared by preview and placement, so both use the same part and scale. False when the part cannot
// be loaded; the callers then draw nothing.
bool ACD_AKK2::LoadOutletPart(ZCO_CCompDisp* outlet) const {
  const tagACD_AkiOutletKind& k = m_kinds[size_t(m_nKind)];
  if (!outlet->SeqFileToNodeLink(acdAkiOutletCode(k, m_nSize, m_nBoxMode != 0).c_str(), OutletFile().c_str())) return false;
  // The free sizes are drawn with a face of 100 x 100.
  if (k.sizeMode == 3) {
    ZCO_ScaleRec sc;
    sc.fx = m_nFreeL / 100.0;
    sc.fy = m_nFreeW / 100.0;
    bobjSend(outlet->GetPartNode(), ZCO_MSG_SCALE, &sc);
  }
  return true;
}

// Collects the drawing forms of a single outlet about its own origin, with the box outline if
// there is one, and turns them by the outlet angle. PreviewLayout repeats the result at the cells,
// so the part is loaded once and not per cell.
bool ACD_AKK2::BuildOutletForms(B_CListForm* list) {
  // Switched off while the part is loaded and drawn; both ways out of the function have to switch
  // it on again.
  acdSetSysNotify86(0);
  ZCO_CCompDisp outlet;
  if (!LoadOutletPart(&outlet)) {
    acdSetSysNotify86(1);
    return false;
  }
  B_FigNode* part = outlet.GetPartNode();
  BGB_CZum* zum = bgbZidToPtr(m_zid ? m_zid : BGB_sCSys.curZid);
  B_CListForm own;
  lmtransPush();
  // Starting from the identity keeps a transform left by the caller out of the collected forms;
  // the matching pop restores it.
  lmtransSetIdentity();
  ZCO_DrawFormsRec rq;
  rq.sheet = zum ? zum->firstSheet : nullptr;
  rq.forms = &own;
  bobjSend(part, ZCO_MSG_DRAW_FORMS, &rq);
  if (m_nBoxMode) {
    // Half sizes, because the outline is centred on the outlet: a box of 400 reaches 200 to either
    // side. The division is in integers, so an odd size loses half a unit per side.
    const double l = acdAkiToDrawLength(m_boxL / 2), w = acdAkiToDrawLength(m_boxW / 2);
    B_CFormVctPt box;
    box.SetDefault(56);
    for (const tagRPT3& c : {tagRPT3{-l, -w, 0}, tagRPT3{l, -w, 0}, tagRPT3{l, w, 0}, tagRPT3{-l, w, 0}, tagRPT3{-l, -w, 0}})
      box.Add(c);
    own.Entry(box);
  }
  // Set after the forms have been collected, so the turn acts once, during the copy into the
  // caller's list.
  lmtransSetTurn(m_dOutletAngle, nullptr);
  acdCopyFormsTransformed(own, list);
  lmtransPop();
  acdSetSysNotify86(1);
  return true;
}

// Bit 0 erases the old preview and either bit of 0x30 draws a new one; 0x11 therefore replaces it
// and 1 just removes it. Without rows or columns nothing is drawn.
void ACD_AKK2::PreviewLayout(int flags) {
  if (flags & 1) erasePreview();
  if (!(flags & 0x30) || m_nCols == 0 || m_nRows == 0) return;
  // Every redraw checks the buttons again, because a change of kind, rows or columns can make the
  // layout a single line or end one.
  ShowCtl(IDC_AKK2_SHIFT, SingleLine());
  ShowCtl(IDC_AKK2_ROTATE, !SingleLine());
  // An m_zid of 0 stands for the current one.
  BGB_CZum* zum = bgbZidToPtr(m_zid ? m_zid : BGB_sCSys.curZid);
  if (!zum) return;
  B_CListForm outlet;
  if (!BuildOutletForms(&outlet)) return;
  // Each outlet is shown at its cell, turned with the area.
  B_CListForm list;
  for (const tagRPT& at : Cells()) {
    lmtransPush();
    // The turn must come before the move: the cell position is already turned with the area, so
    // the outlet is turned about its own origin and then carried there.
    lmtransSetTurn(m_dAngle, nullptr);
    lmtransOpeMove(&at, 0);
    acdCopyFormsTransformed(outlet, &list);
    lmtransPop();
  }
  BDP_CTempInf info;
  info.SetLockColor(0x7f100012);
  // The handle is kept for erasePreview; it is the only way to remove these temporary figures
  // later.
  s_preview = bdspTempFig(zum->zid, &info, &list, 0);
}

// Creates the real figures. Parts, levels, scales and the attribute record are prepared once
// before the loop, and nothing is placed if the outlet or a required box part fails to load.
void ACD_AKK2::PlaceLayout(int flags) {
  if (!(flags & 0x30) || m_nCols == 0 || m_nRows == 0) return;
  BGB_CZum* zum = bgbZidToPtr(m_zid ? m_zid : BGB_sCSys.curZid);
  BGB_CSheet* sheet = zum ? zum->firstSheet : nullptr;
  if (!sheet) return;
  const tagACD_AkiOutletKind& k = m_kinds[size_t(m_nKind)];
  const tagACD_AkiOutletSize& s = k.sizes[size_t(m_nSize)];
  ZCO_CCompDisp outlet, box;
  if (!LoadOutletPart(&outlet)) return;
  const bool line = k.hostKind == 4 || k.hostKind == 5;
  if (m_nBoxMode && !box.SeqFileToNodeLink(line ? "A0W10%BLCL_BOX" : "A0W10%BOX_BASE", OutletFile().c_str())) return;
  B_FigNode* part = outlet.GetPartNode();
  // The outlet stands above the ceiling by its height; its box stands there too unless the
  // box is given a lower end of its own.
  ZCO_LevelRec level;
  level.level = m_dCeiling + CurrentHeight();
  level.flag = 1;
  bobjSend(part, ZCO_MSG_LEVEL_SET, &level);
  // Changed after the outlet has received its level, so a separate lower end affects the box
  // alone.
  if (m_bBoxBottomSet) level.level = m_dBoxBottom;
  if (m_nBoxMode) {
    ZCO_ScaleRec sc;
    // The scale is the size over 100, so a length of 400 gives a factor of 4.
    sc.fx = m_boxL / 100.0;
    sc.fy = m_boxW / 100.0;
    sc.fz = m_boxH / 100.0;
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
    // The same choice of index as in BuildOutletTables: list position for neck sizes, host model
    // for line outlets. The free sizes store their length and width instead.
    rec.SetKataban(uint8_t(k.sizeMode == 0 ? m_nSize : s.model));
  }
  // Without a box the dimensions stay at the zero the record was initialised with, although the
  // members may still hold values.
  if (m_nBoxMode) {
    rec.boxL = uint32_t(m_boxL);
    rec.boxW = uint32_t(m_boxW);
    rec.boxH = uint32_t(m_boxH);
  }
  const BFG_AttrInfo header{48, ZCO_ALT_TANEMO, 0};
  // The preview applies the same two turns one after the other, so the placed outlets match it.
  const double turn = m_dOutletAngle + m_dAngle;
  // The list describes the latest placement alone. Outlets that could not be drawn are left out,
  // so it can be shorter than the list of cells.
  m_placed.clear();
  // Stays in force to the end of the function, and so covers the information block too.
  ACC_CMainDataGuard guard(0, 1);
  for (const tagRPT& at : Cells()) {
    B_FigNode* placed = outlet.DrawProc(sheet, at, turn);
    if (!placed) continue;
    bfigAltAttrAdd(placed, &header, &rec);
    // Each outlet takes its share of the air volume at its ports.
    for (int i = 0; B_FigNode* child = bfigNodeChild(placed, i); ++i) {
      // The kind is in the low 16 bits; the upper bits have to be masked off before the
      // comparison.
      if ((child->kind & 0xFFFFu) != FIG_KIND_PORT) continue;
      ZOB_CConnectAttrParm port{};
      // The record is read, changed in its flow and written back, so the port's other values are
      // kept. A port without a readable record is skipped.
      if (bobjSend(child, ZFG_MSG_PORT_RECORD_GET, &port) != 0) continue;
      // Integer division, so 800 over 3 outlets gives 266. The full share of the outlet goes to
      // each of its ports.
      port.flow = m_nCount ? double(m_nTotalAir / m_nCount) : 0.0;
      bobjSend(child, ZFG_MSG_PORT_RECORD_SET, &port);
    }
    m_placed.push_back(placed);
    // Drawn at the same point and angle as the outlet; the box figure is not entered in m_placed.
    if (m_nBoxMode) box.DrawProc(sheet, at, turn);
  }
  if (m_bShowInfo) PlaceInfo(sheet);
}

// The information block beside the area: the room, the outlet, its box and the air per outlet,
// with the number of outlets beside it.
void ACD_AKK2::PlaceInfo(BGB_CSheet* sheet) {
  const tagACD_AkiOutletKind& k = m_kinds[size_t(m_nKind)];
  const tagACD_AkiOutletSize& s = k.sizes[size_t(m_nSize)];
  // The line breaks added from here on are counted later to space the ruled lines, so each row of
  // the block must contribute exactly one.
  std::string text = "室名\n";
  text += k.sizeMode == 0 ? std::string("ｱﾈﾓ ") + k.name + "\n" : std::string(k.name) + "\n";
  text += k.sizeMode == 3 ? std::to_string(m_nFreeL) + "×" + std::to_string(m_nFreeW) : s.name;
  if (m_nBoxMode == 2) text += "(消音BOX付き)";
  else if (m_nBoxMode == 1) text += "(BOX付き)";
  else if (m_bShowBoxSize) text += "(BOXなし)";
  if (m_nBoxMode && m_bShowBoxSize) {
    char box[96];
    std::snprintf(box, sizeof box, m_nBoxMode == 2 ? "\n消音BOX:%d^UL×%d^UW×%d^UH" : "\nBOX:%d^UL×%d^UW×%d^UH", m_boxL,
                  m_boxW, m_boxH);
    text += box;
  }
  // Takes the figure and unit as the bar displays them, so the block agrees with the panel's
  // rounding.
  text += "\n" + CtlText(IDC_AKK2_AIR_EACH) + " " + CtlText(IDC_AKK2_UNIT) + "\n";
  // The block hangs on the corner of smallest X and largest Y, turned in the same way as the
  // cells.
  const tagRPT origin{0, 0}, corner{m_dMinX, m_dMaxY};
  tagRPT at;
  ltransTurnPt(&corner, &origin, m_dAngle, &at);
  BGB_CZum* zum = bgbZidToPtr(m_zid ? m_zid : BGB_sCSys.curZid);
  B_CFormString str(text);
  str.attr.SetCurrent(FIG_KIND_TEXT, zum, 1);
  str.str.x = at.x;
  str.str.y = at.y;
  str.str.angle = m_dAngle;
  str.str.height = 2.5;
  str.str.width = 2.5;
  // Clears bits 16 to 19 before setting the multi-line layout, so that an earlier setting in that
  // group does not mix with it.
  str.str.flags = (str.str.flags & ~0xF0000u) | BSTR_MULTILINE;
  std::vector<B_FigNode*> made;
  B_FigNode* textFig = bobjCreate(sheet, FIG_KIND_TEXT, 5, &str, 1);
  // Without the text there is nothing to frame, so the block is dropped entirely.
  if (!textFig) return;
  made.push_back(textFig);
  acdTextTakeUserStringAttr(textFig, str.attr);
  // The frame around the text's extent, a line between its lines, the count beside it: all
  // turned with the text.
  {
    tagRPT corner4[4];
    acdStringFrame(corner4, str, zum);
    B_CFormVctPt frame;
    acdStdAttrInitKind56(&frame, zum);
    for (const tagRPT& p : corner4) frame.Add(tagRPT3{p.x, p.y, 0});
    // Repeating the first point closes the frame.
    frame.Add(frame.GetPt(0));
    if (B_FigNode* f = bobjCreate(sheet, 0x38, 5, &frame, 1)) made.push_back(f);
    // Four rows normally and five when the box size is listed, which gives three or four
    // separators.
    const int lines = int(std::count(text.begin(), text.end(), '\n'));
    // The side from the first to the last corner is the height of the text block; divided by the
    // row count it gives the row pitch.
    const double d = lines > 0 ? std::hypot(corner4[3].x - corner4[0].x, corner4[3].y - corner4[0].y) / lines : 0;
    // The top edge runs from the first corner to the second: the lines lie to its right.
    B_CSeg sep(corner4[0], corner4[1]);
    for (int k = 1; k < lines; ++k) {
      // Steps on from the previous separator, so the offset is one row pitch and not a multiple of
      // it.
      sep = sep.Paral(-d);
      B_CFormVctPt line;
      line.SetDefault(16);
      acdStdAttrInitKind16(&line, zum);
      line.Add(tagRPT3{sep.s.x, sep.s.y, 0});
      line.Add(tagRPT3{sep.e.x, sep.e.y, 0});
      if (B_FigNode* f = bobjCreate(sheet, 0x10, 5, &line, 1)) made.push_back(f);
    }
    B_CFormString count(format("×%.0f\n", double(m_nCount)));
    count.attr = str.attr;
    count.str = str.str;
    // The second corner is the far end of the top edge, which puts the count directly beside the
    // frame. Style, size and angle are copied from the main text.
    count.str.x = corner4[1].x;
    count.str.y = corner4[1].y;
    count.str.flags = (str.str.flags & ~0xF0000u) | BSTR_ALIGN_TOP;
    if (B_FigNode* f = bobjCreate(sheet, FIG_KIND_TEXT, 5, &count, 1)) made.push_back(f);
  }
  // Combines text, frame, separators and count into one group; figures that could not be created
  // are not in the list.
  bobjGroup(0x150, int(made.size()), made.data());
}
