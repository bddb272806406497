// The size-text panel.
#include "ACD_Upd2.h"

#include "framekit.h"

namespace {

using K = ADL_CtlKind;
// The two order radios are handed to CheckRadio as the first and last of one group, so their ids
// must stay next to each other. The shape list has no items here because OnInitDialog fills it
// from kShapeTips.
const ADL_CtlDef kControls[] = {
    {-1, K::Group, "並び順(&S)", 4, 2, 100, 26, false, nullptr, false},
    {IDC_UPD2_COORD_ORDER, K::Radio, "座標順", 10, 12, 40, 10, false, nullptr, false},
    {IDC_UPD2_PICK_ORDER, K::Radio, "指示順", 56, 12, 40, 10, false, nullptr, false},
    {-1, K::Static, "矢印形状(&T)", 110, 12, 44, 10, false, nullptr, false},
    {IDC_UPD2_SHAPE, K::ComboList, "", 156, 10, 50, 80, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 212, 10, 40, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_UPD2_TEMPLATE, nullptr, 256, 32, "ＭＳ Ｐゴシック", 10, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

// The five mark shapes as host tip kinds and styles, in the order of the shape values.
const int kShapeTips[5][2] = {{3, 0}, {5, 0}, {4, 0}, {8, 2}, {9, 2}};

// The host's refresh request: a panel value changed.
void refreshRequest() { BGB_sCSys.cmdBarWord = 1; }

}  // namespace

ACD_UpdSizeSort::ACD_UpdSizeSort() : ADL_CDialog("aerolith.DLL", 1, &kTemplate, nullptr) {}

ACD_UpdSizeSort::~ACD_UpdSizeSort() {
  if (HasWindow()) DestroyWindow();
}

// The values are taken before the window is made, since OnInitDialog reads the members to set the
// controls. With null the panel opens on the values the members already hold.
void ACD_UpdSizeSort::Open(HWND parent, const tagACD_UpdSizeSortValue* values) {
  if (values) {
    m_order = values->order;
    m_shape = values->shape;
  }
  CreatePanel(parent);
}

void ACD_UpdSizeSort::GetValues(tagACD_UpdSizeSortValue* values) const {
  if (!values) return;
  values->order = m_order;
  values->shape = m_shape;
}

// OnPickOrder and OnShapeChange only set the flag, so several of them between two flushes end in
// one request, and a flush without a change raises none.
void ACD_UpdSizeSort::FlushChange() {
  if (!m_bChanged) return;
  refreshRequest();
  m_bChanged = 0;
}

int ACD_UpdSizeSort::CreatePanel(HWND parent) {
  if (m_bOpen) return 0;
  m_bOpen = 1;
  if (!Create(ACD_UPD2_TEMPLATE, parent)) {
    m_bOpen = 0;
    return 0;
  }
  ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
  return 1;
}

BOOL ACD_UpdSizeSort::DestroyWindow() {
  if (!m_bOpen) return FALSE;
  m_bOpen = 0;
  // If the window could not be destroyed the panel counts as open again, so that a later
  // CreatePanel does not make a second one.
  if (!ADL_CDialog::DestroyWindow()) {
    m_bOpen = 1;
    return FALSE;
  }
  return TRUE;
}

BOOL ACD_UpdSizeSort::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  CheckRadio(IDC_UPD2_COORD_ORDER, IDC_UPD2_PICK_ORDER, m_order != 0 ? IDC_UPD2_PICK_ORDER : IDC_UPD2_COORD_ORDER);
  m_tips.Attach(CtlHwnd(IDC_UPD2_SHAPE));
  m_tips.Set(1, 1, 1, 1, nullptr, nullptr, 0, 0);
  m_tips.ResetContent();
  for (const auto& t : kShapeTips) m_tips.InsertFixedItem(t[0], t[1], 1, 0, -1);
  // The saved shape is selected last, because ResetContent and the inserts above build the items
  // it has to match.
  m_tips.SelectValue(m_shape);
  return TRUE;
}

void ACD_UpdSizeSort::OnCoordOrder() {
  m_order = 0;
  refreshRequest();
}

void ACD_UpdSizeSort::OnPickOrder() {
  m_order = 1;
  m_bChanged = 1;
}

void ACD_UpdSizeSort::OnShapeChange() {
  const int v = m_tips.GetCurValue();
  // A negative value is not a shape, so the last one stays.
  if (v >= 0) m_shape = v;
  RedrawPanel();
  m_bChanged = 1;
}

bool ACD_UpdSizeSort::OnCtlNotify(int id, int code, intptr_t) {
  if (id == IDC_UPD2_SHAPE && code == CBN_SELCHANGE) {
    OnShapeChange();
    return true;
  }
  if (code != BN_CLICKED) return false;
  if (id == IDC_UPD2_COORD_ORDER) OnCoordOrder();
  else if (id == IDC_UPD2_PICK_ORDER) OnPickOrder();
  else return false;
  return true;
}
