// The riser panel of "bztate": the member group chooses which sizes are shown; each group keeps
// its own usage, sizes and floor-level range while the user switches between them.
#include "ACD_TATE.h"

#include <cstdio>
#include <vector>
#include <cstdlib>
#include <string>

#include "ACC_SizeSpin.h"
#include "ACD/ACD_ROT1_Kmt.h"
#include "codekit.h"
#include "corekit.h"
#include "framekit.h"
#include "ventui.h"

namespace {

using K = ADL_CtlKind;
// Controls that belong to different kinds share places: IDC_TATE_X and IDC_TATE_PIPE both start at
// 156, and the refrigerant kind list lies over the X label at 142. Refresh must therefore show one
// and hide the other whenever the kind changes.
const ADL_CtlDef kTateControls[] = {
    {IDC_TATE_GROUP, K::ComboList, "", 4, 3, 60, 80, false, nullptr, false},
    {IDC_TATE_USAGE, K::ComboList, "", 68, 3, 70, 120, false, nullptr, false},
    {IDC_TATE_XLABEL, K::Static, "Ｘ：", 142, 5, 14, 10, false, nullptr, false},
    {IDC_TATE_X, K::Edit, "", 156, 3, 34, 12, false, nullptr, false},
    {IDC_TATE_PIPE, K::ComboEdit, "", 156, 3, 40, 120, true, nullptr, false},
    {IDC_TATE_YLABEL, K::Static, "Ｙ：", 200, 5, 14, 10, false, nullptr, false},
    {IDC_TATE_Y, K::Edit, "", 214, 3, 34, 12, false, nullptr, false},
    {IDC_TATE_REFR_KIND, K::ComboList, "", 142, 3, 50, 60, true, "ガス・液\nガスのみ\n液のみ", false},
    {IDC_TATE_GAS, K::ComboEdit, "", 196, 3, 40, 120, true, nullptr, false},
    {IDC_TATE_LIQUID, K::ComboEdit, "", 240, 3, 40, 120, true, nullptr, false},
    {1101, K::Static, "FL：", 284, 5, 16, 10, false, nullptr, false},
    {IDC_TATE_FROM, K::Edit, "", 300, 3, 40, 12, false, nullptr, false},
    {1102, K::Static, "～", 342, 5, 10, 10, false, nullptr, false},
    {IDC_TATE_TO, K::Edit, "", 352, 3, 40, 12, false, nullptr, false},
    {IDC_TATE_X_SPIN, K::Spin, "", 190, 3, 8, 12, false, nullptr, false},
    {IDC_TATE_Y_SPIN, K::Spin, "", 248, 3, 8, 12, false, nullptr, false},
    {IDC_TATE_FROM_SPIN, K::Spin, "", 340, 3, 8, 12, false, nullptr, false},
    {IDC_TATE_TO_SPIN, K::Spin, "", 392, 3, 8, 12, false, nullptr, false},
};
const ADL_DlgTemplate kTateTemplate = {ACD_TATE_TEMPLATE, nullptr, 400, 20, "ＭＳ Ｐゴシック", 9, kTateControls,
                                       static_cast<int>(sizeof(kTateControls) / sizeof(kTateControls[0]))};

// Usage code that marks a pipe row as refrigerant; Refresh uses it to split the one pipe table
// between kinds 2 and 3 on one side and kind 4 on the other.
constexpr uint8_t kRefrigerantCode = 21;
constexpr uint32_t kMsgNoUsage = 0x50040018;

// A level or size as the panel shows it and reads it back: every digit it holds (a level of
// 10250.25 or 1000000.5 must come back as it was typed when the user switches groups).
std::string fmt(double v) {
  // Fifteen significant digits, a sign and an exponent fit well within 64 characters, and snprintf
  // would cut rather than overrun.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}
// Empty text and text that does not start with a number both read as 0, so callers get no sign of
// a bad entry.
double num(const std::string& s) { return s.empty() ? 0 : std::atof(s.c_str()); }

// Null when there is no current drawing; the usage and pipe size lists then stay empty.
ZGB_CShoki* currentShoki() {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  return zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
}

}  // namespace

ACD_TATE::ACD_TATE() : AIF_CForWardDialog("aerolith.DLL", 1, &kTateTemplate, nullptr) {}

// The window goes while the panel's own members still exist, before the base class is torn down.
ACD_TATE::~ACD_TATE() {
  if (HasWindow()) DestroyWindow();
}

bool ACD_TATE::CreatePanel(const ACD_TateParm& parm) {
  m_parm = parm;
  if (AGB_sCSys.GetSekkeiMode() == 0) {
    // outside the design mode a refrigerant size is never 0
    for (double* v : {&m_parm.gas, &m_parm.liquid, &m_parm.gasOnly, &m_parm.liquidOnly})
      if (*v == 0) *v = 0.1;
  }
  // An existing window counts as success, so a repeated call does not create a second one.
  return HasWindow() || Create(ACD_TATE_TEMPLATE, bwndGetMainFrame(nullptr));
}

BOOL ACD_TATE::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // The group list is attached and filled before Refresh, because Refresh selects the current kind
  // in it.
  m_group.Attach(this, IDC_TATE_GROUP);
  m_group.Fill();
  Refresh();
  return TRUE;
}

// Rebuilds the whole panel from m_parm and refrType. Every shown control is overwritten, so a
// caller that wants to keep typed text must run SaveShown first.
void ACD_TATE::Refresh() {
  // A second pass is needed when the chosen kind has no usage in use: the message appears, the
  // kind falls back to 0 and the lists are built again for it.
  for (int pass = 0; pass < 2; ++pass) {
    // A kind outside 0 to 4 becomes 0, since it indexes the five-element usage and level arrays
    // below.
    const int k = m_parm.kind < 0 || m_parm.kind > 4 ? 0 : m_parm.kind;
    m_parm.kind = k;
    m_group.SetYotoGrp(k);
    ComboReset(IDC_TATE_USAGE);
    ZGB_CShoki* sh = currentShoki();
    int sel = -1;
    if (sh) {
      if (k <= 1) {
        for (int i = 0; i < ZGB_DUCT_YOTO_COUNT; ++i) {
          if (sh->ductYoto[i].inUse != 1) continue;
          // The item data holds the row number in the table, because rows not in use are skipped.
          // With rows 0 and 2 in use, row 2 stands at list position 1 but keeps 2 as its data.
          const int at = ComboAdd(IDC_TATE_USAGE, sh->ductYoto[i].name, uintptr_t(i));
          if (i == m_parm.usage[k]) sel = at;
        }
      } else {
        for (int i = 0; i < ZGB_PIPE_YOTO_COUNT; ++i) {
          const ZGB_CPipeYoto& row = sh->pipeYoto[i];
          // Skips the row unless "is refrigerant" and "kind 4 is shown" agree: kind 4 lists just
          // the rows with code 21, kinds 2 and 3 the rows with another code.
          if (row.inUse != 1 || ((row.code == kRefrigerantCode) != (k == 4))) continue;
          const int at = ComboAdd(IDC_TATE_USAGE, row.name, uintptr_t(i));
          if (i == m_parm.usage[k]) sel = at;
        }
      }
      EnableCtl(IDC_TATE_USAGE, sh->general.usageLock != 1);
    }
    if (ComboCount(IDC_TATE_USAGE) == 0) {
      if (bmsgSet(kMsgNoUsage, 4, nullptr, 0)) bmsgDispMsgBox(0);
      if (k == 0) break;   // nothing to fall back to
      m_parm.kind = 0;
      continue;
    }
    // A remembered usage that is no longer listed gives way to the first item, and its row is
    // stored back so that m_parm agrees with what is shown.
    if (sel < 0) sel = 0;
    ComboSetCurSel(IDC_TATE_USAGE, sel);
    m_parm.usage[k] = int32_t(ComboItemData(IDC_TATE_USAGE, sel));
    break;
  }
  const int k = m_parm.kind;
  const bool refr = k == 4, pipe = k == 2 || k == 3;
  ShowCtl(IDC_TATE_XLABEL, !refr);
  ShowCtl(IDC_TATE_X, k <= 1);
  ShowCtl(IDC_TATE_X_SPIN, k <= 1);
  ShowCtl(IDC_TATE_PIPE, pipe);
  ShowCtl(IDC_TATE_YLABEL, k == 0);
  ShowCtl(IDC_TATE_Y, k == 0);
  ShowCtl(IDC_TATE_Y_SPIN, k == 0);
  ShowCtl(IDC_TATE_REFR_KIND, refr);
  ShowCtl(IDC_TATE_GAS, refr);
  ShowCtl(IDC_TATE_LIQUID, refr);
  if (k == 0) {
    SetCtlText(IDC_TATE_XLABEL, "W:");
    SetCtlText(IDC_TATE_YLABEL, "H:");
    SetCtlText(IDC_TATE_X, std::to_string(m_parm.width));
    SetCtlText(IDC_TATE_Y, std::to_string(m_parm.height));
  } else if (k == 1) {
    SetCtlText(IDC_TATE_XLABEL, "D:");
    SetCtlText(IDC_TATE_YLABEL, "");
    SetCtlText(IDC_TATE_X, std::to_string(m_parm.diameter));
  } else if (pipe) {
    SetCtlText(IDC_TATE_XLABEL, "A:");
    SetCtlText(IDC_TATE_YLABEL, "");
    FillPipeSizes(m_parm.usage[k]);
    ShowInList(IDC_TATE_PIPE, std::to_string(k == 2 ? m_parm.pipe2 : m_parm.pipe3));
  } else {
    // refrType is a public member, so any value outside the three known types is brought back to
    // gas and liquid before it picks the list item and the sizes.
    if (refrType != ACD_TATE_GAS_ONLY && refrType != ACD_TATE_LIQUID_ONLY) refrType = ACD_TATE_GAS_LIQUID;
    ComboSetCurSel(IDC_TATE_REFR_KIND, refrType == ACD_TATE_GAS_ONLY ? 1 : refrType == ACD_TATE_LIQUID_ONLY ? 2 : 0);
    EnableCtl(IDC_TATE_GAS, refrType != ACD_TATE_LIQUID_ONLY);
    EnableCtl(IDC_TATE_LIQUID, refrType != ACD_TATE_GAS_ONLY);
    // The side that does not apply is shown as 0 in its disabled list; SaveShown skips that side,
    // so the 0 does not reach the stored sizes.
    const double g = refrType == ACD_TATE_GAS_ONLY ? m_parm.gasOnly : refrType == ACD_TATE_LIQUID_ONLY ? 0 : m_parm.gas;
    const double l = refrType == ACD_TATE_LIQUID_ONLY ? m_parm.liquidOnly : refrType == ACD_TATE_GAS_ONLY ? 0 : m_parm.liquid;
    // The lists are filled before the sizes are shown, because filling resets them and would drop
    // the selection.
    FillRefrigSizes();
    ShowInList(IDC_TATE_GAS, fmt(g));
    ShowInList(IDC_TATE_LIQUID, fmt(l));
  }
  SetCtlText(IDC_TATE_FROM, fmt(m_parm.level[k][0]));
  SetCtlText(IDC_TATE_TO, fmt(m_parm.level[k][1]));
}

void ACD_TATE::FillPipeSizes(int usage) {
  ComboReset(IDC_TATE_PIPE);
  ZGB_CShoki* sh = currentShoki();
  // The usage is a row number in the pipe table and is checked before it indexes the table;
  // outside the range the size list stays empty.
  if (!sh || usage < 0 || usage >= ZGB_PIPE_YOTO_COUNT) return;
  // The sizes of the usage's pipe kind in the standard-length master.
  char family[5] = {0, 0, 0, 0, 0};
  // Four characters are copied into five, so the last one stays 0 and ends the string.
  for (int i = 0; i < 4; ++i) family[i] = sh->pipeYoto[usage].pipeFamily[i];
  const std::string path =
      std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) + ACD_KMT_FOLDER + ACD_KMT_TEIJAK_NAME;
  std::vector<int16_t> sizes;
  // Without a match in the master the list stays empty, and ShowInList then puts the current size
  // in the edit part as typed text.
  if (acdReadStdLengthSizes(path, family, sizes) != AcdStdLenRead::Found) return;
  for (int16_t v : sizes) ComboAdd(IDC_TATE_PIPE, std::to_string(v));
}

void ACD_TATE::FillRefrigSizes() {
  ComboReset(IDC_TATE_GAS);
  ComboReset(IDC_TATE_LIQUID);
  for (uint32_t i = 0; AGB_sCSys.gasList.data && i < AGB_sCSys.gasList.count; ++i)
    ComboAdd(IDC_TATE_GAS, fmt(AGB_sCSys.gasList.data[i]));
  for (uint32_t i = 0; AGB_sCSys.liquidList.data && i < AGB_sCSys.liquidList.count; ++i)
    ComboAdd(IDC_TATE_LIQUID, fmt(AGB_sCSys.liquidList.data[i]));
}

// A size the list holds is selected there; any other stands typed in the edit part.
void ACD_TATE::ShowInList(int id, const std::string& text) {
  const int item = ComboFindExact(id, text);
  // With item -1 this clears the selection and the edit text with it, so the text has to be set
  // afterwards.
  ComboSetCurSel(id, item);
  if (item < 0) SetCtlText(id, text);
}

// Takes the shown texts into the fields of the current kind and refrigerant type. It must run
// before m_parm.kind, the usage or refrType changes, or the texts would land in the fields of the
// newly chosen one.
void ACD_TATE::SaveShown() {
  if (!HasWindow()) return;
  const int k = m_parm.kind;
  m_parm.level[k][0] = num(CtlText(IDC_TATE_FROM));
  m_parm.level[k][1] = num(CtlText(IDC_TATE_TO));
  if (k == 0) {
    // Sizes of the duct and pipe kinds are whole numbers, so decimals are cut off: "300.7" is
    // stored as 300.
    m_parm.width = int32_t(num(CtlText(IDC_TATE_X)));
    m_parm.height = int32_t(num(CtlText(IDC_TATE_Y)));
  } else if (k == 1) {
    m_parm.diameter = int32_t(num(CtlText(IDC_TATE_X)));
  } else if (k == 2) {
    m_parm.pipe2 = int32_t(num(CtlText(IDC_TATE_PIPE)));
  } else if (k == 3) {
    m_parm.pipe3 = int32_t(num(CtlText(IDC_TATE_PIPE)));
  } else {
    // a value shown in a disabled list is never taken
    const double g = num(CtlText(IDC_TATE_GAS)), l = num(CtlText(IDC_TATE_LIQUID));
    if (refrType == ACD_TATE_GAS_ONLY) {
      m_parm.gasOnly = g;
    } else if (refrType == ACD_TATE_LIQUID_ONLY) {
      m_parm.liquidOnly = l;
    } else {
      m_parm.gas = g;
      m_parm.liquid = l;
    }
  }
}

// Reads the controls first, so text that was typed without any further notification is included.
void ACD_TATE::GetParm(ACD_TateParm* parm) {
  if (!parm) return;
  SaveShown();
  parm->kind = m_parm.kind;
  parm->usage[m_parm.kind] = m_parm.usage[m_parm.kind];
  parm->width = m_parm.width;
  parm->height = m_parm.height;
  parm->diameter = m_parm.diameter;
  parm->pipe2 = m_parm.pipe2;
  parm->pipe3 = m_parm.pipe3;
  for (int i = 0; i < 5; ++i) {
    parm->level[i][0] = m_parm.level[i][0];
    parm->level[i][1] = m_parm.level[i][1];
  }
  parm->gas = m_parm.gas;
  parm->liquid = m_parm.liquid;
  // The single gas or liquid size is written just for its own type; for the other types the
  // caller's value stays.
  if (refrType == ACD_TATE_GAS_ONLY) parm->gasOnly = m_parm.gasOnly;
  if (refrType == ACD_TATE_LIQUID_ONLY) parm->liquidOnly = m_parm.liquidOnly;
}

void ACD_TATE::ForWardSize(tagAIF_ForWardParm* parm) {
  if (!parm) return;
  SaveShown();   // what is typed in the panel is kept
  // The handed-over size is written after SaveShown, otherwise the old text in the controls would
  // overwrite it. Kind 0 changes no size and is just passed to the base class.
  if (parm->kind == 1) {
    m_parm.width = parm->size1;
    m_parm.height = parm->size2;
  } else if (parm->kind == 2) {
    m_parm.diameter = parm->size1;
  } else if (parm->kind == 3) {
    m_parm.pipe2 = m_parm.pipe3 = parm->size1;
  }
  AIF_ForWardSizeSuply(parm);
  if (parm->kind != 0 && HasWindow()) Refresh();
}

void ACD_TATE::ShowAgain() {
  if (!HasWindow()) return;
  SaveShown();   // what is typed in the panel is kept
  Refresh();
  ShowWindow(SW_SHOWNOACTIVATE);
}

// This and the setters below do not read the controls before Refresh, so text typed since the last
// SaveShown is replaced by the stored values.
void ACD_TATE::SetRectSizes(const ACD_TateParm& parm) {
  m_parm.width = parm.width;
  m_parm.height = parm.height;
  if (HasWindow()) Refresh();
}

void ACD_TATE::SetRoundSize(const ACD_TateParm& parm) {
  m_parm.diameter = parm.diameter;
  if (HasWindow()) Refresh();
}

void ACD_TATE::SetPipeSize2(const ACD_TateParm& parm) {
  m_parm.pipe2 = parm.pipe2;
  if (HasWindow()) Refresh();
}

void ACD_TATE::SetPipeSize3(const ACD_TateParm& parm) {
  m_parm.pipe3 = parm.pipe3;
  if (HasWindow()) Refresh();
}

void ACD_TATE::SetRefrigSizes(const ACD_TateParm& parm) {
  // the sizes of the refrigerant kind shown; the pairs of the other kinds stay as they were
  if (refrType == ACD_TATE_GAS_ONLY) {
    m_parm.gasOnly = parm.gasOnly;
  } else if (refrType == ACD_TATE_LIQUID_ONLY) {
    m_parm.liquidOnly = parm.liquidOnly;
  } else {
    m_parm.gas = parm.gas;
    m_parm.liquid = parm.liquid;
  }
  // The list indices are taken over for each refrigerant type, whichever sizes were copied above.
  m_parm.gasIndex = parm.gasIndex;
  m_parm.liquidIndex = parm.liquidIndex;
  if (HasWindow()) Refresh();
}

// Spin buttons change just the text of their edit field; the record follows at the next SaveShown.
// List changes save the old state, switch and then redraw.
bool ACD_TATE::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == ADL_UDN_DELTAPOS && (id == IDC_TATE_X_SPIN || id == IDC_TATE_Y_SPIN)) {
    // W and H step by the rectangular sizes of the drawing's rounding settings, D by the round ones.
    const int edit = id == IDC_TATE_X_SPIN ? IDC_TATE_X : IDC_TATE_Y;
    const int now = int(num(CtlText(edit)));
    SetCtlText(edit, std::to_string(accDuctSizeSpin(currentShoki(), now, m_parm.kind == 1, int(arg))));
    return true;
  }
  if (code == ADL_UDN_DELTAPOS && (id == IDC_TATE_FROM_SPIN || id == IDC_TATE_TO_SPIN)) {
    const int edit = id == IDC_TATE_FROM_SPIN ? IDC_TATE_FROM : IDC_TATE_TO;
    SetCtlText(edit, fmt(accFloorLevelSpin(currentShoki(), num(CtlText(edit)), int(arg))));
    return true;
  }
  if (code == CBN_SELCHANGE) {
    if (id == IDC_TATE_GROUP) {
      // Saved under the old kind first; after m_parm.kind changes, the same controls stand for
      // another kind's values.
      SaveShown();
      const int g = m_group.GetYotoGrp();
      // No selected group counts as kind 0.
      m_parm.kind = g < 0 ? 0 : g;
      Refresh();
      return true;
    }
    if (id == IDC_TATE_USAGE) {
      SaveShown();
      const int s = ComboGetCurSel(IDC_TATE_USAGE);
      if (s >= 0) m_parm.usage[m_parm.kind] = int32_t(ComboItemData(IDC_TATE_USAGE, s));
      // A pipe usage can belong to another pipe family, so the size list is rebuilt along with the
      // rest.
      Refresh();
      return true;
    }
    if (id == IDC_TATE_REFR_KIND) {
      SaveShown();
      const int s = ComboGetCurSel(IDC_TATE_REFR_KIND);
      // The reverse of the mapping in Refresh: position 0 is gas and liquid, 1 gas only, 2 liquid
      // only. The order must match the items in the control table.
      refrType = s == 1 ? ACD_TATE_GAS_ONLY : s == 2 ? ACD_TATE_LIQUID_ONLY : ACD_TATE_GAS_LIQUID;
      Refresh();
      return true;
    }
  }
  return AIF_CForWardDialog::OnCtlNotify(id, code, arg);
}
