// The picks of a straight duct or pipe of "bsubset" resolved against what lies under them: the
// side or open end of a member, or a connection port of equipment (see ACC_Bsubset1.h).
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "ACC_Bsubset1.h"
#include "ACC_FigNode.h"
#include "ACC_RecInit.h"
#include "ACC_SourceInfo.h"
#include "ACD_BziSizeDsp.h"
#include "ACD_Bzi_Denpyo.h"
#include "abz_bziparm.h"
#include "codekit.h"
#include "corekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "lschk.h"
#include "member_msgs.h"
#include "ventui.h"
#include "partpattern.h"
#include "win32/win32.h"
#include "zfg_tenvect.h"

ACMD_SOURCE_INFO(".\\ACC_Bsubset1_Pick");

namespace {

constexpr uint16_t kPipeFamily = 0x2000;   // connection class of piping ports
constexpr uint8_t kUsageUnset = 254;

double planDistance(const ZFG_PortEntry& e, const tagRPT& p) {
  const tagRPT at{e.point.x, e.point.y};
  return lfigLengPtPt(&at, &p);
}

// An upright straight: its axis stands at one plan point.
bool isRiser(B_FigNode* n) {
  if (!n || bfigIsAlive(n) != 1 || (n->kind & 0xFFFF) != FIG_KIND_MEMBER) return false;
  const std::vector<tagRPT3> axis = accFigPoints(n);
  if (axis.size() < 3) return false;
  const tagRPT3 s = axis.front(), e = axis[axis.size() - 2];
  return std::hypot(e.x - s.x, e.y - s.y) <= 0.5 && std::fabs(e.z - s.z) >= 0.5;
}

}  // namespace

void acsbRiserBehindEnd(tagZFG_BziGetSizeParm* q, int16_t* hit) {
  // Seen from above a riser stands over the fittings at its ends: an end met where a riser is
  // joined (the elbow that turns a run up) is the riser's own end.
  if ((*hit != ZFG_SIZE_END0 && *hit != ZFG_SIZE_END) || !q->node || isRiser(q->node)) return;
  for (const ZFG_PortEntry& e : accPortList(q->node)) {
    if (e.joinedId < 0 || !lchkpos3dPtPt(&e.point, &q->p[2])) continue;
    B_FigNode* other = bfigNode(bfigGetNodeZum(q->node), uint32_t(e.joinedId));
    if (!isRiser(other)) continue;
    tagZFG_BziGetSizeParm r;
    r.pt = q->pt;
    r.zid = q->zid;
    r.request = q->request;
    const int16_t again = zfigBziGetSize(other, 1, 0, &r, nullptr);
    if (again == ZFG_SIZE_END0 || again == ZFG_SIZE_END) {
      *q = r;
      *hit = again;
    }
    return;
  }
}

void ACC_CBsubset1::AdoptLevel(double level, int first) {
  if (m_viewSection) {
    // In a section the coordinate the view does not show is the depth.
    m_depthTaken = true;
    m_depth = level;
    return;
  }
  // Writing a level to entry k stores it in the entries k to 19: the first pick all twenty.
  // The level is the bar's: the axis of a rectangular part lies at the member's by its alignment.
  level += AlignOffset();
  accFillHeights(AGB_sCSys.block.fl, level, first ? 0 : PickLevelIndex());
  SetHeight(level);
}

void ACC_CBsubset1::AdoptMemberSizes(const tagZFG_BziGetSizeParm& q) {
  // A sleeve or box keeps its own sizes: it is made around the run, not in its size.
  if (IsSleeve()) return;
  // A rectangular part takes the member's width and height (exchanged on a turned member), a
  // round part its diameter, a pipe part its nominal size.
  if (m_pipe) {
    if (q.pipeSize > 0) m_W = q.pipeSize;
  } else if (m_round) {
    if (q.shape != 2 && q.width > 0) m_W = q.width;
  } else if (q.shape == 2 && q.width > 0 && q.height > 0) {
    // On a riser the way the part runs decides which size lies across it; until the part has
    // the points that say so it takes the sizes as the riser's end gives them.
    std::vector<tagRPT3> pts = m_posPt;
    pts.push_back(q.p[2]);
    const int order = TapVectorOrder(q, pts, &m_W, &m_H);
    if (order != 1) {
      m_W = q.sideCode == 2 ? q.height : q.width;
      m_H = q.sideCode == 2 ? q.width : q.height;
    }
    if (order == 0) {
      m_riserPick = std::make_shared<tagZFG_BziGetSizeParm>(q);
      m_riserSlot = PickLevelIndex();
    }
  }
  if (m_bar) {
    m_bar->m_W = m_W;
    m_bar->m_H = m_H;
    m_bar->ShowValues();
  }
}

bool ACC_CBsubset1::RiserLegFrame(const tagRPT3& p0, const tagRPT3& toward, std::vector<tagRPT3>* out) const {
  const double dx = toward.x - p0.x, dy = toward.y - p0.y, l = std::hypot(dx, dy);
  if (!OnRiserLeg() || l < 1e-6 || !out) return false;
  // Laid far out, as the placement lays a fitting before it moves it onto its first point.
  constexpr double kFar = 10000;
  const tagRPT3 c{p0.x + m_riserLeg.x * kFar, p0.y + m_riserLeg.y * kFar, p0.z + m_riserLeg.z * kFar};
  *out = {c, p0, tagRPT3{c.x + dx / l * kFar, c.y + dy / l * kFar, c.z}};
  return true;
}

int ACC_CBsubset1::TapVectorOrder(const tagZFG_BziGetSizeParm& q, const std::vector<tagRPT3>& pts, int32_t* w,
                                  int32_t* h) {
  if (!m_srch || !q.node || bfigIsAlive(q.node) != 1) return -1;
  // An upright member: its axis stands at one plan point; its orientation point lies beside its
  // start, the way its second size lies.
  if (!isRiser(q.node)) return -1;
  const std::vector<tagRPT3> axis = accFigPoints(q.node);
  const tagRPT3 s = axis.front(), o = axis.back();
  double mx = o.x - s.x, my = o.y - s.y;
  if (std::hypot(mx, my) < 1e-9) return -1;
  const int slot = m_riserPick ? m_riserSlot : PickLevelIndex();
  const int pointCount = zbiGetPatternData(*m_srch).pointCount;
  const uint16_t t1 = PairTapFirst(slot, pointCount, m_srch.get());
  const uint16_t t2 = PairTapSecond(slot, pointCount, m_srch.get());
  if (t1 == 0xFFFF || t2 == 0xFFFF) return -1;
  if (pts.size() < 2 || pts.size() < size_t(pointCount)) return 0;
  tagZFG_BziTenVect req;
  lstrCopyField(req.code, m_code, sizeof req.code - 1);
  req.tap[0] = t1;
  req.tap[1] = t2;
  req.size[0] = int16_t(q.width);
  req.size[1] = int16_t(q.height);
  int done = -1;
  if (zfigBziTenVectSetPoints(&req, pts.data(), int32_t(pts.size())) && zfigBziGetTenVect(&req) == 1) {
    double sx = req.vect[1].x - req.vect[0].x, sy = req.vect[1].y - req.vect[0].y;
    if (std::hypot(sx, sy) > 1e-9) {
      int turns = 0;
      if (req.orient == 2) ++turns;
      if (IsTeeCode(m_code)) ++turns;
      char found[16] = {0};
      lstrCopyField(found, m_srch->code, sizeof found - 1);
      for (const char* c : {"DDCTD92WRU", "DDCTD92WLU", "DDCTD92WR6", "DDCTD92WL6"})
        if (std::strcmp(m_code, c) == 0 && std::strcmp(found, c) == 0) ++turns;
      // Each turn a quarter turn in plan.
      for (int k = 0; k < turns; ++k) {
        const double t = sx;
        sx = -sy;
        sy = t;
      }
      const double sine = (sx * my - sy * mx) / (std::hypot(sx, sy) * std::hypot(mx, my));
      // Across the riser's second size the part is as wide as that size.
      const bool across = lfigCmpr0D(sine) != 0;
      *w = across ? q.height : q.width;
      *h = across ? q.width : q.height;
      done = 1;
    }
  }
  zfigBziTenVectFree(&req);
  return done;
}

void ACC_CBsubset1::CaptureTwistAngle(const tagRPT3& from, const tagRPT3& to, const tagRPT& pick) {
  if (!m_sized || m_round || m_pipe || m_area || m_line || m_posPt.empty()) return;
  const size_t n = std::strlen(m_code);
  if (n > 0 && (n < 6 || m_code[5] != 'X')) return;
  const int k = PickLevelIndex();
  if (k != 1 && k != 2) return;
  // The fittings stand on their first end: the leg runs from the second point back to the first.
  const tagRPT second = m_posPt.size() >= 2 ? tagRPT{m_posPt[1].x, m_posPt[1].y} : Squared(pick);
  const double px = m_posPt[0].x - second.x, py = m_posPt[0].y - second.y;
  const double mx = to.x - from.x, my = to.y - from.y;
  if (std::hypot(px, py) < 1e-9 || std::hypot(mx, my) < 1e-9) return;
  // Both lines turned so that the leg points along +y; the end's line then lies at `member`.
  const double halfPi = std::acos(0.0);
  const double turned = std::atan2(my, mx) + halfPi - std::atan2(py, px);
  const double member = std::atan2(std::sin(turned), std::cos(turned));
  const double angle = lcalcRoundDouble(std::fabs(halfPi - member) * 90.0 / halfPi, 1);
  if (k == 1) AGB_sCSys.twistAngle[0] = angle;
  else if (n < 8 || m_code[7] != 'X') AGB_sCSys.twistAngle[1] = angle;
}

void ACC_CBsubset1::TakeSheetOf(B_FigNode* node) {
  // A section shows plan members: the part is made in the plan the step chose.
  if (!node || m_sheetTaken || m_viewSection) return;
  if (BGB_CSheet* sheet = bfigGetNodeSheet(node)) {
    SetViewSheet(sheet);
    m_sheetTaken = 1;
  }
}

int accGetSizePickSwitches(const AbzBziParm& parm, uint8_t out[4]) {
  std::memset(out, 0, 4);
  if (AGB_sCSys.atkbMode == 0) return 0;
  if (parm.allSlots) {
    std::memset(out, 1, 4);
    return 1;
  }
  if (parm.takeOverMode == 0) return 0;
  std::memcpy(out, parm.takeOver, 4);
  return 1;
}

tagRPT* ACC_CBsubset1::ResolveRunPick(tagRPT* out, const tagRPT* picked, int first) {
  *out = *picked;
  // What the pick takes from what it meets, by the size slots of the current input: without a
  // switch in force the pick only comes onto the line the first pick laid.
  uint8_t slots[4] = {0, 0, 0, 0};
  const bool takes = m_viewPanel && accGetSizePickSwitches(*m_viewPanel, slots) != 0;
  const bool takesSize = slots[0] || slots[1] || slots[2] || slots[3];
  if (!takes) {
    if (first) {
      m_refPresent = false;
      m_onMember = nullptr;
    } else if (m_refPresent && m_pickCount == 2) {
      *out = Squared(*out);
    }
    RefreshBar();
    return out;
  }
  // The line laid by the first pick squares the second; this pick lays its own or none (a
  // fitting's third pick, which turns off the run's line, is not squared).
  const bool hadRef = m_refPresent && !first && m_pickCount == 2;
  bool laid = false;
  if (first) m_refPresent = false;
  tagZFG_BziGetSizeParm q;
  q.pt = *picked;
  q.zid = m_zid;
  q.request = 1;
  int16_t hit = zfigBziGetSize(nullptr, 1, 0, &q, nullptr);
  acsbRiserBehindEnd(&q, &hit);
  B_FigNode* node = q.node && bfigIsAlive(q.node) == 1 ? q.node : nullptr;
  if (first) m_sheetTaken = 0;
  if (hit != ZFG_SIZE_NONE) TakeSheetOf(node);
  auto layRef = [&](const tagRPT3& from, const tagRPT3& to) {
    const tagRPT a{from.x, from.y}, b{to.x, to.y};
    if (!first || lchkposPtPt(&a, &b)) return;
    m_ref[0] = a;
    m_ref[1] = b;
    m_refPresent = true;
    laid = true;
  };
  if (first) m_onMember = nullptr;
  if (first) m_riserPick.reset();
  if (first && OnRiserLeg()) {
    m_riserLeg = tagRPT3{0, 0, 0};
    m_needPicks = acmdBsubsetFitPicks(m_fitKind);
  }
  const std::shared_ptr<tagZFG_BziGetSizeParm> riserBefore = m_riserPick;
  if (node && hit == ZFG_SIZE_SIDE && (node->kind & 0xFFFF) == FIG_KIND_MEMBER && m_fitKind != ACC_SBS_FIT_NONE) {
    // A fitting picked on a member's side stands on the member's axis and runs along it (with
    // the pop-in switch it is set into the member there).
    *out = tagRPT{q.p[0].x, q.p[0].y};
    layRef(q.p[0], q.p[4]);
    AdoptLevel(q.p[0].z, first);
    if (first) m_onMember = node;
    if (AGB_sCSys.popIn == 1 && takesSize) AdoptMemberSizes(q);
  } else if (node && hit == ZFG_SIZE_SIDE && (node->kind & 0xFFFF) == FIG_KIND_MEMBER) {
    // The side of a member: the mean level of its ends; its sizes only with the pop-in switch.
    const std::vector<ZFG_PortEntry> ends = accPortList(node);
    if (ends.size() >= 2) {
      AdoptLevel((ends[0].point.z + ends[1].point.z) / 2, first);
      layRef(ends[0].point, tagRPT3{picked->x, picked->y, 0});
    }
    if (AGB_sCSys.popIn == 1 && takesSize) AdoptMemberSizes(q);
  } else if (node && (hit == ZFG_SIZE_END0 || hit == ZFG_SIZE_END) && (node->kind & 0xFFFF) == FIG_KIND_MEMBER) {
    // An elbow on a riser's open end (its top or its foot, whichever is not joined: seen from
    // above both stand at one point) carries the riser on with its first leg and turns level
    // toward its second pick.
    if (first && m_fitKind == ACC_SBS_FIT_ELBOW && isRiser(node) && !acmdBsubsetTwistKind(m_code)) {
      const std::vector<ZFG_PortEntry> ends = accPortList(node);
      const ZFG_PortEntry* open = nullptr;
      int free = 0;
      for (const ZFG_PortEntry& e : ends)
        if (e.joinedId < 0) ++free, open = &e;
      if (free == 1 && ends.size() == 2) {
        const ZFG_PortEntry& other = &ends[0] == open ? ends[1] : ends[0];
        q.p[2] = open->point;
        m_riserLeg = tagRPT3{0, 0, open->point.z > other.point.z ? 1.0 : -1.0};
        m_needPicks = 2;
      }
    }
    // An open end of a member: the point comes onto the end, the line runs out of the member.
    *out = tagRPT{q.p[2].x, q.p[2].y};
    layRef(acsbEndBody(node, q.p[2], q.p[0]), q.p[2]);
    if (takesSize) AdoptMemberSizes(q);
    // A section shows the end in its own frame, not in the plan the fitting is turned in.
    if (!first && !m_viewSection) CaptureTwistAngle(q.p[0], q.p[2], *out);
    AdoptLevel(q.p[2].z, first);
  } else if (node && hit == ZFG_SIZE_PORT && bfigHandleID(node) == 0x50120) {
    // Equipment: the ports of the part's kind, of the current usage (or of none), nearest first.
    const std::vector<ZFG_PortEntry> ports = accPortList(node);
    const uint8_t usage = acsbWantedUsage(m_sheet, m_pipe, m_round);
    const ZFG_PortEntry* tap = nullptr;
    double best = std::numeric_limits<double>::max();
    for (const ZFG_PortEntry& e : ports) {
      if ((e.family == kPipeFamily) != m_pipe) continue;
      if (e.usage != kUsageUnset && e.usage != usage) continue;
      const double d = planDistance(e, *picked);
      if (d < best) best = d, tap = &e;
    }
    if (!tap && !ports.empty()) {
      // None of the part's kind: the nearest port of any kind, when the user wants it.
      const ZFG_PortEntry* nearest = nullptr;
      best = std::numeric_limits<double>::max();
      for (const ZFG_PortEntry& e : ports) {
        const double d = planDistance(e, *picked);
        if (d < best) best = d, nearest = &e;
      }
      bdspVivid(node, 0x10001, 0);
      const char* inserts[] = {"\n", nullptr};
      const int answer = bmsgSet(0x50040079, 4, inserts, 0) ? bmsgDispMsgBox(0) : 0;
      bdspVivid(node, 0x10000, 0);
      if (answer == IDYES) tap = nearest;
    }
    if (tap) {
      *out = tagRPT{tap->point.x, tap->point.y};
      layRef(tap->body, tap->point);
      // A rectangular duct port gives width and height; any other port its first size.
      // A sleeve or box keeps its own.
      if (IsSleeve() || !takesSize) {
        // (its level only)
      } else if (m_pipe || m_round) {
        if (tap->size1 > 0) m_W = tap->size1;
      } else if (tap->size1 > 0) {
        m_W = tap->size1;
        m_H = tap->family == 0 && tap->round == 0 && tap->size2 > 0 ? tap->size2 : tap->size1;
      }
      if (m_bar) {
        m_bar->m_W = m_W;
        m_bar->m_H = m_H;
        m_bar->ShowValues();
      }
      AdoptLevel(tap->point.z, first);
    }
  }
  // A later pick comes onto the line the first pick laid.
  if (!laid && hadRef) *out = Squared(*out);
  if (riserBefore && riserBefore == m_riserPick && !IsSleeve() && !m_pipe && !m_round) {
    // The riser an earlier pick met: this pick gives the part the points that order its sizes.
    std::vector<tagRPT3> pts = m_posPt;
    pts.push_back(PlacePoint(*out));
    // An elbow on the riser's end is made on its corner and legs, not on its picks.
    if (OnRiserLeg() && !m_posPt.empty() && !RiserLegFrame(m_posPt.front(), pts.back(), &pts)) pts.clear();
    if (!pts.empty() && TapVectorOrder(*riserBefore, pts, &m_W, &m_H) == 1 && m_bar) {
      m_bar->m_W = m_W;
      m_bar->m_H = m_H;
      m_bar->ShowValues();
    }
    m_riserPick.reset();
  }
  RefreshBar();
  return out;
}

tagRPT3* acsbPlacePoint(ACC_CBsubset1* o, tagRPT3* out, tagRPT* given, int first) {
  tagRPT at = *given;
  if (o->StandsOnRun()) o->ResolvePick(&at, given, first);
  else if (!o->IsArea() && AGB_sCSys.atkbMode == 1) o->ResolveRunPick(&at, given, first);
  *out = o->PlacePoint(at);
  return out;
}
