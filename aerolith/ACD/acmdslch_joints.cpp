// "slchang": the joints checked after a level change (see acmdslch_joints.h).
#include "acmdslch_joints.h"

#include <algorithm>

#include "ACC_FigNode.h"
#include "acd_slch.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "member_msgs.h"
#include "zbzi.h"
#include "zfg_sizechg.h"

namespace {

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
bool isComponent(B_FigNode* n) {
  const uint32_t k = accFigNodeKindEx(n);
  return k == 0x50120u || k == 0x60120u;
}
bool isRefrigerant(B_FigNode* n) { return bobjSend(n, ZFG_MSG_IS_REIB_PIPE, nullptr) == 1; }

// Whether the figure's port is joined to anything.
bool portJoined(B_FigNode* n, int16_t port) {
  // A negative port, or a figure no longer alive, counts as not joined.
  if (!alive(n) || port < 0) return false;
  if (acdSlchIsMember(n)) {
    Z_CBzi bzi(n, 1);
    for (int c = 0; c < bzi.GetConnectNum(); ++c)
      if (bzi.GetConnectOwnNo(c) == port && bzi.GetConnectNode(c)) return true;
    return false;
  }
  for (const ZFG_PortEntry& p : accPortList(n))
    if (p.tap == port) return p.joinedId > 0;
  return false;
}

// The figures joined to the figure, with its own port and the partner's port of each joint.
struct Joint {
  B_FigNode* other;
  int16_t own, his;
};
// Members answer from their connection list, components from their port list, where the joined id
// is looked up in the component's zum. Other figures yield no joints, and neither does a component
// without a zum; an id with no figure behind it is skipped.
std::vector<Joint> jointsOf(B_FigNode* n) {
  std::vector<Joint> out;
  if (!alive(n)) return out;
  if (acdSlchIsMember(n)) {
    Z_CBzi bzi(n, 1);
    for (int c = 0; c < bzi.GetConnectNum(); ++c)
      if (B_FigNode* o = bzi.GetConnectNode(c))
        out.push_back({o, bzi.GetConnectOwnNo(c), bzi.GetConnectCtrNo(c)});
    return out;
  }
  if (!isComponent(n)) return out;
  BGB_CZum* zum = bfigGetNodeZum(n);
  for (const ZFG_PortEntry& p : accPortList(n))
    if (p.joinedId > 0)
      if (B_FigNode* o = zum ? bfigNode(zum, static_cast<uint32_t>(p.joinedId)) : nullptr)
        out.push_back({o, p.tap, p.joinedCtr});
  return out;
}

bool listed(const ACD_Slch2SelList& list, B_FigNode* n) {
  return std::any_of(list.begin(), list.end(), [&](const tagACD_Slch2SelData& e) { return e.node == n; });
}

}  // namespace

// Counts entries without looking up the partners, so the number can be higher than the joints
// jointsOf returns. Compare it with another count from here, as acmdSlchTipCheck does.
int32_t acmdSlchConnectCount(B_FigNode* node) {
  if (!alive(node)) return 0;
  if (acdSlchIsMember(node)) return Z_CBzi(node, 1).GetConnectNum();
  int32_t n = 0;
  for (const ZFG_PortEntry& p : accPortList(node))
    if (p.joinedId > 0) ++n;
  return n;
}

// Has to run before the level change, because the counts stored are those of the moment. Two
// listed members joined to one unlisted branch that has 3 joints give one entry with 3.
std::vector<tagACD_SLChngTipList> acmdSlchTipListMake(const ACD_Slch2SelList& list) {
  std::vector<tagACD_SLChngTipList> tips;
  for (const tagACD_Slch2SelData& e : list)
    for (const Joint& j : jointsOf(e.node)) {
      if (!alive(j.other) || listed(list, j.other) || accNodeSheet(j.other) != accNodeSheet(e.node)) continue;
      if (std::any_of(tips.begin(), tips.end(), [&](const tagACD_SLChngTipList& t) { return t.node == j.other; }))
        continue;
      const int32_t count = acmdSlchConnectCount(j.other);
      if (count >= 1) tips.push_back({j.other, count});
    }
  return tips;
}

int acmdSlchTipCheck(const std::vector<tagACD_SLChngTipList>& tips, B_FigNode* tipNode1, int32_t tipCount1,
                     B_FigNode* tipNode2, int32_t tipCount2) {
  // A gain counts as well as a loss: with 3 stored, 2 or 4 now both report. A tip that is no
  // longer alive is passed over.
  auto changed = [](B_FigNode* n, int32_t count) { return n && alive(n) && acmdSlchConnectCount(n) != count; };
  bool said = changed(tipNode2, tipCount2) || changed(tipNode1, tipCount1);
  for (size_t i = 0; !said && i < tips.size(); ++i) said = changed(tips[i].node, tips[i].connectNum);
  if (!said) return 0;
  bmsgSet(0x50040077, 4, nullptr, 0);
  bmsgDispMsgBox(0);
  return 1;
}

B_FigNode* acmdSlchLinkedTip(B_FigNode* outer, const tagRPT& pick) {
  if (!alive(outer) || bobjSend(outer, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) return nullptr;
  ZFG_BziLinkInfo info;
  if (bobjSend(outer, ZFG_MSG_LINK_INFO, &info) != 0) return nullptr;
  const int tap = Z_CBzi(outer, 1).GetNearBziTap(&pick);
  // The link has to be read before info is freed below. Tap 0 takes the first link, another answer
  // the second.
  B_FigNode* tip = info.tapLinked[tap == 0 ? 0 : 1];
  zfigBziLinkInfoFree(&info);
  return alive(tip) ? tip : nullptr;
}

void acmdSlchGetSheetConnects(B_FigNode* node, ACD_CSlchCnctDataArray* out) {
  if (!out || !alive(node)) return;
  const int32_t saved = ZGB_sCSys.statusWord;
  // The global status word is 0 while the joints are read and gets its old value back at the end;
  // a return placed inside the loop would leave it at 0.
  ZGB_sCSys.statusWord = 0;
  for (const Joint& j : jointsOf(node)) {
    if (!alive(j.other) || accNodeSheet(j.other) == accNodeSheet(node)) continue;
    if (!(acdSlchIsMember(j.other) && !isRefrigerant(j.other)) && !isComponent(j.other)) continue;
    // The partner's port comes first, then the node's own, the reverse of Joint; swapped,
    // acmdSlchSheetLostCheck would test the wrong port. Entries are appended, and out is not
    // cleared.
    out->push_back({j.other, j.his, j.own});
  }
  ZGB_sCSys.statusWord = saved;
}

ACD_CSlchCnctInfoArray acmdSlchSheetConnectList(const ACD_Slch2SelList& list) {
  ACD_CSlchCnctInfoArray infos;
  for (const tagACD_Slch2SelData& e : list) {
    tagACD_SlchCnctInfo info;
    info.node = e.node;
    acmdSlchGetSheetConnects(e.node, &info.cnctData);
    if (!info.cnctData.empty()) infos.push_back(std::move(info));
  }
  return infos;
}

int acmdSlchSheetLostCheck(const ACD_CSlchCnctInfoArray& infos) {
  const int32_t saved = ZGB_sCSys.statusWord;
  ZGB_sCSys.statusWord = 0;
  bool lost = false;
  for (const tagACD_SlchCnctInfo& info : infos) {
    if (!alive(info.node)) continue;
    for (const tagACD_SlchCnctData& d : info.cnctData) {
      if (!alive(d.hisNode)) continue;
      if (std::any_of(infos.begin(), infos.end(), [&](const tagACD_SlchCnctInfo& i) { return i.node == d.hisNode; }))
        continue;
      // The test is made from the partner's side, and a joint to anything satisfies it: a port now
      // joined to a different figure is not lost.
      if (!portJoined(d.hisNode, d.hisNo)) lost = true;
    }
  }
  ZGB_sCSys.statusWord = saved;
  if (!lost) return 0;
  for (int i = 0; BFG_CConnect* e = bfigGetConnectTbl(i); ++i) {
    if (e->MessageId() != ZFG_SHCONN_MESSAGE) continue;
    auto* sh = static_cast<ZFG_CShConnMessageConnect*>(e);
    // An entry already in the table is reused, its parameter going from 0 to 2 and another value
    // staying, so a repeated loss adds no second entry.
    if (sh->Parameter() == 0) sh->SetParameter(2);
    return 1;
  }
  auto* entry = new ZFG_CShConnMessageConnect(2);
  entry->zid = BGB_sCSys.curZid;
  bfigConnectTblEntry(entry, 1);
  return 1;
}
