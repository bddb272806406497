// The look of a part inserted by "bedit" 501: the part engine draws a new part from the usage
// entry of the settings it is handed, so the member's line type, line widths, colours and body
// paint are lent to that entry of the creation's settings copy (the entry's own values kept), and
// the part comes out drawn like the run it sits in.
#include "AcmdBEdit01.h"

#include <cstring>
#include <memory>

#include "Acmdrolb.h"
#include "bziattr.h"
#include "codekit.h"
#include "figstore.h"
#include "member_msgs.h"

B_CIfLineType acdShokiLineType(ZGB_CPipeYoto* entry) {
  return B_CIfLineType(reinterpret_cast<int32_t*>(reinterpret_cast<uint8_t*>(entry) + ZGB_PIPE_ENTRY_LINE_TYPE));
}

B_CIfLineType acdParmLineType(ZGB_CDuctYoto* entry) {
  return B_CIfLineType(reinterpret_cast<int32_t*>(reinterpret_cast<uint8_t*>(entry) + ZGB_DUCT_ENTRY_LINE_TYPE));
}

void acdParmLineTypeSet(ZGB_CDuctYoto* entry, B_CIfLineType value) { acdParmLineType(entry).Set(value.Get()); }

void acmdLineTypeAssign(ZGB_CPipeYoto* entry, B_CIfLineType value) { acdShokiLineType(entry).Set(value.Get()); }

void acmdBziSounyuTakeMemberAttr(BOB_CAltAttrParm alt) {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  B_FigNode* m = w.pickNode;
  if (m && bfigIsAlive(m) == 1) {
    // The line type: the first child that draws the member's path.
    for (int i = 0;; ++i) {
      B_FigNode* c = bfigNodeChild(m, i);
      if (!c) break;
      const uint32_t kind = bfigHandleID(c) & 0xFFFF;
      if (kind != 0x501 && kind != FIG_KIND_PATH) continue;
      B_CFormVctPt form;
      if (bobjGetForm(c, &form)) w.memberLineType = form.LineTypeIF().Get();
      break;
    }
    ZFG_BziAttrQuery q;
    q.code = static_cast<int16_t>(BZA_LINE_WIDTH);
    if (bobjSend(m, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.count > 0) std::memcpy(w.memberLineWidth, q.lineWidth, sizeof w.memberLineWidth);
    zfigBziAttrQueryFree(&q);
    ZFG_BziAttrQuery c;
    c.code = static_cast<int16_t>(BZA_COLOR);
    if (bobjSend(m, ZFG_MSG_ATTR_QUERY, &c) == 0 && c.count > 0) std::memcpy(w.memberColor, c.color, sizeof w.memberColor);
    zfigBziAttrQueryFree(&c);
    if (alt.HasPaint()) {
      w.paintColor = alt.Paint().GetPenColor().Get();
      w.paintValue = static_cast<int32_t>(alt.Paint().pattern);
      w.paintOn = 1;
    } else {
      w.paintOn = 0;
    }
  }
  alt.ClearTip();
}

namespace {

// The entry of the member's family: duct entries for both duct families (rectangular widths in
// the first table, round in the second), pipe entries for the rest.
struct EntryOf {
  bool pipe;
  int table;
  explicit EntryOf(int16_t memberKind)
      : pipe(memberKind != 0 && memberKind != 0x1000),
        table(memberKind == 0 ? ZGB_ENTRY_DUCT1 : memberKind == 0x1000 ? ZGB_ENTRY_DUCT2 : ZGB_ENTRY_PIPE) {}
};

bool entryIndexOk(const EntryOf& f, int e) { return e >= 0 && e < (f.pipe ? ZGB_PIPE_YOTO_COUNT : ZGB_DUCT_YOTO_COUNT); }

B_CIfLineType entryLineType(ZGB_CShoki* s, const EntryOf& f, int e) {
  return f.pipe ? acdShokiLineType(&s->pipeYoto[e]) : acdParmLineType(&s->ductYoto[e]);
}

void setEntryLineType(ZGB_CShoki* s, const EntryOf& f, int e, int16_t type) {
  int32_t v = type;
  if (f.pipe) acmdLineTypeAssign(&s->pipeYoto[e], B_CIfLineType(&v));
  else acdParmLineTypeSet(&s->ductYoto[e], B_CIfLineType(&v));
}

void writeEntry(ZGB_CShoki* s, const EntryOf& f, int e, int fract, const int16_t widths[5], const uint32_t colors[5],
                int16_t lineType, const ZGB_CEntryPaint& paint) {
  ZGB_CLineWidth lw(s);
  ZGB_CBziColor bc(s);
  for (int k = 0; k < ZGB_ATTR_KINDS; ++k) {
    lw.Set(f.table, k, e, fract, widths[k]);
    bc.Set(f.pipe, k, e, colors[k]);
  }
  setEntryLineType(s, f, e, lineType);
  bc.SetPaint(f.pipe, e, paint);
}

}  // namespace

int acmdBziSounyuLendMemberAttr(ZGB_CShoki* shoki, int fract, BOB_CAltAttrParm* alt) {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  ZBA_Route route{};
  if (!shoki || !acmdQueryAttr(w.pickNode, BZA_ROUTE, &route)) return -1;
  const EntryOf f(w.memberKind);
  const int e = route.usage;
  if (!entryIndexOk(f, e)) return -1;
  // The entry's values before the exchange.
  const ZGB_CLineWidth lw(shoki);
  const ZGB_CBziColor bc(shoki);
  for (int k = 0; k < ZGB_ATTR_KINDS; ++k) {
    w.keptLineWidth[k] = lw.Get(f.table, k, e, fract);
    w.keptColor[k] = bc.Get(f.pipe, k, e);
  }
  w.keptLineType[0] = entryLineType(shoki, f, e).Get();
  w.keptLineType[1] = static_cast<int16_t>(e);
  w.keptAttrTail = bc.GetPaint(f.pipe, e);
  // The member's own look.
  BOB_CAltAttrParm mine;
  bobjSend(w.pickNode, BOB_MSG_ALT_ATTR_GET, &mine);
  if (alt) *alt = mine;
  acmdBziSounyuTakeMemberAttr(mine);
  ZGB_CEntryPaint paint;
  paint.color = w.paintColor;
  paint.value = w.paintValue;
  paint.on = w.paintOn;
  writeEntry(shoki, f, e, fract, w.memberLineWidth, w.memberColor, w.memberLineType, paint);
  return e;
}

void acmdBziSounyuRestoreEntryAttr(ZGB_CShoki* shoki, int fract) {
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  const EntryOf f(w.memberKind);
  const int e = w.keptLineType[1];
  if (!shoki || !entryIndexOk(f, e)) return;
  writeEntry(shoki, f, e, fract, w.keptLineWidth, w.keptColor, w.keptLineType[0], w.keptAttrTail);
}

std::unique_ptr<ZGB_CShoki> acmdBziSounyuLookSettings(BGB_CSheet* sheet) {
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  const ZGB_CShoki* own = sheet ? ZGB_sCSys.GetShoki(sheet->zum) : nullptr;
  if (!own) return nullptr;
  auto settings = std::make_unique<ZGB_CShoki>(*own);
  const EntryOf f(w.memberKind);
  const int e = w.keptLineType[1];
  if (!entryIndexOk(f, e)) return settings;
  ZGB_CEntryPaint paint;
  paint.color = w.paintColor;
  paint.value = w.paintValue;
  paint.on = w.paintOn;
  writeEntry(settings.get(), f, e, settings->GetShowScaleFract(sheet->zum ? sheet->zum->scaleDen : 0), w.memberLineWidth,
             w.memberColor, w.memberLineType, paint);
  return settings;
}
