// Step 504 of "subset": one placed component's sizes and level changed through the component
// size bar. Pick the component (its outline is shown), change the values on the bar, Enter
// applies them. When the change takes the component's ports away from the run joined to it,
// the straights and elbows joined to it are deleted so that the run is easy to join again, and
// the user is told; Cancel in that message takes the whole change back.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACD_CompDraw.h"
#include "ACMDSBST.h"
#include "ACMDSRCH.h"
#include "AcmdRouteShared.h"
#include "codekit.h"
#include "figplace.h"
#include "framekit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "propkit.h"
#include "stepkit.h"
#include "zco_compdisp.h"

ACMD_SOURCE_INFO(".\\ACD\\Acmdsbs6");

namespace {

constexpr const char* kJointsBroken =
    "機器・器具の接続口レベルが変わったため搬送部材との接続が外れます。\n"
    "離れた部分を再接続し易いように、接続されていた直管・エルボを削除します。";

struct StepDefs {
  tagBCD_PromptDef prompts[2];
  tagBCD_PickDef picks[2];
  tagBCD_InputDef inputs[2];
  tagBCD_InputWork work[2];
  tagBCD_SelDef sel[2];
  tagBCD_InputItem items[2];
};
StepDefs s_defs;

// The bar (kept across runs, with its place) and the component being changed.
struct DrawState {
  ACD_CCompDraw* bar = nullptr;
  RECT barRect{0, 0, 0, 0};
  B_FigNode* comp = nullptr;
};
DrawState s_state;

bool isComponent(B_FigNode* n) {
  return n && bfigIsAlive(n) == 1 && (bfigHandleID(n) == 0x50120 || bfigHandleID(n) == 0x60120);
}

int selCondVoid(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.OverLapDefSelCnd();
  BGB_sCSel.InitSelCnd();
  if (rec && rec->inputItems) rec->inputItems[0].words[1] = 0;
  return 0;
}

int pickFilter(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickList->GetSize() <= 0) return BCD_CB_REFUSE;
  const tagBCD_PickRec* pick = rec->pickList->GetAt(rec->pickList->GetSize() - 1);
  return pick && isComponent(pick->node) && bobjSend(pick->node, ZCO_MSG_SIZE_FIXED, nullptr) != ZCO_SIZE_FIXED
             ? BCD_CB_ACCEPT
             : BCD_CB_REFUSE;
}

tagBCD_WIZD_Save bind() {
  tagBCD_WIZD_Save w{};
  acmdBindStepRecord(w, acmdSteps_subset, sizeof(tagBCD_WIZD_Save), s_defs.prompts, s_defs.picks, s_defs.inputs,
                     s_defs.work, s_defs.sel, s_defs.items);
  s_defs.prompts[0] = {1, 4, 0, 0, 0, 0x4225, 0};
  s_defs.prompts[1] = {1, 1, 0, 0, 1, 0x4226, 0};
  for (auto& in : s_defs.inputs) in.head[1] = 1;
  s_defs.sel[0] = {1, selCondVoid, pickFilter, nullptr, nullptr, 0};
  return w;
}
tagBCD_WIZD_Save s_rec = bind();

// The elbows of the part tables: kinds 91, 41 and X1 (90 degrees, 45 degrees, any angle).
bool isElbow(B_FigNode* n) {
  char code[13] = {0};
  if (!zfigBziGetBziCode(n, code) || std::strlen(code) < 7) return false;
  const std::string k(code + 5, 2);
  return k == "91" || k == "41" || k == "X1";
}

bool isStraight(B_FigNode* n) {
  int32_t one = 1;
  return bobjSend(n, 0xC005277Cu, &one) == 1;
}

// The straights and elbows joined to the component on its own sheet (the pieces that go when
// its joints break); flexible ducts and members elsewhere stay.
std::vector<B_FigNode*> joinedRun(B_FigNode* comp) {
  std::vector<B_FigNode*> out;
  BGB_CZum* zum = bfigGetNodeZum(comp);
  BGB_CSheet* sheet = bfigGetNodeSheet(comp);
  for (const ZFG_PortEntry& e : accPortList(comp)) {
    if (e.joinedId <= 0) continue;
    B_FigNode* n = bfigNode(zum, uint32_t(e.joinedId));
    if (!n || bfigIsAlive(n) != 1 || bobjSend(n, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1) continue;
    if (bfigGetNodeSheet(n) != sheet) continue;
    if ((isStraight(n) || isElbow(n)) && std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
  }
  return out;
}

// The ports of the component that are joined, by port number.
std::vector<int16_t> joinedPorts(B_FigNode* comp) {
  std::vector<int16_t> out;
  for (const ZFG_PortEntry& e : accPortList(comp))
    if (e.joinedId > 0) out.push_back(e.tap);
  return out;
}

// The outline of the component's plan box (the corners after its placement points).
void showOutline(B_FigNode* comp) {
  bdragErase();
  B_CFormVctPt form;
  if (!bobjGetForm(comp, &form) || form.GetNum() < 7) return;
  B_CFormVctPt box;
  box.SetDefault(56);
  for (uint32_t k = 3; k < 7; ++k) box.Add(form.GetPt(k));
  box.Add(form.GetPt(3));
  B_CListForm list;
  list.Entry(box);
  brubberDraw(BGB_sCSys.curZid, &list, 0, 0);
}

void closeBar() {
  bdragErase();
  if (s_state.bar && s_state.bar->HasWindow()) s_state.bar->DestroyWindow();
}

int32_t pick(tagBCD_WIZD_Save* rec) {
  if (!rec->pickList || rec->pickList->GetSize() <= 0) return 0x8300000;
  B_FigNode* comp = rec->pickList->GetAt(rec->pickList->GetSize() - 1)->node;
  if (!isComponent(comp)) return 0x8300000;
  s_state.comp = comp;
  ACC_CMainDataGuard guard(0, 1);
  showOutline(comp);
  if (!s_state.bar) s_state.bar = new ACD_CCompDraw();
  ACD_CCompDraw* bar = s_state.bar;
  bar->SetRectPtr(&s_state.barRect);
  if (!bar->HasWindow() && !bar->Create(ACD_COMPDRAW_TEMPLATE, bwndGetMainFrame())) return 0x8300000;
  bar->m_part = comp;
  bar->ReadPartSize(comp, nullptr);
  bar->EnableSizeEdits(comp);
  bar->ShowWindow(SW_SHOWNOACTIVATE);
  BGB_sCSys.cmdBarWord = 1;
  return 0xC300001;
}

int32_t apply() {
  B_FigNode* comp = s_state.comp;
  ACD_CCompDraw* bar = s_state.bar;
  if (!isComponent(comp) || !bar || !bar->HasWindow()) {
    closeBar();
    return 0x2000022;
  }
  BGB_CZum* zum = bfigGetNodeZum(comp);
  BFGUR_CMark mark;
  mark.Now(0);
  std::vector<B_FigNode*> run;
  std::vector<int16_t> before;
  {
    ACC_CMainDataGuard guard(0, 1);
    run = joinedRun(comp);
    before = joinedPorts(comp);
    bar->ReadSizeEdits();
    bar->ApplyToComponent(comp, nullptr);
    BPG_CPlaceGroup::Instance()->SetMode(0);
    zfigSetBziSetugoInfo(comp, 0, 0, nullptr, nullptr);
  }
  // A port that was joined before and is not now: the run was left behind.
  const std::vector<int16_t> after = joinedPorts(comp);
  const bool broken = std::any_of(before.begin(), before.end(), [&](int16_t p) {
    return std::find(after.begin(), after.end(), p) == after.end();
  });
  closeBar();
  if (broken) {
    {
      ACC_CMainDataGuard guard(0, 1);
      for (B_FigNode* n : run)
        if (bfigIsAlive(n) == 1) bobjDelete(n, 0);
    }
    const char* inserts[] = {kJointsBroken, nullptr};
    if (bmsgSet(0x500400AE, 4, inserts, 0) && bmsgDispMsgBox(0) == 2) mark.Wind();
  }
  bwndRedrawCmd(zum ? BGB_sCSys.curZid : 0);
  s_state.comp = nullptr;
  return 0x2000022;
}

int32_t phaseWork(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START:
      if (!s_state.bar) s_state.bar = new ACD_CCompDraw();
      return 0x2000021;
    case BCD_PHASE_INPUT:
      if (ev & 0x20000) {
        if (rec->curInput == 1) closeBar();
        return 0x2000001;
      }
      if (rec->curInput == 0) return pick(rec);
      // The bar's values taken: Enter applies them.
      if (!isComponent(s_state.comp) || (ev & 0x200)) return 0x8300000;
      showOutline(s_state.comp);
      return 0xC300001;
    case BCD_PHASE_EXEC: return apply();
    case BCD_PHASE_END:
      closeBar();
      delete s_state.bar;
      s_state.bar = nullptr;
      s_state.comp = nullptr;
      return 0x2000023;
    case BCD_PHASE_SUSPEND: return 0x2000024;
    case BCD_PHASE_RESUME: return 0x2000025;
    default: return 0;
  }
}

}  // namespace

int acmdSbsStepCompDraw(tagBCD_IF_Item* item) {
  acmdSaveModeFlagGuard keep(ZGB_sCSys.statusWord);
  ZGB_sCSys.statusWord = 1;
  tagBCD_WIZD_Save* rec = &s_rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  const int32_t answer = phaseWork(item, rec);
  if (answer == 0) return 0;
  return bclbWizdEndTrue(item, rec, answer, 0, 0);
}

ACMD_STEP(subset, 504, acmdSbsStepCompDraw);
