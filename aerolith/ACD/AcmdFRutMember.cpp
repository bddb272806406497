// The members of the parallel routes one at a time: a route's straight pieces, elbows, rise
// elbows, branches and sockets described in the part creation record and either outlined into a
// form list or created in the drawing, with the elbow legs and rises the run builder plans with.
#include "AcmdFRutMember.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACC_RecInit.h"
#include "ACC_SourceInfo.h"
#include "AcmdRootSub.h"
#include "AcmdRootSvc.h"
#include "AcmdRunKind.h"
#include "Acmdrolb.h"
#include "aclLinkChknBziBokiDraw.h"
#include "bziattr.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "ventui.h"
#include "win32/win32.h"
#include "zbzi.h"

// Turns one route's size, kind and usage into a part record with its attributes, then has the part
// engine work out the figure before anything is drawn. The completed trial record supplies the
// real sizes and end points, which correct the pose. After that the same record either adds
// outlines to a form list or creates a member on the sheet. Created straights feed their real size
// and level back into the route, so members must be built in running order. The flip and rise
// helpers at the end prepare poses and heights.
ACMD_SOURCE_INFO(".\\ACD\\AcmdFRutMember.cpp");

// Shared by all figure requests here, since each one passes it on; the outline paths and the
// socket trial set it to 0 first.
uint8_t acmdRouteBend41AlignEnd = 1;

// On success the record stays as the engine completed it, and callers read end points from it; on
// failure it is put back. Only the record is saved, not the attributes it points to, so a caller
// that may retry keeps a whole tagACD_FRutPart copy. A null list means that only the completed
// record is wanted.
int acmdRouteMakeBend41(const tagACD_RootContext& ctx, BGB_CSheet* sheet, tagACD_BziCreateParm* rec,
                        B_CListForm* list, int, int32_t sizeFamily) {
  if (!rec) return 0;
  B_CListForm scratch;
  const tagACD_BziCreateParm before = *rec;
  const int done = acmdRouteGetPartFigure(ctx, sheet, rec, list ? list : &scratch, acmdRouteBend41AlignEnd,
                                          static_cast<uint8_t>(sizeFamily));
  if (done != 1) *rec = before;
  return done == 1 ? 1 : 0;
}

int16_t acdWordAtUnlessFlag(const ZBA_DuctEnd& end, int i) {
  if (end.noSize == 1) return 0;
  return i == 0 ? end.size1 : end.size2;
}

tagACD_FRutPart::tagACD_FRutPart() {
  accInitSettingsParm(&rec);
  accBziAttrRecInit(&attr);
  acmdCopySettingsInto(&attr);
  // The record and its attributes travel as a pair: rec.attr must point at the attr of the same
  // object.
  rec.attr = &attr;
}

// Copying rec also copies its pointer, which would still lead to the source's attributes. Without
// the new pointer, a trial on a copy would change the sizes of the original.
tagACD_FRutPart::tagACD_FRutPart(const tagACD_FRutPart& o) : rec(o.rec), attr(o.attr) { rec.attr = &attr; }

tagACD_FRutPart& tagACD_FRutPart::operator=(const tagACD_FRutPart& o) {
  rec = o.rec;
  attr = o.attr;
  rec.attr = &attr;
  return *this;
}

namespace {

// Shortest length worth a member, and also the tolerance for having reached a point.
constexpr double kShort = 0.001;

// The sheet's own drawing comes first, then the current one; the result is null when neither can
// be found.
const ZGB_CShoki* shokiOf(BGB_CSheet* sheet) {
  BGB_CZum* z = sheet && sheet->zum ? sheet->zum : bgbZidToPtr(BGB_sCSys.curZid);
  return z ? ZGB_sCSys.GetShoki(z) : nullptr;
}

const ZGB_CPipeYoto* pipeRow(const tagACD_FRutRoute& r, BGB_CSheet* sheet) {
  const ZGB_CShoki* s = shokiOf(sheet);
  // Usage is an index into the settings table, so a value outside it gives null and the callers
  // make no part.
  if (!s || r.usage < 0 || r.usage >= ZGB_PIPE_YOTO_COUNT) return nullptr;
  return &s->pipeYoto[r.usage];
}

// Reads at most four characters, so the field needs no terminator.
std::string fourOf(const char* text) { return std::string(text, strnlen(text, 4)); }

bool isPipeKind(int32_t kind) { return kind == ACD_RUN_PIPE || kind == ACD_RUN_DRAIN; }

void setCode(tagACD_BziCreateParm* rec, std::string code) {
  // The cast to unsigned char matters: toupper is undefined for negative char values.
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  lstrCopyField(rec->code, code.c_str(), sizeof(rec->code) - 1);
}

// The route's size in every end of the size table.
void fillSizes(tagACD_FRutPart* p, const tagACD_FRutRoute& r) {
  for (auto& wh : p->attr.wh) {
    wh[0] = static_cast<uint16_t>(r.size1);
    wh[1] = static_cast<uint16_t>(r.size2);
  }
  for (auto& d : p->attr.dia) d = static_cast<uint16_t>(r.size1);
  for (auto& a : p->attr.pipe) a = static_cast<uint16_t>(r.size1);
}

void setBytes(tagACD_FRutPart* p, uint8_t b14, uint8_t b15, uint8_t b464, uint8_t b465, uint8_t b466) {
  p->attr.flag14 = b14;
  p->attr.flag15 = b15;
  p->attr.levelRef = b464;
  p->attr.flag465 = b465;
  p->attr.flag466 = b466;
  p->attr.refrSingle = static_cast<uint8_t>(acmdAlwaysFalse(0));
}

// The sheet and the drawing representation: the host keeps it in byte 554, so a route's members
// are drawn single or double line by the sheet's scale as every other run of the kind.
void commonFields(tagACD_FRutPart* p, BGB_CSheet* sheet, int32_t kind) {
  p->rec.length = 0;
  p->rec.sheet = sheet;
  p->rec.zum = sheet ? sheet->zum : nullptr;
  p->rec.shoki = const_cast<ZGB_CShoki*>(shokiOf(sheet));
  // Without a sheet there is no scale to choose by, and style 1 is used.
  p->rec.drawStyle = sheet ? acmdRouteDrawStyleAtScale(sheet, shokiOf(sheet), 0, static_cast<uint8_t>(kind), 0) : 1;
}

// The pipe fitting's variant by its settings byte: short "S00" for 1, long "L00" otherwise.
const char* variant(uint8_t b) { return b == 1 ? "S00" : "L00"; }

// The usage and kind of the route into the record's settings copy.
void takeUsage(tagACD_FRutPart* p, const tagACD_FRutRoute& r) {
  int32_t family = 0, sys = -1;
  accFRutKindCodes(r.kind, &family, &sys);
  // An unknown kind leaves sys at -1, which becomes 255 in this byte. The call below gets local
  // copies, so the route's own usage cannot change.
  uint8_t sk = static_cast<uint8_t>(sys);
  int16_t usage = static_cast<int16_t>(r.usage);
  acmdSetPartYotoDefault(&sk, &usage, &p->rec);
}

// The first end of a member's attribute reply (1290 duct ends, 1291 pipe ends).
bool firstEnd(B_FigNode* m, bool pipe, int16_t* s1, int16_t* s2) {
  tagACC_BziAttrQuery q;
  q.code = static_cast<int16_t>(pipe ? BZA_PIPE_ENDS : BZA_DUCT_ENDS);
  if (bobjSend(m, ZFG_MSG_ATTR_QUERY, q.AsHost()) != 0 || !q.data || q.count < 1) return false;
  if (pipe) {
    // The reply's length is checked before copying, and the bytes are copied out so that their
    // alignment does not matter.
    if (q.dataBytes < sizeof(ZBA_PipeEnd)) return false;
    ZBA_PipeEnd e;
    std::memcpy(&e, q.data, sizeof e);
    *s1 = e.noSize == 1 ? 0 : e.size;
    *s2 = 0;
    return true;
  }
  if (q.dataBytes < sizeof(ZBA_DuctEnd)) return false;
  ZBA_DuctEnd e;
  std::memcpy(&e, q.data, sizeof e);
  *s1 = acdWordAtUnlessFlag(e, 0);
  *s2 = acdWordAtUnlessFlag(e, 1);
  return true;
}

tagRPT3 unit3(const tagRPT3& a, const tagRPT3& b) {
  const tagRPT3 d{b.x - a.x, b.y - a.y, b.z - a.z};
  const double l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // Coinciding points give the zero vector, which sameDir then finds equal to no real direction.
  return l > 0 ? tagRPT3{d.x / l, d.y / l, d.z / l} : tagRPT3{0, 0, 0};
}

bool sameDir(const tagRPT3& u, const tagRPT3& v) {
  return std::fabs(u.x - v.x) < 1e-6 && std::fabs(u.y - v.y) < 1e-6 && std::fabs(u.z - v.z) < 1e-6;
}

// The vertical and the horizontal end of a rise elbow worked out by the master (the record as
// the master completed it): round ducts and pipes hold their ends at points 1 and 2, rectangular
// elbows at points 0 and 2. The vertical end stands over the reference point.
void riseEnds(const tagACD_BziCreateParm& done, const tagRPT& at, int32_t kind, tagRPT3* vertical,
              tagRPT3* horizontal) {
  const tagRPT3 a = kind == ACD_RUN_RECT ? done.start : done.pts[0];
  const tagRPT3 c = done.pts[1];
  // Only plan distance counts. With the reference at (0,0), an end at (0,0,500) is 0 away and one
  // at (300,0,800) is 300 away, so the first is the vertical end.
  const double da = std::hypot(a.x - at.x, a.y - at.y), dc = std::hypot(c.x - at.x, c.y - at.y);
  *vertical = da <= dc ? a : c;
  *horizontal = da <= dc ? c : a;
}

void swapPts(tagRPT3& a, tagRPT3& b) { std::swap(a, b); }

void swapEndSizes(tagACD_FRutPart* p, int32_t mode) {
  // Rectangular ends exchange width and height together; the last branch serves both pipes and
  // drains.
  if (mode == ACD_RUN_RECT) {
    std::swap(p->attr.wh[0][0], p->attr.wh[1][0]);
    std::swap(p->attr.wh[0][1], p->attr.wh[1][1]);
  } else if (mode == ACD_RUN_ROUND) {
    std::swap(p->attr.dia[0], p->attr.dia[1]);
  } else {
    std::swap(p->attr.pipe[0], p->attr.pipe[1]);
  }
}

// The created member's joint information, annotations and link check.
void finishMember(B_FigNode* m, tagRVCT3 seg, BGB_CSheet* sheet) {
  zfigSetBziSetugoInfo(m, 0, 0, nullptr, nullptr);
  acmdUpdateMemberBoki(m, &seg, 0, 0);
  ZGB_CShoki* shoki = const_cast<ZGB_CShoki*>(shokiOf(sheet));
  const uint8_t kept = shoki ? shoki->general.byte162 : 0;
  // The settings are shared by the whole drawing, so this byte is 1 only during the link check and
  // then gets its old value back. A return added in between would leave it changed.
  if (shoki) shoki->general.byte162 = 1;
  aclLinkChknBziBokiDraw(m, 0, nullptr, 0);
  if (shoki) shoki->general.byte162 = kept;
}

}  // namespace

// Chooses the part code by kind and angle, then fills in flags and sizes. Angles other than 90 and
// 45 take the X1 codes. It returns 0 for an unknown kind, or for a pipe without a usage row or
// settings; the part is then only partly filled and must not be used.
int accFRutElbowCode(tagACD_FRutPart* p, int32_t* sizeFamily, int32_t* sysKind, int angle,
                     const tagACD_FRutRoute& r, bool takeFlange, BGB_CSheet* sheet) {
  commonFields(p, sheet, r.kind);
  accFRutKindCodes(r.kind, sizeFamily, sysKind);
  std::string code;
  if (r.kind == ACD_RUN_RECT) {
    if (angle == 90) {
      const ZGB_CShoki* s = shokiOf(sheet);
      const int k = s ? s->general.rectElbow : 0;
      // The elbow names lie 9 characters apart, so choice 2 starts at offset 18, and the clamp
      // keeps the choice within five entries. An entry "D91S00" gives "DDCTD91S00"; one shorter
      // than six characters falls back to the default below.
      code = "DDCT" + std::string(s ? s->general.elbowKinds + 9 * std::clamp(k, 0, 4) : "D91L00", 0, 6);
      if (code.size() < 10 || code[4] == '\0') code = "DDCTD91L00";
    } else {
      code = angle == 45 ? "DDCTD41L00" : "DDCTDX1L00";
    }
    setBytes(p, 0, 1, 0, 0, 1);
    p->rec.segCount = 3;
  } else if (r.kind == ACD_RUN_ROUND) {
    code = angle == 90 ? "DSPID91S00" : angle == 45 ? "DSPID41S00" : "DSPIDX1S00";
    setBytes(p, 0, 1, 0, 1, 1);
    p->rec.segCount = 2;
  } else if (isPipeKind(r.kind)) {
    const ZGB_CPipeYoto* row = pipeRow(r, sheet);
    const ZGB_CShoki* s = shokiOf(sheet);
    if (!row || !s) return 0;
    // The usage's category decides which of two settings picks the short or long form. Family
    // "JTSP" at 90 degrees with a setting of 1 gives "JTSPT91S00".
    const uint8_t deciding = acmdFRutIsBasicKind(row->code) ? s->general.drainElbow : s->general.pipeElbow;
    code = fourOf(row->jointFamily) + (angle == 90 ? "T91" : angle == 45 ? "T41" : "TX1") + variant(deciding);
    setBytes(p, 0, 1, 0, 1, 1);
    p->rec.segCount = 2;
  } else {
    return 0;
  }
  setCode(&p->rec, code);
  p->rec.flag552 = 1;
  fillSizes(p, r);
  B_FigNode* last = r.members.empty() ? nullptr : r.members.back();
  // The elbow's first end takes over the size of the route's last member while that member is
  // alive. If the size query fails, the route's own size stays.
  if (takeFlange && last && bfigIsAlive(last) == 1) {
    int16_t s1 = 0, s2 = 0;
    if (firstEnd(last, isPipeKind(r.kind), &s1, &s2)) {
      if (r.kind == ACD_RUN_RECT) {
        p->attr.wh[0][0] = static_cast<uint16_t>(s1);
        p->attr.wh[0][1] = static_cast<uint16_t>(s2);
      } else if (r.kind == ACD_RUN_ROUND) {
        p->attr.dia[0] = static_cast<uint16_t>(s1);
      } else {
        p->attr.pipe[0] = static_cast<uint16_t>(s1);
      }
    }
  }
  return 1;
}

// Finds how far an elbow reaches back from its corner by asking the member class for its points
// without creating anything. Rectangular 45 degree elbows, a missing code and a failed query all
// give 0. The size swap works on a copy and leaves the route alone.
double accFRutElbowLeg(const tagACD_FRutRoute& route, int angle, bool swap, BGB_CSheet* sheet) {
  if (route.kind == ACD_RUN_RECT && angle == 45) return 0;
  tagACD_FRutRoute r = route;
  if (swap && r.kind == ACD_RUN_RECT) std::swap(r.size1, r.size2);
  tagACD_FRutPart p;
  int32_t family = 0, sys = -1;
  if (!accFRutElbowCode(&p, &family, &sys, angle, r, false, sheet)) return 0;
  takeUsage(&p, r);
  // The elbow posed with its corner at the origin, the first run coming in along x.
  const double a = (angle == 90 || angle == 45 ? angle : 90) * 3.14159265358979323846 / 180;
  p.rec.start = {0, 0, 0};
  p.rec.pts[0] = {-1000, 0, 0};
  p.rec.pts[1] = {1000 * std::cos(a), 1000 * std::sin(a), 0};
  p.rec.pts[2] = {0, 0, 0};
  CharUpperA(p.rec.code);
  ZFG_PreBziQuery q;
  q.parm = &p.rec;
  const int answer = bobjSendStatic(FIG_KIND_MEMBER, sheet, ZFG_MSG_PRE_BZI, &q);
  double leg = 0;
  // The first end: point 0 of a rectangular elbow, point 1 of the others.
  const tagRPT3* end1 = answer == 0 ? zfigPrePoint(&q.points, r.kind == ACD_RUN_RECT ? 0 : 1) : nullptr;
  // The corner is at the origin and the run lies along x, so a first end at x = -150 means a leg
  // of 150.
  if (end1) leg = std::fabs(end1->x);
  // The leg is read before this release because end1 was obtained from these points.
  zfigPrePointsFree(&q.points);
  return leg;
}

// Outlines the piece when a list is given, otherwise creates it; returns 1 on success and 0 for a
// segment that is too short or a part without a code. Despite its name, offset does not move the
// piece: it is the direction of the reference point from the start, straight up by default.
int accFRutMakeStraight(tagACD_FRutBuild& b, const tagRVCT3& seg, size_t i, B_CListForm* list, const tagRPT3* offset) {
  if (!b.routes || i >= b.routes->size()) return 0;
  tagACD_FRutRoute& r = (*b.routes)[i];
  if (seg.Length() < kShort) return 0;
  tagACD_FRutPart p;
  commonFields(&p, b.sheet, r.kind);
  // In this kind of plan, width and height change places in the attributes, and the height check
  // below reads the width instead.
  const bool turned = b.sheet && b.sheet->zum && b.sheet->zum->side.GetKindOfPlan() == 2;
  std::string code;
  if (r.kind == ACD_RUN_RECT) {
    code = "DDCTD01STT";
  } else if (r.kind == ACD_RUN_ROUND) {
    code = "DSPID01STT";
  } else if (isPipeKind(r.kind)) {
    const ZGB_CPipeYoto* row = pipeRow(r, b.sheet);
    if (!row) return 0;
    code = "PIPE" + fourOf(row->pipeFamily);
  } else {
    return 0;
  }
  setCode(&p.rec, code);
  fillSizes(&p, r);
  if (r.kind == ACD_RUN_RECT && turned)
    for (auto& wh : p.attr.wh) std::swap(wh[0], wh[1]);
  setBytes(&p, 0, 1, AGB_sCSys.block.byte464, 1, 2);
  takeUsage(&p, r);
  const tagRPT3 up = offset ? *offset : tagRPT3{0, 0, 1};
  tagRVCT3 at = seg;
  p.rec.segCount = 1;
  p.rec.flag552 = 0;
  if (r.kind == ACD_RUN_RECT) {
    // A duct the master makes higher than the route stands on the route's bottom.
    tagACD_FRutPart copy = p;
    copy.rec.start = at.s;
    copy.rec.pts[0] = at.e;
    copy.rec.pts[1] = {at.s.x + up.x, at.s.y + up.y, at.s.z + up.z};
    // The trial runs on a copy, so p keeps the requested sizes while the copy shows what the
    // engine really makes.
    if (acmdRouteMakeBend41(*b.ctx, b.sheet, &copy.rec, nullptr, 2, 0) == 1) {
      const uint16_t w = copy.attr.wh[0][0], h = copy.attr.wh[0][1];
      // In design mode 1 a size of 0 by 0 is not a real height; used below, it would lower a 300
      // high route by 150.
      if (!(AGB_sCSys.GetSekkeiMode() == 1 && w == 0 && h == 0)) {
        // A route 300 high made as 350 is raised by 25 times the sheet ratio, half the difference,
        // so the bottom edge keeps its level.
        const double dz = (static_cast<double>(turned ? w : h) - r.size2) / 2 * acmdSheetScaleRatio(b.sheet);
        at.s.z += dz;
        at.e.z += dz;
        if (!list && dz != 0) {
          // The saved points follow the raised duct, because accFRutMakeStraightTo takes its level
          // from the last leg. An outline leaves them alone.
          if (!r.vertex.empty()) r.vertex.back().z = at.s.z;
          if (!r.ends.empty()) r.ends.back().z = at.s.z;
          if (!r.legs.empty()) r.legs.back().z = at.s.z;
        }
      }
    }
  }
  p.rec.start = at.s;
  p.rec.pts[0] = at.e;
  p.rec.pts[1] = {at.s.x + up.x, at.s.y + up.y, at.s.z + up.z};
  if (list) {
    acmdRouteBend41AlignEnd = 0;
    tagACD_FRutPart shown = p;
    return acmdRouteMakeBend41(*b.ctx, b.sheet, &shown.rec, list, 2, r.kind) == 1 ? 1 : 0;
  }
  B_FigNode* last = r.members.empty() ? nullptr : r.members.back();
  // New pieces go on the sheet of the route's last living member, and on the build's sheet if
  // there is none.
  BGB_CSheet* sheet = last && bfigIsAlive(last) == 1 && bfigGetNodeSheet(last) ? bfigGetNodeSheet(last) : b.sheet;
  p.rec.sheet = sheet;
  ACC_CMainDataGuard guard(0, 1);
  // The engine ends a piece laid over a longer span at the code's standard length: the rest of
  // the span gets further pieces, each from where the one before ended.
  tagRPT3 from = at.s;
  B_FigNode* m = nullptr;
  // With a standard length of 4000, a span of 9000 is made in three pieces ending at 4000, 8000
  // and 9000. The count of 256 bounds the loop.
  for (int piece = 0; piece < 256; ++piece) {
    p.rec.start = from;
    p.rec.pts[0] = at.e;
    p.rec.pts[1] = {from.x + up.x, from.y + up.y, from.z + up.z};
    B_FigNode* made = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &p.rec, 1);
    if (!made) break;
    m = made;
    // Riser pieces, which come with an offset, stay out of members, so the last entry there is not
    // a riser when its size or sheet is looked up.
    if (!offset) r.members.push_back(m);
    tagRPT3 reached = at.e;
    // If the piece has no ports, best stays at -1 and the test below ends the loop.
    double best = -1;
    // The port nearest the target is where this piece really ended.
    for (const ZFG_PortEntry& e : accPortList(m))
      if (const double d = lfig3dLengPtPt(&e.point, &at.e); best < 0 || d < best) {
        best = d;
        reached = e.point;
      }
    finishMember(m, tagRVCT3{from, reached}, sheet);
    // Stops when the target is reached, or when a piece got no farther than its start and would be
    // repeated.
    if (best < kShort || lfig3dLengPtPt(&reached, &from) < kShort) break;
    from = reached;
  }
  if (!m) return 0;
  // The route takes the size of the last piece as really made, and members built later start from
  // that size.
  accFRutReadBackSize(m, 0, r);
  return 1;
}

int accFRutMakeStraightTo(tagACD_FRutBuild& b, tagRPT from, tagRPT to, size_t i, B_CListForm* list) {
  if (!b.routes || i >= b.routes->size()) return 0;
  const tagACD_FRutRoute& r = (*b.routes)[i];
  // Outlines are laid at level 0, created pieces at the level of the last saved leg.
  const double z = list || r.legs.empty() ? 0 : r.legs.back().z;
  return accFRutMakeStraight(b, tagRVCT3{{from.x, from.y, z}, {to.x, to.y, z}}, i, list);
}

// Returns 0 on success and -1 on failure, unlike the other makers here, which return 1 and 0. When
// creating, out comes in as the riser's far point and leaves as the elbow's horizontal end, ready
// for the next member.
int accFRutMakeRise(tagACD_FRutBuild& b, tagACD_FRutPart* part, int32_t kind, int32_t sizeFamily, size_t i,
                    tagRPT from, tagRPT to, double base, double rise, tagRPT3* out, bool reversed,
                    B_CListForm* list) {
  if (!b.routes || i >= b.routes->size() || !part || !out) return -1;
  tagACD_FRutPart& p = *part;
  // With base 2000 and rise 500, the corner stands over from at 2500, the vertical end is at 2000
  // and the outlet runs toward to at 2500.
  p.rec.start = {from.x, from.y, base + rise};
  p.rec.pts[0] = {from.x, from.y, base};
  if (kind == ACD_RUN_RECT) {
    p.rec.pts[1] = p.rec.start;
    p.rec.pts[2] = {to.x, to.y, base + rise};
    p.rec.segCount = 3;
  } else {
    p.rec.pts[1] = {to.x, to.y, base + rise};
    p.rec.segCount = 2;
  }
  accFRutFlipEnds(&p, kind, reversed);
  const uint16_t kept20 = p.attr.pipe[0], kept21 = p.attr.pipe[1];
  // This untouched pose is needed for a second attempt, because the trial overwrites its copy's
  // record and may change its sizes.
  const tagACD_FRutPart posed = p;
  tagACD_FRutPart done = posed;
  B_CListForm shape;
  if (list) acmdRouteBend41AlignEnd = 0;
  if (acmdRouteMakeBend41(*b.ctx, b.sheet, &done.rec, &shape, 2, sizeFamily) != 1) return -1;
  // If 50 was asked for and the long elbow came back as 65, character 7 of the code changes from L
  // to S and the trial runs again.
  if (std::strncmp(p.rec.code, "JTSP", 4) == 0 && p.rec.code[7] == 'L' && kept20 < done.attr.pipe[0]) {
    // The long elbow is larger than the pipe: the short one of the same kind.
    p = posed;
    accFRutFlipEnds(&p, kind, reversed);
    accFRutFlipEnds(&p, kind, reversed);
    p.rec.code[7] = 'S';
    p.attr.pipe[0] = kept20;
    p.attr.pipe[1] = kept21;
    done = p;
    // Drops the long elbow's figure so that only the short one reaches the list.
    shape.DelAll();
    if (acmdRouteMakeBend41(*b.ctx, b.sheet, &done.rec, &shape, 2, sizeFamily) != 1) return -1;
  } else {
    p = posed;
  }
  tagRPT3 vertical, horizontal;
  riseEnds(done.rec, from, kind, &vertical, &horizontal);
  const tagRPT3 far{to.x, to.y, horizontal.z};
  if (list) {
    *list += shape;
    const tagRPT3 corner = done.rec.start;
    const tagRPT3 outletDir = unit3({corner.x, corner.y, horizontal.z}, horizontal);
    // The outlet must still point toward the target. An elbow reaching 300 toward a target only
    // 200 away would need a run going backwards, so the outline is refused; an exact fit is
    // refused too, as a zero vector matches no direction.
    if (!sameDir(outletDir, unit3(horizontal, far))) return -1;
    accFRutMakeStraight(b, tagRVCT3{horizontal, far}, i, list);
    out->x = out->y = 0;
    // For an outline, out carries a height instead of a point: the level difference between the
    // record's start and its first point.
    out->z = std::fabs(p.rec.start.z - p.rec.pts[0].z);
    return 0;
  }
  ACC_CMainDataGuard guard(0, 1);
  p.rec.sheet = b.sheet;
  B_FigNode* elbow = bobjCreate(b.sheet, FIG_KIND_MEMBER, 6, &p.rec, 1);
  if (!elbow) return -1;
  // The made elbow's own ends: the one over the reference point is the vertical one.
  for (const ZFG_PortEntry& e : accPortList(elbow)) {
    if (std::hypot(e.point.x - from.x, e.point.y - from.y) < kShort) vertical = e.point;
    else horizontal = e.point;
  }
  // The riser is vertical, so the usual upward reference would be parallel to it and could not fix
  // its turn; the outlet's direction is used instead.
  const tagRPT3 dir = unit3({from.x, from.y, horizontal.z}, horizontal);
  const tagRVCT3 riser = reversed ? tagRVCT3{vertical, *out} : tagRVCT3{*out, vertical};
  // A riser that is too short or cannot be made is no failure: the elbow remains and gets its
  // joint information here.
  if (riser.Length() < kShort || accFRutMakeStraight(b, riser, i, nullptr, &dir) != 1)
    zfigSetBziSetugoInfo(elbow, 0, 0, nullptr, nullptr);
  const tagRPT3 farAt{to.x, to.y, horizontal.z};
  accFRutMakeStraight(b, tagRVCT3{horizontal, farAt}, i, nullptr);
  *out = horizontal;
  return 0;
}

// Places one socket at the start of seg. When it is created, seg is changed to the socket's own
// two connection points; an outline leaves seg as it was.
int accFRutMakeSocket(tagACD_FRutBuild& b, tagRVCT3* seg, size_t i, B_CListForm* list) {
  if (!b.routes || i >= b.routes->size() || !seg || seg->Length() < kShort) return 0;
  const tagACD_FRutRoute& r = (*b.routes)[i];
  tagACD_FRutPart p;
  commonFields(&p, b.sheet, r.kind);
  std::string code;
  if (r.kind == ACD_RUN_RECT) {
    code = "DDCTD01SCT";
    const bool plan2 = b.sheet && b.sheet->zum && b.sheet->zum->side.GetKindOfPlan() == 2;
    setBytes(&p, 0, 1, plan2 ? 0 : AGB_sCSys.block.byte464, 0, 1);
  } else if (r.kind == ACD_RUN_ROUND) {
    code = "DSPID01SCT";
    setBytes(&p, 0, 0, 0, 1, 1);
  } else if (r.kind == ACD_RUN_PIPE) {
    const ZGB_CPipeYoto* row = pipeRow(r, b.sheet);
    if (!row) return 0;
    char family[16] = {0};
    std::memcpy(family, row->jointFamily, 4);
    // The buffer goes in with the four character family and is read back as the socket's full
    // code.
    acmdRouteFindSocketCode(b.sheet, family, 0);
    code = family;
    setBytes(&p, 0, 0, 0, 1, 1);
  } else if (r.kind == ACD_RUN_DRAIN) {
    code = "JNEJT01SCT";
    setBytes(&p, 0, 0, 0, 1, 1);
  } else {
    return 0;
  }
  setCode(&p.rec, code);
  fillSizes(&p, r);
  takeUsage(&p, r);
  const tagRPT3 s = seg->s, e = seg->e;
  p.rec.start = s;
  // Mirrors the end through the start: s at 0 and e at 100 put this point at -100.
  p.rec.pts[0] = {2 * s.x - e.x, 2 * s.y - e.y, 2 * s.z - e.z};
  p.rec.pts[1] = e;
  p.rec.segCount = 2;
  if (r.kind == ACD_RUN_RECT) {
    p.rec.pts[2] = {s.x, s.y, s.z + 500};
    p.rec.segCount = 3;
  }
  // The larger pipe size has to come first, so points and sizes are swapped together. The flag is
  // kept because the port order must be turned back at the end.
  const bool exchanged = isPipeKind(r.kind) && p.attr.pipe[0] < p.attr.pipe[1];
  if (exchanged) {
    std::swap(p.rec.pts[0], p.rec.pts[1]);
    swapEndSizes(&p, r.kind);
  }
  // The master lays the socket back from the start; the whole record is moved along the segment
  // so that its far connection meets the segment's start and the socket lies toward its end.
  tagACD_FRutPart shown = p;
  B_CListForm shape;
  acmdRouteBend41AlignEnd = 0;
  if (acmdRouteMakeBend41(*b.ctx, b.sheet, &shown.rec, &shape, 2, r.kind) != 1) return 0;
  const tagRPT3 c1 = shown.rec.pts[0], c2 = shown.rec.pts[1];
  // The connection farther from e is the one to bring to s. With s at 0, e at 100 and connections
  // at -80 and 0, the first is 180 away, so everything moves by 80 and the socket covers 0 to 80.
  const tagRPT3 meet = lfig3dLengPtPt(&c1, &e) >= lfig3dLengPtPt(&c2, &e) ? c1 : c2;
  const tagRPT3 d{s.x - meet.x, s.y - meet.y, s.z - meet.z};
  // Index -1 stands for the start point, so it and all three further points move by the same
  // amount.
  for (int k = -1; k < 3; ++k) {
    tagRPT3& q = k < 0 ? p.rec.start : p.rec.pts[k];
    q = {q.x + d.x, q.y + d.y, q.z + d.z};
  }
  if (list) {
    // The first figure was worked out before the move, so the outline is requested again from the
    // shifted record.
    shown = p;
    return acmdRouteMakeBend41(*b.ctx, b.sheet, &shown.rec, list, 2, r.kind) == 1 ? 1 : 0;
  }
  ACC_CMainDataGuard guard(0, 1);
  B_FigNode* m = bobjCreate(b.sheet, FIG_KIND_MEMBER, 6, &p.rec, 1);
  if (!m) return 0;
  const std::vector<ZFG_PortEntry> ports = accPortList(m);
  if (ports.size() >= 2) {
    seg->s = exchanged ? ports[1].point : ports[0].point;
    seg->e = exchanged ? ports[0].point : ports[1].point;
  }
  zfigSetBziSetugoInfo(m, 0, 0, nullptr, nullptr);
  return 1;
}

// Stores the size the member really has. Pipes have one size and clear size2, round ducts leave
// size2 untouched, and a member without a node changes nothing.
void accFRutReadBackSize(B_FigNode* member, int centre, tagACD_FRutRoute& r) {
  Z_CBziComn bzi(member);
  if (!bzi.GetNode()) return;
  if (r.kind == ACD_RUN_ROUND) {
    r.size1 = bzi.GetDspiSize(centre);
  } else if (isPipeKind(r.kind)) {
    r.size1 = bzi.GetPipeSize(centre);
    r.size2 = 0;
  } else if (r.kind == ACD_RUN_RECT) {
    r.size1 = bzi.GetDdctSizeW(centre);
    r.size2 = bzi.GetDdctSizeH(centre);
  }
}

void accFRutFlipEnds(tagACD_FRutPart* p, int32_t mode, bool flag) {
  if (!p || !flag) return;
  // The number of segments in the record picks the partner point: pts[2] with three or more,
  // otherwise pts[1]. The corner in start stays, and a second call undoes the first.
  swapPts(p->rec.pts[0], p->rec.segCount >= 3 ? p->rec.pts[2] : p->rec.pts[1]);
  swapEndSizes(p, mode);
}

// Exchanges points only, leaving the end sizes as they are. The mode chooses the pairs, not
// segCount as in accFRutFlipEnds.
void accFRutRotatePoints(tagACD_FRutPart* p, int32_t mode, bool flag) {
  if (!p || !flag) return;
  if (mode == ACD_RUN_RECT) {
    swapPts(p->rec.start, p->rec.pts[1]);
    swapPts(p->rec.pts[0], p->rec.pts[2]);
  } else {
    swapPts(p->rec.pts[0], p->rec.pts[1]);
  }
}

// Differs from accFRutFlipEnds for rectangular parts, where start and pts[1] change places as
// well.
void accFRutFlipEndsFull(tagACD_FRutPart* p, int32_t mode, bool flag) {
  if (!p || !flag) return;
  accFRutRotatePoints(p, mode, flag);
  swapEndSizes(p, mode);
}

void accFRutMirrorPoints(tagACD_FRutPart* p, int32_t mode, bool flag) {
  if (!p || !flag) return;
  const tagRPT3 c = p->rec.start, was = p->rec.pts[0];
  // Point reflection through start: with start at 0, a point at -100 goes to 100. A rectangular
  // part then keeps the old position in pts[1].
  p->rec.pts[0] = {2 * c.x - was.x, 2 * c.y - was.y, 2 * c.z - was.z};
  if (mode == ACD_RUN_RECT) p->rec.pts[1] = was;
}

// Mode and flag are stored even when the flag is false and nothing is flipped. Calling
// accFRutFlipEnds with the stored values undoes the flip.
void accFRutSetFlip(tagACD_FRutPart* p, int32_t* storedMode, bool* storedFlag, int32_t mode, bool flag) {
  if (storedMode) *storedMode = mode;
  if (storedFlag) *storedFlag = flag;
  accFRutFlipEnds(p, mode, flag);
}

// Part and route are each optional; passing both keeps their width and height in step.
void accFRutSwapWH(tagACD_FRutPart* p, tagACD_FRutRoute* route) {
  if (p)
    for (auto& wh : p->attr.wh) std::swap(wh[0], wh[1]);
  if (route) std::swap(route->size1, route->size2);
}

double accFRutDefaultRise(BGB_CSheet* sheet) {
  const ZGB_CShoki* s = shokiOf(sheet);
  // Without a sheet or settings the rise is 0.
  return s && sheet ? s->general.levelStep * acmdSheetScaleRatio(sheet) : 0;
}

double accFRutRiseWith(const tagACD_FRutBuild& b, size_t i, const double* height) {
  const double add = b.routes && i < b.routes->size() ? (*b.routes)[i].addRise : 0;
  // A height pointing at 0 counts as given; only null selects the default. An extra of 100 with a
  // default of 400 and a step of 1 gives 500.
  return (add + (height ? *height : b.defaultRise)) * b.levelStep;
}

double accFRutRiseOrThousand(const tagACD_FRutBuild& b, size_t i) {
  const double add = b.routes && i < b.routes->size() ? (*b.routes)[i].addRise : 0;
  // An extra rise of exactly 0 counts as not set and becomes 1000; a negative one is used as it
  // is.
  return (add != 0 ? add : 1000.0) * b.levelStep;
}
