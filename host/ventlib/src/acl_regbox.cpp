// The register box of part registration (see acl_regbox.h).
#include "acl_regbox.h"

#include <cstring>

#include "figcode.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "forms.h"
#include "zgb_zumregist.h"

namespace {

// Finds the register box of a zum, reads the areas of its views and draws centre lines inside
// them. aclIsRegBox is the gate: the functions that take a frame go through it, so a null, dead or
// foreign figure ends in a refusal or an empty result. aclGetRegBoxView picks a view's polyline,
// aclGetSelArea turns it into a rectangle, and aclGetCompArea and aclCenterLineDraw build on that.
// The box's summary text is reached through two messages, whose handlers are registered during
// static initialisation.
constexpr uint32_t kComponent = 0x50120;
constexpr uint32_t kPolyline = 56;

// The box of a figure's own points (not of its members), as a region; false without points.
bool boxOf(B_FigNode* f, B_CEntRegion* out) {
  B_CFormVctPt form;
  if (!f || bfigIsAlive(f) != 1 || !bobjGetForm(f, &form) || form.GetNum() < 2) return false;
  tagRPT3 lo = form.GetPt(0), hi = lo;
  for (uint32_t i = 1; i < form.GetNum(); ++i) {
    const tagRPT3 p = form.GetPt(i);
    lo.x = std::min(lo.x, p.x), lo.y = std::min(lo.y, p.y), hi.x = std::max(hi.x, p.x), hi.y = std::max(hi.y, p.y);
  }
  // A figure without extent in x or y, such as a single horizontal line, encloses nothing and is
  // refused.
  if (!(hi.x > lo.x) || !(hi.y > lo.y)) return false;
  const tagRPT c[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
  out->Set(4, c);
  out->Optimize();
  return true;
}

// The summary text of a register box (its child 2): message ACL_REGBOX_MSG_TEXT_SET writes it
// from a NUL-terminated text, ACL_REGBOX_MSG_TEXT_GET reads it into a B_CFormString.
B_FigNode* textChild(B_FigNode* node) {
  B_FigNode* t = aclIsRegBox(node) ? bfigNodeChild(node, 2) : nullptr;
  // The low 16 bits of the handle id are compared with the kind, so the child may carry other bits
  // above them.
  return t && (bfigHandleID(t) & 0xFFFF) == FIG_KIND_TEXT ? t : nullptr;
}

int onTextSet(B_FigNode* node, uint32_t, void* data) {
  B_FigNode* t = textChild(node);
  if (!t || !data) return FIG_MSG_REFUSED;
  // The change is announced before the text is overwritten and the figure is touched afterwards;
  // keep this order around any further edit of the data.
  hs::fig::noteChange(t);
  // Texts longer than 4096 bytes are cut by byte count, without regard to double-byte characters.
  hs::fig::data(t)->text = std::string(static_cast<const char*>(data)).substr(0, 4096);
  hs::fig::touch(t);
  return 0;
}

int onTextGet(B_FigNode* node, uint32_t, void* data) {
  B_FigNode* t = textChild(node);
  return t && data && bobjGetFormString(t, static_cast<B_CFormString*>(data)) ? 0 : FIG_MSG_REFUSED;
}

// The handlers are registered for the whole kComponent kind, so they can be called for components
// that are not register boxes; textChild turns those away and the sender gets FIG_MSG_REFUSED.
const bool g_registered = [] {
  hs::fig::registerKindMsg(kComponent, ACL_REGBOX_MSG_TEXT_SET, onTextSet);
  hs::fig::registerKindMsg(kComponent, ACL_REGBOX_MSG_TEXT_GET, onTextGet);
  return true;
}();

}  // namespace

int aclThisZmnRegOK(int16_t zid) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  const uint8_t* flag = zum ? zgbZumRegistFlag(zum, BGB_sCSys.curEquip) : nullptr;
  // Only a flag value of exactly 1 counts as OK; an unknown zid or a missing flag gives 0.
  return flag && *flag == 1 ? 1 : 0;
}

int aclIsRegBox(B_FigNode* figure) {
  char code[64];
  // Here the whole handle id must match, not just its low 16 bits as with the children.
  if (!figure || bfigIsAlive(figure) != 1 || bfigHandleID(figure) != kComponent) return 0;
  return bfigGetPartCode(figure, code, sizeof code) && std::strcmp(code, ACL_REGBOX_CODE) == 0 ? 1 : 0;
}

B_FigNode* aclGetRegBox(int16_t zid) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  if (!zum) return nullptr;
  BFG_CWalkTop walk(zum);
  // The first box in walk order wins if the zum holds several.
  for (B_FigNode* f = walk.Current(); f; f = walk.Next())
    if (aclIsRegBox(f)) return f;
  return nullptr;
}

int aclGetRegBoxArea(B_FigNode* frame, B_CEntRegion* out) {
  tagRAREA a;
  if (!out || !aclIsRegBox(frame) || !bfigGetNodeArea(frame, &a)) return 0;
  const tagRPT c[4] = {{a.x1, a.y1}, {a.x2, a.y1}, {a.x2, a.y2}, {a.x1, a.y2}};
  out->Set(4, c);
  out->Optimize();
  return 1;
}

B_FigNode* aclGetRegBoxView(B_FigNode* frame, int view) {
  // Views count from 0; anything outside 0 to ACL_REGBOX_VIEWS - 1 is refused before it is added
  // to the child index.
  if (!aclIsRegBox(frame) || view < 0 || view >= ACL_REGBOX_VIEWS) return nullptr;
  B_FigNode* f = bfigNodeChild(frame, ACL_REGBOX_CHILD_REGION + view);
  return f && (bfigHandleID(f) & 0xFFFF) == kPolyline ? f : nullptr;
}

int aclGetSelArea(B_FigNode* frame, int view, B_CEntRegion* out) {
  if (!out) return 0;
  *out = B_CEntRegion();
  // The region was emptied beforehand, so on failure the caller does not keep an area from an
  // earlier call.
  return boxOf(aclGetRegBoxView(frame, view), out) ? 1 : 0;
}

B_CEntRegion aclGetCompArea(B_FigNode* frame) {
  B_CEntRegion out;
  bool any = false;
  tagRAREA all{0, 0, 0, 0};
  for (int v = 0; v < ACL_REGBOX_VIEWS; ++v) {
    B_CEntRegion r;
    tagRAREA a;
    if (!aclGetSelArea(frame, v, &r) || !r.GetArea(&a)) continue;
    // The first area found replaces the zero start value; otherwise the origin would be drawn in.
    // Views spanning x 100 to 200 and 250 to 300 give 100 to 300, not 0 to 300.
    if (!any) all = a;
    all = {std::min(all.x1, a.x1), std::min(all.y1, a.y1), std::max(all.x2, a.x2), std::max(all.y2, a.y2)};
    any = true;
  }
  if (!any) return out;
  const tagRPT c[4] = {{all.x1, all.y1}, {all.x2, all.y1}, {all.x2, all.y2}, {all.x1, all.y2}};
  out.Set(4, c);
  out.Optimize();
  return out;
}

void aclSetSelCnd() {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.ClearSelCheckFunc();
}

// Draws a horizontal and a vertical line through pt across the first view that contains it, and
// returns how many were created, 0 to 2.
int aclCenterLineDraw(const tagRPT& pt, int16_t zid, int) {
  B_FigNode* frame = aclGetRegBox(zid);
  if (!frame) return 0;
  for (int v = 0; v < ACL_REGBOX_VIEWS; ++v) {
    B_CEntRegion r;
    tagRAREA a;
    if (!aclGetSelArea(frame, v, &r) || !r.GetArea(&a)) continue;
    // Points on the edge count as inside. In a view of 0 to 100 by 0 to 50, the point (30, 20)
    // gives lines from (0, 20) to (100, 20) and from (30, 0) to (30, 50).
    if (pt.x < a.x1 || pt.x > a.x2 || pt.y < a.y1 || pt.y > a.y2) continue;
    BGB_CSheet* sheet = bfigGetNodeSheet(frame);
    int drawn = 0;
    for (const auto& [p, q] : {std::pair{tagRPT3{a.x1, pt.y, 0}, tagRPT3{a.x2, pt.y, 0}},
                               std::pair{tagRPT3{pt.x, a.y1, 0}, tagRPT3{pt.x, a.y2, 0}}}) {
      B_CFormVctPt line;
      line.SetDefault(kPolyline);
      line.closed = 0;
      line.Add(p);
      line.Add(q);
      if (bobjCreate(sheet, kPolyline, 5, &line, 0)) ++drawn;
    }
    // Returning here keeps a point shared by two views from being drawn twice.
    return drawn;
  }
  return 0;
}
