// "slattr" step 501: the end geometry of a duct run whose shape may switch between rectangular
// and round. A take-off standing on an end straight of the run must lie inside the part of that
// straight that changes (between the cut mark and the joint toward the run), or converting the
// run would leave the take-off on a face that no longer exists.
#include <cstring>
#include <utility>
#include <vector>

#include "ACMDSLAT.h"
#include "bziattr.h"
#include "figstore.h"
#include "geomkit.h"
#include "lvec3.h"
#include "ACC_RMov.h"
#include "member_donation.h"
#include "member_msgs.h"
#include "zfg_sizechg.h"

namespace {

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// The first tap segment of a member; false when it has no taps.
bool firstTapSegment(B_FigNode* member, tagRVCT3* seg) {
  ZFG_BziTapList taps;
  if (!alive(member) || bobjSend(member, ZFG_MSG_TAPS, &taps) != 0 || taps.taps.empty()) return false;
  seg->s = taps.taps.front().seg[0];
  seg->e = taps.taps.front().seg[1];
  return true;
}

// Whether the foot of a point on a segment's line falls on the segment (between its ends or at
// one of them); *foot receives it then.
bool footOnSegment(const tagRPT3& p, const tagRVCT3& seg, tagRPT3* foot) {
  tagRPT3 f{};
  const uint32_t code = lpt3dVertToSeg(&p, &seg, &f);
  if (code == LFIG_POS_FAILED || (code & 0x3) == 0) return false;
  *foot = f;
  return true;
}

double distance(const tagRPT3& a, const tagRPT3& b) { return lvec::dist(a, b); }

// Half the width of the standing member at its port: the extent of its footprint along the
// straight it stands on, each way from the contact.
double halfWidthAt(B_FigNode* stand, int16_t port) {
  ZFG_BziTapList taps;
  if (!alive(stand) || bobjSend(stand, ZFG_MSG_TAPS, &taps) != 0) return 0;
  for (const tagZOB_BziTappInfo& t : taps.taps)
    if (t.port == port) return t.size[0] / 2;
  return 0;
}

// The plan mark lifted onto the segment's line: the foot of its first point, false when the foot
// falls off the segment.
bool markFoot(const tagRPT& mark, const tagRVCT3& seg, tagRPT3* foot) {
  // The mark is a plan point; the segment's level at it is taken from the segment itself.
  return footOnSegment({mark.x, mark.y, seg.s.z}, seg, foot);
}

B_FigNode* nodeById(B_FigNode* member, int32_t id) {
  BGB_CZum* zum = bfigGetNodeZum(member);
  return zum ? bfigNode(zum, static_cast<uint32_t>(id)) : nullptr;
}

}  // namespace

int acmdSlatItemPoints(B_FigNode* member, CArray<tagRPT3, const tagRPT3&>* points) {
  tagRVCT3 tap{};
  if (!points || !firstTapSegment(member, &tap)) return 0;
  tagZOB_BziDonReply reply;
  reply.mode = 1;
  if (bobjSend(member, ZFG_MSG_DONATION, &reply) != 1) return 0;
  const double tapLength = distance(tap.s, tap.e);
  for (INT_PTR i = 0; i < reply.sufferers.GetSize(); ++i) {
    const tagZOB_BziDonSufferer& item = reply.sufferers[i];
    // The take-off's reference point is its port on the face; its footprint runs half its width
    // each way along the straight from the foot of that point.
    // The contact lies on the face, off the axis by half the straight's depth: its foot.
    tagRPT3 foot{};
    if (!footOnSegment(item.contact.axis[1], tap, &foot)) return 0;
    const double half = halfWidthAt(nodeById(member, item.otherId), item.contact.standPt);
    if (lfigCmpr0D(half) == 0) return 0;
    const double toStart = distance(foot, tap.s);
    const double toEnd = distance(foot, tap.e);
    tagRPT3 ends[2] = {foot, foot};
    const tagRPT3* far[2] = {&tap.s, &tap.e};
    const double room[2] = {toStart, toEnd};
    for (int k = 0; k < 2; ++k) {
      if (lfigCmpr1D(room[k], half) == 0) {
        ends[k] = *far[k];
        continue;
      }
      // The point at that length from the foot toward the end (beyond it when the end is nearer).
      tagRVCT3 from{foot, *far[k]};
      tagRVCT3 cut{};
      if (lfigCmpr0D(room[k]) == 0) {
        // The foot is at this end: the footprint reaches past it, along the segment's line.
        const tagRPT3& other = *far[1 - k];
        const double l = tapLength > 0 ? half / tapLength : 0;
        ends[k] = {foot.x + (foot.x - other.x) * l, foot.y + (foot.y - other.y) * l, foot.z + (foot.z - other.z) * l};
        continue;
      }
      accSeg3ToDivPoint(from, &cut, half, room[k] - half);
      ends[k] = cut.e;
    }
    points->Add(ends[0]);
    points->Add(ends[1]);
  }
  return 1;
}

int acmdSlatJointPoint(B_FigNode* member, B_FigNode* neighbour, tagRPT3* out) {
  if (!out || !alive(member) || !alive(neighbour)) return 0;
  const int32_t id = static_cast<int32_t>(neighbour->id & 0x7FFFFFF);
  ZFG_BziAttrQuery q;
  q.code = BZA_CONNECT;
  int kind = -1;
  if (bobjSend(member, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.data) {
    const auto* b = static_cast<const uint8_t*>(q.data);
    for (size_t at = 0; at + sizeof(ZBA_ConnEntry) <= q.dataBytes && kind < 0; at += sizeof(ZBA_ConnEntry)) {
      ZBA_ConnEntry e;
      std::memcpy(&e, b + at, sizeof e);
      if (e.id == id) kind = e.kind;
    }
  }
  zfigBziAttrQueryFree(&q);
  if (kind == 0) {
    // An end joint: the part engine names the port joined toward the neighbour and its point.
    tagZOB_BziJointQuery j{};
    j.mode = 0;
    j.ownPt = -1;
    j.other = neighbour;
    if (bobjSend(member, ZFG_MSG_JOINT_QUERY, &j) != 1) return 0;
    *out = j.point;
    return 1;
  }
  if (kind != 1) return 0;
  // A joint through a face: the contact of a take-off standing on the member (on the member's
  // first tap segment), else the member's own contact on the neighbour's face (on the
  // neighbour's).
  const auto contactPoint = [&](int mode, B_FigNode* onto) {
    tagZOB_BziDonReply reply;
    reply.mode = mode;
    tagRVCT3 seg{};
    if (!firstTapSegment(onto, &seg) || bobjSend(member, ZFG_MSG_DONATION, &reply) != 1) return false;
    std::vector<std::pair<int32_t, const tagZOB_BziDonContact*>> contacts;
    for (INT_PTR i = 0; i < reply.sufferers.GetSize(); ++i)
      contacts.push_back({reply.sufferers[i].otherId, &reply.sufferers[i].contact});
    for (INT_PTR i = 0; i < reply.assaiants.GetSize(); ++i)
      contacts.push_back({reply.assaiants[i].otherId, &reply.assaiants[i].contact});
    tagRPT3 foot{};
    for (const auto& [other, c] : contacts)
      if (other == id && footOnSegment(c->axis[1], seg, &foot)) {
        *out = c->axis[1];
        return true;
      }
    return false;
  };
  return contactPoint(1, member) || contactPoint(16, neighbour) ? 1 : 0;
}

int acmdSlatEndGeometryFits(B_FigNode* member, int role, const std::vector<B_FigNode*>& run) {
  tagRVCT3 tap{};
  if (!firstTapSegment(member, &tap)) return 0;
  CArray<tagRPT3, const tagRPT3&> items;
  if (!acmdSlatItemPoints(member, &items)) return 0;
  if (items.GetSize() == 0) return 1;
  const tagACD_SlatState& st = acdSlatState;
  // The check segment: the part of the end straight that the change takes, from its cut mark (the
  // straight's far end when the pick did not cut it) to its joint with the run.
  auto markEnd = [&](uint8_t cut, const tagRPT mark[2], const tagRPT3& whole, tagRPT3* at) {
    if (!cut) {
      *at = whole;
      return true;
    }
    return markFoot(mark[0], tap, at);
  };
  tagRVCT3 check{};
  if (role == 0) {
    if (!markEnd(st.startCut, st.startMark, tap.s, &check.s) || !markEnd(st.endCut, st.endMark, tap.e, &check.e))
      return 0;
  } else {
    const bool first = role == 1;
    if (run.size() < 2) return 0;
    B_FigNode* toward = first ? run[1] : run[run.size() - 2];
    tagRPT3 joint{};
    if (!acmdSlatJointPoint(member, toward, &joint)) return 0;
    // Without a cut the whole straight changes: its end away from the joint.
    const tagRPT3 away = distance(tap.s, joint) > distance(tap.e, joint) ? tap.s : tap.e;
    if (!markEnd(first ? st.startCut : st.endCut, first ? st.startMark : st.endMark, away, &check.s)) return 0;
    check.e = joint;
  }
  if (lchkpos3dPtPt(&check.s, &check.e) == 1) return 0;
  for (INT_PTR i = 0; i < items.GetSize(); ++i) {
    tagRPT3 foot{};
    if (!footOnSegment(items[i], check, &foot)) return 0;
  }
  return 1;
}
