// The joint query (0xC00527B7) and the attached-member reply (0xC00527AC) of member_donation.h,
// answered from the ports as the drawing database keeps them: a member stands on another's face
// where its port is joined to one of the face ports a straight takes after its own ends.
#include "member_donation.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "bliCAEAR.h"
#include "figstore.h"
#include "fittingkit_internal.h"
#include "member_msgs.h"
#include "partengine_internal.h"
#include "partindex.h"
#include "zbzi.h"

namespace {

// A node can be alive and still have no data, so both are tested before anything reads its part.
bool live(B_FigNode* n) { return n && bfigIsAlive(n) == 1 && n->data; }

// The place of an entry in the result is its port number, which the handlers below hand out as
// ownPt, standPt or facePt, so the order must stay as the message gives it. A refused message
// gives an empty list, and the callers' loops then find no joints.
std::vector<ZFG_PortEntry> portsOf(B_FigNode* n) {
  std::vector<ZFG_PortEntry> out;
  ZFG_PortListReply r;
  if (bobjSend(n, ZFG_MSG_PORT_LIST, &r) != 0) return out;
  for (uint32_t i = 0; i < r.ports.count; ++i) out.push_back(r.ports.data[i]);
  return out;
}

bool isStraight(B_FigNode* n) { return live(n) && hs::fit::partOf(n) && (Z_CBzi(n, 1).GetFlag() & BZI_FLAG_STRAIGHT); }

// The first face port of a straight: the ports after its two ends.
int firstFacePort(B_FigNode* straight) { return Z_CBzi(straight, 1).GetFlngCnt(); }

// The contact of a member's port standing on a straight's face port.
void fillContact(tagZOB_BziDonContact* c, B_FigNode* straight, const ZFG_PortEntry& stand, int16_t standPt,
                 int16_t facePt) {
  *c = tagZOB_BziDonContact{};
  c->usable = 1;
  c->axis[0] = stand.body;
  c->axis[1] = stand.point;
  c->standPt = standPt;
  c->facePt = facePt;
  std::vector<tagRPT3> pts;
  zfigGetBziVectNode(straight, &pts);
  tagRPT3 along{1, 0, 0};
  // With fewer than two axis points the x direction stands in for the run.
  if (pts.size() >= 2) {
    along = {pts[1].x - pts[0].x, pts[1].y - pts[0].y, pts[1].z - pts[0].z};
    const double l = std::sqrt(along.x * along.x + along.y * along.y + along.z * along.z);
    if (l > 0) along = {along.x / l, along.y / l, along.z / l};
  }
  const tagRPT3 n{stand.point.x - stand.body.x, stand.point.y - stand.body.y, stand.point.z - stand.body.z};
  // The cross product of the run and the port's direction lies in the face, square to the run. It
  // keeps the length of body to point: along (1,0,0) and n (0,0,50) give (0,-50,0), so face[2]
  // lies 50 from face[0] while face[1] lies 1 from it.
  const tagRPT3 across{along.y * n.z - along.z * n.y, along.z * n.x - along.x * n.z, along.x * n.y - along.y * n.x};
  c->face[0] = stand.point;
  c->face[1] = {stand.point.x + along.x, stand.point.y + along.y, stand.point.z + along.z};
  c->face[2] = {stand.point.x + across.x, stand.point.y + across.y, stand.point.z + across.z};
}

// Mode 0 looks for the first port joined to q->other, mode 1 takes the partner of port q->ownPt.
// The record is written only when 1 is returned; on 0 it stays as the caller filled it.
int onJointQuery(B_FigNode* node, uint32_t, void* data) {
  auto* q = static_cast<tagZOB_BziJointQuery*>(data);
  if (!q || !live(node) || !hs::fit::partOf(node)) return 0;
  BGB_CZum* zum = bfigGetNodeZum(node);
  const std::vector<ZFG_PortEntry> ports = portsOf(node);
  for (size_t i = 0; i < ports.size(); ++i) {
    const ZFG_PortEntry& p = ports[i];
    if (p.joinedId < 0) continue;
    if (q->mode == 1 && static_cast<int>(i) != q->ownPt) continue;
    B_FigNode* other = zum ? bfigNode(zum, static_cast<uint32_t>(p.joinedId)) : nullptr;
    if (!live(other)) continue;
    if (q->mode == 0 && other != q->other) continue;
    if (q->mode != 0 && q->mode != 1) return 0;
    q->ownPt = static_cast<int16_t>(i);
    q->other = other;
    q->otherPt = p.joinedCtr;
    q->point = p.point;
    q->body = p.body;
    return 1;
  }
  return 0;
}

// Mode 1 lists the members standing on this straight's faces, mode 16 the straights on whose faces
// this member stands. A 1 can come with empty lists; a 0 leaves the lists untouched.
int onDonation(B_FigNode* node, uint32_t, void* data) {
  auto* r = static_cast<tagZOB_BziDonReply*>(data);
  if (!r || !live(node) || !hs::fit::partOf(node) || (r->mode != 1 && r->mode != 16)) return 0;
  r->sufferers.RemoveAll();
  r->assaiants.RemoveAll();
  BGB_CZum* zum = bfigGetNodeZum(node);
  if (r->mode == 1) {
    // Any other member has no face ports to stand on, which is a valid empty answer.
    if (!isStraight(node)) return 1;
    const std::vector<ZFG_PortEntry> ports = portsOf(node);
    for (size_t i = static_cast<size_t>(firstFacePort(node)); i < ports.size(); ++i) {
      if (ports[i].joinedId < 0) continue;
      B_FigNode* stand = zum ? bfigNode(zum, static_cast<uint32_t>(ports[i].joinedId)) : nullptr;
      if (!live(stand)) continue;
      const std::vector<ZFG_PortEntry> sp = portsOf(stand);
      const int16_t j = ports[i].joinedCtr;
      // joinedCtr numbers a port of the standing member, so it is checked against that member's
      // own list before it is used as an index.
      if (j < 0 || static_cast<size_t>(j) >= sp.size()) continue;
      tagZOB_BziDonSufferer s{};
      fillContact(&s.contact, node, sp[static_cast<size_t>(j)], j, static_cast<int16_t>(i));
      s.otherId = static_cast<int32_t>(stand->id & 0x7FFFFFF);
      r->sufferers.Add(s);
    }
    return 1;
  }
  const std::vector<ZFG_PortEntry> ports = portsOf(node);
  for (size_t j = 0; j < ports.size(); ++j) {
    if (ports[j].joinedId < 0) continue;
    B_FigNode* straight = zum ? bfigNode(zum, static_cast<uint32_t>(ports[j].joinedId)) : nullptr;
    // A partner port below the first face port is an end of the straight, an ordinary joint. With
    // two ends, ports 0 and 1 are skipped and 2 upwards count.
    if (!isStraight(straight) || ports[j].joinedCtr < firstFacePort(straight)) continue;
    tagZOB_BziDonAssaiant a{};
    // The contact is told from the straight's side here too, so one joint gives the same contact
    // in both modes.
    fillContact(&a.contact, straight, ports[j], static_cast<int16_t>(j), ports[j].joinedCtr);
    a.otherId = static_cast<int32_t>(straight->id & 0x7FFFFFF);
    r->assaiants.Add(a);
  }
  return 1;
}

// Sorts the joints into four lists: face contacts through onDonation, then the remaining ports by
// whether the partner is a part.
int onAllJoints(B_FigNode* node, uint32_t, void* data) {
  auto* q = static_cast<tagACD_SlchJointQuery*>(data);
  if (!q || !live(node) || !hs::fit::partOf(node)) return 0;
  q->tapping.RemoveAll();
  q->components.RemoveAll();
  tagZOB_BziDonReply faces;
  faces.mode = 1;
  onDonation(node, ZFG_MSG_DONATION, &faces);
  // Copied out before the next call, since onDonation empties both lists each time.
  q->sufferers.Copy(faces.sufferers);
  faces.mode = 16;
  onDonation(node, ZFG_MSG_DONATION, &faces);
  q->assaiants.Copy(faces.assaiants);
  BGB_CZum* zum = bfigGetNodeZum(node);
  const Z_CBzi own(node, 1);
  const bool straight = isStraight(node);
  const std::vector<ZFG_PortEntry> ports = portsOf(node);
  for (size_t i = 0; i < ports.size(); ++i) {
    if (ports[i].joinedId < 0) continue;
    B_FigNode* other = zum ? bfigNode(zum, static_cast<uint32_t>(ports[i].joinedId)) : nullptr;
    if (!live(other)) continue;
    // Contacts on faces are the sufferers and assailants above.
    if (straight && static_cast<int>(i) >= firstFacePort(node)) continue;
    // This port stands on a face of the other straight and is already among the assaiants; without
    // the test it would be listed twice.
    if (isStraight(other) && ports[i].joinedCtr >= firstFacePort(other)) continue;
    if (hs::fit::partOf(other)) {
      tagZOB_BziAllTappJointInfo t{};
      t.ownNo = static_cast<int8_t>(i);
      t.ownSubNo = static_cast<int8_t>(own.GetSCtrNo(static_cast<int>(i)));
      t.hisNo = static_cast<int8_t>(ports[i].joinedCtr);
      t.hisSubNo = -1;
      t.other = other;
      q->tapping.Add(t);
    } else {
      tagZOB_BziCompJointInfo c{};
      c.ownNo = static_cast<int16_t>(i);
      c.ownSubNo = -1;
      c.hisNo = ports[i].joinedCtr;
      c.other = other;
      q->components.Add(c);
    }
  }
  return 1;
}

struct Registrar {
  Registrar() {
    // Registered without a figure kind, so each handler tests for a live part itself.
    hs::fig::registerMsg(ZFG_MSG_ALL_JOINTS, onAllJoints);
    hs::fig::registerMsg(ZFG_MSG_JOINT_QUERY, onJointQuery);
    hs::fig::registerMsg(ZFG_MSG_DONATION, onDonation);
  }
} g_registrar;

}  // namespace
