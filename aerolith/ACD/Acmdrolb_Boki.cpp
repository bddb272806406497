// Route library: the size annotation of a new straight member and the upkeep of annotations
// after members were rebuilt (flexible members segment by segment, leaders of saved groups).
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "aclLinkChknBziBokiDraw.h"
#include "Acmdrolb.h"
#include "AcmdRouteHost.h"
#include "corekit.h"
#include "figstore.h"
#include "member_msgs.h"
#include "zgb_bokistr.h"
#include "ACC_FigNode.h"
#include "codekit.h"

// Places size annotations on straight and flexible members and renews them after a rebuild.
// acmdUpdateMemberBoki tests whether a line may carry an annotation and creates it;
// acmdUpdateFlexMemberBoki first clears what a segment had, then calls it with the segment index
// as group number. That number, kept in the annotation's record, ties an annotation to its segment
// on the next pass. acmdReconnectBokiLeads creates nothing: it points the leaders of saved
// annotations at a rebuilt member and has them checked and drawn.
static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_Boki");

namespace {

bool straightOrFlex(B_FigNode* m) {
  void* one = reinterpret_cast<void*>(1);
  return bobjSend(m, ZFG_MSG_IS_STRAIGHT, one) != 0 || bobjSend(m, ZFG_MSG_IS_STRAIGHT2, one) != 0;
}

// Leader data of an annotation: its record, or false when it has none.
bool leadData(B_FigNode* text, ZBO_BokiRec* out) {
  struct {
    void* data = nullptr;
    int32_t zero = 0;
  } q;
  if (bobjSend(text, ZBO_MSG_LEAD_DATA, &q) != 0 || !q.data) return false;
  // The message hands over a heap block. Its content is copied and the block freed here, so
  // callers have nothing to release.
  std::memcpy(out, q.data, sizeof *out);
  std::free(q.data);
  return true;
}

}  // namespace

void acmdUpdateMemberBoki(B_FigNode* member, tagRVCT3* line, int group, int noCone) {
  if (!member || !line || !bfigIsAlive(member)) return;
  BGB_CZum* zum = bfigGetNodeZum(member);
  const ZGB_CShoki* shoki = acmdShokiOf(nullptr);
  if (!zum || !shoki || shoki->general.bokiOn == 0) return;
  bool flex = bobjSend(member, ZFG_MSG_IS_STRAIGHT2, reinterpret_cast<void*>(1)) != 0;
  if (!straightOrFlex(member) || acmdReadMemberAttr(zum, member) != 1) return;
  tagRVCT3 up{{0, 0, 0}, {0, 0, 1}};
  double ang = lfig3dGetVctVctAng(line, &up);
  // A line along the z axis has no extent in plan to write along.
  if (lfigCmprAng(ang, 0) == 0 || lfigCmprAng(ang, 180) == 0) return;
  uint8_t sysClass = 0, category = 0, subKind = 0;
  int16_t usage = 0;
  acmdGetMemberRouteAttr(member, tagRPT{line->s.x, line->s.y}, &sysClass, &category, &usage, &subKind);
  tagRPT a{line->s.x, line->s.y}, b{line->e.x, line->e.y};
  // The limit is taken in plan and grows with the scale denominator: with scaleDen 50, a line
  // shorter than 20 * 50 = 1000 gets no annotation.
  if (lfigCmpr1D(lfigLengPtPt(&a, &b), 20.0 * zum->scaleDen) < 0) return;
  Z_CBokiBziCone cones(member);
  if (cones.GetConeCnt(1, -1) >= 16) return;
  bool coned = false;
  if (!noCone) {
    // If the first annotation is an automatic one of this group with its cone field set, the new
    // one is made with coneFlag 0.
    B_FigNode* first = cones.GetCone(0);
    ZBO_BokiRec r{};
    if (first && leadData(first, &r) && r.group == group && r.cone && bobjSend(first, ZBO_MSG_IS_MANUAL, nullptr) == 0)
      coned = true;
  }
  tagACD_TextPlaceParm p;
  p.kind = 2;
  p.member = member;
  p.shoki = shoki;
  p.x = (a.x + b.x) * 0.5;
  p.y = (a.y + b.y) * 0.5;
  p.mode4 = 4;
  // The text takes the format of the drawing's annotation text settings (their size type).
  p.sizeType = static_cast<int32_t>(ZGB_CBoki_String_Attr(shoki).GetSzType() & 0xFF);
  p.coneFlag = (noCone || coned) ? 0 : shoki->general.bokiOn;
  p.flags[0] = 0;
  p.flags[1] = 1;
  p.flags[2] = 1;
  p.group = static_cast<uint8_t>(group);
  if (flex) {
    p.planLine = tagRLINE{a, b};
    p.lineFlags[0] = p.lineFlags[1] = 1;
    // Keeps the text from reading upside down: 135 becomes -45, 300 becomes -60, 270 becomes 90
    // and 90 stays.
    double t = lfigGetPtPtAng(&a, &b);
    if (t > 270) t -= 360;
    else if (t > 90) t -= 180;
    p.angle = t;
  }
  ACC_CMainDataGuard guard(1, 1);
  bobjCreate(bfigGetNodeSheet(member), 0x50070, ZBO_CREATE_SIZE, &p, 1);
}

void acmdUpdateFlexMemberBoki(B_FigNode* member, int16_t zid, void* buffer, const int* segment, B_FigNode* oldText,
                              int skipRedraw, int32_t value) {
  (void)zid;
  if (!member || !bfigIsAlive(member) || bobjSend(member, ZFG_MSG_IS_STRAIGHT2, reinterpret_cast<void*>(1)) == 0)
    return;
  const ZGB_CShoki* shoki = acmdShokiOf(bfigGetNodeZum(member));
  if (!skipRedraw) zboLinkFlexBziBokiDraw(member, value, shoki ? shoki->general.bokiOn : 0, buffer, segment);
  int plain = 0;
  if (oldText && bfigIsAlive(oldText)) {
    // Has to be read before the node is deleted. An automatic old text gives 1, which is later
    // passed on as noCone; with no old text it stays 0.
    plain = bobjSend(oldText, ZBO_MSG_IS_MANUAL, nullptr) == 0 ? 1 : 0;
    bobjDelete(oldText, 0);
  }
  std::vector<tagRPT3> pts = accFigPoints(member);
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    // A null segment means all of them. Four points give segments 0 to 2, and *segment == 1 renews
    // just the stretch from pts[1] to pts[2].
    if (segment && *segment != static_cast<int>(i)) continue;
    // The segment's lead annotation is made anew: the one the segment had goes first (an
    // annotation placed by hand stays, and the segment then gets none besides it).
    bool byHand = false;
    const Z_CBokiBziCone cones(member);
    // Collected first and deleted after the loop, so that the cones are not walked while their
    // nodes go away.
    std::vector<B_FigNode*> old;
    for (int k = 0; k < cones.GetCnt(); ++k) {
      B_FigNode* t = cones.GetCone(k);
      ZBO_BokiRec r{};
      if (!t || !bfigIsAlive(t) || !zboBokiRecord(t, &r) || r.group != static_cast<uint8_t>(i)) continue;
      if (r.kind != ZBO_ITEM_SIZE && r.kind != ZBO_ITEM_USAGE) continue;
      if (r.manual) byHand = true;
      else old.push_back(t);
    }
    for (B_FigNode* t : old) bobjDelete(t, 0);
    if (byHand) continue;
    tagRVCT3 seg{pts[i], pts[i + 1]};
    acmdUpdateMemberBoki(member, &seg, static_cast<int>(i), plain);
  }
}

// Passes its arguments on to the flexible update and does not delete the member itself; 0 means it
// was null, dead or not flexible.
int acmdDeleteMemberAndBoki(B_FigNode* member, int16_t zid, void* data, const int* segment, B_FigNode* other,
                            int flag, int32_t show) {
  if (!member || !bfigIsAlive(member) || bobjSend(member, ZFG_MSG_IS_STRAIGHT2, reinterpret_cast<void*>(1)) == 0)
    return 0;
  acmdUpdateFlexMemberBoki(member, zid, data, segment, other, flag, show);
  return 1;
}

void acmdReconnectBokiLeads(ZGB_CShoki* shoki, B_FigNode* member, const tagRPT* viewpoint,
                            std::vector<tagZBO_BokiGroup>* groups, int all, int withData,
                            ZBO_CBokiLeadReConnect* reconnect, void* buffer) {
  if (!member || !bfigIsAlive(member) || bfigHandleID(member) != FIG_KIND_MEMBER) return;
  ACC_CMainDataGuard guard(1, 1);
  bool redraw = false;
  if (groups && !groups->empty()) {
    // The index moves on just when the group stays, since erasing brings the next group to the
    // same place.
    for (size_t g = 0; g < groups->size();) {
      tagZBO_BokiGroup& grp = (*groups)[g];
      bool matched = false, failed = false;
      for (B_FigNode* t : grp.texts) {
        if (!t || !bfigIsAlive(t)) continue;
        // Without all, the first live text decides for its group: if it fails the side test the
        // group stays in the list untouched, otherwise the remaining texts follow untested.
        if (!all && !matched) {
          if (acmdBokiTextOnSide(t, member, viewpoint, 0) == 0) {
            failed = true;
            break;
          }
          matched = true;
        }
        ZBO_BokiRec r{};
        if (!leadData(t, &r)) continue;
        struct {
          B_FigNode* member;
          // Kind in the low bits, group from bit 8 up: kind 2 in group 3 gives 2 | 768 = 770.
          uint32_t word;
          uint8_t one, zero;
          int32_t index;
        } target{member, static_cast<uint32_t>(r.kind | (r.group << 8)), 1, 0, -1};
        bobjSend(t, ZBO_MSG_LEAD_TARGET, &target);
        if (reconnect) reconnect->EntrySetBokiNode(t);
        if (grp.flag > 0) redraw = true;
      }
      if (!all && matched && !failed) groups->erase(groups->begin() + static_cast<long>(g));
      else ++g;
    }
    if (redraw) bobjSend(member, ZBO_MSG_MEMBER_UPDATE, nullptr);
    if (all) groups->clear();
    if (reconnect) reconnect->SetConnect(member);
  }
  // The member's linked annotations are checked and drawn again; after a redraw the drawing
  // switch is held off meanwhile.
  int linked = shoki ? shoki->general.bokiOn : 0;
  void* data = withData ? buffer : nullptr;
  if (shoki && redraw) {
    // The settings object belongs to the caller, so its mode must be put back after the draw or it
    // would stay 0.
    uint8_t saved = shoki->general.bokiMode;
    shoki->general.bokiMode = 0;
    aclLinkChknBziBokiDraw(member, linked, data, 0);
    shoki->general.bokiMode = saved;
  } else {
    aclLinkChknBziBokiDraw(member, linked, data, 0);
  }
}
