// "bteijak", step 501: cuts one straight duct or pipe run into pieces of a standard length. The
// user picks a straight; its whole run of straights in line is taken, the dialog "定尺長設定"
// asks for the length, and the cuts are previewed. The choice key steps through the three ways
// of dividing (whole pieces and a shorter last one; whole pieces reaching past the run's end;
// whole pieces only) and, back at the first, changes the end that moves; the pattern key lays
// the pieces from the other end. Enter replaces the run's straights by the pieces, moves the end
// fitting (with the route beyond it) where the run's length changes, joins everything again and
// puts the omission marks of the old straights back on the pieces that they lie on.
#include "AcmdBtei.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "ACC_FigNode.h"
#include "aclLinkChknBziBokiDraw.h"
#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACD_BsdLib.h"
#include "ACD_TeijakLenDlg.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "Acmdrolb.h"
#include "bform.h"
#include "brubbertext.h"
#include "bziattr.h"
#include "codekit.h"
#include "corekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "lschk.h"
#include "member_msgs.h"
#include "partengine.h"
#include "stepkit.h"
#include "ventlib.h"
#include "zbzi.h"
#include "zomt.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdBtei");

// ---- the cut and the small helpers -----------------------------------------------------------

tagACD_TeijakCut acdTeijakCut(double total, double unit, int mode) {
  tagACD_TeijakCut c;
  if (!(unit > 0) || !(total > 0)) return c;
  constexpr double kRest = 0.0002;
  const double whole = std::floor((total + kRest) / unit);
  double rest = total - whole * unit;
  if (rest <= kRest) rest = 0;
  c.pieces.assign(static_cast<size_t>(whole), unit);
  if (rest == 0) return c;
  switch (mode) {
    case 1:
      c.pieces.push_back(unit);
      c.shift = unit - rest;
      break;
    case 2: c.shift = -rest; break;
    default: c.pieces.push_back(rest); break;
  }
  return c;
}

tagACD_TeijakCut acdTeijakMasterCut(std::vector<double> pieces, const int16_t* table, double unit, int mode) {
  tagACD_TeijakCut c;
  c.pieces = std::move(pieces);
  if (c.pieces.empty() || !table || !(unit > 0) || mode == 0) return c;
  const double last = c.pieces.back();
  for (int i = 0; i < ABZ_LSUN_COUNT && table[i] != 0; ++i)
    if (lfigCmpr1D(last, table[i] * unit) == 0) return c;
  if (mode == 1 && table[0] > 0) {
    c.shift = table[0] * unit - last;
    c.pieces.back() = table[0] * unit;
  } else if (mode == 2) {
    c.shift = -last;
    c.pieces.pop_back();
  }
  return c;
}

std::string acdTeijakMasterKind(const std::string& kind) {
  if (kind == "PFLS" || kind == "PFLW") return "PFLG";
  if (kind == "PFS2" || kind == "PFW2") return "PFL2";
  return kind;
}

int acdTeijakMemberKind(uint8_t usageGroup) {
  switch (usageGroup) {
    case 0: return 3;
    case 2: return 1;
    case 3: return 2;
    default: return 0;
  }
}

tagRPT* acdPt2Divide(const tagRPT* p, tagRPT* out, const tagRPT* q, double a, double b) {
  if (lfigCmpr0D(a + b) == 0) {
    *out = *q;
    return out;
  }
  *out = {(a * q->x + b * p->x) / (a + b), (a * q->y + b * p->y) / (a + b)};
  return out;
}

tagRSEG* acdSeg2DivideEnd(const tagRSEG* seg, tagRSEG* out, double a, double b) {
  const tagRSEG in = *seg;
  out->s = in.s;
  acdPt2Divide(&in.s, &out->e, &in.e, a, b);
  return out;
}

namespace {

constexpr int32_t kDialogOk = bcdRedraw(bcdTake(2));   // taken; the next input is the preview's
constexpr int32_t kRedrawStay = bcdRedraw(BCD_ASK_AGAIN);   // the same input again, redrawn
constexpr int32_t kBackTwo = 0x082FFFFE;
constexpr int32_t kConfirm = bcdMove(1);
constexpr uint32_t kChoiceKey = 0x90001;
constexpr uint32_t kPatternKey = 0x50001;
constexpr uint32_t kEnter = 0x400;
constexpr uint32_t kDrawingGone = 0x2103000F;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
double dist(const tagRPT3& a, const tagRPT3& b) { return lfig3dLengPtPt(&a, &b); }
tagRPT3 along(const tagRPT3& p, const tagRPT3& u, double d) { return {p.x + u.x * d, p.y + u.y * d, p.z + u.z * d}; }

tagACD_TeijakSet s_set;
B_FigNode* s_picked = nullptr;
int16_t s_zid = 0;
bool s_highlighted = false;
int16_t s_savedLength[3] = {-1, -1, -1};   // per member kind 1, 2, 3
int32_t s_savedMaster[2] = {0, 0};          // kinds 1 and 3, kind 2

// The run of the picked straight: its straights from the first end to the second, the far points
// and the member joined beyond each far end (null at a free end).
struct Run {
  std::vector<B_FigNode*> members;
  tagRPT3 end[2];
  B_FigNode* endFig[2] = {nullptr, nullptr};
  double length = 0;
};

// The member joined to `m` at the port that lies at `p`, or null.
B_FigNode* joinedAt(B_FigNode* m, const tagRPT3& p) {
  Z_CBzi part(m, 1);
  for (int i = 0; i < part.GetConnectNum(); ++i) {
    B_FigNode* o = part.GetConnectNode(i);
    const int own = part.GetConnectOwnNo(i);
    tagRPT3 q{};
    if (o && own >= 0 && part.GetVectPoi(own, &q) && dist(q, p) < 0.01) return o;
  }
  return nullptr;
}

bool runOf(B_FigNode* member, Run* run) {
  ZFG_BziLinkInfo info;
  if (!alive(member) || bobjSend(member, ZFG_MSG_LINK_INFO, &info) != 0) return false;
  std::vector<B_FigNode*> linked(info.linked, info.linked + info.linkedCount);
  size_t before = 0;
  if (info.tapLinked[0]) {
    auto it = std::find(linked.begin(), linked.end(), info.tapLinked[0]);
    before = it == linked.end() ? 0 : static_cast<size_t>(it - linked.begin()) + 1;
  }
  run->members.assign(linked.begin(), linked.begin() + long(before));
  run->members.push_back(member);
  run->members.insert(run->members.end(), linked.begin() + long(before), linked.end());
  run->end[0] = info.pt[0];
  run->end[1] = info.pt[1];
  zfigBziLinkInfoFree(&info);
  run->endFig[0] = joinedAt(run->members.front(), run->end[0]);
  run->endFig[1] = joinedAt(run->members.back(), run->end[1]);
  run->length = dist(run->end[0], run->end[1]);
  return run->length > 0;
}

// A length of the settings or the dialog in the sheet's units.
double toSheet(BGB_CSheet* sheet, double v) { return accScaleByView3(v, sheet); }


// The lengths the part engine cuts the run into at the pipe master's lengths.
std::vector<double> masterLengths(B_FigNode* member, const tagRPT3& a, const tagRPT3& b) {
  B_CAEAR<double> out(10, 1);
  tagRVCT3 line{a, b};
  std::vector<double> v;
  if (acmdRouteSplitMemberLengths(member, line, &out) == 1)
    for (uint32_t i = 0; i < out.GetSize(); ++i) v.push_back(*out.GetAt(i));
  return v;
}

tagACD_TeijakPlan planOf(const Run& run) {
  tagACD_TeijakPlan p;
  BGB_CSheet* sheet = accNodeSheet(s_picked);
  const int from = s_set.reverse ? 1 : 0;
  const tagRPT3 p0 = run.end[from], p1 = run.end[1 - from];
  const tagRPT3 u = {(p1.x - p0.x) / run.length, (p1.y - p0.y) / run.length, (p1.z - p0.z) / run.length};
  tagACD_TeijakCut cut;
  s_set.lengthUsed = s_set.dialogLength;
  if (s_set.referMaster) {
    // The master's lengths of the member's pipe kind and first size decide the last piece.
    char code[16] = {};
    zfigBziGetBziCode(s_picked, code);
    const std::string own(code, strnlen(code, sizeof code));
    AbzPipeInf inf(code);
    const bool table = own.size() >= 8 &&
                       inf.SetLsunTbl(acdTeijakMasterKind(own.substr(4, 4)).c_str(), Z_CBzi(s_picked, 1).GetPipeSize(0)) == 1;
    cut = acdTeijakMasterCut(masterLengths(s_picked, p0, p1), table ? inf.GetLsunTbl() : nullptr, toSheet(sheet, 1.0),
                             s_set.mode);
    if (table && inf.GetLsunTbl()[0] > 0) s_set.lengthUsed = inf.GetLsunTbl()[0];
  } else {
    cut = acdTeijakCut(run.length, toSheet(sheet, s_set.dialogLength), s_set.mode);
  }
  // The end that moves: the division's far end, or its start end (the pieces then shift back).
  const bool farMoves = (s_set.movingEnd == 1) != (s_set.reverse != 0);
  const double back = farMoves ? 0 : cut.shift;
  tagRPT3 at = along(p0, u, -back);
  for (double len : cut.pieces) {
    const tagRPT3 e = along(at, u, len);
    p.pieces.emplace_back(at, e);
    at = e;
  }
  if (cut.shift != 0) {
    p.moved = farMoves ? run.endFig[1 - from] : run.endFig[from];
    const double d = farMoves ? cut.shift : -cut.shift;
    p.shift = {u.x * d, u.y * d, u.z * d};
  }
  p.start = p.pieces.empty() ? p0 : p.pieces.front().first;
  p.lastEnd = p.pieces.empty() ? p0 : p.pieces.back().second;
  p.zid = static_cast<uint16_t>(s_zid);
  p.valid = true;
  return p;
}

void highlight(const Run& run, bool on) {
  const uint32_t mode = on ? 0x40004 : 0x40000;
  for (B_FigNode* m : run.members)
    if (alive(m)) bdspVivid(m, mode, 0);
  for (B_FigNode* f : run.endFig)
    if (alive(f)) bdspVivid(f, mode, 0);
}

}  // namespace

void acdTeijakHighlightRun(int restore) {
  if (!s_highlighted || !alive(s_picked) || !bclbZidExistChk(s_zid)) {
    s_highlighted = false;
    return;
  }
  Run run;
  if (runOf(s_picked, &run)) highlight(run, restore == 0);
  // Restored, the run is highlighted again by the next preview.
  if (restore) s_highlighted = false;
}

int acdTeijakDivide(B_FigNode* member, B_CListForm* preview, std::vector<B_CFormString>* labels, int reverse) {
  Run run;
  if (!alive(member) || !preview || !runOf(member, &run)) return -1;
  s_set.reverse = reverse;
  if (!s_highlighted) {
    highlight(run, true);
    s_highlighted = true;
  }
  const tagACD_TeijakPlan plan = planOf(run);
  B_CListForm& list = *preview;
  BGB_CSheet* sheet = accNodeSheet(s_picked);
  const double unit = toSheet(sheet, 1.0);
  const tagB_STRING style = BGB_sCSys.word.GetStringAttr(3);
  for (const auto& [a, b] : plan.pieces) {
    B_CFormVctPt f;
    f.Add(a);
    f.Add(b);
    list.Entry(f);
    // The piece's length in real units, as "<length>L", centred along the piece; a piece that
    // points to the left has its text turned by a half so that it still reads upright.
    const double u = lfig3dLengPtPt(&a, &b);
    char text[32];
    std::snprintf(text, sizeof text, "%dL", static_cast<int>(lcalcRoundDouble(unit > 0 ? u / unit : u, 0)));
    tagRPT s{a.x, a.y}, e{b.x, b.y};
    double angle = lfigGetPtPtAng(&s, &e);
    if (angle > 95 && angle < 275) {
      std::swap(s, e);
      angle = angle < 180 ? angle + 180 : angle - 180;
    }
    const double along = lfigLengPtPt(&s, &e);
    const double w = std::strlen(text) * (style.width * style.ratio / 100.0) * 0.5;
    const double m = (along - w) * 0.5;
    B_CFormString label(text);
    label.str = style;
    label.str.angle = angle;
    label.str.x = along > 0 ? s.x + (e.x - s.x) / along * m : s.x;
    label.str.y = along > 0 ? s.y + (e.y - s.y) / along * m : s.y;
    if (labels) labels->push_back(label);
  }
  // The end fitting that moves, in its new place.
  B_CFormVctPt moved;
  if (alive(plan.moved) && bobjGetForm(plan.moved, &moved) == 1) {
    B_CFormVctPt f;
    for (const tagRPT3& q : moved.Points()) f.Add({q.x + plan.shift.x, q.y + plan.shift.y, q.z + plan.shift.z});
    list.Entry(f);
  }
  return 0;
}

int acmdBteijakPreview(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  B_CListForm list;
  std::vector<B_CFormString> labels;
  if (!s_picked || acdTeijakDivide(s_picked, &list, &labels, s_set.reverse) == -1) return -1;
  if (list.GetEntryNum() > 0 || !labels.empty())
    brubberDrawText(s_zid, &list, labels.data(), static_cast<int>(labels.size()));
  return 0;
}

int acdTeijakPrepareDialog(ACD_TeijakLenDlg* dlg, B_FigNode* member) {
  const int kind = acdTeijakMemberKind(Z_CBzi(member, 1).GetBziYotoGrp());
  const ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(bfigGetNodeZum(member));
  int16_t len = 0;
  if (kind >= 1 && kind <= 3) {
    len = s_savedLength[kind - 1];
    if (len == -1 && shoki)
      len = kind == 1 ? shoki->general.stdLenRect : kind == 2 ? shoki->general.stdLenRound : shoki->general.stdLenPipe;
  }
  dlg->m_length = len > 0 ? static_cast<uint32_t>(len) : 0;
  if (kind == 3) {
    const int32_t saved = s_savedMaster[0];
    dlg->m_referMaster = saved ? saved == 1 : (shoki && shoki->general.pipeLenFromMaster == 1);
  } else {
    dlg->m_hideMaster = 1;
    dlg->m_referMaster = 0;
  }
  return kind;
}

namespace {

// Translates the figure and everything joined beyond it (not the run's own straights) by v;
// nothing is moved when that route holds equipment. The figures moved.
std::vector<B_FigNode*> shiftWithRoute(B_FigNode* start, const tagRPT3& v, const std::vector<B_FigNode*>& keep) {
  std::vector<B_FigNode*> seen{start}, todo{start};
  while (!todo.empty()) {
    B_FigNode* n = todo.back();
    todo.pop_back();
    if ((n->kind & 0xFFFF) == 0x120) return {};
    Z_CBzi part(n, 1);
    for (int i = 0; i < part.GetConnectNum(); ++i) {
      B_FigNode* o = part.GetConnectNode(i);
      if (!alive(o) || std::find(seen.begin(), seen.end(), o) != seen.end() ||
          std::find(keep.begin(), keep.end(), o) != keep.end())
        continue;
      seen.push_back(o);
      todo.push_back(o);
    }
  }
  tagRPT3 d = v;
  for (B_FigNode* n : seen) bobjSend(n, FIT_MSG_MOVE_PART, &d);
  return seen;
}

// The division carried out; false when the end could not be moved or the annotations of the
// chain could not be drawn again.
bool execute() {
  Run run;
  if (!alive(s_picked) || !runOf(s_picked, &run)) return true;
  highlight(run, false);
  s_highlighted = false;
  const tagACD_TeijakPlan plan = planOf(run);
  ACC_CMainDataGuard guard(0, 1);
  // The omission marks of the whole run, put back on the pieces they lie on.
  Z_COmitBziGetLinkAttr marks;
  for (B_FigNode* m : run.members) {
    Z_COmitBziGetLinkAttr one;
    if (bobjSend(m, ZFG_MSG_OMIT_LINK_ATTR, &one) == 0)
      for (int i = 0; i < one.GetSize(); ++i) marks.Add(one[i]);
  }
  B_FigNode* tpl = run.members.front();
  std::vector<B_FigNode*> pieces;
  for (const auto& [a, b] : plan.pieces) {
    B_FigNode* piece = acdCreateStraightPiece(tpl, a, b);
    if (!piece) break;
    pieces.push_back(piece);
  }
  for (B_FigNode* m : run.members)
    if (alive(m)) bobjDelete(m, 0);
  bool moved = true;
  std::vector<B_FigNode*> shifted;
  if (plan.moved && alive(plan.moved) && (plan.shift.x != 0 || plan.shift.y != 0 || plan.shift.z != 0)) {
    shifted = shiftWithRoute(plan.moved, plan.shift, pieces);
    moved = !shifted.empty();
  }
  for (B_FigNode* p : pieces) {
    zfigSetBziSetugoInfo(p, 0, 0, nullptr, nullptr);
    if (marks.GetSize() > 0) zomtSubOmitHide(p, &marks, 1, 0);
  }
  for (B_FigNode* n : shifted)
    if (alive(n)) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  // The annotations of the chain drawn again: those of the run's old members go onto the pieces.
  const bool redrawn = pieces.empty() || !alive(pieces.front()) || aclLinkChknBziBokiDraw(pieces.front(), 0, nullptr, 0) != 0;
  return moved && redrawn;
}

// A straight piece of a rectangular duct, a pipe, or a round duct (not a flexible duct).
int acmdBteijakPickFilter(B_FigNode* node, void*) {
  if (!alive(node) || bobjSend(node, ZFG_MSG_IS_ISOMETRIC, nullptr) == 1) return 0;
  ZBA_Basic b{};
  if (!acmdQueryAttr(node, BZA_BASIC, &b) || bobjSend(node, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) return 0;
  const uint16_t family = b.kind & 0xF000;
  if (family == BZA_FAM_RECT || family == BZA_FAM_PIPE) return 1;
  return family == BZA_FAM_ROUND && bobjSend(node, ZFG_MSG_IS_ROUND_MEMBER, nullptr) == 1 ? 1 : 0;
}

}  // namespace

int acmdBteijakPickCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x500, 1);
  BGB_sCSel.SetSelCheckFunc(0, &acmdBteijakPickFilter, 1);
  if (rec && rec->inputItems && rec->curInput >= 0 && rec->curInput < rec->inputCount)
    rec->inputItems[rec->curInput].words[4] = 0;
  return 0;
}

int acmdBteijakCheckPick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->inputItems) return BCD_CB_REFUSE;
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  B_FigNode* n = it.node;
  if (!bclbZidExistChk(it.zid) || !alive(n) || (n->kind & 0xFFFF) != 0x500) return BCD_CB_REFUSE;
  Z_CBzi part(n, 1);
  const uint32_t f = part.GetFlag();
  const bool pipe = (f & 0x8) && !(f & 0x29000);
  if (!pipe && !part.IsRectDuct() && !part.IsRoundDuct()) return BCD_CB_REFUSE;
  if (bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) return BCD_CB_REFUSE;
  s_picked = n;
  s_zid = it.zid;
  return 0;
}

namespace {

AcmdStepTables<3> s_tables;

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_bteijak, 0x240, {.selMode = 1},
                      {{.kind = 4, .guidance = 0x4410, .selMode = 1, .selCond = &acmdBteijakPickCond,
                        .pickFilter = &acmdBteijakCheckPick},
                       {.guidance = 0x4411},
                       {.guidance = 0x4411}}, s_tables);
  return w;
}();

// Input 0 taken: the dialog over the main frame, then the first preview.
int32_t askLength() {
  s_set.mode = 0;
  s_set.movingEnd = 1;
  s_set.reverse = 0;
  s_highlighted = false;
  if (!alive(s_picked)) return BCD_CB_REFUSE;
  ACD_TeijakLenDlg dlg(bwndGetMainFrame());
  const int kind = acdTeijakPrepareDialog(&dlg, s_picked);
  if (dlg.DoModal() != IDOK) return BCD_CB_REFUSE;
  s_set.dialogLength = static_cast<int16_t>(dlg.m_length);
  if (kind >= 1 && kind <= 3) s_savedLength[kind - 1] = s_set.dialogLength;
  if (dlg.m_hideMaster) {
    s_set.referMaster = 0;
  } else {
    s_set.referMaster = dlg.m_referMaster;
    s_savedMaster[kind == 2 ? 1 : 0] = dlg.m_referMaster ? 1 : 2;
  }
  acmdBteijakPreview(nullptr, nullptr);
  return kDialogOk;
}

}  // namespace

int acmdBteijakStep(tagBCD_IF_Item* item) {
  const int32_t keptMode = ZGB_sCSys.statusWord;
  ZGB_sCSys.statusWord = 1;
  struct Restore {
    int32_t v;
    ~Restore() { ZGB_sCSys.statusWord = v; }
  } restore{keptMode};
  tagBCD_WIZD_Save* rec = &s_rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START: return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (rec->inputGiven == 0) {
        if (ev & ACMD_EVENT_CANCELLED) return end(ACMD_ANS_CANCELLED);
        return end(askLength());
      }
      if (rec->inputGiven == 1) return end(ev & ACMD_EVENT_CANCELLED ? ACMD_ANS_CANCELLED : kDialogOk - 1);
      if (rec->inputGiven == 2) {
        if (ev & kEnter) return end(kConfirm);
        if (ev == kChoiceKey) {
          s_set.mode = (s_set.mode + 1) % 3;
          if (s_set.mode == 0) s_set.movingEnd ^= 1;
          acmdBteijakPreview(nullptr, nullptr);
          return end(kRedrawStay);
        }
        if (ev == kPatternKey) {
          s_set.reverse = !s_set.reverse;
          acmdBteijakPreview(nullptr, nullptr);
          return end(kRedrawStay);
        }
        if (ev & ACMD_EVENT_CANCELLED) {
          acdTeijakHighlightRun(1);
          return end(kBackTwo);
        }
        return end(BCD_CB_REFUSE);
      }
      break;
    case BCD_PHASE_EXEC: break;
    case BCD_PHASE_END:
      acdTeijakHighlightRun(1);
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      acdTeijakHighlightRun(1);
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME:
      if (rec->inputGiven == 2) acmdBteijakPreview(item, rec);
      return end(ACMD_ANS_RESUME);
    default: return 0;
  }
  const bool done = execute();
  s_picked = nullptr;
  bwndRedrawCmd(s_zid);
  return bclbWizdEndTrue(item, rec, ACMD_ANS_EXEC, done ? 0 : kDrawingGone, 0);
}

ACMD_STEP(bteijak, 501, acmdBteijakStep);
ACMD_STEP_SOURCE(bteijak);
