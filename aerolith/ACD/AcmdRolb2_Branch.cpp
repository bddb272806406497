// Branch fitting creators of round ducts and pipes: the right-angle branch piece (kind 92), the
// 45-degree branch piece (42) and the tee (93, and its 45-degree form 43).
#include <cstring>
#include <string>
#include "AcmdRolb2.h"
#include "AcmdRolb2_Frame.h"
#include "AcmdRootDrv.h"
#include "AcmdRootSvc.h"
#include "AcmdRouteHost.h"
#include "Acmdrolb.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "partengine.h"
#include "ventui.h"
#include "AcmdRootData.h"
#include "AcmdRootContext.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

// Makes one branch fitting at the point where a branch line starts, for round duct, refrigerant,
// pipe and drain runs. The creators generated at the end pack their arguments into one call record
// for makeBranch. It sets up the frame and the joint-family scope, has branchCode compose the part
// code from run kind, settings and family, then fills in sizes and points. The outcome is either a
// preview or a created part. Both write lines and sizes back through the caller's pointers, so
// these are input and output.
enum class Piece { B92, B42, T93 };

// The creator macro fills this by position, so the field order must match its brace list. Copying
// the record copies only pointers and the context reference; writes still reach the caller's lines
// and sizes.
struct BranchCall {
  BGB_CSheet* sheet;
  tagRVCT3* mainLine;
  tagRVCT3* branchLine;
  tagACD_RouteSize* mainSize;
  tagACD_RouteSize* branchSize;
  B_CListForm* list;
  int addFlag;
  int32_t mode;
  uint8_t runKind;
  uint8_t representation;
  tagACD_RootContext& ctx;
  int8_t sysKind;
  int16_t usage;
  ZFG_CHGroupAttInf* groupAttr;
};

bool samePoint(const tagRPT3& a, const tagRPT3& b) { return a.Sub(b).Length() < 0.001; }

// The branch line's start must lie inside the main line with room to spare: an end it starts
// at, or the side it lies beyond, is moved 100 further out.
void tidyMainLine(tagRVCT3* mainLine, const tagRPT3& branchStart) {
  tagRVCT3 reversed{mainLine->e, mainLine->s};
  // Measuring from the far end moves the start outwards: for a main line from 0 to 1000 with the
  // branch at 0, the reversed line gives 1000 - 1100 = -100.
  if (samePoint(branchStart, mainLine->s)) acmdRouteUnitDirection(&reversed, reversed.Length() + 100, &mainLine->s);
  else if (samePoint(branchStart, mainLine->e)) acmdRouteUnitDirection(mainLine, mainLine->Length() + 100, &mainLine->e);
  tagRPT3 d = mainLine->Vector();
  const double l = d.Length();
  // A main line without length has no direction, and the division below would be by zero.
  if (l <= 0) return;
  d = {d.x / l, d.y / l, d.z / l};
  const tagRPT3 w = branchStart.Sub(mainLine->s);
  // Signed distance of the branch start along the main line, measured from its start. With t = -50
  // the foot lies 50 before the start, and the new start goes 100 beyond that, at -150.
  const double t = w.x * d.x + w.y * d.y + w.z * d.z;
  const tagRPT3 foot = mainLine->s.Add({d.x * t, d.y * t, d.z * t});
  if (t < 0) mainLine->s = foot.Add({-d.x * 100, -d.y * 100, -d.z * 100});
  else if (t > l) mainLine->e = foot.Add({d.x * 100, d.y * 100, d.z * 100});
}

// The radius value of pipe branch pieces: 1 for the branch-tee form, else the settings byte.
uint8_t radiusValue(const ACD_CRouteFitFrame& f, bool shoeTee) {
  if (shoeTee && acmdRouteUseShoeTee(f.usage)) return 1;
  const ZGB_CPipeYoto* row = f.Row();
  // Without a usage row the code counts as 0, which selects the drain branch setting.
  const uint8_t code = row ? row->code : 0;
  const bool basic = code == 0 || code == 1 || code == 24 || code == 28;
  return basic ? f.shoki->general.drainBranch : f.shoki->general.pipeTee;
}

// The family is read afresh on each call, so a second call after a family switch gives a different
// code. Round duct and refrigerant codes are fixed and ignore it.
std::string branchCode(const BranchCall& c, const ACD_CRouteFitFrame& f, Piece piece, bool* fromMachineRoom) {
  *fromMachineRoom = false;
  const std::string family = f.Family();
  switch (piece) {
    case Piece::B92: {
      if (c.runKind == ACD_RUN_ROUND) return "DSPID92S00";
      if (c.runKind == ACD_RUN_REFR) return "JREIR92S00";
      char code[16] = {0};
      if (acmdMachineRoomOption() && f.shoki->general.machineRoomBranch == 1 && acmdRouteTeeCode(code, 0, f.shoki)) {
        *fromMachineRoom = true;
        return code;
      }
      const uint8_t r = radiusValue(f, true);
      const bool sizes = c.mainSize->size1 != 0 && c.mainSize->size2 != 0;
      // The FR forms are used in design mode 0, or in other modes once both main sizes are set;
      // otherwise the plain S00 or L00 form is taken.
      if (AGB_sCSys.GetSekkeiMode() == 0 || sizes) return family + "T92" + (r == 1 ? "SFR" : "LFR");
      return family + "T92" + (r == 1 ? "S00" : "L00");
    }
    case Piece::B42:
      if (c.runKind == ACD_RUN_ROUND) return "DSPID42S00";
      if (c.runKind == ACD_RUN_REFR) return "JREIR42S00";
      return family + "T42" + (radiusValue(f, false) == 1 ? "S00" : "L00");
    case Piece::T93:
      if (c.runKind == ACD_RUN_ROUND) return "DSPID93S00";
      if (c.runKind == ACD_RUN_PIPE) return family + "T93" + (f.shoki->general.pipeTee == 1 ? "S00" : "L00");
      {
        char beside[16] = {0};
        B_FigNode* m = c.ctx.run ? c.ctx.run->member[0].node : nullptr;
        // Index 5 is the first digit after a four-character family and the T, so a first run
        // member with a T42 code turns this tee into a T43.
        const bool at45 = m && zfigBziGetBziCode(m, beside) && beside[5] == '4';
        return family + (at45 ? "T43" : "T93") + (f.shoki->general.drainBranch == 1 ? "S00" : "L00");
      }
  }
  return {};
}

int makeBranch(BranchCall c, Piece piece) {
  if (!c.sheet || !c.mainLine || !c.branchLine || !c.mainSize || !c.branchSize) return 0;
  if (c.runKind == ACD_RUN_RECT && piece != Piece::T93) return 0;
  tagACD_RootData* v = &acmdRouteFitState(c.ctx);
  if (piece != Piece::T93) tidyMainLine(c.mainLine, c.branchLine->s);
  ACD_CRouteFitFrame f;
  if (!f.Init(c.sheet, c.runKind, c.representation, c.mode)) return 0;
  f.Usage(c.sysKind, c.usage);
  const bool pipe = c.runKind == ACD_RUN_PIPE || c.runKind == ACD_RUN_DRAIN;
  // Runs other than pipe and drain have no joint size. A negative value in the route state means
  // no switching: it is left alone, and the scope then gets no settings.
  const int16_t jointSize = pipe ? c.mainSize->size1 : -1;
  if (v->jointSize >= 0) v->jointSize = jointSize;
  // Must stand before the code is built, because branchCode reads the family that the scope may
  // have switched.
  ACD_CRouteJointScope scope(v->jointSize >= 0 ? f.shoki : nullptr, jointSize, f.usage);

  bool machineRoom = false;
  std::string code = branchCode(c, f, piece, &machineRoom);
  f.attr.flag14 = 0;
  f.attr.flag15 = piece == Piece::B92 ? 1 : 0;
  f.attr.levelRef = 0;
  f.attr.flag466 = 1;
  f.attr.flag465 = 1;
  f.attr.refrSingle = 0;
  const uint8_t sizeKind = c.runKind == ACD_RUN_RECT ? static_cast<uint8_t>(ACD_RUN_ROUND) : c.runKind;
  // Slots 0 and 1 carry the main line's two ends, 2 and 3 the branch side.
  for (int k = 0; k < 2; ++k) f.SetSlot(sizeKind, k, *c.mainSize);
  for (int k = 2; k < 4; ++k) f.SetSlot(sizeKind, k, *c.branchSize);
  if (pipe)
    for (int k = 4; k < 8; ++k) f.attr.pipe[k] = static_cast<uint16_t>(c.branchSize->size1);

  // Missing-part fallback (not for the machine-room codes).
  if (pipe && !machineRoom && scope.switched && !acmdRouteCodeExists(code)) {
    // The callback composes the code again, so that a changed family shows up in it.
    acmdRouteFallbackCode(&code, &scope, v, [&] { return branchCode(c, f, piece, &machineRoom); });
  }
  f.SetCode(code);

  f.rec.start = c.branchLine->s;
  f.rec.pts[0] = c.mainLine->s;
  f.rec.pts[1] = c.mainLine->e;
  if (piece == Piece::T93) {
    // The opposite leg: for the 45-degree tee the branch turned half a turn about the main line,
    // otherwise the branch reflected through its start.
    tagRPT3 opposite;
    // Position 4 relies on a four-character family, as in ABCDT43S00.
    if (code.compare(4, 3, "T43") == 0) {
      tagRVCT3 branch = *c.branchLine, turned;
      lmtrans3dPush();
      lmtrans3dSetTurn(c.mainLine, 180);
      lmtrans3dSeg(&branch, &turned);
      lmtrans3dPop();
      opposite = turned.e;
    } else {
      acmdRouteMoveLine(&c.branchLine->s, c.branchLine, -c.branchLine->Length(), &opposite);
    }
    f.rec.pts[2] = opposite;
    f.rec.pts[3] = c.branchLine->e;
    f.rec.segCount = 4;
  } else {
    f.rec.pts[2] = c.branchLine->e;
    f.rec.segCount = 3;
  }
  f.rec.flag552 = 0;

  // The preview may adjust points and sizes in the frame, so they are copied back from there and
  // no part is created.
  if (c.mode == 1 || c.mode == 4) {
    if (!f.Preview(c.ctx, c.list, c.addFlag, 0, c.runKind)) return 0;
    *c.mainLine = {f.rec.pts[0], f.rec.pts[1]};
    *c.branchLine = {f.rec.start, f.rec.pts[2]};
    if (c.runKind == ACD_RUN_REFR) {
      // This value was set to 0 above, so 16 or 17 here comes from the preview. It selects which
      // diameter array supplies the single size for both lines; the second size is cleared.
      if (f.attr.refrSingle == 16 || f.attr.refrSingle == 17) {
        const double d = f.attr.refrSingle == 16 ? f.attr.refr1[0] : f.attr.refr2[0];
        c.mainSize->sizeA = c.branchSize->sizeA = d;
        c.mainSize->sizeB = c.branchSize->sizeB = 0;
      } else {
        *c.mainSize = f.Slot(c.runKind, 0);
        *c.branchSize = f.Slot(c.runKind, 2);
      }
    } else {
      *c.mainSize = f.Slot(sizeKind, 0);
      *c.branchSize = f.Slot(sizeKind, 2);
    }
    return 1;
  }
  B_FigNode* node = f.Create(c.ctx.run);
  if (!node) return 0;
  ACD_CRouteFitFrame::GiveGroup(node, c.groupAttr);
  ACD_CRouteFitFrame::Join(node);
  const std::vector<tagRPT3> o = ACD_CRouteFitFrame::Outline(node);
  // The outline starts with the branch point, followed by the two main ends and then the third
  // leg. A shorter outline leaves the caller's lines as they are.
  if (o.size() >= 4) {
    *c.mainLine = {o[1], o[2]};
    *c.branchLine = {o[0], o[3]};
  }
  // Sizes are read from the finished part, end 1 for the main line and end 3 for the branch, so
  // the caller gets what was really made.
  acmdRouteFitReadEnd(node, 1, c.mainSize);
  acmdRouteFitReadEnd(node, 3, c.branchSize);
  return 1;
}

}  // namespace

// The three creators share their parameters and differ only in the piece they make.
#define ACMD_ROUTE_BRANCH_CREATOR(name, piece)                                                                     \
  int name(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* mainLine, tagRVCT3* branchLine,                 \
           tagACD_RouteSize* mainSize, tagACD_RouteSize* branchSize, B_CListForm* list, int addFlag,             \
           int32_t passMode, uint8_t runKind, int, uint8_t representation, int8_t sysKind, int16_t usage,        \
           ZFG_CHGroupAttInf* groupAttr) {                                                                        \
    return makeBranch({sheet, mainLine, branchLine, mainSize, branchSize, list, addFlag, passMode, runKind,      \
                       representation, ctx, sysKind, usage, groupAttr},                                          \
                      piece);                                                                                     \
  }

ACMD_ROUTE_BRANCH_CREATOR(acmdRouteMakeFitting92, Piece::B92)
ACMD_ROUTE_BRANCH_CREATOR(acmdRouteMakeFitting42, Piece::B42)
ACMD_ROUTE_BRANCH_CREATOR(acmdRouteMakeFitting93, Piece::T93)
