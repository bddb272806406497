// ventlib: the command library of the air-conditioning product that the plug-ins call
// (member annotation drawing and link checks).
#pragma once
#include "zbo_updn.h"

// Draws a member annotation from its annotation-draw record. Mode 1 creates the annotation text
// (kind 0x50070, creation kind 0x59C44) at the record's position on the member's sheet, hung on
// the record's member, with the record's kind and angle; the record's `text` names it. 1 when
// made, 0 without a live member, for other modes or when the drawing refused the text.
int aclBuzaiBokiDraw(tagZBO_BuzaiBokiDraw* rec, int mode);

// Pipe tables of the product: the outside diameter of a pipe of a pipe family (its 4-character
// pipe code) at a nominal size; the nominal size itself for families drawn at it.
class AbzPipeInf {
 public:
  static double GetGaikeiDBL(const char* family, double size);
};
