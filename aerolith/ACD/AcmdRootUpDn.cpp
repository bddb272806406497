// The rise/drop text of a vertical part of a run: an annotation beside the member holding the
// rise or drop word, tied to the member and, when given, to a second member.
#include "ACC_MainDataGuard.h"
#include "codekit.h"
#include "zgb_bokistr.h"
#include "figstore.h"
#include "ventlib.h"
#include "ventui.h"
#include "zbo_updn.h"

namespace {

// Alignment code of the text by the level reference of the current values.
int alignmentOf(uint8_t levelRef) {
  switch (levelRef) {
    case 1: return 1;
    case 2: return 0;
    default: return 2;
  }
}

}  // namespace

// (text position x, y, member, second member or null, the caller's two values, annotation
// parameter) -> 1 when the text was placed, 0 at the first refused step; an annotation made
// before the refusal stays in the drawing.
int acmdRouteMakeUpDownText(double x, double y, B_FigNode* member, B_FigNode* second, double v1, double v2,
                            double param) {
  ACC_CMainDataGuard guard(0, 1);
  const ZGB_CShoki* shoki = member && bfigIsAlive(member) ? ZGB_sCSys.GetShoki(bfigGetNodeZum(member)) : nullptr;

  tagZBO_BuzaiBokiDraw rec;
  rec.x = x;
  rec.y = y;
  rec.member = member;
  rec.second = second;
  rec.value1 = v1;
  rec.value2 = v2;
  rec.param = param;
  rec.mode = 1;
  rec.sizeType = shoki ? ZGB_CBoki_String_Attr(shoki).GetSzType() & 0xFF : 0;
  rec.riseDrop = shoki && shoki->general.riseDropSymbol == 1 ? 1 : 0;
  rec.kind = 4;

  ZBO_CBokiNarabi narabi;
  narabi.MakeCondition(&rec, -18);
  if (!narabi.LineUp(&rec)) return 0;
  if (!aclBuzaiBokiDraw(&rec, 1) || !rec.text) return 0;
  B_FigNode* text = rec.text;

  // String style: bits 0xd0000 cleared, 0x20000 set; the text starts empty.
  B_CFormString empty;
  empty.style = (empty.style & ~0xd0000u) | 0x20000u;
  empty.flags |= 0x40;
  bobjSend(text, ZBO_MSG_SET_FORM_TEXT, &empty);

  const int align = alignmentOf(AGB_sCSys.levelRef);
  ZBO_CUpDnMakeTextParm make;
  make.member = member;
  make.align = align;
  make.hasSecond = second ? 1 : 0;
  make.form = 1;
  make.digits = 3;
  if (!zboUpDnMakeText(&make)) return 0;

  ZBO_TextBoxTest box;
  if (!bwoExistString(bfigGetNodeSheet(text), make.text, rec.x, rec.y, align, param, box.box)) return 0;
  if (!lfigExistPoly(box.box, 4)) return 0;
  if (bobjSend(text, ZBO_MSG_TEXT_BOX_TEST, &box) != static_cast<int>(ZBO_TEXT_BOX_CLEAR)) return 0;

  if (bobjSend(text, ZBO_MSG_SET_TEXT, make.text) != 0) return 0;
  ZBO_UpDnLinkRec link;
  link.kind = ZBO_LINK_KIND_UPDN;
  link.align = align;
  link.hasSecond = make.hasSecond;
  link.member = member;
  bobjSend(text, ZBO_MSG_LINK_DATA, &link);
  bobjSend(text, ZBO_MSG_LINK_TIE, &link);
  if (second && bfigIsAlive(second)) {
    ZBO_LinkNotice notice;
    notice.request = ZBO_NOTICE_LINK;
    notice.text = text;
    bobjSend(second, ZBO_MSG_LINK_NOTICE, &notice);
  }
  return 1;
}
