// The part engine's requests for a member dragged along its pipe route (see member_routemove.h).
#include "member_routemove.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "figstore.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partindex.h"
#include "figstore_internal.h"
#include "partengine_internal.h"
#include "routemove_internal.h"
#include "zfg_linkin.h"
#include "zbzi.h"

namespace {

using hs::fit::PartState;
using hs::fit::partOf;
using hs::fit::kJoinTolerance;

tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double dist(const tagRPT3& a, const tagRPT3& b) { return std::sqrt(dot(sub(a, b), sub(a, b))); }

bool live(B_FigNode* n) { return n && bfigIsAlive(n) == 1 && partOf(n); }
// Code that indexes pts[0] and pts[1] of a straight relies on this size test having passed.
bool isStraight(B_FigNode* n) { return live(n) && partOf(n)->straight() && partOf(n)->in.pts.size() >= 2; }

// The straight's axis points with the end at `at` moved to `to` (the orientation point keeps its
// offset from the start).
std::vector<tagRPT3> endMoved(const PartState& st, int end, const tagRPT3& to) {
  std::vector<tagRPT3> pts = st.in.pts;
  // Moving the start from (0,0,0) to (10,0,0) takes an orientation point at (0,0,100) to
  // (10,0,100). Moving the other end leaves the later points alone, since their offset is counted
  // from the start.
  if (end == 0) {
    const tagRPT3 d = sub(to, pts[0]);
    pts[0] = to;
    for (size_t i = 2; i < pts.size(); ++i) pts[i] = add(pts[i], d);
  } else {
    pts[1] = to;
  }
  return pts;
}

// Gives 0 for the start, 1 for the end and -1 for neither. The input points are tried before the
// axis, so they win where both would match.
int endAt(const PartState& st, const tagRPT3& p) {
  if (dist(st.in.pts[0], p) < kJoinTolerance) return 0;
  if (dist(st.in.pts[1], p) < kJoinTolerance) return 1;
  // A straight laid over a longer span ends where its axis ends (its standard length).
  for (int k = 0; k < 2 && st.axis.size() >= 2; ++k)
    if (dist(st.axis[static_cast<size_t>(k)], p) < kJoinTolerance) return k;
  return -1;
}


// Same part code, and the four sizes of the first port equal to within 0.5.
bool sameRun(const PartState& a, const PartState& b) {
  if (a.in.code != b.in.code || a.ports.size() < 2 || b.ports.size() < 2) return false;
  for (int k = 0; k < 4; ++k)
    if (std::fabs(a.ports[0].size[k] - b.ports[0].size[k]) > 0.5) return false;
  return true;
}

// The receiver survives and is stretched over the other straight, which is deleted. With the
// receiver from 0 to 1000 and the other from 1000 to 2500, ea is 1, eb is 0 and farB is 2500, so
// the receiver ends up from 0 to 2500.
int onMerge(B_FigNode* node, uint32_t, void* data) {
  auto* r = static_cast<tagZFG_MergeParm*>(data);
  if (!r || r->nodes.GetSize() != 2 || !isStraight(node)) return FIG_MSG_REFUSED;
  B_FigNode* other = r->nodes.GetAt(0) == node ? r->nodes.GetAt(1) : r->nodes.GetAt(0);
  // When the receiver is not in the list, the choice above still yields a node, so membership is
  // tested separately. A list naming the receiver twice fails on other == node.
  if (other == node || !isStraight(other) || (r->nodes.GetAt(0) != node && r->nodes.GetAt(1) != node))
    return FIG_MSG_REFUSED;
  const PartState& a = *partOf(node);
  const PartState& b = *partOf(other);
  if (!sameRun(a, b)) return FIG_MSG_REFUSED;
  // The joint: an end of the receiver joined to an end of the other.
  int ea = -1, eb = -1;
  for (int i = 0; i < 2 && ea < 0; ++i) {
    const FigPort& p = node->data->ports[static_cast<size_t>(i)];
    if (p.partner == other->id && (p.partnerPort == 0 || p.partnerPort == 1)) {
      ea = i;
      eb = p.partnerPort;
    }
  }
  if (ea < 0) return FIG_MSG_REFUSED;
  const tagRPT3 farA = a.in.pts[static_cast<size_t>(1 - ea)], farB = b.in.pts[static_cast<size_t>(1 - eb)];
  const tagRPT3 da = sub(a.in.pts[1], a.in.pts[0]), db = sub(b.in.pts[1], b.in.pts[0]);
  const double la = std::sqrt(dot(da, da)), lb = std::sqrt(dot(db, db));
  // The absolute value lets straights drawn in opposite directions merge, as their cosine is -1.
  // The length tests come first to keep the division from meeting zero.
  if (la <= 0 || lb <= 0 || std::fabs(std::fabs(dot(da, db) / (la * lb)) - 1) > 1e-9) return FIG_MSG_REFUSED;
  const double longest = hs::fit::longestPiece(a.in);
  // A longest piece of zero or less sets no limit.
  if (longest > 0 && dist(farA, farB) > longest + kJoinTolerance) return FIG_MSG_REFUSED;
  // The member beyond the other's far end, joined to the receiver afterwards.
  const FigPort& beyond = other->data->ports[static_cast<size_t>(1 - eb)];
  // Looked up before the deletion, because beyond refers into the port list of the straight about
  // to go.
  B_FigNode* next = beyond.partner ? bfigNode(bfigGetNodeZum(other), beyond.partner) : nullptr;
  // Reshaping comes before the deletion, so a failure here leaves both straights in the drawing.
  if (!hs::fit::reshape(node, endMoved(*partOf(node), ea, farB))) return FIG_MSG_REFUSED;
  bobjDelete(other, 0);
  hs::fit::join(node);
  if (next && bfigIsAlive(next)) hs::fit::join(next);
  return 0;
}

// The foot of a point on a straight's axis, as a fraction of the axis (0 start, 1 end); false
// when the point lies off the axis.
bool onAxis(const PartState& st, const tagRPT3& p, double* t) {
  const tagRPT3 s = st.in.pts[0], e = st.in.pts[1];
  const tagRPT3 d = sub(e, s);
  const double l2 = dot(d, d);
  if (l2 <= 0) return false;
  *t = dot(sub(p, s), d) / l2;
  const tagRPT3 foot = add(s, {d.x * *t, d.y * *t, d.z * *t});
  // Only the distance to the endless line is tested, so a point past an end passes too and the
  // caller must check t. On an axis 2000 long, a point 500 along gives 0.25 and one 2500 along
  // gives 1.25.
  return dist(foot, p) < kJoinTolerance;
}

// Keeps the list free of duplicates; a null list or node is ignored, so a request need not ask for
// the touched figures.
void note(B_CAEAR<B_FigNode*>* list, B_FigNode* n) {
  if (!list || !n) return;
  for (uint32_t i = 0; i < list->GetSize(); ++i)
    if ((*list)[i] == n) return;
  list->Add(n);
}

}  // namespace

// Works in three steps whose order matters: cut the straights at the member's open ends, delete
// the pieces lying between its ends, then join. A pipe from 0 to 3000 under a member with ends at
// 1000 and 2000 is cut at both, and the piece between them has to go before the member can take
// its place.
int hs::fit::setConnectMoved(B_FigNode* node, ZFG_LinkInParm* r) {
  if (!r || !live(node)) return FIG_MSG_REFUSED;
  std::vector<B_FigNode*> pipes;
  if (r->nodes)
    for (uint32_t i = 0; i < r->nodes->GetSize(); ++i)
      if (isStraight((*r->nodes)[i]) && (*r->nodes)[i] != node) pipes.push_back((*r->nodes)[i]);
  std::vector<tagRPT3> ends;
  for (const FigPort& p : node->data->ports) ends.push_back(p.pos);
  // Cut the straights at the member's open ends.
  for (size_t k = 0; k < ends.size(); ++k) {
    if (node->data->ports[k].partner) continue;
    for (size_t i = 0; i < pipes.size(); ++i) {
      B_FigNode* pipe = pipes[i];
      if (!isStraight(pipe)) continue;
      double t = 0;
      // A member end standing on the pipe's own start or end needs no cut, hence the strict
      // limits.
      if (!onAxis(*partOf(pipe), ends[k], &t) || t <= 0 || t >= 1) continue;
      B_FigNode* first = nullptr;
      B_FigNode* second = nullptr;
      if (zfigBziCutStraight(pipe, &ends[k], &first, &second) != 1) continue;
      note(r->touched, first);
      note(r->touched, second);
      // The new piece joins the list so that a later end can cut it again and the covering test
      // below sees it. One straight at most is cut for each end.
      pipes.push_back(second);
      break;
    }
  }
  // The pieces the member covers: both ends between two of its ends, on the line between them.
  if (ends.size() >= 2) {
    for (B_FigNode* pipe : pipes) {
      if (!isStraight(pipe) || pipe == node) continue;
      const PartState& st = *partOf(pipe);
      bool covered = false;
      for (size_t a = 0; a < ends.size() && !covered; ++a)
        for (size_t b = a + 1; b < ends.size() && !covered; ++b) {
          const tagRPT3 d = sub(ends[b], ends[a]);
          const double l2 = dot(d, d);
          if (l2 <= 0) continue;
          bool inside = true;
          for (int e = 0; e < 2 && inside; ++e) {
            const tagRPT3 p = st.in.pts[static_cast<size_t>(e)];
            const double t = dot(sub(p, ends[a]), d) / l2;
            const tagRPT3 foot = add(ends[a], {d.x * t, d.y * t, d.z * t});
            // Turns the join tolerance, a length, into a fraction of the span, the unit of t: a
            // tolerance of 1 on a span of 200 would be 0.005.
            const double tol = kJoinTolerance / std::sqrt(l2);
            inside = dist(foot, p) < kJoinTolerance && t >= -tol && t <= 1 + tol;
          }
          covered = inside;
        }
      // Both ends of the pipe must lie within the same pair of member ends; a pipe reaching beyond
      // them stays.
      if (covered) bobjDelete(pipe, 0);
    }
  }
  hs::fit::join(node);
  return 0;
}

namespace {

std::string upper(const char* s, size_t n) {
  std::string r(s, strnlen(s, n));
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

int onRemake(B_FigNode* node, uint32_t, void* data) {
  auto* r = static_cast<tagZOB_BziRemakePrm*>(data);
  const PartState* st = partOf(node);
  if (!r || !st || !bfigIsAlive(node) || r->request != 1284) return FIG_MSG_REFUSED;
  std::vector<tagRPT3> pts;
  if (r->pointCount > 0) {
    // The points replace the member's own one for one, so their number must match what it holds. A
    // count of zero or less keeps the present points.
    if (r->pointCount > ZOB_REMAKE_POINTS || static_cast<size_t>(r->pointCount) != st->in.pts.size()) return FIG_MSG_REFUSED;
    pts.assign(r->points, r->points + r->pointCount);
  }
  hs::fit::PartInput in;
  if (!hs::fit::remakeInput(*st, upper(r->code, sizeof r->code), r->sizes, pts.empty() ? nullptr : &pts, r->repr, &in))
    return FIG_MSG_REFUSED;
  return hs::fit::rebuild(node, in) ? 0 : FIG_MSG_REFUSED;
}

struct Registrar {
  Registrar() {
    hs::fig::registerMsg(ZFG_MSG_MERGE_STRAIGHTS, onMerge);
    hs::fig::registerMsg(ZFG_MSG_REMAKE, onRemake);
  }
} g_registrar;

}  // namespace

namespace hs::fit {

// Builds the new input in a local copy and writes out only on success, so a refusal leaves the
// caller's input unchanged. An empty code keeps the part, and null points keep the axis.
bool remakeInput(const PartState& st, const std::string& code, const int16_t sizes[4], const std::vector<tagRPT3>* pts,
                 uint8_t repr, PartInput* out) {
  PartInput in = pts ? reshapedInput(st, *pts) : st.in;
  if (!code.empty()) {
    Z_CBziSrch s;
    if (!s.GetBziSrchData(code.c_str())) return false;
    in.code = code;
  }
  // Looked up for the code now in force, new or kept, because the size range and the box test
  // below depend on it.
  Z_CBziSrch row;
  row.GetBziSrchData(in.code.c_str());
  for (int k = 0; sizes && k < 4; ++k) {
    // A size of zero or less means no change: 200, 0, 0, 0 alters only the first pipe and dia
    // entries.
    if (sizes[k] <= 0) continue;
    // A part row made in a range of sizes is not made in another.
    if (row.Found() && row.Data().sizeHi > 0 && (sizes[k] < row.Data().sizeLo || sizes[k] > row.Data().sizeHi))
      return false;
    const uint16_t v = static_cast<uint16_t>(sizes[k]);
    in.pipe[k] = v;
    in.dia[k] = v;
  }
  // A box (a rectangular sleeve) is as wide and high at both ends: sizes 0 and 1 give its width
  // and height.
  if (sizes && row.Found() && std::string(row.Data().family, 4) == "SLEB" && (row.Data().subId & 0xF000) == BZI_SUB_RECT &&
      sizes[0] > 0 && sizes[1] > 0) {
    for (auto& p : in.wh) {
      p[0] = static_cast<uint16_t>(sizes[0]);
      p[1] = static_cast<uint16_t>(sizes[1]);
    }
  }
  // 1 gives drawStyle 1 and 0 gives drawStyle 2; other values leave the style as it was.
  if (repr == 1) in.drawStyle = 1;
  else if (repr == 0) in.drawStyle = 2;
  *out = in;
  return true;
}

int straightEndTo(B_FigNode* node, const tagRPT3& from, const tagRPT3& to) {
  if (!isStraight(node)) return FIG_MSG_REFUSED;
  const PartState& st = *partOf(node);
  const int end = endAt(st, from);
  if (end < 0) return FIG_MSG_REFUSED;
  const tagRPT3 other = st.in.pts[static_cast<size_t>(1 - end)];
  // Refused because the move would shrink the straight to nothing. This stands before the test for
  // an unmoved end, which answers 0 without a reshape.
  if (dist(other, to) < kJoinTolerance) return FIG_MSG_REFUSED;
  if (dist(from, to) < kJoinTolerance) return 0;
  return reshape(node, endMoved(st, end, to)) ? 0 : FIG_MSG_REFUSED;
}

}  // namespace hs::fit

int Z_CBzi::SetRmkBaseFormNode(tagZOB_BziRemakePrm* parm) const {
  const PartState* st = m_node && bfigIsAlive(m_node) ? partOf(m_node) : nullptr;
  // A member with more points than the record has room for is turned down before anything is
  // written. The count filled in here is the one onRemake requires back.
  if (!parm || !st || st->in.pts.size() > size_t(ZOB_REMAKE_POINTS)) return 0;
  parm->pointCount = static_cast<int32_t>(st->in.pts.size());
  for (size_t i = 0; i < st->in.pts.size(); ++i) parm->points[i] = st->in.pts[i];
  return 1;
}

int zfigGetBziVectNode(B_FigNode* node, std::vector<tagRPT3>* points) {
  // Emptied first, so a call that returns 0 leaves no points from an earlier member.
  if (points) points->clear();
  const PartState* st = node && bfigIsAlive(node) ? partOf(node) : nullptr;
  if (!st || !points) return 0;
  points->assign(st->in.pts.begin(), st->in.pts.end());
  return 1;
}
