// "bremake", step 501 (部材表現変更－単線図): the user selects ducts and pipes and presses Enter;
// the sheet "部材表現変更－単線図" shows, per display-scale band and member class, the
// single-line symbol to give them: actual size or fixed dimensions A, B and C, the single-line
// radius of ducts, the refrigerant-pipe radius and the reducers. "取得(&G)" closes the sheet
// to take a reference member whose values then fill its band's row, and the sheet shows again.
// On OK every selected member whose class the row of its band applies to is rebuilt with the
// row (fittings before straights) and its joints re-seated. The drawing's settings are not
// changed: the values go to the part engine with each rebuild.
#include <cstring>
#include <vector>

#include "ACMDBTR1.h"
#include "ACD_BsdLib.h"
#include "ACD_DlgBrmk01.h"
#include "ACMDSBST.h"
#include "ACMDSRCH.h"
#include "AcmdBrmk.h"
#include "AcmdDriver.h"
#include "ACC_MainDataGuard.h"
#include "AcmdRmnt.h"
#include "AcmdRouteShared.h"
#include "Acmdrolb.h"
#include "bsel.h"
#include "bziattr.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "lschk.h"
#include "member_msgs.h"
#include "member_symbol.h"
#include "partengine.h"
#include "stepkit.h"
#include "zbzi.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"
#include "zgb_scalerow.h"

// Drives a wizard step whose two inputs, the confirmed selection and an optional reference member,
// both lead to the same modal sheet. File-level variables carry the collected members and the
// air-conditioning and sanitary value sets from one call of the step to the next. The sets are
// filled from the settings when the selection is confirmed, may take over a reference member's
// values, and come back edited from the sheet. The execute phase then picks a row for each member
// by its product and band and sends the row with a rebuild message. The execute, end and suspend
// phases also take the selection filter off again.
ACMD_SOURCE_INFO(".\\ACD\\AcmdBrmkTansen");

namespace {

constexpr uint32_t kMsgIsCastIron = 0xC00527E8u;
constexpr uint32_t kMsgIsFlexPipe = 0xC00527EDu;
// Key of the alternate attribute that is deleted from a member before a rebuild that brings its
// own refrigerant radius.
constexpr uint32_t kAltVertexValues = 1312;

// The null test comes first, so callers may pass a null member and get false.
bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// Settings are looked up by the low 16 bits of the kind, 0x500 or 0x600 in this step. The member
// is dereferenced unchecked, so test it with alive() first.
const ZGB_CShoki* shokiOf(B_FigNode* m) { return ZGB_sCSys.GetShokiFigEqup(m->kind & 0xFFFF, bfigGetNodeZum(m)); }

double round1(double v) { return lcalcRoundDouble(v, 1); }

}  // namespace

// ---- records ------------------------------------------------------------------------------------

void acmdBrmkTansenSetClear(tagACD_BrmkTansenSet* set) {
  std::memset(set, 0, sizeof *set);
  // After the zero fill, band 0 and class 0 would read as a real reference (class 0 is rectangular
  // ducts), hence -1 for none.
  set->refBand = set->refClass = -1;
}

void acmdBrmkTansenSetApply(tagACD_BrmkTansenSet* set, uint8_t value) {
  // Seven bytes per row: the five class bytes and the two "given" flags for refrigerant radius and
  // reducer. Modes, dimensions and the reference fields keep their values.
  for (tagACD_BrmkTansenRow& r : set->rows)
    r.applyPipe = r.applyRect = r.applyRound = r.applyCast = r.applyReib = r.reibRadiusGiven = r.reducerGiven = value;
}

void acmdBrmkTansenLoad(tagACD_BrmkTansenSet* set, const ZGB_CShoki* shoki) {
  // Without settings the set stays as it was, so after a clear the sheet works on zero modes and
  // dimensions.
  if (!shoki) return;
  for (int i = 0; i < ACD_BRMK_BANDS; ++i) {
    const ZGB_CScaleRow& s = shoki->scaleRows[i];
    tagACD_BrmkTansenRow& r = set->rows[i];
    r.modePipe = s.pipeSymbol, r.modeRect = s.rectSymbol, r.modeRound = s.roundSymbol;
    r.modeCast = s.pipeSymbol2, r.modeReib = zgbScaleRowReibaiDisp(s);
    r.pipeA = s.pipeSymbolA, r.pipeB = s.pipeSymbolB;
    r.rectA = s.rectSymbolA, r.rectB = s.rectSymbolB, r.rectC = s.rectSymbolC;
    r.roundA = s.roundSymbolA, r.roundB = s.roundSymbolB;
    r.castA = zgbScaleRowCastA(s);
    r.reibA = s.takeOutLength;   // the band's refrigerant / flexible pipe symbol A
    // Both duct classes start from the one radius in the settings, but the row holds them apart,
    // so they can differ from here on.
    r.rectRadius = r.roundRadius = s.ductBendRadius;
    r.reibRadius = s.bandValue;  // the band's refrigerant pipe radius
    r.reducerMode = s.noSingleReducer;
  }
}

uint8_t& acdBrmkTansenApplyByte(tagACD_BrmkTansenRow& r, int cls) {
  switch (cls) {
    case ACD_BRMK_RECT: return r.applyRect;
    case ACD_BRMK_ROUND: return r.applyRound;
    case ACD_BRMK_CAST: return r.applyCast;
    case ACD_BRMK_REIB: return r.applyReib;
    // Every other value, -1 included, lands on the pipe byte. Callers must rule out a member of no
    // class beforehand, as acdBrmkTansenRowApplies does.
    default: return r.applyPipe;
  }
}

uint8_t& acdBrmkTansenModeByte(tagACD_BrmkTansenRow& r, int cls) {
  switch (cls) {
    case ACD_BRMK_RECT: return r.modeRect;
    case ACD_BRMK_ROUND: return r.modeRound;
    case ACD_BRMK_CAST: return r.modeCast;
    case ACD_BRMK_REIB: return r.modeReib;
    default: return r.modePipe;
  }
}

int acdBrmkMemberClass(B_FigNode* m) {
  if (!alive(m)) return -1;
  // The top hex digit of the sub id decides the family: 0x2013 gives 0x2000, the pipes, which are
  // then split further by symbol data and by asking the member.
  switch (zfigBziGetSubID(m) & 0xF000) {
    case 0x0000: return ACD_BRMK_RECT;
    case 0x1000: return ACD_BRMK_ROUND;
    case 0x2000: {
      // Cast iron is tested before refrigerant and flexible pipe, so a member that answers yes to
      // both counts as cast iron. Either the symbol attribute or the message is enough.
      ZBA_Symbol s{};
      if ((acmdQueryAttr(m, BZA_SYMBOL, &s) && s.castIron == 1) || bobjSend(m, kMsgIsCastIron, nullptr) == 1)
        return ACD_BRMK_CAST;
      if (bobjSend(m, ZFG_MSG_IS_REIB_PIPE, nullptr) == 1 || bobjSend(m, kMsgIsFlexPipe, nullptr) == 1)
        return ACD_BRMK_REIB;
      return ACD_BRMK_PIPE;
    }
    case 0x3000:
    case 0x7000: return ACD_BRMK_REIB;
    default: return -1;
  }
}

int acdBrmkTansenRowFromMember(B_FigNode* m, tagACD_BrmkTansenSet* set) {
  if (!alive(m) || !set) return 0;
  const int band = acdBrmkBandOf(m, shokiOf(m));
  std::vector<uint8_t> route;
  int32_t n = 0;
  ZBA_Symbol sym{};
  // Both attributes are needed, and the route's length is checked before values are read from it
  // by byte offset.
  if (!acmdQueryAttrBytes(m, BZA_ROUTE, &route, &n) || route.size() < sizeof(ZBA_Route) || !acmdQueryAttr(m, BZA_SYMBOL, &sym))
    return 0;
  auto real = [&](size_t at) {
    double v = 0;
    // Copied bytewise because a double at an arbitrary offset of a byte buffer may be neither
    // aligned nor legal to read through a cast pointer.
    std::memcpy(&v, route.data() + at, sizeof v);
    return round1(v);
  };
  const uint8_t mode = route[ZBA_ROUTE_SYMBOL_MODE];
  const double d40 = real(ZBA_ROUTE_SYMBOL_RADIUS), d48 = real(ZBA_ROUTE_SYMBOL_A), d56 = real(ZBA_ROUTE_SYMBOL_B);
  // Works on a copy of the row, so a member of no class leaves the set untouched. Values of the
  // other classes in that band are carried over unchanged.
  tagACD_BrmkTansenRow r = set->rows[band];
  const int cls = acdBrmkMemberClass(m);
  switch (cls) {
    case ACD_BRMK_RECT:
      r.applyRect = 1, r.modeRect = mode;
      // Ducts take their dimensions from the symbol attribute and only the radius from the route.
      // The pipe classes below read everything from the route.
      r.rectA = round1(sym.a), r.rectB = round1(sym.b), r.rectC = round1(sym.c), r.rectRadius = d40;
      break;
    case ACD_BRMK_ROUND:
      r.applyRound = 1, r.modeRound = mode;
      r.roundA = round1(sym.a), r.roundB = round1(sym.b), r.roundRadius = d40;
      break;
    case ACD_BRMK_PIPE: r.applyPipe = 1, r.modePipe = mode, r.pipeA = d48, r.pipeB = d56; break;
    case ACD_BRMK_CAST: r.applyCast = 1, r.modeCast = mode, r.castA = d48; break;
    case ACD_BRMK_REIB: {
      // Symbol A of this class sits in the route's B slot, unlike cast iron, which uses the A
      // slot.
      r.applyReib = 1, r.modeReib = mode, r.reibA = d56;
      // A pipe-family member has a refrigerant radius only as a refrigerant pipe.
      const bool pipeFamily = (zfigBziGetSubID(m) & 0xF000) == 0x2000;
      if (!pipeFamily || bobjSend(m, ZFG_MSG_IS_REIB_PIPE, nullptr) == 1) r.reibRadiusGiven = 1, r.reibRadius = d40;
      break;
    }
    default: return 0;
  }
  set->rows[band] = r;
  set->refBand = band;
  set->refClass = cls;
  return 1;
}

int acdBrmkTansenRowApplies(B_FigNode* m, const tagACD_BrmkTansenRow& row) {
  const int cls = acdBrmkMemberClass(m);
  // Needed before the lookup, since class -1 would otherwise be answered with the pipe byte.
  if (cls < 0) return 0;
  tagACD_BrmkTansenRow r = row;
  // The two flags count for every class: a pipe in a row with applyPipe 0 and reducerGiven 1 still
  // gives 1.
  return acdBrmkTansenApplyByte(r, cls) || row.reibRadiusGiven || row.reducerGiven ? 1 : 0;
}

// A member that shows a single-line symbol: not a socket whose rise/drop text sits beside it,
// not a member of an isometric drawing, not a box or a round sleeve.
int acmdBrmkRemakeFilter(B_FigNode* m, void*) {
  if (!alive(m)) return 0;
  // The first message works the other way round from the rest: an answer of 0 excludes the member,
  // while the other three must answer 0 for it to stay.
  const bool shows = bobjSend(m, FIT_MSG_UPDOWN_TEXT, nullptr) != 0 && bobjSend(m, ZFG_MSG_IS_ISOMETRIC, nullptr) == 0 &&
                     bobjSend(m, ZFG_MSG_IS_RECT_SLEEVE, nullptr) == 0 && bobjSend(m, ZFG_MSG_IS_ROUND_SLEEVE, nullptr) == 0;
  return shows ? 1 : 0;
}

int acdBrmkTansenApply(const std::vector<B_FigNode*>& members, const tagACD_BrmkTansenSet& air,
                       const tagACD_BrmkTansenSet& san) {
  BGB_CZum* zum = bgbZidToPtr(bclbGetZid());
  ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(zum);
  ZGB_CShoki* airShoki = ZGB_sCSys.GetShokiFigEqup(0x500, zum);
  ZGB_CShoki* sanShoki = ZGB_sCSys.GetShokiFigEqup(0x600, zum);
  std::vector<B_FigNode*> airMembers, sanMembers;
  // Split by product because each has its own set and its own settings for finding the band.
  // Members of other kinds are dropped.
  for (B_FigNode* m : members) {
    const uint32_t k = m->kind & 0xFFFF;
    if (k == 0x500) airMembers.push_back(m);
    else if (k == 0x600) sanMembers.push_back(m);
  }
  // The joint family switch stays off while the members are rebuilt.
  const uint8_t airSwitch = airShoki ? airShoki->bziDisp.jointSwitchOn : 0;
  const uint8_t sanSwitch = sanShoki ? sanShoki->bziDisp.jointSwitchOn : 0;
  if (airShoki) airShoki->bziDisp.jointSwitchOn = 0;
  if (sanShoki) sanShoki->bziDisp.jointSwitchOn = 0;
  std::vector<B_FigNode*> rebuilt;
  {
    // The guard covers the rebuilds only; its scope closes before the switches are restored and
    // the joints re-seated.
    ACC_CMainDataGuard guard(0, 1);
    struct Kind {
      const std::vector<B_FigNode*>* members;
      const tagACD_BrmkTansenSet* set;
      ZGB_CShoki* shoki;
    };
    for (const Kind& k : {Kind{&airMembers, &air, airShoki}, Kind{&sanMembers, &san, sanShoki}}) {
      for (B_FigNode* m : acdRebuildOrder(*k.members)) {
        // Checked again at each turn, as rebuilding one member may have removed another that is
        // still in the list.
        if (!alive(m)) continue;
        // A local copy whose address goes into the message parameters; it must live until bobjSend
        // returns.
        tagACD_BrmkTansenRow row = k.set->rows[acdBrmkBandOf(m, k.shoki)];
        if (!acdBrmkTansenRowApplies(m, row)) continue;
        if (row.reibRadiusGiven) bfigAltAttrDel(m, kAltVertexValues);
        tagZFG_BziRegenParm p;
        p.kind = ZFG_REGEN_SYMBOL;
        p.shoki = shoki;
        p.kindShoki = k.shoki;
        p.symbolRow = &row;
        p.zum = bfigGetNodeZum(m);
        // Members that refuse the rebuild are left out of the list and so are not re-seated on
        // their own account.
        if (bobjSend(m, ZFG_MSG_REBUILD, &p) != FIG_MSG_REFUSED) rebuilt.push_back(m);
      }
    }
  }
  // Put back before the joints are re-seated, so that pass runs under the drawing's own switch
  // values.
  if (airShoki) airShoki->bziDisp.jointSwitchOn = airSwitch;
  if (sanShoki) sanShoki->bziDisp.jointSwitchOn = sanSwitch;
  acdReseatRebuiltMembers(&rebuilt, nullptr);
  return 1;
}

// ---- the step -----------------------------------------------------------------------------------

namespace {

// The step function returns between phases, so this state has to outlive each call. The members
// are gathered at the first showing of the sheet and kept for later showings and for the rebuild.
std::vector<B_FigNode*> s_members;
tagACD_BrmkTansenSet s_air, s_san;
B_FigNode* s_reference = nullptr;
// Set when the sheet is cancelled after a reference pick. The wizard still goes on to the execute
// phase, which then skips the rebuild.
int s_cancelled = 0;

// The sheet over the selection: 1 OK, 2 "取得(&G)", 0 cancel, -1 nothing to show or no values
// readable from the reference.
int acmdBrmkShowTansenSheet(B_FigNode* ref) {
  if (!ref) s_members = acdBrmkCollectSelection();
  if (s_members.empty()) return -1;
  bool hasAir = false, hasSan = false;
  for (B_FigNode* m : s_members) {
    hasAir = hasAir || (m->kind & 0xFFFF) == 0x500;
    hasSan = hasSan || (m->kind & 0xFFFF) == 0x600;
  }
  const bool refSan = ref && (ref->kind & 0xFFFF) == 0x600;
  // Start page 1 needs members of both products, plus a sanitary reference or, without a
  // reference, 6 as the current equipment. In all other cases it is 0.
  const UINT start = hasAir && hasSan && (refSan || (!ref && BGB_sCSys.curEquip == 6)) ? 1 : 0;
  BGB_CZum* zum = bgbZidToPtr(bclbGetZid());
  ACD_CDlgBrmk01TansenSheet sheet("部材表現変更－単線図", nullptr, start);
  sheet.m_zum = zum;
  sheet.m_airShoki = ZGB_sCSys.GetShokiFigEqup(0x500, zum);
  sheet.m_sanShoki = ZGB_sCSys.GetShokiFigEqup(0x600, zum);
  sheet.m_members = s_members;
  // The reference values must be in the set before the sets are handed to the sheet below.
  if (ref && !acdBrmkTansenRowFromMember(ref, refSan ? &s_san : &s_air)) return -1;
  sheet.m_airSet = s_air;
  sheet.m_sanSet = s_san;
  const INT_PTR r = sheet.DoModal();
  // A request for a reference counts whatever DoModal returned. The edited sets are kept then too,
  // so the user's changes survive the pick and appear in the next showing.
  if (sheet.m_take || r == IDOK) {
    s_air = sheet.m_airSet;
    s_san = sheet.m_sanSet;
    return sheet.m_take ? 2 : 1;
  }
  return r == IDCANCEL ? 0 : -1;
}

int acmdBrmkTansenPickCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  // The kinds are added only on a reset (1280 is 0x500, 1536 is 0x600), whereas the filter is set
  // on every call.
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.AddSelFigCnd(1280, 1);
    BGB_sCSel.AddSelFigCnd(1536, 1);
  }
  BGB_sCSel.SetSelCheckFunc(0, &acmdBrmkRemakeFilter, 1);
  return 0;
}

// The reference pick: one member.
int acmdSelCondOneMember(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(1280, 1);
  BGB_sCSel.AddSelFigCnd(1536, 1);
  return 0;
}

// A live member of a kind among the selection's that the step may rebuild.
int acmdBrmkCheckReference(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  if (!bclbZidExistChk(it.zid) || !alive(it.node) || !acmdBrmkRemakeFilter(it.node, nullptr)) return BCD_CB_REFUSE;
  // The reference need not be selected itself, but its product must occur in the selection;
  // otherwise its values would go into a set that no member uses.
  for (B_FigNode* m : s_members)
    if ((m->kind & 0xFFFF) == (it.node->kind & 0xFFFF)) {
      s_reference = it.node;
      return BCD_CB_ACCEPT;
    }
  return BCD_CB_REFUSE;
}

void clearCheck() { BGB_sCSel.SetSelCheckFunc(0, nullptr, 0); }

constexpr uint32_t kConfirmed = 0x400;

// Declared ahead of s_rec, whose initializer passes it to acmdBuildStepRecord.
AcmdStepTables<2> s_tables;
tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_bremake, 0x1C8,
                      {.selMode = 5, .selStart = &acmdBrmkTansenPickCond, .selEnd = &acmdSelEndAtLeastOne},
                      {{.kind = 4, .guidance = 66, .selMode = 1},
                       {.kind = 2, .guidance = 16898, .selMode = 1, .selCond = &acmdSelCondOneMember,
                         .pickFilter = &acmdBrmkCheckReference}}, s_tables);
  return w;
}();

}  // namespace

int acmdBrmkTansenStep(tagBCD_IF_Item* item) {
  acmdSaveModeFlagGuard mode(ZGB_sCSys.statusWord);
  // Overwritten only after the guard above was built, so the guard sees the value the step was
  // entered with.
  ZGB_sCSys.statusWord = 1;
  tagBCD_WIZD_Save* rec = &s_rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  // A nonzero start result ends the call at once and is passed on as it is, except 0x2000012,
  // which gets bit 0x40000000 added. Only 0 reaches the phases below.
  if (a != 0) return bclbWizdEndTrue(item, rec, a == 0x2000012 ? 0x42000012 : a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  const bool cancelled = (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) != 0;
  switch (item->counter) {
    case BCD_PHASE_START: return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (rec->curInput == 0) {
        if (cancelled) {
          bselExecSelFreeAll();
          return end(ACMD_ANS_CANCELLED);
        }
        // Picks join the selection; Enter opens the sheet.
        if (!(BGB_sParmData.eventWord & kConfirmed)) return end(BCD_TAKE_STAY);
        // Enter on an empty selection asks again instead of opening the sheet.
        if (bselGetSelCount(0) == 0) return end(BCD_ASK_AGAIN);
        BGB_CZum* zum = bgbZidToPtr(bclbGetZid());
        // Clear comes first because it also wipes the apply bytes. Loading leaves those alone, so
        // every class starts switched on with the settings' values, and nothing remains of an
        // earlier run.
        acmdBrmkTansenSetClear(&s_air);
        acmdBrmkTansenSetClear(&s_san);
        acmdBrmkTansenSetApply(&s_air, 1);
        acmdBrmkTansenSetApply(&s_san, 1);
        acmdBrmkTansenLoad(&s_air, ZGB_sCSys.GetShokiFigEqup(0x500, zum));
        acmdBrmkTansenLoad(&s_san, ZGB_sCSys.GetShokiFigEqup(0x600, zum));
        s_reference = nullptr;
        s_cancelled = 0;
        switch (acmdBrmkShowTansenSheet(nullptr)) {
          case 1: return end(bcdTake(2));   // the reference pick is skipped
          case 2: return end(bcdMove(1));   // pick a reference member
          case 0:
            bselExecSelFreeAll();
            return end(ACMD_ANS_CANCELLED);
          default: return end(ACMD_ANS_POSTED);
        }
      }
      // Unlike a cancel at the first input, this does not free the selection.
      if (cancelled) return end(bcdRedraw(ACMD_ANS_CANCELLED));
      // Waits until acmdBrmkCheckReference has accepted a member, and keeps waiting if that member
      // has since gone.
      if (!s_reference || !alive(s_reference)) return end(BCD_TAKE_STAY);
      {
        B_FigNode* ref = s_reference;
        bdspVivid(ref, 0x10001, 0);
        const int r = acmdBrmkShowTansenSheet(ref);
        // Undone before the result is looked at, so the display state is reset on every outcome.
        bdspVivid(ref, 0x10000, 0);
        // Forgotten after each showing, so asking for another reference really waits for a new
        // pick.
        s_reference = nullptr;
        switch (r) {
          case 1: return end(ACMD_ANS_TAKEN);
          case 2: return end(BCD_ASK_AGAIN);   // another reference
          case 0:
            s_cancelled = 1;
            return end(ACMD_ANS_TAKEN);
          default: return end(ACMD_ANS_POSTED);
        }
      }
    case BCD_PHASE_EXEC:
      if (!s_cancelled) {
        acdBrmkTansenApply(s_members, s_air, s_san);
        bwndRedrawCmd(bclbGetZid());
      }
      bselExecSelFreeAll();
      clearCheck();
      // Reset here so that a cancelled run does not suppress the next one.
      s_cancelled = 0;
      return end(ACMD_ANS_EXEC);
    case BCD_PHASE_END:
      clearCheck();
      bselExecSelFreeAll();
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      clearCheck();
      BGB_sCSel.OverLapDefSelCnd();
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

ACMD_STEP(bremake, 501, acmdBrmkTansenStep);
