// The reading of a rise/drop arrow picked in step 503 of the rise/drop command for the arrow
// change dialog: which pieces of the arrow group are its tip, lead, symbol line and symbol, the
// colours and widths they carry, the lead's two ends and its direction. The arrow is read piece by
// piece from the group the user picked in, so that the rebuild replaces exactly the picked arrow.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ACMDSRCH.h"
#include "ACMDUPDW.h"
#include "bform.h"
#include "bziattr.h"
#include "corekit.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "stepkit.h"
#include "ventui.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDUPDW_EditPick");

namespace {

constexpr int kLine = 16, kPoly = 56, kArc = 72, kText = 112, kGroup = 336;
const char kSewage[] = "汚水ﾏｰｸ";

B_FigNode* ownerOf(B_FigNode* n) {
  return n && n->link && !(n->link & 1) ? reinterpret_cast<B_FigNode*>(n->link) : nullptr;
}

std::vector<tagRPT3> pointsOf(B_FigNode* n) {
  B_CFormVctPt f;
  return n && bobjGetForm(n, &f) == 1 ? f.Points() : std::vector<tagRPT3>{};
}

bool holdsForm(B_FigNode* n) {
  B_CFormVctPt f;
  return n && !(n->flags & FIG_NODE_NODATA) && bobjGetForm(n, &f) == 1;
}

// The kind as the reading sees it: the builder keeps a two-point lead or symbol line as a polyline
// of two vertices, which reads as the line it is.
int kindOf(B_FigNode* n) {
  if (!n) return 0;
  const int k = static_cast<int>(n->kind & 0xFFFF);
  return k == kPoly && pointsOf(n).size() == 2 ? kLine : k;
}

uint32_t colourOf(B_FigNode* n) {
  B_CFormVctPt f;
  return n && bobjGetForm(n, &f) == 1 ? f.color : AGB_COLOR_DEFAULT;
}
int16_t widthOf(B_FigNode* n) {
  B_CFormVctPt f;
  return n && bobjGetForm(n, &f) == 1 ? static_cast<int16_t>(f.lineWidth) : 0;
}

tagRPT pt(const tagRPT3& p) { return {p.x, p.y}; }

B_FigNode* lastChild(B_FigNode* u) {
  B_FigNode* last = nullptr;
  for (int i = 0; B_FigNode* k = bfigNodeChild(u, i); ++i) last = k;
  return last;
}

// The primitive under the picked figure nearest to the point: the element the pick lands on.
B_FigNode* pickedElement(B_FigNode* top, const tagRPT& p) {
  B_FigNode* best = nullptr;
  double bestD = 0;
  for (BFG_CWalkNode walk(top, 48, -1); B_FigNode* f = walk.Next();) {
    if ((f->kind & 0xFFFF) == kGroup || !holdsForm(f)) continue;
    const std::vector<tagRPT3> pts = pointsOf(f);
    for (size_t i = 0; i < pts.size(); ++i) {
      double d = std::hypot(pts[i].x - p.x, pts[i].y - p.y);
      if (i + 1 < pts.size() && (f->kind & 0xFFFF) != kText) {
        const tagRLINE seg{pt(pts[i]), pt(pts[i + 1])};
        tagRPT near;
        if (lptNearToSeg(&p, &seg, &near) != LFIG_POS_FAILED) d = std::min(d, lfigLengPtPt(&p, &near));
      }
      if (!best || d < bestD) best = f, bestD = d;
    }
  }
  return best;
}

std::string trimmedText(B_FigNode* n) {
  B_CFormString s;
  if (bobjGetFormString(n, &s) != 1) return {};
  std::string t = s.GetBuffData();
  const size_t b = t.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return t.substr(b, t.find_last_not_of(' ') - b + 1);
}

void setSymbol(char (&out)[9], const std::string& s) {
  std::memset(out, 0, sizeof out);
  std::memcpy(out, s.data(), s.size() < 8 ? s.size() : 8);
}

// The working values of one reading.
struct Reading {
  uint32_t lineColour[2] = {AGB_COLOR_DEFAULT, AGB_COLOR_DEFAULT};
  uint32_t textColour = AGB_COLOR_DEFAULT;
  double top = 0;
  int nL = 0;
  tagRPT leadStart{}, leadEnd{};
};

// Reads members first..last of u as lines (members without a form are passed over): the first
// sets the line values, the second replaces them when it reaches above the first's upper end.
// setValues false records only the colours. False when a member read is no line.
bool readLines(B_FigNode* u, int first, int last, Reading& r, tagACD_UpDownArrowRow& row, bool setValues,
               bool tipToo) {
  for (int i = first, place = 0; i <= last; ++i, ++place) {
    B_FigNode* m = bfigNodeChild(u, i);
    if (!m) return false;
    if (!holdsForm(m)) continue;
    if (kindOf(m) != kLine) return false;
    const std::vector<tagRPT3> p = pointsOf(m);
    if (p.size() < 2) return false;
    r.lineColour[place & 1] = colourOf(m);
    bool take = false;
    if (place == 0) {
      r.top = p[1].y < p[0].y ? p[0].y : p[1].y;
      take = true;
    } else {
      take = p[0].y > r.top || p[1].y > r.top;
    }
    if (take && setValues) {
      row.lineColor = colourOf(m);
      row.lineWidth = widthOf(m);
      if (tipToo) row.tipColor = row.lineColor, row.tipWidth = row.lineWidth;
    }
  }
  return true;
}

// The usage kind of the linked member: 0 pipe, 1 duct, 2 no part member, -1 refused.
int usageKindOf(B_FigNode* m) {
  const int k = static_cast<int>(m->kind & 0xFFFF);
  if (k != 0x500 && k != 0x600) return 2;
  ZFG_BziAttrQuery q;
  q.code = BZA_BASIC;
  int kind = -1;
  if (bobjSend(m, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.count > 0 && q.data && q.dataBytes >= 2) {
    uint16_t sub;
    std::memcpy(&sub, q.data, sizeof sub);
    const uint16_t c = sub & 0xF000, g = sub & 0xFF00;
    if (c == 0 || c == 0x1000 || g == 0x6000 || g == 0x6100) kind = 1;
    else if (c == 0x2000 || g == 0x6200 || c == 0x3000 || c == 0x7000) kind = 0;
  }
  zfigBziAttrQueryFree(&q);
  return kind;
}

bool leadEndOf(B_FigNode* f, Reading& r) {
  const std::vector<tagRPT3> p = pointsOf(f);
  if (!holdsForm(f) || p.size() < 2) return false;
  if (kindOf(f) == kPoly) r.nL = static_cast<int>(p.size()), r.leadEnd = pt(p[0]);
  else if (kindOf(f) == kLine) r.nL = 2, r.leadEnd = pt(p[1]);
  else return false;
  return true;
}

bool leadStartOf(B_FigNode* n, Reading& r) {
  const std::vector<tagRPT3> p = pointsOf(n);
  if (!holdsForm(n) || kindOf(n) != kLine || p.size() < 2) return false;
  r.leadStart = pt(p[0]);
  return true;
}

void ownTextColour(tagACMD_UpdnArrowContext& c, const Reading& r) {
  if (r.textColour == r.lineColour[0] || r.textColour == r.lineColour[1]) {
    c.OwnTextColor = 0;
  } else {
    c.OwnTextColor = 1;
    c.TextColor = r.textColour;
  }
}

}  // namespace

B_FigNode* acmdUpdnPrevSibling(B_FigNode* node) {
  B_FigNode* owner = ownerOf(node);
  if (!owner) return nullptr;
  B_FigNode* prev = nullptr;
  for (int i = 0; B_FigNode* k = bfigNodeChild(owner, i); ++i) {
    if (k == node) return prev;
    prev = k;
  }
  return nullptr;
}

int acmdUpdnIsSharedHorizontal(B_FigNode* set, const tagRPT& p1, const tagRPT& p2) {
  double lo = p1.x, hi = p2.x;
  if (lfigCmpr1D(lo, hi) > 0) std::swap(lo, hi);
  auto touches = [&](const tagRPT3& q) { return lfigCmpr1D(q.y, p1.y) == 0 && lo <= q.x && q.x <= hi; };
  int groups = 0, hits = 0;
  for (int i = 0; B_FigNode* m = bfigNodeChild(set, i); ++i) {
    if ((m->kind & 0xFFFF) != kGroup || !bfigGetConnect(m, 7)) continue;
    ++groups;
    B_CAEAR<B_FigNode*> kids(8, 8);
    bfigGetChildren(m, &kids);
    for (uint32_t j = 0; j < kids.GetSize(); ++j) {
      B_FigNode* f = kids[j];
      if (!holdsForm(f)) continue;
      const std::vector<tagRPT3> p = pointsOf(f);
      bool hit = false;
      if (kindOf(f) == kPoly) {
        for (const tagRPT3& q : p) hit = hit || touches(q);
      } else if (kindOf(f) == kLine && p.size() >= 2) {
        hit = touches(p[0]) || touches(p[1]);
      }
      if (hit) {
        ++hits;
        break;
      }
    }
  }
  return hits == groups && groups > 1 ? 1 : 0;
}

int acmdUpdnLoadEditArrowOf(B_FigNode* top, B_FigNode* picked, int16_t zid) {
  if (!bclbZidExistChk(zid) || !top || bfigIsAlive(top) != 1 || !picked) return BCD_CB_REFUSE;
  const int pk = kindOf(picked);
  if (pk != kLine && pk != kPoly && pk != kArc && pk != kText) return BCD_CB_REFUSE;
  tagACMD_UpdnArrowContext& c = acmdUpdnArrowContext();
  tagACD_UpDownArrowRow& row = c.CurRow;
  B_FigNode* u = ownerOf(picked);
  c.OldParts[1] = c.OldParts[2] = c.OldParts[3] = nullptr;
  c.savedLead[0] = c.savedLead[1] = tagRPT{0, 0};
  Reading r;

  // The set's shared horizontal piece: the last stretch of the lead polyline when every arrow of
  // the set stands on it.
  if ((top->kind & 0xFFFF) == kGroup) {
    B_FigNode* first = bfigNodeChild(top, 0);
    B_FigNode* second = bfigNodeChild(top, 1);
    const std::vector<tagRPT3> p = pointsOf(first);
    if (first && (first->kind & 0xFFFF) == kPoly && holdsForm(first) && second && bfigGetConnect(second, 7) &&
        p.size() > 2) {
      const tagRPT a = pt(p[p.size() - 2]), b = pt(p.back());
      if (lfigCmpr1D(a.y, b.y) == 0 && acmdUpdnIsSharedHorizontal(top, a, b) == 1) c.savedLead[0] = a, c.savedLead[1] = b;
    }
  }

  B_FigNode* member = u ? bfigGetConnect(u, 7) : nullptr;
  if (!member) {
    member = bfigGetConnect(picked, 7);
    u = picked;
    if (!member) return BCD_CB_REFUSE;
  }
  const int usage = usageKindOf(member);
  if (usage < 0) return BCD_CB_REFUSE;
  c.usageKind = static_cast<uint8_t>(usage);
  c.PickedFigure = u;
  c.LinkedMember = member;

  B_FigNode* candidate = nullptr;
  B_FigNode* lead = nullptr;
  if (pk == kText || pk == kArc) {
    // The symbol was picked: the tip (or the lead line) is the group's first member.
    c.OldParts[0] = picked;
    r.textColour = colourOf(picked);
    B_FigNode* j = bfigNodeChild(u, 0);
    if (!j || (kindOf(j) != kLine && kindOf(j) != kPoly) || (j->flags & FIG_NODE_NODATA)) return BCD_CB_REFUSE;
    lead = j;
    if (kindOf(j) == kPoly) {
      candidate = j;
      row.tipColor = colourOf(j);
      row.tipWidth = widthOf(j);
      if (!readLines(u, 1, 2, r, row, true, false)) return BCD_CB_REFUSE;
    } else {
      row.tipColor = row.lineColor = colourOf(j);
      row.tipWidth = row.lineWidth = widthOf(j);
      if (!readLines(u, 0, 1, r, row, true, true)) return BCD_CB_REFUSE;
    }
    ownTextColour(c, r);
    setSymbol(row.symbol, pk == kArc ? std::string(kSewage) : trimmedText(picked));
    B_FigNode* n = acmdUpdnPrevSibling(picked);
    if (n == j) return BCD_CB_REFUSE;
    c.OldParts[2] = n;
    c.OldParts[3] = bfigNodeChild(u, 1);
    if (!holdsForm(j) || !holdsForm(n) || !leadEndOf(j, r) || !leadStartOf(n, r)) return BCD_CB_REFUSE;
  } else {
    // A line or polyline was picked.
    B_FigNode* last = lastChild(u);
    const bool hasSymbol = last && (kindOf(last) == kText || kindOf(last) == kArc);
    const int upTo = hasSymbol ? 2 : 1;
    if (pk == kPoly) {
      candidate = picked;
      row.tipColor = colourOf(picked);
      row.tipWidth = widthOf(picked);
      if (!readLines(u, 1, upTo, r, row, true, false)) return BCD_CB_REFUSE;
    } else {
      row.tipColor = row.lineColor = colourOf(picked);
      row.tipWidth = row.lineWidth = widthOf(picked);
      B_FigNode* f = bfigNodeChild(u, 0);
      if (f && kindOf(f) == kPoly) {
        candidate = f;
        if (holdsForm(f)) row.tipColor = colourOf(f), row.tipWidth = widthOf(f);
        if (!readLines(u, 1, upTo, r, row, false, false)) return BCD_CB_REFUSE;
      } else if (hasSymbol) {
        if (!readLines(u, 0, 1, r, row, false, false)) return BCD_CB_REFUSE;
      }
    }
    B_FigNode* k = last;
    c.OldParts[0] = k;
    if (hasSymbol) {
      r.textColour = colourOf(k);
      setSymbol(row.symbol, kindOf(k) == kArc ? std::string(kSewage) : trimmedText(k));
      B_FigNode* f = bfigNodeChild(u, 0);
      B_FigNode* n = acmdUpdnPrevSibling(k);
      if (f == n) return BCD_CB_REFUSE;
      B_FigNode* m1 = bfigNodeChild(u, 1);
      if (f != picked) c.OldParts[1] = f;
      if (n != picked) c.OldParts[2] = n;
      if (m1 != picked) c.OldParts[3] = m1;
      if (!leadEndOf(f, r) || !leadStartOf(n, r)) return BCD_CB_REFUSE;
      ownTextColour(c, r);
    } else {
      c.OwnTextColor = 0;
      setSymbol(row.symbol, {});
      B_FigNode* f = bfigNodeChild(u, 0);
      if (holdsForm(f)) {
        c.OldParts[1] = f;
        if (kindOf(f) == kPoly) {
          leadEndOf(f, r);
          if (!last || !leadStartOf(last, r)) return BCD_CB_REFUSE;
          c.OldParts[2] = last;
        }
      }
    }
    lead = picked;
  }

  // The lead piece gives the direction: a tip from its third vertex to its end, a line from its
  // first point to its second.
  const std::vector<tagRPT3> lp = pointsOf(lead);
  if (!holdsForm(lead)) return BCD_CB_REFUSE;
  tagRPT R{}, H{};
  int e = 0;
  if (kindOf(lead) == kPoly && lp.size() >= 3) R = pt(lp[2]), H = pt(lp[0]), e = static_cast<int>(lp.size());
  else if (kindOf(lead) == kLine) R = pt(lp[0]), H = pt(lp[1]), e = 2;
  else return BCD_CB_REFUSE;
  row.arrowShown = (r.nL != 0 ? r.nL : e) > 2 ? 1 : 0;
  const double a = lfigGetPtPtAng(&R, &H);
  UpdnArrowSetting set;
  AGB_sCSys.GetUpdnArrowSetting(&set);
  const double n = set.lineAngle;
  if (lfigCmpr1D(a, n) == 0) c.ArrowDirection = 0, row.rise = 1;
  else if (lfigCmpr1D(a, 180 - n) == 0) c.ArrowDirection = 2, row.rise = 1;
  else if (lfigCmpr1D(a, n + 180) == 0) c.ArrowDirection = 1, row.rise = 0;
  else c.ArrowDirection = 3, row.rise = 0;
  if (r.nL != 0) c.LeadStart = r.leadStart, c.LeadEnd = r.leadEnd;
  else c.LeadStart = R, c.LeadEnd = H;
  c.LineTypeSource = candidate;
  row.member = candidate == lead ? bfigNodeChild(u, 1) : lead;
  c.OldArrow = top;
  return 0;
}

int acmdUpdnLoadEditArrow(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->inputItems) return BCD_CB_REFUSE;
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  if (!it.node) return BCD_CB_REFUSE;
  return acmdUpdnLoadEditArrowOf(it.node, pickedElement(it.node, tagRPT{it.point.x, it.point.y}), it.zid);
}
