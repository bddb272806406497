// The steel placement bar (see ACD_SteelDlg.h).
#include "ACD_SteelDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bgb_snap.h"
#include "ACC_DraftProfile.h"
#include "ACC_FigNode.h"
#include "ACD_SteelEditSizeListDlg.h"
#include "ACC_MainDataGuard.h"
#include "ACD_SteelKind.h"
#include "aif_xbuzai.h"
#include "AcmdSteel.h"
#include "framekit.h"
#include "syskit.h"

namespace {

const ADL_CtlDef kControls[] = {
    {IDC_STEEL_KIND, ADL_CtlKind::ComboList, "", 4, 4, 80, 120, false, nullptr, false},
    {IDC_STEEL_SIZE, ADL_CtlKind::ComboList, "", 88, 4, 100, 120, false, nullptr, false},
    {IDC_STEEL_SIZEDLG, ADL_CtlKind::Button, "SIZE", 192, 4, 30, 14, false, nullptr, false},
    {1968, ADL_CtlKind::Static, "配置レベル FL：", 4, 22, 60, 10, false, nullptr, false},
    {IDC_STEEL_LEVEL, ADL_CtlKind::Edit, "", 66, 20, 50, 14, false, nullptr, false},
    {IDC_STEEL_PICTURE, ADL_CtlKind::Static, "5042", 230, 2, 90, 56, false, nullptr, false},
    {IDC_STEEL_SNAP, ADL_CtlKind::Check, "端点・中点・交点を取得", 4, 38, 110, 12, false, nullptr, false},
    {IDC_STEEL_SWAP, ADL_CtlKind::Button, "不等辺寸法入替", 118, 38, 70, 14, false, nullptr, false},
    {IDC_STEEL_ATTR, ADL_CtlKind::Button, "属性取得", 192, 38, 34, 14, false, nullptr, false},
    {IDC_STEEL_LINEUP, ADL_CtlKind::Button, "ｻｲｽﾞﾗｲﾝﾅｯﾌﾟ編集...", 326, 4, 70, 14, false, nullptr, false},
    {57670, ADL_CtlKind::Button, "ﾍﾙﾌﾟ", 326, 38, 40, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_STEEL_BAR_TEMPLATE, nullptr, 400, 60, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof kControls / sizeof kControls[0])};

tagACD_SteelSetting* kindMemory() {
  static tagACD_SteelSetting rows[ACD_STEEL_KINDS];
  static const bool filled = [] {
    for (int k = 0; k < ACD_STEEL_KINDS; ++k) {
      rows[k] = tagACD_SteelSetting{};
      rows[k].kind = k;
      rows[k].basePoint = 2;
      lstrCopyField(rows[k].code, acdSteelKindCodes[k], sizeof rows[k].code - 1);
      rows[k].code[sizeof rows[k].code - 1] = 0;
    }
    return true;
  }();
  (void)filled;
  return rows;
}

}  // namespace

tagACD_SteelSetting& acdSteelKindMemory(int kind) { return kindMemory()[kind >= 0 && kind < ACD_STEEL_KINDS ? kind : 0]; }

int acdSteelPictureId(int kind, int basePoint, int rotation) {
  const int b = basePoint >= 1 && basePoint <= 9 ? basePoint : 1;
  const int r = rotation >= 0 && rotation <= 3 ? rotation : 0;
  const int idx = r * 9 + b - 1;
  switch (kind) {
    case 0: return 5042 + idx;
    case 1: return idx < 12 ? 5078 + idx : 5095 + idx - 12;
    case 2: return 5119 + (r % 2) * 9 + b - 1;
    case 3: return 5137 + b - 1;
    case 4: return r < 2 ? 5146 + idx : 5167 + (r - 2) * 9 + b - 1;
    case 5: return 5164 + (b > 3 ? 2 : b - 1);
    default: return 5042;
  }
}

ACD_SteelDlg::ACD_SteelDlg(CWnd* parent, int mode, int restriction)
    : ADL_CDialog(ADFT_MODULE_NAME, 1, &kTemplate, parent ? parent->GetSafeHwnd() : nullptr),
      m_historyParm(std::make_unique<ZbaXBziParm>()),
      m_lineupParm(std::make_unique<ZbaXBziParmKoz>()),
      m_mode(mode),
      m_restriction(restriction) {}

ACD_SteelDlg::~ACD_SteelDlg() = default;

BOOL ACD_SteelDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  LimitCtlText(IDC_STEEL_LEVEL, 8);
  m_sixKinds = CGB_CSys::GetKikaishitsuOption() == 1 ? 1 : 0;
  if (HWND h = CtlHwnd(IDC_STEEL_PICTURE)) m_picture.SubclassWindow(h);
  m_picture.SetType(m_kind);
  m_picture.SetKijun(m_basePoint);
  m_picture.SetKaiten(m_rotation);
  FillKinds();
  LoadSizes();
  FillSizes();
  ShowLevel(m_level);
  RefreshPicture();
  if (m_mode == 1) {
    EnableCtl(IDC_STEEL_SWAP, false);
    EnableCtl(IDC_STEEL_ATTR, false);
    EnableCtl(IDC_STEEL_SNAP, false);
    EnableCtl(IDC_STEEL_LEVEL, false);
  }
  if (m_restriction == 1 && ComboCount(IDC_STEEL_KIND) > ACD_STEEL_PLATE) ComboDelete(IDC_STEEL_KIND, ACD_STEEL_PLATE);
  if (m_restriction == 2) {
    ComboSetCurSel(IDC_STEEL_KIND, ComboFindExact(IDC_STEEL_KIND, acdSteelKindNames[ACD_STEEL_PLATE]));
    EnableCtl(IDC_STEEL_KIND, false);
  }
  m_lastAction = ACD_STEEL_REFRESHED;
  return TRUE;
}

void ACD_SteelDlg::FillKinds() {
  ComboReset(IDC_STEEL_KIND);
  const int n = m_sixKinds ? ACD_STEEL_KINDS : 3;
  for (int k = 0; k < n; ++k) ComboAdd(IDC_STEEL_KIND, acdSteelKindNames[k]);
  ComboSetCurSel(IDC_STEEL_KIND, m_kind < n ? m_kind : -1);
}

void ACD_SteelDlg::LoadSizes() {
  const char* code = Code();
  m_historyParm->SetBziCode(code);
  m_lineupParm->SetBziCode(code);
  if (!m_historyParm->bFound) {
    m_historyParm->head.rows = m_historyParm->head.history = 0;
    m_lineupParm->head.rows = m_lineupParm->head.history = 0;
    return;
  }
  if (m_kind == 2) m_historyParm->GetXbziParm(uint16_t(5), code);
  else m_historyParm->GetXbziParm(code);
  if (!ZbaXBziParmKoz::KozFileExists()) acdSteelBuildLineupFile();
  m_lineupParm->GetXbziParm(code);
}

void ACD_SteelDlg::FillSizes() {
  ComboReset(IDC_STEEL_SIZE);
  if (m_kind == 2) {
    m_lineupParm->head.history = m_historyParm->head.history;
    std::memcpy(m_lineupParm->block, m_historyParm->block, sizeof m_lineupParm->block);
    for (int i = 0; i < m_historyParm->head.history && i < 5; ++i)
      ComboAdd(IDC_STEEL_SIZE, acmdSteelDispStr(m_kind, zbaXBziHistory(*m_historyParm)[i].values, 0).GetString());
  }
  for (int i = 0; i < m_lineupParm->head.rows; ++i)
    ComboAdd(IDC_STEEL_SIZE, acmdSteelDispStr(m_kind, m_lineupParm->rows[i].values, 1).GetString());
  if (m_sizeIndex >= 0 && m_sizeIndex < ComboCount(IDC_STEEL_SIZE)) {
    ComboSetCurSel(IDC_STEEL_SIZE, m_sizeIndex);
    TakeEntry(m_sizeIndex);
  }
}

void ACD_SteelDlg::TakeEntry(int index) {
  const int hist = m_kind == 2 ? m_lineupParm->head.history : 0;
  const int32_t* v = nullptr;
  if (index < 0) return;
  if (index < hist) v = zbaXBziHistory(*m_lineupParm)[index].values;
  else if (index - hist < m_lineupParm->head.rows) v = m_lineupParm->rows[index - hist].values;
  if (v) std::memcpy(m_values, v, sizeof m_values);
}

const char* ACD_SteelDlg::Code() const { return acdSteelKindCodes[m_kind >= 0 && m_kind < ACD_STEEL_KINDS ? m_kind : 0]; }

int ACD_SteelDlg::SetKind(int kind) {
  m_kind = kind;
  m_picture.SetType(kind);
  if (m_hWnd) {
    ComboSetCurSel(IDC_STEEL_KIND, kind);
    LoadSizes();
    FillSizes();
    RefreshPicture();
  }
  return 1;
}

int ACD_SteelDlg::SetBasePoint(int b) {
  m_basePoint = b;
  m_picture.SetKijun(b);
  return 1;
}

int ACD_SteelDlg::SetRotation(int r) {
  m_rotation = r;
  m_picture.SetKaiten(r);
  return 1;
}

void ACD_SteelDlg::SetSwap(int swap) {
  m_swap = swap;
  RefreshPicture();
}

void ACD_SteelDlg::EnableLevel(bool on) { EnableCtl(IDC_STEEL_LEVEL, on); }

void ACD_SteelDlg::SetSnap(int state) {
  m_snapState = state;
  m_previousSnapMode = bgbGetSnapMode();
  CheckCtl(IDC_STEEL_SNAP, state ? 1 : 0);
  if (state) bgbSetSnapMode(BGB_SNAP_END_MID_CROSS);
}

void ACD_SteelDlg::NextBasePoint() {
  SetBasePoint(acmdSteelNextBasePoint(m_basePoint));
  RefreshPicture();
}

void ACD_SteelDlg::NextRotation() {
  SetRotation(acmdSteelNextRotation(m_rotation));
  RefreshPicture();
}


int ACD_SteelDlg::SelectSizeByValues(const int32_t* values) {
  int idx = ComboFindExact(IDC_STEEL_SIZE, acmdSteelDispStr(m_kind, values, 1).GetString());
  if (idx < 0 && m_kind == 2) idx = ComboFindExact(IDC_STEEL_SIZE, acmdSteelDispStr(m_kind, values, 0).GetString());
  if (idx >= 0) {
    ComboSetCurSel(IDC_STEEL_SIZE, idx);
    std::memcpy(m_values, values, sizeof m_values);
    m_sizeIndex = idx;
  }
  return idx;
}

int ACD_SteelDlg::TakeSizeFromOutside(const int32_t* values) {
  const CString text = acmdSteelDispStr(m_kind, values, 1);
  const int added = acdSteelAddSizeToLineup(m_kind, text.GetString(), values);
  if (m_kind == 2) {
    const int n = m_historyParm->head.cols > 0 ? m_historyParm->head.cols : ACD_STEEL_VALUES;
    bool inHistory = false;
    for (int i = 0; i < m_historyParm->head.history && i < 5; ++i)
      inHistory = inHistory || acmdSteelSameSize(zbaXBziHistory(*m_historyParm)[i].values, values, n);
    if (inHistory && added != 1) return SelectSizeByValues(values);
    if (!inHistory) PushHistory(values);
  } else if (added == 0) {
    const int idx = SelectSizeByValues(values);
    if (idx >= 0) return idx;
  }
  ReloadSizes();
  return SelectSizeByValues(values);
}

void ACD_SteelDlg::PushHistory(const int32_t* values) {
  // Both input histories of the H section (parameter sets 5 and 6) take the size as their newest.
  for (uint16_t set : {uint16_t(5), uint16_t(6)}) {
    auto parm = std::make_unique<ZbaXBziParm>();
    parm->SetBziCode(Code());
    if (parm->GetXbziParm(set, Code()) != 0) continue;
    tagZBA_XBziRow* rows = zbaXBziHistory(*parm);
    const int count = parm->head.history < 0 ? 0 : parm->head.history > 5 ? 5 : parm->head.history;
    for (int i = (count < 5 ? count : 4); i > 0; --i) rows[i] = rows[i - 1];
    rows[0] = tagZBA_XBziRow{};
    std::memcpy(rows[0].values, values, sizeof(int32_t) * ACD_STEEL_VALUES);
    parm->head.history = static_cast<int16_t>(count < 5 ? count + 1 : 5);
    for (int i = 0; i < parm->head.history; ++i) std::snprintf(rows[i].name, sizeof rows[i].name, "入力値%d", i + 1);
    parm->UpdateXbziParm(Code());
  }
}

void ACD_SteelDlg::ReloadSizes() {
  LoadSizes();
  const int keep = m_sizeIndex;
  m_sizeIndex = -1;
  FillSizes();
  m_sizeIndex = keep;
}

void ACD_SteelDlg::ShowLevel(double level) {
  m_level = level;
  m_levelValue = level;
  char buf[64];
  const bool two = m_kind == ACD_STEEL_PIPE || m_kind == ACD_STEEL_PLATE;
  std::snprintf(buf, sizeof buf, two ? "%.2f" : "%.1f", level);
  std::string s = buf;
  // Trailing zeros go one decimal at a time.
  while (!s.empty() && s.back() == '0' && s.find('.') != std::string::npos) {
    s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  m_levelText = s.c_str();
  SetCtlText(IDC_STEEL_LEVEL, s);
}

void ACD_SteelDlg::ReadLevel() {
  const std::string text = CtlText(IDC_STEEL_LEVEL);
  if (text == m_levelText.GetString()) return;
  double v = std::atof(text.c_str());
  if (v < -1000000 || v > 1000000) v = m_level;
  m_level = m_levelValue = v;
  m_levelText = text.c_str();
}

void ACD_SteelDlg::RefreshPicture() {
  m_lastAction = ACD_STEEL_REFRESHED;
  int rot = m_rotation;
  if ((m_kind == 1 || m_kind == 2) && m_mode == 0 && m_swap) rot = acmdSteelNextRotation(rot);
  if (m_kind == ACD_STEEL_PLATE && m_basePoint > 3) SetBasePoint(3);
  m_bitmap = acdSteelPictureId(m_kind, m_basePoint, rot);
  SetCtlText(IDC_STEEL_PICTURE, std::to_string(m_bitmap));
  EnableCtl(IDC_STEEL_SWAP, m_mode == 0 && m_kind == 0 && m_values[0] != m_values[1]);
}

void ACD_SteelDlg::UpdateSwapButton(bool clearSwap) {
  const bool unequal = m_kind == 0 && m_values[0] != m_values[1];
  EnableCtl(IDC_STEEL_SWAP, m_mode == 0 && unequal);
  if (!unequal && clearSwap) m_swap = 0;
}

void ACD_SteelDlg::OnKindChange() {
  const int old = m_kind;
  tagACD_SteelSetting& o = acdSteelKindMemory(old);
  o.swap = m_swap, o.basePoint = m_basePoint, o.rotation = m_rotation, o.sizeIndex = m_sizeIndex, o.level = m_level;
  if (old != ACD_STEEL_PLATE)
    for (int k = 0; k < ACD_STEEL_PLATE; ++k) acdSteelKindMemory(k).basePoint = m_basePoint, acdSteelKindMemory(k).level = m_level;
  const int sel = ComboGetCurSel(IDC_STEEL_KIND);
  m_kind = m_restriction == 2 ? ACD_STEEL_PLATE : sel;
  const tagACD_SteelSetting& n = acdSteelKindMemory(m_kind);
  m_swap = n.swap, m_rotation = n.rotation, m_sizeIndex = n.sizeIndex;
  LoadSizes();
  FillSizes();
  if (old == ACD_STEEL_PLATE || m_kind == ACD_STEEL_PLATE) {
    m_basePoint = n.basePoint;
    ShowLevel(n.level);
  }
  m_picture.SetKaiten(m_rotation);
  if (m_kind == ACD_STEEL_PLATE && m_basePoint > 3) m_basePoint = 3;
  m_picture.SetKijun(m_basePoint);
  m_picture.SetType(m_kind);
  UpdateSwapButton(true);
  RefreshPicture();
  if ((old == ACD_STEEL_PLATE) != (m_kind == ACD_STEEL_PLATE)) CloseSelf(ACD_STEEL_PLATE_SWITCH);
  ApplyEdit();
}

void ACD_SteelDlg::ApplyEdit() {
  if (m_mode == 1) acmdSteelEditBarChanged();
}

void ACD_SteelDlg::OnSizeDialog() {
  ACC_CMainDataGuard guard(0, 1);
  const int cur = ComboGetCurSel(IDC_STEEL_SIZE);
  const std::string text = cur >= 0 ? ComboItemText(IDC_STEEL_SIZE, cur) : "";
  bool ok = false;
  if (ComboCount(IDC_STEEL_SIZE) > 0 && !text.empty()) {
    AIF_XBuzai dlg(bwndGetMainFrame());
    lstrCopyField(dlg.code, Code(), sizeof dlg.code - 1);
    dlg.code[sizeof dlg.code - 1] = 0;
    std::snprintf(dlg.rowText, sizeof dlg.rowText, "%s", text.c_str());
    dlg.flag = 1;
    ok = dlg.DoModal() == IDOK && dlg.rowText[0];
    if (ok) {
      if (m_kind == 2) {
        LoadSizes();
        m_sizeIndex = -1;
        FillSizes();
      }
      m_sizeIndex = ComboFindExact(IDC_STEEL_SIZE, dlg.rowText);
      ComboSetCurSel(IDC_STEEL_SIZE, m_sizeIndex);
      TakeEntry(m_sizeIndex);
    }
  }
  UpdateSwapButton(true);
  accFocusMainWnd();
  bguiChg(m_guidance);
  if (ok) ApplyEdit();
}

void ACD_SteelDlg::CloseSelf(int32_t why) {
  m_lastAction = why;
  accFocusMainWnd();
  // The running step sees the close as an event from its bar.
  ::PostMessageA(bwndGetMainFrame(), 1500, 13, 0);
}

bool ACD_SteelDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  switch (id) {
    case IDC_STEEL_KIND:
      if (code == CBN_SELCHANGE) OnKindChange();
      return true;
    case IDC_STEEL_SIZE:
      if (code == CBN_SELCHANGE) {
        m_sizeIndex = ComboGetCurSel(IDC_STEEL_SIZE);
        TakeEntry(m_sizeIndex);
        UpdateSwapButton(false);
        ApplyEdit();
      }
      return true;
    case IDC_STEEL_LEVEL:
      if (code == EN_UPDATE || code == EN_CHANGE) ReadLevel();
      return true;
    case IDC_STEEL_PICTURE:
      if (code == BN_CLICKED) {
        m_changed = 1;
        if (m_picture.GetKijun() != m_basePoint || m_picture.GetKaiten() != m_rotation) {
          m_basePoint = m_picture.GetKijun();
          m_rotation = m_picture.GetKaiten();
          RefreshPicture();
          ApplyEdit();
        }
      }
      return true;
    case IDC_STEEL_SWAP:
      if (code == BN_CLICKED) {
        m_changed = 1;
        m_swap = 1 - m_swap;
        RefreshPicture();
        ApplyEdit();
      }
      return true;
    case IDC_STEEL_SNAP:
      if (code == BN_CLICKED) {
        // The host catches the points on ends, middles and crossings while the box is set.
        m_snapState = IsCtlChecked(IDC_STEEL_SNAP);
        bgbSetSnapMode(m_snapState ? BGB_SNAP_END_MID_CROSS : m_previousSnapMode);
      }
      return true;
    case IDC_STEEL_ATTR:
      if (code == BN_CLICKED) {
        m_guidance = int16_t(adftPrompt(20125));
        CloseSelf(ACD_STEEL_ATTR_PICK);
      }
      return true;
    case IDC_STEEL_SIZEDLG:
      if (code == BN_CLICKED) OnSizeDialog();
      return true;
    case IDC_STEEL_LINEUP:
      if (code == BN_CLICKED) {
        const int guidance = BGB_sCSys.guiMode;
        ACD_SteelEditSizeListDlg dlg(this, m_kind);
        dlg.DoModal();
        LoadSizes();
        m_sizeIndex = -1;
        FillSizes();
        int32_t keep[ACD_STEEL_VALUES];
        std::memcpy(keep, m_values, sizeof keep);
        if (SelectSizeByValues(keep) < 0 && ComboCount(IDC_STEEL_SIZE) > 0) {
          m_sizeIndex = 0;
          ComboSetCurSel(IDC_STEEL_SIZE, 0);
          TakeEntry(0);
        }
        bguiChg(guidance);
      }
      return true;
    default: break;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}
