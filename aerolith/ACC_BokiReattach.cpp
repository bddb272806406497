// Annotation re-attachment after a member change, in four passes over the neighbours: take the
// annotations that no longer stand on their side, hand them to the neighbours joined at 0, weigh
// the cone annotations, and draw the annotations again.
#include "ACC_BokiReattach.h"
#include <cstdlib>
#include <cstring>
#include <set>
#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACC_SourceInfo.h"
#include "ACD/AcmdRootSvc.h"
#include "ACD/Acmdrolb.h"
#include "codekit.h"
#include "zbzi.h"

// Moves annotations between the neighbours of a changed member and then has them redrawn, reaching
// figures through an ACC_CBokiHost so that a caller can substitute its own. The neighbour list and
// base point are read once and shared by the passes. The annotations collected in the first pass
// are handed on in the second, so the third already weighs them at their new place. Its findings
// become the redraw flags and the re-creation mode that the last pass gives to Refresh.
ACMD_SOURCE_INFO(".\\ACC_BokiReattach.cpp");

namespace {

constexpr uint32_t kComponent = 0x50120;
constexpr uint32_t kText = 0x50070;

// Connection numbers count from 1 while the annotation's connection byte counts from 0, so number
// 3 matches byte 2. Number 0 matches byte 0 as well, and a negative number matches any byte.
bool matches(int c, uint8_t conn) {
  if (c < 0) return true;
  if (c == 0) return conn == 0;
  return conn == c - 1;
}

bool record(ACC_CBokiHost& host, B_FigNode* ann, tagACC_BokiRecord* rec) {
  // Cleared first, so a dead or silent annotation leaves zeros and not the previous annotation's
  // data.
  std::memset(rec, 0, sizeof *rec);
  return ann && bfigIsAlive(ann) && host.Record(ann, rec);
}

bool flexible(ACC_CBokiHost& host, B_FigNode* n) {
  return n && bfigIsAlive(n) && bfigHandleID(n) != kComponent &&
         host.Send(n, ACC_MSG_IS_FLEX, reinterpret_cast<void*>(1)) == 1;
}

}  // namespace

bool ACC_CBokiHost::Record(B_FigNode* annotation, tagACC_BokiRecord* rec) {
  tagACC_BokiRecordRequest req;
  if (Send(annotation, ACC_MSG_BOKI_RECORD, &req) != 0 || !req.copy) {
    // The copy belongs to the asker, so it is freed on the refusing path too; free accepts null.
    std::free(req.copy);
    return false;
  }
  std::memcpy(rec->bytes, req.copy, sizeof rec->bytes);
  std::free(req.copy);
  return true;
}

uint8_t ACC_CBokiHost::GroupByte(B_FigNode* annotation) {
  tagACC_BokiRecord rec;
  // An annotation that does not answer gives 0, which the passes read as "in no group".
  return Record(annotation, &rec) ? rec.group() : 0;
}

std::vector<B_FigNode*> ACC_CBokiHost::Cones(B_FigNode* member) {
  std::vector<B_FigNode*> out;
  Z_CBokiBziCone cones(member);
  for (int i = 0; i < cones.GetCnt(); ++i) out.push_back(cones.GetCone(i));
  return out;
}

std::vector<std::vector<B_FigNode*>> ACC_CBokiHost::Groups(B_FigNode* member) {
  std::vector<std::vector<B_FigNode*>> out;
  // keys[i] is the group byte of out[i], in order of first appearance. Bytes 2, 0, 2 give two
  // groups: the first and third annotation, then the second. Ungrouped annotations therefore share
  // one entry under 0.
  std::vector<uint8_t> keys;
  for (B_FigNode* ann : Cones(member)) {
    const uint8_t g = GroupByte(ann);
    size_t i = 0;
    while (i < keys.size() && keys[i] != g) ++i;
    if (i == keys.size()) {
      keys.push_back(g);
      out.emplace_back();
    }
    out[i].push_back(ann);
  }
  return out;
}

std::vector<ACC_CBokiHost::Neighbour> ACC_CBokiHost::Neighbours(B_FigNode* member, tagRPT* base) {
  std::vector<Neighbour> out;
  if (bfigHandleID(member) == kComponent) {
    // A component: one neighbour per tap joined both ways; the base is its display base point.
    const std::vector<tagRPT3> pts = accFigPoints(member);
    // Without points the caller's base is left as it was.
    if (!pts.empty()) *base = {pts[0].x, pts[0].y};
    for (const ZFG_PortEntry& p : accPortList(member)) {
      B_FigNode* n = p.joinedId >= 0 ? bfigNode(bfigGetNodeZum(member), uint32_t(p.joinedId)) : nullptr;
      if (!n || !bfigIsAlive(n) || p.joinedCtr < 0) continue;
      const std::vector<ZFG_PortEntry> theirs = accPortList(n);
      // The neighbour's own tap must name this member in return; its index is checked against the
      // tap list before it is used.
      if (size_t(p.joinedCtr) >= theirs.size() || theirs[size_t(p.joinedCtr)].joinedId != int32_t(member->id)) continue;
      out.push_back({n, p.joinedCtr});
    }
    return out;
  }
  Z_CBziComn part;
  if (!part.SetNode(member)) return out;
  tagRPT3 first;
  if (part.GetVectPoi(0, &first)) *base = {first.x, first.y};
  for (int i = 0; i < part.GetConnectNum(); ++i)
    if (B_FigNode* n = part.GetConnectNode(i)) out.push_back({n, part.GetConnectCtrNo(i)});
  return out;
}

int ACC_CBokiHost::TextOnSide(B_FigNode* text, B_FigNode* member, const tagRPT* base, int k) {
  return acmdBokiTextOnSide(text, member, base, k);
}

int ACC_CBokiHost::Refresh(B_FigNode* member, int16_t zid, const uint8_t flags[6], int* index, B_FigNode* cone,
                           int mode) {
  return acmdRefreshMemberBoki(member, zid, flags, index, cone, mode, 0);
}

void accBokiReattach(BGB_CSheet* sheet, B_FigNode* member) {
  ACC_CBokiHost host;
  accBokiReattach(sheet, member, host);
}

void accBokiReattach(BGB_CSheet* sheet, B_FigNode* member, ACC_CBokiHost& host) {
  // Without a live member and a sheet that belongs to a drawing nothing is touched.
  if (!sheet || !sheet->zum || !member || !bfigIsAlive(member)) return;
  const int16_t zid = sheet->zum->zid;
  const ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(sheet->zum);
  if (!shoki) return;
  const uint8_t mode = shoki->general.bokiMode;

  tagRPT base;
  const std::vector<ACC_CBokiHost::Neighbour> neighbours = host.Neighbours(member, &base);

  // Pass 1: neighbours joined under a number other than 0 give up the annotations that no
  // longer stand on their side.
  std::vector<B_FigNode*> taken;
  for (const auto& nb : neighbours) {
    if (nb.ctrNo == 0 || !flexible(host, nb.node)) continue;
    // From the connection number to the annotation's byte: 3 becomes 2. A negative number gives a
    // k that no byte equals, so nothing is taken from such a neighbour.
    const int k = nb.ctrNo - 1;
    for (const auto& group : host.Groups(nb.node)) {
      // group.size() stands for "none found" and also keeps the search loop running.
      size_t first = group.size();
      tagACC_BokiRecord rec;
      for (size_t i = 0; i < group.size() && first == group.size(); ++i)
        if (record(host, group[i], &rec) && rec.connection() == k) first = i;
      if (first == group.size()) continue;
      // The first annotation on this connection decides for its whole group: if it still stands on
      // its side, the others stay as well.
      if (host.TextOnSide(group[first], nb.node, &base, k) == 1) continue;
      for (size_t i = first; i < group.size(); ++i) {
        // A group can hold annotations of other connections, and those are left alone.
        if (!record(host, group[i], &rec) || rec.connection() != k) continue;
        {
          // The inner block ends the guard right after the delete message, before the bookkeeping
          // below.
          ACC_CMainDataGuard guard(0, 1);
          host.Send(group[i], ACC_MSG_BOKI_DELETE, nullptr);
        }
        // The figure is still needed: the second pass sends it messages, after checking again that
        // it is alive.
        taken.push_back(group[i]);
        host.EntryDel(group[i]);
      }
    }
    host.DelConnect(nb.node);
  }

  // Pass 2: the neighbours joined under 0 take them over.
  for (const auto& nb : neighbours) {
    if (nb.ctrNo != 0 || !flexible(host, nb.node)) continue;
    for (B_FigNode* ann : taken) {
      tagACC_BokiRecord rec;
      if (!record(host, ann, &rec)) continue;
      tagACC_BokiLeadData lead;
      host.Send(ann, ACC_MSG_BOKI_LEAD_DATA, &lead);
      // The first word carries the kind and the group byte together, so both go along to the new
      // member.
      tagACC_BokiRepoint to{nb.node, rec.firstWord(), 1, -1};
      host.Send(ann, ACC_MSG_BOKI_REPOINT, &to);
      host.EntrySet(ann);
    }
    host.SetConnect(nb.node);
  }

  // Pass 3: the cone annotations of the neighbours tell which kinds are there and grouped.
  uint8_t redraw[7] = {1, 1, 1, 1, 1, 1, 1};   // redraw[1..6]
  bool present[7] = {}, grouped[7] = {};
  bool needsNew = false, cleared = false;
  std::set<uint8_t> groupBytes;
  for (const auto& nb : neighbours) {
    if (!flexible(host, nb.node)) continue;
    for (B_FigNode* cone : host.Cones(nb.node)) {
      tagACC_BokiRecord rec;
      if (!cone || !bfigIsAlive(cone) || accFigNodeKindEx(cone) != kText || !record(host, cone, &rec)) continue;
      if (!matches(nb.ctrNo, rec.connection())) continue;
      const uint8_t k = rec.kind();
      const uint8_t group = host.GroupByte(cone);
      if (group) groupBytes.insert(group);
      if (k >= 1 && k <= 6) {
        present[k] = true;
        if (group) grouped[k] = true;
      }
      // An answer of 0 from a grouped annotation asks for re-creation and switches off the redraw
      // of its kind.
      if (group && !host.Send(cone, ACC_MSG_BOKI_GROUP_CHECK, nullptr)) {
        needsNew = true;
        if (k >= 1 && k <= 6) {
          redraw[k] = 0;
          cleared = true;
        }
      }
    }
  }

  bool allConfigured = true;
  for (int k = 1; k <= 6; ++k) {
    bool configured = false;
    for (uint8_t s : shoki->bokiKinds) configured = configured || s == k;
    // A kind that is present and grouped but missing from the drawing's settings is one of the
    // reasons for re-creation below.
    if (present[k] && !configured && grouped[k]) allConfigured = false;
    if (!present[k] && mode == 2) redraw[k] = 0;
  }
  // Unless the third pass switched a kind off, this overwrites the flags set just above: all on,
  // or all off in mode 2. With mode 2, kinds 1 and 3 present and 3 switched off, the loop above
  // stands and only kind 1 is redrawn.
  if (!cleared)
    for (int k = 1; k <= 6; ++k) redraw[k] = mode != 2;
  int leadGroups = 0;
  for (const auto& nb : neighbours) leadGroups += host.LeadGroupCount(nb.node);

  // needsNew is required; the other conditions only decide whether it leads to re-creation.
  const bool recreate = needsNew && (host.KeepsPositions(shoki) || !allConfigured || groupBytes.size() >= 2 ||
                                     mode == 0 || leadGroups > 0);

  // Pass 4: draw the annotations of each neighbour again.
  for (const auto& nb : neighbours) {
    if (nb.ctrNo < 0 || !flexible(host, nb.node)) continue;
    B_FigNode* replace = nullptr;
    bool blocked = false;
    for (B_FigNode* cone : host.Cones(nb.node)) {
      tagACC_BokiRecord rec;
      if (!record(host, cone, &rec) || rec.kind() != 1 || !matches(nb.ctrNo, rec.connection())) continue;
      // A grouped annotation does not decide; the search goes on to the next one.
      if (host.GroupByte(cone)) continue;
      // The first ungrouped annotation of kind 1 on this connection settles it: it is either
      // handed over for replacement or keeps the whole neighbour from being redrawn.
      if (host.ConeFlag(shoki)) replace = cone;
      else blocked = true;
      break;
    }
    if (blocked) continue;
    // Segments count from 0, so number 3 refreshes segment 2; numbers 0 and 1 both mean segment 0.
    int index = nb.ctrNo > 0 ? nb.ctrNo - 1 : 0;
    ACC_CMainDataGuard guard(0, 1);
    host.Refresh(nb.node, zid, redraw + 1, &index, replace, recreate ? 1 : 0);
  }
}

// The route library's form of the re-creation, as far as the host has it: the annotation to
// replace is asked and deleted, then every segment of the member (or the given one) has its
// annotation brought up to date.
__attribute__((weak)) int acmdRefreshMemberBoki(B_FigNode* member, int16_t zid, const uint8_t flags[6], int* index,
                                                B_FigNode* cone, int mode, int word) {
  (void)zid, (void)flags, (void)mode, (void)word;
  if (!member || !bfigIsAlive(member) || bobjSend(member, ACC_MSG_IS_FLEX, reinterpret_cast<void*>(1)) != 1)
    return 0;
  int fresh = 0;
  if (cone && bfigIsAlive(cone)) {
    // Asked before the delete, since the figure cannot answer afterwards; an answer of 0 makes the
    // update a fresh one.
    fresh = bobjSend(cone, ACC_MSG_BOKI_GROUP_CHECK, nullptr) == 0;
    bobjDelete(cone, 0);
  }
  Z_CBziComn part;
  if (!part.SetNode(member)) return 1;
  // A path of n points has n−1 segments; with no points the loop does not run.
  const int segments = part.GetVectPoiNum() - 1;
  for (int i = 0; i < segments; ++i)
    if (!index || *index == i) acmdUpdateMemberBoki(member, nullptr, i, fresh);
  return 1;
}
