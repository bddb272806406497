// The part placement information and part-library tools dialog (see ACD_VcDb.h).
#include "ACD_VcDb.h"

#include <cstdio>
#include <string>

#include "ACC_SourceInfo.h"
#include "figcode.h"
#include "figstore.h"
#include "forms.h"
#include "win32/win32.h"

// Runs one of ten part-library tools picked from a list, the position in the list being the only
// link between a name and its tool. OnInitDialog fills the list in the order of kTools, and OnOK
// turns the selected index into a call, for the OK button and a double click alike. OnOK does not
// pass on to the base class, so the dialog stays up for the next tool. The placement vector tool
// needs m_pFigNode set by the caller; its text comes from a static method that works without the
// dialog.
ACMD_SOURCE_INFO(".\\ACD_VcDb");

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {IDC_VCTDEBUG_LIST, K::List, "", 7, 7, 177, 118, false, nullptr, false},
    {IDOK, K::Button, "OK", 73, 132, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 134, 132, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_VCTDEBUG_TEMPLATE, "部品配置情報表示", 191, 153, "ＭＳ Ｐゴシック", 10, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

// The tools in row order; the row is the tool's identity.
const char* const kTools[] = {"部品資料作成",     "配置基準ベクトル表示", "部品ファイル最適化",   "部品イメージデータ再作成",
                              "部品コンバート",   "仕様属性項目資料作成", "サブセットＤＢ最適化", "部品チェックツール",
                              "BLCL登録",         "部材資料作成"};
constexpr int kPlaceVectorRow = 1;
constexpr const char* kLocked = "この機能はロックされています。";

// Output longer than the buffer is cut off by snprintf, not written past its end.
std::string format(const char* f, double a, double b) {
  char buf[160];
  std::snprintf(buf, sizeof buf, f, a, b);
  return buf;
}
std::string format(const char* f, double a, double b, double c) {
  char buf[200];
  std::snprintf(buf, sizeof buf, f, a, b, c);
  return buf;
}

}  // namespace

ACD_CVctDebug::ACD_CVctDebug(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

void ACD_CVctDebug::DoDataExchange(CDataExchange* pDX) {
  ADL_CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_VCTDEBUG_LIST, m_lstTool);
}

BOOL ACD_CVctDebug::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  UpdateData(FALSE);
  // The list must keep the order of insertion; sorting it would make OnOK start a different tool
  // from the one shown.
  for (const char* t : kTools) m_lstTool.AddString(t);
  return TRUE;
}

bool ACD_CVctDebug::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_VCTDEBUG_LIST && code == LBN_DBLCLK) {
    OnOK();
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

void ACD_CVctDebug::OnOK() {
  const int row = m_lstTool.GetCurSel();
  switch (row) {
    case 0:
      MakeCompDocCsv();
      return;
    case kPlaceVectorRow:
      ShowPlaceVector();
      return;
    case 2:
      OptimizeCompFile();
      return;
    case 3:
      RemakeCompImage();
      return;
    case 4:
      ConvertCompFile();
      return;
    case 5:
      MakeSiyoItemDocCsv();
      return;
    case 6:
      CompactSubsetDB();
      return;
    case 7:
      CheckCompFile();
      return;
    case 8:
      RegistBlcl();
      return;
    case 9:
      MakeBziDocCsv();
      return;
    default:
      break;
  }
  // No row (or one outside the list) is selected.
  ::MessageBoxA(m_hWnd, kLocked, "", MB_OK);
}

std::string ACD_CVctDebug::PlaceVectorText(B_FigNode* part) {
  // The code starts zeroed, so an empty one is recognised by its first character and prints a
  // blank as the direction key.
  char code[64] = {};
  bfigGetPartCode(part, code, sizeof code);
  B_CFormVctPt own;
  bobjGetForm(part, &own);
  // The part's 2-D placement points: its base point and the ends of its unit axes.
  const tagRPT3 p0 = own.GetPt(0), p1 = own.GetPt(1), p2 = own.GetPt(2);
  char key[32];
  std::snprintf(key, sizeof key, "方向キー：%c\n", code[0] ? code[1] : ' ');
  std::string t = key;
  t += "２次元配置情報点：\n";
  // The vectors are differences from point 0: a base of (10, 5) and an axis end of (11, 5) print
  // as 1.00000, 0.00000.
  t += format("ベクトルＯＡ＝（ %.5lf, %.5lf ）\n", p1.x - p0.x, p1.y - p0.y);
  t += format("ベクトルＯＢ＝（ %.5lf, %.5lf ）\n", p2.x - p0.x, p2.y - p0.y);
  t += "３次元配置情報点：\n";
  B_FigNode* outline = bfigNodeChild(part, 1);
  B_CFormVctPt form;
  // The tests run in this order because each needs the one before: the child must exist before its
  // id is read, and its form must be fetched before the points are counted. Four points are
  // needed, the origin and three axis ends; otherwise a dash stands in place of the vectors.
  if (outline && (bfigHandleID(outline) & 0xFFFF) == 104 && bobjGetForm(outline, &form) && form.GetNum() >= 4) {
    const tagRPT3 q0 = form.GetPt(0);
    const char* names[] = {"ベクトルＯＡ＝（ %.5lf, %.5lf, %.5lf ）\n", "ベクトルＯＢ＝（ %.5lf, %.5lf, %.5lf ）\n",
                           "ベクトルＯＣ＝（ %.5lf, %.5lf, %.5lf ）\n"};
    for (uint32_t i = 1; i <= 3; ++i) {
      const tagRPT3 q = form.GetPt(i);
      t += format(names[i - 1], q.x - q0.x, q.y - q0.y, q.z - q0.z);
    }
    t += "\n";
  } else {
    t += "－\n\n";
  }
  return t;
}

void ACD_CVctDebug::ShowPlaceVector() {
  // Without a part figure nothing is shown.
  if (!m_pFigNode) return;
  ::MessageBoxA(m_hWnd, PlaceVectorText(m_pFigNode).c_str(), "", MB_OK);
}
