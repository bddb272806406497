// The annotations of a member insertion of `bedit`: sorting the cut member's annotations before
// the cut, hanging the released ones on the side pieces, and the annotations of the new part.
#include "AcmdBziSounyuBoki.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ACC_BokiReattach.h"
#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACMDBATD.h"
#include "AcmdBEdit01.h"
#include "Acmdrolb.h"
#include "bziattr.h"
#include "codekit.h"
#include "figstore.h"
#include "geomkit.h"
#include "lfig_trivct.h"
#include "lline_helpers.h"
#include "lline_side.h"
#include "member_endattr.h"
#include "partengine.h"
#include "partindex.h"
#include "ventlib.h"
#include "zbo_updn.h"
#include "zfg_bziregionset.h"

namespace {

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

bool listed(const ZGB_CShoki* shoki, int k) {
  if (!shoki) return false;
  for (uint8_t b : shoki->bokiKinds)
    if (b == k) return true;
  return false;
}

// Releases an annotation from the cut member. This host's release message (367728) deletes the
// annotation outright, so the release is left to the re-attachment: hanging it on a side piece
// takes it off the cut member; one that no piece takes is deleted then.
void release(tagACD_BziSounyuBoki* s, B_FigNode* t) { s->released.push_back(t); }

// The class byte of a part's search record (byte 217): 5 and 6 are the parts whose annotation
// stands further out.
constexpr size_t kSrchClassByte = 217;
uint8_t searchClass(const tagZ_BziSrchData& d) {
  static_assert(kSrchClassByte < sizeof(tagZ_BziSrchData));
  return reinterpret_cast<const uint8_t*>(&d)[kSrchClassByte];
}

// The type number of a part code (byte 16 of its search record), -1 for a code the tables lack.
int typeOfCode(const char* code) {
  Z_CBziSrch srch;
  if (!code || !*code || !srch.GetBziSrchData(code)) return -1;
  return srch.Data().kindNo;
}

std::string codeOf(B_FigNode* part) {
  ZBA_Common c{};
  if (!acmdQueryAttr(part, BZA_COMMON, &c)) return std::string();
  return std::string(c.code, strnlen(c.code, sizeof c.code));
}

// The record of aclBuzaiBokiDraw for the part: label point, the part, the settings of its
// drawing and product, the size type; position kind and mode byte as given.
void drawLabel(B_FigNode* part, const tagRPT& at, uint8_t posKind, uint8_t modeByte) {
  tagZBO_BuzaiBokiDraw rec;
  acmdBatdDrawRecInit(rec, part, true);
  rec.x = at.x;
  rec.y = at.y;
  rec.leadX = rec.leadY = 0.0;
  rec.placement = posKind;
  rec.flag49 = 1;
  rec.narabiValid = 1;
  rec.memberTexts = 1;
  std::memset(rec.narabi, 0, sizeof rec.narabi);
  rec.narabi[0] = modeByte;
  rec.mode = 1;
  if (!aclBuzaiBokiDraw(&rec, 1)) ldbgSetErr(acmdBEditSourceInfo.base() | __LINE__);
}

// The point where the segment a-b meets the line through o with direction u, and the parameter
// along u; false when they are parallel or the point is off the segment.
bool segLineCross(const tagRPT& a, const tagRPT& b, const tagRPT& o, const tagRPT& u, tagRPT* x, double* t) {
  B_CForm seg(BFORM_SEG, 0), line(BFORM_SEG, 0);
  seg.Seg().s = a;
  seg.Seg().e = b;
  line.Seg().s = o;
  line.Seg().e = {o.x + u.x, o.y + u.y};
  tagRPT p{0, 0};
  if (lxptUnFigUnFig(seg, line, &p) != 1) return false;
  const double ex = b.x - a.x, ey = b.y - a.y, l2 = ex * ex + ey * ey;
  const double s = ((p.x - a.x) * ex + (p.y - a.y) * ey) / l2;
  if (s < -1e-9 || s > 1 + 1e-9) return false;
  *t = (p.x - o.x) * u.x + (p.y - o.y) * u.y;
  *x = p;
  return true;
}

}  // namespace

// ---- sorting before the cut ---------------------------------------------------------------------

void acmdBziSounyuBokiSort(tagACD_BziSounyuBoki* s, B_FigNode* member, ZGB_CShoki* shoki) {
  if (!s) return;
  *s = tagACD_BziSounyuBoki{};
  if (!alive(member)) return;
  zboBokiGetGroup(member, &s->groups);
  ZBO_CBokiLeadMap leads;
  leads.InitHashTable(10);
  zboBokiLeadGetGroup(member, &leads);
  s->hasLeads = leads.IsEmpty() ? 0 : 1;
  acmdBziSounyuBokiSortGroups(s, member, shoki);
}

void acmdBziSounyuBokiSortGroups(tagACD_BziSounyuBoki* s, B_FigNode* member, ZGB_CShoki* shoki) {
  if (!s) return;
  const uint8_t mode = shoki ? shoki->general.bokiMode : 0;
  // 1. Levelled groups, the kinds carried, and the annotations the host placed itself.
  bool carried[7] = {}, carriedLevel[7] = {};
  for (const tagZBO_BokiGroup& g : s->groups) {
    const bool lev = g.flag > 0;
    if (lev) ++s->levelled;
    for (size_t i = 0; i < g.texts.size(); ++i) {
      const uint8_t k = i < g.bytes.size() ? g.bytes[i] : 0;
      const bool counted = k >= 1 && k <= 6;
      if (counted) {
        carried[k] = true;
        if (lev) carriedLevel[k] = true;
      }
      if (bobjSend(g.texts[i], ZBO_MSG_IS_MANUAL, nullptr) == 0) {
        s->anyLost = 1;
        if (lev) {
          s->levelLost = 1;
          if (counted) s->keep[k - 1] = 0;
        }
      }
    }
  }
  // 2. The kinds the drawing does not list; kinds not carried are not redrawn in mode 2.
  for (int k = 1; k <= 6; ++k) {
    if (carried[k]) {
      if (!listed(shoki, k)) {
        s->allListed = 0;
        if (carriedLevel[k]) s->levelListed = 0;
      }
    } else if (mode == 2) {
      s->keep[k - 1] = 0;
    }
  }
  // 4. The pass.
  const int keepsPositions = ACC_CBokiHost().KeepsPositions(shoki) ? 1 : 0;
  s->fullPass = s->anyLost && (keepsPositions || !s->allListed || s->levelled >= 2 || mode == 0 || s->hasLeads);
  if (s->fullPass) {
    // 5. One connection session for the whole pass.
    ACC_CMainDataGuard guard(0, 1);
    for (size_t gi = 0; gi < s->groups.size();) {
      tagZBO_BokiGroup& g = s->groups[gi];
      const bool lev = g.flag > 0;
      if (!s->levelLost && lev && mode != 0) {
        s->groups.erase(s->groups.begin() + static_cast<long>(gi));   // stays as it is
        continue;
      }
      if (s->levelListed && !keepsPositions && s->levelled < 2 && mode != 0 && lev) {
        s->groups.erase(s->groups.begin() + static_cast<long>(gi));
        s->keptListed = 1;
        continue;
      }
      for (size_t i = 0; i < g.texts.size();) {
        const uint8_t k = i < g.bytes.size() ? g.bytes[i] : 0;
        if (!lev && k != ZBO_ITEM_USAGE && mode != 0) {
          g.texts.erase(g.texts.begin() + static_cast<long>(i));
          if (i < g.bytes.size()) g.bytes.erase(g.bytes.begin() + static_cast<long>(i));
          continue;
        }
        release(s, g.texts[i]);
        s->reconnect.EntryDelBokiNode(g.texts[i]);
        ++i;
      }
      ++gi;
    }
    s->reconnect.DelConnect(member);
  } else {
    // 6. The partial pass: levelled groups and all but usage symbols stay while the mode is on;
    // the rest are released one by one.
    for (size_t gi = 0; gi < s->groups.size();) {
      tagZBO_BokiGroup& g = s->groups[gi];
      if (g.flag > 0 && mode != 0) {
        s->groups.erase(s->groups.begin() + static_cast<long>(gi));
        continue;
      }
      for (size_t i = 0; i < g.texts.size();) {
        const uint8_t k = i < g.bytes.size() ? g.bytes[i] : 0;
        if (k != ZBO_ITEM_USAGE && mode != 0) {
          g.texts.erase(g.texts.begin() + static_cast<long>(i));
          if (i < g.bytes.size()) g.bytes.erase(g.bytes.begin() + static_cast<long>(i));
          continue;
        }
        {
          ACC_CMainDataGuard guard(0, 1);
          release(s, g.texts[i]);
        }
        ++i;
      }
      if (g.texts.empty()) s->groups.erase(s->groups.begin() + static_cast<long>(gi));
      else ++gi;
    }
    s->keptListed = 0;
  }
  // 7. Stacked groups are not drawn automatically while the run is rebuilt.
  if (s->levelled >= 2 && s->fullPass && shoki) {
    s->savedMode = shoki->general.bokiMode;
    shoki->general.bokiMode = 0;
    s->modeHeld = 1;
  }
}

void acmdBziSounyuBokiReattach(tagACD_BziSounyuBoki* s, ZGB_CShoki* shoki, B_FigNode* piece, const tagRPT& start,
                               int side) {
  if (!s || !alive(piece)) return;
  tagRPT at = start;
  acmdReconnectBokiLeads(shoki, piece, &at, &s->groups, side ? 1 : 0, s->keptListed, &s->reconnect, s->keep);
}

void acmdBziSounyuBokiRestore(tagACD_BziSounyuBoki* s, ZGB_CShoki* shoki) {
  if (!s) return;
  // Released annotations that no side piece took (their member is gone) go.
  for (B_FigNode* t : s->released) {
    ZBO_BokiRec r{};
    if (!alive(t) || !zboBokiRecord(t, &r)) continue;
    B_FigNode* m = bfigNode(bfigGetNodeZum(t), static_cast<uint32_t>(r.memberId));
    if (!alive(m)) {
      ACC_CMainDataGuard guard(0, 1);
      bobjSend(t, ZBO_MSG_DELETE, nullptr);
    }
  }
  s->released.clear();
  if (!s->modeHeld) return;
  if (shoki) shoki->general.bokiMode = s->savedMode;
  s->modeHeld = 0;
}

// ---- the annotations of the new part ------------------------------------------------------------

void acmdBziSounyuAnnotate(B_FigNode* part) {
  if (acmdBziSounyuParm.bokiFlag == 0 || !alive(part)) return;
  // The sleeve families: this host's sleeve parts carry the family of the member they are made
  // for in their sub-id, so a sleeve of the insertion takes the family of its insertion kind.
  uint16_t g = zfigBziGetSubID(part) & 0xF000;
  const int32_t ik = acmdBziSounyuWork.insKind;
  if (g != 0x4000 && g != 0x5000 && (ik == 0x4000 || ik == 0x5000)) g = static_cast<uint16_t>(ik);
  const std::string code = codeOf(part);
  const int type = typeOfCode(code.c_str());
  const bool flangeType = type == 1218 || type == 1524;
  if (g != 0x4000 && g != 0x5000 && !flangeType) return;
  const std::vector<tagRPT3> f = accFigPoints(part);
  BGB_CZum* zum = bfigGetNodeZum(part);
  if (f.size() < 2 || !zum) return;
  tagRPT p{(f[0].x + f[1].x) / 2, (f[0].y + f[1].y) / 2};
  const double ratio = zum->scaleDen;
  // Half the size of the part's flange. This host's sleeves keep no end records: their sizes
  // are those of their ports.
  double h = 0, w = 0;
  const std::vector<ZFG_PortEntry> ports = accPortList(part);
  if (g == 0x4000 || flangeType) {
    ZBA_DuctEnd e{};
    const int end = flangeType ? 1 : 0;
    if (flangeType) p = {f[0].x, f[0].y};
    if (zfigBziGetFlngAtr(part, end, &e)) {
      h = (e.noSize == 1 ? 0 : (e.orient == 2 ? e.size2 : e.size1)) * 0.5;
      w = e.offset;
    } else if (!flangeType && !ports.empty()) {
      h = ports[0].size1 * 0.5;
    } else {
      return;
    }
  } else {
    ZBA_PipeEnd e{};
    if (zfigBziGetFlngAtr(part, 0, &e)) h = (e.noSize == 1 ? 0 : e.size) * 0.5;
    else if (!ports.empty()) h = ports[0].size1 * 0.5;
    else return;
  }
  h = accScaleByView(&h, bfigGetNodeSheet(part));
  if (type == 22001) h += ratio * w;
  Z_CBziSrch srch;
  const uint8_t cls = srch.GetBziSrchData(code.c_str()) ? searchClass(srch.Data()) : 0;
  h += (cls == 5 || cls == 6 ? 3.25 : 2.6) * ratio;
  // Square to the first side, towards its upper or left side.
  const tagRLINE side{{f[0].x, f[0].y}, {f[1].x, f[1].y}};
  const double a = lfigGetVctAng(&side);
  const double turn = (lfigCmpr1D(a, 90.0) <= 0 || lfigCmpr1D(a, 270.0) > 0) ? a + 90.0 : a - 90.0;
  const double r = turn * std::acos(-1.0) / 180.0;
  drawLabel(part, tagRPT{p.x + h * std::cos(r), p.y + h * std::sin(r)}, 2, 3);
}

void acmdBziSounyuLabelNewPart(B_FigNode* part) {
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  if (!alive(part) || acmdBziSounyuParm.bokiFlag == 0) return;
  const int type = typeOfCode(w.partCode);
  if (type < 0 || type == 1218 || type == 1524 || type == 22001) return;
  const std::vector<tagRPT3> f = accFigPoints(part);
  BGB_CZum* zum = bfigGetNodeZum(part);
  if (f.size() < 2 || !zum) return;
  const double ratio = zum->scaleDen;
  // Half the part's size (two thirds for pipes and refrigerant pipes), from its first end.
  double d = 0;
  const bool duct = w.memberKind == 0 || w.memberKind == 0x1000;
  switch (w.memberKind) {
    case 0: {
      ZBA_DuctEnd e{};
      int s = 0;
      if (acmdQueryAttr(part, BZA_DUCT_ENDS, &e) && e.noSize != 1) s = e.orient == 1 ? e.size1 : e.size2;
      d = static_cast<double>(s / 2);
      break;
    }
    case 0x1000: {
      ZBA_DuctEnd e{};
      if (acmdQueryAttr(part, BZA_DUCT_ENDS, &e) && e.noSize != 1) d = e.size1 * 0.5;
      break;
    }
    case 0x3000:
    case 0x7000: {
      ZBA_ReibEnd e{};
      if (acmdQueryAttr(part, BZA_REIB_ENDS, &e) && e.noSize != 1) d = std::max(e.sizeA, e.sizeB) * 2.0 / 3.0;
      break;
    }
    default: {
      ZBA_PipeEnd e{};
      if (acmdQueryAttr(part, BZA_PIPE_ENDS, &e) && e.noSize != 1) d = e.size * 2.0 / 3.0;
      break;
    }
  }
  d = accScaleByView(&d, bfigGetNodeSheet(part));
  d += (duct ? 4.0 : 2.0) * ratio;
  // The part's outline, which the label must stand clear of.
  tagZFG_BziRegionSet region;
  region.request = 1;
  bobjSend(part, ZFG_MSG_BZI_REGION_SET, &region);
  tagRPT at{0, 0};
  const int kind = acmdBziSounyuLabelPoint(f, w.memberKind, d, region.answer ? &region.outline : nullptr, &at);
  if (kind == 0) return;
  drawLabel(part, at, static_cast<uint8_t>(kind), 1);
}

int acmdBziSounyuLabelPoint(const std::vector<tagRPT3>& f, int32_t memberKind, double d, const B_CEntRegion* outline,
                            tagRPT* out, int* crossed) {
  if (crossed) *crossed = 0;
  if (f.size() < 2 || !out) return 0;
  size_t pi = 0, qi = 1;
  const bool refrig = memberKind == 0x3000 || memberKind == 0x7000;
  if (refrig ? f.size() >= 3 : f.size() >= 4) {
    pi = 1;
    qi = memberKind == 0 ? 3 : 2;
  }
  // The reference segment read from its lower left end.
  tagRPT3 p = f[pi], q = f[qi];
  if (p.x > q.x || p.y > q.y) std::swap(p, q);
  const tagRLINE ref{{p.x, p.y}, {q.x, q.y}};
  const double a = (lfigGetVctAng(&ref) + 90.0) * std::acos(-1.0) / 180.0;
  const tagRPT o{f[0].x, f[0].y};
  tagRPT l{o.x + d * std::cos(a), o.y + d * std::sin(a)};
  int kind = 2;
  // The side check: the label goes on the side of the run where the form's side point lies.
  if ((memberKind == 0 && f.size() >= 6) || (memberKind == 0x1000 && f.size() >= 4)) {
    const tagRPT p1{f[1].x, f[1].y};
    const tagRPT sp{f[memberKind == 0 ? 5 : 3].x, f[memberKind == 0 ? 5 : 3].y};
    const double t1 = lfigGetTriVctAng(&p1, &o, &sp) - 180.0;
    const double t2 = lfigGetTriVctAng(&p1, &o, &l) - 180.0;
    if (t1 != -180.0 && ((t1 > 0 && t2 < 0) || (t1 < 0 && t2 > 0))) {
      l = {2 * o.x - l.x, 2 * o.y - l.y};
      kind = 6;
    }
  }
  // The outline check: a label inside the part's outline moves out to it along the line from the
  // first point (to the first side of the outline met beyond it).
  if (outline && outline->GetNum() >= 2) {
    std::vector<tagRPT> c;
    for (int i = 0; i < outline->GetNum(); ++i) c.push_back({(*outline)[i].x, (*outline)[i].y});
    if (c.size() == 2 && outline->GetType() == BENT_REGION_BOX)
      c = {{c[0].x, c[0].y}, {c[1].x, c[0].y}, {c[1].x, c[1].y}, {c[0].x, c[1].y}};
    const double lx = l.x - o.x, ly = l.y - o.y, ll = std::hypot(lx, ly);
    if (ll > 1e-9) {
      const tagRPT u{lx / ll, ly / ll};
      for (size_t i = 0; i < c.size(); ++i) {
        tagRPT x;
        double t = 0;
        if (!segLineCross(c[i], c[(i + 1) % c.size()], o, u, &x, &t)) continue;
        if (t > 0 && t > ll + 1e-9) {
          l = x;
          if (crossed) *crossed = 1;
          break;
        }
      }
    }
  }
  *out = l;
  return kind;
}
