// ventlib: the command library of the air-conditioning product that the plug-ins call
// (member annotation drawing and link checks).
#pragma once
#include "zbo_updn.h"

// Computes or draws a member annotation from its annotation-draw record (record, mode).
// Mode 0 computes without drawing: the text lines of the member or part (a member's size, then
// the name it was given, its L dimension and a bend's radius when it has them; a part's code), their offsets from the base point (one row below the other), the angle (the
// member's plan direction in reading direction, unless `angleGiven`) and the leader length.
// Mode 1 draws: with `kind` 0 one annotation text (kind 0x50070, creation kind 0x59C44) per
// line at the base point plus its offset turned by the angle, hung on the member, and with
// `leaderOn` a leader (kind 0x60150, hung on the member under its first free key from 0x5800)
// through the leader start, the base point and the point one leader length along the angle
// (backwards, with the texts moved back by it, when `farSide`); every figure made is listed in
// `figures`, the first text in `text`. With `kind` nonzero mode 1 makes one text of that item
// kind whose text the caller sets. 1 when done, 0 without a live member, for other modes or
// when the drawing refused a figure. The leader keeps its arrow tip at the member (the start tip
// of `tip`, bif_tipcombo.h; none when the record names none) as an int32 in its attribute group
// ZBO_LEADER_TIP_GROUP; the drawing's JSON shows it as the leader's "tip".
enum : uint32_t { ZBO_LEADER_TIP_GROUP = 0x5AFC9u };
int aclBuzaiBokiDraw(tagZBO_BuzaiBokiDraw* rec, int mode);

// Pipe tables of the product: the outside diameter of a pipe of a pipe family (its 4-character
// pipe code) at a nominal size; the nominal size itself for families drawn at it.
class AbzPipeInf {
 public:
  static double GetGaikeiDBL(const char* family, double size);
};
