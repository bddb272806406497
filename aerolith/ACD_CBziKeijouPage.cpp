// The fitting representation page of the drawing-settings sheet (see ACD_CBziKeijouPage.h).
#include "ACD_CBziKeijouPage.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>

#include "ACC_Bsubset1.h"
#include "ACD_CDrawSheet.h"
#include "AIF_Sub1.h"
#include "codekit.h"
#include "framekit.h"
#include "corekit.h"
#include "geomkit.h"
#include "ventui.h"
#include "zco_compdisp.h"
#include "zfg_reibai.h"
#include "zflcode.h"
#include "zgb_general.h"

namespace {
using K = ADL_CtlKind;

const ADL_CtlDef kControls[] = {
    {3143, K::Group, "継手形状", 7, 4, 245, 40, false, nullptr, false},
    {IDC_KEIJOU_RECT_LABEL, K::Static, "", 12, 16, 50, 8, false, nullptr, false},
    {IDC_KEIJOU_RECT, K::ComboList, "", 70, 14, 60, 40, false, "同径\n異径", false},
    {IDC_KEIJOU_PIPE_LABEL, K::Static, "", 12, 30, 50, 8, false, nullptr, false},
    {IDC_KEIJOU_PIPE, K::ComboList, "", 70, 28, 60, 40, false, "同径\n異径", false},
    {3144, K::Group, "配管継手変換", 7, 48, 245, 80, false, nullptr, false},
    {IDC_KEIJOU_CONVERT, K::Check, "変換処理", 12, 60, 50, 10, false, nullptr, false},
    {1124, K::Static, "変換境界径：", 70, 61, 45, 8, false, nullptr, false},
    {IDC_KEIJOU_BOUND, K::ComboEdit, nullptr, 118, 59, 40, 100, false, nullptr, false},
    {1126, K::Static, "[A]", 162, 61, 15, 8, false, nullptr, false},
    {3109, K::Static, "*境界径以下は Aで作図", 12, 76, 120, 8, false, nullptr, false},
    {3111, K::Static, "A", 12, 92, 10, 8, false, nullptr, false},
    {IDC_KEIJOU_JOINT_A, K::ComboList, nullptr, 25, 90, 110, 100, false, nullptr, false},
    {1130, K::Static, "↓↑", 140, 100, 15, 8, false, nullptr, false},
    {3110, K::Static, "B", 12, 110, 10, 8, false, nullptr, false},
    {IDC_KEIJOU_JOINT_B, K::ComboList, nullptr, 25, 108, 110, 100, false, nullptr, false},
    {3291, K::Group, "冷媒管", 7, 132, 245, 75, false, nullptr, false},
    {IDC_KEIJOU_BRANCH1, K::Radio, "分岐１", 12, 144, 50, 10, false, nullptr, false},
    {IDC_KEIJOU_BRANCH2, K::Radio, "分岐２", 90, 144, 50, 10, false, nullptr, false},
    {IDC_KEIJOU_BRANCH_USER, K::Radio, "ユーザ設定分岐", 168, 144, 70, 10, false, nullptr, false},
    {3287, K::Static, "", 12, 156, 60, 40, false, nullptr, false},
    {3288, K::Static, "", 90, 156, 60, 40, false, nullptr, false},
    {3289, K::Static, "", 168, 156, 60, 30, false, nullptr, false},
    {IDC_KEIJOU_USER_SET, K::Button, "設定...", 168, 190, 50, 13, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate{ACD_BZIKEIJOUPAGE_TEMPLATE, "部材表現（継手）", 260, 210, "ＭＳ Ｐゴシック", 9, kControls,
                                static_cast<int>(std::size(kControls))};

// The controls that enableConversion greys out. The check box itself is not among them, so the
// conversion can still be switched on again.
constexpr int kConversionCtls[] = {1124, IDC_KEIJOU_BOUND, 1126, IDC_KEIJOU_JOINT_A, 1130, IDC_KEIJOU_JOINT_B,
                                   3109, 3110, 3111};

// An initializer_list does not own its elements. They live as long as kBounds because the rows are
// initialised in place; a row filled in later by assignment would point at dead arrays.
struct BoundRow {
  std::initializer_list<const char*> codes;
  std::initializer_list<int> sizes;
};
// acdKeijouBoundaries stops at the first row that holds the code, so a code belongs in one row
// only. The sizes run upwards, and that is the order in which they are added to the box.
const BoundRow kBounds[] = {
    {{"JNEJ", "JYOS", "JVLP", "JDRN", "JFMY", "JFM1", "JFM2", "JFYO", "JFY8", "JFY2", "JFY6", "JSW4", "JSWP",
      "JSW1", "JSWX", "JOMB", "JTAY", "JTOP", "JWVL", "JYDS", "JYD2", "JMRJ", "JFV2", "JSAS", "JTNY"},
     {6, 8, 10, 15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 175, 200, 225, 250, 300, 350, 400, 450, 500}},
    {{"JCDM"}, {50, 75, 100, 125, 150, 200, 250, 300}},
    {{"JDVP"}, {13, 16, 20, 25, 30, 40, 50, 65, 75, 100, 125, 150, 200, 250, 300, 350, 400, 450, 500, 600, 700, 800}},
    {{"JDOU"}, {8, 10, 15, 17, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150}},
    {{"JSY1", "JSYO", "JSY2", "JSY4", "JSY8", "JFSY", "JFS1", "JFS2", "JFS4", "JMRC", "JNIC"},
     {6, 8, 10, 15, 20, 25, 32, 40, 50, 65, 80, 90, 100, 125, 150, 200, 250, 300}},
    {{"JMDJ", "JARF"}, {40, 50, 65, 80, 100, 125, 150, 200}},
    {{"JTMP"}, {40, 50, 65, 75, 100, 125, 150}},
    {{"JTSP"}, {13, 16, 20, 25, 30, 40, 50, 65, 75, 100, 125, 150, 200, 250, 300}},
    {{"JHTL", "JHTV"}, {15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150}},
    {{"JFVP"}, {10, 15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300, 350, 400, 450, 500, 600, 700, 800, 900, 1000}},
    {{"JCNM"}, {50, 75, 100, 125}},
    {{"JPBP", "JSPJ"}, {10, 13, 20, 25, 30, 40, 50, 65, 75, 100, 125, 150, 200, 250, 300}},
    {{"JHUM"},
     {75, 100, 125, 150, 200, 250, 300, 350, 400, 450, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1350, 1500, 1650, 1800,
      2000}},
};

// The joint codes sit in four-byte fields that need not end in a zero, so the length is capped at
// four. A null pointer gives an empty string.
std::string code4(const char* code) { return code ? std::string(code, strnlen(code, 4)) : std::string(); }

void message(uint32_t code) {
  if (bmsgSet(code, 4, nullptr, 0)) bmsgDispMsgBox(0);
}
}  // namespace

// Returns the sizes offered as boundary for a joint family, or an empty list for an unknown code,
// in which case fillBoundaries shows the number as plain text. JVLP takes its row up to 500 and
// then gets 550, 600 and so on to 1500, twenty sizes more.
std::vector<int> acdKeijouBoundaries(const char* jointCode) {
  const std::string c = code4(jointCode);
  std::vector<int> out;
  for (const BoundRow& row : kBounds) {
    bool hit = false;
    for (const char* k : row.codes) hit = hit || c == k;
    if (!hit) continue;
    out.assign(row.sizes.begin(), row.sizes.end());
    // The valves go on up to 1500.
    if (c == "JVLP")
      for (int s = 550; s <= 1500; s += 50) out.push_back(s);
    break;
  }
  return out;
}

// Reads the joint families once. m_codes and m_names run in parallel, and a position in them is
// what the joint boxes carry as item data, so the two must not be reordered or changed separately.
ACD_CBziKeijouPage::ACD_CBziKeijouPage() : ACD_CDrawPropertyPage(&kTemplate) {
  ZFL_CTugiteCode joints(static_cast<int16_t>(0xFFFF));
  for (int i = 0; i < joints.GetNum(); ++i) {
    const tagZFL_CodeMS_Tugite* t = joints.GetData(i);
    m_codes.push_back(std::string(t->code, strnlen(t->code, sizeof t->code)));
    m_names.push_back(std::string(t->name, strnlen(t->name, sizeof t->name)));
  }
}

void ACD_CBziKeijouPage::DoDataExchange(CDataExchange* pDX) {
  ACD_CDrawPropertyPage::DoDataExchange(pDX);
  // The choice comes out as 0, 1 or 2, or -1 with no button marked. It is exchanged before the
  // boundary, so branch is already up to date when the boundary fails its check; the radio handler
  // in OnCtlNotify depends on that.
  DDX_Radio(pDX, IDC_KEIJOU_BRANCH1, branch);
  DDX_Text(pDX, IDC_KEIJOU_BOUND, boundary);
  // The upper limit also keeps the cast to 16 bits in StoreSettings free of loss.
  DDV_MinMaxInt(pDX, boundary, 0, 9999);
}

BOOL ACD_CBziKeijouPage::OnInitDialog() {
  ACD_CDrawPropertyPage::OnInitDialog();
  if (!m_whole) return TRUE;
  ReloadShapes(*m_whole);
  ReloadConversion(*m_whole);
  ReloadBranch(*m_whole);
  // Comes last because the reload calls set branch and boundary, which this writes to the
  // controls.
  UpdateData(FALSE);
  return TRUE;
}

// The three Reload methods share one pattern. A record other than the working one has its part
// copied over first, which works without a window too; then the controls are filled from the
// working record. Passing the working record itself only refreshes the controls.
void ACD_CBziKeijouPage::ReloadShapes(const ZGB_CShoki& record) {
  if (!m_whole) return;
  if (&record != m_whole) {
    zgbSetGeneralByte(m_whole, ZGB_OFS_FITTING_SHAPE_RECT, zgbGeneralByte(&record, ZGB_OFS_FITTING_SHAPE_RECT));
    zgbSetGeneralByte(m_whole, ZGB_OFS_FITTING_SHAPE_PIPE, zgbGeneralByte(&record, ZGB_OFS_FITTING_SHAPE_PIPE));
  }
  if (!HasWindow()) return;
  SetCtlText(IDC_KEIJOU_RECT_LABEL, "角ダクト(&D):");
  SetCtlText(IDC_KEIJOU_PIPE_LABEL, "配管(&P):");
  // Just a stored 1 selects the second entry, 異径; any other value shows as 同径. StoreSettings
  // writes back 0 or 1 by the same rule.
  ComboSetCurSel(IDC_KEIJOU_RECT, zgbGeneralByte(m_whole, ZGB_OFS_FITTING_SHAPE_RECT) == 1 ? 1 : 0);
  ComboSetCurSel(IDC_KEIJOU_PIPE, zgbGeneralByte(m_whole, ZGB_OFS_FITTING_SHAPE_PIPE) == 1 ? 1 : 0);
}

void ACD_CBziKeijouPage::enableConversion() {
  const bool on = IsCtlChecked(IDC_KEIJOU_CONVERT) == 1;
  for (int id : kConversionCtls) EnableCtl(id, on);
}

// Fills the boundary box for one family and shows the wanted size, selected when the family has it
// and as typed text when not. For JCDM, 100 is selected, while 65 is not in its row and is written
// into the edit part.
void ACD_CBziKeijouPage::fillBoundaries(const char* code, int wanted) {
  ComboReset(IDC_KEIJOU_BOUND);
  int at = -1;
  for (int s : acdKeijouBoundaries(code)) {
    const int i = ComboAdd(IDC_KEIJOU_BOUND, std::to_string(s));
    if (s == wanted) at = i;
  }
  ComboSetCurSel(IDC_KEIJOU_BOUND, at);
  // Keeps the member in step with the box, so a later UpdateData(FALSE) does not bring back the
  // previous number.
  boundary = wanted;
  // Must follow ComboSetCurSel, since selecting -1 clears the edit part of the box.
  if (at < 0) SetCtlText(IDC_KEIJOU_BOUND, std::to_string(wanted));
}

// Fills both boxes with the same families in the same order, which sameJoints relies on. Box A
// stands for the sizes up to the boundary (jointFamilySmall), box B for those above it
// (jointFamilyLarge). A stored code that is not in the list leaves its box without a selection,
// and StoreSettings then returns 0.
void ACD_CBziKeijouPage::fillJoints() {
  const ZGB_CBziDisp& d = m_whole->bziDisp;
  for (int id : {IDC_KEIJOU_JOINT_A, IDC_KEIJOU_JOINT_B}) {
    ComboReset(id);
    const std::string want = code4(id == IDC_KEIJOU_JOINT_A ? d.jointFamilySmall : d.jointFamilyLarge);
    int at = -1;
    for (size_t i = 0; i < m_codes.size(); ++i) {
      // The item data is the index into m_codes, so a selection can be turned back into its code
      // whatever its position in the box.
      const int k = ComboAdd(id, m_names[i], i);
      if (at < 0 && code4(m_codes[i].c_str()) == want) at = k;
    }
    ComboSetCurSel(id, at);
  }
}

void ACD_CBziKeijouPage::ReloadConversion(const ZGB_CShoki& record) {
  if (!m_whole) return;
  if (&record != m_whole) {
    ZGB_CBziDisp& w = m_whole->bziDisp;
    w.jointSwitchOn = record.bziDisp.jointSwitchOn;
    w.jointSwitchLimit = record.bziDisp.jointSwitchLimit;
    std::memcpy(w.jointFamilySmall, record.bziDisp.jointFamilySmall, sizeof w.jointFamilySmall);
    std::memcpy(w.jointFamilyLarge, record.bziDisp.jointFamilyLarge, sizeof w.jointFamilyLarge);
  }
  if (!HasWindow()) return;
  CheckCtl(IDC_KEIJOU_CONVERT, m_whole->bziDisp.jointSwitchOn == 1 ? 1 : 0);
  // Reads the check box, so it has to come after the line that sets it.
  enableConversion();
  // The sizes offered follow family A, the one drawn up to the boundary.
  fillBoundaries(m_whole->bziDisp.jointFamilySmall, m_whole->bziDisp.jointSwitchLimit);
  fillJoints();
}

void ACD_CBziKeijouPage::ReloadBranch(const ZGB_CShoki& record) {
  if (!m_whole) return;
  if (&record != m_whole) m_whole->reibai = record.reibai;
  if (!HasWindow()) return;
  const ZGB_CReibai& r = m_whole->reibai;
  // A stored value above 2 has no radio button and is shown as the first branch.
  branch = r.GetBunkiKbn() <= 2 ? r.GetBunkiKbn() : 0;
  EnableCtl(IDC_KEIJOU_USER_SET, branch == 2);
  userKitCode = r.GetCompCode();
  userKitLibrary = r.GetStockKeyCode();
  SetCtlText(3289, userKitCode);
}

namespace {

tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return tagRPT3{a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return tagRPT3{a.x + b.x, a.y + b.y, a.z + b.z}; }
double length(const tagRPT3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
tagRPT3 unit(const tagRPT3& v) {
  const double l = length(v);
  // A vector of length zero is returned unchanged, which avoids the division. The sums below then
  // do not cancel against a real direction, so a port end lying on port 0's end fails the test
  // against d0.
  return l > 0 ? tagRPT3{v.x / l, v.y / l, v.z / l} : v;
}
bool zeroLength(const tagRPT3& v) { return lfigCmpr0D(length(v)) == 0; }

}  // namespace

// Tests whether a part has the four-port form a refrigerant branch needs. With port 0 ending at
// the origin and pointing along (1,0,0), an accepted part has an opposite port pointing along
// (-1,0,0) whose end lies at, say, (-5,0,0), and two further ends such as (0,3,0) and (0,-3,0).
// Each step below rules out one departure from this, and the first failure ends the test.
bool acdIsUserBranchShape(B_FigNode* part) {
  const Z_CComp comp(part);
  if (comp.GetTapNum() != 4) return false;
  for (int i = 0; i < 4; ++i)
    if (comp.GetTapKanKbn(i) != 0x3000) return false;
  const tagRPT3 base = comp.GetCompRptDisPosBase3D(), s0 = comp.GetTapPtS(0), e0 = comp.GetTapPtE(0);
  // Port 0 has to end at the part's base point, which makes it the reference for the other ports.
  if (!lchkpos3dPtPt(&e0, &base)) return false;
  const tagRPT3 d0 = unit(sub(e0, s0));
  // Port 0 must run level. With the height tests in the loop, this holds the whole branch in one
  // horizontal plane.
  if (lfigCmpr0D(d0.z) != 0) return false;
  // Every other port lies at port 0's height and points its way, or against it (the last such
  // port is the opposite one).
  int v = -1;
  for (int j = 1; j < 4; ++j) {
    const tagRPT3 sj = comp.GetTapPtS(j), ej = comp.GetTapPtE(j);
    if (lfigCmpr1D(ej.z, e0.z) != 0 || lfigCmpr1D(sj.z, s0.z) != 0) return false;
    const tagRPT3 dj = unit(sub(ej, sj));
    // Two opposite unit vectors add up to zero, and that marks the opposite port; any other port
    // must point exactly as port 0 does.
    if (!zeroLength(add(d0, dj))) {
      if (!lchkpos3dPtPt(&dj, &d0)) return false;
    } else {
      v = j;
    }
  }
  if (v < 0) return false;
  const tagRPT3 ev = comp.GetTapPtE(v);
  // Seen from port 0's end, the opposite port's end must lie against port 0's direction. In the
  // example above, (-5,0,0) gives (-1,0,0), which cancels (1,0,0).
  if (!zeroLength(add(unit(sub(ev, e0)), d0))) return false;
  // Picks the two ports that are neither 0 nor v: for v = 1 they are 3 and 2. Their order does not
  // affect the tests below.
  const int a = v == 1 ? 3 : v == 2 ? 1 : 2, b = v == 1 ? 2 : v == 2 ? 3 : 1;
  const tagRPT3 ea = comp.GetTapPtE(a), eb = comp.GetTapPtE(b);
  const tagRPT3 ba = unit(sub(ea, eb));
  // A dot product of zero means the line joining the two remaining ends is at right angles to port
  // 0.
  if (lfigCmpr0D(ba.x * d0.x + ba.y * d0.y + ba.z * d0.z) != 0) return false;
  // The directions from port 0's end to the two ends must cancel, so the ends lie on one line
  // through it, on opposite sides.
  return zeroLength(add(unit(sub(ea, e0)), unit(sub(eb, e0))));
}

// "設定...": the parts library opens on the user branch's library; the part chosen is loaded
// apart from the drawing and taken when its ports make a branch, else the library opens again
// (with the message) until a branch is chosen or the choice is given up.
void ACD_CBziKeijouPage::chooseUserBranch() {
  for (;;) {
    // Each round builds a fresh dialog, so a refused part leaves nothing behind in the next one.
    AIF_Subset_Sel dlg(CWnd::FromHandle(m_hWnd), 0);
    dlg.m_strCaption = "分岐部品選択";
    dlg.m_nContextId = 4557;
    accLoadSubsetRegData(&AGB_sCSys, &dlg.m_RegData);
    CIF_Subset_DB libraries;
    libraries.Load();
    // The saved position is replaced only when the branch's library is still in the list;
    // otherwise the dialog opens where the loaded registry data puts it.
    if (!userKitLibrary.empty() && libraries.Find(userKitLibrary.c_str()) >= 0) {
      for (uint8_t& c : dlg.m_RegData.cls) c = 0;
      std::snprintf(dlg.m_RegData.deskCode, sizeof dlg.m_RegData.deskCode, "%s", userKitLibrary.c_str());
    }
    if (dlg.DoModal() != IDOK) return;
    const std::string file = dlg.GetCompFile().str(), code = dlg.GetPartCode().str();
    // The library of the part is its component file's name, which the branch is found by.
    const size_t slash = file.find_last_of("\\/");
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    // The library name ends at the first dot: a path ending in \KIT01.dat gives the name KIT01.dat
    // and the library KIT01. Without a dot the whole name is used.
    const std::string library = name.substr(0, name.find('.'));
    ZCO_CCompDisp loaded;
    if (!loaded.SeqFileToNodeLink(code.c_str(), file.c_str())) {
      message(ACD_MSG_KEIJOU_BRANCH_LOAD);
      continue;
    }
    if (!acdIsUserBranchShape(loaded.GetPartNode())) {
      message(ACD_MSG_KEIJOU_BRANCH_SHAPE);
      continue;
    }
    // Set only after the part has loaded and passed the shape test, so giving up or a refused part
    // keeps the earlier choice.
    userKitCode = code;
    userKitLibrary = library;
    SetCtlText(3289, name + "\n" + code);
    SetModified(TRUE);
    UpdateData(FALSE);
    return;
  }
}

// Comparing positions is enough because fillJoints gives both boxes the same list. Two empty
// selections do not count as the same joint.
bool ACD_CBziKeijouPage::sameJoints() const {
  const int a = ComboGetCurSel(IDC_KEIJOU_JOINT_A), b = ComboGetCurSel(IDC_KEIJOU_JOINT_B);
  return a >= 0 && a == b;
}

// The user branch can be shown when its kit is found in its library (the system's kit stands in
// for none named).
bool ACD_CBziKeijouPage::userBranchShown() const {
  // The trial runs on a copy, so the working record keeps its branch settings whatever the result.
  // GetBunkInfo returning 0 is taken as found.
  ZGB_CReibai r = m_whole->reibai;
  r.SetCompCode(userKitCode.c_str());
  r.SetStockKeyCode(userKitLibrary.c_str());
  r.SetBunkiKbn(2);
  std::string name, file;
  return r.GetBunkInfo(nullptr, &name, &file, 0) == 0;
}

// Keeps the user on the page while an entry is out of range, or while the conversion is on with
// the same joint for A and B, where the boundary would make no difference.
BOOL ACD_CBziKeijouPage::OnKillActive() {
  if (!UpdateData(TRUE)) return FALSE;
  if (IsCtlChecked(IDC_KEIJOU_CONVERT) == 1 && sameJoints()) {
    message(ACD_MSG_KEIJOU_SAME_JOINT);
    return FALSE;
  }
  return ADL_CPropertyPage::OnKillActive();
}

// Returns 1 when the settings are stored, or when there is no window or working record; 0 refuses
// the page. The user branch is looked up before anything is written.
int ACD_CBziKeijouPage::StoreSettings() {
  if (!m_whole || !HasWindow()) return 1;
  if (!UpdateData(TRUE)) return 0;
  if (branch == 2 && !userBranchShown()) {
    message(ACD_MSG_KEIJOU_NO_BRANCH);
    return 0;
  }
  ZGB_CReibai& r = m_whole->reibai;
  // A branch of -1, no button marked, is stored as 0.
  r.SetBunkiKbn(static_cast<uint8_t>(branch < 0 ? 0 : branch));
  r.SetCompCode(userKitCode.c_str());
  r.SetStockKeyCode(userKitLibrary.c_str());
  const int rect = ComboGetCurSel(IDC_KEIJOU_RECT), pipe = ComboGetCurSel(IDC_KEIJOU_PIPE);
  zgbSetGeneralByte(m_whole, ZGB_OFS_FITTING_SHAPE_RECT, static_cast<uint8_t>(rect == 1 ? 1 : 0));
  zgbSetGeneralByte(m_whole, ZGB_OFS_FITTING_SHAPE_PIPE, static_cast<uint8_t>(pipe == 1 ? 1 : 0));
  ZGB_CBziDisp& d = m_whole->bziDisp;
  const bool on = IsCtlChecked(IDC_KEIJOU_CONVERT) == 1;
  d.jointSwitchOn = on ? 1 : 0;
  d.jointSwitchLimit = static_cast<int16_t>(boundary);
  if (on && sameJoints()) {
    message(ACD_MSG_KEIJOU_SAME_JOINT);
    return 0;
  }
  const int a = ComboGetCurSel(IDC_KEIJOU_JOINT_A), b = ComboGetCurSel(IDC_KEIJOU_JOINT_B);
  // Both joints are needed even with the conversion off, since their codes are written in either
  // case.
  if (a < 0 || b < 0) return 0;
  // The fields are cleared first so that a code shorter than four characters leaves no rest of the
  // previous one behind it.
  std::memset(d.jointFamilySmall, 0, sizeof d.jointFamilySmall);
  std::memset(d.jointFamilyLarge, 0, sizeof d.jointFamilyLarge);
  // The item data gives the index into m_codes; the selected position alone would not be enough if
  // the box ordered its entries differently.
  lstrCopyField(d.jointFamilySmall, m_codes[ComboItemData(IDC_KEIJOU_JOINT_A, a)].c_str(), 4);
  lstrCopyField(d.jointFamilyLarge, m_codes[ComboItemData(IDC_KEIJOU_JOINT_B, b)].c_str(), 4);
  return 1;
}

bool ACD_CBziKeijouPage::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_KEIJOU_JOINT_A && code == CBN_SELCHANGE) {
    const int a = ComboGetCurSel(id);
    // A new family A brings its own sizes and resets the boundary to 50. JHUM begins at 75, so
    // there 50 appears as text with no entry selected.
    if (a >= 0) fillBoundaries(m_codes[ComboItemData(id, a)].c_str(), 50);
    SetModified(TRUE);
    return true;
  }
  // The box has already changed when the click arrives. The boundary is checked before the
  // controls are switched, because turning the conversion off would grey out a bad number that
  // UpdateData goes on refusing.
  if (id == IDC_KEIJOU_CONVERT && code == BN_CLICKED) {
    CWnd edit;
    edit.Attach(CtlHwnd(IDC_KEIJOU_BOUND));
    int16_t v = 0;
    const int ok = acdGetEditShortInRangeB(this, &edit, &v, 0, 9999);
    // Runs on both outcomes: the wrapper borrows the control, and its destructor would destroy a
    // window still attached.
    edit.Detach();
    if (!ok) {
      // Turns the check box back, so the controls stay as they were.
      CheckCtl(IDC_KEIJOU_CONVERT, IsCtlChecked(IDC_KEIJOU_CONVERT) == 1 ? 0 : 1);
      return true;
    }
    enableConversion();
    SetModified(TRUE);
    return true;
  }
  if (id == IDC_KEIJOU_USER_SET && code == BN_CLICKED) {
    chooseUserBranch();
    return true;
  }
  if ((id == IDC_KEIJOU_BRANCH1 || id == IDC_KEIJOU_BRANCH2 || id == IDC_KEIJOU_BRANCH_USER) && code == BN_CLICKED) {
    const int before = branch;
    // The result is not tested: branch is read before the boundary is checked, so the settings
    // button follows the radio buttons even while the boundary is invalid.
    UpdateData(TRUE);
    if (branch != before) {
      SetModified(TRUE);
      EnableCtl(IDC_KEIJOU_USER_SET, branch == 2);
    }
    return true;
  }
  // Joint A never gets here, as its own case above has returned. CBN_EDITCHANGE covers a boundary
  // typed by hand.
  if (code == CBN_SELCHANGE || code == CBN_EDITCHANGE || code == EN_CHANGE) {
    SetModified(TRUE);
    return true;
  }
  return ACD_CDrawPropertyPage::OnCtlNotify(id, code, arg);
}

// Fills the boxes directly, but branch reaches the radio buttons only through an UpdateData(FALSE)
// afterwards, as in OnInitDialog and OnReset.
void ACD_CBziKeijouPage::LoadSettings(ZGB_CShoki* record) {
  if (!record) return;
  ReloadShapes(*record);
  ReloadConversion(*record);
  ReloadBranch(*record);
}

void ACD_CBziKeijouPage::OnReset() {
  // Passing the working record itself copies nothing; the controls return to what it holds and
  // entries not yet stored are dropped.
  if (m_whole) LoadSettings(m_whole);
  UpdateData(FALSE);
}
