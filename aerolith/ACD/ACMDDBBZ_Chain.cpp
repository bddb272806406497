// Connection and chain steps of the developer table: two members joined at the ports nearest the
// picks (504), the walk from member to member through their connections (507), the route-member
// search from a picked member (509), the chain query of a picked figure with a chosen mode (513),
// a chain cut at two picks (514) and the chain of a picked figure shown while the step runs (521).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include "ACC_FigNode.h"
#include "ACMDDBBZ.h"
#include "figstore.h"
#include "framekit.h"
#include "zchain.h"
#include "aif_bzisizetools.h"
#include "mfc/afxwin.h"
#include "zbzi.h"
#include "zcn_chain.h"
#include "member_msgs.h"
#include "zfg_joinports.h"
#include "zfg_reibai.h"
#include "zfg_routebzi.h"

namespace {

// Each off value is its on value without the low bits, so a figure has to be reset with the off
// value of the same pair it was shown with.
constexpr uint32_t kHighlightOn = 0x10001, kHighlightOff = 0x10000;
constexpr uint32_t kSelColourOn = 0x20002, kSelColourOff = 0x20000;
constexpr uint32_t kNoPoint = 0x400;   // the input ended without a point

// The null test comes first, so callers may pass a node that was never set. Nodes kept between
// phases go through this before use, as the figure may have been deleted meanwhile.
bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// ---- step 504 ----

// The two members joined at their ports nearest the two picks; what the part engine makes of the
// request is its own (its answer is not read).
void joinAtPicks(tagBCD_WIZD_Save* rec) {
  if (!rec->inputItems || !rec->pickList || rec->pickList->GetSize() < 2) return;
  B_FigNode* a = rec->inputItems[0].node;
  B_FigNode* b = rec->inputItems[1].node;
  if (!alive(a) || !alive(b)) return;
  // The pick list and the input items run in step: point 0 belongs to the first member and point 1
  // to the second, and each selects the port on its own member.
  const tagRPT pa{rec->pickList->GetAt(0)->point.x, rec->pickList->GetAt(0)->point.y};
  const tagRPT pb{rec->pickList->GetAt(1)->point.x, rec->pickList->GetAt(1)->point.y};
  tagZFG_JoinPortsParm req;
  req.first = a;
  req.firstPort = Z_CBzi(a, 0).GetNearBziTap(&pa);
  req.second = b;
  req.secondPort = Z_CBzi(b, 0).GetNearBziTap(&pb);
  bobjSend(a, ZFG_MSG_JOIN_PORTS, &req);
  // The request's node list is emptied after the message without being read.
  req.nodes.RemoveAll();
}

int32_t joinWork(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  // inputGiven is the index of the input just taken, so 0 and 1 ask for more and 2 means both are
  // there. The join then runs from the input phase or from the execute phase, whichever the host
  // sends.
  if (phase == BCD_PHASE_INPUT && rec->inputGiven < 2) return BCD_TAKE_NEXT;
  if (phase == BCD_PHASE_INPUT || phase == BCD_PHASE_EXEC) {
    joinAtPicks(rec);
    return ACMD_ANS_EXEC;
  }
  return acmdPhaseAnswer(phase);
}

// The record has room for two inputs, one for each row passed to the builder below. It is defined
// before the flag that fills it, and objects in one file are initialised in that order.
AcmdStepRecord<2> s_rec504;
// The flag exists for its initialiser: the call fills the record at program start, and the value
// is not read again.
[[maybe_unused]] const bool s_built504 = acmdBuildStepRecord(
    s_rec504, acmdDebugStepTable, {.optionWord = 176},
    {acmdDebugInputRow(0x1, 0, 0x42, 0x1000001, 0, 0x100, 1, &acmdDebugSelCondMemberDeep, &acmdDebugPickAirMember),
     acmdDebugInputRow(0x1, 0, 0x43, 0x1000001, 0xff0500, 0x100, 1, &acmdDebugSelCondMemberDeep,
                       &acmdDebugPickAirMember)});

// ---- step 507 ----

B_FigNode* s_walkCurrent = nullptr;

// Acts on whichever member is current, so it has to be called before s_walkCurrent is changed.
void walkHighlightOff() {
  if (alive(s_walkCurrent)) bdspVivid(s_walkCurrent, kHighlightOff, 0);
}

// The member joined at the port of `member` nearest to `p`; null when that port is free.
B_FigNode* joinedNearest(B_FigNode* member, const tagRPT& p) {
  // A plain search for the smallest distance in x and y; heights play no part, and of two ports
  // equally near the first one stays.
  std::vector<ZFG_PortEntry> ports = accPortList(member);
  const ZFG_PortEntry* best = nullptr;
  double bestD = 0;
  for (const ZFG_PortEntry& e : ports) {
    const double d = std::hypot(e.point.x - p.x, e.point.y - p.y);
    if (!best || d < bestD) best = &e, bestD = d;
  }
  // Covers a member without ports, a free port and a port whose partner number is negative. The
  // number is then looked up in the drawing the member itself belongs to.
  if (!best || !best->joined || best->joinedId < 0) return nullptr;
  B_FigNode* other = bfigNode(bfigGetNodeZum(member), static_cast<uint32_t>(best->joinedId));
  return alive(other) ? other : nullptr;
}

// The first input chooses the starting member. The second is asked for again and again, each point
// moving one member on, until an input without a point ends the walk.
int32_t walkWork(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START:
      // Clears what an earlier run may have left, so that no old member is touched if this run
      // ends before the first pick.
      s_walkCurrent = nullptr;
      return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      if (rec->inputGiven == 0) {
        B_FigNode* n = rec->inputItems[0].node;
        // The low 16 bits of the kind must be 0x500; any other figure leaves the step waiting at
        // the first input.
        if (!alive(n) || (n->kind & 0xFFFFu) != 0x500) return BCD_ASK_AGAIN;
        s_walkCurrent = n;
        return BCD_TAKE_NEXT;
      }
      if (rec->inputGiven == 1) {
        // The input without a point ends the loop; the highlight is taken off here, before the
        // step moves on.
        if (BGB_sParmData.eventWord & kNoPoint) {
          walkHighlightOff();
          return bcdMove(1);
        }
        if (alive(s_walkCurrent)) {
          // With a free port or a vanished partner the walk stays where it is and the next point
          // is simply asked for.
          if (B_FigNode* next = joinedNearest(s_walkCurrent, BGB_sParmData.point)) {
            walkHighlightOff();
            s_walkCurrent = next;
            bdspVivid(s_walkCurrent, kHighlightOn, 0);
          }
        }
        // Asking for the same input again is what makes the loop; the count of inputs does not go
        // up while walking.
        return BCD_ASK_AGAIN;
      }
      return ACMD_ANS_EXEC;
    case BCD_PHASE_END:
      walkHighlightOff();
      s_walkCurrent = nullptr;
      return ACMD_ANS_END;
    default:
      return acmdPhaseAnswer(phase);
  }
}

// Run by the host on a cancel, which would otherwise leave the last member reached highlighted.
void walkCancelled() { walkHighlightOff(); }

AcmdStepRecord<2> s_rec507;
[[maybe_unused]] const bool s_built507 = acmdBuildStepRecord(
    s_rec507, acmdDebugStepTable, {.optionWord = 176},
    {acmdDebugInputRow(0x1, 0, 0x42, 0x1000001, 0, 0x100, 1, &acmdDebugSelCondMemberOnly, &acmdDebugPickAirMember),
     acmdDebugInputRow(0x401, 0, 0x43, 0x100ffff, 0xff0500, 0x100)});

// ---- step 509 ----

constexpr uint32_t kValueGiven = 0x4;   // the host's event word of a typed value

// The search from the member across its first leg, and what it found shown one by one.
void routeSearchRun(B_FigNode* member) {
  const Z_CBzi bzi(member, 0);
  tagRPT3 p0{}, p1{};
  bzi.GetVectPoi(0, &p0);
  bzi.GetVectPoi(1, &p1);
  const tagRPT3 d{p1.x - p0.x, p1.y - p0.y, p1.z - p0.z};
  // Swaps x and y of the first leg and drops z. A leg of (500, 0) gives (0, 500), at right angles
  // to it. A vertical leg has x and y of 0, and the 100 then gives (0, 100) instead of a direction
  // without length.
  const tagRPT3 dir{d.y, d.x == 0 ? 100.0 : d.x, 0};
  acmdDebugRouteDirection = dir;
  tagZFG_RouteBziResult res;
  // On -1 the run ends without a message and without reading the result.
  if (zfigGetRouteBzi(member, &dir, &res, acmdDebugRouteValue, 0xFFFFFFFFu) == -1) return;
  uint32_t bits = 0;
  // Copies the bits of the float, so the message shows its pattern and not a rounded number: 6.5
  // appears as 40d00000. The copy avoids reading a float through an integer pointer, which the
  // language does not allow.
  std::memcpy(&bits, &acmdDebugRouteValue, sizeof bits);
  char text[512];
  std::snprintf(text, sizeof text,
                "要求:%08x\n方向点:%lf°(%08lx)\n基準面:%d\n       A=%f\n       B=%f\n       C=%f\n       D=%f\n", bits,
                res.angle, static_cast<unsigned long>(static_cast<uint32_t>(res.state)), res.plane, res.a, res.b, res.c,
                res.d);
  AfxMessageBox(text, MB_OK);
  for (INT_PTR i = 0; i < res.list.GetSize(); ++i) {
    const tagZFG_RouteBziEntry& e = res.list[i];
    // The user is asked after each entry, so a member is tested right before it is shown and
    // skipped if it is gone.
    if (!alive(e.node)) continue;
    bdspVivid(e.node, kSelColourOn, 0);
    std::snprintf(text, sizeof text, "Next?\nｸﾞﾙｰﾌﾟ番号:%ld\n状態:0x%08lx", static_cast<long>(e.node->id & 0x7FFFFFFu),
                  static_cast<unsigned long>(static_cast<uint32_t>(e.status)));
    const int answer = AfxMessageBox(text, MB_OKCANCEL);
    // The colour is taken off before the answer is acted on, so stopping with cancel does not
    // leave a member coloured.
    bdspVivid(e.node, kSelColourOff, 0);
    if (answer == IDCANCEL) break;
  }
  res.list.RemoveAll();
}

// Takes the member first and a value second. The third call of the input phase has nothing more to
// collect and goes on as the execute phase.
int32_t routeSearchWork(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  if (phase == BCD_PHASE_INPUT) {
    if (rec->inputGiven == 0) return BCD_TAKE_NEXT;
    if (rec->inputGiven == 1) {
      // An input without a point sets 6.5 and a typed value replaces it. With neither, the global
      // keeps what the last run left, or 0 at first.
      if (BGB_sParmData.eventWord & kNoPoint) acmdDebugRouteValue = 6.5f;
      else if (BGB_sParmData.eventWord & kValueGiven) acmdDebugRouteValue = static_cast<float>(rec->inputItems[1].dvalue);
      return BCD_TAKE_NEXT;
    }
    phase = BCD_PHASE_EXEC;
  }
  if (phase == BCD_PHASE_EXEC) {
    // The member of the first input, as the host keeps it at the work phase.
    B_FigNode* member = rec->inputItems ? rec->inputItems[0].node : nullptr;
    if (alive(member)) routeSearchRun(member);
    return ACMD_ANS_EXEC;
  }
  return acmdPhaseAnswer(phase);
}

AcmdStepRecord<2> s_rec509;
[[maybe_unused]] const bool s_built509 = acmdBuildStepRecord(
    s_rec509, acmdDebugStepTable, {.optionWord = 176},
    {acmdDebugInputRow(0x1, 0, 0x42, 0x1000001, 0, 0x100, 1, &acmdDebugSelCondMemberDeep, &acmdDebugPickAirMember),
     acmdDebugInputRow(0x402, 1, 0x43, 0x1010001, 0xff0500, 0x100)});

// ---- step 513 ----

B_FigNode* s_infoFirst = nullptr;
// Null when the second input ended without a figure; chainInfoRun then goes by the number alone.
B_FigNode* s_infoSecond = nullptr;
// Has two uses: without a second figure it is the number typed in, with one it is 1 if the two are
// joined directly and 0 if not.
int32_t s_infoNumber = 0;

// Whether `second` is joined to `first`: over a component's taps, or a member's connections.
bool joinedTo(B_FigNode* first, B_FigNode* second) {
  // Components and members keep their connections differently. A component answers with the tap
  // that leads to the other node, negative if there is none; a member's connections are gone
  // through one by one.
  if ((first->kind & 0xFFFFu) == 0x120) return Z_CComp(first, 0).GetConnectTapFromHisNode(second) >= 0;
  const Z_CBziComn member(first);
  for (int i = 0; i < member.GetConnectNum(); ++i)
    if (member.GetConnectNode(i) == second) return true;
  return false;
}

// The number typed into the general input (atoi), -1 for an empty text.
int32_t askNumber() {
  // The answer of the dialog is not read, only its text. Text that does not start with a number
  // gives 0 from atoi, which is a valid choice and differs from the -1 of an empty text.
  AIF_CGrlInput dlg(bwndGetMainFrame());
  dlg.DoModal();
  return dlg.text.empty() ? -1 : std::atoi(dlg.text.c_str());
}

void chainInfoRun() {
  // Turns the second input into a chain mode. With a figure: beyond it if joined directly,
  // otherwise the path to it. With a number: 3 gives the near mode with 3, 13 the port mode with
  // 3, and 25 or -1 the whole chain.
  tagZ_ChainReq req;
  if (s_infoSecond) {
    req.mode = s_infoNumber ? ZCN_CHAIN_BEYOND : ZCN_CHAIN_PATH;
    req.target.node = s_infoSecond;
  } else if (s_infoNumber >= 0 && s_infoNumber <= 9) {
    req.mode = ZCN_CHAIN_NEAR;
    req.target.number = s_infoNumber;
  } else if (s_infoNumber >= 10 && s_infoNumber <= 19) {
    req.mode = ZCN_CHAIN_PORT;
    req.target.number = s_infoNumber - 10;
  } else {
    req.mode = ZCN_CHAIN_ALL;
  }
  acmdDebugChainRequest = req.mode;
  // Records the number part of the target; with a figure as target 0 is stored in its place.
  acmdDebugChainTarget = s_infoSecond ? 0 : req.target.number;
  req.flags |= 0x3800000u;
  zcnChainGetInfo(s_infoFirst, &req, nullptr, 0, 0x7FFFFFFF);
  // The nodes are copied out first, so that switching the highlight on and off works on the same
  // list both times.
  std::vector<B_FigNode*> shown;
  for (const tagZ_ChainTbl& e : req.result)
    if (e.use == 0 && alive(e.node)) shown.push_back(e.node);
  for (B_FigNode* n : shown) bdspVivid(n, kHighlightOn, 0);
  // Answering no leaves the members highlighted after the step has ended.
  if (AfxMessageBox("色をもどしますか？", MB_YESNO) == IDYES)
    for (B_FigNode* n : shown) bdspVivid(n, kHighlightOff, 0);
}

// Collects the two inputs into the statics above and runs the query once both are there. The
// second may be a figure or, when it ends without a point, a number from the dialog.
int32_t chainInfoWork(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  if (phase == BCD_PHASE_INPUT) {
    if (rec->inputGiven == 0) {
      s_infoFirst = rec->inputItems[0].node;
      return BCD_TAKE_NEXT;
    }
    if (rec->inputGiven == 1) {
      if (BGB_sParmData.eventWord & kNoPoint) {
        s_infoSecond = nullptr;
        s_infoNumber = askNumber();
      } else {
        s_infoSecond = rec->inputItems[1].node;
        // The order of the tests matters: joinedTo reads the kind of the first node and must not
        // be reached with a node that is null or gone.
        s_infoNumber = alive(s_infoFirst) && alive(s_infoSecond) && joinedTo(s_infoFirst, s_infoSecond) ? 1 : 0;
      }
      return BCD_TAKE_NEXT;
    }
    phase = BCD_PHASE_EXEC;
  }
  if (phase == BCD_PHASE_EXEC) {
    if (alive(s_infoFirst)) chainInfoRun();
    return ACMD_ANS_EXEC;
  }
  return acmdPhaseAnswer(phase);
}

AcmdStepRecord<2> s_rec513;
[[maybe_unused]] const bool s_built513 = acmdBuildStepRecord(
    s_rec513, acmdDebugStepTable, {.optionWord = 178},
    {acmdDebugInputRow(0x1, 0, 0x42, 0x1000001, 0, 0x100, 1, &acmdSelCondMemberAndComp, &acmdDebugPickPartOrAirMember),
     acmdDebugInputRow(0x401, 0, 0x43, 0x1000001, 0xff0500, 0x100, 1, &acmdSelCondMemberAndComp,
                       &acmdDebugPickPartOrAirMember)});

// ---- step 514 ----

struct ChainCut {
  // Filled by the pick callbacks and used by chainCutRun, which also replaces the two nodes when a
  // cut gives the table another figure.
  B_FigNode* first = nullptr;
  B_FigNode* second = nullptr;
  // The ends of the cut line. Both at the origin means no cut, because hasLength then finds a
  // length of 0; the preview and the run rely on that.
  tagRPT cut1[2] = {};
  tagRPT cut2[2] = {};
  tagRPT pick1{}, pick2{};
};
ChainCut s_cut;
// Shared by the whole step: the first pick fills it, the second scans it, and the run cuts it. A
// new first pick has to rebuild it before a second one is judged.
Z_CChainInfo s_cutChain;

bool hasLength(const tagRPT seg[2]) {
  tagRLINE l{seg[0], seg[1]};
  return l.Length() > 0;
}

// The current input's member when it is a live member of the air-conditioning product.
B_FigNode* pickedAirMember(tagBCD_WIZD_Save* rec) {
  // The index is checked against the record before the item is read, since this runs as a callback
  // of the host.
  if (!rec || !rec->inputItems || rec->curInput < 0 || rec->curInput >= rec->inputCount) return nullptr;
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  // The drawing is checked before the node, so a node kept from a closed drawing is not looked at.
  if (!bclbZidExistChk(it.zid) || !alive(it.node) || (it.node->kind & 0xFFFFu) != 0x500) return nullptr;
  return it.node;
}

// The member joined at `port` of `member`, or null.
B_FigNode* joinedAt(const Z_CBziComn& member, int port) {
  for (int i = 0; i < member.GetConnectNum(); ++i)
    if (member.GetConnectOwnNo(i) == port) return member.GetConnectNode(i);
  return nullptr;
}

// A level straight picked on its length gives a cut line there; picked on one of its ends, the
// member joined there must be a straight too (the cut falls into the run of straights). False
// when the pick is refused.
bool takeCutLine(B_FigNode* member, const tagRPT& at, tagRPT cut[2], bool* onLength) {
  *onLength = false;
  // A member that is not a level straight is accepted without a cut line: the result is true while
  // onLength stays false and cut is left untouched.
  Z_CBzi bzi(member, 0);
  if (!(bzi.GetFlag() & 0x40) || bzi.ChkTate(0, 1) != 0) return true;
  int16_t tap = -1;
  // A pick on an end does not give a line either. A free end is accepted; a joined one only if the
  // neighbour answers that it is a straight.
  if (bzi.IsOnTappFrm(&at, &tap) == 1) {
    B_FigNode* other = joinedAt(bzi, tap);
    return !other || bobjSend(other, ZFG_MSG_IS_STRAIGHT, nullptr) != 0;
  }
  *onLength = bzi.GetCutChknSeg(&at, cut) == 0;
  return true;
}

}  // namespace

// Judges the first pick: builds the chain from the member and takes the cut line if the pick lies
// on its length. The member is stored last, so a refused pick leaves the earlier one in place.
int acmdDebugChainPickFirst(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  B_FigNode* member = pickedAirMember(rec);
  if (!member) return BCD_CB_REFUSE;
  // The line is cleared first because takeCutLine writes it only for a pick on the length;
  // otherwise a line from an earlier pick would be previewed and cut.
  s_cut.cut1[0] = s_cut.cut1[1] = tagRPT{};
  s_cut.pick1 = BGB_sParmData.point;
  bool onLength = false;
  if (!takeCutLine(member, s_cut.pick1, s_cut.cut1, &onLength)) return BCD_CB_REFUSE;
  // Has to be set before the chain is collected by the next call, which works under it.
  s_cutChain.SetKeyScan(1000);
  if (s_cutChain.GetChainInfoData(member, nullptr, 0) != 0) return BCD_CB_REFUSE;
  s_cut.first = member;
  return BCD_CB_ACCEPT;
}

// Works only after an accepted first pick, since the member is looked for in the chain built
// there.
int acmdDebugChainPickSecond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  B_FigNode* member = pickedAirMember(rec);
  if (!member) return BCD_CB_REFUSE;
  // Each try starts with cleared marks, so the scan of a refused pick does not mix with this one.
  // The marks left by the scan are also what the flag test below reads.
  s_cutChain.FlagInitAll();
  if (s_cutChain.ScanSetFigNo(member, 0) != 0) return BCD_CB_REFUSE;   // not on the first pick's chain
  s_cut.cut2[0] = s_cut.cut2[1] = tagRPT{};
  s_cut.pick2 = BGB_sParmData.point;
  bool onLength = false;
  if (!takeCutLine(member, s_cut.pick2, s_cut.cut2, &onLength)) return BCD_CB_REFUSE;
  if (onLength) {
    // A pick on the length gets a further test: the connection at the port nearest to it must not
    // carry the mark. If that port has no connection, k is negative and there is nothing to
    // refuse.
    const int table = s_cutChain.GetChainTblNo(member);
    if (table < 0) return BCD_CB_REFUSE;
    const int near = Z_CBzi(member, 0).GetNearBziTap(&s_cut.pick2);
    const int k = s_cutChain.SerchCnctIndxMyCtrNo(table, near);
    // The connection's flag byte is the high byte of its flag word: bit 0x40000000 is 0x40 there.
    if (k >= 0 && (s_cutChain.GetEntry(table)->cncts[size_t(k)].flag & 0x40)) return BCD_CB_REFUSE;
  }
  s_cut.second = member;
  return BCD_CB_ACCEPT;
}

namespace {

// The preview of a cut line: one segment drawn as the input's rubber band in the pick's drawing.
int previewCut(tagBCD_WIZD_Save* rec, const tagRPT seg[2]) {
  // Without a cut line nothing is drawn, and the answer is still 0.
  if (!hasLength(seg)) return 0;
  B_CListForm list;
  B_CFormVctPt f;
  f.SetDefault(16);
  f.closed = 0;
  f.Add({seg[0].x, seg[0].y, 0});
  f.Add({seg[1].x, seg[1].y, 0});
  list.Entry(f);
  // The line belongs in the drawing that was picked in; the current one is taken only if the
  // record names none.
  brubberDraw(rec && rec->pickZid ? rec->pickZid : BGB_sCSys.curZid, &list, 0, 1);
  return 0;
}

// The table's member cut at the line, keeping the piece at the port that leads along the marked
// way (or the pair of the member's port nearest the pick): the number of the table now.
int cutAt(int table, const tagRPT cut[2], int viaCnct, B_FigNode* member, const tagRPT& pick) {
  // -1 stands for not yet decided. It stays so without a connection to follow, or if that
  // connection has no end number of its own, and then the pick decides.
  int port = -1;
  if (viaCnct >= 0) port = s_cutChain.GetEntry(table)->cncts[size_t(viaCnct)].ownEnd;
  if (port < 0) {
    Z_CBzi bzi(member, 0);
    port = bzi.GetPairCtrNo(bzi.GetNearBziTap(&pick));
  }
  const int now = s_cutChain.CutChkn(table, cut, port);
  // A cut that fails gives a negative number; returning the old one keeps the caller's index
  // usable for GetEntry.
  return now >= 0 ? now : table;
}

// Cuts the chain at the first line and then at the second, and shows the result. The order counts,
// because a cut can change the nodes and numbers that the other one relies on.
void chainCutRun() {
  AfxMessageBox("コマンド実行要求", MB_OK);
  if (!alive(s_cut.first) || !alive(s_cut.second)) return;
  int a = s_cutChain.GetChainTblNo(s_cut.first);
  if (a < 0) return;
  if (hasLength(s_cut.cut1)) {
    // Has to be worked out before the cut. If both picks are on one member, the second must follow
    // to the node the table holds afterwards; once first is replaced, the two could no longer be
    // compared.
    const bool same = s_cut.first == s_cut.second;
    a = cutAt(a, s_cut.cut1, s_cutChain.GetCnctLower(a, 0), s_cut.first, s_cut.pick1);
    if (same) s_cut.second = s_cutChain.GetEntry(a)->node;
    s_cut.first = s_cutChain.GetEntry(a)->node;
    // The first cut has changed the chain, so the marks are cleared and set again from the second
    // member; the choice of connection for the second cut rests on them.
    s_cutChain.FlagInitAll();
    s_cutChain.ScanSetFigNo(s_cut.second, 0);
  }
  // Looked up only now, as a number taken before the first cut might no longer fit.
  int b = s_cutChain.GetChainTblNo(s_cut.second);
  if (b < 0) return;
  if (hasLength(s_cut.cut2)) {
    b = cutAt(b, s_cut.cut2, s_cutChain.GetCnctUpper(b, 0), s_cut.second, s_cut.pick2);
    s_cut.second = s_cutChain.GetEntry(b)->node;
    // The second cut may have moved the first member's table too, so its number is fetched again
    // before the colouring compares against it.
    a = s_cutChain.GetChainTblNo(s_cut.first);
  }
  std::vector<std::pair<B_FigNode*, bool>> shown;   // the member, one of the two cut tables
  for (int t = 0; t < s_cutChain.GetCount(); ++t)
    if (B_FigNode* n = s_cutChain.GetEntry(t)->node; alive(n)) shown.emplace_back(n, t == a || t == b);
  // The two tables at the cuts get the highlight and the rest the selection colour. The flag is
  // stored with each node so that the matching off value is used below.
  for (const auto& [n, cutTable] : shown) bdspVivid(n, cutTable ? kHighlightOn : kSelColourOn, 0);
  if (AfxMessageBox("色をもどしますか？", MB_YESNO) == IDYES)
    for (const auto& [n, cutTable] : shown) bdspVivid(n, cutTable ? kHighlightOff : kSelColourOff, 0);
}

int32_t chainCutWork(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_INPUT:
      // Both picks being there leads straight into the execute case, so the cut runs whichever of
      // the two phases the host sends.
      if (rec->inputGiven < 2) return BCD_TAKE_NEXT;
      [[fallthrough]];
    case BCD_PHASE_EXEC:
      chainCutRun();
      return ACMD_ANS_EXEC;
    case BCD_PHASE_END:
    case BCD_PHASE_SUSPEND:
      // No selection check stays set while the step is over or interrupted.
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      return acmdPhaseAnswer(phase);
    default:
      return acmdPhaseAnswer(phase);
  }
}

// Both rows name a pick callback and a preview callback: the pick fills its cut line and the
// preview draws that same line.
AcmdStepRecord<2> s_rec514;
[[maybe_unused]] const bool s_built514 = acmdBuildStepRecord(
    s_rec514, acmdDebugStepTable, {.optionWord = 178},
    {acmdDebugWithCallback(acmdDebugInputRow(0x1, 0, 0x42, 0x1000001, 0, 0x201, 1, &acmdSelCondRestoreDefault,
                                             &acmdDebugChainPickFirst),
                           0x201, &acmdDebugChainCutPreview1),
     acmdDebugWithCallback(acmdDebugInputRow(0x1, 0, 0x43, 0x1000001, 0xff0500, 0x201, 1, &acmdSelCondRestoreDefault,
                                             &acmdDebugChainPickSecond),
                           0x201, &acmdDebugChainCutPreview2)});

}  // namespace

// The two previews differ only in the line they read, so each input shows the cut of its own pick.
int acmdDebugChainCutPreview1(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) { return previewCut(rec, s_cut.cut1); }
int acmdDebugChainCutPreview2(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) { return previewCut(rec, s_cut.cut2); }
int acmdDebugStepChainCut(tagBCD_IF_Item* item) {
  return acmdDebugWizardStep(item, &s_rec514.host, chainCutWork, nullptr);
}

namespace {

// ---- step 521 ----

std::unique_ptr<std::vector<B_FigNode*>> s_chainList;
// The drawing the listed nodes belong to; 0 means that none has been picked, and nothing is shown
// then.
int16_t s_chainZid = 0;

// Keeps the picked chain coloured while the second input waits. Each way out of the step has to
// take the colour off while the list still exists.
int32_t chainShowWork(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START:
      s_chainList = std::make_unique<std::vector<B_FigNode*>>();
      s_chainList->reserve(10);
      s_chainZid = 0;
      return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      if (rec->inputGiven < 2) return BCD_TAKE_NEXT;
      [[fallthrough]];
    case BCD_PHASE_EXEC:
      // Switching off comes before freeing, because it needs both the list and the drawing number.
      acmdDebugChainShow(0);
      acmdDebugChainFree();
      return ACMD_ANS_EXEC;
    case BCD_PHASE_END:
      acmdDebugChainShow(0);
      acmdDebugChainFree();
      return ACMD_ANS_END;
    case BCD_PHASE_SUSPEND:
      // Only the colour goes; the list stays so that the chain can be shown again on resume.
      acmdDebugChainShow(0);
      return ACMD_ANS_SUSPEND;
    case BCD_PHASE_RESUME:
      // Waiting at the point: the chain was picked (the host counts inputs given up to the one
      // being taken, so the input waited at tells it).
      if (rec->curInput == 1) acmdDebugChainShow(1);
      return ACMD_ANS_RESUME;
    default:
      return acmdPhaseAnswer(phase);
  }
}

// The list is emptied but kept, and the number is set to 0, so a later call to show nothing finds
// no drawing and returns at once.
void chainShowCancelled() {
  acmdDebugChainShow(0);
  if (s_chainList) s_chainList->clear();
  s_chainZid = 0;
}

AcmdStepRecord<2> s_rec521;
[[maybe_unused]] const bool s_built521 = acmdBuildStepRecord(
    s_rec521, acmdDebugStepTable, {.optionWord = 178},
    {acmdDebugInputRow(0x1, 0, 0x4227, 0x1000001, 0, 0x100, 1, &acmdDebugSelCondChain, &acmdDebugChainPickShow),
     acmdDebugInputRow(0x401, 0, 0x48c, 0x1000001, 0xff0500, 0x100)});

}  // namespace

// Keeps its value between runs of the route search, which changes it only when its second input
// brings a new one.
float acmdDebugRouteValue = 0.0f;
tagRPT3 acmdDebugRouteDirection{};
int32_t acmdDebugChainRequest = 0;
int32_t acmdDebugChainTarget = 0;

void acmdDebugChainShow(int on) {
  // The drawing is checked before the nodes are touched, so a list that has outlived its drawing
  // does no harm here. Single nodes that were deleted are skipped in the loop.
  if (!s_chainList || !s_chainZid || !bclbZidExistChk(s_chainZid)) return;
  for (B_FigNode* n : *s_chainList)
    if (alive(n)) bdspVivid(n, on ? kSelColourOn : kSelColourOff, 0);
}

// Does not change any colour; callers switch the chain off first, as the nodes are unknown
// afterwards.
void acmdDebugChainFree() {
  s_chainList.reset();
  s_chainZid = 0;
}

// Collects the chain of the picked figure, stores its nodes and colours them. A pick whose chain
// cannot be collected is refused before the stored list is touched.
int acmdDebugChainPickShow(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->inputItems || rec->curInput < 0 || rec->curInput >= rec->inputCount) return BCD_CB_REFUSE;
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  if (!bclbZidExistChk(it.zid) || !alive(it.node)) return BCD_CB_REFUSE;
  Z_CChainInfo chain;
  chain.SetKeyScan(1000);
  if (chain.GetChainInfoData(it.node, nullptr, 0) != 0) return BCD_CB_REFUSE;
  // The list is normally made at the start phase; after a free it may be missing and is made again
  // here.
  if (!s_chainList) s_chainList = std::make_unique<std::vector<B_FigNode*>>();
  s_chainList->clear();
  for (int i = 0; i < chain.GetCount(); ++i)
    if (const Z_CChainInfo::Entry* e = chain.GetEntry(i)) s_chainList->push_back(e->node);
  // Must be set before the chain is shown, since acmdDebugChainShow returns at once while the
  // number is 0.
  s_chainZid = it.zid;
  acmdDebugChainShow(1);
  return BCD_CB_ACCEPT;
}

int acmdDebugStepJoin(tagBCD_IF_Item* item) { return acmdDebugWizardStep(item, &s_rec504.host, joinWork, nullptr); }
int acmdDebugStepWalk(tagBCD_IF_Item* item) {
  // The cancel function is passed because this step leaves a highlight on the drawing between
  // inputs.
  return acmdDebugWizardStep(item, &s_rec507.host, walkWork, walkCancelled);
}
int acmdDebugStepRouteSearch(tagBCD_IF_Item* item) {
  return acmdDebugWizardStep(item, &s_rec509.host, routeSearchWork, nullptr);
}
int acmdDebugStepChainInfo(tagBCD_IF_Item* item) {
  return acmdDebugWizardStep(item, &s_rec513.host, chainInfoWork, nullptr);
}
int acmdDebugStepChainShow(tagBCD_IF_Item* item) {
  // Like the walk, this step colours figures while it waits, so it also hands over a function for
  // the cancel.
  return acmdDebugWizardStep(item, &s_rec521.host, chainShowWork, chainShowCancelled);
}

// These initialisers run at program start and enter each step function in the table under its
// number. The flags are only there to make the calls happen.
[[maybe_unused]] static const bool s_filled504 = acmdSetStep(acmdDebugStepTable, 504, &acmdDebugStepJoin);
[[maybe_unused]] static const bool s_filled507 = acmdSetStep(acmdDebugStepTable, 507, &acmdDebugStepWalk);
[[maybe_unused]] static const bool s_filled509 = acmdSetStep(acmdDebugStepTable, 509, &acmdDebugStepRouteSearch);
[[maybe_unused]] static const bool s_filled513 = acmdSetStep(acmdDebugStepTable, 513, &acmdDebugStepChainInfo);
[[maybe_unused]] static const bool s_filled514 = acmdSetStep(acmdDebugStepTable, 514, &acmdDebugStepChainCut);
[[maybe_unused]] static const bool s_filled521 = acmdSetStep(acmdDebugStepTable, 521, &acmdDebugStepChainShow);
