// The developer step table, its error base, and the pick filters and selection conditions its
// step records share.
#include "ACMDDBBZ.h"
#include "ACC_FigNode.h"
#include "figstore.h"
#include "framekit.h"
#include "member_msgs.h"
#include "bfig_paint.h"
#include "bob_altattr.h"

// Holds what the developer steps have in common: the table their files register into, the builders
// for input rows, the callbacks those rows carry and the frame that runs a step. A row's selection
// callback refills the shared BGB_sCSel, and its pick filter then judges the picked node held in
// the step's save record. The frame starts the wizard, answers a cancel itself, hands the
// remaining phases to the step's work function and turns the result into a true or false ending.
ACMD_SOURCE_INFO(".\\ACD\\ACMDDBBZ");

// Slot 501 is empty by design; the other slots are filled by the step files.
constinit tagACMD_CmdSteps acmdDebugStepTable = {1, 0, {}, {}, 21, 0x40, 1u << 0, nullptr};
// Runs during dynamic initialisation. The table is constinit, so it already has its constant
// values when this line or a step file's acmdSetStep writes to it, whichever file is initialised
// first.
[[maybe_unused]] static const bool s_sourceSet = acmdSetStepSource(acmdDebugStepTable, &acmdSourceInfo);

// Each packed word is split lowest byte first: a pickFirst of 0x1000001 gives pick = {1, 0, 0, 1},
// and an inputFirst of 0x100 sets only inputHead[1].
tagACMD_StepInput acmdDebugInputRow(uint32_t promptKind, int32_t promptWord, int16_t guidance, uint32_t pickFirst,
                                    int32_t pickThird, uint32_t inputFirst, int32_t selMode, BCD_WizdFunc selCond,
                                    BCD_WizdFunc pickFilter) {
  auto byte = [](uint32_t w, int i) { return static_cast<uint8_t>((w >> (8 * i)) & 0xFFu); };
  tagACMD_StepInput r;
  r.enable = byte(promptKind, 0);
  r.kind = byte(promptKind, 1);
  r.promptHost1 = byte(promptKind, 2);
  r.promptHost2 = byte(promptKind, 3);
  r.promptWord = promptWord;
  r.guidance = guidance;
  for (int i = 0; i < 4; ++i) r.pick[i] = byte(pickFirst, i);
  r.pickHost1 = pickThird;
  for (int i = 0; i < 4; ++i) r.inputHead[i] = byte(inputFirst, i);
  r.selMode = selMode;
  r.selCond = selCond;
  r.pickFilter = pickFilter;
  return r;
}

// Takes the row by value, so it can wrap an acmdDebugInputRow call directly inside a record's row
// list.
tagACMD_StepInput acmdDebugWithCallback(tagACMD_StepInput row, int32_t mode, BCD_WizdFunc callback) {
  row.inputMode = mode;
  row.drag = callback;
  return row;
}

namespace {

constexpr uint32_t kPart = 0x120, kMember480 = 0x480, kAirMember = 0x500, kSanitaryMember = 0x600;

// The order matters: the drawing is checked first, and the node is not touched unless its drawing
// exists.
bool liveNode(int16_t zid, B_FigNode* node) { return bclbZidExistChk(zid) && node && bfigIsAlive(node) == 1; }

// Only the low 16 bits count, so 0x10500 and 0x500 are the same kind here.
uint32_t kindOf(const B_FigNode* node) { return node->kind & 0xFFFFu; }

// The current input item's pick, judged by `test`.
template <class Test>
int judgeCurrent(tagBCD_WIZD_Save* rec, Test test) {
  if (!rec || !rec->inputItems || rec->curInput < 0 || rec->curInput >= rec->inputCount) return BCD_CB_REFUSE;
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  // The test runs only on a live node, so the filters' lambdas can dereference it without checks
  // of their own.
  return liveNode(it.zid, it.node) && test(it.node) ? BCD_CB_ACCEPT : BCD_CB_REFUSE;
}

bool isAnyMember(const B_FigNode* n) {
  const uint32_t k = kindOf(n);
  return k == kMember480 || k == kAirMember || k == kSanitaryMember;
}

// Starts the conditions over, so kinds from an earlier input do not add up. Callers set
// cnd[0].elementPick after this call, not before.
void allow(std::initializer_list<uint32_t> kinds) {
  BGB_sCSel.InitSelCnd();
  for (uint32_t k : kinds) BGB_sCSel.AddSelFigCnd(k, 1);
}

}  // namespace

int acmdDebugPickPartOrMember(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  return judgeCurrent(rec, [](B_FigNode* n) { return kindOf(n) == kPart || isAnyMember(n); });
}

int acmdDebugPickAirMember(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  return judgeCurrent(rec, [](B_FigNode* n) { return kindOf(n) == kAirMember; });
}

int acmdDebugPickRebuildable(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  return judgeCurrent(rec, [](B_FigNode* n) {
    // The kind is tested first, so the message reaches only 0x500 nodes; any answer other than 1
    // refuses the pick.
    return kindOf(n) == kAirMember && bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) == 1;
  });
}

int acmdDebugPickPartOrAirMember(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  return judgeCurrent(rec, [](B_FigNode* n) { return kindOf(n) == kPart || kindOf(n) == kAirMember; });
}

int acmdDebugPickProductPart(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  return judgeCurrent(rec, [](B_FigNode* n) {
    const uint32_t ex = accFigNodeKindEx(n);
    // The extended kind is compared whole, so a bare 0x120 that acmdDebugPickPartOrMember accepts
    // is refused here.
    return !(n->flags & 0x40000000u) && (ex == 0x50120u || ex == 0x60120u);
  });
}

int acmdDebugPickAnyMember(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) { return judgeCurrent(rec, isAnyMember); }

// The repeated input keeps its picks in the pick list: the one being judged is the last.
int acmdDebugPickAnyMemberAt(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  // An empty list must be refused before the last index is formed, as it would be -1; with three
  // records, index 2 is judged.
  if (!rec || !rec->pickList || rec->pickList->GetSize() <= 0) return BCD_CB_REFUSE;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(rec->pickList->GetSize() - 1);
  return pr && liveNode(pr->zid, pr->node) && isAnyMember(pr->node) ? BCD_CB_ACCEPT : BCD_CB_REFUSE;
}

int acmdDebugSelCondAll(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  allow({kAirMember, kSanitaryMember, kMember480, kPart});
  return 0;
}

// Unlike its neighbours, keeps the default conditions and changes only the first record's option
// word.
int acmdDebugSelCondOverlap(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  acmdSelCondRestoreDefault(item, rec);
  BGB_sCSel.cnd[0].elementPick = 2;
  return 0;
}

int acmdDebugSelCondMemberDeep(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  allow({kAirMember});
  BGB_sCSel.cnd[0].elementPick = 2;
  return 0;
}

int acmdDebugSelCondMemberOnly(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  allow({kAirMember});
  BGB_sCSel.cnd[0].elementPick = 0;
  return 0;
}

int acmdDebugSelCondMember(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  // Leaves elementPick as the reset left it, where the Deep variant forces 2 and the Only variant
  // 0.
  allow({kAirMember});
  return 0;
}

int acmdDebugSelCondChain(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  allow({kAirMember, kSanitaryMember, kPart});
  BGB_sCSel.cnd[0].elementPick = 0;
  return 0;
}

int acmdDebugWizardStep(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, AcmdPhaseFunc work,
                        AcmdDebugCancelFunc cancelled) {
  int v = bclbWizdStart(item, rec);
  if (v == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, rec, v, 0, 0);
  const int16_t phase = item->counter;
  // Comes before work is called, so work never sees a cancelled input phase; a step that keeps
  // state between phases has to release it in `cancelled`.
  if (phase == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED)) {
    if (cancelled) cancelled();
    return bclbWizdEndTrue(item, rec, ACMD_ANS_CANCELLED, 0, 0);
  }
  // A phase whose standard answer is 0 returns at once, without calling work or ending the wizard.
  if (acmdPhaseAnswer(phase) == 0) return 0;
  // Work may answer the same phase differently from call to call: catalogPhase returns
  // BCD_TAKE_NEXT while inputGiven is 0, then ACMD_ANS_EXEC.
  const int32_t answer = work(item, rec, phase);
  if (answer == ACMD_ANS_FALSE) return bclbWizdEndFalse(item, rec, 0, 0);
  return bclbWizdEndTrue(item, rec, answer, 0, 0);
}

void acmdDebugPaintFigure(B_FigNode* fig, uint32_t colour) {
  B_FigAttrPaint p;
  p.penColor = colour;
  p.flags = BFIG_PAINT_PEN;
  BOB_CAltAttrParm parm;
  parm.SetPaint(p);
  bobjSend(fig, BOB_MSG_ALT_ATTR_PUT, &parm);
}
