// The member representation (other) page of the drawing-settings sheet (see ACD_CBziAllPage.h).
#include "ACD_CBziAllPage.h"

#include <cstdlib>
#include <initializer_list>
#include <iterator>

#include "ACD_CDrawSheet.h"
#include "codekit.h"
#include "framekit.h"
#include "lschk.h"
#include "zgb_bzidraw.h"
#include "zgb_bzicolor.h"

namespace {
using K = ADL_CtlKind;
// Edit and up-down ids of the whole numbers of the rounding block and the curvature thresholds.
constexpr int kLenEdits[8] = {1207, 1209, 1211, 1213, 1215, 1217, 1219, 1221};
// The controls shown by L dimension (hidden by angle), and those shown by angle.
constexpr int kLengthOnly[] = {3763, 3762, 1737, 3764, 3765, 3766, 3767, 3768, 3769, 3770, 3771, 3772,
                               1207, 1208, 1209, 1210, 1211, 1212, 1213, 1214, 1215, 1216, 1217, 1218,
                               1219, 1220, 1221, 1222};
// Together with kLengthOnly this covers the hopper block. The lists share no id, so showMode can
// show one and hide the other in either order.
constexpr int kAngleOnly[] = {3773, IDC_BZIALL_ANGLE, 1224, 3307, 1225, 1226};

// One use makes two table rows: a 30 wide edit and, against its right edge, an up-down control
// with the next id. EDIT(1207, 60, 148) gives edit 1207 at x 60 and up-down 1208 at x 90.
// OnCtlNotify counts on this pairing when it takes id - 1 as the edit. Rows whose ids do not pair
// this way, such as 1181 with 1184, are written out by hand.
#define EDIT(id, x, y) {id, K::Edit, "", x, y, 30, 11, false, nullptr, false}, {id + 1, K::Spin, "", x + 30, y, 10, 11, false, nullptr, false}
const ADL_CtlDef kControls[] = {
    {1170, K::Group, "丸め", 7, 4, 120, 90, false, nullptr, false},
    EDIT(1179, 60, 14), {1181, K::Edit, "", 60, 26, 30, 11, false, nullptr, false},
    {1184, K::Spin, "", 90, 26, 10, 11, false, nullptr, false}, {1182, K::Edit, "", 60, 38, 30, 11, false, nullptr, false},
    {1183, K::Spin, "", 90, 38, 10, 11, false, nullptr, false},
    EDIT(1185, 60, 50), EDIT(1187, 60, 62), {1189, K::Edit, "", 60, 74, 30, 11, false, nullptr, false},
    {1192, K::Spin, "", 90, 74, 10, 11, false, nullptr, false},
    {1190, K::Edit, "", 60, 86, 30, 11, false, nullptr, false}, {1193, K::Spin, "", 90, 86, 10, 11, false, nullptr, false},
    {1191, K::Edit, "", 60, 98, 30, 11, false, nullptr, false}, {1194, K::Spin, "", 90, 98, 10, 11, false, nullptr, false},
    {1171, K::Group, "曲率", 132, 4, 120, 90, false, nullptr, false},
    EDIT(1195, 190, 14), EDIT(1197, 190, 26), EDIT(1199, 190, 38), EDIT(1201, 190, 50), EDIT(1203, 190, 62),
    EDIT(1205, 190, 74),
    {3293, K::Static, "立て管はみ出し長", 132, 100, 60, 8, false, nullptr, false},
    {IDC_BZIALL_OVERHANG, K::Edit, "", 190, 98, 30, 11, false, nullptr, false},
    {1173, K::Spin, "", 220, 98, 10, 11, false, nullptr, false},
    {3759, K::Group, "ホッパー", 7, 112, 245, 110, false, nullptr, false},
    {IDC_BZIALL_BY_LENGTH, K::Radio, "Ｌ寸を指定して作図(&L)", 12, 122, 100, 8, false, nullptr, false},
    {IDC_BZIALL_BY_ANGLE, K::Radio, "絞込み角度を指定して作図(&A)", 120, 122, 120, 8, false, nullptr, false},
    {3763, K::Group, "", 12, 132, 235, 85, false, nullptr, false},
    {3762, K::Static, "寸法差", 16, 140, 40, 8, false, nullptr, false},
    {1737, K::Static, "Ｌ", 60, 140, 20, 8, false, nullptr, false},
    {3764, K::Static, "150以下", 16, 150, 40, 8, false, nullptr, false},
    {3765, K::Static, "151～200", 16, 160, 40, 8, false, nullptr, false},
    {3766, K::Static, "201～250", 16, 170, 40, 8, false, nullptr, false},
    {3767, K::Static, "251～300", 16, 180, 40, 8, false, nullptr, false},
    {3768, K::Static, "301～350", 16, 190, 40, 8, false, nullptr, false},
    {3769, K::Static, "351～400", 16, 200, 40, 8, false, nullptr, false},
    {3770, K::Static, "401以上", 16, 210, 40, 8, false, nullptr, false},
    {3771, K::Static, "角丸", 130, 150, 40, 8, false, nullptr, false},
    {3772, K::Static, "", 120, 140, 1, 70, false, nullptr, false},
    EDIT(1207, 60, 148), EDIT(1209, 60, 158), EDIT(1211, 60, 168), EDIT(1213, 60, 178), EDIT(1215, 60, 188),
    EDIT(1217, 60, 198), EDIT(1219, 60, 208), EDIT(1221, 170, 148),
    {3773, K::Static, "θ", 16, 140, 20, 8, false, nullptr, false},
    EDIT(IDC_BZIALL_ANGLE, 40, 138),
    {3307, K::Static, "度", 82, 140, 20, 8, false, nullptr, false},
    {1225, K::Button, "", 120, 136, 50, 40, false, nullptr, false},
    {1226, K::Button, "", 180, 136, 50, 40, false, nullptr, false},
    {1178, K::Button, "", 0, 0, 1, 1, true, nullptr, false},
    {1019, K::Static, "色種(&C)：", 132, 116, 40, 8, false, nullptr, false},
    {IDC_BZIALL_COLOR, K::ComboList, nullptr, 175, 114, 60, 100, false, nullptr, false},
};
#undef EDIT
const ADL_DlgTemplate kTemplate{ACD_BZIALLPAGE_TEMPLATE, "部材表現（その他）", 260, 230, "ＭＳ Ｐゴシック", 9, kControls,
                                static_cast<int>(std::size(kControls))};

// One decimal as a position of tenths: the value the page shows.
double tenths(double v) { return static_cast<int>(v * 10 + 0.0001) / 10.0; }

// The box is shown only when bmsgSet accepts the code.
void message(uint32_t code) {
  if (bmsgSet(code, 4, nullptr, 0)) bmsgDispMsgBox(0);
}
}  // namespace

ACD_CBziAllPage::ACD_CBziAllPage() : ACD_CDrawPropertyPage(&kTemplate) {}

// When saving, each entry is read and then checked, and the first one out of range ends the
// exchange, so UpdateData returns FALSE and the members of later entries keep their old values.
// Hidden controls are exchanged too: the L dimensions and the angle must both be valid whichever
// hopper mode is on.
void ACD_CBziAllPage::DoDataExchange(CDataExchange* pDX) {
  ACD_CDrawPropertyPage::DoDataExchange(pDX);
  auto whole = [pDX](int id, int& v, int lo, int hi) {
    DDX_Text(pDX, id, v);
    DDV_MinMaxInt(pDX, v, lo, hi);
  };
  auto real = [pDX](int id, double& v, double lo, double hi) {
    DDX_Text(pDX, id, v);
    DDV_MinMaxDouble(pDX, v, lo, hi);
  };
  whole(1179, rectThreshold, 0, 9999);
  whole(1181, rectBelow, 1, 9999);
  whole(1182, rectFrom, 1, 9999);
  whole(1185, roundThreshold1, 0, 9999);
  // The lower limit uses the first threshold read on the line before, so these two must stay in
  // this order. With a first threshold of 300 the second must be at least 301.
  whole(1187, roundThreshold2, roundThreshold1 + 1, 9999);
  whole(1189, round1, 1, 9999);
  whole(1190, round2, 1, 9999);
  whole(1191, round3, 1, 9999);
  for (int i = 0; i < 8; ++i) whole(kLenEdits[i], lengths[i], 100, 3000);
  whole(IDC_BZIALL_ANGLE, angle, 10, 90);
  whole(1195, curveRectThreshold, 0, 9999);
  real(1197, curveRectBelow, 0.1, 10);
  real(1199, curveRectFrom, 0.1, 10);
  whole(1201, curveRoundThreshold, 0, 9999);
  real(1203, curveRoundBelow, 0.5, 10);
  real(1205, curveRoundFrom, 0.5, 10);
  real(IDC_BZIALL_OVERHANG, overhang, 0, 50);
}

BOOL ACD_CBziAllPage::OnInitDialog() {
  ACD_CDrawPropertyPage::OnInitDialog();
  for (int id : {1180, 1184, 1183, 1186, 1188, 1192, 1193, 1194, 1196, 1202}) {
    ::SendMessageA(CtlHwnd(id), UDM_SETRANGE32, 0, 9999);
    ::SendMessageA(CtlHwnd(id), UDM_SETBASE, 10, 0);
  }
  // These up-down controls count in tenths: 1 to 100 stands for 0.1 to 10, 5 to 100 for 0.5 to 10,
  // and 0 to 500 on the overhang for 0 to 50. The ranges have to agree with the limits in
  // DoDataExchange.
  for (int id : {1198, 1200}) ::SendMessageA(CtlHwnd(id), UDM_SETRANGE32, 1, 100);
  for (int id : {1204, 1206}) ::SendMessageA(CtlHwnd(id), UDM_SETRANGE32, 5, 100);
  ::SendMessageA(CtlHwnd(1173), UDM_SETRANGE32, 0, 500);
  // The up-down control of each L edit has the edit's id plus one.
  for (int i = 0; i < 8; ++i) ::SendMessageA(CtlHwnd(kLenEdits[i] + 1), UDM_SETRANGE32, 100, 3000);
  ::SendMessageA(CtlHwnd(1224), UDM_SETRANGE32, 10, 90);
  // Without a sheet the page shows the start values of its members, which the showMode and
  // UpdateData calls below put on the screen.
  if (sheet) LoadSettings(&sheet->working);
  for (int id : std::initializer_list<int>{1179, 1181, 1182, 1185, 1187, 1189, 1190, 1191, 1195, 1197, 1199, 1201, 1203, 1205,
                 IDC_BZIALL_OVERHANG, 1207, 1209, 1211, 1213, 1215, 1217, 1219, 1221})
    LimitCtlText(id, 4);
  LimitCtlText(IDC_BZIALL_ANGLE, 2);
  showMode();
  UpdateData(FALSE);
  return TRUE;
}

// Copies a foreign record over the working one, then fills the page from the working blocks.
// Passing the working record itself just refreshes the page, since the copy is skipped.
void ACD_CBziAllPage::LoadSettings(ZGB_CShoki* record) {
  if (!record || !m_marume || !m_general || !m_disp) return;
  if (m_whole && record != m_whole) *m_whole = *record;
  // The copy comes before this test, so a page whose window does not exist yet still takes over
  // the settings and shows them once it is created.
  if (!HasWindow()) return;
  const ZGB_CMarume& m = *m_marume;
  rectThreshold = m.rectThreshold;
  rectBelow = m.rectStepBelow;
  rectFrom = m.rectStepFrom;
  roundThreshold1 = m.roundThreshold1;
  roundThreshold2 = m.roundThreshold2;
  round1 = m.roundStep1;
  round2 = m.roundStep2;
  round3 = m.roundStep3;
  // The first seven entries are the L dimensions by size difference and the eighth is the
  // transition's; StoreSettings splits the array the same way.
  for (int i = 0; i < 7; ++i) lengths[i] = m.transLength[i];
  lengths[7] = m.transLengthRound;
  angle = m.transAngle;
  const ZGB_CGeneral& g = *m_general;
  curveRectThreshold = g.curveRectThreshold;
  curveRoundThreshold = g.curveRoundThreshold;
  // tenths cuts the value to one decimal, and the small amount it adds first keeps a value just
  // under a full tenth from dropping by one. A stored 1.25 becomes 12.5001, is cut to 12 and shows
  // as 1.2, and storing the page then writes 1.2.
  curveRectBelow = tenths(g.curveRectBelow);
  curveRectFrom = tenths(g.curveRectFrom);
  curveRoundBelow = tenths(g.curveRoundBelow);
  curveRoundFrom = tenths(g.curveRoundFrom);
  overhang = tenths(m_disp->riserOverhang);
  // Has to be set before the radio buttons and showMode below, which both go by it.
  byLength = m.transByLength ? 1 : 0;
  acdFillColorList(this, IDC_BZIALL_COLOR, ZGB_CBziColor(m_whole).GetColorPrmBzi());
  CheckRadio(IDC_BZIALL_BY_LENGTH, IDC_BZIALL_BY_ANGLE, byLength ? IDC_BZIALL_BY_LENGTH : IDC_BZIALL_BY_ANGLE);
  showMode();
  UpdateData(FALSE);
}

// Moves the entries into the working blocks. The result is 1 when they were stored, or when there
// is no window or no block and so nothing to store; it is 0 when an entry fails its check, and
// then no block has been touched.
int ACD_CBziAllPage::StoreSettings() {
  if (!m_marume || !m_general || !m_disp || !HasWindow()) return 1;
  if (!UpdateData(TRUE)) return 0;
  ZGB_CMarume& m = *m_marume;
  // The limits in DoDataExchange end at 9999 or lower, so none of these casts to 16 bits loses
  // anything.
  m.rectThreshold = static_cast<int16_t>(rectThreshold);
  m.rectStepBelow = static_cast<int16_t>(rectBelow);
  m.rectStepFrom = static_cast<int16_t>(rectFrom);
  m.roundThreshold1 = static_cast<int16_t>(roundThreshold1);
  m.roundThreshold2 = static_cast<int16_t>(roundThreshold2);
  m.roundStep1 = static_cast<int16_t>(round1);
  m.roundStep2 = static_cast<int16_t>(round2);
  m.roundStep3 = static_cast<int16_t>(round3);
  for (int i = 0; i < 7; ++i) m.transLength[i] = static_cast<int16_t>(lengths[i]);
  m.transLengthRound = static_cast<int16_t>(lengths[7]);
  m.transAngle = static_cast<int16_t>(angle);
  // The mode is read from the radio button itself. It agrees with byLength because a refused
  // switch puts the mark back.
  m.transByLength = IsCtlChecked(IDC_BZIALL_BY_LENGTH) == 1 ? 1 : 0;
  ZGB_CGeneral& g = *m_general;
  g.curveRectThreshold = static_cast<int16_t>(curveRectThreshold);
  g.curveRoundThreshold = static_cast<int16_t>(curveRoundThreshold);
  g.curveRectBelow = curveRectBelow;
  g.curveRectFrom = curveRectFrom;
  g.curveRoundBelow = curveRoundBelow;
  g.curveRoundFrom = curveRoundFrom;
  m_disp->riserOverhang = overhang;
  uint32_t colour = 0;
  // The colour is written only when the list yields a value; otherwise the working record keeps
  // the one it has.
  if (acdListValue(this, IDC_BZIALL_COLOR, &colour)) ZGB_CBziColor(m_whole).SetColorPrmBzi(colour);
  return 1;
}

void ACD_CBziAllPage::showMode() {
  for (int id : kLengthOnly) ShowCtl(id, byLength != 0);
  for (int id : kAngleOnly) ShowCtl(id, byLength == 0);
}

// Switching to L dimensions hides the angle, so the angle must be valid first. A bad one left in a
// hidden edit would still fail in DoDataExchange, where the user could not see what to correct. A
// click on the mode already on just marks the page modified.
void ACD_CBziAllPage::onByLength() {
  if (byLength) {
    SetModified(TRUE);
    return;
  }
  const std::string text = CtlText(IDC_BZIALL_ANGLE);
  // atof gives 0 for an empty text, which the lower limit of 10 then refuses. An entry of 95 fails
  // on the upper limit.
  const double v = std::atof(text.c_str());
  if (lschkFdigit(text.c_str()) && v >= 10 && v <= 90) {
    byLength = 1;
    showMode();
    SetModified(TRUE);
    return;
  }
  message(ACD_MSG_BZIALL_ANGLE);
  // The click has already moved the mark, so it is put back on the angle to match byLength, which
  // is still 0.
  CheckRadio(IDC_BZIALL_BY_LENGTH, IDC_BZIALL_BY_ANGLE, IDC_BZIALL_BY_ANGLE);
  SetFocusCtl(IDC_BZIALL_ANGLE);
}

// The counterpart of onByLength: all eight L edits must be valid before they are hidden.
void ACD_CBziAllPage::onByAngle() {
  if (!byLength) {
    SetModified(TRUE);
    return;
  }
  for (int id : kLenEdits) {
    const std::string text = CtlText(id);
    const double v = std::atof(text.c_str());
    // The limits are those of DoDataExchange, so 99 and 3001 are refused while 100 and 3000 pass.
    // The first bad edit ends the search and takes the focus, and the mode stays as it was.
    if (!lschkFdigit(text.c_str()) || v < 100 || v > 3000) {
      message(ACD_MSG_BZIALL_LENGTH);
      CheckRadio(IDC_BZIALL_BY_LENGTH, IDC_BZIALL_BY_ANGLE, IDC_BZIALL_BY_LENGTH);
      SetFocusCtl(id);
      return;
    }
  }
  // Reached only after each edit has passed, so a refusal never leaves the page half switched.
  byLength = 0;
  showMode();
  SetModified(TRUE);
}

bool ACD_CBziAllPage::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == BN_CLICKED && id == IDC_BZIALL_BY_LENGTH) {
    onByLength();
    return true;
  }
  if (code == BN_CLICKED && id == IDC_BZIALL_BY_ANGLE) {
    onByAngle();
    return true;
  }
  if (code == ADL_UDN_DELTAPOS) {
    // The decimal entries step in tenths, the L dimensions and the angle by whole numbers; the
    // other up-down controls step by themselves.
    const bool decimal = id == 1198 || id == 1200 || id == 1204 || id == 1206 || id == 1173;
    // The even ids 1208 to 1222 are the up-down controls of the eight L edits, and 1224 is the one
    // of the angle.
    const bool whole = (id >= 1208 && id <= 1222 && id % 2 == 0) || id == 1224;
    if (decimal || whole) {
      CSpinButtonCtrl spin;
      CWnd edit;
      // The overhang's edit does not sit one id below its up-down control and is therefore named
      // directly.
      const int editId = id == 1173 ? IDC_BZIALL_OVERHANG : id - 1;
      if (spin.Attach(CtlHwnd(id)) && edit.Attach(CtlHwnd(editId))) {
        // The notification brings just the step, in arg, so the record the step helpers expect is
        // rebuilt with the position asked from the control.
        NMUPDOWN note{};
        note.iPos = static_cast<int>(::SendMessageA(CtlHwnd(id), UDM_GETPOS32, 0, 0));
        note.iDelta = static_cast<int>(arg);
        if (decimal) acdSpinDecimalEdit(&note, &spin, &edit);
        else acdSpinIntEdit(&note, &spin, &edit);
      }
      // The two wrappers merely borrow the page's controls. Without Detach their destructors would
      // destroy the windows on leaving the block.
      spin.Detach();
      edit.Detach();
    }
    SetModified(TRUE);
    return false;
  }
  if (code == EN_CHANGE) {
    SetModified(TRUE);
    return true;
  }
  return ACD_CDrawPropertyPage::OnCtlNotify(id, code, arg);
}
