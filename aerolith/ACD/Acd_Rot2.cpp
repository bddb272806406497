// The route move bar.
#include "Acd_Rot2.h"

#include "ACC_FigNode.h"
#include "forms.h"
#include "framekit.h"
#include "stepkit.h"

namespace {

using K = ADL_CtlKind;
// The three radios must keep consecutive ids in this order: the method number is added to
// IDC_ROT2_ALONG to pick the radio to check, so method 2 gives 3672 + 2 = 3674.
const ADL_CtlDef kRot2Controls[] = {
    {-1, K::Group, "移動方法選択", 4, 2, 150, 56, false, nullptr, false},
    {IDC_ROT2_ALONG, K::Radio, "勾配に沿って移動", 10, 12, 140, 12, false, nullptr, false},
    {IDC_ROT2_KEEP_SLOPE, K::Radio, "水平移動（接続部材の勾配を保持する）", 10, 26, 140, 12, false, nullptr, false},
    {IDC_ROT2_KEEP_LEVEL, K::Radio, "水平移動（接続部材の端末部FLを保持する）", 10, 40, 140, 12, false, nullptr,
     false},
    {IDC_ROT2_SWITCH, K::Button, "切替(&C)", 158, 8, 38, 14, false, nullptr, false},
    {IDC_DLG_HELP, K::Button, "ﾍﾙﾌﾟ(&H)", 158, 42, 38, 14, false, nullptr, false},
};

const ADL_DlgTemplate kRot2Template = {
    ACD_ROT2_TEMPLATE, nullptr, 201, 62, "ＭＳ Ｐゴシック", 9, kRot2Controls,
    static_cast<int>(sizeof(kRot2Controls) / sizeof(kRot2Controls[0]))};

// Outline request of a member: two words 0 and 20, the target list and the figure's drawing.
struct OutlineRequest {
  // bobjSend gets this struct by address, so the order and width of the fields are part of the
  // message and must not be changed here alone.
  int32_t word0 = 0;
  int32_t word1 = 20;
  B_CListForm* list = nullptr;
  BGB_CZum* zum = nullptr;
};

constexpr uint32_t kMsgOutline = 0xC0000038u;
constexpr uint32_t kPreviewColor = 2131755025u;

}  // namespace

ACD_CRot2MovPtnDlg::ACD_CRot2MovPtnDlg(HWND parent)
    : ADL_CDialog("aerolith.DLL", 1, &kRot2Template, parent) {}

ACD_CRot2MovPtnDlg::~ACD_CRot2MovPtnDlg() { ErasePreview(); }

// Copies the step's values in before the window is created, because OnInitDialog already reads
// them. Only the member is kept as a pointer, so what it points to must outlive the bar's use of
// it.
bool ACD_CRot2MovPtnDlg::Open(int templateId, HWND parent, const tagACD_MovePtnParm* parm,
                              uint8_t resetSide) {
  if (!useFlag || !parm) return false;
  method = parm->method;
  side = parm->side;
  member = parm->member;
  c1 = parm->c1;
  c2 = parm->c2;
  c3 = parm->c3;
  c4 = parm->c4;
  setA = parm->setA;
  setB = parm->setB;
  // Method 2 needs c3 or c4. With both 0 its radio is disabled in OnInitDialog, so the choice
  // falls back to 0.
  if (method == 2 && !c3 && !c4) method = 0;
  // A reset picks side 0 when c1 is 1, otherwise side 1; without a reset the caller's side stands.
  if (resetSide) side = c1 == 1 ? 0 : 1;
  return Create(templateId, parent);
}

BOOL ACD_CRot2MovPtnDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  if (method >= 0 && method <= 2) CheckRadio(IDC_ROT2_ALONG, IDC_ROT2_KEEP_LEVEL, IDC_ROT2_ALONG + method);
  EnableCtl(IDC_ROT2_KEEP_LEVEL, c3 || c4);
  EnableCtl(IDC_ROT2_SWITCH, method == 0 && c1 == 1 && c2 == 1);
  if (method == 0) ShowPreview();
  return true;
}

void ACD_CRot2MovPtnDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  int m = method;
  DDX_Radio(pDX, IDC_ROT2_ALONG, m);
  method = m;
}

// A click on a radio does not store the method here; GetMoveValues reads it from the controls
// later. The side has no control holding its value, so the switch button flips it directly.
bool ACD_CRot2MovPtnDlg::OnCtlNotify(int id, int code, intptr_t) {
  if (code != BN_CLICKED) return false;
  switch (id) {
    case IDC_ROT2_ALONG:
      EnableCtl(IDC_ROT2_SWITCH, c1 == 1 && c2 == 1);
      ShowPreview();
      changed = 1;
      return true;
    case IDC_ROT2_KEEP_SLOPE:
    case IDC_ROT2_KEEP_LEVEL:
      EnableCtl(IDC_ROT2_SWITCH, false);
      ErasePreview();
      changed = 1;
      return true;
    case IDC_ROT2_SWITCH:
      side = side ? 0 : 1;
      ShowPreview();
      changed = 1;
      return true;
    default:
      return false;
  }
}

BOOL ACD_CRot2MovPtnDlg::DestroyWindow() {
  ErasePreview();
  return ADL_CDialog::DestroyWindow();
}

void ACD_CRot2MovPtnDlg::GetMoveValues(int32_t* outMethod, int32_t* outSide) {
  if (!useFlag) {
    if (outSide) *outSide = 0;
    return;
  }
  // Brings the checked radio into method through DoDataExchange; without it the value from opening
  // the bar would be returned.
  UpdateData(TRUE);
  if (outMethod) *outMethod = method;
  if (outSide) *outSide = side;
}

bool ACD_CRot2MovPtnDlg::IsSwitchEnabled() const {
  return HasWindow() && IsCtlEnabled(IDC_ROT2_SWITCH);
}

// Several clicks between two calls end in one redraw request, since the flag is cleared once it is
// passed on.
void ACD_CRot2MovPtnDlg::FlushChange() {
  if (!changed) return;
  BGB_sCSys.redraw = 1;
  changed = 0;
}

// May be called repeatedly: a zero handle returns at once, which lets both DestroyWindow and the
// destructor call it.
void ACD_CRot2MovPtnDlg::ErasePreview() {
  if (!previewHandle) return;
  bdspTempDel(&previewHandle);
  previewHandle = 0;
  // The drawing may have been closed while the preview was up, so its id is checked before the
  // redraw.
  if (bclbZidExistChk(previewZid) == 1) {
    bwndRedrawCmd(previewZid);
  }
}

void ACD_CRot2MovPtnDlg::ShowPreview() {
  if (!member || !member->node) return;
  B_FigNode* founder = bfigNodeFounder(member->node);
  BGB_CZum* zum = bfigGetNodeZum(founder ? founder : member->node);
  if (!zum) return;
  previewZid = zum->zid;
  const Z_CNodeArray& nodes = side == 1 ? setB : setA;
  B_CListForm list;
  for (INT_PTR i = 0; i < nodes.GetSize(); ++i) {
    B_FigNode* n = nodes[i];
    if (!n || !bfigIsAlive(n)) continue;
    OutlineRequest req;
    req.list = &list;
    req.zum = bfigGetNodeZum(n);
    bobjSend(n, kMsgOutline, &req);
  }
  // The old preview goes even when the new list turns out empty, so outlines of the other side
  // never stay behind.
  ErasePreview();
  if (list.GetEntryNum() == 0) return;
  BDP_CTempInf info;
  info.SetLockColor(kPreviewColor);
  previewHandle = bdspTempFig(previewZid, &info, &list, 0);
}
