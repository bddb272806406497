// The outline mark of drawn figures (see zco_figoutline.h).
#include "zco_figoutline.h"

#include <string>

#include "figstore.h"
#include "figstore_internal.h"
#include "forms.h"

namespace {

// Marks a closed polyline as an outline by a one-byte alternate attribute, where no attribute
// means no mark. Changing the mark needs a polyline that is closed now, while the query, which
// also serves the message and the JSON output, reads the attribute alone.
constexpr uint32_t kPolyline = 56;

void writeJson(B_FigNode* node, std::string& o) {
  if (ZCO_CFigOutLine::IsOutLine(node)) o += ",\"outline\":1";
}

int onIsOutline(B_FigNode* node, uint32_t, void*) { return ZCO_CFigOutLine::IsOutLine(node) ? 1 : 0; }

const bool g_json = (hs::fig::registerJsonAlternate(ZCO_ALT_OUTLINE, writeJson), true);
const bool g_msg = (hs::fig::registerMsg(ZCO_MSG_IS_OUTLINE, onIsOutline), true);

}  // namespace

BOOL ZCO_CFigOutLine::CanChgOutLine(B_FigNode* node) {
  if (!node || bfigIsAlive(node) != 1 || (bfigHandleID(node) & 0xFFFF) != kPolyline) return FALSE;
  B_CFormVctPt form;
  // The closing point repeats the first, so a triangle has four points; the ends must be equal
  // exactly, with no tolerance.
  if (!bobjGetForm(node, &form) || form.GetNum() < 4) return FALSE;
  const tagRPT3 a = form.GetPt(0), b = form.GetPt(form.GetNum() - 1);
  return a.x == b.x && a.y == b.y && a.z == b.z ? TRUE : FALSE;
}

BOOL ZCO_CFigOutLine::ChgOutLine(B_FigNode* node, int on) {
  if (!CanChgOutLine(node)) return FALSE;
  if (!on) {
    // Clearing a figure that has no mark succeeds, so switching off twice is no failure.
    BFG_AttrInfo info;
    if (bfigAttr(node, ZCO_ALT_OUTLINE, &info)) return bfigAltAttrDel(node, ZCO_ALT_OUTLINE) == 1 ? TRUE : FALSE;
    return TRUE;
  }
  const uint8_t one = 1;
  BFG_AttrInfo info;
  info.kind = ZCO_ALT_OUTLINE;
  info.length = 1;
  return bfigAltAttrAdd(node, &info, &one) == 1 ? TRUE : FALSE;
}

BOOL ZCO_CFigOutLine::IsOutLine(B_FigNode* node) {
  BFG_AttrInfo info;
  const void* p = node && bfigIsAlive(node) == 1 ? bfigAttr(node, ZCO_ALT_OUTLINE, &info) : nullptr;
  return p && info.length == 1 && *static_cast<const uint8_t*>(p) == 1 ? TRUE : FALSE;
}
