// "subset": the command's placement state, the mode steps 506 to 508, the mode-word guard, the
// registration data of the library dialog and the library choice of the placement step.
#include "ACMDSBST.h"

#include <cstdio>
#include <cstring>

#include "ACD_CompAttr.h"
#include "ACD_SBAR.h"
#include "ACD_SBDR.h"
#include "ACMDSRCH.h"
#include "AIF_Sub1.h"
#include "bsel.h"
#include "codekit.h"
#include "corekit.h"
#include "framekit.h"
#include "ventui.h"
#include "zsa_attrtable.h"

// Keeps the one placement state that the placement steps share, together with the code around the
// placement itself. A mode step fills in a mode if none is set and enters the common placement
// step, while the library dialog loop writes the chosen mode, part code, component file and
// attributes into the same state. The wizard runner puts a phase function between the wizard's
// start and end calls under a temporary mode word. The remaining functions set up the host's
// shared selection conditions, test single figures and read back what was selected.
ACMD_SOURCE_INFO(".\\ACD\\ACMDSBST");
ACMD_STEP_SOURCE(subset);

tagACD_SubsetPlaceState acdSubsetState;

namespace {

// The state is the library's own: a host reset (a new session) starts it afresh.
const bool s_reset = [] {
  lsysRegisterExitProc([] {
    acmdSubsetPlaceObjectsDestroy();
    delete acdSubsetState.stampPanel;
    delete acdSubsetState.areaPanel;
    acdSubsetPlacePreview(nullptr, nullptr, 0, 1);
    // The struct has no destructor of its own to delete its raw panel pointers, so the panels go
    // first. Rebuilding it in place frees the strings, vectors and owned objects, brings back the
    // defaults (placeMode is -2 again) and keeps the address that the extern declaration refers
    // to.
    acdSubsetState.~tagACD_SubsetPlaceState();
    new (&acdSubsetState) tagACD_SubsetPlaceState();
  });
  return true;
}();

const char kDefaultRegData[] = "100 0 1 0 1 F 0 ASS0000001";
const char kAthreedDesk[] = "ASS0000003";

int modeStep(tagBCD_IF_Item* item, int32_t mode) {
  // Only the unset value -2 is replaced. A mode already in the state stays: with placeMode 2 from
  // the library dialog, step 506 still goes on with 2, not 0.
  if (acdSubsetState.placeMode == ACD_SBS_MODE_UNSET) {
    acdSubsetState.placeMode = mode;
    acdSubsetState.defaultMode = mode;
  }
  return acmdSubsetPlaceStep(item);
}

}  // namespace

acmdSaveModeFlagGuard::~acmdSaveModeFlagGuard() { ZGB_sCSys.statusWord = m_saved; }

int acmdSbsRunWizardStep(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec,
                         int32_t (*phase)(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec)) {
  // The guard takes the old word before the next line overwrites it, so its destructor restores it
  // on each return path below.
  acmdSaveModeFlagGuard keep(ZGB_sCSys.statusWord);
  ZGB_sCSys.statusWord = 1;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  // A start result other than 0 and -1 is already the answer: the wizard is ended with it and the
  // phase function is not called.
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  const int32_t answer = phase(item, rec);
  // Answer 0 returns without an end call, which leaves the wizard open for the next call of the
  // step.
  if (answer == 0) return 0;
  return bclbWizdEndTrue(item, rec, answer, 0, 0);
}

int acmdSubsetPlaceFree(tagBCD_IF_Item* item) { return modeStep(item, ACD_SBS_MODE_FREE); }
int acmdSubsetPlaceStamp(tagBCD_IF_Item* item) { return modeStep(item, ACD_SBS_MODE_STAMP); }
int acmdSubsetPlaceArea(tagBCD_IF_Item* item) { return modeStep(item, ACD_SBS_MODE_AREA); }

ACMD_STEP(subset, 502, acmdSubsetPlaceStep);
ACMD_STEP(subset, 506, acmdSubsetPlaceFree);
ACMD_STEP(subset, 507, acmdSubsetPlaceStamp);
ACMD_STEP(subset, 508, acmdSubsetPlaceArea);

void acmdSubsetRegDataLoad(CIF_SUBSET_REGDATA* reg) {
  if (!reg->Load(AGB_sCSys.subsetRegData)) reg->Load(kDefaultRegData);
  // With this flag set, the class and desk code just loaded are overwritten; the other
  // registration fields stay as loaded.
  if (AGB_sCSys.athreedFlag) {
    std::memcpy(reg->cls, AGB_sCSys.subsetClass, sizeof reg->cls);
    std::snprintf(reg->deskCode, sizeof reg->deskCode, "%s", kAthreedDesk);
  }
}

void acmdSubsetRegDataSave(const CIF_SUBSET_REGDATA& reg) {
  // Only one of the two stores is written: with the flag set the class bytes alone are kept, and
  // the saved registration text stays unchanged.
  if (AGB_sCSys.athreedFlag)
    std::memcpy(AGB_sCSys.subsetClass, reg.cls, sizeof reg.cls);
  else
    AGB_sCSys.subsetRegData = reg.Save();
}

void acmdSetRepeatCommandName(const char* name) {
  BGB_sCSys.execStatus.repeatName = name ? name : "";
  // Sent after the store, so that a receiver reading the status finds the new name.
  bgbMsgNotify(41, 0, 0);
}

void acmdSetRepeatCommandStep(uint16_t step) {
  BGB_sCSys.execStatus.repeatStep = step;
  bgbMsgNotify(42, 0, 0);
}

int acmdSubsetChoosePart() {
  tagACD_SubsetPlaceState& st = acdSubsetState;
  // Each pass builds a new dialog from the state and the settings. The choices are stored before
  // the code is checked, so a repeated dialog opens with the last ones.
  for (;;) {
    AIF_Subset_Sel dlg(CWnd::FromHandle(bwndGetMainFrame()), 1);
    dlg.m_strCaption = "機器配置";
    dlg.m_bKanri = 1;
    dlg.m_bCaller2 = 1;
    dlg.m_bSiyoAttr = st.specSheetOption;
    // The negative modes, unset (-2) and handed over (-3), are no dialog choices and are shown as
    // 0.
    dlg.m_nHaitiMode = st.defaultMode < 0 ? 0 : st.defaultMode;
    acmdSubsetRegDataLoad(&dlg.m_RegData);
    if (dlg.DoModal() != IDOK) return 0;
    st.specSheetOption = dlg.m_bSiyoAttr;
    st.keyCode = dlg.GetKeyCode();
    int fromMenu = 0;
    const int mode = dlg.GetHaitiMode(fromMenu);
    st.placeMode = mode;
    // A mode taken from the menu holds for this placement only; the default offered next time
    // stays.
    if (!fromMenu) st.defaultMode = mode;
    acmdSubsetRegDataSave(dlg.m_RegData);
    const CString& code = dlg.GetPartCode();
    // The 24-byte buffer takes 23 characters and the terminator, so a code of 24 is turned away
    // here instead of being cut short by snprintf.
    if (code.GetLength() >= int(sizeof st.partCode)) {
      // A code that does not fit the part code cannot be placed: the dialog is shown again.
      ACMD_MARK(__LINE__);
      continue;
    }
    std::snprintf(st.partCode, sizeof st.partCode, "%s", static_cast<const char*>(code));
    st.componentFile = dlg.GetCompFile();
    acmdSbsReadSiyoAttr(st.partCode, st.componentFile, &st.specAttr);
    if (!st.specSheetOption) return 1;
    // The design data shown for a change before the part is placed; cancelled, the library
    // dialog again.
    int acquire = 0;
    if (acmdSubsetSpecAttrSheet(&st.specAttr, &acquire, true)) return 1;
  }
}

void acmdSbsReadSiyoAttr(const char* code, const CString& path, ZSA_CSiyoAttr* out) {
  // Emptied first, so each early return leaves an empty list and not the attributes of the part
  // read before.
  out->RemoveAll();
  const std::string p = path.str();
  // With fewer than three characters the unsigned size() - 3 would wrap round. Otherwise the last
  // three are swapped whatever they are: "parts.dat" gives "parts.mdb".
  if (!code || p.size() < 3) return;
  ZSA_CAttrTable table;
  table.FileNameSet((p.substr(0, p.size() - 3) + "mdb").c_str());
  if (!table.Open(-1, nullptr, 0)) return;
  table.GetSiyoAttrData(code, out);
  table.Close();
}

int acmdSubsetSpecAttrSheet(ZSA_CSiyoAttr* attrs, int* acquire, bool hideAcquire) {
  ACD_CCompAttrSheet sheet("仕様属性", CWnd::FromHandle(bwndGetMainFrame()), 0);
  sheet.RemovePage(&sheet.m_base);
  sheet.RemovePage(&sheet.m_connect);
  sheet.m_buttonFlags = hideAcquire ? 0x2 : 0;
  // The sheet works on a copy, so cancelling leaves the caller's attributes and the acquire flag
  // untouched.
  sheet.m_siyo.m_items = *attrs;
  sheet.m_siyo.m_displayFlags = 50;
  if (sheet.DoModal() != IDOK) return 0;
  if (acquire) *acquire = sheet.m_takeAttributes;
  *attrs = sheet.m_siyo.m_items;
  return 1;
}

void acmdSubsetAreaPanelClose() {
  tagACD_SubsetPlaceState& st = acdSubsetState;
  // Runs before the panel test, so the preview call is made even when no panel is open.
  acdSubsetPlacePreview(nullptr, &st.areaLayout, 0, 1);
  if (!st.areaPanel) return;
  // The settings must be read while the panel still exists; the pointer is cleared at the end so
  // that a second call stops at the test above.
  st.areaPanel->GetAreaSet(&st.areaSettings);
  st.mirror = st.areaPanel->m_mirror;
  st.areaPanel->DestroyWindow();
  delete st.areaPanel;
  st.areaPanel = nullptr;
}

bool acmdSbsIsAirPart(B_FigNode* node) {
  // The null and alive tests come first, so the kind is read from a live figure only.
  return node && bfigIsAlive(node) == 1 && bfigHandleID(node) == 0x50120;
}

int acmdSbsAirPartPickCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.OverLapDefSelCnd();
  BGB_sCSel.InitSelCnd();
  if (rec && rec->inputItems) {
    rec->inputItems[1].words[0] = 1;
    rec->inputItems[1].words[1] = 0;
  }
  return 0;
}

int acmdSbsPickCheckAirPart(B_FigNode* node, void*) {
  // Looks at bits 16 to 19 alone: 0x50120 >> 16 is 5 and passes, and so does 0x50500, which the
  // exact component test refuses.
  return node && bfigIsAlive(node) == 1 && ((bfigHandleID(node) >> 16) & 0xF) == 5 ? 1 : 0;
}

int acmdSbsIsComponent(B_FigNode* node, void*) {
  return node && bfigIsAlive(node) == 1 && bfigHandleID(node) == 0x50120 ? 1 : 0;
}

int acmdSbsSelCondReplace(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.AddSelFigCnd(0x120, 1);
  }
  if (rec && rec->inputItems) {
    rec->inputItems[0].words[0] = 1;
    rec->inputItems[0].words[1] = 0;
  }
  // Set on every call, also without a reset request or a record, whereas the kind condition above
  // is renewed only on a reset.
  BGB_sCSel.SetSelCheckFunc(1, &acmdSbsPickCheckAirPart, 1);
  return 0;
}

int acmdSbsSelCondComp(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.AddSelFigCnd(0x120, 1);
  }
  BGB_sCSel.SetSelCheckFunc(1, &acmdSbsIsComponent, 1);
  return 0;
}

int acmdSbsSelCondVoid(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x120, 1);
  // The index is checked against the input count at both ends, so a record without a current input
  // is left as it is.
  if (rec && rec->inputItems && rec->curInput >= 0 && rec->curInput < rec->inputCount)
    rec->inputItems[rec->curInput].words[1] = 0;
  return 0;
}

int acmdSelCondOverlapDefault(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  // The overlap defaults wait for a reset request; the three pick words below are written on each
  // call that has a valid current input.
  if (rec && rec->resetFlag) BGB_sCSel.OverLapDefSelCnd();
  if (rec && rec->inputItems && rec->curInput >= 0 && rec->curInput < rec->inputCount) {
    int32_t* w = rec->inputItems[rec->curInput].words;
    w[0] = 1;
    w[1] = 1;
    w[2] = 3;
  }
  return 0;
}

int acmdSelCondText(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_COMPONENT, 1);
  return 0;
}

int acmdSelEndCheckAny(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) {
    ACMD_ERR(__LINE__);
    bselExecSelFreeAll();
    return -1;
  }
  B_FigNode* f = nullptr;
  // One read is enough, as result 0 means that a figure was delivered. The answer is kept because
  // the enumeration must still be closed before returning.
  const bool any = bselGetSelFigInf(h, 1, &f, nullptr) == 0;
  if (bselGetSelFigEnd(h) != 0) {
    ACMD_ERR(__LINE__);
    bselExecSelFreeAll();
    return -1;
  }
  return any ? 0 : BCD_ASK_AGAIN;
}

int acmdSbsCollectSelection(B_CAEAR<B_FigNode*>* out) {
  if (!out) return 0;
  out->RemoveAll();
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) {
    ACMD_ERR(__LINE__);
    bselExecSelFreeAll();
    return 0;
  }
  // Reads until the first non-zero result, which ends the list.
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;) out->Add(f);
  if (bselGetSelFigEnd(h) != 0) {
    ACMD_ERR(__LINE__);
    bselExecSelFreeAll();
    // The list may already hold figures here, so callers must go by the result and not by the
    // list's size.
    return 0;
  }
  return out->GetSize() > 0 ? 1 : 0;
}

int acmdSbsAirPartPickFilter(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickList->GetSize() <= 0) return BCD_CB_REFUSE;
  // Only the newest pick is judged: with three picks, index 2. Earlier ones are not looked at
  // again, and a null entry is refused.
  const tagBCD_PickRec* pick = rec->pickList->GetAt(rec->pickList->GetSize() - 1);
  return pick && acmdSbsIsAirPart(pick->node) ? BCD_CB_ACCEPT : BCD_CB_REFUSE;
}
