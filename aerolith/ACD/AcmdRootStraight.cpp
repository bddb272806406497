// Straight pieces of the route family (see AcmdRootStraight.h).
#include "AcmdRootStraight.h"
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>
#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "aclLinkChknBziBokiDraw.h"
#include "zfg_hgroup.h"
#include "AcmdRootSvc.h"
#include "Acmdrolb.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "partindex.h"
#include "framekit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "zfg_sizechg.h"
#include "ventui.h"
#include "corekit.h"
#include "ACC_FigNode.h"
#include "AcmdRootContext.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

constexpr double kLargest = 1.7976931348623157e308;
constexpr double kLenTol = 0.001;
constexpr double kRemTol = 0.0002;
// The most pieces one stretch is cut into (a straight of the route's whole working area at the
// shortest usual standard length stays below it): a stretch that needs more is refused with the
// invalid-value message rather than filling the drawing (and the memory) with pieces.
constexpr double kMaxPieces = 20000;
bool pieceCountOk(double count) {
  if (count < kMaxPieces) return true;   // false for NaN
  bmsgSet(0x50040046, 4, nullptr, 0);
  bmsgDispMsgBox(0);
  return false;
}

double segLen(const tagRVCT3& s) {
  return std::sqrt((s.e.x - s.s.x) * (s.e.x - s.s.x) + (s.e.y - s.s.y) * (s.e.y - s.s.y) + (s.e.z - s.s.z) * (s.e.z - s.s.z));
}
tagRPT3 unitDir(const tagRVCT3& s) {
  double l = segLen(s);
  if (l <= 0) return {0, 0, 0};
  return {(s.e.x - s.s.x) / l, (s.e.y - s.s.y) / l, (s.e.z - s.s.z) / l};
}
tagRPT3 along(const tagRPT3& p, const tagRPT3& d, double l) { return {p.x + d.x * l, p.y + d.y * l, p.z + d.z * l}; }
tagRPT3 plus(const tagRPT3& p, const tagRPT3& v) { return {p.x + v.x, p.y + v.y, p.z + v.z}; }
// a is shorter than b by more than the length tolerance.
bool shorter(double a, double b) { return a < b - kLenTol; }

// The whole pieces n of the standard length L in a stretch and the rest r. When the host listed
// the pieces it cuts the stretch into (pipes of the pipe table), the list decides: n the pieces
// before the last, r the last and L the first, the list turned round when the rest comes first.
// The listed lengths are already in sheet units (the host answers each piece as it makes it on
// the sheet and the list's last entry is what remains of the stretch), so they are taken as they
// stand.
// False when the stretch would make more than kMaxPieces pieces.
bool divideStretch(double total, double stdLen, B_CAEAR<double>* listed, bool remFirst, int* n, double* r,
                   double* L) {
  *L = stdLen;
  *n = 0;
  *r = total;
  if (listed && listed->count > 0) {
    if (!pieceCountOk(listed->count)) return false;
    *n = static_cast<int>(listed->count) - 1;
    *r = listed->data[listed->count - 1];
    *L = listed->data[0];
    if (remFirst) std::reverse(listed->data, listed->data + listed->count);
    return true;
  }
  if (!(stdLen > 0)) {
    *L = total;   // no standard length: the stretch is one piece
    return true;
  }
  if (!pieceCountOk(total / stdLen)) return false;
  *n = static_cast<int>(total / stdLen);
  *r = std::fmod(total, stdLen);
  return true;
}
bool sameDir(const tagRPT3& a, const tagRPT3& b) {
  return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6 && std::fabs(a.z - b.z) < 1e-6;
}

BGB_CZum* currentZum(BGB_CSheet* sheet) {
  BGB_CZum* z = bgbZidToPtr(BGB_sCSys.curZid);
  return z ? z : (sheet ? sheet->zum : nullptr);
}

// The axis of a piece as its figure data holds it (first two points of its polyline).
bool axisOf(B_FigNode* piece, tagRVCT3* axis, tagRPT3* orientPt = nullptr) {
  const std::vector<tagRPT3> pts = accFigPoints(piece);
  if (pts.size() < 2) return false;
  axis->s = pts[0];
  axis->e = pts[1];
  if (orientPt) *orientPt = pts.size() > 2 ? pts[2] : plus(pts[0], {0, 0, 1});
  return true;
}

// The host's link and annotation check of the last piece made, inside a connection bracket.
void linkCheck(B_FigNode* piece, const ZGB_CShoki* shokiCur) {
  if (!piece) return;
  BFG_CConnectMng bracket;
  bracket.Begin();
  aclLinkChknBziBokiDraw(piece, shokiCur && shokiCur->general.bokiOn ? 1 : 0, nullptr, 0);
  bracket.End();
}

void joinPiece(B_FigNode* piece) {
  ACC_CMainDataGuard guard(0, 1);
  zfigSetBziSetugoInfo(piece, 0, 0, nullptr, nullptr);
}

B_FigNode* createPiece(BGB_CSheet* sheet, uint32_t figKind, tagACD_BziCreateParm* rec) {
  ACC_CMainDataGuard guard(0, 1);
  return bobjCreate(sheet, figKind, 6, rec, 1);
}

// Sets the record's axis from start to end with the orientation point start + orient.
void placeRecord(tagACD_BziCreateParm* rec, const tagRPT3& s, const tagRPT3& e, const tagRPT3& orient) {
  rec->start = s;
  rec->pts[0] = e;
  rec->pts[1] = plus(s, orient);
  rec->segCount = 1;
  rec->length = 0;
}

bool outlineInto(const tagACD_RootContext& ctx, BGB_CSheet* sheet, tagACD_BziCreateParm* rec, B_CListForm* list,
                 int runKind) {
  B_CListForm made;
  if (acmdRouteGetPartFigure(ctx, sheet, rec, &made, 0, runKind) != 1) return false;
  if (list) *list += made;
  return true;
}

// The shared body of the two straight-piece entries: the pieces of one stretch, divided into
// the standard lengths when the settings ask, or (outline modes) the stretch's outline only.
// Build() runs the steps in order; the stretch is handed back the way it came, on the pieces'
// axes.
class StraightBuilder {
 public:
  StraightBuilder(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* stretch, tagRPT3* orient,
                  tagACD_RouteSize* size, B_CListForm* list, int mode, int runKind, int drawRequest, char sysKind,
                  int16_t usage, uint32_t figKind, bool ex)
      : ctx(ctx), st(*ctx.data), run(acmdRouteRunOr(&ctx)), sheet(sheet), stretch(stretch), orientIn(orient),
        size(size),
           list(list), mode(mode),
        rk(static_cast<uint8_t>(runKind & 0xFF)), drawRequest(drawRequest), sysKind(sysKind), usage(usage),
        figKind(figKind), ex(ex) {}

  B_FigNode* Build() {
    if (!sheet || !stretch || !size || !FindSettings()) return nullptr;
    FillRecords();
    total = segLen(*stretch);
    if (total < kLenTol) return nullptr;  // a stretch without length makes nothing
    TakeUsage();
    FillCodeAndSize();
    TakeDirection();
    if (!LayFirstPiece() || !LayFurtherPieces()) {
      if (fromEnd) acmdRouteSwapEnds(stretch);
      return nullptr;
    }
    return Finish();
  }

 private:
  // The settings block of the product kind: the current drawing's for the Ex entry, else the
  // first or second of the drawing's global pair by the figure kind.
  bool FindSettings() {
    cur = currentZum(sheet);
    shokiCur = ZGB_sCSys.GetShoki(cur);
    if (ex) {
      shoki = shokiCur;
      figKind = FIG_KIND_MEMBER;
    } else if (figKind == FIG_KIND_MEMBER || figKind == FIG_KIND_MEMBER_600) {
      ZGB_CZZumGblPair* gbl = ZGB_sCSys.GetZZumGbl(cur, 0);
      if (gbl) shoki = figKind == FIG_KIND_MEMBER ? &gbl->first->shoki : &gbl->second->shoki;
      equip = figKind == FIG_KIND_MEMBER ? 5 : 6;
    } else {
      return false;
    }
    return shoki && shokiCur;
  }

  void FillRecords() {
    accInitSettingsParm(&rec);
    accBziAttrRecInit(&attr);
    acmdCopySettingsInto(&attr);
    rec.zum = sheet->zum;
    rec.shoki = shokiCur;
    rec.productBlock = ex ? nullptr : shoki;
    rec.attr = &attr;
    rec.sheet = sheet;
    rec.drawStyle = acmdRouteDrawStyleAtScale(sheet, shokiCur, static_cast<uint8_t>(drawRequest), rk, mode);
    planKind = sheet->zum ? sheet->zum->side.GetKindOfPlan() : BGB_PLAN_VIEW;
  }

  void TakeUsage() {
    if (acmdTrialPipeUsage(cur, mode, rk == ACD_RUN_PIPE, &usage)) sysKind = 0;
    uint8_t sk = static_cast<uint8_t>(sysKind);
    acmdSetPartYotoDefault(&sk, &usage, &rec);
  }

  void FillCodeAndSize() {
    std::string code;
    if (rk == ACD_RUN_RECT) {
      code = "DDCTD01STT";
      for (auto& p : attr.wh) {
        p[0] = static_cast<uint16_t>(planKind == 2 ? size->size2 : size->size1);
        p[1] = static_cast<uint16_t>(planKind == 2 ? size->size1 : size->size2);
      }
    } else if (rk == ACD_RUN_ROUND) {
      code = "DSPID01STT";
      for (auto& d : attr.dia) d = static_cast<uint16_t>(size->size1);
    } else if (rk == ACD_RUN_PIPE || rk == ACD_RUN_DRAIN) {
      char pc[5] = {0};
      if (usage >= 0 && usage < ZGB_PIPE_YOTO_COUNT) std::memcpy(pc, shoki->pipeYoto[usage].pipeFamily, 4);
      code = std::string("PIPE") + pc;
      int16_t n = size->size1;
      if (n > 80 && n <= 100) n = 100;
      if (ex && n == 175) n = 200;
      size->size1 = n;
      for (auto& p : attr.pipe) p = static_cast<uint16_t>(n);
    } else {
      code = "JREIR01STT";
      for (int k = 0; k < 4; ++k) {
        attr.refr1[k] = size->sizeA;
        attr.refr2[k] = size->sizeB;
      }
    }
    attr.flag14 = 0;
    attr.flag15 = 1;
    attr.flag465 = 1;
    attr.flag466 = 2;
    attr.refrSingle = 0;
    if (!(rk == ACD_RUN_RECT && planKind != 2)) attr.levelRef = 0;
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    lstrCopyField(rec.code, code.c_str(), sizeof(rec.code) - 1);
  }

  // Without the build-direction flag the pieces are laid from the stretch's end.
  void TakeDirection() {
    fromEnd = st.buildFromStart == 0;
    if (fromEnd) acmdRouteSwapEnds(stretch);
    orient = *orientIn;
    dir = unitDir(*stretch);
    divide = shoki->general.divideStraight == 1;
    tablePipe = (rk == ACD_RUN_PIPE || rk == ACD_RUN_DRAIN) && shoki->general.pipeLenFromMaster == 1;
  }

  // The first piece over the whole stretch, shortened to the standard length when the stretch
  // is divided (to the rest when the rest comes first). An outline is never divided.
  bool LayFirstPiece() {
    placeRecord(&rec, stretch->s, stretch->e, orient);
    rec.flag552 = 0;
    rec.flag553 = 0;
    if (outline) return outlineInto(ctx, sheet, &rec, list, rk);
    if (divide && !DivideFirstPiece()) return false;
    last = createPiece(sheet, figKind, &rec);
    if (!last) return false;
    acmdUpdateMemberBoki(last, stretch, 0, 0);
    joinPiece(last);
    return true;
  }

  bool DivideFirstPiece() {
    bool remFirst = fromEnd;
    if (st.reverseLayout == 1) remFirst = !remFirst;
    if (tablePipe) acmdListPieceLengths(rec, &lengths, figKind);
    if (!divideStretch(total, accScaleByView3(acmdGetShokiKindValue(rk, equip), sheet), tablePipe ? &lengths : nullptr,
                       remFirst, &n, &r, &L))
      return false;
    if (!shorter(L, total)) return true;
    rec.pts[0] = along(stretch->s, dir, L);
    run.stdLength = L;
    if (remFirst && std::fabs(r) > kRemTol) {
      rec.pts[0] = along(stretch->s, dir, r);
      r = 0;
    } else {
      --n;
    }
    return true;
  }

  // The host reports a created piece's length in the drawing's own units; on the sheet it is
  // converted as every further start is moved on by it, so that the test for more pieces and
  // the steps between them measure the same length. An outline reports its sheet length.
  double Step(double reported) const { return outline ? reported : accScaleByView3(reported, sheet); }

  // The pieces after the first, each starting where the one before ended, and the rest.
  bool LayFurtherPieces() {
    first = last;
    firstAxis = {rec.start, rec.pts[0]};
    if (!outline) axisOf(first, &firstAxis);
    const double P = Step(rec.length);
    run.stdLength = kLargest;
    if (!shorter(P, total) || P <= kLenTol) return true;
    if (!divide) {
      if (!pieceCountOk(total / P)) return false;
      run.stdLength = rec.length;
      n = static_cast<int>(total / P) - 1;
      r = std::fmod(total, P);
    }
    for (int i = 0; i < n; ++i) {
      const tagRPT3 from = along(rec.start, dir, Step(rec.length));
      if (divide && tablePipe && nextLen < lengths.count) L = lengths.data[nextLen++];
      const tagRPT3 to = divide ? along(from, dir, L) : stretch->e;
      if (!LayNext(from, to)) return false;
    }
    if (std::fabs(r) > kRemTol) return LayNext(along(rec.start, dir, Step(rec.length)), stretch->e);
    return true;
  }

  bool LayNext(const tagRPT3& from, const tagRPT3& to) {
    placeRecord(&rec, from, to, orient);
    if (outline) return outlineInto(ctx, sheet, &rec, list, rk);
    B_FigNode* piece = createPiece(sheet, figKind, &rec);
    if (!piece) return false;
    joinPiece(piece);
    last = piece;
    return true;
  }

  // The stretch and size handed back: an outline's from its record, made pieces' from the
  // last piece's axis and connecting size (from the first piece's when laid from the end).
  B_FigNode* Finish() {
    if (mode == 0) linkCheck(last, shokiCur);
    if (outline) {
      stretch->s = rec.start;
      stretch->e = rec.pts[0];
      ReadOutlineSize();
    } else {
      axisOf(last, stretch);
      acmdReadConnectSize(sheet->zum, static_cast<int32_t>(last->id), 1, size);
    }
    B_FigNode* result = outline ? nullptr : last;
    if (divide && fromEnd) {
      *stretch = firstAxis;
      if (!outline) result = first;
    }
    if (fromEnd) acmdRouteSwapEnds(stretch);
    return result;
  }

  void ReadOutlineSize() {
    if (rk == ACD_RUN_RECT) {
      size->size1 = static_cast<int16_t>(planKind == 2 ? attr.wh[0][1] : attr.wh[0][0]);
      size->size2 = static_cast<int16_t>(planKind == 2 ? attr.wh[0][0] : attr.wh[0][1]);
    } else if (rk == ACD_RUN_ROUND) {
      size->size1 = static_cast<int16_t>(attr.dia[0]);
    } else if (rk == ACD_RUN_PIPE || rk == ACD_RUN_DRAIN) {
      size->size1 = static_cast<int16_t>(attr.pipe[0]);
    } else {
      size->sizeA = attr.refr1[0];
      size->sizeB = attr.refr2[0];
    }
  }

  // The context handed (the part outlines read its route state), its route state (the build
  // direction, the reverse-layout flag) and the run record that notes the standard length.
  const tagACD_RootContext& ctx;
  const tagACD_RootData& st;
  tagACD_RootRun& run;
  BGB_CSheet* const sheet;
  tagRVCT3* const stretch;
  const tagRPT3* const orientIn;
  tagACD_RouteSize* const size;
  B_CListForm* const list;
  const int mode;
  const uint8_t rk;
  const int drawRequest;
  char sysKind;
  int16_t usage;
  uint32_t figKind;
  const bool ex;

  BGB_CZum* cur = nullptr;
  ZGB_CShoki* shokiCur = nullptr;
  ZGB_CShoki* shoki = nullptr;  // the product kind's settings
  int16_t equip = 0;
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  B_CAEAR<double> lengths{10, 10};
  int planKind = BGB_PLAN_VIEW;
  double total = 0;
  const bool outline = acmdRouteIsOutlineMode(mode);
  bool fromEnd = false;
  tagRPT3 orient{}, dir{};
  bool divide = false;
  bool tablePipe = false;
  int n = 0;
  double r = 0, L = 0;
  uint32_t nextLen = 1;
  B_FigNode* last = nullptr;
  B_FigNode* first = nullptr;
  tagRVCT3 firstAxis{};
};

B_FigNode* makeStraight(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* stretch, tagRPT3* orientIn,
                        tagACD_RouteSize* size, B_CListForm* list, int mode, int runKind, int drawRequest, char sysKind,
                        int16_t usage, uint32_t figKind, bool ex) {
  return StraightBuilder(ctx, sheet, stretch, orientIn, size, list, mode, runKind, drawRequest, sysKind, usage,
                         figKind, ex)
      .Build();
}

}  // namespace

B_FigNode* acmdRouteMakeStraightPiece(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* stretch, tagRPT3* orient,
                                      tagACD_RouteSize* size,
                                      B_CListForm* list, int mode, int runKind, int, int drawRequest, char sysKind,
                                      int16_t usage, uint32_t figKind) {
  return makeStraight(ctx, sheet, stretch, orient, size, list, mode, runKind, drawRequest, sysKind, usage, figKind,
                      false);
}

B_FigNode* acmdRouteMakeStraightPieceEx(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* stretch,
                                        tagRPT3* orient, tagACD_RouteSize* size,
                                        B_CListForm* list, int mode, int runKind, int, int drawRequest, char sysKind,
                                        int16_t usage) {
  return makeStraight(ctx, sheet, stretch, orient, size, list, mode, runKind, drawRequest, sysKind, usage,
                      FIG_KIND_MEMBER,
                      true);
}

namespace {

// The change record of a reshape or copy: template piece and the new axis with its orientation.
struct ChangeRec {
  B_CFormVctPt form;
  tagZFG_BziChgRec rec{};
  ChangeRec(B_FigNode* tpl, const tagRPT3& s, const tagRPT3& e, const tagRPT3& orient) {
    form.Add(s);
    form.Add(e);
    form.Add(plus(s, orient));
    rec.fig = tpl;
    rec.mode = 3;
    rec.form = &form;
  }
};

B_FigNode* copyPiece(BGB_CSheet* sheet, uint32_t figKind, B_FigNode* tpl, const tagRPT3& s, const tagRPT3& e,
                     const tagRPT3& orient) {
  ChangeRec chg(tpl, s, e, orient);
  ACC_CMainDataGuard guard(0, 1);
  return bobjCreate(sheet, figKind, FIT_MSG_NEW_FORM, &chg.rec, 1);
}

// A new piece joins the hidden group of the member the run continues.
void giveGroup(const ZFG_CHGroupAttInf* groupAttr, B_FigNode* piece) {
  if (groupAttr && groupAttr->IsActive()) groupAttr->setHGrpAttrForConnectNodes(piece);
}

uint32_t memberKindOf(B_FigNode* piece) {
  uint32_t k = piece ? (piece->kind & 0xFFFF) : 0;
  return (k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600) ? k : 0;
}

// Run kind of an existing piece by its sub id group.
int runKindOfPiece(B_FigNode* piece) {
  switch (zfigBziGetSubID(piece) & 0xF000) {
    case 0x0000: return ACD_RUN_RECT;
    case 0x1000: return ACD_RUN_ROUND;
    case 0x2000: return acmdGetMemberYotoCategory(piece) ? ACD_RUN_DRAIN : ACD_RUN_PIPE;
    default: return ACD_RUN_PIPE;
  }
}

}  // namespace

namespace {

// A run laid afresh beside an existing piece that cannot be reshaped: new pieces with the
// existing straight's kind and size (when it is one), in its direction.
B_FigNode* layFreshRun(tagACD_RootContext& ctx, BGB_CSheet* sheet, B_FigNode* piece, bool straight, BGB_CZum* zum,
                       tagRVCT3* stretch, tagRPT3* orient, tagACD_RouteSize* size, B_CListForm* list, int mode,
                       int runKind, int passed, int drawRequest, char sysKind, int16_t usage, uint32_t figKind) {
  bool swapped = false;
  if (straight) {
    tagRVCT3 axis;
    if (axisOf(piece, &axis) && segLen(*stretch) >= kLenTol && !sameDir(unitDir(*stretch), unitDir(axis))) {
      acmdRouteSwapEnds(stretch);
      swapped = true;
    }
    tagACD_RouteSize own{};
    acmdReadConnectSize(zum, static_cast<int32_t>(piece->id), 0, &own);
    switch (zfigBziGetSubID(piece) & 0xF000) {
      case 0x2000: runKind = ACD_RUN_PIPE; break;
      case 0x1000: runKind = ACD_RUN_ROUND; break;
      case 0x0000: runKind = ACD_RUN_RECT; break;
      case 0x3000: runKind = ACD_RUN_REFR; break;   // both diameters carry on
      default: runKind = ACD_RUN_PIPE; break;
    }
    if (runKind == ACD_RUN_REFR) {
      size->sizeA = own.sizeA;
      size->sizeB = own.sizeB;
    } else {
      size->size1 = own.size1;
      size->size2 = runKind == ACD_RUN_RECT ? own.size2 : 0;
    }
    drawRequest = acmdReadMemberAttr(zum, piece) == 1 ? 1 : 2;
  }
  B_FigNode* made = acmdRouteMakeStraightPiece(ctx, sheet, stretch, orient, size, list, mode, runKind, passed,
                                               drawRequest,
                                               sysKind, usage, figKind ? figKind : FIG_KIND_MEMBER);
  // A pipe piece that joins a member of an isometric drawing is marked for it.
  if (made && (zfigBziGetSubID(made) & 0xF000) == 0x2000) {
    std::vector<ZBA_ConnEntry> joints = acmdQueryAttrList<ZBA_ConnEntry>(made, BZA_CONNECT);
    B_FigNode* first = joints.empty() ? nullptr : bfigNode(bfigGetNodeZum(made), static_cast<uint32_t>(joints[0].id));
    if (first && bobjSend(first, ZFG_MSG_IS_ISOMETRIC, nullptr) == 1) zfigSetPramAisomeCreate(made);
  }
  if (swapped) acmdRouteSwapEnds(stretch);
  return made;
}

// An existing straight reshaped onto a stretch (or copied onto it), with copies of the standard
// length (the rest last) or one copy to the stretch's end following when the piece falls short.
// The caller's orientation is given back whatever happens; the stretch goes back to the caller's
// direction when the run is made.
class StraightReshape {
 public:
  StraightReshape(tagACD_RootContext& ctx, BGB_CSheet* sheet, B_FigNode* piece, tagRVCT3* stretch, tagRPT3* orient,
                  ZGB_CShoki* shoki, int runKind, int16_t equip, uint32_t figKind, ZFG_CHGroupAttInf* groupAttr)
      : st(*ctx.data), run(acmdRouteRunOr(&ctx)), sheet(sheet), piece(piece), stretch(stretch), orient(orient),
           callerOrient(*orient), shoki(shoki),
        rk(static_cast<uint8_t>(((runKind & 0xFF) == 0xFF ? runKindOfPiece(piece) : runKind) & 0xFF)), equip(equip),
        figKind(figKind), groupAttr(groupAttr) {}

  B_FigNode* Build(int mode, uint8_t reshape, int doLinkCheck, int jointInfo) {
    TakeDirection();
    TakeOrientation();
    B_FigNode* made = FirstWorkAxis() && ShapeFirst(reshape) && JoinFirst(reshape, jointInfo) ? LayFollowing() : nullptr;
    *orient = callerOrient;
    if (!made) return nullptr;
    if (doLinkCheck && mode == 0) LinkCheckLast();
    if (against) acmdRouteSwapEnds(stretch);
    return made;
  }

 private:
  // The pieces are laid in the piece's own direction; a divided stretch laid against it puts
  // the rest first (the layout flag turns that round).
  void TakeDirection() {
    axisOf(piece, &pieceAxis, &orientPt);
    total = segLen(*stretch);
    divide = shoki->general.divideStraight == 1;
    tablePipe = (rk == ACD_RUN_PIPE || rk == ACD_RUN_DRAIN) && shoki->general.pipeLenFromMaster == 1;
    against = total >= kLenTol && !sameDir(unitDir(*stretch), unitDir(pieceAxis));
    remFirst = against;
    if (st.reverseLayout == 1) remFirst = !remFirst;
    if (against) acmdRouteSwapEnds(stretch);
  }

  // A rectangular piece keeps its own orientation.
  void TakeOrientation() {
    if (bobjSend(piece, ZFG_MSG_IS_RECT_MEMBER, nullptr) == 1) {
      const tagRPT3 v{orientPt.x - pieceAxis.s.x, orientPt.y - pieceAxis.s.y, orientPt.z - pieceAxis.s.z};
      const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
      if (l > 0) *orient = {v.x / l, v.y / l, v.z / l};
    }
    dir = unitDir(*stretch);
  }

  // The first piece's axis: the whole stretch, or the standard length (the rest when it comes
  // first) of a divided one.
  bool FirstWorkAxis() {
    work = *stretch;
    if (!divide) return true;
    if (tablePipe) acmdListMemberPieceLengths(piece, stretch, &lengths);
    if (!divideStretch(total, accScaleByView3(acmdGetShokiKindValue(rk, equip), sheet), tablePipe ? &lengths : nullptr,
                       remFirst, &n, &r, &L))
      return false;
    if (!shorter(L, total)) return true;
    work.e = along(work.s, dir, L);
    run.stdLength = L;
    if (remFirst && std::fabs(r) > kRemTol) {
      work.e = along(work.s, dir, r);
      r = 0;
    } else {
      --n;
    }
    return true;
  }

  // The piece reshaped onto the work axis, or a copy of it laid there, and its annotation.
  bool ShapeFirst(uint8_t reshape) {
    flanges.emplace(piece);
    cur = piece;
    if (reshape) {
      ChangeRec chg(piece, work.s, work.e, *orient);
      ACC_CMainDataGuard guard(0, 1);
      bobjSend(piece, FIT_MSG_NEW_FORM, &chg.rec);
    } else {
      cur = copyPiece(sheet, figKind, piece, work.s, work.e, *orient);
      if (!cur) return false;
      giveGroup(groupAttr, cur);
    }
    first = cur;
    firstWork = work;
    acmdUpdateMemberBoki(cur, stretch, 0, 0);
    return true;
  }

  // Joint information: a copy joins all its ports, a reshaped piece the ports that the flange
  // check taken before the reshape reports as moved (none moved: nothing is joined).
  bool JoinFirst(uint8_t reshape, int jointInfo) {
    if (!jointInfo) return true;
    ACC_CMainDataGuard guard(0, 1);
    if (!reshape) {
      zfigSetBziSetugoInfo(cur, 0, 0, nullptr, nullptr);
      return true;
    }
    std::vector<uint16_t> changed;
    if (flanges && flanges->GetChgCtrlNo(&changed) > 0) zfigSetBziSetugoInfo(cur, 0, 0, nullptr, &changed);
    return true;
  }

  // What follows a first piece that falls short of the stretch. The answer is the piece the
  // caller goes on from: the last made, or the first when the rest came first.
  B_FigNode* LayFollowing() {
    tagRVCT3 axis;
    axisOf(cur, &axis);
    if (!shorter(segLen(axis), total)) return cur;
    if (!divide) {
      // Without division one copy runs from the piece's end to the stretch's end.
      B_FigNode* cp = CopyAfter(axis.e, stretch->e);
      return cp;
    }
    run.stdLength = L;
    tagRVCT3 resultWork = work;
    uint32_t nextLen = 1;
    for (int i = 0; i < n; ++i) {
      if (tablePipe && nextLen < lengths.count) L = lengths.data[nextLen++];
      const tagRPT3 s = axis.e, e = along(axis.e, dir, L);
      B_FigNode* cp = copyPiece(sheet, figKind, cur, s, e, *orient);
      if (!cp) return nullptr;
      giveGroup(groupAttr, cp);
      joinPiece(cp);
      cur = cp;
      resultWork = {s, e};
      axisOf(cur, &axis);
    }
    if (!remFirst && std::fabs(r) > kRemTol) {
      const tagRPT3 s = axis.e;
      if (!CopyAfter(s, stretch->e)) return nullptr;
      resultWork = {s, stretch->e};
    }
    B_FigNode* result = cur;
    if (remFirst || cur == first) {
      result = first;
      resultWork = firstWork;
    }
    *stretch = resultWork;
    return result;
  }

  B_FigNode* CopyAfter(const tagRPT3& s, const tagRPT3& e) {
    B_FigNode* cp = copyPiece(sheet, figKind, cur, s, e, *orient);
    if (!cp) return nullptr;
    joinPiece(cp);
    cur = cp;
    return cp;
  }

  // The link and annotation check of the last piece made.
  void LinkCheckLast() {
    const ZGB_CShoki* shokiCur = ZGB_sCSys.GetShoki(currentZum(sheet));
    ACC_CMainDataGuard guard(0, 1);
    aclLinkChknBziBokiDraw(cur, shokiCur && shokiCur->general.bokiOn ? 1 : 0, nullptr, 0);
  }

  // The context's route state and the run record that notes the standard length.
  const tagACD_RootData& st;
  tagACD_RootRun& run;
  BGB_CSheet* const sheet;
  B_FigNode* const piece;
  tagRVCT3* const stretch;
  tagRPT3* const orient;
  const tagRPT3 callerOrient;
  ZGB_CShoki* const shoki;
  const uint8_t rk;
  const int16_t equip;
  const uint32_t figKind;
  ZFG_CHGroupAttInf* const groupAttr;

  tagRVCT3 pieceAxis{};
  tagRPT3 orientPt{};
  double total = 0;
  bool divide = false, tablePipe = false, against = false, remFirst = false;
  tagRPT3 dir{};
  B_CAEAR<double> lengths{10, 10};
  int n = 0;
  double r = 0, L = 0;
  tagRVCT3 work{}, firstWork{};
  std::optional<ZFG_CChkFlngPos> flanges;  // the piece's ports as they stood before the reshape
  B_FigNode* cur = nullptr;
  B_FigNode* first = nullptr;
};

}  // namespace

B_FigNode* acmdRouteMakeStraightRun(tagACD_RootContext& ctx, BGB_CSheet* sheet, B_FigNode* piece, tagRVCT3* stretch,
                                    tagRPT3* orient,
                                    tagACD_RouteSize* size, B_CListForm* list, int mode, int runKind, int passed,
                                    int drawRequest, uint8_t reshape, char sysKind, int16_t usage, uint32_t figKind,
                                    int doLinkCheck, ZFG_CHGroupAttInf* groupAttr, int jointInfo) {
  if (!sheet || !stretch || !orient || !size) return nullptr;
  // The settings of the existing piece's product kind.
  const bool alive = piece && bfigIsAlive(piece);
  BGB_CZum* zum = alive ? bfigGetNodeZum(piece) : currentZum(sheet);
  if (alive && memberKindOf(piece)) figKind = memberKindOf(piece);
  const int16_t equip = figKind == FIG_KIND_MEMBER ? 5 : figKind == FIG_KIND_MEMBER_600 ? 6 : 0;
  ZGB_CShoki* shoki = alive ? ZGB_sCSys.GetShokiFigEqup(figKind, zum) : ZGB_sCSys.GetShoki(zum);
  // Pipes laid by the re-layout take the flow-less usage.
  if (acmdTrialPipeUsage(zum, mode, (runKind & 0xFF) == ACD_RUN_PIPE, &usage)) sysKind = 0;
  const bool modifies = mode == 0 || mode == 3;
  // A stretch without length removes the piece.
  if (modifies && alive && segLen(*stretch) < kLenTol) {
    ACC_CMainDataGuard guard(0, 1);
    bobjDelete(piece, 0);
    return nullptr;
  }
  const bool straight = alive && bobjSend(piece, ZFG_MSG_IS_STRAIGHT, nullptr) == 1;
  if (!(modifies && straight && shoki))
    return layFreshRun(ctx, sheet, piece, straight, zum, stretch, orient, size, list, mode, runKind, passed,
                       drawRequest,
                       sysKind, usage, figKind);
  return StraightReshape(ctx, sheet, piece, stretch, orient, shoki, runKind, equip, figKind, groupAttr)
      .Build(mode, reshape, doLinkCheck, jointInfo);
}

B_FigNode* acmdRouteRebuildPiece(const tagACD_RootPointState& point, BGB_CSheet*, tagRVCT3* line, tagRPT3*,
                                 tagACD_RouteSize*, int, int, int, int) {
  if (!line) return nullptr;
  B_FigNode* piece = point.curStraight;
  if (!piece || !bfigIsAlive(piece) || bobjSend(piece, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) return nullptr;
  tagRVCT3 axis;
  if (!axisOf(piece, &axis)) return nullptr;
  auto at = [](const tagRPT3& a, const tagRPT3& b) { return segLen({a, b}) < kLenTol; };
  tagRPT3 far;
  if (at(axis.e, line->s)) far = axis.s;
  else if (at(axis.s, line->s)) far = axis.e;
  else return nullptr;
  // The new end must stay beyond the far end, on the piece's line.
  const tagRPT3 u = unitDir({far, line->s});
  const tagRPT3 v{line->e.x - far.x, line->e.y - far.y, line->e.z - far.z};
  const double t = u.x * v.x + u.y * v.y + u.z * v.z;
  if (t < kLenTol || segLen({along(far, u, t), line->e}) >= kLenTol) return nullptr;
  *line = {far, line->e};
  return piece;
}

void acmdRouteExtendStraight(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagACD_RootMember* member,
                             tagACD_RouteSize* size, tagRVCT3 stretch, int runKind, int passed, int mode) {
  if (!member || member->state == 2 || member->state == 3) return;
  if ((runKind == ACD_RUN_RECT && member->runKind == ACD_RUN_ROUND) ||
      (runKind == ACD_RUN_ROUND && member->runKind == ACD_RUN_RECT))
    return;
  if (mode != 0 && mode != 3) return;
  B_FigNode* piece = ctx.data->curStraight;
  BGB_CSheet* s = piece && bfigIsAlive(piece) ? bfigGetNodeSheet(piece) : sheet;
  tagRVCT3 copy = stretch;
  B_CListForm scratch;
  acmdRouteMakeStraightRun(ctx, s ? s : sheet, piece, &copy, &member->axisVectors.axisUp, size, &scratch, 0, runKind,
                           passed, 0, 1, -1,
                           -1, FIG_KIND_MEMBER, 1, member->groupAttr, 1);
}
