// Members hidden under their usage symbols (see zhid_bokihide.h).
#include "zhid_bokihide.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "bform.h"
#include "codekit.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "member_msgs.h"
#include "zbo_bokilayout.h"
#include "zbo_updn.h"
#include "zgb_bokistr.h"
#include "zhid_autohide.h"

namespace {

// The symbol's annotation record; false for a figure that is no annotation text.
bool recordOf(B_FigNode* symbol, ZBO_BokiRec* out) {
  // The reply block is allocated by the answering side and owned here, so it is copied out and
  // freed before returning.
  void* reply[2] = {nullptr, nullptr};
  if (!symbol || bfigIsAlive(symbol) != 1 || bfigHandleID(symbol) != 0x50070) return false;
  if (bobjSend(symbol, ZBO_MSG_LEAD_DATA, reply) != 0 || !reply[0]) return false;
  std::memcpy(out, reply[0], sizeof *out);
  std::free(reply[0]);
  return true;
}

// The stretch of the member's axis (its first two vector points) under the symbol, widened by
// the drawing's hide width on either side.
bool stretchUnder(B_FigNode* symbol, B_FigNode* member, tagRPT3* from, tagRPT3* to) {
  B_CFormVctPt axis;
  const FigData* d = hs::fig::data(symbol);
  if (bobjGetForm(member, &axis) != 1 || axis.GetNum() < 2 || !d || d->points.empty()) return false;
  const tagRPT3 a = axis.GetPt(0), b = axis.GetPt(1), p = d->points[0];
  // The length is measured in plan, so a member standing upright has none and is refused below.
  const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  if (len < 1e-9) return false;
  BGB_CZum* zum = bfigGetNodeZum(symbol);
  const double den = zum && zum->scaleDen > 0 ? zum->scaleDen : 1.0;
  // The symbol's own text box and character width: one space character is half a character wide.
  ZBO_TextBox box;
  ZBO_TextFormat format;
  if (bobjSend(symbol, ZBO_MSG_TEXT_BOX, &box) != 0 || bobjSend(symbol, ZBO_MSG_TEXT_FORMAT, &format) != 0) return false;
  const ZGB_CBoki_String_Attr strings(static_cast<const ZGB_CShoki*>(zum ? ZGB_sCSys.GetShoki(zum) : nullptr));
  // Mode 1 takes half a character width, any other mode the set distance, both times the drawing's
  // scale: a character 3 wide at 1:100 gives a gap of 150.
  const double gap = strings.GetHideSpcMode() == 1 ? format.width * den / 2 : strings.GetHideSpc() * den;
  const double half = (box.x2 - box.x1) / 2 + gap;
  // t is the foot of the symbol's point along the axis, 0 at the start and 1 at the end. With an
  // axis 1000 long, the foot at 300 and a half width of 50, the stretch runs from 0.25 to 0.35.
  // Clamping keeps it on the member, and a symbol wholly beyond an end leaves nothing to hide.
  const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (len * len);
  const double t0 = std::max(0.0, t - half / len), t1 = std::min(1.0, t + half / len);
  if (t1 - t0 < 1e-12) return false;
  auto at = [&](double u) { return tagRPT3{a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u, a.z + (b.z - a.z) * u}; };
  *from = at(t0);
  *to = at(t1);
  return true;
}

}  // namespace

int zhidBokiHideOne(B_FigNode* symbol, int mode) {
  ZBO_BokiRec rec{};
  if (!recordOf(symbol, &rec) || rec.kind != ZBO_ITEM_USAGE) return 0;
  B_FigNode* member = bfigGetConnect(symbol, ZBO_LINK_FIRST);
  if (!member || bfigIsAlive(member) != 1) return 0;
  ZOB_HidePartsParm parts;
  if (bobjSend(member, ZHID_MSG_HIDDEN_PARTS, &parts) != 0) return 0;
  const int32_t partner = static_cast<int32_t>(symbol->id);
  const size_t before = parts.parts.size();
  // The symbol's earlier parts go first, so a repeated call replaces them and does not pile them
  // up. Parts with the style flag and those of other partners stay.
  std::erase_if(parts.parts, [&](const tagZOB_HidePart& p) { return p.partner == partner && !(p.flags & ZHID_PART_STYLE); });
  bool changed = parts.parts.size() != before;
  tagZOB_HidePart part;
  // Any mode but 0 stops after the removal above, which shows the member again under this symbol.
  if (mode == 0 && rec.group == 1 && stretchUnder(symbol, member, &part.from, &part.to)) {
    part.partner = partner;
    parts.parts.push_back(part);
    changed = true;
  }
  if (changed && bobjSend(member, ZHID_MSG_WRITE_HIDDEN, &parts) != 0) return 0;
  return 1;
}

int zhidBziAutoBokiHide(const B_CAEAR<B_FigNode*>* figures, void*, int mode) {
  if (!figures) return 0;
  // One figure's result does not stop the rest, and the return value does not report it.
  for (uint32_t i = 0; i < figures->GetSize(); ++i) zhidBokiHideOne((*figures)[i], mode);
  return 1;
}
