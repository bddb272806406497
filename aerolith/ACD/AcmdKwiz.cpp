// "kikiwiz", the equipment wizard: its step 501 is the hub that runs the wizard's stages one
// after the other, each as a command text posted to the host's main window (a stage of the
// command chain), and moves itself on, back or out by posting key texts once a stage has told it
// through the registration status how it ended. Also the chaining texts, the load state of the
// registration status and the save of the registration drawing before its check drawing.
#include <cstdio>
#include <cstring>
#include <string>

#include "ACD/AcmdKwiz.h"
#include "ACMDSRCH.h"
#include "AcmdCmdLine.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "acd_enty.h"
#include "bfl_zum.h"
#include "figstore.h"
#include "framekit.h"
#include "bwd_wnd.h"
#include "win32/win32.h"

ACMD_SOURCE_INFO(".\\ACD\\acmdkwiz");
ACMD_STEP_SOURCE(kikiwiz);

namespace {

constexpr uint32_t kCancelled = 0x20000;
constexpr int kHubInputs = 8;

AcmdStepTables<kHubInputs> s_tables;
tagBCD_WIZD_Save s_hubRec{};

// The input kind words and the guidance numbers of the hub's inputs.
constexpr tagACMD_StepInput kHubInput{.promptWord = 0x401, .guidance = 0x4473, .pick = {}, .inputHead = {}};
constexpr tagACMD_StepInput kHubEnd{.promptWord = 0x401, .guidance = 0x43E6, .pick = {}, .inputHead = {}};
const bool s_bound = acmdBuildStepRecord(
    s_hubRec, acmdSteps_kikiwiz, sizeof(tagBCD_WIZD_Save), {},
    {{.promptWord = 0x403, .guidance = 0x4472, .pick = {}, .inputHead = {}}, kHubInput, kHubInput, kHubInput, kHubInput,
     kHubInput, kHubEnd, kHubEnd}, s_tables);

// The hub's own state: 1 when the DXF stage is entered for the first time (after the frame was
// made, or when it asked to run again), 2 when it is entered again on an existing drawing.
uint8_t s_hubState = 0;
HWND s_mainWnd = nullptr;
char s_chainText[64] = {};
const char s_enterText[] = "\r";
const char s_backText[] = "\b";
const char s_cancelText[] = "__@@cancel";

const bool s_loaded = [] {
  acmdKwizWorkInit();
  return true;
}();

void post(const char* text) {
  if (s_mainWnd) PostMessageA(s_mainWnd, ACMD_WM_COMMANDTEXT, ACMD_COMMANDTEXT_WPARAM, reinterpret_cast<LPARAM>(text));
}

// Starts a stage: the stage reports how it ended in the status, which counts as done until then.
void postStage(unsigned stage) {
  acmdSubEntryStatus().state = ACD_SUBENTRY_DONE;
  post(acmdKwizChainText(stage));
}

void clearRun() {
  tagACD_SubEntryStatus& st = acmdSubEntryStatus();
  st.workZumId = 0;
  st.lastCodeValid = 0;
}

int ask(uint32_t key) { return bmsgSet(key, 4, nullptr, 0) ? bmsgDispMsgBox(0) : 0; }
void notifyEnd() { bgbMsgNotify(63, 0, 0); }

// Input 0: a new run makes its registration drawing first; a run started on a drawing goes
// straight on to the DXF stage on that drawing.
int32_t firstInput(tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  if (!(ev & 0x1) && !(ev & 0x2)) {
    postStage(0);
    s_hubState = 1;
    return bcdMove(1);
  }
  const tagBCD_InputItem& it = rec->inputItems[0];
  int16_t zid = (ev & 0x1) ? it.zid : it.zid2;
  if (!zid) zid = BGB_sCSys.curZid;
  if (!bclbZidExistChk(zid)) return BCD_ASK_AGAIN;
  if (BGB_sCSys.curZid != zid) bwndSetFocusCmd(zid, 0);
  acmdSubEntryStatus().workZumId = uint16_t(zid);
  post(s_enterText);
  s_hubState = 2;
  return bcdMove(1);
}

// Input 6: the registration drawing is saved when the user asks, then its check drawing is made.
int32_t saveInput() {
  tagACD_SubEntryStatus& st = acmdSubEntryStatus();
  if (ask(0x5004010E) == IDYES) {
    const int16_t zid = int16_t(st.workZumId);
    if (st.lastCodeValid == 1) {
      if (BGB_CZum* zum = bgbZidToPtr(zid)) zum->SetZumenName(st.lastCode);
    }
    const int saved = acmdKwizSaveDrawing(zid);
    if (saved < 0) {
      notifyEnd();
      return BCD_ASK_AGAIN;
    }
    if (saved == 1) return bcdRedraw(BCD_ASK_AGAIN);
  }
  if (bmsgSet(0x50040112, 0, nullptr, 0)) bmsgDispStsBar(0);
  postStage(6);
  return bcdMove(1);
}

int32_t resume(const tagBCD_WIZD_Save* rec) {
  tagACD_SubEntryStatus& st = acmdSubEntryStatus();
  const int i = rec->curInput;
  const uint8_t m = st.state;
  if (i == 2) {
    if (m == ACD_SUBENTRY_AGAIN) s_hubState = 1;
    st.wizEntryKind = 0;
  }
  const bool backFromConePt = i == 3 && m == ACD_SUBENTRY_BACK;
  if (backFromConePt) s_hubState = 2;
  if (m == ACD_SUBENTRY_RUNNING) return ACMD_ANS_RESUME;
  if (m == ACD_SUBENTRY_CANCELLED) {
    clearRun();
    post(s_cancelText);
  } else if (m == ACD_SUBENTRY_BACK) {
    post(s_backText);
    post(s_backText);
    post(s_enterText);
  } else if (m == ACD_SUBENTRY_AGAIN) {
    post(s_backText);
    post(s_enterText);
  } else {
    post(s_enterText);
  }
  return ACMD_ANS_RESUME;
}

int32_t hubPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  tagACD_SubEntryStatus& st = acmdSubEntryStatus();
  switch (phase) {
    case BCD_PHASE_START:
      s_mainWnd = acmdMainWindow();
      return s_mainWnd ? ACMD_ANS_START : 0;
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & kCancelled) return ACMD_ANS_CANCELLED;
      switch (rec->curInput) {
        case 0: return firstInput(rec);
        case 1:
          st.wizEntryKind = s_hubState;
          s_hubState = 0;
          postStage(1);
          return bcdMove(1);
        case 2:
        case 3:
        case 4:
        case 5:
          postStage(unsigned(rec->curInput));
          return bcdMove(1);
        case 6: return saveInput();
        case 7:
          clearRun();
          if (ask(0x5004010F) == IDYES) return bcdMove(1);
          notifyEnd();
          return BCD_ASK_AGAIN;
        default: return ACMD_ANS_EXEC;
      }
    case BCD_PHASE_EXEC: return ACMD_ANS_EXEC;
    case BCD_PHASE_END:
      clearRun();
      return ACMD_ANS_END;
    case BCD_PHASE_SUSPEND: return ACMD_ANS_SUSPEND;
    case BCD_PHASE_RESUME: return resume(rec);
    default: return 0;
  }
}

void showPath(uint32_t key, const std::string& a, const std::string& b = std::string(), bool two = false) {
  const char* inserts[] = {a.c_str(), two ? b.c_str() : nullptr, nullptr};
  if (bmsgSet(key, 4, inserts, 0)) bmsgDispMsgBox(0);
}
bool setMessage(uint32_t key, const std::string& a, const std::string& b) {
  const char* inserts[] = {a.c_str(), b.c_str(), nullptr};
  return bmsgSet(key, 4, inserts, 0) != 0;
}

constexpr uint32_t kMsgSaveFailed = 0x50040110;

// A drawing with a file is written in place; the file's own words of its attribute record are
// kept across the write.
int saveInPlace(BGB_CZum* zum) {
  const std::string path = zum->filePath;
  BFL_ZumAttr before{}, after{};
  if (!BFL_CZum::GetAttr(path.c_str(), &before) || !BFL_CZum::WriteZum(zum, path.c_str()) ||
      !BFL_CZum::GetAttr(path.c_str(), &after)) {
    showPath(kMsgSaveFailed, path);
    return -1;
  }
  std::memcpy(after.bytes + 64, before.bytes + 64, 5 * sizeof(int32_t));
  if (!BFL_CZum::SetAttr(path.c_str(), &after)) {
    showPath(kMsgSaveFailed, path);
    return -1;
  }
  return 0;
}

// The folder the save dialog starts in: the user's drawing folder, with its trailing separator.
std::string drawingFolder() {
  std::string dir = BGB_sCSys.pathData.GetDir_UserData();
  if (dir.empty()) dir = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  if (!dir.empty() && dir.back() != '\\' && dir.back() != '/') dir += '\\';
  return dir;
}

// A drawing without a file: the user names one in the save dialog until a path is accepted.
int saveAs(BGB_CZum* zum) {
  for (;;) {
    BFL_CZumFileDialog dlg(FALSE, "kvo", zum->GetZumenName(), 0x806, "図面(*.kvo)|*.kvo||",
                           CWnd::FromHandle(bwndGetMainFrame()));
    dlg.SetInitialDir(drawingFolder().c_str());
    if (dlg.DoModal() != IDOK) return 1;
    const std::string path = dlg.GetPathName().str();
    std::string holder;
    bool accepted = false, pending = false;
    switch (BFL_CZum::IsLocked(path.c_str(), &holder)) {
      case 1:
        pending = holder.empty() ? setMessage(0x4004D, path, "") : setMessage(0x40045, path, holder);
        break;
      case 3: break;
      case 4: pending = setMessage(0x40054, holder, path); break;
      case 5: pending = setMessage(0x40058, holder, path); break;
      case -2:
        showPath(kMsgSaveFailed, path);
        return -1;
      case -1:
      case 0:
      case 2: {
        const DWORD a = GetFileAttributesA(path.c_str());
        if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY)) {
          pending = setMessage(0x40042, path, "");
        } else {
          accepted = true;
        }
        break;
      }
      default: break;
    }
    if (!accepted) {
      if (pending && bmsgDispMsgBox(0) == IDNO) return 1;
      continue;
    }
    if (!bgbZumCreateHistFile(zum, path.c_str()) || !BFL_CZum::WriteZum(zum, path.c_str())) {
      showPath(kMsgSaveFailed, path);
      return -1;
    }
    zum->fileTitle = dlg.GetFileTitle().str();
    const int lock = BFL_CZum::IsLocked(path.c_str(), nullptr);
    if (lock == -2) {
      showPath(kMsgSaveFailed, path);
      return -1;
    }
    if (lock == 0) BFL_CZum::Lock(path.c_str());
    zum->changed = false;
    return 0;
  }
}

}  // namespace

int acmdKwizSaveDrawing(int16_t zid) {
  CWaitCursor wait;
  BGB_CZum* zum = bgbZidToPtr(zid);
  if (!zum) {
    showPath(kMsgSaveFailed, std::string());
    return -1;
  }
  return zum->filePath.empty() ? saveAs(zum) : saveInPlace(zum);
}

const char* acmdKwizChainText(unsigned stage) {
  static const char* const formats[] = {"@subentry %d01", "@kikiwiz %d02", "@kikiwiz %d03", "@subentry %d08",
                                        "@kikiwiz %d05",  "@subentry %d02", "@kikiwiz %d06"};
  if (stage >= sizeof formats / sizeof formats[0]) {
    s_chainText[0] = '\0';
  } else {
    std::snprintf(s_chainText, sizeof s_chainText, formats[stage], 5);
  }
  return s_chainText;
}

void acmdKwizWorkInit() {
  acmdSubEntryStatus() = tagACD_SubEntryStatus{};
  acmdSubEntryStatus().state = ACD_SUBENTRY_CANCELLED;
}

// The hub answers each of its inputs at phase 1200 itself (it takes no input of its own: every
// input starts a stage), so the phase is handed over as the host gives it.
int acmdKwizHub(tagBCD_IF_Item* item) {
  const int v = bclbWizdStart(item, &s_hubRec);
  if (v == -1) return bclbWizdEndFalse(item, &s_hubRec, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, &s_hubRec, v, 0, 0);
  const int32_t answer = hubPhase(item, &s_hubRec, item->counter);
  if (answer == 0) return 0;
  return bclbWizdEndTrue(item, &s_hubRec, answer, 0, 0);
}

ACMD_STEP(kikiwiz, 501, acmdKwizHub);
