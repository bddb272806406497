// Member insertion of "bedit" (step 501): the insertion sheet, the pick of the run, the end of
// the inserted member with its preview, and the confirmation that cuts the run and places the
// part between the two cut ends, joined on both sides. After each insertion the step asks for
// the next run, until the command ends.
#include "AcmdBEdit01.h"
#include "AcmdBEdit01_Comp.h"
#include "AcmdBziSounyuBoki.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ACC_BziLink.h"
#include "figplace.h"
#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "zfg_keepattr.h"
#include "ACC_RecInit.h"
#include "ACMDBATD.h"
#include "ACD_BSOU.h"
#include "ACD_DISD.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "Acmdrolb.h"
#include "acl_flange.h"
#include "acl_flangecheck.h"
#include "agb_sounyu.h"
#include "bziattr.h"
#include "brubbertext.h"
#include "codekit.h"
#include "corekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partindex.h"
#include "partjoint.h"
#include "propkit.h"
#include "ventlib.h"
#include "ventui.h"
#include "zbzi.h"
#include "zba_xbziparm.h"
#include "bgb_sheetcontrol.h"
#include "zco_compdisp.h"
#include "zbo_updn.h"
#include "zfg_bziregionset.h"
#include "zfg_reibai.h"
#include "zfg_slebsize.h"
#include "zfg_radius.h"
#include "zfg_setugo.h"
#include "zlfig3d.h"

tagACD_BziSounyuParm acmdBziSounyuParm;
tagACD_BziSounyuWork acmdBziSounyuWork;

namespace {

constexpr int32_t kBackToPick = 0x82FFFFE;
constexpr int32_t kBackToPickFromEnd = 0x82FFFFF;
// A cancel after the sheet goes back to the insertion sheet (input 0), the inputs taken since
// dropped, however many inputs the step has come through.
constexpr int32_t kBackToSheet = 0x10000000;
constexpr int32_t kSkipEnd = bcdTake(2);   // the end point is not asked (sleeves and boxes)
// A sleeve or box inserted into a run stands this long along the run from the picked point (it
// passes no wall here to take its length from).
constexpr double kSleeveLength = 200.0;
constexpr double kTol = 0.01;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
tagRPT3 mul(const tagRPT3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double dist(const tagRPT3& a, const tagRPT3& b) { return std::sqrt(dot(sub(a, b), sub(a, b))); }
tagRPT3 unit(const tagRPT3& a) {
  const double l = std::sqrt(dot(a, a));
  return l > 0 ? mul(a, 1.0 / l) : a;
}

struct StatusKeep {
  int32_t kept = ZGB_sCSys.statusWord;
  StatusKeep() { ZGB_sCSys.statusWord = 1; }
  ~StatusKeep() { ZGB_sCSys.statusWord = kept; }
};

struct InsertStepRecord {
  tagBCD_WIZD_Save host;
  uint8_t own[64];
};
AcmdStepTables<4> s_tables;

int selCondClearAll(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  return 0;
}

InsertStepRecord s_rec = [] {
  InsertStepRecord r{};
  acmdBuildStepRecord(r.host, acmdSteps_bedit, sizeof(InsertStepRecord), {},
                      {{.guidance = 0x4138, .inputMode = 0x100},
                       {.guidance = 0x4200, .inputMode = 0x100, .selMode = 1, .selCond = &selCondClearAll,
                         .pickFilter = &acmdBziSounyuPickCheck},
                       {.guidance = 0x4233, .inputMode = 0x100, .drag = &acmdBziSounyuLengthDrag},
                       {.guidance = 0x4201, .inputMode = 0x100, .drag = &acmdBziSounyuConfirmDrag}}, s_tables);
  return r;
}();

int keyed(uint32_t code, const char* text = nullptr) {
  const char* inserts[2] = {text, nullptr};
  bmsgSet(code, 4, text ? inserts : nullptr, 0);
  return bmsgDispMsgBox(0);
}

// ---- the picked run ------------------------------------------------------------------------------

// The axis of a straight: start, end and the orientation vector.
struct Axis {
  tagRPT3 s, e, orient{0, 0, 1};
};
bool axisOf(B_FigNode* n, Axis* a) {
  const std::vector<tagRPT3> p = accFigPoints(n);
  if (p.size() < 2) return false;
  a->s = p[0];
  a->e = p[1];
  if (p.size() >= 3 && dist(p[2], p[0]) > 1e-9) a->orient = sub(p[2], p[0]);
  return dist(a->s, a->e) > kTol;
}

// The part kind of the bent members the insertion takes (refrigerant flexible pipes): a sleeve
// goes onto one of their stretches between bends.
constexpr uint16_t kBentMember = 0x7050;
bool bentMember(B_FigNode* n) { return n && zfigBziGetSubID(n) == kBentMember; }


// The foot of a point on the line of the picked member's axis (the point's plan position
// projected, the height taken from the axis).
tagRPT3 onAxis(const tagRPT& p) {
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  const tagRPT3 d = sub(w.axisE, w.axisS);
  const double plan = d.x * d.x + d.y * d.y;
  if (plan < 1e-12) return w.axisS;
  const double t = ((p.x - w.axisS.x) * d.x + (p.y - w.axisS.y) * d.y) / plan;
  return add(w.axisS, mul(d, t));
}

// The vector v turned by `deg` degrees about the unit axis a (right-handed).
tagRPT3 turnAbout(const tagRPT3& v, const tagRPT3& a, double deg) {
  const double r = deg * std::acos(-1.0) / 180.0, c = std::cos(r), sn = std::sin(r);
  const tagRPT3 x{a.y * v.z - a.z * v.y, a.z * v.x - a.x * v.z, a.x * v.y - a.y * v.x};
  const tagRPT3 t = add(add(mul(v, c), mul(x, sn)), mul(a, dot(a, v) * (1 - c)));
  // Components that the turn leaves at rounding noise stand exactly on the axes.
  auto clean = [](double d) { return std::fabs(d) < 1e-9 ? 0.0 : d; };
  return {clean(t.x), clean(t.y), clean(t.z)};
}

// The side the part faces: the member's own orientation, turned about the member's axis by the
// turn key.
tagRPT3 turnedOrient() {
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  if (w.turnAngle == 0) return w.orient;
  return turnAbout(w.orient, unit(sub(w.axisE, w.axisS)), w.turnAngle);
}

}  // namespace

tagACD_BziPreviewCreateParm::tagACD_BziPreviewCreateParm(const char* code, const tagRPT3& from, const tagRPT3& to) {
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  accInitSettingsParm(&rec);
  accBziAttrRecInit(&attr);
  accCopyAgbSettings(&attr);
  attr.flag14 = 0;
  attr.levelRef = 0;
  attr.flag465 = 1;
  attr.flag466 = 1;
  for (auto& p : attr.wh) {
    p[0] = static_cast<uint16_t>(w.sizeSwap ? w.sizeH : w.sizeW);
    p[1] = static_cast<uint16_t>(w.sizeSwap ? w.sizeW : w.sizeH);
  }
  for (auto& d : attr.dia) d = static_cast<uint16_t>(w.sizeW);
  for (auto& p : attr.pipe) p = static_cast<uint16_t>(w.pipeSize);
  lstrCopyField(rec.code, code, sizeof(rec.code) - 1);
  rec.segCount = 1;
  rec.start = from;
  rec.pts[0] = to;
  rec.pts[1] = add(from, turnedOrient());
  if (w.memberKind == 0 && w.faceAngle != 0) {
    // The way the part faces: the left of its way, square to the duct's orientation, turned.
    const tagRPT3 d = unit(sub(to, from)), o = w.orient;
    const tagRPT3 up = unit(sub(o, mul(d, dot(o, d))));
    const tagRPT3 left{up.y * d.z - up.z * d.y, up.z * d.x - up.x * d.z, up.x * d.y - up.y * d.x};
    rec.segCount = 2;
    rec.pts[2] = add(from, turnAbout(left, d, w.faceAngle));
  }
  BGB_CSheet* sheet = w.pickSheet;
  rec.zum = sheet ? sheet->zum : nullptr;
  rec.attr = &attr;
  rec.sheet = sheet;
  acmdBziSounyuTakeLengths(this);
  // The part is made with the member's usage and look: a copy of the drawing's settings whose
  // entry of that usage carries the member's line type, widths, colours and paint.
  const ZGB_CShoki* own = sheet ? ZGB_sCSys.GetShoki(sheet->zum) : nullptr;
  if (!own) return;
  settings = std::make_unique<ZGB_CShoki>(*own);
  fract = settings->GetShowScaleFract(rec.zum ? rec.zum->scaleDen : 0);
  rec.shoki = settings.get();
  ZBA_Route route{};
  if (acmdQueryAttr(w.pickNode, BZA_ROUTE, &route) && route.sysClass < 6) {
    // A sleeve is made in the class of its own shape (2 rectangular, 0 round).
    const uint8_t k = w.sqSleeve ? 2 : w.rdSleeve ? 0 : route.sysClass;
    attr.sysKind = k;
    attr.usage[k] = route.usage;
  }
  lent = acmdBziSounyuLendMemberAttr(settings.get(), fract, &alt) >= 0;
}

void tagACD_BziPreviewCreateParm::Finish(B_FigNode* part) {
  if (part && bfigIsAlive(part) == 1 && alt.HasPaint()) bobjSend(part, BOB_MSG_ALT_ATTR_PUT, &alt);
  alt.ClearTip();
  if (lent) acmdBziSounyuRestoreEntryAttr(settings.get(), fract);
  lent = false;
}

tagACD_BziPreviewCreateParm::~tagACD_BziPreviewCreateParm() { Finish(nullptr); }

void acmdBziSounyuTakeLengths(tagACD_BziPreviewCreateParm* p) {
  if (!p) return;
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  const tagACD_BziSounyuParm& prm = acmdBziSounyuParm;
  tagACD_BziCreateParm& rec = p->rec;
  const double len = acmdBziSounyuInsLength();
  rec.length = len;
  rec.flag552 = 0;
  std::fill(std::begin(p->lengthBlock), std::end(p->lengthBlock), 0);
  auto hand = [&]() {
    rec.length = 0.0;
    rec.valueSlot = p->lengthBlock;
  };
  // A duct part outlined at fixed lengths of its own (acmdBziOutlineLengths) is made at them.
  if (w.memberKind == 0 || w.memberKind == 0x1000) {
    int32_t own[8];
    acmdBziOutlineLengths(w.partCode, 1, len, own);
    if (own[1] > 0) {
      std::copy(std::begin(own), std::end(own), std::begin(p->lengthBlock));
      hand();
    }
  }
  // A part of the sheet's length in a duct of its own family takes it as a fixed length.
  const bool lsun = w.code.bLsun == 1;
  if (lsun && w.memberKind == 0 && w.insKind == 0 && prm.kakuSel == 1) {
    p->lengthBlock[0] = static_cast<int32_t>(len);
    hand();
  }
  if (lsun && w.memberKind == 0x1000 && w.insKind == 0x1000 && prm.maruSel == 1) {
    p->lengthBlock[0] = static_cast<int32_t>(len);
    hand();
  }
  if (w.memberKind != 0x1000 || w.sqSleeve || w.rdSleeve || prm.maruSel != 2) return;
  // The round page's third class: the lengths of the part's search parameter, the defaults of its
  // columns after the first.
  const auto parm = std::make_unique<ZbaXBziParm>(1);
  if (parm->GetXbziParm(w.partCode) == 0) {
    std::fill(std::begin(p->lengthBlock), std::end(p->lengthBlock), 0);
    const int n = std::min<int>(parm->head.cols - 1, 8);
    for (int k = 0; k < n; ++k) std::memcpy(&p->lengthBlock[k], parm->block + 56 + 4 * k, sizeof(int32_t));
    rec.flag552 = 1;
    rec.drawStyle = 0;
    rec.unsetMarker = 0xFF;
    hand();
  }
  const int32_t d = w.sizeW;
  if (prm.maruRow != 0 && prm.maruRow != 1) return;
  if (d > p->lengthBlock[0]) p->lengthBlock[0] = d + (prm.maruRow == 0 ? 100 : 150);
  p->lengthBlock[1] = static_cast<int32_t>(len);
  // The fan needs room of its size whatever its parameter gives: the block goes to the engine.
  hand();
}

int acmdBziSounyuSizeSwap() {
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  const bool square = w.memberKind == 0 || (w.sqSleeveOnRound && w.sqSleeve);
  if (!square) return 0;
  uint8_t o = 1;
  if (w.memberKind == 0) {
    ZBA_DuctEnd e{};
    if (w.sizeTable.size() < sizeof e) return 0;
    std::memcpy(&e, w.sizeTable.data(), sizeof e);
    o = e.orient;
  }
  if (o == 1) return w.memberKind == 0 ? 0 : 1;
  if (o != 2) return 0;
  // Along an upright axis only: the ends of the axis at different heights.
  return lfigCmpr1D(w.axisS.z, w.axisE.z) != 0 ? 1 : 0;
}

B_FigNode* acmdBziSounyuCreateMember(tagACD_BziPreviewCreateParm* p) {
  if (!p) return nullptr;
  p->attr.flag466 = 1;
  return bobjCreate(p->rec.sheet, FIG_KIND_MEMBER, 6, &p->rec, 1);
}

namespace {

// The ports of an inline part the engine answered: the two ends of its span, its first point
// (where it was laid from) and its second (the further points set how it is turned).
void takePorts(ZFG_PrePoints* pts, std::vector<tagRPT3>* ports) {
  if (!ports) return;
  ports->clear();
  for (int32_t k = 0; k < 2 && k < zfigPrePointCount(pts); ++k) ports->push_back(*zfigPrePoint(pts, k));
}

// Where the part lies: its start at insStart, along the insertion's direction, its length the
// sheet's L for a part that takes one, else its own; `ports` (may be null) receives its port
// points in the order of its ports. False when the part cannot be made there.
bool partSpan(tagRPT3* endOut, B_CListForm* outline, std::vector<tagRPT3>* ports = nullptr) {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  const double sheetLen = acmdBziSounyuInsLength();
  const double len = sheetLen > 0 ? sheetLen : 1000.0;
  const tagRPT3 to = add(w.insStart, mul(w.dir, len));
  tagACD_BziPreviewCreateParm p(w.partCode, w.insStart, to);
  ZFG_PreBziQuery q;
  q.parm = &p.rec;
  q.figTable = outline;
  if (bobjSendStatic(FIG_KIND_MEMBER, w.pickSheet, ZFG_MSG_PRE_BZI, &q) != 0) return false;
  const tagRPT3* e = zfigPrePoint(&q.points, 1);   // the axis: its start, its end, the orientation point
  const bool ok = e != nullptr;
  const tagRPT3 end = ok ? *e : tagRPT3{};
  if (ok && endOut) *endOut = end;
  if (!w.insFlip) takePorts(&q.points, ports);
  zfigPrePointsFree(&q.points);
  if (!ok || !w.insFlip || (!outline && !ports)) return ok;
  // Turned end for end: the same span, laid from its far end back to the start.
  if (outline) outline->DelAll();
  tagACD_BziPreviewCreateParm f(w.partCode, end, w.insStart);
  ZFG_PreBziQuery fq;
  fq.parm = &f.rec;
  fq.figTable = outline;
  const bool flipped = bobjSendStatic(FIG_KIND_MEMBER, w.pickSheet, ZFG_MSG_PRE_BZI, &fq) == 0;
  if (flipped) takePorts(&fq.points, ports);
  zfigPrePointsFree(&fq.points);
  return flipped;
}

// A tap (a branch stop on a main) stands on the run without cutting it until the turn key cycles
// it inline.
bool tapUncut() { return acmdBziSounyuWork.opt30 == 1 && acmdBziSounyuWork.cycleNo == 0; }

// Whether an end of the part was matched to the run (its record is not zeroed).
bool matched(const tagACD_BziEndMatch& r) {
  const tagRPT3 zero{0, 0, 0};
  return !lchkpos3dPtPt(&r.join, &zero) || !lchkpos3dPtPt(&r.port, &zero);
}

// The straights the part covers, from the picked one on along the direction: each next one is
// joined at the far end of the one before and lies on the line. False when the part would
// reach past the run (a free end, a fitting or a bend).
bool spannedMembers(const tagRPT3& end, std::vector<B_FigNode*>* out) {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  out->clear();
  B_FigNode* cur = w.pickNode;
  for (int guard = 0; cur && guard < 1000; ++guard) {
    out->push_back(cur);
    Axis a;
    if (!axisOf(cur, &a)) return false;
    const tagRPT3 front = dot(sub(a.e, a.s), w.dir) > 0 ? a.e : a.s;
    if (dot(sub(front, end), w.dir) >= -kTol) return true;   // the part ends inside this one
    // The next straight: the figure joined at the front end.
    B_FigNode* next = nullptr;
    for (const ZFG_PortEntry& p : accPortList(cur)) {
      if (dist(p.point, front) > kTol || p.joinedId <= 0) continue;
      next = bfigNode(bfigGetNodeZum(cur), static_cast<uint32_t>(p.joinedId));
    }
    if (!alive(next) || bobjSend(next, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) return false;
    Axis na;
    if (!axisOf(next, &na)) return false;
    const tagRPT3 nd = unit(sub(na.e, na.s));
    if (std::fabs(std::fabs(dot(nd, w.dir)) - 1) > 1e-6) return false;
    cur = next;
  }
  return false;
}

// The change record of a reshape or copy to the new axis s -> e.
struct ChangeRec {
  B_CFormVctPt form;
  tagACD_BziSideForm rec{};
  ChangeRec(B_FigNode* tpl, const tagRPT3& s, const tagRPT3& e, const tagRPT3& orient) {
    form.Add(s);
    form.Add(e);
    form.Add(add(s, orient));
    rec.fig = tpl;
    rec.mode = 3;
    rec.form = &form;
  }
};

// The piece of a straight between two of its axis points, kept in the straight's own direction.
void reshapeTo(B_FigNode* n, const tagRPT3& a, const tagRPT3& b) {
  Axis ax;
  if (!axisOf(n, &ax)) return;
  const bool forward = dot(sub(b, a), sub(ax.e, ax.s)) > 0;
  const tagRPT3 s = forward ? a : b, e = forward ? b : a;
  ChangeRec chg(n, s, e, ax.orient);
  if (bobjSend(n, FIT_MSG_NEW_FORM, &chg.rec) == FIG_MSG_REFUSED) ldbgSetErr(acmdBEditSourceInfo.base() | __LINE__);
}

B_FigNode* copyTo(B_FigNode* tpl, const tagRPT3& a, const tagRPT3& b) {
  Axis ax;
  if (!axisOf(tpl, &ax)) return nullptr;
  const bool forward = dot(sub(b, a), sub(ax.e, ax.s)) > 0;
  const tagRPT3 s = forward ? a : b, e = forward ? b : a;
  ChangeRec chg(tpl, s, e, ax.orient);
  return bobjCreate(accNodeSheet(tpl), FIG_KIND_MEMBER, FIT_MSG_NEW_FORM, &chg.rec, 1);
}

void rebuildJoints(B_FigNode* n) {
  if (alive(n)) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
}

// ---- joint finishing: room for the flanges and pair flanges -----------------------------------

uint32_t kindWord(B_FigNode* n) { return n ? (n->kind & 0xFFFF) : 0; }
bool hasFlange(B_FigNode* n) { return acmdBziIsFlanged(n) != 0; }

// The joint bytes of a figure's part (plain when it has no part code in the tables).
tagZ_BziJointData jointBytes(B_FigNode* n) {
  char code[16] = {};
  Z_CBziSrch s;
  if (alive(n) && zfigBziGetBziCode(n, code) == 1) s.GetBziSrchData(code);
  return zbiGetJointData(s.Data());
}
bool plainClass(const tagZ_BziJointData& d) { return zbiJointIsPlain(d.jointClass); }

// Pair flanges are made when the selection asks for them, at the part's size (the selection's
// flange size 1 means every size, 65 means 65 and above) and not in design mode.
bool takesPairFlanges() {
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  if (w.code.bFlange == 0 || AGB_sCSys.GetSekkeiMode() != 0) return false;
  return !(w.pipeSize < w.code.bFlange && w.code.bFlange > 1);
}

// The straights in line with a neighbour of the part, from the joint outwards (the neighbour
// first), the point where the last one ends and the figure joined to it there (null: none).
struct StraightChain {
  std::vector<B_FigNode*> pieces;
  tagRPT3 farPt{};
  B_FigNode* beyond = nullptr;
};

StraightChain straightChain(B_FigNode* part, B_FigNode* nb) {
  StraightChain c;
  int joinedEnd = -1;
  const std::vector<ZFG_PortEntry> ports = accPortList(nb);
  for (size_t i = 0; i < ports.size(); ++i)
    if (ports[i].joinedId > 0 && static_cast<uint32_t>(ports[i].joinedId) == part->id) joinedEnd = static_cast<int>(i);
  if (joinedEnd < 0 || joinedEnd > 1) return c;
  tagACC_BziLinkInfo info;
  accBziLinkInfoInit(&info);
  if (bobjSend(nb, ZFG_MSG_LINK_INFO, &info) != 0) {
    accBziLinkInfoFree(&info);
    return c;
  }
  // The list runs from beyond end 0 to beyond end 1; the neighbour stands after the straight
  // linked at its end 0.
  std::vector<B_FigNode*> run(info.linked, info.linked + info.linkedCount);
  size_t at = 0;
  if (info.tapLinked[0]) {
    const auto it = std::find(run.begin(), run.end(), info.tapLinked[0]);
    at = it == run.end() ? 0 : static_cast<size_t>(it - run.begin()) + 1;
  }
  run.insert(run.begin() + static_cast<std::ptrdiff_t>(at), nb);
  // Joined to the part at its end 0 the chain goes on beyond its end 1, and the other way round.
  if (joinedEnd == 1) {
    std::reverse(run.begin(), run.end());
    at = run.size() - 1 - at;
  }
  for (size_t i = at; i < run.size() && run[i] != part; ++i) c.pieces.push_back(run[i]);
  c.farPt = info.pt[joinedEnd == 0 ? 1 : 0];
  accBziLinkInfoFree(&info);
  // The figure joined to the last piece at the chain's far end.
  B_FigNode* last = c.pieces.back();
  for (const ZFG_PortEntry& q : accPortList(last)) {
    if (q.joinedId <= 0 || dist(q.point, c.farPt) > kTol) continue;
    B_FigNode* f = bfigNode(bfigGetNodeZum(last), static_cast<uint32_t>(q.joinedId));
    if (alive(f) && std::find(c.pieces.begin(), c.pieces.end(), f) == c.pieces.end()) c.beyond = f;
  }
  return c;
}

// The end of a straight nearer to a point (0 or 1), and the 3-D length of the straight.
int nearEnd(B_FigNode* n, const tagRPT3& p) {
  Axis a;
  if (!axisOf(n, &a)) return -1;
  return dist(a.s, p) <= dist(a.e, p) ? 0 : 1;
}
double pieceLength(B_FigNode* n) {
  Axis a;
  return axisOf(n, &a) ? dist(a.s, a.e) : 0;
}

// The end `end` of a straight moved to `to`, its other end kept; joined again where it meets.
void moveEnd(B_FigNode* n, int end, const tagRPT3& to) {
  Axis a;
  if (end < 0 || !axisOf(n, &a)) return;
  if (end == 0) reshapeTo(n, to, a.e);
  else reshapeTo(n, a.s, to);
  rebuildJoints(n);
}

// The flange kind of the selection (JIS 10K when it names none).
uint8_t flangeNode() {
  const uint8_t node = acmdBziSounyuWork.code.cFlngNode;
  return node ? node : 1;
}

double pairFlangeLength(B_FigNode* part, uint8_t node, double size);

// The length of the selection's pair flange on the inserted part, in the part's bore.
double flangeLength(B_FigNode* part) {
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  int16_t size = 0;
  uint8_t sign = 0;
  double bore = 0;
  if (zfigBziGetKucSize(part, 0, &size, &sign, 0) == 1) {
    bore = size;
  } else if (w.memberKind == 0x2000 && w.sizeTable.size() >= sizeof(ZBA_PipeEnd)) {
    // The part answers no bore: the first size the insertion took from the member.
    ZBA_PipeEnd e;
    std::memcpy(&e, w.sizeTable.data(), sizeof e);
    bore = acdGetShortUnlessFlag(e);
  } else {
    bore = w.memberKind == 0x2000 ? w.pipeSize : w.sizeW;
  }
  return pairFlangeLength(part, flangeNode(), bore);
}

void finishJoints(B_FigNode* part) {
  if (!alive(part)) return;
  tagACD_BziJointFinish plan;
  acmdBziSounyuJointPlan(part, &plan);
  if (plan.flangeFlag == 0) return;
  if (takesPairFlanges()) {
    const uint8_t node = flangeNode();
    // The flanges are drawn like the member the part went into.
    const std::unique_ptr<ZGB_CShoki> look = acmdBziSounyuLookSettings(bfigGetNodeSheet(part));
    if (plan.flangeFlag == 2) {
      aclBziPairFlangCreateAll(part, node, look.get());
      return;
    }
    const std::vector<ZFG_PortEntry> ports = accPortList(part);
    for (int16_t tap : plan.pairTaps) {
      if (tap < 0 || static_cast<size_t>(tap) >= ports.size()) continue;
      const ZFG_PortEntry& p = ports[static_cast<size_t>(tap)];
      B_FigNode* nb = p.joinedId > 0 ? bfigNode(bfigGetNodeZum(part), static_cast<uint32_t>(p.joinedId)) : nullptr;
      acmdBziPairFlangeLay(part, tap, nb, p.point, p.size1, node, look.get());
    }
    return;
  }
  // No pair flanges: the part's sizes are corrected against what it is joined to.
  std::vector<B_FigNode*> touched;
  aclBziSizeHosei(part, &touched);
}

}  // namespace

void acmdBziSounyuJointPlan(B_FigNode* part, tagACD_BziJointFinish* plan) {
  if (!plan) return;
  *plan = tagACD_BziJointFinish{};
  if (!alive(part)) return;
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  plan->flangeLen = flangeLength(part);
  // A part of another figure kind than the members takes its flanges at every open port; so does
  // a plain or a slip-on or welded-neck flanged part when the selection asks for no flanges.
  const tagZ_BziJointData own = jointBytes(part);
  const bool styled = own.jointStyle == BZI_JOINT_STYLE_SLIPON || own.jointStyle == BZI_JOINT_STYLE_WELDNECK;
  if (bfigHandleID(part) != FIG_KIND_MEMBER || (w.code.bFlange == 0 && (plainClass(own) || styled))) {
    plan->flangeFlag = 2;
    return;
  }
  ZOB_CBziSetugoList list;
  list.Read(part);
  const std::vector<tagZ_FigAttrBzi_Setugo>& joints = list.GetShCnDataArr();
  if (joints.empty()) return;
  // The open ports take a pair flange.
  const std::vector<ZFG_PortEntry> ports = accPortList(part);
  for (size_t tap = 0; tap < ports.size(); ++tap) {
    const bool joined = std::any_of(joints.begin(), joints.end(),
                                    [&](const tagZ_FigAttrBzi_Setugo& e) { return e.ownEnd == static_cast<int16_t>(tap); });
    if (!joined) {
      plan->pairTaps.push_back(static_cast<int16_t>(tap));
      plan->flangeFlag = 1;
    }
  }
  // The joints in order, the one at the port the end matching chose first.
  std::vector<size_t> order;
  for (size_t j = 0; j < joints.size(); ++j) order.push_back(j);
  const auto chosen = std::find_if(order.begin(), order.end(), [&](size_t j) { return joints[j].ownEnd == w.lastIndex; });
  if (w.lastIndex != -1 && chosen != order.end()) std::rotate(order.begin(), chosen, chosen + 1);
  for (size_t j : order) plan->jointOrder.push_back(joints[j].ownEnd);
  BGB_CZum* zum = w.pickSheet ? w.pickSheet->zum : bfigGetNodeZum(part);
  auto addTap = [&](int16_t tap) {
    if (std::find(plan->pairTaps.begin(), plan->pairTaps.end(), tap) == plan->pairTaps.end()) plan->pairTaps.push_back(tap);
    plan->flangeFlag = 1;
  };
  int lastCheck = 0;
  for (size_t k = 0; k < order.size(); ++k) {
    const tagZ_FigAttrBzi_Setugo& e = joints[order[k]];
    const int16_t tap = e.ownEnd;
    if (tap < 0 || static_cast<size_t>(tap) >= ports.size()) continue;
    const tagRPT3 portPt = ports[static_cast<size_t>(tap)].point;
    B_FigNode* nb = bfigNode(zum, static_cast<uint32_t>(e.id));
    if (!alive(nb) || kindWord(nb) == FIG_KIND_COMPONENT) continue;
    const tagZ_BziJointData his = jointBytes(nb);
    if (!plainClass(his)) {
      // A flanged neighbour meets the part with its own flange: its face is checked (a slip-on
      // face), or a welded-neck flange is changed for a slip-on; a pair flange standing at the
      // part's port takes none of its own.
      plan->flangeSeen = 1;
      if (his.jointStyle == BZI_JOINT_STYLE_SLIPON) {
        int flag = 0;
        lastCheck = aclFlangCheck(part, tap, e.hisEnd, nb, &plan->offset, &flag, 0);
        // A straight that stands off the part's face is brought onto it after the loop.
        if (lastCheck && bobjSend(nb, ZFG_MSG_IS_STRAIGHT, nullptr) == 1) {
          plan->stretch = nb;
          plan->stretchPt = nearEnd(nb, portPt);
        }
      } else if (his.jointStyle == BZI_JOINT_STYLE_WELDNECK) {
        lastCheck = aclChangeFlangWtoS(part, tap, e.hisEnd, nb, &plan->offset, nullptr);
      } else if (acmdBziIsPairType(Z_CBzi(nb, 0))) {
        Z_CBziComn nbc(nb);
        if (nbc.GetConnectNum() > 0 && nbc.GetConnectTap(0) >= 0 && nbc.GetConnectNode(0) == part) addTap(tap);
      }
      continue;
    }
    // A plain neighbour: the straights in line from the joint give way to the flange. The ones
    // the flange covers go and the first one it does not cover comes back to the part's port (the
    // pair flange then cuts it back by its length).
    const StraightChain chain = straightChain(part, nb);
    if (chain.pieces.empty()) {
      // A fitting cannot give way: the part stays joined to it with no flange laid over it.
      continue;
    }
    double walked = 0;
    size_t found = chain.pieces.size();
    for (size_t i = 0; i < chain.pieces.size(); ++i) {
      walked += pieceLength(chain.pieces[i]);
      if (walked > plan->flangeLen + kTol) {
        found = i;
        break;
      }
    }
    if (found < chain.pieces.size()) {
      B_FigNode* stretch = chain.pieces[found];
      for (size_t i = 0; i < found; ++i) bobjDelete(chain.pieces[i], 0);
      addTap(tap);
      if (found > 0) {
        moveEnd(stretch, nearEnd(stretch, portPt), portPt);
        rebuildJoints(part);
      }
      continue;
    }
    // The whole chain is no longer than the flange: it goes, and the flange is fitted against the
    // straight beyond it, which comes back to the part's port. With nothing beyond, or a flanged
    // member met already, the flange goes at the joint and takes the chain's place. A fitting or
    // equipment beyond cannot come: the flange takes the chain's place when the chain is as long
    // as the flange; a shorter chain stays and the part takes no flange there (laid, the flange
    // would stand into what lies beyond).
    B_FigNode* x = chain.beyond;
    if (!alive(x) || plan->flangeSeen != 0) {
      addTap(tap);
      continue;
    }
    if (bobjSend(x, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) {
      if (walked >= plan->flangeLen - kTol) addTap(tap);
      continue;
    }
    const tagZ_BziJointData xr = jointBytes(x);
    const tagRPT3 farPt = chain.farPt;
    for (B_FigNode* piece : chain.pieces) bobjDelete(piece, 0);
    const int xEnd = nearEnd(x, portPt);
    if (kindWord(x) != FIG_KIND_MEMBER || plainClass(xr)) {
      addTap(tap);
      moveEnd(x, xEnd, portPt);
      rebuildJoints(part);
      continue;
    }
    // A flanged straight beyond meets the part's own flange: its face is checked, or its
    // welded-neck flange changed for a slip-on, and it comes onto the part's port.
    tagRPT3 off{};
    int r = 0;
    if (xr.jointStyle == BZI_JOINT_STYLE_WELDNECK) {
      const tagRPT3 given = sub(farPt, portPt);
      r = aclChangeFlangWtoS(part, tap, xEnd, x, &off, &given);
    } else {
      int flag = 0;
      r = aclFlangCheck(part, tap, 5, x, &off, &flag, 1);
    }
    if (r) {
      plan->flangeSeen = 1;
      plan->offset = off;
      lastCheck = r;
    }
    moveEnd(x, xEnd, portPt);
    rebuildJoints(part);
  }
  // A straight that stands off a flanged face after the checks is brought onto it.
  if (lastCheck && alive(plan->stretch) && plan->stretchPt >= 0) {
    Axis a;
    if (axisOf(plan->stretch, &a)) {
      const tagRPT3 from = plan->stretchPt == 0 ? a.s : a.e;
      moveEnd(plan->stretch, plan->stretchPt, add(from, plan->offset));
      rebuildJoints(part);
    }
  }
}

int acmdBziIsFlanged(B_FigNode* n) {
  char code[16] = {};
  if (zfigBziGetBziCode(n, code) != 1) return 0;
  return std::strncmp(code, "ZFLG", 4) == 0 || aclChkFlngNode(code, nullptr) != 0 ? 1 : 0;
}

void acmdBziOutlineLengths(const char* code, int duct, double length, int32_t out[8]) {
  if (!out) return;
  for (int k = 0; k < 8; ++k) out[k] = 0;
  out[0] = static_cast<int32_t>(length);
  // The duct part "ZFUNLFM" is always outlined at its own three fixed lengths.
  if (duct && code && std::strcmp(code, "ZFUNLFM") == 0) {
    out[0] = 95;
    out[1] = 192;
    out[2] = 261;
  }
}

namespace {

// The outline of a part as the part engine works it out on the sheet without making it, the
// sizes put into the settings copy by `sizes`: the shared body of the duct and pipe outlines.
template <class Sizes>
int partOutline(BGB_CSheet* sheet, const char* code, uint8_t value, uint8_t attr, int duct, Sizes sizes,
                B_CFormVctPt* out) {
  if (!sheet || !code || !out) return 0;
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec a;
  accInitSettingsParm(&rec);
  accBziAttrRecInit(&a);
  accCopyAgbSettings(&a);
  if (duct) {
    a.sysKind = 3;
    a.usage[3] = 0;
  } else {
    a.sysKind = 0;
    a.usage[0] = 0;
  }
  a.flag14 = 0;
  a.flag465 = value;
  a.flag466 = 1;
  sizes(&a);
  lstrCopyField(rec.code, code, sizeof(rec.code) - 1);
  const double sheetLen = acmdBziSounyuInsLength();
  int32_t lengths[8];
  acmdBziOutlineLengths(code, duct, sheetLen, lengths);
  uint8_t zeros[64] = {};
  rec.segCount = 1;
  rec.start = {0, 0, 0};
  rec.pts[0] = {sheetLen > 0 ? sheetLen : 1000.0, 0, 0};
  rec.pts[1] = {0, 0, 1};
  rec.length = sheetLen;
  rec.zum = sheet->zum;
  rec.shoki = const_cast<ZGB_CShoki*>(ZGB_sCSys.GetShoki(sheet->zum));
  rec.attr = &a;
  rec.valueSlot = lengths;
  rec.valueBlock = zeros;
  if (attr != 0) rec.drawStyle = attr;
  rec.sheet = sheet;
  ZFG_PreBziQuery q;
  q.parm = &rec;
  if (bobjSendStatic(FIG_KIND_MEMBER, sheet, ZFG_MSG_PRE_BZI, &q) != 0) return 0;
  B_CFormVctPt form;
  for (int32_t k = 0; k < zfigPrePointCount(&q.points); ++k) form.Add(*zfigPrePoint(&q.points, k));
  zfigPrePointsFree(&q.points);
  if (form.GetNum() == 0) return 0;
  out->Copy(form);
  return 1;
}

}  // namespace

int acmdBziPipeOutline(BGB_CSheet* sheet, const char* code, uint8_t value, const int16_t sizes[8], uint8_t attr,
                       B_CFormVctPt* out) {
  if (!sizes) return 0;
  return partOutline(sheet, code, value, attr, 0, [&](tagACD_BziAttrRec* a) {
    for (int k = 0; k < 8; ++k) a->pipe[k] = static_cast<uint16_t>(sizes[k]);
  }, out);
}

int acmdBziDuctOutline(BGB_CSheet* sheet, const char* code, uint8_t value, const int16_t sizes[4][2], uint8_t attr,
                       uint8_t, B_CFormVctPt* out) {
  if (!sizes) return 0;
  // The widths are the caller's; the heights stay as the settings block holds them (the caller
  // has put the member's sizes there).
  return partOutline(sheet, code, value, attr, 1, [&](tagACD_BziAttrRec* a) {
    for (int k = 0; k < 4; ++k) a->wh[k][0] = static_cast<uint16_t>(sizes[k][0]);
  }, out);
}

namespace {

// The length of the pair flange that goes on a port of `part` of nominal size `size`: the span of
// the flange part of the part's flange code as the part engine outlines it, or the flange kind's
// standard length when the engine outlines none.
double pairFlangeLength(B_FigNode* part, uint8_t node, double size) {
  char code[16] = {};
  BGB_CSheet* sheet = accNodeSheet(part);
  if (sheet && aclGetFlangCode(part, node, code) == 1) {
    int16_t sizes[8];
    for (int16_t& v : sizes) v = static_cast<int16_t>(size);
    B_CFormVctPt f;
    if (acmdBziPipeOutline(sheet, code, 1, sizes, acmdBziSounyuWork.memberOpt, &f) == 1 && f.GetNum() >= 2) {
      const tagRPT3 a = f.GetPt(0), b = f.GetPt(1);
      const double len = zlfig3dLengPtPt(&a, &b);
      if (lfigCmpr0D(len) > 0) return len;
    }
  }
  return aclPairFlangLength(node, size);
}

}  // namespace

B_FigNode* acmdBziPairFlangeLay(B_FigNode* on, int tap, B_FigNode* nb, const tagRPT3& at, double size, uint8_t node,
                                ZGB_CShoki* shoki) {
  const double len = pairFlangeLength(on, node, size);
  // The chain of plain straights from the joint gives way: the pieces the flange covers go, the
  // first one it does not cover is cut back to the flange's far face.
  B_FigNode* stretch = nullptr;
  double walked = 0;
  tagRPT3 from = at;
  for (B_FigNode* piece = nb; alive(piece) && !hasFlange(piece) && bobjSend(piece, ZFG_MSG_IS_STRAIGHT, nullptr) == 1;) {
    Axis a;
    if (!axisOf(piece, &a)) break;
    const bool atStart = dist(a.s, from) < dist(a.e, from);
    const tagRPT3 near = atStart ? a.s : a.e, far = atStart ? a.e : a.s;
    if (dist(near, from) > kTol) break;   // not joined end to end
    const double l = dist(near, far);
    if (walked + l > len + kTol) {
      reshapeTo(piece, add(near, mul(unit(sub(far, near)), len - walked)), far);
      stretch = piece;
      break;
    }
    // Wholly covered: the next straight joined at its far end is walked next.
    B_FigNode* next = nullptr;
    for (const ZFG_PortEntry& p : accPortList(piece))
      if (dist(p.point, far) < kTol && p.joinedId > 0) next = bfigNode(bfigGetNodeZum(piece), static_cast<uint32_t>(p.joinedId));
    walked += l;
    from = far;
    bobjDelete(piece, 0);
    if (next == on) break;
    piece = next;
  }
  B_FigNode* flange = aclBziPairFlangCreate(on, node, static_cast<uint8_t>(tap), shoki);
  if (alive(stretch)) rebuildJoints(stretch);
  rebuildJoints(flange);
  return flange;
}

namespace {

// The radius a bent member is drawn with at its vertex k: its own radius there, else the radius
// of the whole member, else its larger diameter; as the drawing does, no more than its legs
// leave room for (an end leg all of it, a leg between two bends half).
double bendTangent(B_FigNode* m, const std::vector<tagRPT3>& v, size_t k) {
  if (k == 0 || k + 1 >= v.size()) return 0;
  const tagRPT3 &p = v[k - 1], &q = v[k], &r = v[k + 1];
  const double la = std::hypot(q.x - p.x, q.y - p.y), lb = std::hypot(r.x - q.x, r.y - q.y);
  if (la < 1e-9 || lb < 1e-9) return 0;
  const double c = ((q.x - p.x) * (r.x - q.x) + (q.y - p.y) * (r.y - q.y)) / (la * lb);
  const double turn = std::acos(std::clamp(c, -1.0, 1.0));
  // The angle at the vertex between its legs; a leg straight on makes no bend.
  const double theta = 180.0 - turn * 180.0 / std::acos(-1.0);
  if (std::fabs(theta - 180.0) < 1e-9 || std::fabs(theta) < 1e-9) return 0;
  double radius = 0;
  std::vector<uint8_t> bytes;
  int32_t count = 0;
  if (acmdQueryAttrBytes(m, BZA_VERTEX, &bytes, &count))
    for (size_t i = 0; i + sizeof(ZBA_Vertex) <= bytes.size(); i += sizeof(ZBA_Vertex)) {
      ZBA_Vertex e;
      std::memcpy(&e, bytes.data() + i, sizeof e);
      if (dist(tagRPT3{e.x, e.y, e.z}, q) < kTol && e.radius > 0) radius = e.radius;
    }
  ZBA_Route route{};
  if (radius <= 0 && acmdQueryAttr(m, BZA_ROUTE, &route) && route.value40 > 0) radius = route.value40;
  ZBA_ReibEnd end{};
  if (radius <= 0 && acmdQueryAttr(m, BZA_REIB_ENDS, &end)) radius = std::max(end.sizeA, end.sizeB);
  const double half = std::fabs(std::tan((180.0 - theta) / 2 * std::acos(-1.0) / 180.0));
  const double room = std::min(k == 1 ? la : la / 2, k + 2 == v.size() ? lb : lb / 2);
  if (half > 1e-12) radius = std::min(radius, room / half);
  return half * radius;
}

}  // namespace

int acmdBziSounyuNearSeg(const std::vector<tagRPT3>& f, const tagRPT& p) {
  const size_t n = f.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    const tagRPT a{f[i].x, f[i].y}, b{f[i + 1].x, f[i + 1].y};
    if (lchkposPtPt(&p, &a) && lchkposPtPt(&a, &b)) return static_cast<int>(i);
  }
  double best = 1.7976931348623157e308, result = -1;
  for (size_t i = 0; i + 1 < n; ++i) {
    const double dx = f[i + 1].x - f[i].x, dy = f[i + 1].y - f[i].y, l2 = dx * dx + dy * dy;
    if (lfigCmpr0D(std::sqrt(l2)) == 0) continue;
    const double t = std::clamp(((p.x - f[i].x) * dx + (p.y - f[i].y) * dy) / l2, 0.0, 1.0);
    const double d = std::hypot(f[i].x + dx * t - p.x, f[i].y + dy * t - p.y);
    if (d < best) {
      best = d;
      result = static_cast<double>(i) + t;
    }
  }
  return result < 0 ? -1 : static_cast<int>(result);
}

bool acmdBziSounyuBendStretch(B_FigNode* m, const tagRPT& p, tagRPT3* a, tagRPT3* b) {
  Z_CBziComn bzi(m);
  std::vector<tagRPT3> v;
  for (int i = 0; i < bzi.GetVectPoiNum(); ++i) {
    tagRPT3 q;
    if (bzi.GetVectPoi(i, &q)) v.push_back(q);
  }
  int k = acmdBziSounyuNearSeg(v, p);
  if (k < 0) return false;
  if (static_cast<size_t>(k) + 1 >= v.size()) k = static_cast<int>(v.size()) - 2;
  const size_t i = static_cast<size_t>(k);
  tagRPT3 s = v[i], e = v[i + 1];
  const double len = std::hypot(e.x - s.x, e.y - s.y);
  if (lfigCmpr0D(len) == 0) return false;   // an upright stretch
  const tagRPT3 u = mul(sub(e, s), 1.0 / dist(s, e));
  const double ts = bendTangent(m, v, i), te = bendTangent(m, v, i + 1);
  s = add(s, mul(u, ts));
  e = sub(e, mul(u, te));
  // The pick, onto the member's axis, lies on the stretch in plan.
  const double dx = e.x - s.x, dy = e.y - s.y, l2 = dx * dx + dy * dy;
  if (l2 < 1e-12) return false;
  const double t = ((p.x - s.x) * dx + (p.y - s.y) * dy) / l2;
  if (t < -1e-9 || t > 1 + 1e-9) return false;
  *a = s;
  *b = e;
  return true;
}

bool acmdBziSounyuUprightStretch(B_FigNode* m, const tagRPT& p, tagRPT3* a, tagRPT3* b) {
  Z_CBziComn bzi(m);
  std::vector<tagRPT3> v;
  for (int i = 0; i < bzi.GetVectPoiNum(); ++i) {
    tagRPT3 q;
    if (bzi.GetVectPoi(i, &q)) v.push_back(q);
  }
  // The vertex nearest the pick in plan (the first of a pair one above the other).
  size_t k = v.size();
  double best = 1.7976931348623157e308;
  for (size_t i = 0; i < v.size(); ++i) {
    const double d = std::hypot(v[i].x - p.x, v[i].y - p.y);
    if (d < best) best = d, k = i;
  }
  if (k + 1 >= v.size()) return false;
  const tagRPT lo{v[k].x, v[k].y}, hi{v[k + 1].x, v[k + 1].y};
  if (!lchkposPtPt(&lo, &hi) || lfigCmpr0D(v[k + 1].z - v[k].z) == 0) return false;
  // A bend that rises or drops is drawn without an arc: the stretch runs from corner to corner.
  *a = v[k];
  *b = v[k + 1];
  return true;
}

namespace {

// ---- the insertion engine ---------------------------------------------------------------------

// The change notice of the insertion (figure message 0x52795) to a member: 1 to the picked member
// and 0x5001 to the others it spans before anything changes, 0x1002 to each rebuilt side piece,
// 0x2000 to the placed part at the end. A buffer the host hands back as owned (the attributes a
// member stores on 0x5001) is freed here, by the host's own release of such blocks.
void notice(B_FigNode* n, int16_t kind) {
  if (!alive(n)) return;
  tagACD_BziInsNotice rec;
  rec.kind = kind;
  bobjSend(n, ZFG_MSG_DISPLAY_CONTROL, &rec);
  if (rec.owner == 1) zfigKeepAtrDataFree(rec.data);
}

// A part laid over the run from the insertion start to `reach` (turned end for end when
// flipped), the run left as it is: made, given the member's look and annotated; a part that
// cannot be made (or no reach) is reported.
void placeUncut(const tagRPT3* reach) {
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  B_FigNode* part = nullptr;
  if (reach) {
    tagACD_BziPreviewCreateParm p(w.partCode, w.insFlip ? *reach : w.insStart, w.insFlip ? w.insStart : *reach);
    part = acmdBziSounyuCreateMember(&p);
    p.Finish(part);
  }
  if (!alive(part)) {
    ldbgSetErr(acmdBEditSourceInfo.base() | __LINE__);
    keyed(0x50040025);
    return;
  }
  // Laid over the run, the part gets only the annotation of its kind (a sleeve's).
  acmdBziSounyuAnnotate(part);
}

}  // namespace

void acmdBziSounyuInsert() {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  if (!alive(w.pickNode)) return;
  ACC_CMainDataGuard guard(0, 1);
  // The pieces laid are grouped one by one (each joins its member's group), not as one placement.
  BPG_CPlaceGroup::Instance()->SetMode(0);
  if (w.insMode == ACD_SOUNYU_FLANGE) {
    // The flange figure of a duct: the run is cut at the point, the two pieces joined there.
    // The split preview's first piece ends where the run is cut.
    B_FigNode* a = nullptr;
    B_FigNode* b = nullptr;
    tagRPT3 at = matched(w.endMatchA) ? w.endMatchA.port : w.insStart;
    if (zfigBziCutStraight(w.pickNode, &at, &a, &b) != 1) keyed(0x50040025);
    return;
  }
  if (w.sqSleeveOnRound) {
    // A casing round the member: laid over the run, which keeps its members and joints (level
    // at its middle height across a sloped member when it is placed level).
    // It runs from the start toward the axis pair's second point: the end point of one laid
    // beside its end, else for the sheet's length along the way the pair gives (down a riser
    // whatever the pair says).
    const double sheetLen = acmdBziSounyuInsLength();
    tagRPT3 pair[2];
    acmdBziSounyuAxisPair(pair);
    const tagRPT3 way = w.bentPick || dist(pair[0], pair[1]) < kTol ? w.dir : unit(sub(pair[1], pair[0]));
    const tagRPT3 reach = w.sleeveSide ? (w.bentPick ? w.insEnd : pair[1]) : add(w.insStart, mul(way, sheetLen > 0 ? sheetLen : kSleeveLength));
    placeUncut(&reach);
    return;
  }
  // Keys pressed since the last preview are served first.
  acmdBziSounyuServeRequests();
  if (tapUncut()) {
    // A tap stands on the run where the preview showed it; the run keeps its members and joints.
    tagRPT3 end;
    placeUncut(partSpan(&end, nullptr) ? &end : nullptr);
    return;
  }
  // The part engine answers the static part as it creates it, so a part worked out here is made
  // after the cut as well.
  acmdBziSounyuEndMatch();
  tagRPT3 end;
  std::vector<B_FigNode*>& spanned = w.cnctList;
  if (!partSpan(&end, nullptr) || !spannedMembers(end, &spanned)) {
    keyed(0x50040025);
    return;
  }
  // The straight that carries the part's far end and where that straight ends beyond it.
  B_FigNode* last = spanned.back();
  Axis la;
  axisOf(last, &la);
  tagRPT3 lastFront = dot(sub(la.e, la.s), w.dir) > 0 ? la.e : la.s;
  Axis fa;
  axisOf(w.pickNode, &fa);
  tagRPT3 back = dot(sub(fa.e, fa.s), w.dir) > 0 ? fa.s : fa.e;
  // The side pieces reach from the part's ports to where the end matching joined them.
  const bool forward = dot(sub(w.axisE, w.axisS), w.dir) > 0;
  const tagACD_BziEndMatch& backRec = forward ? w.endMatchA : w.endMatchB;
  const tagACD_BziEndMatch& frontRec = forward ? w.endMatchB : w.endMatchA;
  if (matched(backRec)) back = backRec.join;
  if (matched(frontRec)) lastFront = frontRec.join;
  // The second side piece: the last straight cut back to the part's far end, or a new straight
  // of the picked member (with its attributes) when the part lies inside the picked one.
  notice(spanned[0], 1);
  for (size_t i = 1; i < spanned.size(); ++i) notice(spanned[i], 0x5001);
  // The annotations of the cut member: those that go with the pieces are released now, the
  // others stay (those standing beyond the part then hang on the second piece).
  ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(bfigGetNodeZum(w.pickNode));
  tagACD_BziSounyuBoki boki;
  acmdBziSounyuBokiSort(&boki, w.pickNode, shoki);
  const std::vector<B_FigNode*> carried = acmdBEditAnnotationsOf(w.pickNode);
  B_FigNode* first = nullptr;
  B_FigNode* second = nullptr;
  const bool firstPiece = dist(back, w.insStart) > kTol;
  const bool secondPiece = dist(end, lastFront) > kTol;
  if (last == w.pickNode) {
    // The part lies inside the picked straight: it becomes the first side piece and a copy of it
    // (with its attributes) the second; without a first piece it is the second itself.
    if (firstPiece) {
      if (secondPiece) second = copyTo(w.pickNode, end, lastFront);
      reshapeTo(w.pickNode, back, w.insStart);
    } else if (secondPiece) {
      reshapeTo(w.pickNode, end, lastFront);
      second = w.pickNode;
    } else {
      bobjDelete(w.pickNode, 0);
    }
  } else {
    // The part runs on into the next straights: those it covers go, the last one is cut back.
    for (size_t i = 1; i + 1 < spanned.size(); ++i) bobjDelete(spanned[i], 0);
    if (secondPiece) {
      reshapeTo(last, end, lastFront);
      second = last;
    } else {
      bobjDelete(last, 0);
    }
    if (firstPiece) reshapeTo(w.pickNode, back, w.insStart);
    else bobjDelete(w.pickNode, 0);
  }
  if (firstPiece && alive(w.pickNode) && w.pickNode != second) first = w.pickNode;
  // The released annotations go to the piece on their side, the first piece first.
  const tagRPT startPlan{w.insStart.x, w.insStart.y};
  acmdBziSounyuBokiReattach(&boki, shoki, first, startPlan, 0);
  notice(first, 0x1002);
  acmdBziSounyuBokiReattach(&boki, shoki, second, startPlan, 1);
  notice(second, 0x1002);
  acmdBziSounyuBokiRestore(&boki, shoki);
  const double sheetLen = acmdBziSounyuInsLength();
  const tagRPT3 reach = add(w.insStart, mul(w.dir, sheetLen > 0 ? sheetLen : 1000.0));
  tagACD_BziPreviewCreateParm p(w.partCode, w.insFlip ? end : w.insStart, w.insFlip ? w.insStart : reach);
  B_FigNode* part = acmdBziSounyuCreateMember(&p);
  p.Finish(part);
  if (!alive(part)) {
    ldbgSetErr(acmdBEditSourceInfo.base() | __LINE__);
    keyed(0x50040025);
  }
  acmdBziSounyuAnnotate(part);
  // The texts of the cut member that stand beyond the part hang on the second side piece.
  if (alive(second) && second != w.pickNode) {
    std::vector<B_FigNode*> beyond;
    for (B_FigNode* t : carried) {
      const std::vector<tagRPT3> at = accFigPoints(t);
      if (!at.empty() && dot(sub(at[0], end), w.dir) > 0) beyond.push_back(t);
    }
    acmdBEditHangOn(beyond, second);
  }
  rebuildJoints(w.pickNode);
  rebuildJoints(second);
  rebuildJoints(part);
  notice(part, 0x2000);
  finishJoints(part);
  acmdBziSounyuLabelNewPart(part);
}

namespace {

// ---- inputs ---------------------------------------------------------------------------------------

bool isComp() {
  const uint8_t m = acmdBziSounyuWork.insMode;
  return m == ACD_SOUNYU_UNIT || m == ACD_SOUNYU_SPACE;
}

int32_t runSheetInput() {
  tagACD_BziSounyuParm& prm = acmdBziSounyuParm;
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  ACC_CMainDataGuard guard(0, 1);
  if (acmdBziSounyuRunSheet(&prm) == 0) {
    bgbMsgNotify(63, 0, 0);
    return BCD_CB_REFUSE;
  }
  w.insMode = prm.insMode;
  w.insKind = prm.insKind;
  w.sheetDone = prm.sheetDone;
  lstrCopyField(w.partCode, prm.partCode, sizeof(w.partCode) - 1);
  if (isComp()) {
    // A figure of a part file: loaded now, fitted onto the member when it is picked.
    if (acmdBziCompLoad(w.insMode, prm.compCode) != 1) {
      keyed(0x50040037);
      return BCD_CB_REFUSE;
    }
    // A part of the part engine kept in the part file goes in as a part of its code: the
    // preview builds it on the member, and it takes the page's lengths.
    char code[sizeof w.partCode] = {};
    if (acmdBziCompPartCode(code, sizeof code)) {
      w.insMode = ACD_SOUNYU_CODE;
      lstrCopyField(w.partCode, code, sizeof(w.partCode) - 1);
    }
  }
  return BCD_TAKE_NEXT;
}

const char* kindText(int16_t insKind) {
  switch (insKind) {
    case 0: return "挿入部材は、「角ダクト」が設定されています。\n再度、設定を行いますか？";
    case 0x1000: return "挿入部材は、「丸ダクト」が設定されています。\n再度、設定を行いますか？";
    case 0x2000: return "挿入部材は、「配管」が設定されています。\n再度、設定を行いますか？";
    case 0x4000: return "挿入部材は、「角スリーブ」が設定されています。\n再度、設定を行いますか？";
    default: return "挿入部材は、「丸スリーブ」が設定されています。\n再度、設定を行いますか？";
  }
}

// The sizes of a sleeve or box: the member's own grown by the clearance on each side, or the
// page's when the size does not follow the member. A box on a round member or a pipe takes the
// diameter both ways; a real sleeve with an inner flange stands at the duct's own size.
void takeSleeveSizes(Z_CBziComn& bzi) {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  const tagACD_BziSounyuParm& prm = acmdBziSounyuParm;
  if (w.insKind != 0x4000 && w.insKind != 0x5000) return;
  const int16_t mk = w.memberKind;
  int round = mk == 0 ? 0 : (mk == 0x1000 ? bzi.GetDspiSize() : bzi.GetPipeSize());
  // Refrigerant members: the larger of their two diameters, rounded up.
  ZBA_ReibEnd reib{};
  if ((mk == 0x3000 || mk == 0x7000) && acmdQueryAttr(w.pickNode, BZA_REIB_ENDS, &reib))
    round = reib.noSize == 1 ? 0 : static_cast<int>(std::ceil(std::max(reib.sizeA, reib.sizeB)));
  int32_t sw = mk == 0 ? bzi.GetDdctSizeW() : round, sh = mk == 0 ? bzi.GetDdctSizeH() : round;
  Z_CBziSrch srch;
  const uint8_t type = srch.GetBziSrchData(w.partCode) ? srch.Data().category : 0;
  const bool inner = type == 2;
  int32_t c = inner ? 0 : prm.slebClear;
  if (type == 5 || type == 6) {
    // A real pipe sleeve is a pipe of a larger size: the page's value counts its size-up steps,
    // and the clearance is half what the part engine's real size adds to the member's.
    tagZFG_SlebSizeParm q;
    q.w = static_cast<int16_t>(sw);
    q.h = static_cast<int16_t>(sh);
    q.mode = 1;
    q.sizeUp = static_cast<int16_t>(prm.slebMemberSize ? prm.slebClear : 0);
    lstrCopyField(q.partCode, w.partCode, sizeof(q.partCode) - 1);
    c = zfigGetSlebRealSize(&q) == 1 ? (q.result1 - sw) / 2 : 0;
  }
  if (prm.slebMemberSize) {
    sw += 2 * c;
    sh += 2 * c;
  } else {
    sw = prm.slebW;
    sh = w.insKind == 0x4000 ? prm.slebH : prm.slebW;
  }
  w.slebClear = c;
  auto clamp = [](int32_t v) { return static_cast<int16_t>(v > 32767 ? 32767 : v < 0 ? 0 : v); };
  w.sizeW = clamp(sw);
  w.sizeH = clamp(sh);
  if (w.insKind == 0x5000) w.pipeSize = w.sizeW;
}

// Whether a rectangular duct's axis is twisted off its own orientation point: its line meets
// none of the lines through the orientation point along the three axes. Other members never.
}  // namespace

int acmdBziSounyuAxisSkew() {
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  if (w.memberKind != 0) return 0;
  const tagRPT3 d = sub(w.axisE, w.axisS), p2 = add(w.axisS, w.orient);
  const tagRPT3 axes[3] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
  for (const tagRPT3& e : axes) {
    const tagRPT3 n{d.y * e.z - d.z * e.y, d.z * e.x - d.x * e.z, d.x * e.y - d.y * e.x};
    const double nl = std::sqrt(dot(n, n));
    if (nl < 1e-9) continue;   // parallel: they do not meet
    if (std::fabs(dot(sub(p2, w.axisS), n)) / nl < kTol) return 0;
  }
  return 1;
}

// A size of the opening: up to the largest size a part takes (less the clearances of a sleeve
// sized from the member), else cut to three decimals.
void acmdBziSounyuClampSize(double* v) {
  if (!v) return;
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  const bool sleeve = acmdBziSounyuParm.slebMemberSize == 1 && (w.insKind == 0x4000 || w.insKind == 0x5000);
  const double t = *v + (sleeve ? 2.0 * w.slebClear : 0.0);
  if (lfigCmpr1D(t, 32767.0) > 0) *v = sleeve ? 32767.0 - 2.0 * w.slebClear : 32767.0;
  else *v = std::trunc(*v * 1000.0) / 1000.0;
}

namespace {
double clampSize(double v) {
  acmdBziSounyuClampSize(&v);
  return v;
}
}  // namespace

// A sleeve placed level across a sloped member: its stretch at the middle height between its
// ends, and the opening the member needs through it (its size across the slope, grown by the
// rise from the middle to an end). False when the member's axis is twisted.
int acmdBziSounyuOpeningSize() {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  if (!w.sleeveSide || w.bentPick) return 1;
  if (acmdBziSounyuAxisSkew()) return 0;
  // (from the points as given: the middle height is laid on them anew each time)
  const tagRPT3 s = w.insStartKeep, e = w.insEndKeep;
  w.insLength = std::hypot(e.x - s.x, e.y - s.y);
  if (lfigCmpr0D(w.insLength) == 0) w.insLength = 1.0;
  const double zm = (s.z + e.z) * 0.5, d = std::fabs(zm - s.z);
  w.insStart.z = w.insEnd.z = zm;
  const tagRPT3 u = unit(sub(e, s));
  const double sinT = std::sqrt(std::max(0.0, 1.0 - u.z * u.z));   // the angle to the vertical
  auto across = [&](double size) {
    const double h = size / 2;
    return lfigCmpr0D(sinT) == 0 ? h : h / sinT;
  };
  // The member's own sizes: a rectangular duct's width and height, else its diameter twice.
  Z_CBziComn bzi(w.pickNode);
  const double s1 = w.memberKind == 0 ? bzi.GetDdctSizeW() : w.memberKind == 0x1000 ? bzi.GetDspiSize() : bzi.GetPipeSize();
  const double s2 = w.memberKind == 0 ? bzi.GetDdctSizeH() : s1;
  const int32_t b = static_cast<int32_t>(std::ceil(clampSize((across(s2) + d) * 2)));
  if (w.insKind == 0x4000) {
    w.openingA = static_cast<int32_t>(std::ceil(clampSize(s1)));
    w.openingB = b;
  } else {
    w.openingA = w.openingB = static_cast<int32_t>(std::ceil(clampSize((across(s1) + d) * 2)));
  }
  return 1;
}

namespace {

// The member's end records with the sizes the insertion takes: the sheet's where the size does
// not follow the member.
void takeSizeTable(B_FigNode* node) {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  int32_t count = 0;
  const bool pipe = w.memberKind == 0x2000;
  if (!acmdQueryAttrBytes(node, pipe ? BZA_PIPE_ENDS : BZA_DUCT_ENDS, &w.sizeTable, &count)) w.sizeTable.clear();
  const size_t step = pipe ? sizeof(ZBA_PipeEnd) : sizeof(ZBA_DuctEnd);
  w.sizeTable.resize(w.sizeTable.size() / step * step);
  w.sizeCount = static_cast<int32_t>(w.sizeTable.size() / step);
  for (size_t i = 0; i < w.sizeTable.size(); i += step) {
    if (pipe) {
      ZBA_PipeEnd e;
      std::memcpy(&e, w.sizeTable.data() + i, sizeof e);
      e.size = w.pipeSize;
      std::memcpy(w.sizeTable.data() + i, &e, sizeof e);
    } else {
      ZBA_DuctEnd e;
      std::memcpy(&e, w.sizeTable.data() + i, sizeof e);
      e.size1 = w.sizeW;
      e.size2 = w.sizeH;
      std::memcpy(w.sizeTable.data() + i, &e, sizeof e);
    }
  }
}

void takeLabelSize();

int32_t pickInput(tagBCD_WIZD_Save* rec) {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  const tagACD_BziSounyuParm& prm = acmdBziSounyuParm;
  B_FigNode* node = rec->inputItems[1].node;
  if (!alive(node)) return BCD_CB_REFUSE;
  w.pickNode = node;
  w.pickSheet = accNodeSheet(node);
  w.pickPt = BGB_sParmData.point;
  // A new member: nothing of the last one's look is kept.
  w.memberLineType = 0;
  std::memset(w.memberLineWidth, 0, sizeof w.memberLineWidth);
  std::memset(w.memberColor, 0, sizeof w.memberColor);
  w.paintColor = 0;
  w.paintValue = 0;
  w.paintOn = 0;
  w.memberKind = static_cast<int16_t>(zfigBziGetSubID(node) & 0xF000);
  const int16_t mk = w.memberKind;
  const bool pipeLike = mk == 0x1000 || mk == 0x2000 || mk == 0x3000 || mk == 0x7000;
  const bool accepted = mk == w.insKind || (mk == 0 && w.insKind == 0x4000) || (pipeLike && w.insKind == 0x5000) ||
                        (pipeLike && w.insKind == 0x4000 && w.sqSleeveOnRound);
  if (!accepted) {
    const int answer = keyed(0x50040083, kindText(w.insKind));
    w.pickNode = nullptr;
    return answer == IDYES ? kBackToSheet : BCD_CB_REFUSE;
  }
  Axis a;
  const bool bent = bentMember(node);
  if (bent) {
    // The stretch of the bent member the pick lies on is the axis.
    if (acmdBziSounyuWork.bendSeg.node != node) {
      w.pickNode = nullptr;
      return BCD_CB_REFUSE;
    }
    a.s = acmdBziSounyuWork.bendSeg.a;
    a.e = acmdBziSounyuWork.bendSeg.b;
    // An upright stretch has no upward side: the part faces along x.
    if (std::hypot(a.e.x - a.s.x, a.e.y - a.s.y) < kTol) a.orient = {1, 0, 0};
  } else if (!axisOf(node, &a)) {
    w.pickNode = nullptr;
    return BCD_CB_REFUSE;
  }
  w.axisS = a.s;
  w.axisE = a.e;
  w.orient = a.orient;
  w.bentPick = std::hypot(a.e.x - a.s.x, a.e.y - a.s.y) < kTol ? 1 : 0;
  // A figure of a part file is fitted onto a run lying in plan only.
  if (w.bentPick && isComp()) {
    w.pickNode = nullptr;
    return BCD_CB_REFUSE;
  }
  if (isComp()) {
    // The component's ports fitted onto the member at the pick; it shows there from now on.
    if (acmdBziCompPick(node, w.pickSheet, w.pickPt) != 1) {
      keyed(0x50040038);
      w.pickNode = nullptr;
      return BCD_CB_REFUSE;
    }
    w.insStart = w.insStartKeep = onAxis(w.pickPt);
    w.dir = unit(sub(a.e, a.s));
    return BCD_TAKE_NEXT;
  }
  // Sizes: the member's own, or the sheet's when the size does not follow the member.
  Z_CBziComn bzi(node);
  w.sizeW = w.memberKind == 0 ? bzi.GetDdctSizeW() : bzi.GetDspiSize();
  w.sizeH = w.memberKind == 0 ? bzi.GetDdctSizeH() : 0;
  w.pipeSize = bzi.GetPipeSize();
  if (w.insKind == 0 && prm.kakuMemberSize == 0) w.sizeW = static_cast<int16_t>(prm.kakuW), w.sizeH = static_cast<int16_t>(prm.kakuH);
  if (w.insKind == 0x1000 && prm.maruMemberSize == 0) w.sizeW = static_cast<int16_t>(prm.maruD);
  if (w.insKind == 0x2000 && prm.pipeMemberSize == 0) w.pipeSize = static_cast<int16_t>(prm.pipeSize);
  if (w.sleevePage) takeSleeveSizes(bzi);
  // The bellows code of the two-way valve follows the pipe size.
  if (prm.pageNo == 2 && w.memberKind == 0x2000 && prm.pipeSel == 2 && prm.pipeRow == 0) {
    const int s = w.pipeSize;
    lstrCopyField(w.partCode, s <= 80 ? "ZVCAS2H00F" : s <= 150 ? "ZVCAS2H01F" : "ZVCAS2H02F", sizeof(w.partCode) - 1);
  }
  takeLabelSize();
  // The member's joints, which the end matching walks along the run.
  w.setugoTable = acmdQueryAttrList<ZBA_ConnEntry>(node, BZA_CONNECT);
  w.setugoCount = static_cast<int32_t>(w.setugoTable.size());
  takeSizeTable(node);
  ZBA_Route route{};
  w.memberOpt = acmdQueryAttr(node, BZA_ROUTE, &route) && route.option != 255 ? route.option : 0;
  w.sizeSwap = acmdBziSounyuSizeSwap();
  // The previews of a part and of the flange mark's split are built in a work drawing.
  if (w.workZumId == 0 && w.pickSheet && w.pickSheet->zum) acmdBziSounyuWorkZumOpen(w.pickSheet->zum->zid);
  // The start: the pick snapped onto the member, on its axis.
  tagRPT snapped = w.pickPt;
  acmdBziSounyuSnapPick(&snapped);
  w.insStart = onAxis(snapped);
  // A pick at an end of the member starts the part at that end.
  tagZFG_BziGetSizeParm q{};
  q.pt = w.pickPt;
  q.zid = rec->inputItems[1].zid;
  const int16_t r = bent ? 0 : zfigBziGetSize(node, 1, 1, &q, nullptr);
  if (r == ZFG_SIZE_END0 || r == ZFG_SIZE_END) w.insStart = q.p[2];
  w.dir = unit(sub(a.e, a.s));
  if (w.bentPick) {
    // A riser: the part starts at its upper end and runs down it, below the room of a pair
    // flange when it takes them (the flange then stands between it and what the riser meets).
    w.insStart = a.s.z > a.e.z ? a.s : a.e;
    w.dir = unit(sub(a.s.z > a.e.z ? a.e : a.s, w.insStart));
    if (takesPairFlanges()) {
      const double size = w.memberKind == 0x2000 ? w.pipeSize : w.sizeW;
      w.insStart = add(w.insStart, mul(w.dir, aclPairFlangLength(w.code.cFlngNode ? w.code.cFlngNode : 1, size)));
    }
  }
  w.insStartKeep = w.insStart;
  // A straight is one piece; the end matching starts afresh for the new member.
  w.memberPieceNo = 1;
  w.keyFresh = 0;
  w.endMatchA = w.endMatchB = {};
  w.angleA = 45;
  w.redoPreview = w.redoPieces = w.redoSizes = 1;
  w.reversed = 0;
  w.insFlip = 0;
  w.angleB = 90;
  w.turnAngle = 0;
  w.faceAngle = 0;
  if (w.sleevePage) {
    // A sleeve or box stands at the picked point: the end point is not asked.
    rec->inputItems[2].words[0] = rec->inputItems[1].words[0];
    rec->inputItems[2].zid = rec->inputItems[1].zid;
    rec->inputItems[2].point = {w.insStart.x, w.insStart.y, 0};
    w.insEnd = w.insEndKeep = add(w.insStart, mul(w.dir, w.lsun));
    w.insLength = w.lsun;
    // "高さ水平配置": a casing across a sloped member stands level, as large as the opening the
    // member needs through it, plus the clearance on each side when it is sized from the member.
    w.sleeveSide = 0;
    // An upright member has no level to stand at: the option plays no part there.
    if (w.sqSleeveOnRound && prm.heightHorizOpt && !w.bentPick && !acmdBziSounyuAxisSkew() && lfigCmpr1D(w.insStart.z, w.insEnd.z) != 0) {
      w.sleeveSide = 1;
      if (!acmdBziSounyuOpeningSize()) {
        w.pickNode = nullptr;
        return BCD_CB_REFUSE;
      }
      if (prm.slebMemberSize) {
        const int32_t a = w.openingA + 2 * w.slebClear, b = w.openingB + 2 * w.slebClear;
        w.sizeW = static_cast<int16_t>(std::min<int32_t>(a, 32767));
        w.sizeH = static_cast<int16_t>(std::min<int32_t>(w.insKind == 0x4000 ? b : a, 32767));
        if (w.insKind == 0x5000) w.pipeSize = w.sizeW;
      }
      w.orient = {0, 0, 1};
    }
    return kSkipEnd;
  }
  return BCD_TAKE_NEXT;
}

}  // namespace

void acmdBziSounyuAxisPt(tagRPT3* out, int i) {
  if (!out) return;
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  *out = i <= 0 ? w.axisS : i == 1 ? w.axisE : add(w.axisS, w.orient);
}

namespace {

// Whether the end of the insertion stops at axis point e (0 or 1) of the picked member instead of
// running on past it: a bent member's stretch that ends at a bend stops there; at a joint the
// neighbour decides (one that answers no kind stops it, and a sleeve runs on only onto a member
// it can sit on: a square one onto square ducts, a round one onto round ducts and pipes).
bool endStops(int e, const tagRPT3& at) {
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  if (w.memberKind == 0x7000) {
    Z_CBziComn bzi(w.pickNode);
    const int n = bzi.GetVectPoiNum();
    tagRPT3 first{}, last{};
    if (n < 2 || !bzi.GetVectPoi(0, &first) || !bzi.GetVectPoi(n - 1, &last)) return true;
    if (!lchkpos3dPtPt(&at, e == 0 ? &first : &last)) return true;
  }
  for (const ZFG_PortEntry& port : accPortList(w.pickNode)) {
    if (!lchkpos3dPtPt(&port.point, &at) || port.joinedId <= 0) continue;
    B_FigNode* nb = bfigNode(bfigGetNodeZum(w.pickNode), static_cast<uint32_t>(port.joinedId));
    if (!alive(nb)) return false;
    ZBA_Basic basic{};
    if (!acmdQueryAttr(nb, BZA_BASIC, &basic)) return true;
    const uint16_t fam = basic.kind & 0xF000;
    if (w.insKind == 0x4000 && fam != 0) return true;
    if (w.insKind == 0x5000 && fam != 0x1000 && fam != 0x2000) return true;
    return false;
  }
  return false;
}

}  // namespace

void acmdBziSounyuAxisProject(tagRPT p, tagRPT3* out) {
  if (!out) return;
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  tagRPT3 a0, a1;
  acmdBziSounyuAxisPt(&a0, 0);
  acmdBziSounyuAxisPt(&a1, 1);
  const double dx = a1.x - a0.x, dy = a1.y - a0.y, plan = std::hypot(dx, dy);
  if (lfigCmpr0D(plan) == 0) {
    // An upright axis: one unit along it from the start.
    *out = add(w.insStart, unit(sub(a1, a0)));
  } else {
    const double t = ((p.x - a0.x) * dx + (p.y - a0.y) * dy) / (plan * plan);
    const tagRPT foot{a0.x + dx * t, a0.y + dy * t};
    const double d = std::hypot(foot.x - w.insStart.x, foot.y - w.insStart.y);
    const tagRPT u{dx / plan, dy / plan};
    tagRPT v{0, 0};
    if (lfigCmpr0D(d) != 0) v = {(foot.x - w.insStart.x) / d, (foot.y - w.insStart.y) / d};
    const double sgn = lchkposPtPt(&u, &v) ? 1.0 : -1.0;
    *out = add(w.insStart, mul(sub(a1, a0), sgn * d / plan));
  }
  // Beyond an end of the member's axis the end runs on, or stops at that end.
  const tagRPT3 axis = sub(a1, a0);
  const double len2 = dot(axis, axis);
  if (len2 < 1e-12) return;
  const double tau = dot(sub(*out, a0), axis) / len2, tol = kTol / std::sqrt(len2);
  if (tau >= -tol && tau <= 1 + tol) return;
  const int e = tau < 0 ? 0 : 1;
  const tagRPT3 end = e == 0 ? a0 : a1;
  if (endStops(e, end)) *out = end;
}

int acmdBziSounyuDirCheck(const tagRPT& p) {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  tagRPT3 a0, a1, q;
  acmdBziSounyuAxisPt(&a0, 0);
  acmdBziSounyuAxisPt(&a1, 1);
  acmdBziSounyuAxisProject(p, &q);
  const tagRPT3 u = unit(sub(a1, a0)), v = unit(sub(q, w.insStart));
  w.reversed = lchkpos3dPtPt(&u, &v) ? 0 : 1;
  return w.reversed;
}

namespace {

// The end point: the side of the start on which the part lies. A point given (not the cursor of
// the drag) is snapped onto the member first; the side is the point's own.
void takeEnd(const tagRPT& p, bool given) {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  w.insStart = w.insStartKeep;
  // A new end: the part is placed afresh and matched to the run again.
  w.redoPreview = w.redoPieces = w.redoSizes = 1;
  if (w.bentPick) {
    // Down the riser whatever the point: the part keeps its own length from the top.
    w.insEnd = w.insEndKeep = add(w.insStart, w.dir);
    w.reversed = 0;
    w.insLength = 1.0;
    return;
  }
  tagRPT at = p;
  if (given) acmdBziSounyuSnapPick(&at);
  acmdBziSounyuAxisProject(at, &w.insEnd);
  w.insEndKeep = w.insEnd;
  const tagRPT3 axis = unit(sub(w.axisE, w.axisS));
  acmdBziSounyuDirCheck(p);
  w.dir = w.reversed ? mul(axis, -1) : axis;
  w.insLength = dist(w.insStart, w.insEnd);
  if (lfigCmpr0D(w.insLength) == 0) w.insLength = 1.0;
}

// The text size of the length label for the picked member: the system's text of kind 3, no
// taller than 0.8 of the member's size (its width keeping its ratio).
void takeLabelSize() {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  const tagB_STRING attr = BGB_sCSys.word.GetStringAttr(3);
  w.labelHeight = attr.height;
  w.labelWidth = attr.width;
  const double v = (w.memberKind == 0 || w.memberKind == 0x1000 ? w.sizeW : w.pipeSize) * 0.8;
  if (lfigCmpr0D(v) != 0 && v < attr.height && attr.height > 0) {
    w.labelWidth = attr.width * v / attr.height;
    w.labelHeight = v;
  }
}

// The length label of the end point's preview: the length from the start to the cursor's foot
// on the member in brackets, at the foot, along the member and never upside down, no taller
// than 0.8 of the member's size (its width keeping its ratio).
B_CFormString lengthLabel() {
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  tagB_STRING attr = BGB_sCSys.word.GetStringAttr(3);
  attr.height = w.labelHeight;
  attr.width = w.labelWidth;
  char buf[48];
  std::snprintf(buf, sizeof buf, "(%.0f)", w.insLength);
  B_CFormString t(buf);
  t.str = attr;
  t.str.spacing = 0;
  t.str.x = w.insEnd.x;
  t.str.y = w.insEnd.y;
  const tagRPT a0{w.insStart.x, w.insStart.y}, a1{w.insEnd.x, w.insEnd.y};
  const double a = lchkposPtPt(&a0, &a1) ? 0 : lfigGetPtPtAng(&a0, &a1);
  if (a >= 275 || a <= 95) {
    t.str.angle = a;
    t.str.flags = (t.str.flags & ~0x70000u) | 0x80000u;
  } else {
    t.str.angle = a < 180 ? a + 180 : a - 180;
    t.str.flags = (t.str.flags & ~0x60000u) | 0x90000u;
  }
  return t;
}

}  // namespace

namespace {

// The keys pressed at the confirmation, served at the next rebuild of the preview: the flip key
// turns the part end for end and reverses the steps of the other keys; the turn key turns a round
// duct's or a pipe's part a quarter about the member's axis, and a rectangular duct's part the
// way it faces; the rotate key turns a plain part of a round duct or pipe by its 45 degree step.
void serveKeys(bool rotate) {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  const bool square = w.memberKind == 0 || (w.sqSleeveOnRound && w.sqSleeve);
  const bool round = w.memberKind == 0x1000 || w.memberKind == 0x2000;
  if (w.sheetDone && w.key5Flag) {
    w.key5Flag = 0;
    w.redoSizes = 1;
    w.insFlip = w.insFlip ? 0 : 1;
    w.angleB = w.angleB == 90 ? -90 : 90;
    if (!square) w.angleA = w.angleA == 45 ? -45 : 45;
    return;
  }
  if (w.keyDFlag) {
    w.keyDFlag = 0;
    w.redoSizes = 1;
    if (round) w.turnAngle = std::fmod(w.turnAngle + w.angleB + 360.0, 360.0);
    // (the way a rectangular part faces turns; its section stays the run's, so `sizeSwap` holds)
    else if (w.memberKind == 0 && !w.sleevePage) w.faceAngle = std::fmod(w.faceAngle + w.angleB + 360.0, 360.0);
    return;
  }
  const bool plain = !w.optA && !w.opt34 && !w.opt2C && !w.opt2F && !w.opt30 && !w.opt31 && !w.opt32 && !w.rdSleeve;
  if (rotate && !square && round && plain && !w.sleevePage) w.turnAngle = std::fmod(w.turnAngle + w.angleA + 360.0, 360.0);
}

}  // namespace

namespace {

void serveKeyRequests() {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  if (!w.redoPreview) return;
  w.redoPreview = 0;
  // Placed afresh, a key pressed before the placement was shown still counts (the rotate key
  // has nothing to turn yet).
  const bool afresh = w.redoPieces != 0;
  w.redoPieces = 0;
  serveKeys(!afresh);
}

void serveMatchRequest() {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  // The part as it will be placed: slid back where the run cannot take one of its ends (a tap
  // standing on the run uncut meets no end).
  if (!w.redoSizes) return;
  w.redoSizes = 0;
  if (!w.sqSleeveOnRound && !tapUncut()) acmdBziSounyuEndMatch();
}

// The state the preview part was built in: its start, and the keys' turns it was laid with.
struct PreviewBuilt {
  B_FigNode* node = nullptr;
  tagRPT3 start{};
  uint8_t flip = 0;
  double turn = 0, face = 0;
} s_built;

bool builtAsNow() {
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  return s_built.node && s_built.node == w.previewNode && alive(w.previewNode) && s_built.flip == w.insFlip &&
         s_built.turn == w.turnAngle && s_built.face == w.faceAngle;
}

}  // namespace

void acmdBziSounyuServeRequests() {
  serveKeyRequests();
  serveMatchRequest();
}

int acmdBziSounyuPreviewPointCount() {
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  if (w.memberKind == 0) {
    if (w.optA) return 2;
    if (w.opt2C == 1) return 4;
    if (w.sqSleeve == 1) return 3;
    return 6;
  }
  if (w.optA || w.rdSleeve) return 2;
  if (w.opt2C == 1 || w.opt2F == 1 || w.opt34 == 1 || w.opt32 == 1) return 3;
  return 4;
}

bool acmdBziSounyuPartPorts(std::vector<tagRPT3>* ports) {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  if (!ports || !alive(w.pickNode)) return false;
  if (builtAsNow()) {
    // The part the preview built: its ports where it stands, moved with the start since.
    ports->clear();
    const tagRPT3 moved = sub(w.insStart, s_built.start);
    for (const ZFG_PortEntry& e : accPortList(w.previewNode)) ports->push_back(add(e.point, moved));
    if (!ports->empty()) return true;
  }
  tagRPT3 end;
  return partSpan(&end, nullptr, ports) && !ports->empty();
}

int acmdBziSounyuPreview(B_CListForm* dragList) {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  tagRPT3 end;
  if (!dragList || w.insMode != ACD_SOUNYU_CODE || !alive(w.pickNode)) return -1;
  serveKeyRequests();
  // The new part is built in the work drawing, on the sheet of the member's sheet name, and draws
  // itself into the drag list. Without a work drawing the part engine's outline of the part,
  // worked out without making it, is shown.
  BGB_CZum* work = w.workZumId ? bgbZidToPtr(w.workZumId) : nullptr;
  BGB_CSheet* sheet = work && w.pickSheet ? BGB_CZumSheet(work).GetSameNameSheet(w.pickSheet->GetSheetName()) : nullptr;
  if (!sheet) {
    serveMatchRequest();
    return partSpan(&end, dragList) ? 0 : -1;
  }
  // (laid as the part is laid: along the insertion's direction, or from its far end back)
  auto build = [&]() -> bool {
    if (alive(w.previewNode)) bobjDelete(w.previewNode, 0);
    w.previewNode = nullptr;
    s_built = PreviewBuilt{};
    if (!partSpan(&end, nullptr)) return false;
    const double sheetLen = acmdBziSounyuInsLength();
    const tagRPT3 reach = add(w.insStart, mul(w.dir, sheetLen > 0 ? sheetLen : 1000.0));
    tagACD_BziPreviewCreateParm p(w.partCode, w.insFlip ? end : w.insStart, w.insFlip ? w.insStart : reach);
    p.rec.sheet = sheet;
    p.rec.zum = work;
    w.previewNode = acmdBziSounyuCreateMember(&p);
    p.Finish(w.previewNode);
    if (!alive(w.previewNode)) {
      w.previewNode = nullptr;
      return false;
    }
    s_built = PreviewBuilt{w.previewNode, w.insStart, w.insFlip, w.turnAngle, w.faceAngle};
    return true;
  };
  if (!build()) {
    // The ends are matched to the part worked out without making it.
    serveMatchRequest();
    return -1;
  }
  // The ends are matched to the ports of the part just built; a part slid along the run by the
  // matching is built again where it now lies.
  const tagRPT3 before = w.insStart;
  serveMatchRequest();
  if (!lchkpos3dPtPt(&before, &w.insStart) && !build()) return -1;
  // The placement points: the part's outline laid onto the member by the selection's rule; the
  // part's own points where the part engine outlines none.
  if (acmdBziSounyuPlacePoints(w.previewPts) < 2) {
    std::fill(std::begin(w.previewPts), std::end(w.previewPts), tagRPT3{});
    const std::vector<tagRPT3> own = accFigPoints(w.previewNode);
    const size_t n = std::min(own.size(), size_t(acmdBziSounyuPreviewPointCount()));
    std::copy(own.begin(), own.begin() + n, w.previewPts);
  }
  ZCO_DrawFormsRec r;
  r.sheet = sheet;
  r.position = {w.previewPts[0].x, w.previewPts[0].y};
  r.forms = dragList;
  return bobjSend(w.previewNode, ZCO_MSG_DRAW_FORMS, &r) == 0 ? 0 : -1;
}

namespace {

// The drag image of the part where it would lie, with the length label while the end is dragged;
// a part that cannot be made there shows nothing.
void preview(int16_t zid, bool withLength) {
  if (acmdBziSounyuWork.insMode != ACD_SOUNYU_CODE) return;
  B_CListForm figs;
  if (acmdBziSounyuPreview(&figs) != 0) {
    if (withLength) bdragErase();
    return;
  }
  if (!withLength) {
    brubberDraw(zid, &figs, 0, 0);
    return;
  }
  const B_CFormString label = lengthLabel();
  brubberDrawText(zid, &figs, &label, 1);
}

int32_t confirmInput() {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  const uint32_t word = BGB_sParmData.eventWord;
  if (isComp()) {
    // The component turns to its next pair of ports (flip key) or, a valve unit, is held by its
    // next base point (turn key); it is drawn on confirmation.
    if (word == 0x50001 || word == 0x90001 || word == 0xD0001) {
      if (word == 0x50001) acmdBziCompNextCandidate();
      else if (word == 0x90001 && w.insMode == ACD_SOUNYU_UNIT) acmdBziCompMoveBase();
      return BCD_CB_REFUSE;
    }
    // Sizes changed on the bar of a temporary space or fan are taken first.
    if (acmdBziCompTakeBar() == -1) {
      keyed(0x50040038);
      return BCD_CB_REFUSE;
    }
    if (!acmdBziCompCreate()) keyed(0x50040025);
    burPartition();
    w.pickNode = nullptr;
    return kBackToPick;
  }
  // The keys change the preview and ask for the confirmation again: the flip key turns the part
  // end for end (and the way the turn key turns it), the turn key turns a round duct's or a
  // pipe's part a quarter about the member's axis, the rotate key shows it again.
  if (word == 0x50001 || word == 0x90001 || word == 0xD0001) {
    if (w.insMode == ACD_SOUNYU_CODE) {
      w.redoPreview = 1;
      if (word == 0x50001) {
        w.key5Flag = 1;
        w.keyFresh = 0;
      } else if (word == 0xD0001) {
        w.cycleNo = static_cast<uint8_t>(w.cycleNo == 0 ? 1 : w.cycleNo == 1 ? 2 : 0);
        w.keyDFlag = 1;
        w.keyFresh = 0;
      }
      // Served at once, so that each press counts even when no drag runs between two presses.
      acmdBziSounyuServeRequests();
    }
    bdragErase();
    return BCD_CB_REFUSE;
  }
  bdragErase();
  acmdBziSounyuInsert();
  // The placement group ends with the insertion; what it grouped is drawn again. The previews'
  // work drawing goes.
  BPG_CPlaceGroup::DeleteInstance();
  bpgPlaceGroupAreaRedraw();
  acmdBziSounyuWorkZumClose();
  burPartition();
  w.cnctList.clear();
  w.pickNode = nullptr;
  return kBackToPick;
}

int32_t inputPhase(tagBCD_WIZD_Save* rec) {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  const bool cancelled = (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) != 0;
  switch (rec->inputGiven) {
    case 0:
      return cancelled ? ACMD_ANS_CANCELLED : runSheetInput();
    case 1:
      if (cancelled) return kBackToSheet;
      return pickInput(rec);
    case 2:
      if (cancelled) {
        w.pickNode = nullptr;
        acmdBziCompReset();
        bdragErase();
        acmdBziSounyuWorkZumClose();
        return kBackToSheet;
      }
      takeEnd(BGB_sParmData.point, true);
      return BCD_TAKE_NEXT;
    case 3:
      if (cancelled) {
        bdragErase();
        acmdBziCompReset();
        w.pickNode = nullptr;
        acmdBziSounyuWorkZumClose();
        // A sleeve or box goes back to the sheet, any other part to the pick of the run.
        return w.sleevePage ? kBackToSheet : kBackToPick;
      }
      return confirmInput();
    default: return ACMD_ANS_EXEC;
  }
}

}  // namespace

// ---- the sheet ------------------------------------------------------------------------------------

int acmdBziSounyuRunSheet(tagACD_BziSounyuParm* prm) {
  if (!prm) return 0;
  ACD_BziSounyu sheet("挿入部材", accMainWnd(), prm->pageNo);
  sheet.kaku.sel = prm->kakuSel;
  sheet.kaku.row = prm->kakuRow;
  sheet.kaku.len = prm->kakuLen;
  sheet.kaku.w = prm->kakuW;
  sheet.kaku.h = prm->kakuH;
  sheet.maru.sel = prm->maruSel;
  sheet.maru.row = prm->maruRow;
  sheet.maru.len = prm->maruLen;
  sheet.maru.d = prm->maruD;
  sheet.pipe.sel = prm->pipeSel;
  sheet.pipe.row1 = prm->pipeRow;
  sheet.pipe.row2 = prm->pipeVal3;
  sheet.pipe.len = prm->pipeVal4;
  sheet.pipe.size = prm->pipeSize;
  sheet.sleb.family = prm->slebFamily;
  sheet.sleb.cls = prm->slebShape;
  sheet.sleb.w = prm->slebW;
  sheet.sleb.h = prm->slebH;
  sheet.sleb.horiz = prm->heightHorizOpt;
  // Every showing starts with the size taken from the member.
  for (int i = 0; i < 4; ++i) sheet.Page(i)->memberSize = 1;
  if (ACD_BziSounyuPage* p = sheet.Page(prm->pageNo)) p->boki = prm->bokiFlag != 0;
  if (sheet.DoModal() != IDOK) return 0;
  sheet.StoreLsun();
  prm->kakuSel = sheet.kaku.sel;
  prm->kakuRow = sheet.kaku.row;
  prm->kakuLen = sheet.kaku.len;
  prm->kakuMemberSize = sheet.kaku.memberSize;
  prm->kakuW = sheet.kaku.w;
  prm->kakuH = sheet.kaku.h;
  prm->maruSel = sheet.maru.sel;
  prm->maruRow = sheet.maru.row;
  prm->maruLen = sheet.maru.len;
  prm->maruMemberSize = sheet.maru.memberSize;
  prm->maruD = sheet.maru.d;
  prm->pipeSel = sheet.pipe.sel;
  prm->pipeRow = sheet.pipe.row1;
  prm->pipeVal3 = sheet.pipe.row2;
  prm->pipeVal4 = sheet.pipe.len;
  prm->pipeMemberSize = sheet.pipe.memberSize;
  prm->pipeSize = sheet.pipe.size;
  prm->slebFamily = sheet.sleb.family;
  prm->slebShape = sheet.sleb.cls;
  prm->slebClear = sheet.sleb.clearance;
  prm->slebMemberSize = sheet.sleb.memberSize;
  prm->slebW = sheet.sleb.w;
  prm->slebH = sheet.sleb.h;
  prm->heightHorizOpt = static_cast<uint8_t>(sheet.sleb.horiz != 0);
  prm->pageNo = sheet.lastPage;
  ACD_BziSounyuPage* active = sheet.ActivePage();
  prm->bokiFlag = active ? (active->boki != 0) : 1;
  tagACD_SounyuBziCode code;
  std::memset(&code, 0, sizeof code);
  prm->insMode = static_cast<uint8_t>(active ? active->GetSounyuCode(&code) : 0);
  prm->insKind = prm->pageNo == 0 ? 0 : prm->pageNo == 1 ? 0x1000 : 0x2000;
  lstrCopyField(prm->partCode, code.szBziCode, sizeof(prm->partCode) - 1);
  lstrCopyField(prm->compCode, code.szFigName, sizeof(prm->compCode) - 1);
  prm->sheetDone = 1;
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  w.code = code;
  // The option bytes the placement and the end matching read; the turn state starts again.
  w.optA = code.bMountKind != 0 ? 1 : 0;
  w.opt2B = code.cEndKind;
  w.opt2C = code.bJointKind;
  w.opt2D = code.bLsun;
  w.opt2F = code.bAngle;
  w.opt30 = code.bTapKind;
  w.opt31 = code.bAngleTap;
  w.opt32 = code.bRoofKind;
  w.opt33 = code.bVentKind;
  w.opt34 = code.bEndKindA;
  w.opt35 = code.bEndKindB;
  w.turnFlag = 0;
  w.angleA = 45;
  w.lastIndex = -1;
  w.cycleNo = 0;
  w.key5Flag = w.keyDFlag = 0;
  w.sleevePage = w.sqSleeve = w.rdSleeve = w.sqSleeveOnRound = w.sleeveSide = 0;
  if (prm->pageNo == 3) {
    // A box or sleeve of the run's shape; the short pieces are plain duct parts.
    const int32_t f = prm->slebFamily, c = prm->slebShape;
    if (f == 0) {
      prm->insKind = c == 3 ? 0 : 0x4000;
      w.sqSleeve = c == 3 ? 0 : 1;
    } else {
      prm->insKind = c == 6 ? 0x1000 : 0x5000;
      w.rdSleeve = c == 6 ? 0 : 1;
    }
    w.sqSleeveOnRound = (c == 0 || c == 1 || (f == 1 && c != 6)) ? 1 : 0;
    w.sleevePage = 1;
  }
  // A part that takes its length from the sheet reaches that length; others their own.
  w.lsun = 0;
  if (code.bLsun) w.lsun = prm->pageNo == 0 ? prm->kakuLen : prm->pageNo == 1 ? prm->maruLen : prm->pipeVal4;
  if (prm->pageNo == 3) w.lsun = kSleeveLength;
  return 1;
}

double acmdBziSounyuInsLength() {
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  const tagACD_BziSounyuParm& p = acmdBziSounyuParm;
  if (w.code.bLsun != 1) return 0.0;
  const int16_t mk = w.memberKind, ik = w.insKind;
  const bool pipes = mk == 0x2000 || mk == 0x3000 || mk == 0x7000;
  const bool sleeveKind = ik == 0x4000 || ik == 0x5000;
  // A sleeve or box, and a short duct of the sleeve page, stands as long as the step set it; a
  // sleeve kind comes from that page alone.
  if (w.sleevePage && (sleeveKind || ik == 0 || ik == 0x1000)) return w.insLength;
  if (mk == 0 && ik == 0) return p.kakuSel == 0 || p.kakuSel == 1 ? p.kakuLen : 0.0;
  if (mk == 0x1000 && ik == 0x1000) return p.maruLen;
  if (pipes && ik == 0x2000) return p.pipeVal4;
  return 0.0;
}

int acmdBziSounyuPickCheck(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickCount <= 0) return BCD_CB_REFUSE;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  B_FigNode* node = pr ? pr->node : nullptr;
  if (!pr || !bclbZidExistChk(pr->zid) || !alive(node)) return BCD_CB_REFUSE;
  if ((node->kind & 0xFFFF) != FIG_KIND_MEMBER || bobjSend(node, ZFG_MSG_IS_ISOMETRIC, nullptr) != 0) return BCD_CB_REFUSE;
  // A bent member: the pick goes onto the stretch between its bends that it lies on.
  if (bentMember(node)) {
    const tagRPT at{pr->point.x, pr->point.y};
    acmdBziSounyuWork.bendSeg = {};
    if (!acmdBziSounyuBendStretch(node, at, &acmdBziSounyuWork.bendSeg.a, &acmdBziSounyuWork.bendSeg.b) &&
        !acmdBziSounyuUprightStretch(node, at, &acmdBziSounyuWork.bendSeg.a, &acmdBziSounyuWork.bendSeg.b))
      return BCD_CB_REFUSE;
    acmdBziSounyuWork.bendSeg.node = node;
    return 0;
  }
  // Straight pieces only: the length runs from the base point and the part is no fitting.
  Z_CBzi bzi(node, 1);
  const uint32_t f = bzi.GetFlag();
  if (!(f & BZI_FLAG_BASE_LENGTH) || (f & BZI_FLAG_FITTING)) return BCD_CB_REFUSE;
  // A straight that stands upright (a riser) is taken too: the part goes in at its top.
  Axis a;
  if (!axisOf(node, &a)) return BCD_CB_REFUSE;
  return 0;
}

int acmdBziSounyuLengthDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickCount <= 0 || !alive(acmdBziSounyuWork.pickNode)) return 0;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  tagRPT mouse;
  if (!pr || !bclbGetMousePos(&mouse, pr->zid)) return 0;
  takeEnd(mouse, false);
  ACC_CMainDataGuard guard(0, 1);
  preview(pr->zid, true);
  return 0;
}

int acmdBziSounyuConfirmDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickCount <= 0 || !alive(acmdBziSounyuWork.pickNode)) return 0;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  if (!pr) return 0;
  if (isComp()) {
    // The component shows as a temporary figure; a size changed on its bar shows at once.
    acmdBziCompTakeBar();
    return 0;
  }
  ACC_CMainDataGuard guard(0, 1);
  if (acmdBziSounyuWork.insMode == ACD_SOUNYU_FLANGE) {
    // The flange mark: the member split in two at the start; a split that cannot be made shows
    // nothing and the member is picked again.
    B_CListForm figs;
    if (acmdBziSounyuSplitPreview(&figs) != 0) {
      rec->inputGiven = 1;
      return 0;
    }
    brubberDraw(pr->zid, &figs, 0, 0);
    return 0;
  }
  preview(pr->zid, false);
  return 0;
}

int acmdBEditInsertStep(tagBCD_IF_Item* item) {
  StatusKeep keep;
  tagBCD_WIZD_Save* w = &s_rec.host;
  const int v = bclbWizdStart(item, w);
  if (v == -1) return bclbWizdEndFalse(item, w, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, w, v, 0, 0);
  tagACD_BziSounyuWork& work = acmdBziSounyuWork;
  int32_t answer = 0;
  switch (item->counter) {
    case BCD_PHASE_START: {
      // The sheet's L tables as the host kept them.
      tagZGB_Save_Sounyu saved;
      AGB_sCSys.GetBziSounyu(&saved);
      tagACD_SounyuLsunRec lsun;
      std::memcpy(&lsun, saved.bytes, sizeof lsun);
      acdSounyuLsunLoad(&lsun);
      answer = ACMD_ANS_START;
      break;
    }
    case BCD_PHASE_INPUT: answer = inputPhase(w); break;
    case BCD_PHASE_EXEC: answer = ACMD_ANS_EXEC; break;
    case BCD_PHASE_END: {
      tagZGB_Save_Sounyu saved;
      AGB_sCSys.GetBziSounyu(&saved);
      tagACD_SounyuLsunRec lsun;
      std::memcpy(&lsun, saved.bytes, sizeof lsun);
      acdSounyuLsunSave(&lsun);
      std::memcpy(saved.bytes, &lsun, sizeof lsun);
      AGB_sCSys.SetBziSounyu(&saved);
      bdragErase();
      acmdBziCompReset();
      acmdBziSounyuWorkZumClose();
      work.pickNode = nullptr;
      answer = ACMD_ANS_END;
      break;
    }
    case BCD_PHASE_SUSPEND:
      bdragErase();
      if (isComp()) acmdBziCompSuspend();
      if (w->inputGiven >= 2 && alive(work.pickNode)) {
        work.keptPt1 = work.axisS;
        work.keptPt2 = work.axisE;
      }
      answer = ACMD_ANS_SUSPEND;
      break;
    case BCD_PHASE_RESUME: {
      answer = ACMD_ANS_RESUME;
      if (w->inputGiven == 0) break;
      Axis a;
      const bool same = alive(work.pickNode) && axisOf(work.pickNode, &a) && dist(a.s, work.keptPt1) < kTol &&
                        dist(a.e, work.keptPt2) < kTol;
      if ((same || w->inputGiven == 1) && isComp()) acmdBziCompResume();
      if (same || w->inputGiven == 1) break;
      bdragErase();
      acmdBziCompReset();
      if (!alive(work.pickNode)) work.pickNode = nullptr;
      answer = w->inputGiven == 3 ? kBackToPick : kBackToPickFromEnd;
      break;
    }
    default: return 0;
  }
  return bclbWizdEndTrue(item, w, answer, 0, 0);
}

ACMD_STEP(bedit, 501, acmdBEditInsertStep);
