// The member replacement's description of the member being replaced and of the part chosen for
// it (acmdbchg_Work.h): the old member read end by end from the drawing, the new part's end
// directions from its part-table entry, and the decision which old ends must be joined again.
#include "acmdbchg_Work.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_PipeKind.h"
#include "ACD_BMovKanro_Util.h"
#include "figstore.h"
#include "geomkit.h"
#include "partengine.h"
#include "partindex.h"
#include "zbzi.h"
#include "zlm_trans3d.h"

namespace {

// The functions below share this one record, so one replacement is worked on at a time and the
// calls build on each other: the member is read first, the section transform needs that member,
// and the old ends are measured through that transform.
tagACD_BChgWork s_work;

bool inSet(int v, std::initializer_list<int> set) {
  for (int s : set)
    if (s == v) return true;
  return false;
}

// The forms whose ends lie on one line through the part (straights, sockets, valves on a run).
bool inlineForm(int form) { return inSet(form, {1, 2, 3, 4, 32, 33, 61, 91}); }

// The forms that carry an open end of their own.
bool openEndForm(int form, const tagZ_BziSrchData& e, int count) {
  // Form 38 counts only when the entry's port byte differs from the number of ends the caller has
  // found so far, so the count must be passed in before the open end is added.
  return inSet(form, {31, 37, 121, 151, 210}) || (form == 38 && e.portCountByte != count);
}

tagRPT3 dirAt(double deg) { return {lfigCos(deg), lfigSin(deg), 0}; }

// 0x9000 is the two bits 0x8000 and 0x1000, and either one cancels the plain 0x2 test, while
// 0x2000 counts whatever else is set. Flags 0x1002 are therefore not rectangular here, but 0x3002
// are.
bool rectLike(uint32_t f) { return ((f & 0x2) && !(f & 0x9000)) || (f & 0x2000); }
bool ductLike(uint32_t f) { return ((f & 0x2) || (f & 0x4)) && !(f & 0x9000); }
bool pipeLike(uint32_t f) { return (f & 0x8) && !(f & 0x29000); }

// Pipe sub-kinds a replacement takes.
bool replaceablePipe(uint16_t sub) {
  switch (sub) {
    case ID_PIPE_CHKN: case ID_PIPE_REJ: case ID_PIPE_SADORU: case ID_PIPE_ERUBO: case ID_PIPE_BUNKI:
    case ID_PIPE_FLNG: case ID_PIPE_VALV: case ID_PIPE_STRN: case ID_PIPE_FLEXTUG: case ID_PIPE_FREE_REJ:
    case ID_PIPE_FREE_ERUBO: case ID_PIPE_FREE_BUNKI: case ID_PIPE_FREE_SADORU: case ID_PIPE_FREE_FLNG:
    case ID_PIPE_FREE_VALV:
      return true;
    default: return false;
  }
}

// The part flags of the member decide whether it can be replaced.
bool accepted(B_FigNode* m, uint32_t f, const char* code) {
  if (!(f & 0x1)) return false;
  // The order of the tests matters: a duct-like or pipe-like member is decided by its own line and
  // never reaches the 0x6000 test, which judges only what is left over.
  if (ductLike(f)) return std::strcmp(code, "DSPID01NIP") != 0 && std::strcmp(code, "DSPID01CAL") != 0;
  if (pipeLike(f)) return replaceablePipe(zfigBziGetSubID(m));
  if (f & 0x21000) return false;
  return (f & 0x6000) != 0;
}

// The sub-kind of an entry. The sleeves and boxes carry no search kind of their own in the part
// tables; their two ends lie opposite on the run they stand on, as an in-line part's do.
int16_t subKindOf(const tagZ_BziSrchData& e) {
  if (e.searchKind == BZI_SRCH_NONE && (zfigBziPartFlagOfCode(e.code) & 0x6000) && e.ends == 2) return BZI_SRCH_INLINE;
  return e.searchKind;
}

// The part-table entry of the description's code read into it (its form, figure-kind id and
// sub-kind); false when the part tables do not hold the code.
bool readEntry(const char* code, tagACD_BChgDesc* d, tagZ_BziSrchData* out) {
  Z_CBziSrch entry;
  if (!entry.GetBziSrchData(code)) return false;
  *out = entry.Data();
  d->form = out->shapeCode;
  d->figKind = out->kindNo;
  d->subKind = subKindOf(*out);
  return true;
}

}  // namespace

tagACD_BChgWork& acmdBChgWork() { return s_work; }

int acmdBChgReadMember(B_FigNode* m) {
  tagACD_BChgWork& w = s_work;
  // The refusals down to the acceptance test leave the record as it was. Later ones leave the old
  // description partly written, so a caller must go by the return value before using it.
  if (!m || bfigIsAlive(m) != 1) return 0;
  Z_CBzi b(m, 1);
  const uint32_t f = b.GetPartFlag();
  char code[13] = {};
  if (b.GetBuzaiCode(code) != 1 || !code[0] || !accepted(m, f, code)) return 0;
  tagACD_BChgDesc& d = w.oldDesc;
  d = tagACD_BChgDesc{};
  w.member = m;
  std::strncpy(d.code, code, 10);
  // Two codes are folded into a third for later comparisons only. The table entry is still read
  // with the member's own code, so form, figure kind and sub-kind come from that one.
  if (std::strcmp(d.code, "ZVCAS2H01F") == 0 || std::strcmp(d.code, "ZVCAS2H02F") == 0)
    std::strcpy(d.code, "ZVCAS2H00F");
  if (char* blank = std::strchr(d.code, ' ')) *blank = 0;
  tagZ_BziSrchData e{};
  if (!readEntry(code, &d, &e)) return 0;
  d.jointCount = b.GetConnectNum();
  // The host's rectangular ducts and boxes stand with their height upright: their top side, and
  // the side every other member is laid out from, is +z.
  w.up = {0, 0, 1};
  const std::vector<ZFG_PortEntry> ports = accPortList(m);
  const int count = std::min<int>(b.GetFlngCnt(), ACD_BCHG_MAX_CTR);
  // Ports are indexed by end number below, so a member with fewer listed ports than ends is
  // refused here.
  if (count > static_cast<int>(ports.size())) return 0;
  // A sloped pipe member (other than a flange): its ends keep their slope.
  w.slope = 0;
  // The slope flag must be settled before the turning axis is fetched, because the axis call takes
  // it as an argument.
  if (pipeLike(f) && zfigBziGetSubID(m) != ID_PIPE_FLNG && count >= 1) {
    const tagRVCT3 run{ports[0].body, ports[0].point};
    w.slope = zlmGetKobai2(&run) ? 1 : 0;
  }
  if (!b.GetRotAxis(&w.axis, w.slope)) return 0;
  // baseCount keeps the part's own ends even when an open end raises count later. The placement
  // copies sizes only from ends below baseCount.
  d.count = d.baseCount = count;
  for (int i = 0; i < count; ++i) {
    tagACD_BChgOldCtr& c = d.ctr[i];
    c = tagACD_BChgOldCtr{};
    c.no = ports[static_cast<size_t>(i)].tap;
    // An end's segment runs from the part's centre to the end; for the forms on one line from
    // the far end, so that its middle is the part's centre.
    c.seg.s = w.axis.s;
    c.seg.e = ports[static_cast<size_t>(i)].point;
    // With ports at x = 0 and x = 1000, end 0 runs 1000 to 0 and end 1 runs 0 to 1000. Each
    // segment is the full length of the part, which is why the placement halves it for these
    // forms.
    if (inlineForm(d.form) && count == 2) c.seg.s = ports[static_cast<size_t>(1 - i)].point;
    for (int k = 0; k < b.GetConnectNum(); ++k) {
      // Joints are found by port number, since the joint list need not follow the order of the
      // ends. A negative joint kind is stored as 0 to keep it apart from 0xFF, and a joint without
      // a neighbour node counts as not joined.
      if (b.GetConnectOwnNo(k) != c.no) continue;
      c.nb = b.GetConnectNode(k);
      c.joint = static_cast<uint8_t>(std::max<int16_t>(0, b.GetConnectSetugo(k)));
      c.nbNo = b.GetConnectCtrNo(k);
      if (!c.nb) c.joint = 0xFF;
    }
    if (rectLike(f)) {
      c.size1 = b.GetDdctSizeW(i);
      c.size2 = b.GetDdctSizeH(i);
    } else if ((f & 0x4) && !(f & 0x9000)) {
      c.size1 = b.GetDspiSize(i);
    } else if (pipeLike(f) || (f & 0x4000)) {
      c.size1 = b.GetPipeSize(i);
    }
  }
  // The axis is moved without turning it, so that it starts at the middle of end 0's segment. For
  // ends at x = 0 and x = 1000 and an axis starting at 0, the shift is 500. The placement lays the
  // new ends out from this start point.
  if (inlineForm(d.form) && count >= 1) {
    const tagRPT3 mid = acd_bmv::mul(acd_bmv::add(d.ctr[0].seg.s, d.ctr[0].seg.e), 0.5);
    const tagRPT3 shift = acd_bmv::sub(mid, w.axis.s);
    w.axis.s = acd_bmv::add(w.axis.s, shift);
    w.axis.e = acd_bmv::add(w.axis.e, shift);
  }
  // End 1 is moved as a whole until both segments start at the same point; its length and
  // direction stay the same.
  if (d.subKind == BZI_SRCH_REDUCER && count >= 2) {
    const tagRPT3 shift = acd_bmv::sub(d.ctr[0].seg.s, d.ctr[1].seg.s);
    d.ctr[1].seg.s = acd_bmv::add(d.ctr[1].seg.s, shift);
    d.ctr[1].seg.e = acd_bmv::add(d.ctr[1].seg.e, shift);
  }
  // This swap has to follow the reducer shift, which reads the start of end 0. The flag lets the
  // placement give up on a new reducer when the old member has no joints, and choose the side
  // offset otherwise.
  if (e.marker == 'b' && count >= 1) {
    std::swap(d.ctr[0].seg.s, d.ctr[0].seg.e);
    d.reversedFirst = 1;
  }
  d.zeroLetter = e.marker == 0 ? 1 : 0;
  // A form with an open end gains it as one more end, along the member's path.
  if (openEndForm(d.form, e, count) && count < ACD_BCHG_MAX_CTR) {
    const std::vector<tagRPT3> path = accFigPoints(m);
    if (path.size() >= 2) {
      tagACD_BChgOldCtr& c = d.ctr[count];
      c = tagACD_BChgOldCtr{};
      c.seg = {path.front(), path.back()};
      c.no = static_cast<int16_t>(count + 1);
      d.count = count + 1;
    }
  }
  return 1;
}

int acmdBChgReadNewPart(const char* code) {
  tagACD_BChgWork& w = s_work;
  tagACD_BChgDesc& d = w.newDesc;
  // Cleared from a record made once (GCC 12's optimiser fails on the assignment of a temporary
  // of this record).
  static const tagACD_BChgDesc fresh;
  d = fresh;
  // A null code returns with the new description already emptied, so nothing of an earlier choice
  // remains in it.
  if (!code) return 0;
  std::strncpy(d.code, code, 10);
  tagZ_BziSrchData e{};
  if (!readEntry(code, &d, &e)) return 0;
  // These corrections must come before the switch, which picks directions by sub-kind.
  if (std::strcmp(d.code, "JYDSTCRSOV") == 0) d.subKind = BZI_SRCH_INLINE;
  if (d.figKind == 1113 || d.figKind == 1227) d.subKind = BZI_SRCH_ELBOW45;
  // Directions point outward from the part's centre, in the plan plane. The branch angle goes into
  // the work record, not the description, because it is also the step by which the placement turns
  // the part.
  auto set = [&](double angle, std::initializer_list<tagRPT3> dirs) {
    w.branchAngle = angle;
    d.count = 0;
    for (const tagRPT3& v : dirs) d.dirs[d.count++] = v;
  };
  switch (d.subKind) {
    case 0: return 0;
    case BZI_SRCH_END:
      if (std::strcmp(d.code, "DDCTD01MKR") == 0) set(180, {{1, 0, 0}, {-1, 0, 0}});
      else set(180, {{1, 0, 0}});
      break;
    case BZI_SRCH_INLINE:
    case BZI_SRCH_REDUCER: set(180, {{1, 0, 0}, {-1, 0, 0}}); break;
    // The angle is the deviation from a straight run: directions at 0 and 135 degrees give 180 -
    // 135 = 45, the same rule by which the old member is measured.
    case BZI_SRCH_ELBOW45: set(45, {{1, 0, 0}, dirAt(135)}); break;
    case BZI_SRCH_ELBOW90:
    case 25: set(90, {{1, 0, 0}, dirAt(90)}); break;
    case BZI_SRCH_ELBOWANY: {
      // The sixth character of the code divides 90 degrees: '1' gives 11.25, '2' gives 22.5, '5'
      // gives 5.625 and anything else the full 90. For '2' the second end points to 157.5 degrees.
      const char c = d.code[5];
      const double n = c == '1' ? 8 : c == '2' ? 4 : c == '5' ? 16 : 1;
      const double a = 90 / n;
      set(a, {{1, 0, 0}, dirAt(180 - a)});
      break;
    }
    case BZI_SRCH_TEE90:
    case 31:
    case 35: set(90, {{1, 0, 0}, {-1, 0, 0}, dirAt(90)}); break;
    case BZI_SRCH_TEE45: set(45, {{1, 0, 0}, {-1, 0, 0}, dirAt(135)}); break;
    case 40: set(45, {{1, 0, 0}, {-1, 0, 0}, dirAt(135), dirAt(225)}); break;
    case BZI_SRCH_CROSS:
    case 45: set(90, {{1, 0, 0}, {-1, 0, 0}, dirAt(90), dirAt(270)}); break;
    default: break;
  }
  // The first two directions change places and the open end becomes the third, upright for three
  // figure kinds and sideways otherwise. The branch angle from the switch stays in force.
  if (openEndForm(d.form, e, d.count) && d.count >= 2 && d.count < ACD_BCHG_MAX_CTR) {
    d.dirs[0] = {-1, 0, 0};
    d.dirs[1] = {1, 0, 0};
    const bool upright = d.figKind == 24400 || d.figKind == 24401 || d.figKind == 24402;
    d.dirs[d.count++] = upright ? tagRPT3{0, 0, 1} : tagRPT3{0, 1, 0};
  } else if (inSet(d.form, {152, 156, 157})) {
    set(90, {{1, 0, 0}, {-1, 0, 0}});
  }
  if (d.figKind == 23124) set(90, {{1, 0, 0}, {-1, 0, 0}, dirAt(90), dirAt(270)});
  // Unlike for the old member, the open end is included here, so it can also serve as a placement
  // base.
  d.baseCount = d.count;
  // Ends placed for an earlier choice are dropped, so each end is unmatched until the placement
  // runs.
  for (int i = 0; i < ACD_BCHG_MAX_CTR; ++i) w.newCtr[i] = tagACD_BChgNewCtr{};
  return 1;
}

void acmdBChgSectionTransform() {
  tagACD_BChgWork& w = s_work;
  ZLM_Trans3d t;
  w.section = 0;
  BGB_CZum* zum = w.member ? bfigGetNodeZum(w.member) : nullptr;
  if (zum && zum->side.IsDanmenInf()) {
    tagBGB_Danmen* s = zum->side.GetDanmenInf();
    if (s->kind == 2) t.OpeTurnY(&s->axis);
    else t.OpeTurnZ(&s->axis);
    // The view's turn is inverted to bring members back to an unturned frame. If it cannot be
    // inverted, the identity is stored and the section flag stays 0, so segments pass through
    // unchanged.
    if (t.Inverse() == 0) w.section = 1;
    else t.SetIdentity();
  }
  t.GetCurMatx(w.matrix);
}

namespace {

// The matrix is three rows of four: three turn factors, then the move at positions 3, 7 and 11.
tagRPT3 apply(const double m[12], const tagRPT3& p) {
  return {m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
          m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]};
}

// The inverse of a rigid transform of rows (turn | move).
void invert(const double m[12], double out[12]) {
  // Transposing inverts the turn part only because it holds no scaling.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) out[r * 4 + c] = m[c * 4 + r];
  // The move uses the rows just transposed, so this loop must come second. With no turn and a move
  // of (100, 0, 0) the result is (-100, 0, 0).
  for (int r = 0; r < 3; ++r)
    out[r * 4 + 3] = -(out[r * 4 + 0] * m[3] + out[r * 4 + 1] * m[7] + out[r * 4 + 2] * m[11]);
}

}  // namespace

tagRVCT3 acmdBChgToSection(const tagRVCT3& seg) {
  if (!s_work.section) return seg;
  return {apply(s_work.matrix, seg.s), apply(s_work.matrix, seg.e)};
}

tagRVCT3 acmdBChgFromSection(const tagRVCT3& seg) {
  if (!s_work.section) return seg;
  double inv[12];
  invert(s_work.matrix, inv);
  return {apply(inv, seg.s), apply(inv, seg.e)};
}

// Needs the section transform to be set first, since slopes and angles are taken from segments in
// that frame.
void acmdBChgMeasureOld() {
  tagACD_BChgWork& w = s_work;
  tagACD_BChgDesc& d = w.oldDesc;
  for (int i = 0; i < d.count; ++i) {
    d.ctr[i].slope = 0;
    if (!w.slope) continue;
    const tagRVCT3 s = acmdBChgToSection(d.ctr[i].seg);
    double k = 0;
    if (zlmGetKobai2(&s) && zlmGetKobai(&s, &k, 0) == 0) d.ctr[i].slope = k;
  }
  auto between = [&](int a, int b) {
    const tagRVCT3 sa = acmdBChgToSection(d.ctr[a].seg), sb = acmdBChgToSection(d.ctr[b].seg);
    return 180.0 - lfig3dGetVctVctAng(&sa, &sb);
  };
  // In-line kinds would measure 180 - 180 = 0, but the new part's table uses 180 for them, so the
  // value is set directly. Elbows compare ends 0 and 1, branched kinds ends 0 and 2, the branch
  // being the third end.
  if (inSet(d.subKind, {0, 10, 20, 21})) d.branchAngle = 180;
  else if (inSet(d.subKind, {22, 23, 24, 25}) && d.count >= 2) d.branchAngle = between(0, 1);
  else if (inSet(d.subKind, {27, 30, 31, 35, 40, 41, 45}) && d.count >= 3) d.branchAngle = between(0, 2);
}

// True for the pair in either direction, so each pair needs listing only once.
int acmdBChgSameSizeKinds(int a, int b) {
  const int o = s_work.oldDesc.figKind, n = s_work.newDesc.figKind;
  return (o == a && n == b) || (o == b && n == a) ? 1 : 0;
}

int acmdBChgRoundDuctPair() {
  const char* o = s_work.oldDesc.code;
  const char* n = s_work.newDesc.code;
  const bool po = std::strncmp(o, "DDCTDX", 6) == 0, pn = std::strncmp(n, "DDCTDX", 6) == 0;
  if (!po && !pn) return 0;
  if (s_work.oldDesc.count != s_work.newDesc.count) return 0;
  // When both codes have the prefix, both must continue with '1'. When only one has it, the three
  // characters after the sixth must agree and the part must not be two-ended.
  if (po && pn) return std::strncmp(o, "DDCTDX1", 7) == 0 && std::strncmp(n, "DDCTDX1", 7) == 0 ? 1 : 0;
  return std::strncmp(o + 6, n + 6, 3) == 0 && s_work.oldDesc.count != 2 ? 1 : 0;
}

int acmdBChgTeeOrder(int variant, int32_t out[4]) {
  // Rows 1 and 2 undo each other: row 1 sends 0 to 1 and row 2 sends 1 back to 0. The fourth end
  // keeps its place. A variant outside 0 to 2 leaves the output unwritten.
  static const int32_t kOrders[3][4] = {{0, 1, 2, 3}, {1, 2, 0, 3}, {2, 0, 1, 3}};
  if (variant >= 0 && variant <= 2) std::memcpy(out, kOrders[variant], sizeof kOrders[0]);
  return 1;
}

int acmdBChgTeeVariant() {
  const int o = s_work.oldDesc.figKind, n = s_work.newDesc.figKind;
  if ((o == 1123 || o == 1234) && (n == 1130 || n == 1238)) return 1;
  if ((o == 1130 || o == 1238) && (n == 1123 || n == 1234)) return 2;
  return 0;
}

int acmdBChgDecideRejoin() {
  tagACD_BChgWork& w = s_work;
  const tagACD_BChgDesc& o = w.oldDesc;
  tagACD_BChgDesc& n = w.newDesc;
  // Marks steer the placement: 0 asks nothing of an old end, 1 demands that a new end takes it
  // over, and 2 demands at least two matches in all. Returning early with zero marks therefore
  // accepts the first placement that can be made.
  for (int16_t& m : w.marks) m = 0;
  const bool sameForm = o.form == n.form && o.subKind == n.subKind;
  auto is = [](const char* c, std::initializer_list<const char*> set) {
    for (const char* s : set)
      if (std::strcmp(c, s) == 0) return true;
    return false;
  };
  if ((is(o.code, {"DDCTD92TY1", "DDCTD92TY6"}) && is(n.code, {"DDCTD92T00", "DDCTD92TSL", "DDCTD92T06"})) ||
      (is(o.code, {"DDCTD92T00", "DDCTD92TSL", "DDCTD92T06"}) && is(n.code, {"DDCTD92TY1", "DDCTD92TY6"})))
    return 1;
  // With a change of form, old ends of unequal size bind nothing, for instance a tee of 200, 200
  // and 150.
  if (!sameForm && o.count > 1)
    for (int i = 1; i < o.count; ++i)
      if (o.ctr[i].size1 != o.ctr[0].size1 || o.ctr[i].size2 != o.ctr[0].size2) return 1;
  if (inlineForm(n.form)) {
    // The flag alone does not make the placement copy the old ends; that also takes a mark of 1 on
    // each of them, so here the solver still runs.
    if (inlineForm(o.form)) w.placementInput = 1;
    return 1;
  }
  if (o.form != n.form && (o.form == 34 || n.form == 34)) return 1;
  static const int kPairs[][2] = {{1146, 1233}, {1103, 1225}, {1112, 1235}, {1124, 1236}, {1132, 1239},
                                  {1131, 1240}, {1153, 1246}, {1154, 1247}, {1155, 1248}};
  bool pair = acmdBChgRoundDuctPair() == 1;
  for (const auto& p : kPairs) pair = pair || acmdBChgSameSizeKinds(p[0], p[1]) == 1;
  const int oc = std::min(o.count, ACD_BCHG_MAX_CTR);
  // Listed pairs are settled before the angle comparison, so their ends are taken over as they lie
  // even if the branch angles differ.
  if (pair) {
    for (int i = 0; i < oc; ++i) w.marks[i] = 1;
    w.placementInput = 1;
    return 1;
  }
  if (lfigCmpr1D(o.branchAngle, w.branchAngle) != 0) return 1;
  auto joined = [&](int i) { return o.ctr[i].joint != 0xFF; };
  if (n.count > 1)
    for (int i = 0; i < oc; ++i) w.marks[i] = 2;
  if (n.count == o.count) {
    for (int i = 0; i < oc; ++i) w.marks[i] = 1;
    w.placementInput = 1;
    // The ends of these kinds are numbered differently, so copying them is switched off. The
    // solver starts from new end 2 instead, the first entry of that order.
    if ((o.figKind == 1130 || o.figKind == 1238) && (n.figKind == 1123 || n.figKind == 1234)) {
      int32_t order[4];
      acmdBChgTeeOrder(2, order);
      n.baseIndex = order[0];
      w.placementInput = 0;
    }
  } else if (n.count > o.count) {
    // Ends that are not joined keep the mark 2 set above, so at least two matches are still
    // required.
    for (int i = 0; i < oc; ++i)
      if (joined(i)) w.marks[i] = 1;
  } else if (n.count == 1) {
    int j = 0, which = -1;
    for (int i = 0; i < oc; ++i)
      if (joined(i)) ++j, which = i;
    // A one-ended part can take over a single joint. With none or several joined, no end is
    // marked.
    if (j == 1) {
      w.marks[which] = 1;
      w.placementInput = 1;
    }
  } else {
    // e counts the joined ends found. For a three-ended member replaced by a two-ended part,
    // joints at 0 and 1 give marks 2, 2, 2; joints at 0 and 2 give 1, 2, 1; all three give 2, 2,
    // 1.
    int e = 0;
    if (joined(0) || oc == 1) w.marks[0] = 1, e = 1;
    if (oc == 2) {
      if (joined(1)) w.marks[1] = 1, ++e;
    } else if (oc > 2) {
      if (joined(1)) {
        ++e;
        if (w.marks[0] == 1) w.marks[0] = 2;
        else w.marks[1] = 1;
      }
      // End 2 is considered only after a joint at end 0 or 1, and end 3 only after one at end 2.
      if (e >= 1 && joined(2)) {
        w.marks[2] = 1;
        ++e;
        if (oc == 4 && joined(3)) {
          ++e;
          if (w.marks[2] == 1) w.marks[2] = 2;
          else w.marks[3] = 1;
        }
      }
    }
    // The flag needs the new part to have room for the joined ends with at most one end to spare.
    // Three joints on a two-ended part fail this, as 3 exceeds 2.
    if (n.count - e <= 1 && e <= n.count)
      for (int i = 0; i < std::min(n.count, oc); ++i)
        if (w.marks[i] == 1) w.placementInput = 1;
  }
  return 1;
}
