// Member annotation drawing (see ventlib.h).
#include "ventlib.h"

#include "figstore.h"
#include "member_msgs.h"

int aclBuzaiBokiDraw(tagZBO_BuzaiBokiDraw* rec, int mode) {
  if (!rec || mode != 1) return 0;
  rec->text = nullptr;
  if (!rec->member || !bfigIsAlive(rec->member)) return 0;
  BGB_CSheet* sheet = bfigGetNodeSheet(rec->member);
  if (!sheet) return 0;
  tagACD_TextPlaceParm place;
  place.kind = static_cast<int16_t>(rec->kind);
  place.x = rec->x;
  place.y = rec->y;
  place.member = rec->member;
  place.sizeType = rec->sizeType;
  place.angle = rec->param;
  rec->text = bobjCreate(sheet, 0x50070, ZBO_CREATE_TEXT, &place, 1);
  return rec->text ? 1 : 0;
}
