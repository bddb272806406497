// The look of a part inserted by "bedit" 501: the part engine draws a new part from the usage
// entry of the settings it is handed, so the member's line type, line widths, colours and body
// paint are lent to that entry of the creation's settings copy (the entry's own values kept), and
// the part comes out drawn like the run it sits in.
#include "AcmdBEdit01.h"

#include <cstring>
#include <memory>

#include "ACD_MemberLooks.h"
#include "Acmdrolb.h"
#include "bziattr.h"
#include "codekit.h"
#include "figstore.h"
#include "member_msgs.h"

void acmdBziSounyuTakeMemberAttr(BOB_CAltAttrParm alt) {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  B_FigNode* m = w.pickNode;
  if (m && bfigIsAlive(m) == 1) {
    const tagACD_MemberLooks looks = acdReadMemberLooks(m, alt);
    if (looks.hasLineType) w.memberLineType = looks.lineType;
    if (looks.hasWidths) std::memcpy(w.memberLineWidth, looks.widths, sizeof w.memberLineWidth);
    if (looks.hasColours) std::memcpy(w.memberColor, looks.colours, sizeof w.memberColor);
    w.paintColor = looks.paint.on ? looks.paint.color : w.paintColor;
    w.paintValue = looks.paint.on ? looks.paint.value : w.paintValue;
    w.paintOn = looks.paint.on;
  }
  alt.ClearTip();
}

namespace {

// The entry takes every value given: the five widths and colours, the line type, the paint.
void writeEntry(ZGB_CShoki* s, const tagACD_EntryFamily& f, int e, int fract, const int16_t widths[5],
                const uint32_t colors[5], int16_t lineType, const ZGB_CEntryPaint& paint) {
  tagACD_MemberLooks looks;
  looks.hasLineType = looks.hasWidths = looks.hasColours = true;
  looks.lineType = lineType;
  std::memcpy(looks.widths, widths, sizeof looks.widths);
  std::memcpy(looks.colours, colors, sizeof looks.colours);
  looks.paint = paint;
  acdDressEntry(s, f, e, fract, looks);
}

}  // namespace

int acmdBziSounyuLendMemberAttr(ZGB_CShoki* shoki, int fract, BOB_CAltAttrParm* alt) {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  ZBA_Route route{};
  if (!shoki || !acmdQueryAttr(w.pickNode, BZA_ROUTE, &route)) return -1;
  const tagACD_EntryFamily f(w.memberKind);
  const int e = route.usage;
  if (!f.EntryOk(e)) return -1;
  // The entry's values before the exchange.
  const ZGB_CLineWidth lw(shoki);
  const ZGB_CBziColor bc(shoki);
  for (int k = 0; k < ZGB_ATTR_KINDS; ++k) {
    w.keptLineWidth[k] = lw.Get(f.table, k, e, fract);
    w.keptColor[k] = bc.Get(f.pipe, k, e);
  }
  w.keptLineType[0] = acdEntryLineType(shoki, f, e).Get();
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
  const tagACD_EntryFamily f(w.memberKind);
  const int e = w.keptLineType[1];
  if (!shoki || !f.EntryOk(e)) return;
  writeEntry(shoki, f, e, fract, w.keptLineWidth, w.keptColor, w.keptLineType[0], w.keptAttrTail);
}

std::unique_ptr<ZGB_CShoki> acmdBziSounyuLookSettings(BGB_CSheet* sheet) {
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  const ZGB_CShoki* own = sheet ? ZGB_sCSys.GetShoki(sheet->zum) : nullptr;
  if (!own) return nullptr;
  auto settings = std::make_unique<ZGB_CShoki>(*own);
  const tagACD_EntryFamily f(w.memberKind);
  const int e = w.keptLineType[1];
  if (!f.EntryOk(e)) return settings;
  ZGB_CEntryPaint paint;
  paint.color = w.paintColor;
  paint.value = w.paintValue;
  paint.on = w.paintOn;
  writeEntry(settings.get(), f, e, settings->GetShowScaleFract(sheet->zum ? sheet->zum->scaleDen : 0), w.memberLineWidth,
             w.memberColor, w.memberLineType, paint);
  return settings;
}
