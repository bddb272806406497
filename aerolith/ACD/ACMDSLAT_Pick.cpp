// "slattr" step 501: the picks of the run, the cut marks and the cutting of members at them.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "ACC_BziAccess.h"
#include "ACC_FigNode.h"
#include "ACD_SLAT.h"
#include "ACMDSLAT.h"
#include "figplace.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "zbzi.h"
#include "zchain.h"
#include "zfg_sizechg.h"
#include "zfg_sleeve.h"

namespace {


Z_CChainInfo s_chain;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// The checks every pick of the step makes.
bool pickable(tagBCD_WIZD_Save* rec, B_FigNode** out) {
  tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  B_FigNode* n = it.node;
  if (!n || !bclbZidExistChk(it.zid) || !alive(n)) return false;
  const uint32_t k = accFigNodeKindEx(n) & 0xFFFF;
  if (k != FIG_KIND_MEMBER && k != FIG_KIND_MEMBER_600) return false;
  if (bobjSend(n, ZFG_MSG_IS_ISOMETRIC, nullptr) == 1) return false;
  *out = n;
  return true;
}

tagRPT pickedPoint(tagBCD_WIZD_Save* rec) {
  const tagRPT3& p = rec->inputItems[rec->curInput].point;
  return {p.x, p.y};
}

// The end of a member whose frame holds a plan point: the port within half the member's size
// (at least 10) of the point; -1 when none.
int endAt(B_FigNode* m, const tagRPT& p, tagRPT* endPoint) {
  Z_CBzi bzi(m, 1);
  ZFG_BziTapList taps;
  if (bobjSend(m, ZFG_MSG_TAPS, &taps) != 0) return -1;
  for (const tagZOB_BziTappInfo& t : taps.taps) {
    const tagRPT e{t.seg[1].x, t.seg[1].y};
    const double r = std::max(10.0, t.size[0] / 2);
    if (lfigLengPtPt(&p, &e) <= r) {
      if (endPoint) *endPoint = e;
      return t.port;
    }
  }
  return -1;
}

// The neighbour joined at a member's port, or null.
B_FigNode* joinedAt(B_FigNode* m, int port) {
  Z_CBzi bzi(m, 1);
  for (int c = 0; c < bzi.GetConnectNum(); ++c)
    if (bzi.GetConnectOwnNo(c) == port) return bzi.GetConnectNode(c);
  return nullptr;
}

double markLength(const tagRPT mark[2]) { return lfigLengPtPt(&mark[0], &mark[1]); }
tagRPT markMid(const tagRPT mark[2]) { return {(mark[0].x + mark[1].x) / 2, (mark[0].y + mark[1].y) / 2}; }

// The length rule of a cut mark: pipes twice as long, twin tubes half as long.
void scaleMark(B_FigNode* m, tagRPT mark[2]) {
  const double L = markLength(mark);
  if (lfigCmpr0D(L) <= 0) return;
  const uint16_t kind = zfigBziKindCode(m);
  double f = 1;
  if (kind == 0x3000) f = 0.5;
  else if (kind == 0x2000) f = 2;
  const tagRPT c = markMid(mark);
  for (int i = 0; i < 2; ++i) mark[i] = {c.x + (mark[i].x - c.x) * f, c.y + (mark[i].y - c.y) * f};
}

bool allowedPartner(uint16_t first, uint16_t k) {
  if (k == first) return true;
  switch (first) {
    case 0x1000:
    case 0x2000: return k == 0x5000;
    case 0x0000: return k == 0x4000;
    case 0x5000: return k == 0x1000 || k == 0x2000;
    case 0x4000: return k == 0x0000;
  }
  return false;
}

void readEnds(B_FigNode* m, uint16_t kind, std::vector<std::pair<double, double>>* sizes, std::vector<int>* points) {
  // A sleeve or box holds its section in its sleeve record (one for both ends), and no end
  // records of its own.
  if (kind == 0x4000 || kind == 0x5000) {
    ZBA_SleeveAttr rec;
    if (acmdSlatSleeveRecord(m, &rec))
      sizes->push_back({double(rec.size[0] - 2 * rec.clearance), kind == 0x4000 ? double(rec.size[1] - 2 * rec.clearance) : 0.0});
    points->push_back(-1);
    return;
  }
  ZFG_BziAttrQuery q;
  q.code = kind == 0x2000 ? BZA_PIPE_ENDS : (kind == 0x3000 || kind == 0x7000 || kind == 0x8000) ? BZA_REIB_ENDS : BZA_DUCT_ENDS;
  if (bobjSend(m, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.data) {
    const auto* b = static_cast<const uint8_t*>(q.data);
    for (int i = 0; i < q.count; ++i) {
      if (q.code == BZA_PIPE_ENDS) {
        ZBA_PipeEnd e;
        std::memcpy(&e, b + i * sizeof e, sizeof e);
        sizes->push_back({e.noSize == 1 ? 0.0 : e.size, 0.0});
        points->push_back(e.end);
      } else if (q.code == BZA_REIB_ENDS) {
        ZBA_ReibEnd e;
        std::memcpy(&e, b + i * sizeof e, sizeof e);
        sizes->push_back(e.noSize == 1 ? std::pair<double, double>{0, 0} : std::pair<double, double>{e.sizeA, e.sizeB});
        points->push_back(e.end);
      } else {
        ZBA_DuctEnd e;
        std::memcpy(&e, b + i * sizeof e, sizeof e);
        double a = e.noSize == 1 ? 0 : e.size1, c = e.noSize == 1 ? 0 : e.size2;
        if (e.orient == 2) std::swap(a, c);
        sizes->push_back({a, kind == 0x1000 ? 0.0 : c});
        points->push_back(e.end);
      }
    }
  }
  zfigBziAttrQueryFree(&q);
}

}  // namespace

bool acmdSlatNearestEndSizes(B_FigNode* member, const tagRPT& point, double* first, double* second) {
  if (!alive(member)) return false;
  std::vector<std::pair<double, double>> sizes;
  std::vector<int> points;
  readEnds(member, zfigBziKindCode(member), &sizes, &points);
  Z_CBziComn bzi(member);
  int best = -1;
  double bestDist = 0;
  for (size_t i = 0; i < sizes.size(); ++i) {
    tagRPT3 v;
    if (!bzi.GetVectPoi(points[i], &v)) continue;
    const tagRPT e{v.x, v.y};
    const double dd = lfigLengPtPt(&point, &e);
    if (best < 0 || dd < bestDist) best = static_cast<int>(i), bestDist = dd;
  }
  if (best < 0) return false;
  *first = sizes[size_t(best)].first;
  *second = sizes[size_t(best)].second;
  return true;
}

int acmdSlatReadFirstMember(B_FigNode* member) {
  tagACD_SlatData& d = acdSlatData;
  tagACD_SlatState& st = acdSlatState;
  ACD_SLAT* display = acmdSlatDisplayPanel();
  const bool reopen = display && display->HasWindow();
  if (reopen) display->DestroyWindow();
  st.first = member;
  d.first = member;
  d.zum = bfigGetNodeZum(member);
  const uint16_t kind = zfigBziKindCode(member);
  const uint16_t fk = static_cast<uint16_t>(accFigNodeKindEx(member) & 0xFFFF);
  st.firstKind = static_cast<int16_t>(kind);
  d.kind = static_cast<int16_t>(kind);
  d.shapeSwitch = (kind == 0x0000 || kind == 0x1000) && fk != 0x600 ? 1 : 0;
  std::vector<std::pair<double, double>> sizes;
  std::vector<int> points;
  readEnds(member, kind, &sizes, &points);
  for (int k = 0; k < 4; ++k) st.firstSizes[k] = 0;
  for (size_t e = 0; e < sizes.size() && e < 2; ++e) {
    st.firstSizes[2 * e] = sizes[e].first;
    st.firstSizes[2 * e + 1] = sizes[e].second;
  }
  d.present1 = st.firstSizes[0];
  d.present2 = st.firstSizes[1];
  if (reopen) {
    display->Open(ACD_SLAT_TEMPLATE, accMainWnd(), &d);
    accFocusMainWnd();
  }
  return 0;
}

int acmdSlatPickFirst(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  tagACD_SlatState& st = acdSlatState;
  tagACD_SlatData& d = acdSlatData;
  B_FigNode* m = nullptr;
  if (!pickable(rec, &m)) return BCD_CB_REFUSE;
  st.startMark[0] = st.startMark[1] = tagRPT{};
  if (alive(st.first)) bdspVivid(st.first, 0x10000, 0);
  st.first = nullptr;
  st.point1 = pickedPoint(rec);
  Z_CBzi bzi(m, 1);
  if (bzi.GetFlngCnt() <= 0) return BCD_CB_REFUSE;
  s_chain.SetKeyScan(1000);
  if (s_chain.GetChainInfoData(m, nullptr, 0) != 0) return BCD_CB_REFUSE;
  st.startEnd = -1;
  st.startCut = st.startOnEnd = 0;
  bool whole = true;
  tagRPT endPt;
  const int e = endAt(m, st.point1, &endPt);
  if (e >= 0) {
    st.startEnd = static_cast<int16_t>(e);
    st.point1 = endPt;
    st.startOnEnd = 1;
    if (joinedAt(m, e)) whole = false;
  }
  if (s_chain.GetCutChknSeg(s_chain.GetChainTblNo(m), &st.point1, st.startMark) == 0 && st.startEnd < 0) st.startCut = 1;
  if (bzi.ChkTate()) st.startMark[0] = st.startMark[1] = tagRPT{};
  else scaleMark(m, st.startMark);
  char code[16] = {};
  bzi.GetBuzaiCode(code);
  std::memcpy(d.code, code, sizeof d.code);
  d.usage = bzi.GetBziYoto();
  // The tube class counts for refrigerant pipes, and for twin tubes and sheath pipes of the
  // sanitary family.
  const uint16_t kindCode = zfigBziKindCode(m);
  const bool sanitary = (accFigNodeKindEx(m) & 0xFFFF) == FIG_KIND_MEMBER_600;
  d.tubeKbn = kindCode == 0x7000 || (sanitary && (kindCode == 0x3000 || kindCode == 0x8000)) ? Z_CBziComn(m).GetBziTubeKbn() : 0;
  acmdSlatReadFirstMember(m);
  if (whole) {
    st.startEnd = -1;
    bdspVivid(m, 0x10001, 0);
  }
  return 0;
}

int acmdSlatPickLast(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  tagACD_SlatState& st = acdSlatState;
  B_FigNode* m = nullptr;
  if (!pickable(rec, &m) || !alive(st.first)) return BCD_CB_REFUSE;
  st.messagePending = 0;
  st.endMark[0] = st.endMark[1] = tagRPT{};
  if (!st.point2Stored && item->counter != BCD_PHASE_RESUME) {
    st.point2 = pickedPoint(rec);
    st.point2Stored = 1;
  }
  s_chain.FlagInitAll();
  if (s_chain.ScanSetFigNo(m, 0) != 0) {
    // The user is told at once: this host asks the input again without calling the step, so a
    // message kept for the step's next call would never be shown.
    if (item->counter != BCD_PHASE_RESUME) {
      bmsgSet(ACD_SLAT_MSG_NOT_RUN, 4, nullptr, 0);
      bmsgDispMsgBox(0);
    }
    st.point2Stored = 0;
    return BCD_CB_REFUSE;
  }
  // The run from the first member along the marked path.
  std::vector<B_FigNode*> run;
  int t = s_chain.GetChainTblNo(st.first);
  const uint16_t firstKind = static_cast<uint16_t>(st.firstKind);
  while (t >= 0) {
    const Z_CChainInfo::Entry* e = s_chain.GetEntry(t);
    if (!e) break;
    if (!run.empty()) {
      if (e->figKind != FIG_KIND_MEMBER && e->figKind != FIG_KIND_MEMBER_600) {
        st.point2Stored = 0;
        return BCD_CB_REFUSE;
      }
      if (!allowedPartner(firstKind, e->kindCode)) {
        st.point2Stored = 0;
        return BCD_CB_REFUSE;
      }
      if ((e->kindCode == 0x3000 || e->kindCode == 0x7000 || e->kindCode == 0x8000) &&
          Z_CBziComn(e->node).GetBziTubeKbn() != acdSlatData.tubeKbn) {
        st.point2Stored = 0;
        return BCD_CB_REFUSE;
      }
    }
    run.push_back(e->node);
    if (e->node == m) break;
    const int c = s_chain.GetCnctLower(t, 0);
    if (c < 0) break;
    // A first pick on the end that leads into the run starts the run at the next member.
    if (run.size() == 1 && st.startEnd >= 0 && e->cncts[size_t(c)].ownEnd == st.startEnd) {
      run.clear();
      st.startEnd = e->cncts[size_t(c)].hisEnd;
      st.startOnEnd = 1;
      st.startCut = 0;
      bdspVivid(st.first, 0x10000, 0);
      const int next = e->cncts[size_t(c)].next;
      acmdSlatReadFirstMember(s_chain.GetEntry(next)->node);
      st.first = s_chain.GetEntry(next)->node;
      t = next;
      continue;
    }
    t = e->cncts[size_t(c)].next;
  }
  if (st.startEnd >= 0 && m != st.first) bdspVivid(st.first, 0x10001, 0);
  // The end cut.
  st.endCut = st.endOnEnd = 0;
  tagRPT endPt;
  if (endAt(m, st.point2, &endPt) >= 0) {
    st.point2 = endPt;
    st.endOnEnd = 1;
  } else {
    st.endCut = 1;
  }
  if (s_chain.GetCutChknSeg(s_chain.GetChainTblNo(m), &st.point2, st.endMark) != 0) st.endCut = 0;
  scaleMark(m, st.endMark);
  if (m == st.first && !st.startCut && st.endCut) st.startCut = 1;
  if (lfigCmpr0D(markLength(st.startMark)) >= 1 && lfigCmpr0D(markLength(st.endMark)) >= 1) {
    const tagRPT a = markMid(st.startMark), b = markMid(st.endMark);
    if (lchkposPtPt(&a, &b) == 1) {
      st.point2Stored = 0;
      return BCD_CB_REFUSE;
    }
  }
  st.run = run;
  st.last = m;
  return 0;
}

int acmdSlatPickSizeMember(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  B_FigNode* m = nullptr;
  if (!pickable(rec, &m)) return BCD_CB_REFUSE;
  const uint16_t kind = zfigBziKindCode(m);
  if (kind != static_cast<uint16_t>(acdSlatData.kind)) return BCD_CB_REFUSE;
  if ((kind == 0x3000 || kind == 0x8000 || kind == 0x7000) && Z_CBziComn(m).GetBziTubeKbn() != acdSlatData.tubeKbn) return BCD_CB_REFUSE;
  return 0;
}

// ---- cutting at the marks ---------------------------------------------------------------------

namespace {

// Cuts a straight at the foot of a plan point: the two pieces (the member keeps its first part).
bool cutAt(B_FigNode* m, const tagRPT& p, B_FigNode** a, B_FigNode** b) {
  tagRPT3 at;
  if (!accStraightAxisPoint(m, p, &at)) return false;
  return zfigBziCutStraight(m, &at, a, b) == 1;
}

}  // namespace

namespace {
// The temporary display of the cut marks while the last member is picked.
BDP_HTEMP s_cutMarks = 0;
}  // namespace

void acmdSlatRemoveCutMarks() {
  if (s_cutMarks > 1) bdspTempDel(&s_cutMarks);
  s_cutMarks = 0;
}

int acmdSlatShowCutMarks(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  const tagACD_SlatState& st = acdSlatState;
  acmdSlatRemoveCutMarks();
  B_CListForm list;
  for (const tagRPT* mark : {st.startMark, st.endMark}) {
    if (lfigCmpr0D(markLength(mark)) == 0) continue;
    B_CFormVctPt line;
    line.SetDefault(16);
    line.kind |= STDATTR_TEMPORARY;
    line.Add(tagRPT3{mark[0].x, mark[0].y, 0});
    line.Add(tagRPT3{mark[1].x, mark[1].y, 0});
    list.Entry(line);
  }
  if (list.GetEntryNum() == 0) return 0;
  s_cutMarks = bdspTempFig(BGB_sCSys.curZid, nullptr, &list, 0);
  return 0;
}

int acmdSlatRubberCutMark(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagACD_SlatState& st = acdSlatState;
  if (!rec || !rec->pickList || rec->pickCount <= 0 || lfigCmpr0D(markLength(st.startMark)) == 0) return 0;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  if (pr) bclbSetRubSeg(pr->zid, &st.startMark[0], &st.startMark[1], 0);
  return 0;
}

void acmdSlatJointList(B_FigNode* member, std::vector<ZBA_ConnEntry>* list) {
  if (!alive(member) || !list) return;
  ZFG_BziAttrQuery q;
  q.code = BZA_CONNECT;
  if (bobjSend(member, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.data) {
    const auto* b = static_cast<const uint8_t*>(q.data);
    for (size_t at = 0; at + sizeof(ZBA_ConnEntry) <= q.dataBytes; at += sizeof(ZBA_ConnEntry)) {
      ZBA_ConnEntry e;
      std::memcpy(&e, b + at, sizeof e);
      if (e.kind == 0) list->push_back(e);
    }
  }
  zfigBziAttrQueryFree(&q);
}

namespace {

// The figures of joint entries, by their numbers in the first member's drawing.
std::vector<B_FigNode*> jointFigures(const std::vector<ZBA_ConnEntry>& list) {
  std::vector<B_FigNode*> out;
  BGB_CZum* zum = acdSlatState.first ? bfigGetNodeZum(acdSlatState.first) : nullptr;
  for (const ZBA_ConnEntry& e : list) out.push_back(zum ? bfigNode(zum, e.id) : nullptr);
  return out;
}

}  // namespace

B_FigNode* acmdSlatNewJointOne(const std::vector<ZBA_ConnEntry>& before, const std::vector<ZBA_ConnEntry>& after) {
  const std::vector<B_FigNode*> b = jointFigures(before), a = jointFigures(after);
  if (b.empty()) return a.empty() ? nullptr : a[0];
  if (b.size() == 1) {
    if (a.size() == 1) return a[0] == b[0] ? nullptr : a[0];
    if (a.empty()) return nullptr;
    if (a[0] != b[0]) return a[0];
    return a.size() > 1 && a[1] != b[0] ? a[1] : nullptr;
  }
  if (b.size() == 2) {
    if (!a.empty() && a[0] != b[0]) return a[0];
    if (a.size() > 1 && a[1] != b[1]) return a[1];
    return nullptr;
  }
  return nullptr;
}

B_FigNode* acmdSlatNewJointTwo(const std::vector<ZBA_ConnEntry>& before, const std::vector<ZBA_ConnEntry>& after) {
  if (before.size() != 2) return acmdSlatNewJointOne(before, after);
  const std::vector<B_FigNode*> b = jointFigures(before), a = jointFigures(after);
  for (size_t k = 0; k < 2 && k < a.size(); ++k)
    if (a[k] != b[0] && a[k] != b[1]) return a[k];
  return nullptr;
}

B_FigNode* acmdSlatPickPiece(B_FigNode* a, B_FigNode* b, const tagRPT& line1, const tagRPT& line2, const tagRPT& side) {
  if (!alive(a) || !alive(b)) return nullptr;
  // The side of the line a point lies on: the sign of the sine of its angle from the line.
  auto sign = [&](const tagRPT& p) {
    const double c = (line2.x - line1.x) * (p.y - line1.y) - (line2.y - line1.y) * (p.x - line1.x);
    return lfigCmpr0D(c);
  };
  const int want = sign(side);
  Z_CBziComn part(a);
  tagRPT3 v[2];
  if (!part.GetVectPoi(0, &v[0]) || !part.GetVectPoi(1, &v[1])) return a;
  const int s0 = sign(tagRPT{v[0].x, v[0].y}), s1 = sign(tagRPT{v[1].x, v[1].y});
  return s0 != want && s1 != want ? b : a;
}

namespace {

// Cuts the member at the foot of a cut mark's mid-point on its axis and answers the figure the
// cut added to its joints (the piece beyond the mark); null when it was not cut.
B_FigNode* cutAdding(B_FigNode* m, const tagRPT mark[2], bool two) {
  std::vector<ZBA_ConnEntry> before, after;
  acmdSlatJointList(m, &before);
  BPG_CPlaceGroup::Instance()->SetMode(0);
  B_FigNode *a = nullptr, *b = nullptr;
  if (!cutAt(m, markMid(mark), &a, &b)) return nullptr;
  acmdSlatJointList(m, &after);
  return two ? acmdSlatNewJointTwo(before, after) : acmdSlatNewJointOne(before, after);
}

// The side point of a cut: the other mark's first point, or the pick there when it has no mark.
tagRPT sidePoint(const tagRPT mark[2], const tagRPT& pick) {
  return lfigCmpr0D(markLength(mark)) > 0 ? mark[0] : pick;
}

}  // namespace

B_FigNode* acmdSlatCutAtEnd() {
  tagACD_SlatState& st = acdSlatState;
  st.endPiece = cutAdding(st.first, st.endMark, false);
  if (!st.endPiece) return nullptr;
  return acmdSlatPickPiece(st.first, st.endPiece, st.endMark[1], st.endMark[0], sidePoint(st.startMark, st.point1));
}

B_FigNode* acmdSlatCutAtStart() {
  tagACD_SlatState& st = acdSlatState;
  st.startPiece = cutAdding(st.first, st.startMark, false);
  if (!st.startPiece) return nullptr;
  return acmdSlatPickPiece(st.first, st.startPiece, st.startMark[1], st.startMark[0], sidePoint(st.endMark, st.point2));
}

B_FigNode* acmdSlatCutBoth() {
  tagACD_SlatState& st = acdSlatState;
  st.startPiece = cutAdding(st.first, st.startMark, true);
  if (!st.startPiece) return nullptr;
  // The end mark lies on the first member or, when the first cut left it the other side, on the
  // start split piece.
  B_FigNode* second = st.first;
  st.endPiece = cutAdding(st.first, st.endMark, false);
  if (!st.endPiece) {
    second = st.startPiece;
    st.endPiece = cutAdding(st.startPiece, st.endMark, false);
  }
  if (!st.endPiece) return nullptr;
  return acmdSlatPickPiece(second, st.endPiece, st.endMark[1], st.endMark[0], sidePoint(st.startMark, st.point1));
}

B_FigNode* acmdSlatCutSingle() {
  tagACD_SlatState& st = acdSlatState;
  const bool startOn = st.startOnEnd != 0 || lfigCmpr0D(markLength(st.startMark)) <= 0;
  const bool endOn = st.endOnEnd != 0 || lfigCmpr0D(markLength(st.endMark)) <= 0;
  if (startOn && endOn) return acmdSlatFirstMember();
  if (startOn) return acmdSlatCutAtEnd();
  if (endOn) return acmdSlatCutAtStart();
  return acmdSlatCutBoth();
}

B_FigNode* acmdSlatCutMember(B_FigNode* member, const tagRPT mark[2], B_FigNode* neighbour, B_FigNode** inside) {
  if (!alive(member) || !neighbour) return nullptr;
  B_FigNode *a = nullptr, *b = nullptr;
  if (!cutAt(member, markMid(mark), &a, &b)) return nullptr;
  // The piece joined to the neighbour lies inside the run; the other is the split piece.
  bool firstInside = false;
  Z_CBzi za(a, 1);
  for (int c = 0; c < za.GetConnectNum(); ++c)
    if (za.GetConnectNode(c) == neighbour) firstInside = true;
  if (inside) *inside = firstInside ? a : b;
  return firstInside ? b : a;
}
