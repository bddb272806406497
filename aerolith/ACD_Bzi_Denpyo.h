// The member view panel of the member placement (template 4131, a captionless panel in the
// command bar), for a member drawn in several views: the user picks which of its views the
// member is placed in (fifteen view buttons, those of views the member does not have disabled)
// and whether it is placed by its centre ("中心") or by its end point ("端点"). The view and the
// base point last chosen are kept in the host's settings between placements. Supports and the
// like are placed by their end point only.
#pragma once
#include <cstdint>
#include <string>

#include "abz_bziparm.h"
#include "adl_dialog.h"
#include "aif_figdraw.h"
#include "bdl_button.h"
#include "forms.h"
#include "zfg_bziview.h"
#include "zfg_fitcode.h"

constexpr int ACD_BZI_DENPYO_TEMPLATE = 4131;
enum : int {
  IDC_BDP_DUMMY = 1037,
  IDC_BDP_BASE = 1116,
  IDC_BDP_VIEW_FIRST = 1100,   // view k on control 1099 + k
  IDC_BDP_VIEW_LAST = 1114,
  IDC_BDP_PREVIEW = 1664,
};

class ACD_Bzi_Denpyo;

// A view button of the panel: over the framework's face and border it shows the member's
// outline in its view (control id - 1099), drawn by the panel.
class ACD_CBuzaiButton : public BDL_CButton {
 public:
  ACD_CBuzaiButton() : BDL_CButton("aerolith.DLL") {}
  void SetPanel(ACD_Bzi_Denpyo* panel) { m_panel = panel; }
  // A 3-D frame (highlight top and left, shadow bottom and right); while the button is enabled
  // its view's outline; then the framework's own border.
  void OnDrawBorder(CDC* dc, const RECT& rect) override;

 private:
  ACD_Bzi_Denpyo* m_panel = nullptr;
};

class ACD_Bzi_Denpyo : public ADL_CDialog, public AbzBziParm {
 public:
  // The parent is the window the panel is made under (may be null); with `buildParm` 0 the member
  // parameter is left without member data until a code is set.
  explicit ACD_Bzi_Denpyo(HWND parent = nullptr, int buildParm = 1);
  ~ACD_Bzi_Denpyo() override;

  // The member's code, set before the panel is created: the member parameter loads its member
  // data (again only for another code, so that the point being given stays current, unless
  // `reload` asks for it).
  void SetCode(const char* code, bool reload = false);
  const std::string& Code() const { return m_code; }
  bool Create(int templateId, HWND parent) override;
  BOOL DestroyWindow() override;
  bool IsCreated() const { return m_created != 0; }
  // The voucher value the owner gives before the panel is made (the settings' voucher byte).
  int32_t voucherValue = 0;
  // Whether the member of the code set has view drawings (the owner shows the panel only then):
  // ZbaBziAccess::StsDenpyo.
  // The views of the member asked of the host; 0 when it has none.
  int LoadViews();
  // The view request hands the host the panel's figure table.
  void AttachFigTable() { m_req.figTable = &m_figTable; }
  // The outline of view `index` (0 to 14) drawn into the rectangle shrunk by a fifth of its
  // width and height on each side, in blue; 1 drawn, 0 for a view the member has not.
  int DrawView(CDC* dc, const RECT& rect, int index) const;
  // The preview of control 1664.
  const AIF_CFigDrawStatic& Preview() const { return m_preview; }
  // The preview shows the current view and base point again.
  void RedrawPreview();

  int View() const { return m_view; }
  int BasePoint() const { return m_basePoint; }
  int ParmNo() const { return m_parmNo; }
  void SetParmNo(int n) { m_parmNo = n; }
  // Whether the member has view k (1 to 15).
  bool HasView(int k) const { return k >= 1 && k <= ZFG_BZI_VIEWS && m_req.avail[k - 1] != 0; }
  // The outline of view k as the host drew it.
  const B_CListForm& Outline(int k) const { return m_lists[k >= 1 && k <= ZFG_BZI_VIEW_LISTS ? k - 1 : 0]; }

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void OnViewButton(int id);
  void OnBasePoint();
  void KeepView();
  std::string m_code;
  int m_basePoint = 1;   // 1 centre, 2 end point
  int m_view = 1;
  int m_curButton = IDC_BDP_VIEW_FIRST;
  int m_created = 0;
  bool m_failed = false;   // the views could not be loaded as the window was made
  int m_parmNo = 1;      // the current parameter number handed to the preview
  tagZFG_BziViewReq m_req{};
  BZI_IF m_figTable;
  B_CListForm m_lists[ZFG_BZI_VIEW_LISTS];
  ACD_CBuzaiButton m_buttons[ZFG_BZI_VIEWS];   // on controls 1100 to 1114
  AIF_CFigDrawStatic m_preview;
  // The buttons and the preview let go of their windows.
  void ReleaseControls();
};
