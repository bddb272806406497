// Rise/drop line data: direction codes, the halves of the combined record and their store.
#include "ACC_Updw.h"

#include "ACC_SourceInfo.h"
#include "ventui.h"

// Converts the combined rise/drop record to and from its marker and arrow halves, and recognises a
// drawn rise/drop line from one of its figures. Storing one half first merges it into the combined
// record, then derives the other half from the merged result, so that both reach the host in one
// record. The analysis starts at accUpdnLineAnalyze, which finds the group and member, has a
// matcher sort the group's figures into arrow, lines and text, and ends in accUpdnLineDerive. That
// last step needs line1 set and reads colours, text and direction from the sorted figures.
ACMD_SOURCE_INFO(".\\ACC_Updw.cpp");

// Code 6 gives even 1, bit1 1, bit2 1; code 5 gives 0, 0, 1. Each output may be null when the
// caller has no use for it.
void accUpdnSplitDirection(int32_t direction, int32_t* even, int32_t* bit1, int32_t* bit2) {
  const bool inRange = direction >= 0 && direction <= 7;
  if (even) *even = inRange && (direction & 1) == 0 ? 1 : 0;
  if (bit1) *bit1 = inRange && (direction & 2) ? 1 : 0;
  if (bit2) *bit2 = inRange && (direction & 4) ? 1 : 0;
}

// Inverse of the split for codes 0 to 7: flags 0, 0, 1 give 1 + 0 + 4 = 5. A code out of range
// does not survive the round trip, since its three clear flags join to 1.
int32_t accUpdnJoinDirection(int32_t even, int32_t bit1, int32_t bit2) {
  return (even ? 0 : 1) + (bit1 ? 2 : 0) + (bit2 ? 4 : 0);
}

int32_t accUpdnLineToMarker(const tagACC_UpdnLineData* line, tagACD_CUp_DownSetting* marker) {
  int32_t even = 0;
  accUpdnSplitDirection(static_cast<int32_t>(line->direction), &even, nullptr, nullptr);
  marker->direction = line->direction;
  marker->length = line->length;
  // Copied without negation: despite its name, shown is 1 when the arrow is absent, the same sense
  // as arrowOff.
  marker->arrowOff = line->shown;
  marker->evenFlag = static_cast<uint32_t>(even);
  marker->bodyColor = line->bodyColour;
  marker->bodyWidth = line->bodyWidth;
  marker->leadColor = line->leadColour;
  marker->leadWidth = line->leadWidth;
  marker->tipColorSame = line->tipColourSame;
  marker->tipWidthSame = line->tipWidthSame;
  marker->tipColor = line->tipColour;
  marker->tipWidth = line->tipWidth;
  return even;
}

void accUpdnLineToArrow(const tagACC_UpdnLineData* line, tagACD_UpDownArrowSetting* arrow) {
  int32_t bit1 = 0, bit2 = 0;
  accUpdnSplitDirection(static_cast<int32_t>(line->direction), nullptr, &bit1, &bit2);
  arrow->length = line->length;
  arrow->spacing = line->spacing;
  // The arrow half holds even codes only, so direction 7 becomes angle 6. The lost bit 0 lives on
  // in the combined record, from where accUpdnStoreArrowSetting takes it back.
  arrow->angle = static_cast<uint32_t>(accUpdnJoinDirection(1, bit1, bit2));
  arrow->leftToRight = line->order;
  arrow->tipColor = line->tipColour;
  arrow->tipWidth = line->tipWidth;
  arrow->leadColor = line->leadColour;
  arrow->leadWidth = line->leadWidth;
  arrow->tipColorSame = line->tipColourSame;
  arrow->tipWidthSame = line->tipWidthSame;
  arrow->horizontalLine = line->horizontal;
  arrow->throughKind = static_cast<uint32_t>(bit2);
}

namespace {
void storeBoth(const tagZGB_UpDownPrm& rec) { AGB_sCSys.SetUpdnLineData(&rec); }
}  // namespace

void accUpdnStoreArrowSetting(tagACC_UpdnLineData* line, const tagACD_UpDownArrowSetting* arrow) {
  int32_t even = 0, bit1 = 0, bit2 = 0;
  // The even flag must be read before line->direction is overwritten below. With line direction 3
  // and arrow angle 4 the flags are 0, 0, 1 and the new direction is 5.
  accUpdnSplitDirection(static_cast<int32_t>(line->direction), &even, nullptr, nullptr);
  accUpdnSplitDirection(static_cast<int32_t>(arrow->angle), nullptr, &bit1, &bit2);
  line->length = arrow->length;
  line->order = arrow->leftToRight;
  line->horizontal = arrow->horizontalLine;
  line->tipColourSame = arrow->tipColorSame;
  line->tipWidthSame = arrow->tipWidthSame;
  line->tipColour = arrow->tipColor;
  line->tipWidth = arrow->tipWidth;
  line->spacing = arrow->spacing;
  line->leadColour = arrow->leadColor;
  line->leadWidth = arrow->leadWidth;
  line->direction = static_cast<uint32_t>(accUpdnJoinDirection(even, bit1, bit2));
  tagZGB_UpDownPrm rec;
  rec.valid = 1;
  rec.arrow = *arrow;
  // Runs after the merge, because the marker half is built from the updated line; its body colour,
  // body width and arrow switch are those the line already had.
  accUpdnLineToMarker(line, &rec.marker);
  storeBoth(rec);
}

void accUpdnStoreMarkerSetting(tagACC_UpdnLineData* line, const tagACD_CUp_DownSetting* marker) {
  line->shown = marker->arrowOff;
  line->length = marker->length;
  line->bodyColour = marker->bodyColor;
  line->bodyWidth = marker->bodyWidth;
  line->tipColourSame = marker->tipColorSame;
  line->tipWidthSame = marker->tipWidthSame;
  line->tipColour = marker->tipColor;
  line->tipWidth = marker->tipWidth;
  line->leadColour = marker->leadColor;
  line->leadWidth = marker->leadWidth;
  line->direction = marker->direction;
  tagZGB_UpDownPrm rec;
  rec.valid = 1;
  rec.marker = *marker;
  // The marker has no spacing, order or horizontal setting, so the arrow half gets these from what
  // the line held before. The direction was taken over whole, bit 0 included.
  accUpdnLineToArrow(line, &rec.arrow);
  storeBoth(rec);
}

// ---- analysis of an existing rise/drop line -------------------------------------------------------

#include <cmath>
#include <cstring>
#include <vector>

#include "bziattr.h"
#include "bform.h"
#include "forms.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "ACD/ACMDUPDW.h"
#include "ACD/AcdFormSegment.h"
#include "framekit.h"

namespace {

constexpr uint32_t kLinkKey = 1281;
// accUpdnLineIsLinked in the header tests the same connection with a literal 7; the two must stay
// equal.
constexpr uint32_t kMemberLink = 7;

// Reads the node without a null test, so callers check the pointer first.
uint16_t kindOf(B_FigNode* n) { return static_cast<uint16_t>(n->kind & 0xFFFF); }

// A link is followed as a node address only when it is nonzero and its low bit is clear; otherwise
// the node counts as having no owner.
B_FigNode* ownerNode(B_FigNode* n) { return n && n->link && !(n->link & 1) ? reinterpret_cast<B_FigNode*>(n->link) : nullptr; }

// An unreadable form gives an empty list, so callers check the size before they index.
std::vector<tagRPT3> pointsOf(B_FigNode* n) {
  B_CFormVctPt form;
  if (bobjGetForm(n, &form) != 1) return {};
  return form.Points();
}

// A line of the chain: a segment, or a polyline of two points (the stand-in keeps two-point
// polylines as polylines where the host would keep a segment).
bool isLine(B_FigNode* n) {
  if (!n) return false;
  if (kindOf(n) == 16) return true;
  return kindOf(n) == 56 && pointsOf(n).size() == 2;
}

// Four points with the last on the first, such as (0,0), (3,1), (3,-1), (0,0). Only x and y are
// compared. The node must not be null.
bool isClosedTriangle(B_FigNode* n) {
  const std::vector<tagRPT3> p = pointsOf(n);
  if (kindOf(n) != 56 || p.size() != 4) return false;
  const tagRPT a{p[0].x, p[0].y}, b{p[3].x, p[3].y};
  return lchkposPtPt(&a, &b) == 1;
}

uint32_t colourOf(B_FigNode* n) {
  B_CFormVctPt form;
  return bobjGetForm(n, &form) == 1 ? form.color : AGB_COLOR_DEFAULT;
}
int16_t widthOf(B_FigNode* n) {
  B_CFormVctPt form;
  return bobjGetForm(n, &form) == 1 ? static_cast<int16_t>(form.lineWidth) : 0;
}

}  // namespace

// The result is built in a local form, so out and in may be the same object.
void accUpdnMakeSegment(B_CFormVctPt* out, const B_CFormVctPt* in) {
  if (!out || !in) return;
  B_CFormVctPt seg;
  acdFormToSegment(&seg, in);
  // a form that is no segment keeps only its attributes
  const uint32_t k = in->kind;
  if (!((k == 16 || k == 24 || k == 32) && in->GetNum() >= 2)) seg.SetNum(0);
  *out = seg;
}

// A null input gives an empty polyline with the same attributes. The points are gathered in a
// local form before out is written, so both arguments may be one object.
void accUpdnCopyPolyline(B_CFormVctPt* out, const B_CFormVctPt* in) {
  if (!out) return;
  B_CFormVctPt poly;
  poly.SetDefault(56);
  poly.kind = 56;
  poly.growInit = 1;
  poly.growStep = 10;
  if (in)
    for (uint32_t i = 0; i < in->GetNum(); ++i) poly.Add(in->GetPt(i));
  *out = poly;
}

// The figure passed in serves only to find its owner; matching starts at the owner's first child,
// and without an owner the result is 0. Triangle, line, line, text matches, and so does a lone
// line, but two lines without a text do not. Fields are filled while matching, so after a 0 some
// may already be set.
int accUpdnMatchLineGroup(ACC_CUpdnLineInfo* info, B_FigNode* first) {
  if (!info || !first) return 0;
  std::vector<B_FigNode*> chain;
  for (B_FigNode* p = ownerNode(first); p;) {
    for (int i = 0; B_FigNode* k = bfigNodeChild(p, i); ++i) chain.push_back(k);
    break;
  }
  size_t i = 0;
  if (i < chain.size() && isClosedTriangle(chain[i])) {
    info->arrow = chain[i++];
    if (i >= chain.size()) return 0;
  }
  if (i >= chain.size() || !isLine(chain[i])) return 0;
  info->line1 = chain[i++];
  if (i == chain.size()) return 1;
  if (!isLine(chain[i])) return 0;
  info->line2 = chain[i++];
  if (i >= chain.size() || (kindOf(chain[i]) != 112 && kindOf(chain[i]) != 72)) return 0;
  info->textFig = chain[i++];
  // Figures left over after the text or mark make the group something else.
  return i == chain.size() ? 1 : 0;
}

int accUpdnLineDerive(ACC_CUpdnLineInfo* info) {
  if (!info || !info->line1) return 0;
  // the horizontal run that the arrows of a set share: the last stretch of the lead polyline
  info->runStart = info->runEnd = tagRPT{0, 0};
  // The run is taken only from a lead of three or more points whose next sibling is connected to a
  // member. Lead points (0,0), (5,5), (20,5) give the run (5,5) to (20,5), provided that
  // acmdUpdnIsSharedHorizontal confirms it; otherwise both ends stay (0,0).
  if (info->top && kindOf(info->top) == 336) {
    B_FigNode* first = bfigNodeChild(info->top, 0);
    B_FigNode* second = bfigNodeChild(info->top, 1);
    const std::vector<tagRPT3> p = first && kindOf(first) == 56 ? pointsOf(first) : std::vector<tagRPT3>{};
    if (p.size() > 2 && second && bfigGetConnect(second, kMemberLink)) {
      const tagRPT a{p[p.size() - 2].x, p[p.size() - 2].y}, b{p.back().x, p.back().y};
      if (lfigCmpr1D(a.y, b.y) == 0 && acmdUpdnIsSharedHorizontal(info->top, a, b) == 1) info->runStart = a, info->runEnd = b;
    }
  }
  // Sort 2 remains when there is no part member or its basic attributes cannot be read; a class
  // that is read but not listed below ends the analysis.
  info->memberSort = 2;
  if (info->member && (kindOf(info->member) == 0x500 || kindOf(info->member) == 0x600 || kindOf(info->member) == 1152)) {
    ZFG_BziAttrQuery q;
    q.code = BZA_BASIC;
    if (bobjSend(info->member, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.count > 0 && q.data && q.dataBytes >= 2) {
      uint16_t c;
      std::memcpy(&c, q.data, sizeof c);
      const uint16_t cls = c & 0xF000, grp = c & 0xFF00;
      // The top four bits decide, except in the 0x6000 range, where the top eight do: 0x6150 gives
      // 1, 0x6210 gives 0 and 0x6300 is refused.
      if (cls == 0 || cls == 0x1000 || grp == 0x6000 || grp == 0x6100) info->memberSort = 1;
      else if (cls == 0x2000 || cls == 0x3000 || cls == 0x7000 || grp == 0x6200) info->memberSort = 0;
      else {
        // This return bypasses the release below, so the reply is freed here as well.
        zfigBziAttrQueryFree(&q);
        return 0;
      }
    }
    zfigBziAttrQueryFree(&q);
  }
  // Colour and width come from the line that was picked. When another figure was picked, the line
  // reaching the higher y is used, and line2 wins a tie.
  B_FigNode* chosen = info->line1;
  if (info->line2 && info->picked == info->line2) chosen = info->line2;
  else if (info->line2 && info->picked != info->line1) {
    auto upper = [](B_FigNode* n) {
      const std::vector<tagRPT3> p = pointsOf(n);
      return p.size() < 2 ? 0.0 : (p[1].y >= p[0].y ? p[1].y : p[0].y);
    };
    if (upper(info->line2) >= upper(info->line1)) chosen = info->line2;
  }
  info->lineColour = colourOf(chosen);
  info->lineWidth = widthOf(chosen);
  info->arrowColour = info->arrow ? colourOf(info->arrow) : info->lineColour;
  info->arrowWidth = info->arrow ? widthOf(info->arrow) : info->lineWidth;
  info->textColourOwn = 0;
  if (info->textFig) {
    const uint32_t tc = colourOf(info->textFig);
    // The text has a colour of its own only when it differs from both lines; otherwise textColour
    // keeps its earlier value.
    info->textColourOwn = tc == colourOf(info->line1) || (info->line2 && tc == colourOf(info->line2)) ? 0 : 1;
    if (info->textColourOwn) info->textColour = tc;
    if (kindOf(info->textFig) == 112) {
      B_CFormString s;
      if (bobjGetFormString(info->textFig, &s) != 1) return 0;
      std::string t = s.GetBuffData();
      while (!t.empty() && t.back() == ' ') t.pop_back();
      size_t b = 0;
      while (b < t.size() && t[b] == ' ') ++b;
      info->text = t.substr(b);
    } else if (kindOf(info->textFig) == 72) {
      info->text = "汚水ﾏｰｸ";
    } else {
      return 0;
    }
  }
  const std::vector<tagRPT3> l1 = pointsOf(info->line1);
  const std::vector<tagRPT3> l2 = info->line2 ? pointsOf(info->line2) : std::vector<tagRPT3>{};
  // Guards the indexing below, which reads two points of line1 and the first of line2.
  if (l1.size() < 2 || (info->line2 && l2.empty())) return 0;
  info->base = info->line2 ? tagRPT{l2[0].x, l2[0].y} : tagRPT{l1[0].x, l1[0].y};
  if (info->arrow) {
    const std::vector<tagRPT3> a = pointsOf(info->arrow);
    info->tip = {a[0].x, a[0].y};
  } else {
    info->tip = {l1[1].x, l1[1].y};
  }
  info->hasArrow = info->arrow ? 1 : 0;
  // The direction from base to tip gives the quadrant: 45 degrees gives 0, 135 gives 2, 225 gives
  // 1 and 315 gives 3, and the first two count as upward. Exactly 90, 180 or 270 is refused, as it
  // belongs to no single quadrant.
  const double a = lfigGetPtPtAng(&info->base, &info->tip);
  if (lfigCmprAng(a, 90) == 0 || lfigCmprAng(a, 180) == 0 || lfigCmprAng(a, 270) == 0) return 0;
  if (a < 90) info->quadrant = 0;
  else if (a < 180) info->quadrant = 2;
  else if (a < 270) info->quadrant = 1;
  else info->quadrant = 3;
  info->upward = info->quadrant == 0 || info->quadrant == 2 ? 1 : 0;
  // When the arrow or text was picked, line1 still stands as outPicked, so callers get a line
  // there and not the picked figure.
  if (info->picked == info->line2) {
    info->outPicked = info->line2;
    info->outArrow = info->arrow;
    info->outOther = info->line1;
    info->outLine2 = nullptr;
  } else {
    info->outPicked = info->line1;
    info->outArrow = info->arrow;
    info->outOther = nullptr;
    info->outLine2 = info->line2;
  }
  return 1;
}

namespace {

bool isCircle(B_FigNode* n) { return n && kindOf(n) == 64; }

// The members of the chain that starts at `first`: it and its later siblings.
std::vector<B_FigNode*> chainFrom(B_FigNode* first) {
  std::vector<B_FigNode*> chain;
  B_FigNode* owner = ownerNode(first);
  if (!owner) return {first};
  bool on = false;
  for (int i = 0; B_FigNode* k = bfigNodeChild(owner, i); ++i) {
    // Once set, the flag stays set, so the later siblings follow the starting figure into the
    // chain.
    on = on || k == first;
    if (on) chain.push_back(k);
  }
  return chain;
}

// A lead-in segment that a single line follows must meet that line at one of its ends.
bool leadMeetsLine(B_FigNode* lead, B_FigNode* line) {
  B_CFormVctPt a, b, sa, sb;
  if (bobjGetForm(lead, &a) != 1 || bobjGetForm(line, &b) != 1) return false;
  accUpdnMakeSegment(&sa, &a);
  accUpdnMakeSegment(&sb, &b);
  if (sa.GetNum() < 2 || sb.GetNum() < 2) return false;
  for (uint32_t i = 0; i < 2; ++i)
    for (uint32_t j = 0; j < 2; ++j) {
      const tagRPT3 p = sa.GetPt(i), q = sb.GetPt(j);
      const tagRPT pp{p.x, p.y}, qq{q.x, q.y};
      if (lchkposPtPt(&pp, &qq) == 1) return true;
    }
  return false;
}

}  // namespace

int accUpdnMatchTopGroup(ACC_CUpdnLineInfo* info, B_FigNode* first) {
  if (!info || !first) return 0;
  const std::vector<B_FigNode*> chain = chainFrom(first);
  const size_t n = chain.size();
  auto at = [&](size_t i) { return i < n ? chain[i] : nullptr; };
  size_t i = 0;
  // the lead-in figure
  switch (kindOf(chain[0])) {
    case 8: case 24: case 32:
      if (n < 2) return 0;
      break;
    case 16: {
      B_FigNode* next = at(1);
      if (!next) return 0;
      // Contact is demanded only when a single line follows the segment directly. With an
      // arrowhead or a second line next, the sequence of figures has to identify the group.
      if (isLine(next) && !isLine(at(2)) && !leadMeetsLine(chain[0], next)) return 0;
      break;
    }
    case 56: {
      B_CFormVctPt form, poly;
      if (bobjGetForm(chain[0], &form) != 1) return 0;
      accUpdnCopyPolyline(&poly, &form);
      // a closed triangle is an arrowhead, never a lead-in
      if (poly.GetNum() == 4) {
        const tagRPT3 p = poly.GetPt(0), q = poly.GetPt(3);
        const tagRPT a{p.x, p.y}, b{q.x, q.y};
        if (lchkposPtPt(&a, &b) == 1) return 0;
      }
      if (n < 2) return 0;
      break;
    }
    default: return 0;
  }
  i = 1;
  B_FigNode* arrow = nullptr;
  B_FigNode* line1 = nullptr;
  B_FigNode* line2 = nullptr;
  B_FigNode* textFig = nullptr;
  // The switch let through only chains of at least two figures, so index 1 holds a node, which
  // isClosedTriangle requires.
  if (isClosedTriangle(at(i))) arrow = chain[i++];
  if (!isLine(at(i))) return 0;
  line1 = chain[i++];
  if (i < n) {
    // Circles are skipped in pairs only; a single one fails the line test that follows. A chain
    // may end after the first pair.
    if (isCircle(at(i)) && isCircle(at(i + 1))) i += 2;
    if (i < n) {
      if (!isLine(at(i))) return 0;
      line2 = chain[i++];
      if (isCircle(at(i)) && isCircle(at(i + 1))) i += 2;
      if (!at(i) || (kindOf(chain[i]) != 112 && kindOf(chain[i]) != 72)) return 0;
      textFig = chain[i++];
      if (i != n) return 0;
    }
  }
  // Written only after the whole chain has matched, so a failed match leaves info unchanged.
  info->arrow = arrow;
  info->line1 = line1;
  info->line2 = line2;
  info->textFig = textFig;
  return 1;
}

B_FigNode* accUpdnFindLineMember(ACC_CUpdnLineInfo* info, B_FigNode* top, int noText) {
  if (!info || !top || bfigIsAlive(top) != 1) return nullptr;
  if (kindOf(top) != 336 && kindOf(top) != 16) return nullptr;
  BGB_CZum* zum = bfigGetNodeZum(top);
  if (!zum) return nullptr;
  // the sizes at a line's end are looked for in the whole drawing, so no sheet is named
  for (BFG_CWalkNode walk(top, 32, -1); B_FigNode* f = walk.Next();) {
    const uint16_t k = kindOf(f);
    if (k != 56 && k != 16 && k != 24 && k != 32) continue;
    B_CFormVctPt form;
    if (bobjGetForm(f, &form) != 1) continue;
    std::vector<tagRPT> line;
    for (const tagRPT3& p : form.Points()) line.push_back(tagRPT{p.x, p.y});
    // Both passes run on one line before the walk moves on, so a hit in the second pass on an
    // early line comes before a first-pass hit on a later one.
    for (int other = 0; other <= 1; ++other) {
      tagACD_UpdnSizeItem item;
      if (acmdUpdnSizeFromLine(line, zum->zid, 0, f, &item, other, noText ? 0 : 1) && item.member) return item.member;
    }
  }
  return nullptr;
}

int accUpdnLineAnalyze(ACC_CUpdnLineInfo* info, B_FigNode* picked, int noText) {
  if (!info || !picked || !bfigIsAlive(picked)) return 0;
  info->Reset();
  info->picked = picked;
  info->top = bfigNodeFounder(picked);
  info->group = ownerNode(picked);
  if (info->group) {
    info->member = bfigGetConnect(info->group, kMemberLink);
    info->attr = bfigAttr(info->group, kLinkKey, nullptr);
  }
  // The link may sit on the picked figure itself instead of its owner, as with a line that is a
  // single segment.
  if (!info->member && !info->attr) {
    info->group = picked;
    info->member = bfigGetConnect(picked, kMemberLink);
    info->attr = bfigAttr(picked, kLinkKey, nullptr);
  }
  if (!info->member && !info->attr) {
    // a line drawn without its link: found through the member or figure at one of its ends
    info->group = nullptr;
    info->member = accUpdnFindLineMember(info, info->top, noText);
    if (!info->member) return 0;
    if (kindOf(info->top) == 336) {
      B_FigNode* first = bfigNodeChild(info->top, 0);
      // Picking the lead-in figure itself does not count as picking the line.
      if (first && first != picked && accUpdnMatchTopGroup(info, first)) info->group = info->top;
      B_FigNode* owner = ownerNode(picked);
      if (!info->group && owner && owner != info->top && kindOf(owner) == 336) {
        ACC_CUpdnLineInfo probe;
        // A probe keeps the trial match out of info. A hit only puts a message in the status bar,
        // and the analysis still ends with 0.
        if (accUpdnMatchLineGroup(&probe, bfigNodeChild(owner, 0))) {
          bmsgSet(0x50040126, 4, nullptr, 0);
          bmsgDispStsBar(0);
        }
      }
      if (!info->group) return 0;
    } else if (kindOf(info->top) == 16) {
      info->line1 = info->top;
      info->arrow = info->line2 = info->textFig = nullptr;
    } else {
      return 0;
    }
    return accUpdnLineDerive(info);
  }
  if (kindOf(info->group) == 336) {
    B_FigNode* first = bfigNodeChild(info->group, 0);
    if (!first || !accUpdnMatchLineGroup(info, first)) return 0;
  } else if (kindOf(info->group) == 16) {
    info->line1 = info->group;
  } else {
    return 0;
  }
  return accUpdnLineDerive(info);
}
