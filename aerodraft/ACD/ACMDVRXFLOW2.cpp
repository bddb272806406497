// "flow", step 502 (the pipe-size change): select pipe members and press Enter; each member takes
// from the pipe-size table in force the smallest nominal size that carries the flows it holds,
// and the members that changed are copied in colour onto the sheet "管サイズ変更". The table
// choice bar stays open while the step runs.
#include <algorithm>
#include <cmath>
#include <vector>
#include "ACC_DraftFigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACD_FlowSizeMas.h"
#include "ACD_FlowCheck.h"
#include "ACD_FlowDlg.h"
#include "ACD_FlowSizeChange.h"
#include "ACD_FlowSizeTableDlg.h"
#include "ACMDSRCMR.h"
#include "AcmdRouteShared.h"
#include "binitsheet.h"
#include "bsel.h"
#include "codekit.h"
#include "figplace.h"
#include "framekit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "zbzi.h"
#include "zfg_sizechg.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDVRXFLOW2.cpp");

namespace {

constexpr uint32_t kBackFlag = 0x20000;
constexpr uint32_t kConfirm = 0x400;
constexpr int kChangedColour = 30;   // framekit standard colour of the copies of changed members
constexpr uint32_t kMsgNoTable = 0x50048809, kMsgNoRows = 0x500A8818, kMsgFlowOver = 0x50098813,
                   kMsgNothing = 0x500A8816;

int sizeSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);

AcmdStepTables<1> s_tables;

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, adftSteps_flow, sizeof(tagBCD_WIZD_Save), {.selMode = 1},
                      {{.kind = 4, .guidance = int16_t(adftPrompt(0x4E87)), .inputMode = 0x100, .selMode = 1,
                        .selCond = &sizeSelCond}}, s_tables);
  return w;
}();

ACD_FlowSizeTableDlg* s_bar = nullptr;
std::vector<tagFLOW_SizeRemakeFigPrm> s_candidates;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// While the bar waits for a pipe whose sizes the table editor takes, a picked straight pipe goes
// to the bar (it does not join the selection): the sizes chosen in "配管直管の呼径取得" are handed
// over and the bar opens the editor again with them.
void takeSizesFrom(B_FigNode* pipe) {
  ACD_FlowGetAttDlg dlg(bwndGetMainFrame());
  std::vector<int> sizes;
  const INT_PTR r = dlg.DoModal();
  if (r == 1) {
    CArray<int> all;
    GetPipeSizeList(pipe, &all);
    for (INT_PTR i = 0; i < all.GetSize(); ++i) sizes.push_back(all[i]);
  } else if (r == 2) {
    const int size = int(Z_CBzi(pipe, 1).GetPipeSize(0));
    if (size > 0) sizes.push_back(size);
  }
  s_bar->HandSizes(sizes);
}

int sizeFilter(B_FigNode* n, void*) {
  if (s_bar && s_bar->WaitingForSizes()) {
    if (alive(n) && bobjSend(n, ZFG_MSG_IS_PIPE_MEMBER, reinterpret_cast<void*>(1)) == 1) takeSizesFrom(n);
    return 0;
  }
  return acmdFlowIsPipeMember(n) ? 1 : 0;
}

int sizeSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.AddSelFigCnd(uint32_t(ADFT_MEMBER_KIND), 1);
    BGB_sCSel.SetSelCheckFunc(0, &sizeFilter, 1);
  }
  return 0;
}

std::vector<B_FigNode*> selection() {
  std::vector<B_FigNode*> out;
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) {
    bselExecSelFreeAll();
    return out;
  }
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;) out.push_back(f);
  bselGetSelFigEnd(h);
  return out;
}

void openBar() {
  if (s_bar) return;
  s_bar = new ACD_FlowSizeTableDlg();
  if (s_bar->Create(ACD_FLOW_SIZE_TABLE_TEMPLATE, bwndGetMainFrame())) {
    s_bar->ShowWindow(SW_SHOW);
    s_bar->FillTableList();
  }
}

void closeBar() {
  if (!s_bar) return;
  s_bar->SaveHistory();
  s_bar->DestroyWindow();
  delete s_bar;
  s_bar = nullptr;
}

int32_t refuse() {
  bselExecSelFreeAll();
  return BCD_CB_REFUSE;
}

bool isCandidate(B_FigNode* m) {
  for (const tagFLOW_SizeRemakeFigPrm& c : s_candidates)
    if (c.member == m) return true;
  return false;
}

// A record of the member as it stands: its code, pipe ports, sizes and flows (computed 0).
tagFLOW_SizeRemakeFigPrm recordOf(B_FigNode* m) {
  tagFLOW_SizeRemakeFigPrm rec;
  rec.member = m;
  Z_CBzi bzi(m, 0);
  bzi.GetBuzaiCode(rec.code);
  rec.ports = std::min(bzi.GetFlngCnt(), 4);
  std::vector<double> flows;
  acmdFlowReadValues(m, &flows);
  for (int i = 0; i < rec.ports; ++i) {
    rec.current[i] = bzi.GetPipeSize(i);
    rec.flows[i] = size_t(i) < flows.size() ? flows[size_t(i)] : -1;
  }
  return rec;
}

// A fitting that follows a changed pipe beside it: a two-ended one (an elbow, a socket) or a tee.
bool follows(B_FigNode* n) {
  return acmdFlowIsFollowingFitting(n) || (acmdFlowIsCheckedFitting(n) && Z_CBzi(n, 0).GetFlngCnt() == 3);
}

// A fitting's port that joins a member which keeps its sizes (one not selected, or one whose
// sizes stay) keeps its own size: the fitting must go on meeting that member, or the joint would
// be left open. A fitting that changes nowhere then is no candidate any more, which may in turn
// fix the ports of a fitting beside it, so this is repeated until nothing more drops out (the
// members whose sizes stay leave the candidates first).
void keepPortsAtUnchangedMembers() {
  for (bool dropped = true; dropped;) {
    s_candidates.erase(std::remove_if(s_candidates.begin(), s_candidates.end(),
                                      [](const tagFLOW_SizeRemakeFigPrm& c) { return !c.changed; }),
                       s_candidates.end());
    dropped = false;
    for (tagFLOW_SizeRemakeFigPrm& rec : s_candidates) {
      if (!follows(rec.member)) continue;
      Z_CBzi f(rec.member, 0);
      for (int k = 0; k < f.GetConnectNum(); ++k) {
        const int port = f.GetConnectOwnNo(k);
        B_FigNode* n = f.GetConnectNode(k);
        if (port < 0 || port >= rec.ports || !n || isCandidate(n)) continue;
        rec.sizes[port] = rec.current[port];
      }
      rec.changed = 0;
      for (int i = 0; i < rec.ports; ++i)
        if (rec.sizes[i] != rec.current[i]) rec.changed = 1;
      dropped = dropped || !rec.changed;
    }
  }
}

// The fittings next to the changed candidates (an elbow, a socket or a tee) follow them even when
// they were not selected; an excluded fitting stays as it is. Their port flows are those the
// neighbours carry where they join, and their sizes are chosen again from them (a tee's run
// ports the larger of theirs).
void addFollowingFittings(const FLOW_SizeHenkoJyogaiMasterArray& exclusions, const FLOW_SizeTableRows& rows) {
  for (size_t i = 0; i < s_candidates.size(); ++i) {
    if (!s_candidates[i].changed) continue;
    Z_CBzi m(s_candidates[i].member, 0);
    for (int k = 0; k < m.GetConnectNum(); ++k) {
      B_FigNode* n = m.GetConnectNode(k);
      if (!follows(n) || isCandidate(n)) continue;
      tagFLOW_SizeRemakeFigPrm rec = recordOf(n);
      if (acmdFlowIsExcluded(exclusions, rec.code)) continue;
      s_candidates.push_back(rec);
    }
  }
  std::vector<double> values;
  for (tagFLOW_SizeRemakeFigPrm& rec : s_candidates) {
    if (!follows(rec.member)) continue;
    Z_CBzi f(rec.member, 0);
    for (int k = 0; k < f.GetConnectNum(); ++k) {
      const int port = f.GetConnectOwnNo(k), back = f.GetConnectCtrNo(k);
      B_FigNode* n = f.GetConnectNode(k);
      if (port < 0 || port >= rec.ports || !alive(n) || (n->kind & 0xFFFF) == FIG_KIND_COMPONENT) continue;
      if (!acmdFlowReadValues(n, &values) || back < 0 || size_t(back) >= values.size() || !(values[size_t(back)] > 0))
        continue;
      rec.flows[port] = values[size_t(back)];
      rec.computed = 0;
    }
  }
  for (tagFLOW_SizeRemakeFigPrm& rec : s_candidates) acmdFlowComputeSizes(&rec, rows);
  keepPortsAtUnchangedMembers();
}

// The candidates of the selection: the members whose sizes change. A straight pipe without a
// flow, or with one above the table's largest flow, is left out (and deselected); a flow equal
// to the largest one takes the table's last size. The flow status tells how the members met
// the table: 2 when a flow over its top came before any other member was decided, 1 when a
// member was taken or left out after that, 0 when no flow was over. With no member to change
// the user is told so, except where the flow over is all there was to say (status 2, and no
// member was taken or no selected fitting carried a zero flow).
int32_t buildCandidates() {
  s_candidates.clear();
  if (!s_bar || s_bar->Current().path.IsEmpty()) {
    acmdFlowShowMessage(adftMsg(kMsgNoTable), nullptr, nullptr);
    return refuse();
  }
  // The table is read from its file each time: what the table editor saved is in force.
  FLOW_SizeTableRows rows(50, 10);
  if (const uint32_t r = acmdFlowReadSizeTableMaster(&rows, s_bar->Current().path, nullptr)) {
    if (r == FLOW_ERR_OPEN) acmdFlowShowMessage(adftMsg(0x500A8817), "\n", s_bar->Current().path);
    acmdFlowShowMessage(r, nullptr, nullptr);
    return refuse();
  }
  if (rows.GetSize() == 0) {
    acmdFlowShowMessage(adftMsg(kMsgNoRows), "\n", s_bar->Current().path);
    return refuse();
  }
  FLOW_SizeHenkoJyogaiMasterArray exclusions;
  if (!acmdFlowReadExclusions(&exclusions)) return refuse();
  double maxFlow = 0;
  for (uint32_t i = 0; i < rows.GetSize(); ++i)
    if (rows.GetAt(i)->flow > maxFlow) maxFlow = rows.GetAt(i)->flow;
  int flowStatus = 0;
  bool zeroFlowFitting = false;
  size_t taken = 0;
  for (B_FigNode* m : selection()) {
    if (!acmdFlowIsPipeMember(m)) continue;
    bool seen = false;
    for (const tagFLOW_SizeRemakeFigPrm& c : s_candidates) seen = seen || c.member == m;
    if (seen) continue;
    tagFLOW_SizeRemakeFigPrm rec;
    rec.member = m;
    Z_CBzi bzi(m, 0);
    bzi.GetBuzaiCode(rec.code);
    if (acmdFlowIsExcluded(exclusions, rec.code)) {
      bselExecSelect(BGB_sCSys.curZid, m, 0);
      continue;
    }
    rec.ports = std::min(bzi.GetFlngCnt(), 4);
    std::vector<double> flows;
    acmdFlowReadValues(m, &flows);
    for (int i = 0; i < rec.ports; ++i) {
      rec.current[i] = bzi.GetPipeSize(i);
      rec.flows[i] = size_t(i) < flows.size() ? flows[size_t(i)] : -1;
    }
    const bool fitting = follows(m);
    if (acmdFlowIsRunMember(m)) {
      bool over = false;
      for (int i = 0; i < rec.ports; ++i) over = over || rec.flows[i] > maxFlow;
      if (over || rec.ports == 0 || !(rec.flows[0] > 0)) {
        if (over && flowStatus == 0) flowStatus = 2;
        else if (!over && flowStatus == 2) flowStatus = 1;
        bselExecSelect(BGB_sCSys.curZid, m, 0);
        continue;
      }
    } else if (fitting) {
      for (int i = 0; i < rec.ports; ++i) zeroFlowFitting = zeroFlowFitting || !(rec.flows[i] > 0);
    }
    if (!fitting && flowStatus == 2) flowStatus = 1;
    ++taken;
    acmdFlowComputeSizes(&rec, rows);
    if (rec.changed) s_candidates.push_back(rec);
  }
  addFollowingFittings(exclusions, rows);
  if (flowStatus != 0) acmdFlowShowMessage(adftMsg(kMsgFlowOver), "\n", nullptr);
  if (s_candidates.empty()) {
    if (flowStatus != 2 || (taken != 0 && zeroFlowFitting)) acmdFlowShowMessage(adftMsg(kMsgNothing), nullptr, nullptr);
    return refuse();
  }
  return ACMD_ANS_TAKEN;
}

// Rebuilds the member at its chosen sizes; false when the part engine refused.
bool rebuild(const tagFLOW_SizeRemakeFigPrm& rec) {
  tagZFG_BziRegenParm rq;
  tagZFG_BziSizeList sizes{};
  rq.kind = ZFG_REGEN_SIZES;
  rq.zum = acdFigNodeZum(rec.member);
  rq.shoki = ZGB_sCSys.GetShoki(rq.zum);
  rq.sizes = &sizes;
  rq.prepared = 1;
  for (int k = 0; k < 4; ++k) {
    const int size = k < rec.ports ? rec.sizes[k] : rec.sizes[0];
    sizes.slot[k] = sizes.slot[k + 4] = int16_t(size);
  }
  rq.singleLine = zfigGetSizeChgTansenFlg(
      rec.member, uint16_t(sizes.slot[0]) | uint32_t(uint16_t(sizes.slot[1])) << 16);
  rq.sizeChange = 1;
  return bobjSend(rec.member, ZFG_MSG_REBUILD, &rq) != FIG_MSG_REFUSED;
}

// A straight pipe that ends at equipment keeps a stub of its old size there: the piece of it one
// nominal size long at the equipment end is cut off and stays, and the rest takes the new size.
// The piece beyond the cut when the stub is cut off the pipe's end near the point `at`; null when
// the part engine could not cut.
B_FigNode* cutStub(B_FigNode* pipe, const tagRPT3& at, int size) {
  Z_CBziComn c(pipe);
  tagRPT3 a{}, b{};
  if (!c.GetVectPoi(0, &a) || !c.GetVectPoi(1, &b)) return nullptr;
  const double l = std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
  if (!(l > 0)) return nullptr;
  const tagRPT3 u{(b.x - a.x) / l, (b.y - a.y) / l, (b.z - a.z) / l};
  const bool atStart = std::hypot(at.x - a.x, at.y - a.y, at.z - a.z) <= std::hypot(at.x - b.x, at.y - b.y, at.z - b.z);
  const tagRPT3 cut = atStart ? tagRPT3{a.x + u.x * size, a.y + u.y * size, a.z + u.z * size}
                              : tagRPT3{b.x - u.x * size, b.y - u.y * size, b.z - u.z * size};
  // The member must be cut across at that point of its axis.
  const tagRPT at2{cut.x, cut.y};
  tagRSEG across{};
  if (acmdFlowGetCutChknSeg(pipe, &at2, &across) != 0) return nullptr;
  B_FigNode *first = nullptr, *second = nullptr;
  if (zfigBziCutStraight(pipe, &cut, &first, &second) != 1) return nullptr;
  return atStart ? second : first;
}

// The straight pipe candidates joined to equipment: a pipe no longer than three times the size at
// its equipment port keeps its size and leaves the candidates; a longer one is cut one size from
// each equipment end (at most two), and the piece between the stubs is the candidate.
void cutAtEquipment() {
  BPG_CPlaceGroup* groups = BPG_CPlaceGroup::Instance();
  const int mode = groups->GetMode();
  groups->SetMode(0);
  for (size_t i = 0; i < s_candidates.size();) {
    tagFLOW_SizeRemakeFigPrm& rec = s_candidates[i];
    if (!alive(rec.member) || !acmdFlowIsRunMember(rec.member)) {
      ++i;
      continue;
    }
    Z_CBzi b(rec.member, 0);
    std::vector<tagRPT3> ends;
    int size = 0;
    for (int k = 0; k < b.GetConnectNum(); ++k) {
      B_FigNode* n = b.GetConnectNode(k);
      const int port = b.GetConnectOwnNo(k);
      tagRPT3 at{};
      if (!alive(n) || (n->kind & 0xFFFF) != FIG_KIND_COMPONENT || !b.GetCtrPos(port, &at)) continue;
      ends.push_back(at);
      size = b.GetPipeSize(port);
    }
    if (ends.empty() || size <= 0) {
      ++i;
      continue;
    }
    tagRPT3 a{}, e{};
    Z_CBziComn c(rec.member);
    c.GetVectPoi(0, &a);
    c.GetVectPoi(1, &e);
    const double length = std::trunc(std::hypot(e.x - a.x, e.y - a.y, e.z - a.z));
    if (length <= 3.0 * size) {
      s_candidates.erase(s_candidates.begin() + std::ptrdiff_t(i));
      continue;
    }
    if (ends.size() <= 2) {
      B_FigNode* piece = rec.member;
      for (const tagRPT3& at : ends) piece = piece ? cutStub(piece, at, size) : nullptr;
      if (piece) rec.member = piece;
    }
    ++i;
  }
  groups->SetMode(mode);
}

int32_t apply() {
  cutAtEquipment();
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  BGB_CSheet* sheet = acmdFlowCreateSheet(zum, FLOW_SHEET_SIZE_CHANGE, 1);
  BGB_CSheet* errorSheet = acmdFlowGetSheet(zum, FLOW_SHEET_ERROR);
  std::vector<B_FigNode*> changed;
  // Where every candidate's ports stand and what they join, recorded before the first member
  // changes: a member whose ports move at its new sizes leaves the joints of its neighbours.
  std::vector<ZFG_CChkFlngPos> flanges;
  for (const tagFLOW_SizeRemakeFigPrm& rec : s_candidates)
    if (alive(rec.member)) flanges.emplace_back(rec.member);
  // The red copy of a branch fitting shows the fitting as it was: the pairs are found before the
  // change, and the copy of each fitting that changed goes after it.
  std::vector<tagBunkiErrorNodeInfo> stale;
  if (errorSheet)
    for (const tagFLOW_SizeRemakeFigPrm& rec : s_candidates)
      if (alive(rec.member))
        if (B_FigNode* copy = acmdFlowFindErrorCopy(errorSheet, rec.member)) stale.push_back({rec.member, copy});
  for (const tagFLOW_SizeRemakeFigPrm& rec : s_candidates) {
    if (!alive(rec.member)) continue;
    // A rebuild the part engine refuses stops the change; what changed so far stays.
    if (!rebuild(rec)) break;
    changed.push_back(rec.member);
  }
  for (const tagBunkiErrorNodeInfo& pair : stale)
    if (std::find(changed.begin(), changed.end(), pair.fitting) != changed.end() && alive(pair.copy))
      bobjDelete(pair.copy, 0);
  // The joints are made again once every member stands at its new sizes.
  for (ZFG_CChkFlngPos& f : flanges)
    if (alive(f.GetNode())) f.Renew();
  for (B_FigNode* m : changed)
    if (alive(m)) zfigSetBziSetugoInfo(m, 0, 0, nullptr, nullptr);
  for (B_FigNode* m : changed)
    if (alive(m)) acmdFlowCopyInColour(sheet, m, kChangedColour);
  s_candidates.clear();
  bwndRedrawCmd(BGB_sCSys.curZid);
  bselExecSelFreeAll();
  return ACMD_ANS_EXEC;
}

}  // namespace

int acmdFlowSizeChangeStep(tagBCD_IF_Item* item) {
  ACC_CMainDataGuard guard(0, 1);
  tagBCD_WIZD_Save* rec = &s_rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a == 0x2000012 ? bcdRedraw(BCD_ASK_AGAIN) : a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  switch (item->counter) {
    case BCD_PHASE_START:
      openBar();
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & kBackFlag) {
        // Esc while the bar waits for a pipe: the bar comes back with no sizes.
        if (s_bar && s_bar->WaitingForSizes()) {
          s_bar->HandSizes({});
          return end(ACMD_ANS_CANCELLED);
        }
        return end(ACMD_ANS_CANCELLED);
      }
      if (rec->inputGiven) return end(apply());
      // A pick adds a member to the selection; Enter sizes those selected.
      if (!(BGB_sParmData.eventWord & kConfirm)) return end(BCD_TAKE_STAY);
      if (selection().empty()) return end(BCD_CB_REFUSE);
      return end(buildCandidates());
    case BCD_PHASE_EXEC: return end(apply());
    case BCD_PHASE_END: {
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      bselExecSelFreeAll();
      s_candidates.clear();
      if (BGB_CSheet* sheet = acmdFlowGetSheet(bgbZidToPtr(BGB_sCSys.curZid), FLOW_SHEET_SIZE_CHANGE))
        binitSheetDelete(sheet);
      closeBar();
      return end(ACMD_ANS_END);
    }
    case BCD_PHASE_SUSPEND:
      if (s_bar) s_bar->ShowWindow(SW_HIDE);
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME:
      if (s_bar) s_bar->ShowWindow(SW_SHOWNOACTIVATE);
      return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

ADFT_STEP(flow, 502, acmdFlowSizeChangeStep);
