// Route panel values from a picked member: the panel takes over the member's size and sets the
// level of the new run so that it lines up with the member (at its end, on its side, on a
// fitting, on a support, or at the current level); in machine-room mode a pick on a chain of
// joint parts is moved along the chain to its pipe; and the hanging length of supports.
#include <cmath>
#include <cstring>
#include <string>

#include "ACC_Geom.h"
#include "ACD_ROT1.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Relayout.h"
#include "AcmdRootLib.h"
#include "AcmdRouteHost.h"
#include "codekit.h"
#include "figstore.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "syskit.h"
#include "ventlib.h"
#include "ventui.h"
#include "zbzi.h"
#include "AcmdRootMember.h"
#include "AcmdRunKind.h"

namespace {

// Gives an empty string when the part has no code, so comparisons with the fixed codes simply
// fail. Only a to z are raised, which makes those comparisons blind to case.
std::string upperCode(B_FigNode* node) {
  char code[16] = {0};
  if (!zfigBziGetBziCode(node, code)) return {};
  std::string c(code);
  for (char& ch : c) ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
  return c;
}

// The figure kind sits in the low 16 bits of the handle ID. Null and dead nodes are turned away
// before the handle is read.
bool memberPart(B_FigNode* node) {
  if (!node || !bfigIsAlive(node)) return false;
  const uint32_t k = bfigHandleID(node) & 0xFFFF;
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600;
}

// The panel's level edit, its value and the output.
void writeLevel(ACD_ROT1* panel, double v, double* out) {
  // The panel is optional here: without one, the level still goes to the output.
  if (panel) {
    panel->level = v;
    panel->SetFieldValue(IDC_ROT1_FL, v, 0, nullptr);
  }
  if (out) *out = v;
}

// Keeps the panel's stored value and its edit control in step; changing just one would leave the
// panel showing a size that the run does not use.
void writeSize(ACD_ROT1* panel, int ctl, double* field, double v) {
  *field = v;
  panel->SetFieldValue(ctl, v, 0, nullptr);
}

// A cap-family part other than the cap itself: the joint parts of a machine-room chain.
bool chainPart(B_FigNode* node) { return memberPart(node) && acmdRouteIsJointFamilyPart(node); }

// One step of the chain walk from a member through its end `end`: the next member and the end
// it leaves by; false when the walk stops.
bool stepChain(B_FigNode** cur, int16_t* end, int16_t* lastEnd) {
  ZBA_ConnEntry e{};
  if (!acmdGetMemberEndConnect(*cur, *end, &e)) return false;
  // The connection entry holds an id, which is looked up in the drawing of the current part. A
  // lookup that finds nothing ends the walk before any of the caller's values change.
  B_FigNode* next = bfigNode(bfigGetNodeZum(*cur), static_cast<uint32_t>(e.id));
  if (!next) return false;
  *lastEnd = e.hisEnd;
  *cur = next;
  // A pipe is tested for first because it is the goal of the walk. `end` is not turned round in
  // this case, so the caller has to stop here and not step again.
  if (bobjSend(next, ZFG_MSG_IS_PIPE_MEMBER, nullptr) == 1) return true;
  if (!chainPart(next)) return false;
  // Ends count from 0 in the connection entries: the walk goes on through the other end.
  if (e.hisEnd == 0) *end = 1;
  else if (e.hisEnd == 1) *end = 0;
  else return false;
  return true;
}

}  // namespace

// Works from two scaled heights, that of `seg.e` and that of `further`; the part's code decides
// which one counts. A null record, a node that is not a live member and an unlisted code give 0.
double acmdSupportHangLength(tagACD_RootMember* end) {
  if (!end || !memberPart(end->node)) return 0;
  const std::string c = upperCode(end->node);
  const double first = accScaleByView3(end->seg.e.z, end->sheet);
  const double second = accScaleByView3(end->further.z, end->sheet);
  if (c == "DSNTBRKTL0" || c == "DSNTSIJIL0") return first;
  if (c == "DSNTUKEKL0") return second;
  if (c == "DSNTSIJIC0" || c == "DSNTUKEKC0") {
    // A channel whose leg rises from its bar carries the run on its top: the height of its
    // section is added.
    double v = c == "DSNTSIJIC0" ? first : second;
    Z_CBziComn part(end->node);
    // With DSNTSIJIC0, heights of 300 and 500 and a section of 50, the result is 350. Were the
    // second height 200, the section would not be added and the result would stay 300.
    if (first < second && (part.GetPartFlag() & 0x20)) v += accScaleByView3(part.GetGbxDataEx(0), end->sheet);
    return v;
  }
  return 0;
}

// Fills the plan rectangle around the support's bar. Points 0 and 1 lie on one side of the axis
// and 2 and 3 on the other, each pair from the first end to the second, so the outline runs 0, 1,
// 3, 2. On false, `top` is left as it was.
bool acmdSupportFootprint(const tagACD_RootMember* end, tagRPT top[4]) {
  if (!end || !top || !memberPart(end->node)) return false;
  const tagACD_RootMember& m = *end;
  Z_CBziComn part(m.node);
  if (!(part.GetPartFlag() & 0x20)) return false;
  const double half = accScaleByView3(part.GetGbxDataEx(1) * 0.5, m.sheet);
  const tagRPT3 a = m.seg.e;
  // The bar's second end is `seg2.e` when that lies at the same height as the first end, otherwise
  // `further`.
  const tagRPT3 b = lfigCmpr1D(m.seg.e.z, m.seg2.e.z) == 0 ? m.seg2.e : m.further;
  tagRSEG axis{{a.x, a.y}, {b.x, b.y}};
  // Two ends that coincide in plan give no direction to turn into the crosswise one.
  if (lfigCmpr0D(std::hypot(b.x - a.x, b.y - a.y)) == 0) return false;
  axis.Turn(axis.s, 90);
  const tagRVCT3 across{{axis.s.x, axis.s.y, 0}, {axis.e.x, axis.e.y, 0}};
  const tagRPT3 ends[2] = {{a.x, a.y, 0}, {b.x, b.y, 0}};
  tagRPT3 c[4];
  acmdRoutePointAlong(&ends[0], &across, half, &c[0]);
  acmdRoutePointAlong(&ends[1], &across, half, &c[1]);
  acmdRoutePointAlong(&ends[0], &across, -half, &c[2]);
  acmdRoutePointAlong(&ends[1], &across, -half, &c[3]);
  for (int i = 0; i < 4; ++i) top[i] = tagRPT{c[i].x, c[i].y};
  return true;
}

// Mode 2 leaves the panel's level alone and only hands a level back through `level`, but picks 3
// and 5 still copy sizes to the panel in that mode. Pick types without a case change nothing.
void acmdRoutePanelFromMember(int pickType, int mode, tagACD_RootMember* end, ACD_ROT1* panel, double* level,
                              int baseLevel) {
  if (!end || !panel) return;
  const double r = acmdSheetScaleRatio(end->sheet);
  const double z = end->seg.e.z;
  const int ref = panel->levelRef;
  const uint8_t align = acmdCurAlignment();
  const int kind = panel->runKind;
  // Sets the level: the reference moves it by half of h unless only computed.
  auto setLevel = [&](double v, double h) {
    if (mode != 2) {
      // A level of 2500 with a height of 300 becomes 2650 for reference 1 and 2350 for reference
      // 2.
      if (ref == 1) v += h / 2;
      else if (ref == 2) v -= h / 2;
      writeLevel(panel, v, level);
    } else if (level) {
      *level = v;
    }
  };
  switch (pickType) {
    case 3: {
      double s = 0;
      switch (kind) {
        case 0:
          if (end->runKind != ACD_RUN_RECT) {
            // Brings the edges of the run and the member into line. With `size1` 400 at level
            // 2500, a panel height of 300 and reference 0, `d` is 50: alignment 1 gives 2550, so
            // both tops lie at 2700, and alignment 2 gives 2450, so both undersides lie at 2300.
            const double d = (end->size.size1 - panel->height) / 2;
            s = align == 1 ? -d : align == 2 ? d : 0;
          } else {
            // The sizes are taken over before the level is set below, because the reference shift
            // there uses the panel's new height.
            writeSize(panel, IDC_ROT1_W, &panel->width, end->size.size1);
            writeSize(panel, IDC_ROT1_H, &panel->height, end->size.size2);
          }
          break;
        case 1:
          if (end->runKind == ACD_RUN_ROUND) writeSize(panel, IDC_ROT1_D, &panel->diameter, end->size.size1);
          break;
        case 2:
        case 3:
          if (end->runKind == ACD_RUN_PIPE || end->runKind == ACD_RUN_DRAIN) panel->SetPipeSize(end->size.size1);
          break;
        case 4:
          if (end->runKind == ACD_RUN_REFR) {
            panel->SetValueByCtrl(IDC_ROT1_GAS, end->size.sizeA, 1);
            panel->SetValueByCtrl(IDC_ROT1_LIQUID, end->size.sizeB, 1);
          }
          break;
        default: break;
      }
      // Heights within 0.0002 of zero count as zero; others are divided by the sheet's scale
      // ratio.
      const double base = std::fabs(z) <= 0.0002 ? 0 : z / r;
      setLevel(base - s, panel->height);
      break;
    }
    // Here the size travels the other way: the panel's values go into the end record's `runSize`,
    // and the panel's own sizes stay as they are.
    case 4: {
      bool sideCorrection = false;
      switch (kind) {
        case 0: {
          end->runSize.size1 = static_cast<int16_t>(panel->width);
          end->runSize.size2 = static_cast<int16_t>(panel->height);
          const ZGB_CShoki* shoki = acmdShokiOf(end->sheet ? end->sheet->zum : nullptr);
          sideCorrection = end->runKind == ACD_RUN_RECT && shoki && shoki->general.rectTakeOff == 2;
          break;
        }
        case 1: end->runSize.size1 = end->runSize.size2 = static_cast<int16_t>(panel->diameter); break;
        case 2:
        case 3: end->runSize.size1 = end->runSize.size2 = static_cast<int16_t>(panel->pipeSize); break;
        case 4:
          end->runSize.sizeA = panel->gasSize;
          end->runSize.sizeB = panel->liquidSize;
          break;
        default: break;
      }
      if (mode == 2) {
        if (level) *level = z;
        break;
      }
      const double H = panel->height;
      double v = z / r;
      if (ref == 1) v += H / 2;
      else if (ref == 2) v -= H / 2;
      const tagRPT a{end->figAxis.s.x, end->figAxis.s.y}, b{end->figAxis.e.x, end->figAxis.e.y};
      // A member whose axis ends coincide in plan stands upright and has no upper or lower side to
      // line up with, so it gets no correction. Otherwise a member of 400 and a run of 300 move
      // the level by 50.
      if (sideCorrection && !lchkposPtPt(&a, &b)) {
        const double d = (end->size.size2 - H) / 2;
        if (align == 1) v += d;
        else if (align == 2) v -= d;
      }
      writeLevel(panel, v, level);
      break;
    }
    case 5: {
      switch (kind) {
        case 0:
          end->runSize.size1 = static_cast<int16_t>(panel->width);
          end->runSize.size2 = static_cast<int16_t>(panel->height);
          break;
        case 1:
          // The member's diameter is adopted first, so that `runSize` on the next line already
          // receives it.
          if (end->runKind == ACD_RUN_ROUND) writeSize(panel, IDC_ROT1_D, &panel->diameter, end->size.size1);
          end->runSize.size1 = end->runSize.size2 = static_cast<int16_t>(panel->diameter);
          break;
        case 2:
        case 3:
          if (end->runKind == ACD_RUN_PIPE || end->runKind == ACD_RUN_DRAIN) panel->SetPipeSize(end->size.size1);
          end->runSize.size1 = end->runSize.size2 = static_cast<int16_t>(panel->pipeSize);
          break;
        case 4:
          if (end->runKind == ACD_RUN_REFR) {
            panel->SetValueByCtrl(IDC_ROT1_GAS, end->size.sizeA, 1);
            panel->SetValueByCtrl(IDC_ROT1_LIQUID, end->size.sizeB, 1);
          }
          end->runSize.sizeA = panel->gasSize;
          end->runSize.sizeB = panel->liquidSize;
          break;
        default: break;
      }
      double v = z / r;
      if (mode == 2) {
        if (level) *level = v;
        break;
      }
      // This is half of the member's own `size2`, not of the panel's height as in the picks above;
      // 125 gives 62.
      const int half = end->size.size2 / 2;   // the fraction dropped
      if (ref == 1) v += half;
      else if (ref == 2) v -= half;
      writeLevel(panel, v, level);
      break;
    }
    case 11:
      if (mode != 2) {
        double m = 0;
        if (kind == 0) {
          m = panel->height;
        } else if (kind == 1) {
          m = panel->diameter;
        } else if (kind == 2 || kind == 3) {
          const ZGB_CShoki* shoki = acmdShokiOf(end->sheet ? end->sheet->zum : nullptr);
          const int16_t usage = acmdCurUsage(0);
          // The usage is checked against the table's range before it is used as an index.
          const char* fam = shoki && usage >= 0 && usage < ZGB_PIPE_YOTO_COUNT ? shoki->pipeYoto[usage].pipeFamily : "";
          m = AbzPipeInf::GetGaikeiDBL(fam, panel->pipeSize);
        }
        double t = 0;
        if (acmdIsSupportPart(end->node)) {
          t = acmdSupportHangLength(end);
        } else if (end->node) {
          ZFG_BziCorners box{};
          if (bobjSend(end->node, ZFG_MSG_CORNERS, &box) == 0) {
            // Starting from the first corner, not from 0, also finds the top of a box that lies
            // wholly below zero.
            t = box.pt[0].z;
            for (const tagRPT3& p : box.pt) t = std::max(t, p.z);
            if (end->sheet && end->sheet->flagB) t = accScaleByView3(t, end->sheet);
          }
        }
        double v;
        // Rounding up keeps the run from sinking into what carries it. With `t` 2400.3, `m` 100
        // and a base level of 0, this gives 2451, while a rectangular run gets 2501 for reference
        // 1 and 2401 for reference 2. Other kinds ignore the reference.
        if (kind != 0 || ref == 0) v = baseLevel + std::ceil(t + m / 2);
        else if (ref == 1) v = std::ceil(t + m) + baseLevel;
        else v = std::ceil(t) + baseLevel;
        writeLevel(panel, v, level);
        break;
      }
      // Reached only in mode 2, where a support pick answers with the current level.
      [[fallthrough]];
    case 0: {
      const double cur = acmdCurLevel();
      if (mode == 2) {
        if (level) *level = cur;
      } else {
        setLevel(cur, panel->height);
      }
      break;
    }
    default: break;
  }
}

// Returns 1 with both the query and the pick code replaced by those of the pipe found. On 0
// neither has been changed, so the caller can go on with the original pick.
int acmdRouteReadPickedMember(tagZFG_BziGetSizeParm* query, int16_t* pickCode) {
  if (!query || !pickCode || !query->node) return 0;
  B_FigNode* member = query->node;
  const ZGB_CShoki* shoki = acmdShokiOf(bfigGetNodeZum(member));
  if (!shoki || !CGB_CSys::GetKikaishitsuOption() || shoki->general.machineRoomBranch != 1 || !chainPart(member))
    return 0;
  B_FigNode* found = nullptr;
  int16_t lastEnd = -1;
  if ((*pickCode == 2 || *pickCode == 3) && (query->endNo == 1 || query->endNo == 2)) {
    B_FigNode* cur = member;
    // The query counts ends from 1 and the connection entries from 0: a pick at end 2 starts the
    // walk through end 1.
    int16_t end = static_cast<int16_t>(query->endNo - 1);
    while (stepChain(&cur, &end, &lastEnd)) {
      if (bobjSend(cur, ZFG_MSG_IS_PIPE_MEMBER, nullptr) == 1) {
        found = cur;
        break;
      }
    }
  } else if (*pickCode == 5) {
    // This pick names no end, so both directions are walked in turn, one part at a time. The pipe
    // fewest parts away wins, and a tie goes to end 0.
    B_FigNode* cur[2] = {member, member};
    int16_t end[2] = {0, 1}, last[2] = {-1, -1};
    bool alive[2] = {true, true};
    while (!found && (alive[0] || alive[1])) {
      for (int k = 0; k < 2 && !found; ++k) {
        if (!alive[k]) continue;
        alive[k] = stepChain(&cur[k], &end[k], &last[k]);
        if (alive[k] && bobjSend(cur[k], ZFG_MSG_IS_PIPE_MEMBER, nullptr) == 1) {
          found = cur[k];
          lastEnd = last[k];
        }
      }
    }
  } else {
    return 0;
  }
  if (!found) return 0;
  // A new size query at the end of the pipe that the chain reached.
  tagZFG_BziGetSizeParm q;
  B_CFormVctPt form;
  // `lastEnd` is the pipe's end that touches the chain and serves as an index into the form's
  // points, hence the range check.
  if (bobjGetForm(found, &form) && lastEnd >= 0 && static_cast<uint32_t>(lastEnd) < form.GetNum()) {
    const tagRPT3 p = form.GetPt(static_cast<uint32_t>(lastEnd));
    q.pt = {p.x, p.y};
  }
  q.zid = query->zid;
  q.sheetWord = query->sheetWord;
  const int16_t answer = zfigBziGetSize(found, 1, 1, &q, nullptr);
  // Only codes 2 and 3, the ones treated as end picks above, are accepted; any other answer leaves
  // the caller's pick standing.
  if (answer != 2 && answer != 3) return 0;
  *pickCode = answer;
  *query = q;
  return 1;
}
