// "slchang" step 501: cut marks, cut lines and the cutting of the stretch's end members (see
// acmdslch_cut.h).
#include "acmdslch_cut.h"

#include <cmath>
#include <vector>

#include "ACC_BziAccess.h"
#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "acd_slch.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "stepkit.h"
#include "zbzi.h"
#include "zchain.h"

namespace {

constexpr uint32_t kFlexFlag = 0x80;      // a polyline member (flexible duct)
constexpr uint32_t kTwinFlag = 0x1000;    // twin tubes
constexpr uint16_t kPipeKind = 0x2000;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

tagRPT lineMid(const tagRPT line[2]) { return {(line[0].x + line[1].x) / 2, (line[0].y + line[1].y) / 2}; }
double lineLength(const tagRPT line[2]) { return lfigLengPtPt(&line[0], &line[1]); }

void scaleAboutMid(tagRPT line[2], double f) {
  const tagRPT c = lineMid(line);
  for (int i = 0; i < 2; ++i) line[i] = {c.x + (line[i].x - c.x) * f, c.y + (line[i].y - c.y) * f};
}

// The cut line's length rule: pipes take it twice as long, twin tubes half as long.
void scaleLine(B_FigNode* member, tagRPT line[2]) {
  if (lfigCmpr0D(lineLength(line)) <= 0) return;
  Z_CBzi bzi(member, 1);
  double f = 1;
  if (bzi.GetFlag() & kTwinFlag) f = 0.5;
  else if (static_cast<uint16_t>(bzi.GetKindCode(1)) == kPipeKind) f = 2;
  scaleAboutMid(line, f);
}

// A member drawn single-line has no width to show: its cut line is drawn at the fixed length of
// 250 at the drawing's scale (its second scale value over the sheet's view scale).
void singleLineLength(B_FigNode* member, tagRPT line[2]) {
  const double length = lineLength(line);
  if (lfigCmpr0D(length) <= 0) return;
  Z_CBzi bzi(member, 1);
  if (bzi.GetTanFuku() != 1) return;
  const BGB_CSheet* sheet = bzi.GetSheet();
  const BGB_CZum* zum = bfigGetNodeZum(member);
  const double v = accViewScale2(sheet);
  if (!zum || lfigCmpr0D(v) == 0) return;
  const double f = 250 * zum->scale2 / v / length;
  scaleAboutMid(line, f);
}

bool joins(B_FigNode* member, B_FigNode* other) {
  Z_CBzi bzi(member, 1);
  for (int c = 0; c < bzi.GetConnectNum(); ++c)
    if (bzi.GetConnectNode(c) == other) return true;
  return false;
}

// Cuts the member at its mark; the piece inside the stretch: the one joined to `neighbour` when
// given, else the one toward `toward`. Null when the host refused the cut.
B_FigNode* cutMember(B_FigNode* member, const tagACD_SlchCutMark& mark, B_FigNode* neighbour, const tagRPT& toward) {
  tagRPT3 at{};
  B_FigNode *a = nullptr, *b = nullptr;
  if (!accStraightAxisPoint(member, lineMid(mark.line), &at) || zfigBziCutStraight(member, &at, &a, &b) != 1 || !a || !b)
    return nullptr;
  if (neighbour) return joins(a, neighbour) ? a : b;
  return accPieceNearer(a, b, toward);
}

}  // namespace

std::vector<B_FigNode*> acmdSlchPathOf(const Z_CChainInfo& chain, B_FigNode* first, B_FigNode* last) {
  std::vector<B_FigNode*> out;
  int t = chain.GetTableNo(first);
  for (int guard = 0; t >= 0 && guard <= chain.GetCount(); ++guard) {
    const Z_CChainInfo::Entry* e = chain.GetEntry(t);
    if (!e) break;
    out.push_back(e->node);
    if (e->node == last) break;
    const int c = chain.GetCnctLower(t, 0);
    if (c < 0 || c >= static_cast<int>(e->cncts.size())) break;
    t = e->cncts[static_cast<size_t>(c)].next;
  }
  return out;
}

void acmdSlchMarkCut(B_FigNode* member, const tagRPT& point, tagACD_SlchCutMark* mark) {
  *mark = tagACD_SlchCutMark{};
  mark->point = point;
  if (!acdSlchIsMember(member) || !bobjSend(member, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1))) return;
  Z_CBzi bzi(member, 1);
  if ((bzi.GetFlag() & kFlexFlag) || bzi.ChkTate() == 1) return;
  tagRPT line[2];
  if (bzi.GetCutChknSeg(&point, line) != 0) return;
  // The spot must lie inside the member away from its ends (an end is a joint, not a cut).
  tagRPT3 at{};
  if (!accStraightAxisPoint(member, point, &at)) return;
  tagRPT3 a{}, b{};
  bzi.GetVectPoi(0, &a);
  bzi.GetVectPoi(1, &b);
  const tagRPT pa{a.x, a.y}, pb{b.x, b.y}, pt{at.x, at.y};
  if (lchkposPtPt(&pa, &pt) == 1 || lchkposPtPt(&pb, &pt) == 1) return;
  mark->cut = 1;
  mark->line[0] = line[0];
  mark->line[1] = line[1];
  scaleLine(member, mark->line);
  singleLineLength(member, mark->line);
}

tagRPT acmdSlchPickSpot(tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  tagRPT p{it.point.x, it.point.y};
  accRevsAutoPt(&p, it.node, 0);
  return p;
}

bool acmdSlchCutsApart(const tagACD_SlchCutMark& first, const tagACD_SlchCutMark& second) {
  if (!first.cut || !second.cut) return true;
  const tagRPT a = lineMid(first.line), b = lineMid(second.line);
  return lchkposPtPt(&a, &b) != 1;
}

void acmdSlchShowCutLines(int16_t zid, const tagACD_SlchCutMark& first, const tagACD_SlchCutMark& second) {
  B_CListForm list;
  for (const tagACD_SlchCutMark* m : {&first, &second}) {
    if (lfigCmpr0D(lineLength(m->line)) <= 0) continue;
    B_CFormVctPt seg;
    seg.SetDefault(16);
    seg.Add({m->line[0].x, m->line[0].y, 0});
    seg.Add({m->line[1].x, m->line[1].y, 0});
    list.Entry(seg);
  }
  if (list.GetEntryNum() > 0) brubberDraw(zid, &list, 0, 0);
}

int acmdSlchCutEnds(Z_CChainInfo* chain, B_FigNode** member1, B_FigNode** member2, const tagACD_SlchCutMark& first,
                    const tagACD_SlchCutMark& second) {
  B_FigNode* m1 = *member1;
  B_FigNode* m2 = *member2;
  const bool cut1 = first.cut && alive(m1), cut2 = second.cut && alive(m2);
  if (!cut1 && !cut2) return 0;
  if (m1 == m2) {
    // One member: the stretch lies between the two spots (or from the cut to the member's end
    // at the other spot).
    B_FigNode* inside = m1;
    if (cut1) {
      inside = cutMember(inside, first, nullptr, cut2 ? lineMid(second.line) : second.point);
      if (!inside) return 1;
    }
    if (cut2) {
      inside = cutMember(inside, second, nullptr, cut1 ? lineMid(first.line) : first.point);
      if (!inside) return 1;
    }
    m1 = m2 = inside;
  } else {
    const std::vector<B_FigNode*> path = acmdSlchPathOf(*chain, m1, m2);
    if (path.size() < 2 || path.back() != m2) return 1;
    B_FigNode* next = path[1];
    B_FigNode* prev = path[path.size() - 2];
    if (cut1) {
      B_FigNode* inside = cutMember(m1, first, next, second.point);
      if (!inside) return 1;
      if (prev == m1) prev = inside;
      m1 = inside;
    }
    if (cut2) {
      B_FigNode* inside = cutMember(m2, second, prev, first.point);
      if (!inside) return 1;
      m2 = inside;
    }
  }
  *member1 = m1;
  *member2 = m2;
  chain->SetKeyScan(1000);
  if (chain->GetChainInfoData(m1, nullptr, 0) != 0) return 1;
  chain->FlagInitAll();
  return chain->ScanSetFigNo(m2, 0) != 0 ? 1 : 0;
}
