// The member view panel of the member placement (see ACD_Bzi_Denpyo.h).
#include "ACD_Bzi_Denpyo.h"

#include <cstring>

#include "bdp_formtodc.h"
#include "figstore.h"
#include "framekit.h"
#include "win32/syscolor.h"
#include "partindex.h"
#include "ventui.h"

namespace {

using K = ADL_CtlKind;
// The view buttons by view number, in a grid of five columns and three rows.
constexpr int kGrid[3][5] = {{13, 11, 5, 14, 8}, {4, 7, 1, 6, 3}, {9, 15, 2, 10, 12}};

// The view buttons are computed from kGrid, so the template is built by a constructor and not by
// an initialiser list. tmpl holds a pointer to the controls of this same object, so a copy would
// still point at the controls of the object it was copied from.
struct Template {
  ADL_CtlDef controls[3 + 15];
  ADL_DlgTemplate tmpl;
  Template() {
    int n = 0;
    controls[n++] = {IDC_BDP_DUMMY, K::Button, "ﾀﾞﾐｰ(不可視)", 0, 0, 1, 1, true, nullptr, false};
    controls[n++] = {IDC_BDP_BASE, K::Button, "中心", 4, 4, 30, 12, false, nullptr, false};
    controls[n++] = {IDC_BDP_PREVIEW, K::Static, "", 4, 20, 30, 30, false, nullptr, false};
    // A button's place comes from its grid cell and its id from the view number in it: row 1,
    // column 2 holds view 1, so control 1100 lies at x 40 + 2 * 18 = 76, y 4 + 16 = 20.
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 5; ++c)
        controls[n++] = {1099 + kGrid[r][c], K::Check, "", 40 + c * 18, 4 + r * 16, 16, 14, false, nullptr, false};
    tmpl = {ACD_BZI_DENPYO_TEMPLATE, nullptr, 134, 54, "ＭＳ Ｐゴシック", 9, controls, n};
  }
};
const Template kTemplate;

}  // namespace

ACD_Bzi_Denpyo::ACD_Bzi_Denpyo(HWND parent, int buildParm) : ADL_CDialog("aerolith.DLL", 1, &kTemplate.tmpl, parent) {
  for (ACD_CBuzaiButton& b : m_buttons) b.SetPanel(this);
  // The member parameter starts on the current drawing, with no point given.
  if (buildParm) {
    m_zid = BGB_sCSys.curZid;
    SetPointCount(0);
    SetPointCapacity(0);
  }
}

// A null code counts as empty. The same code again is skipped only when it is empty or StsBziDll()
// reports its data as there; otherwise the load is run once more.
void ACD_Bzi_Denpyo::SetCode(const char* code, bool reload) {
  const std::string c = code ? code : "";
  if (!reload && c == m_code && (c.empty() || StsBziDll())) return;
  m_code = c;
  LoadBziParm(m_code.c_str());
}

// The button and preview objects are destroyed before the base class, so they must let go of their
// windows here, while they still exist.
ACD_Bzi_Denpyo::~ACD_Bzi_Denpyo() { ReleaseControls(); }

void ACD_CBuzaiButton::OnDrawBorder(CDC* dc, const RECT& rect) {
  if (!dc) return;
  DrawFrame(dc, rect, 0, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
  // Control ids start at 1100 for view 1, so the index handed on counts from 0.
  if (m_panel && m_hWnd && IsWindowEnabled()) m_panel->DrawView(dc, rect, GetDlgCtrlID() - IDC_BDP_VIEW_FIRST);
  BDL_CButton::OnDrawBorder(dc, rect);
}

int ACD_Bzi_Denpyo::DrawView(CDC* dc, const RECT& rect, int index) const {
  if (!dc || !HasView(index + 1)) return 0;
  // A button of 100 by 50 gives dx 20 and dy 10, which leaves 60 by 30 for the outline.
  const int dx = int((rect.right - rect.left) * 0.2), dy = int((rect.bottom - rect.top) * 0.2);
  const RECT inner{rect.left + dx, rect.top + dy, rect.right - dx, rect.bottom - dy};
  BDP_CFormToDC player(dc, 1, 10, 0, inner, 0, -1, -1);
  player.SetColor(0xFF0000);
  player.Draw(m_lists[index]);
  return 1;
}

void ACD_Bzi_Denpyo::ReleaseControls() {
  for (ACD_CBuzaiButton& b : m_buttons)
    if (b.m_hWnd) b.UnsubclassWindow();
  if (m_preview.m_hWnd) m_preview.UnsubclassWindow();
}

bool ACD_Bzi_Denpyo::Create(int templateId, HWND parent) {
  m_failed = false;
  // OnInitDialog reports missing views through m_failed, so the flag is cleared before the window
  // is made and read after it. DestroyWindow sets m_created back to 0, which makes the result
  // false.
  m_created = ADL_CDialog::Create(templateId, parent) ? 1 : 0;
  // A member whose views the host does not give gets no panel.
  if (m_created && m_failed) DestroyWindow();
  return m_created != 0;
}

BOOL ACD_Bzi_Denpyo::DestroyWindow() {
  m_created = 0;
  ReleaseControls();
  return HasWindow() ? ADL_CDialog::DestroyWindow() : TRUE;
}

// Fills the request from scratch, sends it to the member kind and takes over the view that comes
// back. Any answer but 0 counts as no views. With a parameter number above 1 the view is neither
// kept in the settings nor the parameter requested again; otherwise the result is that of
// ReqBziParm.
int ACD_Bzi_Denpyo::LoadViews() {
  std::memset(static_cast<void*>(&m_req), 0, sizeof m_req);
  std::strncpy(m_req.code, m_code.c_str(), sizeof m_req.code);
  // Must follow the memset, which would wipe the table pointer again.
  AttachFigTable();
  m_req.view = uint8_t(m_view);
  for (int k = 0; k < ZFG_BZI_VIEW_LISTS; ++k) {
    m_lists[k].DelAll();
    m_req.lists[k] = &m_lists[k];
  }
  m_req.work = this;
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  BGB_CSheet* sheet = zum ? zum->firstSheet : nullptr;
  if (bobjSendStatic(FIG_KIND_MEMBER, sheet, ZFG_MSG_BZI_VIEWS, &m_req) != 0) return 0;
  // The host may show another view than the one asked for.
  m_view = m_req.view;
  if (m_parmNo > 1) return 1;
  KeepView();
  return ReqBziParm();
}

// The view kept for the next placement, and the placement direction it gives the member now.
void ACD_Bzi_Denpyo::KeepView() {
  AGB_sCSys.lastView = uint8_t(m_view);
  AGB_sCSys.block.placeDir = uint8_t(zfigBziViewDirection(m_view));
}

void ACD_Bzi_Denpyo::RedrawPreview() {
  if (!HasWindow()) return;
  if (m_preview.m_hWnd) {
    m_preview.SetDrawBziViewPt(m_view);
    m_preview.SetCommandCurParm(m_parmNo);
    m_preview.DrawFigToCtrl();
  }
  RedrawPanel();
}

BOOL ACD_Bzi_Denpyo::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // The kept view has to be in m_view before LoadViews, which asks for exactly that view.
  m_view = AGB_sCSys.lastView;
  m_basePoint = AGB_sCSys.lastBasePoint;
  AGB_sCSys.block.basePoint = uint8_t(m_basePoint);
  SetCtlText(IDC_BDP_BASE, m_basePoint == 1 ? "中心" : "端点");
  if (!LoadViews()) {
    m_failed = true;
    return TRUE;
  }
  // LoadViews leaves this out when the parameter number is above 1, so it is done here for that
  // case too.
  KeepView();
  // Set only after LoadViews, because the host may have changed m_view.
  m_curButton = m_view + 1099;
  for (int k = 1; k <= ZFG_BZI_VIEWS; ++k)
    if (HWND h = CtlHwnd(1099 + k); h && !m_buttons[k - 1].m_hWnd) m_buttons[k - 1].SubclassWindow(h);
  if (HWND h = CtlHwnd(IDC_BDP_PREVIEW); h && !m_preview.m_hWnd) {
    m_preview.SubclassWindow(h);
    m_preview.SetDrawFigData(m_code.c_str(), 1);
  }
  for (int k = 1; k <= ZFG_BZI_VIEWS; ++k) {
    CheckCtl(1099 + k, 0);
    EnableCtl(1099 + k, HasView(k));
  }
  CheckCtl(m_curButton, 1);
  RedrawPreview();
  // Supports and the like stand on their end point.
  Z_CBziSrch srch;
  bool endOnly = zfigBziIsSupport(m_code.c_str()) != 0;
  if (srch.GetBziSrchData(m_code.c_str())) {
    const tagZ_BziSrchData& d = srch.Data();
    // The name field may be filled to its end without a terminator, and it may be padded with
    // spaces, which would spoil the comparison below.
    std::string name(d.name, strnlen(d.name, sizeof d.name));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    endOnly = endOnly || d.kindNo == 1218 || name == "支持金物";
  }
  if (endOnly) {
    // OnBasePoint toggles, so starting from 1 it ends at 2, the end point, and also updates the
    // caption, the settings and the preview.
    m_basePoint = 1;
    OnBasePoint();
  }
  EnableCtl(IDC_BDP_BASE, !endOnly);
  return TRUE;
}

void ACD_Bzi_Denpyo::OnViewButton(int id) {
  // A click on the current view's button only checks it again, so that one view stays chosen.
  if (id == m_curButton) {
    CheckCtl(id, 1);
    return;
  }
  CheckCtl(m_curButton, 0);
  CheckCtl(id, 1);
  m_parmNo = 1;
  m_view = id - 1099;
  RedrawPreview();
  KeepView();
  GetBziParm();
  // Changed last, since the old value is needed above to uncheck the previous button.
  m_curButton = id;
}

void ACD_Bzi_Denpyo::OnBasePoint() {
  // Any value other than 1 becomes 1, so an odd value from the settings ends up as the centre.
  m_basePoint = m_basePoint == 1 ? 2 : 1;
  SetCtlText(IDC_BDP_BASE, m_basePoint == 2 ? "端点" : "中心");
  AGB_sCSys.lastBasePoint = uint8_t(m_basePoint);
  AGB_sCSys.block.basePoint = uint8_t(m_basePoint);
  SetFocusCtl(IDC_BDP_DUMMY);
  CheckCtl(m_curButton, 1);
  m_parmNo = 1;
  RedrawPreview();
  GetBziParm();
}

bool ACD_Bzi_Denpyo::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == BN_CLICKED && id >= IDC_BDP_VIEW_FIRST && id <= IDC_BDP_VIEW_LAST) {
    OnViewButton(id);
    return true;
  }
  if (code == BN_CLICKED && id == IDC_BDP_BASE) {
    OnBasePoint();
    return true;
  }
  // Enter does nothing on the panel.
  if (code == BN_CLICKED && id == IDOK) return true;
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}
