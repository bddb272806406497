// The per-figure checks of the hiding commands: which figures take part in hiding where members
// cross in plan.
//
// - pASL_HideBziComp: a live air-conditioning or sanitary member (kinds 0x500, 0x600) or a
//   placed unit of either product (0x50120, 0x60120).
// - pASL_NotCompHide: every figure but a placed unit of a drawing whose hidden-line settings
//   leave equipment out of hiding (the equipment target of the hidden-line page, `target` of
//   zgb_hideset.h, is 0).
// Both answer nonzero to take the figure, 0 to leave it.
#pragma once

struct B_FigNode;

int pASL_HideBziComp(B_FigNode* node, void* pickedElement);
int pASL_NotCompHide(B_FigNode* node, void* pickedElement);
