// Route library: the member whose free end the route continues from at a picked point.
#include <cfloat>
#include <cstring>
#include <vector>

#include "ACC_PipeKind.h"
#include "Acmdrolb.h"
#include "AcmdRouteHost.h"
#include "bziattr.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "stepkit.h"
#include "ACC_FigNode.h"
#include "zbzi.h"

namespace {

bool live(B_FigNode* n) { return n && bfigIsAlive(n); }

// Figure point k of a member (the 3-D points after the first 40 bytes of its figure data);
// false for a member without figure data or without such a point.
bool figPoint(B_FigNode* n, int k, tagRPT3* out) {
  if (!live(n) || (n->flags & FIG_NODE_NODATA) || k < 0) return false;
  const std::vector<tagRPT3> pts = accFigPoints(n);
  if (size_t(k) >= pts.size()) return false;
  *out = pts[size_t(k)];
  return true;
}

bool sameHit(const tagBCLB_PickFig& a, const tagBCLB_PickFig& b) {
  return a.fig == b.fig && a.element == b.element && a.index == b.index;
}

// End items of a member by its kind code: the group and the entry size; 0 when the family has
// none that the pick looks at.
uint16_t endGroupOf(uint16_t code, size_t* entry) {
  uint16_t fam = code & 0xF000;
  if (code > 0x6FFF) return 0;
  if (code < 0x1000 || fam == 0x1000 || (code & 0xFF00) == 0x6000 || (code & 0xFF00) == 0x6100) {
    *entry = sizeof(ZBA_DuctEnd);
    return BZA_DUCT_ENDS;
  }
  if (fam == 0x2000 || (code & 0xFF00) == 0x6200) {
    *entry = sizeof(ZBA_PipeEnd);
    return BZA_PIPE_ENDS;
  }
  if (fam == 0x3000) {
    *entry = sizeof(ZBA_ReibEnd);
    return BZA_REIB_ENDS;
  }
  return 0;
}

int16_t word16(const uint8_t* p) { return int16_t(p[0] | (p[1] << 8)); }

}  // namespace

B_FigNode* acmdRoutePickMember(BGB_CSheet* sheet, tagRPT pt) {
  if (!sheet || !sheet->zum) return nullptr;
  const tagRPT3 target{pt.x, pt.y, acmdCurLevel() * acmdSheetScaleRatio(sheet)};
  // 1. The user's conditions are set aside; members are picked element by element.
  BGB_sCSel.SaveActSelCnd();
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
  BGB_sCSel.cnd[0].elementPick = 1;
  BCLB_CPickOut2 pick;
  pick = BCLB_CPickOut2(2);
  pick.Set(sheet->zum->pickWindow, sheet->zum->pickAperture, pt);

  B_FigNode* best = nullptr;
  double bestDist = DBL_MAX;
  B_FigNode* answer = nullptr;
  tagBCLB_PickFig hit, first;
  bool haveFirst = false;
  const tagRVCT3 vertical{{0, 0, 0}, {0, 0, 1}};
  // 2. Hit by hit until the pick-out runs dry or comes round to the first hit again.
  while (!answer && pick.Get(&hit, 0)) {
    if (haveFirst && sameHit(hit, first)) break;
    B_FigNode* f = hit.fig;
    uint32_t kind = bfigHandleID(f);
    BGB_CZum* zum = live(f) ? bfigGetNodeZum(f) : nullptr;
    const bool considered = kind == FIG_KIND_MEMBER && zum && bclbZidExistChk(zum->zid) && live(f);
    const bool straight = considered && bobjSend(f, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) != 0;
    if (considered) {
      if (straight) {
        // 3. A straight member counts only when it stands vertical.
        tagRPT3 a, b;
        if (figPoint(f, 0, &a) && figPoint(f, 1, &b)) {
          tagRVCT3 axis{a, b};
          double ang = lfig3dGetVctVctAng(&vertical, &axis);
          if (lfigCmprAng(ang, 0.0) == 0 || lfigCmprAng(ang, 180.0) == 0) {
            const double e = a.z, g = b.z, z = target.z;
            const bool free0 = zfigBziGetSetuNo(f, 0) == -1, free1 = zfigBziGetSetuNo(f, 1) == -1;
            const bool atE = lfigCmpr1D(z, e) == 0, atG = lfigCmpr1D(z, g) == 0;
            const double lo = e < g ? e : g, hi = e < g ? g : e;
            if (!atE && !atG && lfigCmpr1D(z, lo) > 0 && lfigCmpr1D(z, hi) < 0) {
              answer = f;
            } else if (atE) {
              if (free0 || (atG && free1)) answer = f;
            } else if (atG) {
              if (free1) answer = f;
            } else if (free0 != free1) {
              double d = lfig3dLengPtPt(free0 ? &a : &b, &target);
              if (d < bestDist) bestDist = d, best = f;
            }
          }
        }
      }
    }
    // 4. Fittings and parts: the free end that the picked element names.
    // The element's figure kind decides how its end is found (0x500, 0x5F0 element ranges, 0x600).
    const uint32_t ek = hit.element ? bfigHandleID(hit.element) : kind;
    if (!answer && considered && !straight && (ek == FIG_KIND_MEMBER || ek == 0x5F0 || ek == FIG_KIND_MEMBER_600)) {
      int32_t index = hit.index;
      if (hit.element && (hit.element->kind & 0xFFFF) == 0x170) {
        B_CAEAR<B_FigNode*> kids;
        B_FigNode* parent = reinterpret_cast<B_FigNode*>(hit.element->link & 1 ? 0 : hit.element->link);
        if (parent && bfigGetChildren(parent, &kids) > 0)
          for (uint32_t i = 0; i < kids.GetSize(); ++i)
            if (kids[i] == hit.element) index = int32_t(i);
      }
      uint16_t code = zfigBziGetSubID(f);
      size_t entry = 0;
      uint16_t group = endGroupOf(code, &entry);
      std::vector<uint8_t> items;
      int32_t count = 0;
      if (group && acmdQueryAttrBytes(f, group, &items, &count)) {
        int32_t n = int32_t(items.size() / entry);
        int32_t endNo = 0;
        const bool duct = group == BZA_DUCT_ENDS;
        if (duct && ek != 0x5F0 && bobjSend(f, ZFG_MSG_IS_SINGLE_END, nullptr) != 0 && index == 2) index = 0;
        tagRPT3 elementPt{};
        bool haveElementPt = false;
        if (code == ID_PIPE_FLEX && ek != 0x5F0) {
          if (hit.element && hit.element != f) {
            haveElementPt = figPoint(hit.element, 0, &elementPt);
          } else if (live(f)) {
            // The end of the part whose axis point is the picked index, at its port's point.
            Z_CBzi bzi(f, 1);
            const std::vector<ZFG_PortEntry> ports = accPortList(f);
            for (int i = 0; i < bzi.GetFlngCnt() && size_t(i) < ports.size(); ++i)
              if (bzi.GetCtrNo(i) == index) elementPt = ports[size_t(i)].point, haveElementPt = true;
          }
        }
        for (int32_t i = 0; i < n; ++i) {
          const uint8_t* it = items.data() + size_t(i) * entry;
          int16_t end = word16(it);
          bool match;
          if (ek == 0x5F0) match = index >= it[4] && index <= it[5];
          else if (code == ID_PIPE_FLEX) {
            tagRPT3 ep;
            match = haveElementPt && figPoint(f, end, &ep) && lchkpos3dPtPt(&ep, &elementPt);
          } else match = end == index;
          if (match) {
            endNo = end;
            break;
          }
        }
        tagRPT3 ep;
        if (endNo <= n && zfigBziGetSetuNo(f, endNo) == -1 && figPoint(f, endNo, &ep)) {
          double d = lfig3dLengPtPt(&ep, &target);
          if (d < bestDist) bestDist = d, best = f;
        }
      }
    }
    if (!haveFirst) first = hit, haveFirst = true;
  }
  // 5. The user's conditions come back on every path.
  BGB_sCSel.LoadActSelCnd(0);
  return answer ? answer : best;
}

B_FigNode* acmdRoutePickSupport(BGB_CSheet* sheet, tagRPT pt) {
  if (!sheet || !sheet->zum) return nullptr;
  // A support has no ends, so the member query at a point never meets it: the support is
  // picked itself, by its drawn lines under the point.
  BGB_sCSel.SaveActSelCnd();
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
  BCLB_CPickOut2 pick;
  pick = BCLB_CPickOut2(2);
  pick.Set(sheet->zum->pickWindow, sheet->zum->pickAperture, pt);
  B_FigNode* answer = nullptr;
  tagBCLB_PickFig hit, first;
  bool haveFirst = false;
  while (!answer && pick.Get(&hit, 0)) {
    if (haveFirst && sameHit(hit, first)) break;
    B_FigNode* f = hit.fig;
    if (live(f) && bfigHandleID(f) == FIG_KIND_MEMBER && bfigGetNodeSheet(f) && bfigGetNodeSheet(f)->IsNowEditOn() &&
        acmdIsSupportPart(f))
      answer = f;
    if (!haveFirst) first = hit, haveFirst = true;
  }
  BGB_sCSel.LoadActSelCnd(0);
  return answer;
}
