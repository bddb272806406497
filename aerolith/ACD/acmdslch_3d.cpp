// "slchang" step 502 driven by the host's 3-D view: the members a 3-D move takes along (see
// acmdslch_3d.h).
#include "acmdslch_3d.h"

#include <cmath>

#include "ACC_FigNode.h"
#include "acd_slch.h"
#include "figstore.h"
#include "geomkit.h"
#include "lline_helpers.h"
#include "member_msgs.h"
#include "partengine.h"
#include "zbzi.h"
#include "zchain.h"
#include "zfg_endpiece.h"
#include "zfg_sizechg.h"

namespace {

// The host's answers the walk asks of a member.
constexpr uint32_t kTerminal = 0xC005277Cu;   // a straight piece: ends the walk
constexpr uint32_t kRiser = 0xC00527A5u;      // a flexible duct
constexpr uint32_t kStraight = 0xC0052799u;   // a bend: taken, then the walk stops
constexpr uint32_t kNoPass = ZFG_MSG_IS_END_PIECE;   // stops a pick at once
constexpr uint32_t kInLine = 0xC0052735u;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
bool says(B_FigNode* n, uint32_t msg) { return bobjSend(n, msg, nullptr) != 0; }
bool member(B_FigNode* n) {
  const uint32_t k = n ? (n->kind & 0xFFFF) : 0;
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600 || k == FIG_KIND_MEMBER_480;
}
bool listed(const ACD_Slch2SelList& list, B_FigNode* n) {
  for (const tagACD_Slch2SelData& e : list)
    if (e.node == n) return true;
  return false;
}
// A figure is taken once: a run that closes on itself would otherwise move a member twice.
void take(ACD_Slch2SelList& list, B_FigNode* n) {
  if (!n || listed(list, n)) return;
  tagACD_Slch2SelData e;
  e.node = n;
  e.subId = zfigBziGetSubID(n);
  list.push_back(std::move(e));
}

// The line of a member's centre line at its port: through the port along its direction.
bool portLine(B_FigNode* n, int port, tagRVCT3* line) {
  Z_CBzi bzi(n, 1);
  tagRPT3 at{}, dir{};
  if (bzi.GetCtrPos(port, &at) != 1 || bzi.GetCtrVct(port, &dir) != 1) return false;
  return lfig3dOptLine(&at, &dir, line) == 0;
}
bool onLine(const tagRPT3& p, const tagRVCT3& line) { return lchkpos3dPtLine(&p, &line) == 1; }
bool levelPort(B_FigNode* n, int port) {
  tagRPT3 v{};
  return Z_CBzi(n, 1).GetCtrVct(port, &v) == 1 && zlmchkpos3dKobaiHzVct(&v) != 0;
}

const Z_CChainInfo::Cnct* cnctOf(const Z_CChainInfo& chain, int table, int k) {
  const Z_CChainInfo::Entry* e = chain.GetEntry(table);
  return e && k >= 0 && size_t(k) < e->cncts.size() ? &e->cncts[size_t(k)] : nullptr;
}
// The direction of a joint: the outward centre line of the member's port there.
bool jointLevel(const Z_CChainInfo& chain, int table, int k) {
  const Z_CChainInfo::Cnct* c = cnctOf(chain, table, k);
  return c && levelPort(chain.GetEntry(table)->node, c->ownEnd);
}

// Whether every tap of a member lies on the line (a member with taps off it turns the run aside).
bool tapsOnLine(B_FigNode* n, const tagRVCT3& line) {
  ZFG_BziTapList taps;
  if (bobjSend(n, ZFG_MSG_TAPS, &taps) != 0) return true;
  for (const auto& t : taps.taps)
    if (!onLine(t.seg[0], line)) return false;
  return true;
}

}  // namespace

void acmdSlch2CollectBranch(Z_CChainInfo& chain, int a, int b, ACD_Slch2SelList& list) {
  if (a < 0 || b < 0) return;
  const Z_CChainInfo::Cnct* c = cnctOf(chain, a, b);
  if (!c || c->next < 0) return;
  const int p = c->next;
  const Z_CChainInfo::Entry* e = chain.GetEntry(p);
  B_FigNode* m = e ? e->node : nullptr;
  if (!alive(m) || says(m, kTerminal) || says(m, kRiser)) return;
  if (says(m, kStraight)) {
    take(list, m);
    return;
  }
  if (e->branchWord == 2) {
    tagRVCT3 line{};
    const Z_CChainInfo::Cnct* back = c->nextCnct >= 0 ? cnctOf(chain, p, c->nextCnct) : nullptr;
    if (back && portLine(m, back->ownEnd, &line) && !tapsOnLine(m, line)) return;
  }
  if (listed(list, m)) return;
  take(list, m);
  B_FigNode* from = chain.GetEntry(a)->node;
  for (size_t k = 0; k < e->cncts.size(); ++k)
    if (chain.GetEntry(e->cncts[k].next)->node != from) acmdSlch2CollectBranch(chain, p, static_cast<int>(k), list);
}

int acmdSlch2CollectPicked3D(B_FigNode* picked, ACD_Slch2SelList& list, B_FigNode** first, B_FigNode** second) {
  if (!alive(picked)) return 0;
  take(list, picked);
  if (!member(picked)) return 0;
  Z_CBzi bzi(picked, 1);
  const int flanges = bzi.GetFlngCnt();
  if (flanges == 0 || says(picked, kNoPass)) return 0;
  // How the picked member lies: in line (two ends on one line), a straight piece, a bend with one
  // level end, or upright.
  bool inLinePick = false, straightPick = false, verticalPick = false;
  int levelEnd = -1;
  if (flanges == 2) {
    tagRVCT3 line0{};
    tagRPT3 end1{};
    inLinePick = says(picked, kInLine) ||
                 (portLine(picked, 0, &line0) && bzi.GetCtrPos(1, &end1) == 1 && onLine(end1, line0));
  }
  const bool terminalPick = says(picked, kTerminal);
  if (says(picked, kStraight)) {
    inLinePick = false;
    straightPick = true;
    const bool l0 = levelPort(picked, 0), l1 = levelPort(picked, 1);
    if (l0 != l1) levelEnd = l0 ? 0 : 1;
  } else {
    verticalPick = bzi.ChkTate(0, 1) == 1 || (flanges > 3 && bzi.ChkTate(2, 1) == 1);
    if (verticalPick && terminalPick) return 0;
  }
  for (int i = 0; i < flanges; ++i) {
    Z_CChainInfo chain;
    tagZFG_CnctChainInfo info;
    info.mode = 1;
    info.startFlange = static_cast<int16_t>(i);
    chain.SetChainInfoAdr(&info);
    tagRVCT3 line{};
    if (!portLine(picked, i, &line)) continue;
    if (chain.GetChainInfoData(picked, nullptr, 0) != 0) continue;
    int t = chain.GetChainTblNo(picked);
    if (t < 0) continue;
    int k = chain.GetCnctLower(t, 0);
    while (k >= 0) {
      const Z_CChainInfo::Cnct* c = cnctOf(chain, t, k);
      if (!c) break;
      const int n = c->next;
      const Z_CChainInfo::Entry* e = chain.GetEntry(n);
      B_FigNode* cur = e ? e->node : nullptr;
      if (!alive(cur)) break;
      const int back = c->nextCnct;
      const int32_t w = e->branchWord;
      int through = -1;
      if (!acdSlchIsMember(cur)) {
        // A component is crossed on the line; its other joints lead to side branches.
        for (size_t j = 0; j < e->cncts.size(); ++j) {
          if (static_cast<int>(j) == back) continue;
          const Z_CChainInfo::Cnct& o = e->cncts[j];
          if (through < 0 && onLine(o.ref[0], line) && onLine(o.ref[1], line)) through = static_cast<int>(j);
          else acmdSlch2CollectBranch(chain, n, static_cast<int>(j), list);
        }
        take(list, cur);
        if (through < 0) break;
        t = n;
        k = through;
        continue;
      }
      bool onTheLine = true, stop = false, terminal = false;
      if (says(cur, kRiser) && (verticalPick || Z_CBzi(cur, 1).GetVectPoiNum() > 2)) break;
      if (says(cur, kTerminal)) {
        if (verticalPick) break;
        terminal = true;
      }
      if (says(cur, kStraight)) stop = true;
      if (w == 2 && !tapsOnLine(cur, line)) {
        onTheLine = false;
        if (verticalPick) break;
        if (says(cur, kInLine)) {
          if (says(cur, kNoPass)) {
            stop = true;
          } else {
            // The run goes on along the joints leading away from the member.
            for (size_t j = 0; j < e->cncts.size(); ++j)
              if (static_cast<int>(j) != back) portLine(cur, e->cncts[j].ownEnd, &line);
          }
        }
      }
      if (!(inLinePick || i == levelEnd)) {
        if (terminal) break;
        if (straightPick) {
          if (onTheLine)
            for (size_t j = 0; j < e->cncts.size(); ++j)
              if (static_cast<int>(j) != back) acmdSlch2CollectBranch(chain, n, static_cast<int>(j), list);
          stop = true;
        } else if (!onTheLine) {
          stop = true;
        }
      }
      const Z_CChainInfo::Cnct* way = back >= 0 ? cnctOf(chain, n, back) : nullptr;
      if (w == 3 && way) {
        if (way->slot > 1) {
          stop = true;
          if (jointLevel(chain, n, back))
            for (size_t j = 0; j < e->cncts.size(); ++j)
              if (e->cncts[j].slot != 2 && !jointLevel(chain, n, static_cast<int>(j)))
                acmdSlch2CollectBranch(chain, n, static_cast<int>(j), list);
        } else if (way->slot == 0 || way->slot == 1) {
          for (size_t j = 0; j < e->cncts.size(); ++j)
            if (e->cncts[j].slot == 2) acmdSlch2CollectBranch(chain, n, static_cast<int>(j), list);
        }
      } else if (w == 4 && way) {
        // Straight through a cross: 0 <-> 1, 2 <-> 3.
        const int32_t s = way->slot, opposite = s ^ 1;
        for (size_t j = 0; j < e->cncts.size(); ++j) {
          if (e->cncts[j].slot == opposite) through = static_cast<int>(j);
          else if (e->cncts[j].slot != s) acmdSlch2CollectBranch(chain, n, static_cast<int>(j), list);
        }
      }
      take(list, cur);
      if (i == 0) {
        if (first) *first = cur;
      } else if (second) {
        *second = cur;
      }
      if (stop) break;
      t = n;
      k = through >= 0 ? through : chain.GetCnctLower(n, 0);
    }
  }
  return 0;
}
