// The route panel's frame: template, construction, window lifecycle, data exchange, forwarded
// sizes, the wiring of control notifications, Esc, select-all on focus and the click filter.
#include "ACD_ROT1.h"

#include <cstdlib>
#include <cstring>

#include "ACD_ROT1_Host.h"
#include "framekit.h"
#include "corekit.h"

// -1 stands for no remembered direction. The constructor copies this value into slopeDir, so a new
// panel can start with -1 there.
int32_t acdRot1RememberedSlopeDir = -1;
std::string acdRot1RememberedUsage;

namespace {

// The constant exists for its initialiser, which runs once at load and registers the reset of both
// remembered values at exit. It stands below the two variables so that they are constructed first.
const bool kRegistered = [] {
  lsysRegisterExitProc([] {
    acdRot1RememberedSlopeDir = -1;
    acdRot1RememberedUsage.clear();
  });
  return true;
}();

using K = ADL_CtlKind;
// Several rows overlap on purpose. The D, A and G labels all start at 150 and the four connection
// buttons share one rectangle, so only the controls that suit the run kind or connection may be
// visible together.
const ADL_CtlDef kRot1Controls[] = {
    {IDC_ROT1_UPPLACE, K::Group, "", 2, 0, 28, 17, true, nullptr, false},
    {IDC_ROT1_KIND, K::ComboList, nullptr, 2, 2, 47, 80, false, nullptr, false},
    {IDC_ROT1_YOTO, K::ComboList, nullptr, 51, 2, 94, 120, false, nullptr, false},
    {IDC_ROT1_W_LABEL, K::Static, "W：", 147, 4, 12, 10, false, nullptr, false},
    {IDC_ROT1_W, K::Edit, "", 159, 2, 24, 13, false, nullptr, true},
    {IDC_ROT1_W_SPIN, K::Spin, "", 183, 2, 10, 13, false, nullptr, false},
    {IDC_ROT1_H_LABEL, K::Static, "H：", 198, 4, 12, 10, false, nullptr, false},
    {IDC_ROT1_H, K::Edit, "", 210, 2, 23, 13, false, nullptr, true},
    {IDC_ROT1_H_SPIN, K::Spin, "", 233, 2, 10, 13, false, nullptr, false},
    {IDC_ROT1_D_LABEL, K::Static, "D：", 150, 4, 12, 10, false, nullptr, false},
    {IDC_ROT1_D, K::Edit, "", 162, 2, 25, 13, false, nullptr, true},
    {IDC_ROT1_D_SPIN, K::Spin, "", 187, 2, 10, 13, false, nullptr, false},
    {IDC_ROT1_A_LABEL, K::Static, "A：", 150, 4, 12, 10, false, nullptr, false},
    {IDC_ROT1_PIPE, K::ComboEdit, nullptr, 162, 2, 40, 120, false, nullptr, false},
    {IDC_ROT1_G_LABEL, K::Static, "G：", 150, 4, 12, 10, false, nullptr, false},
    {IDC_ROT1_GAS, K::ComboEdit, nullptr, 162, 2, 40, 120, false, nullptr, false},
    {IDC_ROT1_L_LABEL, K::Static, "L：", 206, 4, 12, 10, false, nullptr, false},
    {IDC_ROT1_LIQUID, K::ComboEdit, nullptr, 218, 2, 40, 120, false, nullptr, false},
    {IDC_ROT1_IN_LABEL, K::Static, "内：", 147, 4, 12, 10, false, nullptr, false},
    {IDC_ROT1_OUT_LABEL, K::Static, "外：", 203, 4, 12, 10, false, nullptr, false},
    {IDC_ROT1_SLOPE_LABEL, K::Static, "勾配：", 202, 4, 24, 10, false, nullptr, false},
    {IDC_ROT1_SLOPE_DIR, K::ComboList, nullptr, 226, 2, 30, 60, false, "なし\n上り\n下り", false},
    {IDC_ROT1_SLOPE, K::ComboEdit, nullptr, 256, 2, 40, 120, false,
     "1/250\n1/200\n1/150\n1/100\n1/50\n1/25", false},
    {IDC_ROT1_TRANS_LABEL, K::Static, "L：", 245, 4, 16, 10, false, nullptr, false},
    {IDC_ROT1_TRANS, K::ComboEdit, nullptr, 261, 2, 36, 120, false, nullptr, false},
    {IDC_ROT1_FL_LABEL, K::Static, "FL：", 299, 4, 16, 10, false, nullptr, false},
    {IDC_ROT1_FL, K::Edit, "", 315, 2, 34, 13, false, nullptr, false},
    {IDC_ROT1_FL_SPIN, K::Spin, "", 349, 2, 10, 13, false, nullptr, false},
    {IDC_ROT1_FL_LABEL2, K::Static, "FL：", 298, 4, 16, 10, true, nullptr, false},
    {IDC_ROT1_PATTERN, K::ComboList, nullptr, 360, 2, 50, 80, false, nullptr, false},
    {IDC_ROT1_UP, K::Button, "UP", 316, 2, 28, 13, true, nullptr, false},
    {IDC_ROT1_DOWN, K::Button, "DOWN", 344, 2, 28, 13, true, nullptr, false},
    {IDC_ROT1_BTNPLACE, K::Group, "", 372, 0, 38, 17, true, nullptr, false},
    {IDC_ROT1_LEVELREF, K::ComboList, nullptr, 412, 2, 30, 60, false, "中心\n上端\n下端", false},
    {IDC_ROT1_BOKI, K::ComboList, nullptr, 443, 2, 48, 60, false, "傍記なし\n仮表示\n本表示", false},
    {IDC_ROT1_CONN_NORMAL, K::Button, "通常接続", 492, 2, 36, 13, false, nullptr, false},
    {IDC_ROT1_CONN_NONE, K::Button, "接続なし", 492, 2, 36, 13, false, nullptr, false},
    {IDC_ROT1_CONN_FLEX, K::Button, "ﾌﾚｷ接続", 492, 2, 36, 13, false, nullptr, false},
    {IDC_ROT1_CONN_LEAD, K::Button, "鉛管接続", 492, 2, 36, 13, false, nullptr, false},
};

// Orders the gas and liquid size lists. It compares instead of returning the difference, because a
// difference cut to int would make 6.35 and 6.4 equal.
int compareDoubles(const void* a, const void* b) {
  double x = *static_cast<const double*>(a), y = *static_cast<const double*>(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

// Points on the border don't count: with left 10 and right 20, an x of 11 to 19 is inside.
bool strictlyInside(const RECT& r, POINT p) {
  return p.x > r.left && p.x < r.right && p.y > r.top && p.y < r.bottom;
}

}  // namespace

const ADL_DlgTemplate acdRot1Template = {
    ACD_ROT1_TEMPLATE, nullptr, 530, 17, "ＭＳ ゴシック", 10, kRot1Controls,
    static_cast<int>(sizeof(kRot1Controls) / sizeof(kRot1Controls[0]))};

// Prepares everything that needs no window. The combo wrappers take only the panel and a control
// id here, since the controls don't exist yet.
ACD_ROT1::ACD_ROT1()
    : AIF_CForWardDialog("aerolith.DLL", 1, &acdRot1Template, nullptr), Acd_RootBaseDlg(true) {
  slopeDir = acdRot1RememberedSlopeDir;
  gasList.Create(20, 10, &compareDoubles);
  liquidList.Create(20, 10, &compareDoubles);
  upDownMarks.Create(20, 10);
  upDownLevels.Create(20, 10);
  // The same denominators, in the same order, as the choices of the slope combo in the table
  // above; the two lists have to be kept in step.
  fixedSlopes = {250, 200, 150, 100, 50, 25};
  kindCombo.Attach(this, IDC_ROT1_KIND);
  yotoCombo.Attach(this, IDC_ROT1_YOTO);
  pipeCombo.Attach(this, IDC_ROT1_PIPE);
  gasCombo.Attach(this, IDC_ROT1_GAS);
  liquidCombo.Attach(this, IDC_ROT1_LIQUID);
  levelRefCombo.Attach(this, IDC_ROT1_LEVELREF);
  patternCombo.Attach(this, IDC_ROT1_PATTERN);
  Acd_RootBaseDlg::ShareBarRect(this);
}

ACD_ROT1::~ACD_ROT1() {
  // A panel deleted with its window still open closes it as the route step would, so the sizes
  // are saved and the bar is no longer counted as open.
  if (HasWindow()) DestroyWindow();
}

// inInitDialog stays 1 during the whole set-up, so code called from here can tell set-up from a
// user's change. Any new early return has to reset it.
BOOL ACD_ROT1::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  inInitDialog = 1;
  initRect = WindowRect();
  normalButtonRect = CtlRect(IDC_ROT1_CONN_NORMAL);
  // Only the position is restored; the size is that of the new window. A window of 800 by 30 last
  // closed at (100, 40) becomes (100, 40, 900, 70).
  if (rectRemembered) {
    RECT r = WindowRect();
    LONG w = r.right - r.left, h = r.bottom - r.top;
    MoveDialog(RECT{destroyedRect.left, destroyedRect.top, destroyedRect.left + w,
                    destroyedRect.top + h});
  }
  patternIndex = DesignMode() ? 1 : 0;
  ResetUpDownPoints();
  InitFromSystem(0);
  if (DesignMode()) SetHelpId(4566);
  // Counts this bar as open. DestroyWindow takes the count back, so the two calls have to stay
  // paired.
  Acd_RootBaseDlg::AddOpenBar();
  Acd_RootBaseDlg::ResetSwitch();
  inInitDialog = 0;
  return true;
}

// The rectangle and the sizes are saved before the base class destroys the window, as they can't
// be read afterwards. The check at the top makes a second call, such as the destructor's, do
// nothing, so the bar is not uncounted twice.
BOOL ACD_ROT1::DestroyWindow() {
  if (!HasWindow()) return false;
  destroyedRect = WindowRect();
  rectRemembered = 1;
  SaveRefrigerantSizes();
  Acd_RootBaseDlg::RemoveOpenBar();
  return ADL_CDialog::DestroyWindow();
}

void ACD_ROT1::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // The gas and liquid fields are exchanged twice: here as the text typed, and at the end as
  // numbers with a range check.
  DDX_Text(pDX, IDC_ROT1_GAS, gasText);
  DDX_Text(pDX, IDC_ROT1_LIQUID, liquidText);
  DDX_Text(pDX, IDC_ROT1_H, height);
  DDV_MinMaxDouble(pDX, height, 0, 32767);
  DDX_Text(pDX, IDC_ROT1_W, width);
  DDV_MinMaxDouble(pDX, width, 0, 32767);
  DDX_Text(pDX, IDC_ROT1_D, diameter);
  DDV_MinMaxDouble(pDX, diameter, 0, 32767);
  DDX_Text(pDX, IDC_ROT1_PIPE, pipeSize);
  DDV_MinMaxDouble(pDX, pipeSize, 0, 32767);
  // A level with a fraction is not read back from its field: the field shows it rounded.
  if (level == static_cast<double>(static_cast<int64_t>(level))) DDX_Text(pDX, IDC_ROT1_FL, level);
  // The range check runs even when the exchange was skipped. A level of 2500 is read from the
  // field, while 2500.5 differs from its whole part and keeps the value it had.
  DDV_MinMaxDouble(pDX, level, -1000000, 1000000);
  DDX_Text(pDX, IDC_ROT1_GAS, gasSize);
  DDV_MinMaxDouble(pDX, gasSize, 0, 32767);
  DDX_Text(pDX, IDC_ROT1_LIQUID, liquidSize);
  DDV_MinMaxDouble(pDX, liquidSize, 0, 32767);
}

// Kind 1 carries a width and height, kind 2 a diameter and kind 3 a pipe size. Other kinds get
// only the base handling, and a null parameter is ignored.
void ACD_ROT1::ForWardSize(tagAIF_ForWardParm* parm) {
  if (!parm) return;
  AIF_ForWardSizeSuply(parm);
  switch (parm->kind) {
    case 1:
      SetFieldValue(IDC_ROT1_W, parm->size1, 0, nullptr);
      SetFieldValue(IDC_ROT1_H, parm->size2, 0, nullptr);
      break;
    case 2:
      SetFieldValue(IDC_ROT1_D, parm->size1, 0, nullptr);
      break;
    case 3:
      SetPipeSize(parm->size1);
      break;
    default:
      break;
  }
}

// Spin steps and focus changes are dealt with first and always return, so the switch by control
// below never sees those codes.
bool ACD_ROT1::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == ADL_UDN_DELTAPOS) {
    OnSpin(id, static_cast<int>(arg));
    return true;
  }
  if (code == EN_SETFOCUS || code == ADL_CBN_SETFOCUS) {
    switch (id) {
      case IDC_ROT1_W:
      case IDC_ROT1_H:
      case IDC_ROT1_D:
      case IDC_ROT1_FL:
      case IDC_ROT1_PIPE:
      case IDC_ROT1_GAS:
      case IDC_ROT1_LIQUID:
      case IDC_ROT1_SLOPE:
        // Start 0 and end -1 select the whole text, so typing replaces the old value.
        SetEditSel(id, 0, -1);
        return true;
      default:
        return false;
    }
  }
  switch (id) {
    case IDC_ROT1_W:
    case IDC_ROT1_H:
      // Width and height count only for run kind 0, as the diameter does only for kind 1. A text
      // change in a field of another kind is therefore not applied.
      if (code != EN_CHANGE || runKind != 0) return false;
      if (id == IDC_ROT1_W) {
        ApplyWidth(CtlText(id).c_str());
      } else {
        ApplyHeight(CtlText(id).c_str());
      }
      // Comes after the size has been applied, so the transition is chosen with the new value.
      TransitionChoice(id);
      return true;
    case IDC_ROT1_D:
      if (code != EN_CHANGE || runKind != 1) return false;
      ApplyDiameter(CtlText(id).c_str());
      return true;
    case IDC_ROT1_FL:
      if (code != EN_CHANGE) return false;
      ApplyLevel(CtlText(id).c_str());
      // Set after ApplyLevel, which therefore still sees the flag's former value.
      levelTyped = 1;
      return true;
    case IDC_ROT1_PIPE:
      // Typing and picking need separate handlers: on CBN_SELCHANGE the edit part doesn't hold the
      // picked item's text yet.
      if (code == CBN_EDITCHANGE) OnPipeEdited();
      if (code == CBN_SELCHANGE) OnPipeSelected();
      return true;
    case IDC_ROT1_GAS:
    case IDC_ROT1_LIQUID:
      if (code == CBN_EDITCHANGE) OnGasLiquidEdited(id == IDC_ROT1_GAS);
      if (code == CBN_SELCHANGE) OnGasLiquidSelected(id == IDC_ROT1_GAS);
      return true;
    case IDC_ROT1_KIND:
      if (code == CBN_SELCHANGE) OnRunKindChange();
      return true;
    case IDC_ROT1_YOTO:
      if (code == CBN_SELCHANGE) ApplyUsage();
      return true;
    case IDC_ROT1_LEVELREF:
      if (code == CBN_SELCHANGE) OnLevelRefChange();
      return true;
    case IDC_ROT1_SLOPE_DIR:
      if (code == CBN_SELCHANGE) OnSlopeDirChange();
      return true;
    case IDC_ROT1_SLOPE:
      // The slope is taken when the field loses the focus and not on each key, so the "1/2" on the
      // way to "1/200" is never applied.
      if (code == ADL_CBN_KILLFOCUS) ApplySlopeCombo();
      return true;
    case IDC_ROT1_TRANS:
      if (runKind != 0 && runKind != 1) return true;
      if (code == CBN_EDITCHANGE) {
        // relayFlag is 1 only during the call, so that code run by it can tell where the change
        // came from. It has to be cleared on every way out.
        relayFlag = 1;
        ApplyTransition(CtlText(id).c_str());
        relayFlag = 0;
      } else if (code == CBN_SELCHANGE) {
        // The picked text is read from the list, as the edit part is not updated yet. A negative
        // index means no selection and is skipped.
        int sel = ComboGetCurSel(id);
        if (sel >= 0) {
          relayFlag = 1;
          ApplyTransition(ComboItemText(id, sel).c_str());
          relayFlag = 0;
        }
      }
      return true;
    case IDC_ROT1_CONN_NONE:
    case IDC_ROT1_CONN_NORMAL:
    case IDC_ROT1_CONN_FLEX:
    case IDC_ROT1_CONN_LEAD:
      if (code == BN_CLICKED) OnConnButton(id);
      return true;
    case IDC_ROT1_UP:
      if (code == BN_CLICKED) StepLevelUp();
      return true;
    case IDC_ROT1_DOWN:
      if (code == BN_CLICKED) StepLevelDown();
      return true;
    case IDC_ROT1_PATTERN:
      if (code == CBN_SELCHANGE) patternIndex = static_cast<uint8_t>(ComboGetCurSel(id));
      return true;
    case IDC_ROT1_BOKI:
      if (code == CBN_SELCHANGE) OnBokiChange();
      return true;
    default:
      return false;
  }
}

// Drops the invalid state of every entry field and enables the run kind again. The level reference
// comes back only for run kind 0. Texts and stored values are not touched.
void ACD_ROT1::OnEscape() {
  widthValid = heightValid = diameterValid = pipeValid = gasValid = liquidValid = levelValid =
      slopeValid = transValid = 1;
  EnableCtl(IDC_ROT1_KIND, true);
  if (runKind == 0) EnableCtl(IDC_ROT1_LEVELREF, true);
}

// A second way for Esc to arrive. OnEscape only sets fixed states, so running it twice gives the
// same result.
void ACD_ROT1::OnDialogChar(int ch) {
  if (ch == VK_ESCAPE) OnEscape();
}

bool ACD_ROT1::PreTranslateMessage(ADL_Msg* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
    OnEscape();
    // The key still goes to the base class. OnCancel is empty, so a cancel that results from it
    // doesn't close the panel.
    return ADL_CDialog::PreTranslateMessage(msg);
  }
  if (msg->message == 0x0201) {
    static const int kFields[] = {IDC_ROT1_W,   IDC_ROT1_H,    IDC_ROT1_TRANS, IDC_ROT1_D,
                                  IDC_ROT1_FL,  IDC_ROT1_PIPE, IDC_ROT1_GAS,   IDC_ROT1_LIQUID};
    int focus = FocusId();
    for (int f : kFields) {
      // A click in the field that already has the focus is swallowed, which keeps the selection
      // made on focus instead of placing the caret.
      if (f == focus && strictlyInside(CtlScreenRect(f), msg->pt)) return true;
    }
    // False only when both ends are 0. A caret at 3 without a selection gives 3 and 3 and so
    // counts as well.
    auto selected = [this](int id) {
      int s = 0, e = 0;
      GetEditSel(id, &s, &e);
      return s != 0 || e != 0;
    };
    if (strictlyInside(CtlScreenRect(IDC_ROT1_PIPE), msg->pt) && selected(IDC_ROT1_PIPE) &&
        msg->editPart) {
      return true;
    }
    // Gas and liquid each swallow the click only while the other shows no selection. With both
    // selected, the click goes on to the base class.
    if (strictlyInside(CtlScreenRect(IDC_ROT1_GAS), msg->pt) && selected(IDC_ROT1_GAS) &&
        !selected(IDC_ROT1_LIQUID) && msg->editPart) {
      return true;
    }
    if (strictlyInside(CtlScreenRect(IDC_ROT1_LIQUID), msg->pt) && selected(IDC_ROT1_LIQUID) &&
        !selected(IDC_ROT1_GAS) && msg->editPart) {
      return true;
    }
  }
  return ADL_CDialog::PreTranslateMessage(msg);
}

// ---- helpers shared by the topics -------------------------------------------------------------

ZGB_CShoki* ACD_ROT1::Shoki(int16_t zid) { return ZGB_sCSys.GetShoki(acdZumFromId(zid)); }

bool ACD_ROT1::DesignMode() const { return AGB_sCSys.GetSekkeiMode() != 0; }

int ACD_ROT1::PlanKind() const { return acdRouteKindOfPlan(acdZumFromId(0)); }

void ACD_ROT1::MarkChanged() {
  // While busy is set, changes made by the program itself don't mark the panel as changed.
  if (!busy) changed = 1;
}

void ACD_ROT1::GiveFocusBack() { acdRouteFocusView(); }

// Returns the panel's own array, not a copy, so the pointer lives as long as the panel. The counts
// have to match the array sizes in the class: 60 for pipes and 20 for both duct kinds. A kind that
// is neither pipe nor round duct gets the rectangular table.
double* ACD_ROT1::UsageLevelTable(uint8_t kind, int* count) {
  if (kind == AGB_KIND_PIPE) {
    *count = 60;
    return pipeLevels;
  }
  *count = 20;
  return kind == AGB_KIND_ROUND_DUCT ? roundLevels : rectLevels;
}
