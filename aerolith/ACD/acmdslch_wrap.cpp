// "slchang" step 501: the beam wrap (see acmdslch_wrap.h).
#include "acmdslch_wrap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ACC_FigNode.h"
#include "ACC_RecInit.h"
#include "acd_slch.h"
#include "acmdslch_rise.h"
#include "bpg_placegroup.h"
#include "bzicreate.h"
#include "codekit.h"
#include "corekit.h"
#include "figattrchange.h"
#include "figplace.h"
#include "geomkit.h"
#include "ventui.h"
#include "figstore.h"
#include "framekit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "zbzi.h"
#include "zfg_hgroupconn.h"
#include "zfg_reibai.h"

namespace {

constexpr const char* kWrapCode = "DDCTD01HAL";

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
bool straight(B_FigNode* n) { return bobjSend(n, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) == 1; }

void say(unsigned key) {
  bmsgSet(key, 4, nullptr, 0);
  bmsgDispMsgBox(0);
}

tagRPT3 mul(const tagRPT3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dist(const tagRPT3& a, const tagRPT3& b) { return a.Sub(b).Length(); }

// A creation record for a part of the code in the section w x h on the sheet of `model`, in the
// usage of `usageOf` (of `model` when null).
void makeRecord(B_FigNode* model, const char* code, int16_t w, int16_t h, tagACD_BziCreateParm* rec,
                tagACD_BziAttrRec* attr, B_FigNode* usageOf = nullptr) {
  BGB_CSheet* sheet = accNodeSheet(model);
  accInitSettingsParm(rec);
  accBziAttrRecInit(attr);
  accCopyAgbSettings(attr);
  for (auto& p : attr->wh) p[0] = static_cast<uint16_t>(w), p[1] = static_cast<uint16_t>(h);
  Z_CBziComn c(usageOf ? usageOf : model);
  attr->sysKind = c.GetBziYotoGrp();
  if (attr->sysKind < 6) attr->usage[attr->sysKind] = c.GetBziYoto();
  lstrCopyField(rec->code, code, sizeof(rec->code) - 1);
  rec->zum = sheet ? sheet->zum : nullptr;
  rec->shoki = sheet ? ZGB_sCSys.GetShoki(sheet->zum) : nullptr;
  rec->attr = attr;
  rec->sheet = sheet;
  rec->drawStyle = c.GetTanFuku();
}

// The unit level direction of a straight's axis (from its first end to its second); false for one
// that is not level.
bool levelAxis(B_FigNode* n, tagRPT3* u) {
  Z_CBziComn bzi(n);
  tagRPT3 a{}, b{};
  if (!bzi.GetVectPoi(0, &a) || !bzi.GetVectPoi(1, &b)) return false;
  const double plan = std::hypot(b.x - a.x, b.y - a.y);
  if (lfigCmpr0D(plan) <= 0 || lfigCmpr0D(b.z - a.z) != 0) return false;
  *u = {(b.x - a.x) / plan, (b.y - a.y) / plan, 0};
  return true;
}

// One outer end of the stretch: the member's port there, its point, the straight joined to it
// and that straight's port at the joint.
struct OuterEnd {
  B_FigNode* member = nullptr;
  int port = -1;
  tagRPT3 at{};
  B_FigNode* neighbour = nullptr;
  int hisPort = -1;
};

// The end of `member` that is not joined to `inner` (the first of its two ends when inner is
// null and `which` is 0, the second when 1).
bool outerEnd(B_FigNode* member, B_FigNode* inner, int which, OuterEnd* out) {
  Z_CBzi bzi(member, 1);
  int port = -1;
  if (!inner) {
    port = which;
  } else {
    for (int p = 0; p < 2 && port < 0; ++p) {
      bool toInner = false;
      for (int c = 0; c < bzi.GetConnectNum(); ++c)
        if (bzi.GetConnectOwnNo(c) == p && bzi.GetConnectNode(c) == inner) toInner = true;
      if (!toInner) port = p;
    }
  }
  if (port < 0 || bzi.GetCtrPos(port, &out->at) != 1) return false;
  out->member = member;
  out->port = port;
  for (int c = 0; c < bzi.GetConnectNum(); ++c)
    if (bzi.GetConnectOwnNo(c) == port) {
      out->neighbour = bzi.GetConnectNode(c);
      out->hisPort = bzi.GetConnectCtrNo(c);
    }
  return out->neighbour && alive(out->neighbour) && acdSlchIsMember(out->neighbour) && straight(out->neighbour);
}

// The leg of the member's right-angle elbow (the fitting code its usage names) in the section:
// how far the host's elbow reaches from its corner along a run. The section height when the host
// outlines no elbow.
double elbowLeg(B_FigNode* member, const char* elbowCode, int16_t w, int16_t h) {
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  makeRecord(member, elbowCode, w, h, &rec, &attr);
  // The corner at the origin, the first run along -x, the second up.
  rec.segCount = 2;
  rec.start = {0, 0, 0};
  rec.pts[0] = {-10000, 0, 0};
  rec.pts[1] = {0, 0, 10000};
  ZFG_PreBziQuery q;
  q.parm = &rec;
  double leg = h;
  if (bobjSendStatic(member->kind & 0xFFFF, rec.sheet, ZFG_MSG_PRE_BZI, &q) == 0) {
    if (zfigPrePointCount(&q.points) > 0) {
      const tagRPT3 e = *zfigPrePoint(&q.points, 0);
      if (lfigCmpr0D(dist(e, {0, 0, 0})) > 0) leg = dist(e, {0, 0, 0});
    }
    zfigPrePointsFree(&q.points);
  }
  return leg;
}

// The leg the bend takes out of the outer straight of length d: the elbow's leg when the straight
// holds two of them, half the straight when it holds two half heights, else half the height.
double legFor(double d, double elbow, double halfHeight) {
  if (d >= 2 * elbow) return elbow;
  if (d >= 2 * halfHeight) return d / 2;
  return halfHeight;
}

// The length of a straight's axis.
double lengthOf(B_FigNode* n) {
  Z_CBziComn bzi(n);
  tagRPT3 a{}, b{};
  bzi.GetVectPoi(0, &a);
  bzi.GetVectPoi(1, &b);
  return dist(a, b);
}

// How a member is drawn: its colour, line type and line width, and its member colours and line
// widths (each group only when it has one).
struct MemberLook {
  bool have = false;
  uint32_t color = 0;
  int32_t lineType = 0, lineWidth = 0;
  int32_t widthCount = 0, colourCount = 0;
  ZBA_LineWidth widths{};
  ZBA_Color colours{};
};

MemberLook lookOf(B_FigNode* member) {
  MemberLook look;
  B_CFormVctPt form;
  if (bobjGetForm(member, &form) != 1) return look;
  look.have = true;
  look.color = form.color;
  look.lineType = form.lineType;
  look.lineWidth = form.lineWidth;
  ZFG_BziAttrQuery q;
  q.code = BZA_LINE_WIDTH;
  if (bobjSend(member, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.count > 0) {
    look.widthCount = q.count;
    std::memcpy(look.widths.width, q.lineWidth, sizeof look.widths.width);
  }
  zfigBziAttrQueryFree(&q);
  q.code = BZA_COLOR;
  if (bobjSend(member, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.count > 0) {
    look.colourCount = q.count;
    std::memcpy(look.colours.color, q.color, sizeof look.colours.color);
  }
  zfigBziAttrQueryFree(&q);
  return look;
}

// The new part is drawn as the member it replaces.
void takeLook(B_FigNode* part, const MemberLook& look) {
  if (!look.have) return;
  BFG_AttrChange change;
  change.flags = BFG_ATTR_COLOR | BFG_ATTR_LINE_TYPE | BFG_ATTR_LINE_WIDTH;
  change.attr.color = look.color;
  change.attr.lineType = look.lineType;
  change.attr.lineWidth = look.lineWidth;
  bobjSend(part, FIG_MSG_SET_ATTR, &change);
  auto write = [part](int16_t group, void* block) {
    int32_t flag = 1;
    ZFG_BziAttrQuery w;
    w.code = group;
    w.count = 1;
    w.flags = &flag;
    w.data = block;
    bobjSend(part, ZFG_MSG_ATTR_WRITE, &w);
    w.data = nullptr;   // the caller's block
  };
  MemberLook copy = look;
  if (look.widthCount > 0) write(BZA_LINE_WIDTH, &copy.widths);
  if (look.colourCount > 0) write(BZA_COLOR, &copy.colours);
}

}  // namespace

int acmdSlchIsWrapPart(B_FigNode* node) {
  if (!alive(node) || !acdSlchIsMember(node)) return 0;
  char code[16] = {};
  return Z_CBziComn(node).GetBuzaiCode(code) == 1 && std::strcmp(code, kWrapCode) == 0 ? 1 : 0;
}

bool acmdSlchWrapCheck(const std::vector<B_FigNode*>& stretch) {
  tagRPT3 first{};
  bool have = false;
  for (B_FigNode* n : stretch) {
    Z_CBzi bzi(n, 1);
    tagRPT3 u{};
    bool ok = alive(n) && acdSlchIsMember(n) && bzi.IsRectDuct() && straight(n) && levelAxis(n, &u);
    if (ok && have) ok = std::fabs(std::fabs(u.x * first.x + u.y * first.y) - 1) < 1e-9;
    if (!ok) {
      say(ACD_SLCH_MSG_NO_WRAP);
      return false;
    }
    if (!have) first = u, have = true;
  }
  if (!have) say(ACD_SLCH_MSG_NO_WRAP);
  return have;
}

int acmdSlchBeamWrap(const std::vector<B_FigNode*>& stretch, double dz) {
  if (stretch.empty()) return 1;
  B_FigNode* a = stretch.front();
  B_FigNode* b = stretch.back();
  OuterEnd e1, e2;
  const bool one = stretch.size() == 1;
  // A wrap needs a straight at both outer ends, and a level to go to other than the stretch's
  // own (a wrap that neither rises nor falls passes no beam): else it is refused and said.
  if (!outerEnd(a, one ? nullptr : stretch[1], 0, &e1) || !outerEnd(b, one ? nullptr : stretch[stretch.size() - 2], 1, &e2) ||
      lfigCmpr0D(dz) == 0) {
    say(ACD_SLCH_MSG_NO_WRAP);
    return 1;
  }
  // The bends are the right-angle elbows of the first member's usage, as the drawing's part tables
  // name them: a usage without one ends the work unsaid.
  char elbowCode[13] = {};
  if (!acmdSlchGetFittingCode(a, elbowCode) || !elbowCode[0]) return 1;
  Z_CBzi za(a, 1);
  const int16_t w = za.GetDdctSizeW(0), h = za.GetDdctSizeH(0);
  const double elbow = elbowLeg(a, elbowCode, w, h), hh = h / 2.0;
  // From the first outer end toward the last, along the stretch.
  const double run = std::hypot(e2.at.x - e1.at.x, e2.at.y - e1.at.y);
  if (lfigCmpr0D(run) <= 0) {
    say(ACD_SLCH_MSG_NO_WRAP);
    return 1;
  }
  const tagRPT3 u{(e2.at.x - e1.at.x) / run, (e2.at.y - e1.at.y) / run, 0};
  const double d1 = lengthOf(e1.neighbour), d2 = lengthOf(e2.neighbour);
  const double leg1 = legFor(d1, elbow, hh), leg2 = legFor(d2, elbow, hh);
  // Each outer straight must keep some length once its bend's leg is taken from it.
  if (lfigCmpr0D(d1 - leg1) <= 0 || lfigCmpr0D(d2 - leg2) <= 0) {
    say(ACD_SLCH_MSG_NO_WRAP);
    return 1;
  }
  const tagRPT3 s1 = e1.at.Sub(mul(u, leg1)), s2 = e2.at.Add(mul(u, leg2)), up{0, 0, dz};
  // The outer straights end where the wrap begins.
  if (Z_CBzi(e1.neighbour, 1).ChknStretch(e1.hisPort, &s1) != 0 || Z_CBzi(e2.neighbour, 1).ChknStretch(e2.hisPort, &s2) != 0) {
    say(ACD_SLCH_MSG_NO_WRAP);
    return 1;
  }
  // The stretch gives way to the wrap, which takes the usage and the look of the stretch's first
  // member.
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  makeRecord(e1.neighbour, kWrapCode, w, h, &rec, &attr, a);
  const MemberLook look = lookOf(a);
  for (B_FigNode* n : stretch)
    if (alive(n)) bobjDelete(n, 0);
  const tagRPT3 pts[6] = {s1, e1.at, e1.at.Add(up), e2.at.Add(up), e2.at, s2};
  rec.segCount = 5;
  rec.start = pts[0];
  for (int k = 1; k < 6; ++k) rec.pts[k - 1] = pts[k];
  rec.pts[5] = pts[5].Add({0, 0, 1});
  BPG_CPlaceGroup::Instance()->SetMode(0);
  ZFG_CBziCreateNormal creator(e1.neighbour->kind & 0xFFFF, rec.sheet, &AGB_sCSys.block, rec.shoki);
  B_FigNode* wrap = creator.BziCreate(&rec);
  // A part the host refuses to make ends the work unsaid; the caller winds the drawing back.
  if (!wrap) return 1;
  takeLook(wrap, look);
  // The wrap joins the placement group and the hidden group of the straight it starts from (the
  // members it replaces are gone).
  BFG_CConnectMng connections;
  connections.Begin();
  bpgPlaceGroupAttrAdd(e1.neighbour, wrap);
  auto* hidden = new ZFG_CSetHGroupConnect;
  hidden->Set(e1.neighbour, 0);
  hidden->Add(wrap);
  bfigConnectTblEntry(hidden, 1);
  connections.End();
  for (B_FigNode* n : {e1.neighbour, e2.neighbour, wrap}) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  // A wrap that did not join both straights is said; the change stays made.
  if (Z_CBziComn(wrap).GetConnectNum() != 2) say(ACD_SLCH_MSG_JOINT_CHANGED);
  return 0;
}
