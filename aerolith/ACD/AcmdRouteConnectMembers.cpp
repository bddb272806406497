// The ordinary mode of the member connection step: two ducts or pipes joined by a run that the
// re-layout engine lays out. The first input reads the first member (and hands a refrigerant
// start to the refrigerant mode), the second checks the second member and previews the run,
// the third steps through the layout variants, and phase 1300 creates the run.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "ACC_FigNode.h"
#include "AcmdRootLib.h"
#include "ACC_RecInit.h"
#include "ACD_ROT1.h"
#include "ACD_FlxSel.h"
#include "AcmdReib.h"
#include "AcmdRootDrv.h"
#include "AcmdRootPoint.h"
#include "AcmdRootSub.h"
#include "AcmdRouteConnect.h"
#include "AcmdRouteShared.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Fit.h"
#include "Acmdrolb_Relayout.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partindex.h"
#include "ventui.h"
#include "zbzi.h"
#include "zfg_hgroup.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRouteWork.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "AcmdRootPick.h"

namespace {

// The inputs build on each other through acmdRouteWork: the first fills member1, the second fills
// member2 and settles kinds and sizes between them, and the later ones lay the same pair again.
// Choices that shape the run, such as patterns, variants and the flexible mode, are kept in
// acmdRootData and changed between passes. Preview passes go through relayout, and relayoutAnswer
// turns the engine's code into a message, a status word and the release of the work lists. The
// creation calls the engine directly. A new pass needs fresh lists from newWorkLists first.
constexpr uint32_t kEquipAir = 0x50120;
constexpr uint32_t kEquipSanitary = 0x60120;

int slotOf(uint8_t kind) { return kind == 0 ? 0 : (kind == 3 ? 3 : 2); }
void putHostKind(uint8_t kind, int16_t usage) {
  AGB_sCSys.block.kind = kind;
  AGB_sCSys.block.yoto[slotOf(kind)] = usage;
}

bool alive(B_FigNode* n) { return n && bfigIsAlive(n); }

// The last pick record of the step, or null.
const tagBCD_PickRec* lastPick(const tagBCD_WIZD_Save* rec) {
  if (!rec->pickList || rec->pickCount <= 0) return nullptr;
  // The count starts at 1 and the index at 0, so with two picks the last one is at index 1.
  return rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
}

// The kind code of a part (its flag word masked with 0xF000 gives the family).
uint16_t kindCode(B_FigNode* n) {
  if (!alive(n)) return 0;
  const uint32_t k = bfigHandleID(n);
  // Figures of other kinds, dead nodes and refused queries give 0, which matches none of the
  // families tested here. For a part, 0x4010 masked with 0xF000 gives family 0x4000.
  if (k != FIG_KIND_MEMBER && k != 0x600) return 0;
  ZBA_Basic b{};
  if (!acmdQueryAttr(n, BZA_BASIC, &b)) return 0;
  return b.kind;
}

// The member under a pick, read as the host's size query and the route library's reader.
struct PickRead {
  tagZFG_BziGetSizeParm q{};
  int16_t code = 0;
  int planKind = 0;
};

// The query block works both ways: point, drawing and sheet word go in, and callers take the
// member from q.node, which may be null. The size code is passed on by address, so the second
// reader can still change it.
PickRead readPick(const tagBCD_PickRec& pick) {
  PickRead r;
  r.q.pt = {pick.point.x, pick.point.y};
  r.q.zid = pick.zid;
  r.q.sheetWord = pick.zid2;
  r.planKind = acmdRoutePlanKindOf(pick.zid);
  r.code = zfigBziGetSize(pick.node, 1, 1, &r.q, nullptr);
  acmdRouteReadPickedMember(&r.q, &r.code);
  return r;
}

// Reads a pick into an end record; the size code comes back 0 when the member cannot be used.
void readEnd(PickRead* r, tagACD_RootMember* end, BGB_CSheet* sheet) {
  *end = tagACD_RootMember{};
  // The end is wiped before it is read, so nothing a caller put there earlier survives;
  // acmdRouteConnectSecond therefore sets the node after this call.
  acmdRouteEndInit(end);
  end->sheet = sheet;
  if (r->q.node)
    acmdRouteReadPickedEnd(&r->q, r->planKind == BGB_PLAN_SECTION ? 2 : 0, &r->code, end, &acmdRootData.upAxis, 0xFF,
                           &acmdRootContext);
  else
    r->code = 0;
}

void refillJointSizes() {
  acmdRouteProbeJointSizes(acmdRootData.screwedMaxSize, acmdRootData.screwedMinSize, &acmdRootContext);
}

// Ends of one class can be joined: rectangular with round duct, pipe with drain, refrigerant with
// refrigerant alone.
int runClass(uint8_t k) {
  if (k == ACD_RUN_RECT || k == ACD_RUN_ROUND) return 0;
  if (k == ACD_RUN_PIPE || k == ACD_RUN_DRAIN) return 1;
  if (k == ACD_RUN_REFR) return 2;
  return -1;
}

// A system kind accepts run kinds: piping 2, 3 and 4; ducts 0 and 1.
bool kindFits(uint8_t sysKind, uint8_t runKind) {
  if (sysKind == ACD_SYS_PIPING) return runKind == ACD_RUN_PIPE || runKind == ACD_RUN_DRAIN || runKind == ACD_RUN_REFR;
  return runKind == ACD_RUN_RECT || runKind == ACD_RUN_ROUND;
}

// Supplies the run kind for an end that was read without one. An unlisted system gives 0xFF, which
// is also the mark for no run kind.
uint8_t runKindOfSys(uint8_t sysKind) {
  switch (sysKind) {
    case ACD_SYS_PIPING: return ACD_RUN_PIPE;
    case ACD_SYS_RECT: return ACD_RUN_RECT;
    case ACD_SYS_ROUND: return ACD_RUN_ROUND;
    default: return 0xFF;
  }
}

// Without a message the pick is refused silently.
int32_t refuse(uint32_t message = 0) {
  if (message) acmdRouteMessage(message);
  return ACD_PT_REFUSED;
}

void newWorkLists() {
  tagACD_RouteWork& w = acmdRouteWork;
  // The loop goes over the addresses of the two pointers so that the work record itself receives
  // the new lists. Whatever the last pass left is emptied and deleted first, so repeated passes do
  // not pile up lists.
  for (B_CListForm** l : {&w.list1, &w.list2}) {
    if (*l) {
      (*l)->DelAll();
      delete *l;
    }
    *l = new B_CListForm;
  }
  delete acmdRootData.pieceArray;
  acmdRootData.pieceArray = new B_CAEAR<tagRPT3>(10, 10);
}

// With previews false the two lists stay for the cursor callbacks to draw, and just the piece
// array goes. The pointers are nulled after deletion, so a second call finds nothing to free.
void freeWorkLists(bool previews) {
  tagACD_RouteWork& w = acmdRouteWork;
  if (previews) {
    for (B_CListForm** l : {&w.list1, &w.list2}) {
      if (*l) {
        (*l)->DelAll();
        delete *l;
        *l = nullptr;
      }
    }
  }
  delete acmdRootData.pieceArray;
  acmdRootData.pieceArray = nullptr;
}

// One pass of the re-layout engine on the work record's ends (mode byte 3 around it).
uint8_t relayout(BGB_CZum* zum, tagACD_RootMember* a, tagACD_RootMember* b, B_CListForm* l1, B_CListForm* l2,
                 tagACD_RouteSize* size, int32_t mode, int32_t flag) {
  tagACD_RootData& st = acmdRootData;
  const uint8_t keep = st.routeMode;
  st.routeMode = 3;
  // The run takes its kind and state from the first end, so a->runKind must be settled before this
  // call. The old mode byte is put back whatever the result.
  const uint8_t r = acmdRouteRelayoutRun(acmdRootContext, zum, a, b, a->runKind, a->state, size, l1, AGB_sCSys.levelRef,
                                         static_cast<uint8_t>(mode), flag, l2);
  st.routeMode = keep;
  return r;
}

// The selector from the four pattern flags: third flag 1, first 2, second 3, fourth 4, none 0.
uint8_t selectorFromFlags(const tagACD_RootData& st) {
  // The first match wins: with the first and third flags both set the selector is 1, not 2.
  if (st.kindAllowed[2]) return 1;
  if (st.kindAllowed[0]) return 2;
  if (st.kindAllowed[1]) return 3;
  if (st.kindAllowed[3]) return 4;
  return 0;
}

// Result 0 keeps the laid lists and answers the caller's status. Codes 1 to 4 show their message,
// 3 for example 0x50040025, while a higher code is refused without one; a refusal also frees the
// lists.
int32_t relayoutAnswer(uint8_t r, int32_t ok) {
  static const uint32_t kMsg[5] = {0, 0x50040042, 0x50040043, 0x50040025, 0x50040044};
  if (r == 0) {
    freeWorkLists(false);
    return ok;
  }
  if (r >= 1 && r <= 4) acmdRouteMessage(kMsg[r]);
  freeWorkLists(true);
  return ACD_PT_REFUSED;
}

// Without a pick the current drawing is used.
BGB_CZum* pickDrawing(const tagBCD_WIZD_Save* rec) {
  const tagBCD_PickRec* p = lastPick(rec);
  return bgbZidToPtr(p ? p->zid : BGB_sCSys.curZid);
}

// The transition length and angle for the two ends.
void settleTransition(const ZGB_CShoki* shoki, const tagACD_RootMember& a, const tagACD_RootMember& b) {
  // The results go to the host's transition length and angle, which the layout that follows works
  // with. Pairs of kinds and end states not matched below leave both values as they were.
  if (!shoki) return;
  const uint8_t s1 = a.runKind, s2 = b.runKind, c1 = a.endState, c2 = b.endState;
  const double roundLen = shoki->marume.transLengthRound;
  const double roundAngle = shoki->marume.transAngle;
  auto set = [](double len, double angle) {
    AGB_sCSys.transLength = len;
    AGB_sCSys.transAngle = angle;
  };
  if (s1 == ACD_RUN_RECT && s2 == ACD_RUN_RECT) {
    if (shoki->marume.transByLength == 0 && (c2 == ACD_END_SIDE || c1 == ACD_END_SIDE)) {
      set(250.0, 45.0);
    } else if ((c2 == 1 || c2 == 3) && (a.size.size1 != b.size.size1 || a.size.size2 != b.size.size2)) {
      // The larger of the two differences decides the length: 600 x 400 against 500 x 350 differs
      // by 100 and 50, so 100 is looked up.
      const int d = std::max(std::abs(int16_t(a.size.size1 - b.size.size1)), std::abs(int16_t(a.size.size2 - b.size.size2)));
      set(acmdRouteTransitionForDiff(shoki, d), roundAngle);
    }
  } else if (s1 == ACD_RUN_ROUND && s2 == ACD_RUN_RECT) {
    if (c2 == 1 || c2 == 3) set(roundLen, roundAngle);
    else if (c2 == ACD_END_SIDE && shoki->marume.transByLength == 0) set(roundLen, 45.0);
  } else if ((s1 == ACD_RUN_RECT && s2 == ACD_RUN_ROUND) || (s1 != ACD_RUN_RECT && s1 != ACD_RUN_ROUND && s2 == ACD_RUN_RECT)) {
    if (s2 == ACD_RUN_ROUND && (c2 == 1 || c2 == 3)) set(roundLen, roundAngle);
  }
}

}  // namespace

bool acmdRouteIsReibaiPipe(B_FigNode* node) {
  if (!alive(node) || bfigHandleID(node) != FIG_KIND_MEMBER) return false;
  const uint16_t k = kindCode(node) & 0xF000;
  return k == 0x3000 || k == 0x7000;
}

void acmdRouteConnectFreeLists() { freeWorkLists(true); }

void acmdRouteConnectDropPreview() {
  tagACD_RouteWork& w = acmdRouteWork;
  for (intptr_t* d : {&w.tempDisp1, &w.tempDisp2}) acmdDropTempDisplay(d);
}

void acmdRouteConnectDraw(int16_t zid, B_CListForm* list, intptr_t* handle, uint32_t colour) {
  // The old figure goes before the list is tested, so drawing an empty or null list just erases
  // the preview.
  acmdDropTempDisplay(handle);
  if (!list || list->GetEntryNum() == 0) return;
  BDP_CTempInf style;
  style.SetLockColor(colour);
  *handle = static_cast<intptr_t>(bdspTempFig(zid, &style, list, 0));
}

int32_t acmdRouteConnectFirst(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  tagACD_RouteWork& w = acmdRouteWork;
  tagACD_RootData& st = acmdRootData;
  tagACD_RouteConnectState& cs = acmdRouteConnectState;
  const tagBCD_PickRec* pick = lastPick(rec);
  const int16_t zid = pick ? pick->zid : item->word1;
  ZGB_CShoki* shoki = accGetShoki(zid);
  // The prompt and the connection state of an earlier first pick are cleared before the first
  // possible return, so a cancelled or refused pick cannot leave the step in refrigerant mode.
  acmdRouteConnectSetEndPrompt(ACD_CONN_PROMPT_END);
  cs.refrigerant = 0;
  cs.startRefrPorts = cs.startOtherPorts = 0;
  cs.branchAtSuspend = cs.branchAtResume = 0;
  if (BGB_sParmData.eventWord & ACD_EV_CANCELLED) return ACD_PT_NO_POINT;
  if (!pick) return ACD_PT_REFUSED;

  w.inputByte = 0;
  tagACD_ReibaiWork& rw = acmdRouteConnectWork();
  rw.lastPick[0] = pick->point.x;
  rw.lastPick[1] = pick->point.y;
  rw.zid = pick->zid;
  rw.pickWord = pick->zid2;
  if (ACD_BziSizeReibai* bar = acmdRouteConnectBar()) bar->ShowAnnotationMode(pick->zid);
  rw.solverState = 0;

  PickRead r = readPick(*pick);
  BGB_CZum* zum = bgbZidToPtr(pick->zid);
  // Without a member the first sheet of the drawing stands in, and the sheet is null when the
  // drawing is not found either.
  BGB_CSheet* sheet = r.q.node ? bfigGetNodeSheet(r.q.node) : (zum ? zum->firstSheet : nullptr);
  w.member1 = tagACD_RootMember{};
  acmdRouteEndInit(&w.member1);
  w.member1.node = r.q.node;
  w.member1.sheet = sheet;

  // A member the size query does not answer for (a refrigerant pipe line, equipment) is the
  // figure that was picked.
  B_FigNode* picked = r.q.node ? r.q.node : pick->node;
  if (acmdRouteIsReibaiPipe(picked)) return acmdRouteReibaiStartPick(item, rec, *pick);
  if (alive(picked) && bfigHandleID(picked) == kEquipAir) {
    // A non-zero answer settles the pick. On 0 the equipment is read below as an ordinary start,
    // with its port flags still set for the second input.
    const int32_t a = acmdRouteReibaiEquipStart(item, rec, *pick);
    if (a != 0) return a;
  }
  // An earlier first pick may have left its member's kind and usage in the host through the later
  // putHostKind call, so the host's own pair goes back before this member is read.
  putHostKind(w.hostKind, w.hostUsage);
  readEnd(&r, &w.member1, sheet);
  w.member1Kind = w.member1.runKind;
  // Equipment that gives no ordinary size but has free refrigerant ports is still a valid start,
  // so it must be caught before the refusal for code 0 below.
  if (r.code == 0 && cs.startRefrPorts) {
    cs.refrigerant = 1;
    return ACD_PT_FIRST;
  }
  tagACD_RootMember* both[2] = {&w.member1, &w.member2};
  acmdRouteFamilyPermits(shoki, w.member1.usageRow, both, 2);
  if (r.code == 0) return ACD_PT_REFUSED;

  const uint8_t kind = w.member1.runKind;
  acmdRouteGetCurrentSize(kind, &w.curSize);
  uint8_t sysKind = 0, category = 0, subKind = 0;
  int16_t usage = 0;
  acmdGetMemberRouteAttr(w.member1.node, r.q.pt, &sysKind, &category, &usage, &subKind);
  // Kind 4 is stored as 0, which also moves its usage: slotOf(4) would give slot 2, while 0 gives
  // slot 0.
  if (sysKind == 4) sysKind = 0;
  putHostKind(sysKind, usage);
  // A run that leaves the side of a member does not take that member's size. The current size
  // therefore stays for a side end and is what runSize reads below; for other ends the member's
  // size is made current first.
  if (w.member1.endState != ACD_END_SIDE) {
    acmdRouteSetCurrentSize(kind, &w.member1.size);
    w.sizeChanged = 1;
  }
  acmdRouteGetCurrentSize(kind, &w.member1.runSize);
  refillJointSizes();
  ACD_ROT1* p = acmdRoutePanel();
  if (p) {
    acmdRouteSyncPanelKindYoto(&w.member1, p, 0);
    p->pendingSet = 0;
    int code = 0;
    // The size codes are mapped to the panel's own: 1 gives 4, then 2, 3 and 0x7FFF give 3, 5 and
    // 6 give 5, and the rest stay 0.
    switch (r.code) {
      case 1: code = 4; break;
      case 2:
      case 3:
      case 0x7FFF: code = 3; break;
      case 5:
      case 6: code = 5; break;
      default: break;
    }
    double level = 0;
    acmdRoutePanelFromMember(code, r.planKind, &w.member1, p, &level, 0);
    if (acmdRouteDesign()) {
      p->PushUpDownPoint();
      st.levelFromSecond = 1;
    }
  }
  return ACD_PT_FIRST;
}

int32_t acmdRouteConnectSecond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  tagACD_RouteWork& w = acmdRouteWork;
  tagACD_RootData& st = acmdRootData;
  tagACD_RouteConnectState& cs = acmdRouteConnectState;
  const uint32_t ev = BGB_sParmData.eventWord;
  // Cancelling here takes back the first pick: the start node and the refrigerant flags are
  // cleared, so the next pick is read as a new start.
  if (ev & ACD_EV_CANCELLED) {
    acmdRouteConnectDropPreview();
    if (acmdRouteDesign())
      if (ACD_ROT1* p = acmdRoutePanel()) {
        p->ResetUpDownPoints();
        p->EnableUpDown(1);
      }
    acmdReibaiWorkClearStart(&acmdRouteConnectWork());
    w.member1.node = nullptr;
    cs.refrigerant = 0;
    cs.startRefrPorts = 0;
    return ACD_PT_NO_POINT;
  }
  if ((ev & 0x200) || ev == ACD_EV_CHOICE) return ACD_PT_REFUSED;
  // An input without a pick of its own (a key) holds no second member.
  const tagBCD_PickRec* pick = rec->pickCount >= 2 ? lastPick(rec) : nullptr;
  if (!pick) return ACD_PT_REFUSED;
  const ZGB_CShoki* shoki = accGetShoki(pick->zid);
  PickRead r = readPick(*pick);
  // The code is kept because readEnd can set it to 0. A member that answered the size query but
  // cannot serve as an end gets a message; a pick that never answered is refused silently.
  const int16_t codeBefore = r.code;
  BGB_CZum* zum = bgbZidToPtr(pick->zid);
  BGB_CSheet* sheet = r.q.node ? bfigGetNodeSheet(r.q.node) : (zum ? zum->firstSheet : nullptr);

  readEnd(&r, &w.member2, sheet);
  w.member2.node = r.q.node;
  w.member2Kind = w.member2.runKind;
  tagACD_RootMember* second[1] = {&w.member2};
  acmdRouteFamilyPermits(shoki, w.member2.usageRow, second, 1);
  if (r.code == 0) return refuse(codeBefore ? uint32_t(ACD_MSG_CONN_REFUSED) : 0u);

  int reason = 0;
  // The link test works on a copy whose node is the member found by the size query, which can
  // differ from the picked figure; the record in the pick list stays unchanged.
  tagBCD_PickRec endPick = *pick;
  endPick.node = w.member2.node;
  if (!acmdRouteIsSheetLinked(&ZGB_sCSys, w.member1.sheet, &endPick, &reason)) {
    if (reason & 2) return refuse(ACD_MSG_NOT_LINKED2);
    static const char* const kGap[] = {"\n\n", nullptr};
    acmdRouteMessage(ACD_MSG_NOT_LINKED, kGap);
    return ACD_PT_REFUSED;
  }
  if (w.member1.node == w.member2.node) return refuse(ACD_MSG_CONN_REFUSED);

  tagACD_RootMember& a = w.member1;
  tagACD_RootMember& b = w.member2;
  const uint32_t k1kind = alive(a.node) ? bfigHandleID(a.node) : 0;
  if (k1kind == FIG_KIND_MEMBER || k1kind == 0x600) {
    const uint16_t k1 = kindCode(a.node), k2 = kindCode(b.node);
    const uint16_t f1 = k1 & 0xF000;
    // A first member of family 0x4000 or 0x5000 takes its run kind, system and usage from the
    // second one. Two such members have nothing to take them from, so that pair is refused.
    if (f1 == 0x4000 || f1 == 0x5000) {
      const uint16_t f2 = k2 & 0xF000;
      if (f2 == 0x4000 || f2 == 0x5000) return refuse(ACD_MSG_CONN_REFUSED);
      if (k1 == 0x4000) {
        if (b.runKind == ACD_RUN_REFR) return refuse(ACD_MSG_CONN_REFUSED);
        a.runKind = b.runKind;
      } else if (k1 == 0x4010) {
        if (b.runKind != ACD_RUN_RECT && b.runKind != ACD_RUN_ROUND) return refuse(ACD_MSG_CONN_REFUSED);
        a.runKind = ACD_RUN_RECT;
      } else if (k1 == 0x5000 || k1 == 0x5010) {
        if (b.runKind == ACD_RUN_REFR) return refuse(ACD_MSG_CONN_REFUSED);
        // These parts become round against a rectangular end and otherwise take the second end's
        // kind; a 0x4010 above accepts ducts alone and becomes rectangular.
        a.runKind = b.runKind == ACD_RUN_RECT ? uint8_t(ACD_RUN_ROUND) : b.runKind;
      } else {
        return refuse(ACD_MSG_CONN_REFUSED);
      }
      a.sysKind = b.sysKind;
      a.usageCode = b.usageCode;
      a.usageRow = b.usageRow;
      w.member1Kind = a.runKind;
      putHostKind(b.sysKind, b.usageRow);
      if (k1 == 0x4000 || k1 == 0x5000) {
        acmdRouteSetCurrentSize(a.runKind, &a.size);
        a.size = b.size;
        // A round end cannot use the width and height of a rectangular one, so its size is cleared
        // and the host's first diameter is used instead.
        if (k1 == 0x5000 && b.runKind == ACD_RUN_RECT) {
          a.size = tagACD_RouteSize{};
          a.size.size1 = AGB_sCSys.block.diameter[0];
        }
        w.sizeChanged = 1;
        acmdRouteGetCurrentSize(a.runKind, &a.runSize);
        refillJointSizes();
      }
    }
  }

  // Run-kind compatibility.
  const bool aNone = a.runKind == 0xFF, bNone = b.runKind == 0xFF;
  if (aNone && bNone) {
    a.runKind = runKindOfSys(a.sysKind);
    b.runKind = runKindOfSys(b.sysKind);
  } else if (aNone || bNone) {
    tagACD_RootMember& shapeless = aNone ? a : b;
    const uint8_t k = aNone ? b.runKind : a.runKind;
    // The end without a kind takes the other's if its system allows it: a piping end can become a
    // drain, but against a round duct it is refused.
    if (!kindFits(shapeless.sysKind, k)) return refuse(ACD_MSG_CONN_REFUSED);
    shapeless.runKind = k;
    if (k == ACD_RUN_REFR) {
      // Such an end has no refrigerant sizes of its own, so the host's first gas and liquid sizes
      // fill both its member size and its run size.
      shapeless.size.gas = shapeless.runSize.gas = AGB_sCSys.block.gas[0];
      shapeless.size.liquid = shapeless.runSize.liquid = AGB_sCSys.block.liquid[0];
    }
  } else if (runClass(a.runKind) != runClass(b.runKind)) {
    return refuse(ACD_MSG_CONN_REFUSED);
  }

  // The kinds stored in the work record are compared, because runKind of an end without one has
  // been filled in above and would no longer show the difference.
  const bool oneShapeless = (w.member1Kind == 0xFF) != (w.member2Kind == 0xFF);
  if ((a.sysKind == b.sysKind && a.usageRow != b.usageRow) || oneShapeless) {
    // Anything but Yes refuses the pick, so two ends of one system with different usages are
    // joined only after the user agrees.
    if (acmdRouteMessage(ACD_MSG_USAGE_DIFFERS) != IDYES) return ACD_PT_REFUSED;
  }

  st.flexMode = 0;
  const auto isEquip = [](B_FigNode* n) {
    const uint32_t k = alive(n) ? bfigHandleID(n) : 0;
    return k == kEquipAir || k == kEquipSanitary;
  };
  // The question comes up when at least one end is equipment and both are round. A Yes is
  // remembered in flexMode and makes acmdRouteConnectCreate open the selection dialog.
  if ((isEquip(a.node) || isEquip(b.node)) && a.runKind == ACD_RUN_ROUND && b.runKind == ACD_RUN_ROUND) {
    if (acmdRouteMessage(ACD_MSG_CONN_FLEX) == IDYES) st.flexMode = 1;
  }

  st.memberTracking[0] = 0;
  // The side of the first member gives no run size, so the current size is used; for a rectangular
  // run the second end's two sizes then replace it, 500 x 300 for example.
  if (a.runKind == b.runKind && a.endState == ACD_END_SIDE && b.endState != ACD_END_SIDE) {
    acmdRouteGetCurrentSize(a.runKind, &a.runSize);
    w.sizeChanged = 1;
    if (b.runKind == ACD_RUN_RECT) {
      a.runSize.size1 = b.size.size1;
      a.runSize.size2 = b.size.size2;
    }
  }
  if (b.runKind == ACD_RUN_REFR) {
    b.runSize.gas = static_cast<int16_t>(b.size.gas);
    b.runSize.liquid = static_cast<int16_t>(b.size.liquid);
  } else {
    b.runSize.size1 = b.size.size1;
    b.runSize.size2 = b.size.size2;
  }
  tagACD_RouteSize branch{};
  acmdRoutePrepareBranchSize(a.runKind, &b, &branch, acmdRootContext);
  settleTransition(shoki, a, b);

  newWorkLists();
  st.startMarker = 1;
  st.curStraight = nullptr;
  st.runStart = 0;
  st.pendingB = 0;
  acmdRouteSwapNearEnds(&a, &b);

  BGB_CZum* drawing = bgbZidToPtr(pick->zid);
  uint8_t result;
  if (!acmdRouteKindIsRoundOrPipe(a.runKind) && !acmdRouteKindIsRoundOrPipe(b.runKind)) {
    result = relayout(drawing, &a, &b, w.list1, w.list2, &branch, 0, 1);
  } else {
    // For round ducts and pipes a trial pass runs first, on copies of the ends and with local
    // lists, so the real ends stay as read. The pattern flags after it give the selector, and the
    // second pass lays the real run with that pattern.
    tagACD_RootMember ca = a, cb = b;
    B_CListForm l1, l2;
    result = relayout(drawing, &ca, &cb, &l1, &l2, &branch, 0, 1);
    if (result == 0) {
      st.connectKind = selectorFromFlags(st);
      // Joint kinds 1 to 3 go with choices 0 to 2, hence the n - 1.
      for (uint8_t n = 1; n <= 3; ++n) acmdRouteResolveJointKind(&st.kindVariant[n - 1], n, &a, 0, 1);
      result = relayout(drawing, &a, &b, w.list1, w.list2, &branch, 4, 1);
    }
  }
  const int32_t answer = relayoutAnswer(result, ACD_PT_FIRST);
  // The count moves on just for a successful layout; going back sets it to 1, and the creation and
  // phaseEnd set it to 0.
  if (answer == ACD_PT_FIRST) acmdRouteConnectInputs = 2;
  return answer;
}

int32_t acmdRouteConnectBackToSecond(tagBCD_WIZD_Save*) {
  tagACD_RouteWork& w = acmdRouteWork;
  acmdRouteConnectState.previewFailed = 0;
  acmdRouteConnectDropPreview();
  freeWorkLists(true);
  // The second input may have lent the first member a run kind. Taking it away again lets the next
  // second pick choose a different one.
  if (w.member1Kind == 0xFF) w.member1.runKind = 0xFF;
  w.member2.node = nullptr;
  if (acmdRouteDesign())
    if (ACD_ROT1* p = acmdRoutePanel()) p->EnableUpDown(1);
  acmdRouteConnectInputs = 1;
  return ACD_CONN_BACK_TO_SECOND;
}

int32_t acmdRouteConnectThird(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  tagACD_RouteWork& w = acmdRouteWork;
  tagACD_RootData& st = acmdRootData;
  rec->inputValue.pt = tagRPT{w.refPoint[0], w.refPoint[1]};
  const uint32_t ev = BGB_sParmData.eventWord;
  // A refrigerant preview that could not be made is treated like a cancel, so the step returns to
  // the second input.
  if ((ev & ACD_EV_CANCELLED) || acmdRouteConnectState.previewFailed) return acmdRouteConnectBackToSecond(rec);
  // Finishing returns before newWorkLists, so the lists of the last preview are left as they are.
  if (ev & ACD_EV_FLAG_400) return ACD_PT_FINISHED;

  tagACD_RootMember& a = w.member1;
  tagACD_RootMember& b = w.member2;
  tagACD_RouteSize branch{};
  acmdRoutePrepareBranchSize(a.runKind, &b, &branch, acmdRootContext);
  newWorkLists();
  BGB_CZum* drawing = pickDrawing(rec);
  uint8_t result = 0;
  if (ev == ACD_EV_PATTERN) {
    // Any value of 1 or more becomes 0 and 0 becomes 1, so the event switches between the two
    // level sources.
    st.levelFromSecond = st.levelFromSecond >= 1 ? 0 : 1;
    st.curStraight = nullptr;
    st.runStart = 0;
    st.pendingB = 0;
    result = relayout(drawing, &a, &b, w.list1, w.list2, &branch, 2, 1);
  } else if (ev == ACD_EV_CHOICE) {
    // The two counters run like digits: low 2 with high 0 becomes low 0 with high 1, and after
    // nine steps the pair is back where it began.
    if (++st.variantLow > 2) {
      st.variantLow = 0;
      st.variantHigh = static_cast<uint8_t>((st.variantHigh + 1) % 3);
    }
    // The selector is turned into an index of kindVariant: 1 gives 3, 2 gives 0, 3 gives 1 and 4
    // gives 2. Selector 0 has no choice, and the range test keeps its -1 from being used as an
    // index.
    static const int kChoiceOf[5] = {-1, 3, 0, 1, 2};
    const uint8_t sel = st.connectKind;
    if (sel >= 1 && sel <= 4) ++st.kindVariant[kChoiceOf[sel]];
    ZGB_CShoki* shoki = accGetShoki(drawing ? drawing->zid : BGB_sCSys.curZid);
    if (acmdRouteIsEquipRoomMode(shoki) && (a.runKind == ACD_RUN_PIPE || a.runKind == ACD_RUN_DRAIN) &&
        a.usageCode == 1 && sel >= 2 && sel <= 4) {
      // Resolving the joint kind can overwrite the choice just stepped on. It is needed here just
      // to work out the level code, so the stepped value is put back afterwards; a code of 3 flips
      // the mirrored side.
      const uint8_t kept = st.kindVariant[kChoiceOf[sel]];
      acmdRouteResolveJointKind(&st.kindVariant[kChoiceOf[sel]], static_cast<uint8_t>(sel - 1), &a, 0, 0);
      uint8_t code;
      if (sel == 2) code = acmdRouteLevelRefCode(&st, 1, a.endState);
      else if (sel == 3) code = acmdRouteLevelRefCodeOfRun(&st, 1, a.endState);
      else code = acmdRouteLevelRefCodeForSlope(&st, 1.0, 1, 0, 1, a.endState);
      if (code == 3) {
        st.altSideMirror = st.altSideMirror ? 0 : 1;
        st.altSide = st.altSideMirror;
        a.pipeSingleLink = st.altSideMirror;
      }
      st.kindVariant[kChoiceOf[sel]] = kept;
    }
    result = relayout(drawing, &a, &b, w.list1, w.list2, &branch, 2, 1);
  } else if (ev == ACD_EV_ANNOTATION) {
    st.offsetAt45 = st.offsetAt45 ? 0 : 1;
    st.curStraight = nullptr;
    st.runStart = 0;
    st.pendingB = 0;
    if (b.runKind == ACD_RUN_DRAIN) {
      // A drain run is first laid on copies with the selector and pattern flags cleared, so the
      // next selector is chosen for the new offset setting instead of the old one. The result of
      // this trial is not used; the pass in mode 4 decides the answer.
      tagACD_RootMember ca = a, cb = b;
      B_CListForm l1, l2;
      st.connectKind = 0;
      std::memset(st.kindAllowed, 0, sizeof st.kindAllowed);
      relayout(drawing, &ca, &cb, &l1, &l2, &branch, 3, 1);
      st.curStraight = nullptr;
      acmdRouteNextPatternSelector(&st);
      result = relayout(drawing, &a, &b, w.list1, w.list2, &branch, 4, 1);
      st.routeMode = 0;
    } else {
      result = relayout(drawing, &a, &b, w.list1, w.list2, &branch, 3, 1);
    }
  } else {
    st.curStraight = nullptr;
    // For events not handled above, a drain run moves on to its next pattern. Other kinds have
    // none to step through here, so the new lists are freed and the input is refused.
    if (b.runKind != ACD_RUN_DRAIN) {
      freeWorkLists(true);
      return ACD_PT_REFUSED;
    }
    st.runStart = 0;
    st.pendingB = 0;
    acmdRouteNextPatternSelector(&st);
    result = relayout(drawing, &a, &b, w.list1, w.list2, &branch, 4, 1);
  }
  return relayoutAnswer(result, ACD_PT_TAKEN);
}

int32_t acmdRouteConnectCreate(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  tagACD_RouteWork& w = acmdRouteWork;
  tagACD_RootData& st = acmdRootData;
  tagACD_RootRun& run = acmdRootRun;
  if (acmdRouteDesign())
    if (ACD_ROT1* p = acmdRoutePanel()) p->ResetUpDownPoints();
  tagACD_RootMember& a = w.member1;
  tagACD_RootMember& b = w.member2;
  tagACD_RouteSize branch{};
  acmdRoutePrepareBranchSize(a.runKind, &b, &branch, acmdRootContext);
  newWorkLists();
  acmdRouteConnectDropPreview();
  BGB_CZum* drawing = pickDrawing(rec);
  BFGUR_CMark mark;
  // The mark is set once, ahead of the loop, so a retry winds back to the state before the first
  // attempt.
  mark.Now(0);
  bool longFlex = false;
  uint8_t result = 0;
  for (;;) {
    // The dialog opens with the last choice selected. Cancelling it ends the step with the lists
    // freed and the host's sizes restored, before any run is laid.
    if (st.flexMode == 1) {
      ACD_FlxSel dlg(accMainWnd());
      dlg.chosen = acmdRouteConnectState.flexChoice;
      if (dlg.DoModal() != IDOK) {
        freeWorkLists(true);
        acmdRouteRestoreSizes();
        return ACD_PT_DONE;
      }
      std::snprintf(st.flexCode, sizeof st.flexCode, "%s", dlg.code.c_str());
      acmdRouteConnectState.flexChoice = dlg.chosen;
      Z_CBziSrch srch;
      // The part data is read only if the search found the code, because && stops at a failed
      // search.
      longFlex = srch.GetBziSrchData(st.flexCode) && zfigIsFlexLBuzai(srch.Data().kindNo);
    }
    st.curStraight = nullptr;
    const uint8_t keep = st.routeMode;
    st.routeMode = 3;
    // These attribute blocks live for one turn of the loop, while the ends outlast it. The
    // pointers to them are therefore nulled right after the engine returns, or the ends would
    // point at destroyed objects.
    ZFG_CHGroupAttInf groups[2];
    if (groups[0].setPickNode(a.node)) a.groupAttr = &groups[0];
    if (groups[1].setPickNode(b.node)) b.groupAttr = &groups[1];
    // The engine is called directly because the ends need their group attributes around it; mode
    // and flag are both 0 here, where the previews pass flag 1.
    result = acmdRouteRelayoutRun(acmdRootContext, drawing, &a, &b, a.runKind, a.state, &branch, w.list1,
                                  AGB_sCSys.levelRef, 0, 0, w.list2);
    a.groupAttr = b.groupAttr = nullptr;
    st.routeMode = keep;
    // A long flexible part that ends in code 3 brings the dialog back for another choice, since
    // flexMode is still 1. Any other outcome leaves the loop.
    if (longFlex && result == 3) {
      mark.Wind();
      continue;
    }
    break;
  }
  run.hiddenSection = 0;
  freeWorkLists(true);
  acmdRouteRestoreSizes();
  acmdRouteConnectInputs = 0;
  return ACD_PT_DONE;
}
