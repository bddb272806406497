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
#include "win32/win32.h"

ACMD_SOURCE_INFO(".\\ACC_Bsubset1_Pick");

namespace {

constexpr uint16_t kPipeFamily = 0x2000;   // connection class of piping ports
constexpr uint8_t kUsageUnset = 254;

double planDistance(const ZFG_PortEntry& e, const tagRPT& p) {
  const tagRPT at{e.point.x, e.point.y};
  return lfigLengPtPt(&at, &p);
}

}  // namespace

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
    m_W = q.sideCode == 2 ? q.height : q.width;
    m_H = q.sideCode == 2 ? q.width : q.height;
  }
  if (m_bar) {
    m_bar->m_W = m_W;
    m_bar->m_H = m_H;
    m_bar->ShowValues();
  }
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
  const int16_t hit = zfigBziGetSize(nullptr, 1, 0, &q, nullptr);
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
