// The rise/drop fitting at a connection opened by a level change (see zfg_levelfit.h).
#include "zfg_levelfit.h"

#include <cmath>
#include <vector>

#include "figstore.h"
#include "figstore_internal.h"
#include "fitlay_internal.h"
#include "partengine.h"
#include "partengine_internal.h"
#include "zbzi.h"
#include "zfg_endpiece.h"

namespace {

constexpr double kPlanTolerance = 0.5;

double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

bool vertical(const tagRPT3& v) { return std::fabs(v.z) > 0.999999; }

// The open port of another member that meets the port from the vertical through it, facing it.
bool findMet(B_FigNode* node, const FigPort& own, B_FigNode** other, int* otherPort) {
  BGB_CZum* zum = bfigGetNodeZum(node);
  if (!zum) return false;
  double best = -1;
  for (BFG_CWalkTop walk(zum); walk.Current(); walk.Next()) {
    B_FigNode* f = walk.Current();
    if (f == node || bfigIsAlive(f) != 1 || !hs::fit::partOf(f) || !f->data) continue;
    const std::vector<FigPort>& ports = f->data->ports;
    for (size_t i = 0; i < ports.size(); ++i) {
      const FigPort& p = ports[i];
      if (p.partner != 0) continue;
      if (std::hypot(p.pos.x - own.pos.x, p.pos.y - own.pos.y) > kPlanTolerance) continue;
      if (dot(p.dir, own.dir) > -0.999999) continue;
      const double gap = std::fabs(p.pos.z - own.pos.z);
      if (best >= 0 && gap >= best) continue;
      best = gap;
      *other = f;
      *otherPort = static_cast<int>(i);
    }
  }
  return best >= 0;
}

tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
tagRPT3 mul(const tagRPT3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dist(const tagRPT3& a, const tagRPT3& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

// The port of a new piece nearest the point.
int portNear(B_FigNode* n, const tagRPT3& at) {
  const std::vector<FigPort>& ports = n->data->ports;
  int best = -1;
  for (size_t i = 0; i < ports.size(); ++i)
    if (best < 0 || dist(ports[i].pos, at) < dist(ports[size_t(best)].pos, at)) best = int(i);
  return best;
}

void dropAll(std::vector<B_FigNode*>* made) {
  for (B_FigNode* n : *made)
    if (bfigIsAlive(n) == 1) bobjDelete(n, 0);
  made->clear();
}

// The bend radius of the member's any-angle elbow, measured on one made at a right angle at the
// point (and taken away again); 0 when the host makes none.
double anyAngleRadius(BGB_CSheet* sheet, B_FigNode* tpl, const hs::fit::PartState& st, const tagRPT3& at,
                      const tagRPT3& w, const tagRPT3& up) {
  B_FigNode* probe = hs::fit::lay::elbow(sheet, tpl, st, at, add(at, mul(w, -1)), add(at, up), "X1");
  if (!probe || !probe->data || probe->data->ports.size() < 2) return 0;
  const double r = dist(probe->data->ports[size_t(portNear(probe, add(at, mul(w, -1))))].pos, at);
  bobjDelete(probe, 0);
  return r;
}

// The rise or drop between two level ports that face each other on one vertical: `fixedNode`'s
// port keeps its place, the straight `cut` is shortened at its port `cutPort` to make room.
// Seen from the fixed port along its direction w, the run turns vertically through an elbow,
// climbs (or falls) to the straight's level and turns back to w through a second elbow:
// right-angle elbows with a vertical piece between them ("９０返し"), 45-degree elbows with a
// sloping piece ("４５返し"), or, for a rectangular duct, two bends of its any-angle elbow that meet
// with no piece between them ("Ｓカーブ"; right-angle bends with a vertical piece when the level
// difference is twice the bend radius or more). False (nothing made or changed) when the elbows
// do not fit the level difference or the straight's length.
bool riseDrop(B_FigNode* fixedNode, int fixedPort, B_FigNode* cut, int cutPort, int16_t fitting,
              std::vector<B_FigNode*>* made) {
  const hs::fit::PartState* st = hs::fit::partOf(cut);
  BGB_CSheet* sheet = bfigGetNodeSheet(cut);
  if (!st || !sheet) return false;
  const FigPort a = fixedNode->data->ports[size_t(fixedPort)];
  const FigPort b = cut->data->ports[size_t(cutPort)];
  const tagRPT3 w{a.dir.x, a.dir.y, 0};
  const double dz = b.pos.z - a.pos.z;
  const double s = dz > 0 ? 1 : -1;
  const tagRPT3 vz{0, 0, s};
  constexpr double kPi = 3.14159265358979323846;
  double theta = kPi / 2;
  const char* angle = "91";
  if (fitting == 1) {
    theta = kPi / 4;
    angle = "41";
  } else if (fitting == 2 && hs::fit::portClass(st->in.code.c_str()) == 1) {
    const double r = anyAngleRadius(sheet, cut, *st, a.pos, w, vz);
    if (r <= 0) return false;
    if (std::fabs(dz) < 2 * r) {
      theta = std::acos(1 - std::fabs(dz) / (2 * r));
      angle = "X1";
    }
  }
  const tagRPT3 turn = add(mul(w, std::cos(theta)), mul(vz, std::sin(theta)));
  // The first elbow is made with its corner at the fixed port and then moved along w by its own
  // leg, so that its first end meets the port.
  B_FigNode* e1 = hs::fit::lay::elbow(sheet, cut, *st, a.pos, add(a.pos, mul(w, -1)), add(a.pos, turn), angle);
  if (!e1 || !e1->data || e1->data->ports.size() < 2) return dropAll(made), false;
  made->push_back(e1);
  const int in1 = portNear(e1, add(a.pos, mul(w, -1)));
  const double leg = dist(e1->data->ports[size_t(in1)].pos, a.pos);
  tagRPT3 by = mul(w, leg);
  if (bobjSend(e1, FIT_MSG_MOVE_PART, &by) == FIG_MSG_REFUSED) return dropAll(made), false;
  const tagRPT3 c1 = add(a.pos, by);
  const tagRPT3 c2 = add(c1, mul(turn, std::fabs(dz) / std::sin(theta)));
  B_FigNode* e2 = hs::fit::lay::elbow(sheet, cut, *st, c2, add(c2, mul(turn, -1)), add(c2, w), angle);
  if (!e2 || !e2->data || e2->data->ports.size() < 2) return dropAll(made), false;
  made->push_back(e2);
  const tagRPT3 out1 = e1->data->ports[size_t(1 - portNear(e1, a.pos))].pos;
  const int in2 = portNear(e2, c1);
  const tagRPT3 in2pos = e2->data->ports[size_t(in2)].pos;
  const tagRPT3 end = e2->data->ports[size_t(1 - in2)].pos;
  // The piece between the elbows; elbows that would overlap leave no room for the turn.
  const double between = (in2pos.x - out1.x) * turn.x + (in2pos.y - out1.y) * turn.y + (in2pos.z - out1.z) * turn.z;
  if (between < -0.001) return dropAll(made), false;
  if (between > 0.001) {
    // The section's upward side turned with the run: square to the piece, in the plane of the turn.
    const tagRPT3 up = add(mul(w, -s * std::sin(theta)), {0, 0, std::cos(theta)});
    B_FigNode* piece = hs::fit::lay::straight(sheet, cut, out1, in2pos, add(out1, up));
    if (!piece) return dropAll(made), false;
    made->push_back(piece);
  }
  // The straight gives up the length the fitting takes; it keeps a length of its own.
  Z_CBzi bzi(cut, 1);
  if (bzi.ChknStretch(cutPort, &end) != 0) return dropAll(made), false;
  return true;
}

int onLevelFitting(B_FigNode* node, uint32_t, void* data) {
  auto* rq = static_cast<tagACD_SlchFittingParm*>(data);
  if (!rq || !node || bfigIsAlive(node) != 1 || !hs::fit::partOf(node) || !node->data) return FIG_MSG_REFUSED;
  const std::vector<FigPort>& ports = node->data->ports;
  if (rq->ownNo < 0 || size_t(rq->ownNo) >= ports.size()) return FIG_MSG_REFUSED;
  const FigPort own = ports[size_t(rq->ownNo)];
  if (own.partner != 0) return FIG_MSG_REFUSED;
  B_FigNode* riser = nullptr;
  int riserPort = -1;
  if (!findMet(node, own, &riser, &riserPort)) return FIG_MSG_REFUSED;
  if (!vertical(own.dir)) {
    // A rise or drop is laid between two members of one sheet only.
    if (std::fabs(own.dir.z) > 1e-6 || bfigGetNodeSheet(riser) != bfigGetNodeSheet(node)) return FIG_MSG_REFUSED;
    const hs::fit::PartState* mine = hs::fit::partOf(node);
    const hs::fit::PartState* met = hs::fit::partOf(riser);
    if (!mine || !met) return FIG_MSG_REFUSED;
    // Ends that meet at one level are only joined.
    if (std::fabs(ports[size_t(rq->ownNo)].pos.z - riser->data->ports[size_t(riserPort)].pos.z) <= 0.001) {
      if (!hs::fig::connect(node, rq->ownNo, riser, riserPort)) return FIG_MSG_REFUSED;
      rq->changed.Add(riser);
      return 0;
    }
    std::vector<B_FigNode*> made;
    // The straight of the two gives up the room: the moved member when it is one, else the
    // member that kept its level.
    const bool cutMine = mine->straight();
    if (!cutMine && !met->straight()) return FIG_MSG_REFUSED;
    const bool laid = cutMine ? riseDrop(riser, riserPort, node, rq->ownNo, rq->fitting, &made)
                              : riseDrop(node, rq->ownNo, riser, riserPort, rq->fitting, &made);
    if (!laid) return FIG_MSG_REFUSED;
    for (B_FigNode* n : made) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
    zfigSetBziSetugoInfo(node, 0, 0, nullptr, nullptr);
    zfigSetBziSetugoInfo(riser, 0, 0, nullptr, nullptr);
    for (B_FigNode* n : made) rq->created.Add(n);
    rq->changed.Add(cutMine ? node : riser);
    return 0;
  }
  const hs::fit::PartState* st = hs::fit::partOf(riser);
  if (!st || !st->straight()) return FIG_MSG_REFUSED;
  // The port must lie ahead of the riser's end along its axis or behind it, never past its far
  // end: the stretch refuses a riser that would be left without length or turned round.
  Z_CBzi bzi(riser, 1);
  if (bzi.ChknStretch(riserPort, &own.pos) != 0) return FIG_MSG_REFUSED;
  if (!hs::fig::connect(node, rq->ownNo, riser, riserPort)) return FIG_MSG_REFUSED;
  zfigSetBziSetugoInfo(riser, 0, 0, nullptr, nullptr);
  zfigSetBziSetugoInfo(node, 0, 0, nullptr, nullptr);
  rq->changed.Add(riser);
  return 0;
}

// The end move of a rise joint: the piece's two points of that end (its end and the point of the
// run behind it) move by the vector; the piece is made again there.
int onMoveEnd(B_FigNode* node, uint32_t, void* data) {
  auto* rq = static_cast<tagACD_SlchMoveEndParm*>(data);
  const hs::fit::PartState* st = hs::fit::memberPartOf(node);
  if (!rq || !st || bobjSend(node, ZFG_MSG_IS_END_PIECE, nullptr) != 1) return FIG_MSG_REFUSED;
  int port = -1;
  for (size_t k = 0; k < st->ports.size(); ++k)
    if (st->ports[k].ctr == rq->ownNo) port = static_cast<int>(k);
  const std::vector<tagRPT3> was = st->in.pts;
  if (port < 0 || was.size() < 2 * st->ports.size()) return FIG_MSG_REFUSED;
  std::vector<tagRPT3> pts = was;
  for (size_t i = 2 * size_t(port); i <= 2 * size_t(port) + 1; ++i)
    pts[i] = {pts[i].x + rq->move.x, pts[i].y + rq->move.y, pts[i].z + rq->move.z};
  if (!hs::fit::rebuild(node, hs::fit::reshapedInput(*st, pts))) return FIG_MSG_REFUSED;
  std::vector<int> only{port};
  hs::fit::join(node, &only);
  return 0;
}

// The end moves of a bend and a branch: this part engine takes a level difference into an end
// piece alone.
int onMoveOtherEnd(B_FigNode*, uint32_t, void*) { return FIG_MSG_REFUSED; }

const bool g_registered = [] {
  for (uint32_t k : {uint32_t(FIG_KIND_MEMBER), uint32_t(FIG_KIND_MEMBER_600), uint32_t(FIG_KIND_MEMBER_480)}) {
    hs::fig::registerKindMsg(k, ZFG_MSG_LEVEL_FITTING, onLevelFitting);
    hs::fig::registerKindMsg(k, ZFG_MSG_MOVE_END, onMoveEnd);
    hs::fig::registerKindMsg(k, ZFG_MSG_MOVE_BEND_END, onMoveOtherEnd);
    hs::fig::registerKindMsg(k, ZFG_MSG_MOVE_BRANCH_END, onMoveOtherEnd);
  }
  return true;
}();

}  // namespace
