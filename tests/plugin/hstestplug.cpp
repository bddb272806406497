// hstestplug: a plug-in with one command, "tline", of three steps, written the way the real
// plug-ins write theirs: a lookup export, a driver (analysis, status matrix, step handler) and
// step handlers under the wizard protocol.
//   step 501: two points; a choice key between them switches the figure kind (0x500 / 0x600);
//             at 1300 a plain figure through both points is created and a keyed question asks
//             whether to keep it (no: the figure is deleted again).
//   step 502: a typed layer number for the next lines, then the text "tline 501" is posted to
//             the main window and the step answers "command posted".
//   step 503: a modeless panel (template 4702: the layer in edit 1001) and, at the start, a
//             modal dialog (template 4701: the length in edit 1001, button 1002 doubles it);
//             one point, and the line runs from it along x by the length on the panel's layer.
//             The panel closes when the command ends.
// A second command, "tlater", has the same steps but its first one is not built yet (as a
// command whose later steps are started on their own, by a posted text).
// A third, "tchain", is the hub of a command chain of one step with two inputs: at its first
// input it posts the stage "@tline 503" and moves to its second input; when the stage has ended
// and it goes on (phase 1600) it posts a carriage return, which gives it that input: then it
// posts "__@@cancel" to end the chain. Enter without a point at the stage's input gives up
// (notification 63) and answers that the input is asked again; a typed number answers that the
// step is done with, without posting a command.
#include <cstring>
#include "corekit.h"
#include "datagate.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "stepkit.h"
#include "mfc/afx.h"
#include "win32/win32_internal.h"

namespace {

// The plug-in's own declaration of the host's lookup request.
struct tagACMD_SearchItem {
  int16_t code;
  int32_t error;
  char name[12];
  int (*driver)(tagBCD_IF_Item*);
};

LDE_CSourceInfo s_src(".\\hstestplug.cpp");

uint8_t s_status = 1;
int16_t s_stepNo = 0;
int32_t s_matrix[3] = {0, 0, 0};

tagBCD_WIZD_Save* initRecord(tagBCD_WIZD_Save* rec) {
  rec->inputGiven = 0;
  rec->resetWord = 0;
  rec->resetFlag = 1;
  return rec;
}

// ---- step 501: a line through two points ------------------------------------------------------

tagBCD_PromptDef s_prompts501[2] = {{1, 0, 0, 0, 1, 100, 0}, {1, 6, 0, 0, 1, 101, 0}};
tagBCD_PickDef s_picks501[2] = {};
tagBCD_InputDef s_inputs501[2] = {};
tagBCD_InputWork s_work501[2] = {};
tagBCD_SelDef s_sels501[2] = {};
tagBCD_InputItem s_items501[2] = {};

struct Rec501 {
  tagBCD_WIZD_Save host;
  int32_t moves;   // cursor moves seen by the tracking callback
  int32_t pad;
};
Rec501 s_rec501;

tagRPT3 s_p0, s_p1;
uint32_t s_kind = 0x500;
int32_t s_layer = 0;

int track501(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  reinterpret_cast<Rec501*>(rec)->moves++;
  return 0;
}

int32_t work501() {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  if (!zum || !zum->firstSheet) {
    ldbgSetErr(s_src.base() | 0x31);
    return 0x2000022;
  }
  B_CFormVctPt form;
  form.layer = s_layer;
  form.Add(s_p0);
  form.Add(s_p1);
  bbthEnterMainData();
  B_FigNode* node = bobjCreate(zum->firstSheet, s_kind, 5, &form, 0);
  bbthLeaveMainData();
  if (!node) {
    ldbgSetErr(s_src.base() | 0x32);
    return 0x2000022;
  }
  const char* inserts[] = {"tline", nullptr};
  bmsgSet(0x50040048, 4, inserts, 0);
  if (bmsgDispMsgBox(0) != IDYES) {
    bbthEnterMainData();
    bobjDelete(node, 0);
    bbthLeaveMainData();
  }
  return 0x2000022;
}

int32_t phase501(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save& rec = s_rec501.host;
  switch (item->counter) {
    case 1100:
      s_kind = 0x500;
      s_rec501.moves = 0;
      return 0x2000021;
    case 1200: {
      uint32_t word = BGB_sParmData.eventWord;
      if (word == 0x90001) {   // choice key: the other figure kind, same input again
        s_kind = s_kind == 0x500 ? 0x600 : 0x500;
        return BCD_ASK_AGAIN;
      }
      if (!(word & 1) || rec.pickCount < 1) return BCD_ASK_AGAIN;   // only points are taken
      const tagRPT3& p = (*rec.pickList)[uint32_t(rec.pickCount - 1)].point;
      if (rec.inputGiven == 0) s_p0 = p;
      else s_p1 = p;
      return BCD_TAKE_NEXT;
    }
    case 1300: return work501();
    case 1400: return 0x2000023;
    case 1500: return 0x2000024;
    case 1600: return 0x2000025;
  }
  return 0;
}

// ---- step 502: the layer of the next lines, then back to step 501 ---------------------------

tagBCD_PromptDef s_prompts502[1] = {{1, 2, 0, 0, 1, 102, 0}};
tagBCD_PickDef s_picks502[1] = {};
tagBCD_InputDef s_inputs502[1] = {};
tagBCD_InputWork s_work502[1] = {};
tagBCD_SelDef s_sels502[1] = {};
tagBCD_InputItem s_items502[1] = {};
struct Rec502 {
  tagBCD_WIZD_Save host;
  int32_t own[2];
};
Rec502 s_rec502;

const char s_chainText[] = "tline 501";

int32_t phase502(tagBCD_IF_Item* item) {
  switch (item->counter) {
    case 1100: return 0x2000021;
    case 1200:
      s_layer = s_rec502.host.inputValue.num;
      if (HWND main = hs::mainWindow())
        PostMessageA(main, 1724, 2, reinterpret_cast<LPARAM>(s_chainText));
      return 0x2000026;
    case 1300: return 0x2000022;
    case 1400: return 0x2000023;
    case 1500: return 0x2000024;
    case 1600: return 0x2000025;
  }
  return 0;
}

// ---- step 503: a line of a set length, with a dialog and a panel ------------------------------

constexpr int kLengthDialog = 4701, kLayerPanel = 4702;
constexpr int kEdit = 1001, kDouble = 1002;

HS_DIALOG_TEMPLATE({kLengthDialog, "線の長さ", WS_POPUP | WS_CAPTION, {
    {kEdit, WC_EDITA, "", ES_NUMBER},
    {kDouble, WC_BUTTONA, "倍", BS_PUSHBUTTON},
    {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, WC_BUTTONA, "キャンセル", BS_PUSHBUTTON},
}});
HS_DIALOG_TEMPLATE({kLayerPanel, "", WS_POPUP, {
    {kEdit, WC_EDITA, "", ES_NUMBER},
}});

class LengthDialog : public CDialog {
 public:
  LengthDialog() : CDialog(kLengthDialog) {}
  int length = 1000;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kEdit, length);
    DDV_MinMaxInt(pDX, length, 1, 100000);
  }
  afx_msg void OnDouble() { SetDlgItemInt(kEdit, GetDlgItemInt(kEdit) * 2); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(LengthDialog, CDialog)
  ON_BN_CLICKED(kDouble, OnDouble)
END_MESSAGE_MAP()

CDialog s_panel(kLayerPanel);
int s_length = 1000;

tagBCD_PromptDef s_prompts503[1] = {{1, 0, 0, 0, 1, 103, 0}};
tagBCD_PickDef s_picks503[1] = {};
tagBCD_InputDef s_inputs503[1] = {};
tagBCD_InputWork s_work503[1] = {};
tagBCD_SelDef s_sels503[1] = {};
tagBCD_InputItem s_items503[1] = {};
Rec502 s_rec503;

int32_t phase503(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save& rec = s_rec503.host;
  switch (item->counter) {
    case 1100: {
      if (!::IsWindow(s_panel.m_hWnd) && s_panel.Create(kLayerPanel, AfxGetMainWnd())) {
        s_panel.SetDlgItemInt(kEdit, UINT(s_layer));
        s_panel.ShowWindow(SW_SHOWNOACTIVATE);
      }
      LengthDialog dlg;
      dlg.length = s_length;
      if (dlg.DoModal() == IDOK) s_length = dlg.length;
      return 0x2000021;
    }
    case 1200:
      // Enter without a point gives up: the host is told, and the input is asked again.
      if (BGB_sParmData.eventWord & 0x400 && !(BGB_sParmData.eventWord & 1)) {
        bgbMsgNotify(63, 0, 0);
        return BCD_ASK_AGAIN;
      }
      // A typed number instead of a point: nothing to draw, the step is done with ("another
      // command", although none is posted).
      if (BGB_sParmData.eventWord & 4) return 0x2000026;
      if (!(BGB_sParmData.eventWord & 1) || rec.pickCount < 1) return BCD_ASK_AGAIN;
      s_p0 = (*rec.pickList)[uint32_t(rec.pickCount - 1)].point;
      return BCD_TAKE_NEXT;
    case 1300:
      s_p1 = s_p0;
      s_p1.x += s_length;
      if (::IsWindow(s_panel.m_hWnd)) s_layer = int32_t(s_panel.GetDlgItemInt(kEdit));
      return work501();
    case 1400:
      if (::IsWindow(s_panel.m_hWnd)) s_panel.DestroyWindow();
      return 0x2000023;
    case 1500: return 0x2000024;
    case 1600: return 0x2000025;
  }
  return 0;
}

// ---- the chain hub ------------------------------------------------------------------------------

tagBCD_PromptDef s_promptsHub[2] = {{1, 0, 0, 0, 1, 110, 0}, {1, 0, 0, 0, 1, 111, 0}};
tagBCD_PickDef s_picksHub[2] = {};
tagBCD_InputDef s_inputsHub[2] = {};
tagBCD_InputWork s_workHub[2] = {};
tagBCD_SelDef s_selsHub[2] = {};
tagBCD_InputItem s_itemsHub[2] = {};
Rec502 s_recHub;
const char s_stageText[] = "@tline 503";
const char s_enterText[] = "\r";
const char s_cancelText[] = "__@@cancel";
uint8_t s_hubStatus = 1;
int16_t s_hubStepNo = 0;
int32_t s_hubMatrix[1] = {0};

void post(const char* text) {
  if (HWND main = AfxGetMainWnd() ? AfxGetMainWnd()->m_hWnd : nullptr)
    ::PostMessageA(main, 1724, 2, reinterpret_cast<LPARAM>(text));
}

int32_t phaseHub(tagBCD_IF_Item* item) {
  switch (item->counter) {
    case 1100: return 0x2000021;
    case 1200:
      if (s_recHub.host.curInput == 0) {
        post(s_stageText);
        return bcdMove(1);
      }
      post(s_cancelText);
      return 0x2000022;
    case 1300: return 0x2000022;
    case 1400: return 0x2000023;
    case 1500: return 0x2000024;
    case 1600:
      post(s_enterText);
      return 0x2000025;
  }
  return 0;
}

// ---- the protocol shared by the steps --------------------------------------------------------

int runStep(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, int32_t (*phase)(tagBCD_IF_Item*)) {
  int v = bclbWizdStart(item, rec);
  if (v == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, rec, v, 0, 0);
  if (item->counter == 1200 && (BGB_sParmData.eventWord & 0x20000)) return bclbWizdEndTrue(item, rec, 0x2000001, 0, 0);
  int32_t answer = phase(item);
  if (answer == 0) return 0;
  return bclbWizdEndTrue(item, rec, answer, 0, 0);
}

int step501(tagBCD_IF_Item* item) { return runStep(item, &s_rec501.host, phase501); }
int step502(tagBCD_IF_Item* item) { return runStep(item, &s_rec502.host, phase502); }
int step503(tagBCD_IF_Item* item) { return runStep(item, &s_rec503.host, phase503); }
int (*const s_steps[3])(tagBCD_IF_Item*) = {step501, step502, step503};

int tlineDriver(tagBCD_IF_Item* item) {
  const uint32_t site = 0x40;
  if (item->counter == 1600) s_stepNo = item->reqStep;
  if (!bclbIfAnalyze(item, &s_status, &s_stepNo, 3, 500)) {
    ldbgSetErr(s_src.base() | site);
    item->counter++;
    return 0;
  }
  if (!bclbStatusMatrix(item->counter, s_status, s_matrix[s_stepNo - 501])) {
    s_status = 1;
    item->error = int32_t(GetLastError());
    ldbgSetErr(s_src.base() | (site + 9));
    item->counter++;
    return 0;
  }
  int r = s_steps[s_stepNo - 501](item);
  if (r != 1) ldbgSetErr(s_src.base() | (site + 17));
  item->counter++;
  return r == 1 ? 1 : 0;
}

int tchainDriver(tagBCD_IF_Item* item) {
  if (item->counter == 1600) s_hubStepNo = item->reqStep;
  if (!bclbIfAnalyze(item, &s_hubStatus, &s_hubStepNo, 1, 500) ||
      !bclbStatusMatrix(item->counter, s_hubStatus, s_hubMatrix[0])) {
    item->counter++;
    return 0;
  }
  int r = runStep(item, &s_recHub.host, phaseHub);
  item->counter++;
  return r == 1 ? 1 : 0;
}

int tlaterDriver(tagBCD_IF_Item* item) {
  if (item->counter == 1600) s_stepNo = item->reqStep;
  if (!bclbIfAnalyze(item, &s_status, &s_stepNo, 3, 500)) {
    item->counter++;
    return 0;
  }
  if (s_stepNo == 501) {
    item->error = int32_t(ERROR_CALL_NOT_IMPLEMENTED);
    item->counter++;
    return 0;
  }
  return tlineDriver(item);
}

void fillRecord(tagBCD_WIZD_Save& r, int inputs, int32_t size, tagBCD_PromptDef* prompts, tagBCD_PickDef* picks,
                tagBCD_InputDef* defs, tagBCD_InputWork* work, tagBCD_SelDef* sels, tagBCD_InputItem* items) {
  r.inputCount = inputs;
  r.initFunc = initRecord;
  r.recordSize = size;
  r.stepNoPtr = &s_stepNo;
  r.statusPtr = &s_status;
  r.matrixPtr = s_matrix;
  r.promptDefs = prompts;
  r.pickDefs = picks;
  r.inputDefs = defs;
  r.inputWork = work;
  r.selDefs = sels;
  r.inputItems = items;
  r.optionWord = 178;
}

struct Records {
  Records() {
    fillRecord(s_rec501.host, 2, int32_t(sizeof s_rec501), s_prompts501, s_picks501, s_inputs501, s_work501,
               s_sels501, s_items501);
    s_inputs501[1].head[1] = 1;
    s_inputs501[1].func2 = track501;
    fillRecord(s_rec502.host, 1, int32_t(sizeof s_rec502), s_prompts502, s_picks502, s_inputs502, s_work502,
               s_sels502, s_items502);
    fillRecord(s_rec503.host, 1, int32_t(sizeof s_rec503), s_prompts503, s_picks503, s_inputs503, s_work503,
               s_sels503, s_items503);
    fillRecord(s_recHub.host, 2, int32_t(sizeof s_recHub), s_promptsHub, s_picksHub, s_inputsHub, s_workHub, s_selsHub,
               s_itemsHub);
    s_recHub.host.stepNoPtr = &s_hubStepNo;
    s_recHub.host.statusPtr = &s_hubStatus;
    s_recHub.host.matrixPtr = s_hubMatrix;
  }
} s_records;

}  // namespace

extern "C" __attribute__((visibility("default"))) int Hstestplug_Search(tagACMD_SearchItem* item) {
  int16_t code = item->code;
  item->code = 1001;
  uint32_t error = 0;
  if (code != 1000) error = 0x25010001;
  const bool later = std::strncmp(item->name, "tlater", sizeof item->name) == 0;
  const bool chain = std::strncmp(item->name, "tchain", sizeof item->name) == 0;
  if (code == 1000 && !later && !chain && std::strncmp(item->name, "tline", sizeof item->name) != 0) error = 0x25010003;
  if (error) {
    item->error = int32_t(error);
    SetLastError(error);
    ldbgSetMarkErr(s_src.base() | 0x80000000u | 0x20);
    return 0;
  }
  item->driver = chain ? tchainDriver : later ? tlaterDriver : tlineDriver;
  item->error = 0;
  return 1;
}
