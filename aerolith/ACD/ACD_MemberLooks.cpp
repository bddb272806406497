// The look of a member and a settings entry dressed with it (see ACD_MemberLooks.h).
#include "ACD_MemberLooks.h"

#include <cstring>

#include "AcmdBEdit01.h"
#include "acd_damper.h"
#include "bob_altattr.h"
#include "bziattr.h"
#include "figstore.h"
#include "member_msgs.h"
#include "partengine.h"
#include "zbzi.h"

// Copies the look of a drawn member into the drawing settings' entry for its usage.
// acmdBChgTakeOverPipeStyle checks the member, has acdReadMemberLooks gather line type, widths,
// colours and paint, and passes them to acdDressEntry. A line type, width set or colour set that
// could not be read has a false flag, and the entry keeps its old one. The line type helpers work
// on the entry's own storage at a byte offset, so setting through them changes the entry itself.
B_CIfLineType acdShokiLineType(ZGB_CPipeYoto* entry) {
  return B_CIfLineType(reinterpret_cast<int32_t*>(reinterpret_cast<uint8_t*>(entry) + ZGB_PIPE_ENTRY_LINE_TYPE));
}

B_CIfLineType acdParmLineType(ZGB_CDuctYoto* entry) {
  return B_CIfLineType(reinterpret_cast<int32_t*>(reinterpret_cast<uint8_t*>(entry) + ZGB_DUCT_ENTRY_LINE_TYPE));
}

void acdParmLineTypeSet(ZGB_CDuctYoto* entry, B_CIfLineType value) { acdParmLineType(entry).Set(value.Get()); }

void acmdLineTypeAssign(ZGB_CPipeYoto* entry, B_CIfLineType value) { acdShokiLineType(entry).Set(value.Get()); }

tagACD_MemberLooks acdReadMemberLooks(B_FigNode* m, BOB_CAltAttrParm& alt) {
  tagACD_MemberLooks looks;
  if (!m || bfigIsAlive(m) != 1) return looks;
  // The line type: the first child that draws the member's path.
  for (int i = 0;; ++i) {
    B_FigNode* c = bfigNodeChild(m, i);
    if (!c) break;
    const uint32_t kind = bfigHandleID(c) & 0xFFFF;
    if (kind != 0x501 && kind != FIG_KIND_PATH) continue;
    B_CFormVctPt form;
    if (bobjGetForm(c, &form)) {
      looks.lineType = form.LineTypeIF().Get();
      looks.hasLineType = true;
    }
    // The search ends at the first child of these kinds even when its form cannot be read;
    // hasLineType is then not set.
    break;
  }
  // The widths (group 1304) and colours (group 1316) arrive in the query's small reply, which
  // outlives the freeing of its data block.
  auto query = [m](uint16_t group, ZFG_BziAttrQuery* q) {
    q->code = static_cast<int16_t>(group);
    const bool got = bobjSend(m, ZFG_MSG_ATTR_QUERY, q) == 0 && q->count > 0;
    zfigBziAttrQueryFree(q);
    return got;
  };
  ZFG_BziAttrQuery w, c;
  if ((looks.hasWidths = query(BZA_LINE_WIDTH, &w))) std::memcpy(looks.widths, w.lineWidth, sizeof looks.widths);
  if ((looks.hasColours = query(BZA_COLOR, &c))) std::memcpy(looks.colours, c.color, sizeof looks.colours);
  if (alt.HasPaint()) {
    looks.paint.color = alt.Paint().GetPenColor().Get();
    looks.paint.value = static_cast<int32_t>(alt.Paint().pattern);
    looks.paint.on = 1;
  }
  return looks;
}

B_CIfLineType acdEntryLineType(ZGB_CShoki* s, const tagACD_EntryFamily& f, int e) {
  return f.pipe ? acdShokiLineType(&s->pipeYoto[e]) : acdParmLineType(&s->ductYoto[e]);
}

void acdSetEntryLineType(ZGB_CShoki* s, const tagACD_EntryFamily& f, int e, int16_t type) {
  // B_CIfLineType works through a pointer to 32 bits, so the 16-bit type is widened into a local
  // that lasts for the call.
  int32_t v = type;
  if (f.pipe) acmdLineTypeAssign(&s->pipeYoto[e], B_CIfLineType(&v));
  else acdParmLineTypeSet(&s->ductYoto[e], B_CIfLineType(&v));
}

void acdDressEntry(ZGB_CShoki* s, const tagACD_EntryFamily& f, int e, int fract, const tagACD_MemberLooks& looks) {
  if (!s || !f.EntryOk(e)) return;
  ZGB_CLineWidth lw(s);
  ZGB_CBziColor bc(s);
  for (int k = 0; k < ZGB_ATTR_KINDS; ++k) {
    if (looks.hasWidths) lw.Set(f.table, k, e, fract, looks.widths[k]);
    if (looks.hasColours) bc.Set(f.pipe, k, e, looks.colours[k]);
  }
  if (looks.hasLineType) acdSetEntryLineType(s, f, e, looks.lineType);
  // The paint has no flag to guard it: a member without paint passes on the initial paint of
  // looks.
  bc.SetPaint(f.pipe, e, looks.paint);
}

void acmdBChgTakeOverPipeStyle(B_FigNode* member, ZGB_CShoki* settings) {
  char code[16] = {};
  if (!settings || !member || bfigIsAlive(member) != 1 || !zfigBziGetBziCode(member, code) || !code[0]) return;
  const int usage = Z_CBziComn(member).GetBziYoto();
  if (usage < 0) return;
  BOB_CAltAttrParm alt;
  bobjSend(member, BOB_MSG_ALT_ATTR_GET, &alt);
  const tagACD_MemberLooks looks = acdReadMemberLooks(member, alt);
  // Comes after the read, which takes the paint from alt; looks holds its own copies by then.
  alt.ClearTip();
  // Widths are kept per scale, so only those for the scale of the member's sheet are replaced.
  const int fract = settings->GetShowScaleFract(acmdDamperSheetScale(bfigGetNodeSheet(member)));
  acdDressEntry(settings, tagACD_EntryFamily(0x2000), usage, fract, looks);
}
