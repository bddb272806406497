// The kept attributes of a member's end across a move: figure message 0x52795 (the change
// bracket, zfg_reibai.h) with the request kinds below reads the record as a whole keep record.
//
//   kind 0x5001 (store): the member writes the joint data of its ends into a block it allocates
//     (`data`, owned: `owner` 1): one entry per port, its point and its joint kind; head word
//     := the member's figure number, index := the number of entries, word := 0. A member
//     without ports leaves `data` empty.
//   kind 0x1012 (take back): the receiver's port whose outward direction is the record's
//     (from its inner point to its end point) takes the joint kind of the stored entry that
//     stood at the record's end point; answers 0, FIG_MSG_REFUSED when no port or entry fits.
//   zfigKeepAtrDataFree frees a block a store wrote.
//
// A sheet is told of kept attributes with the static message 0xE005271A for the member kind
// (bobjSendStatic(0x500, sheet, ZFG_STATIC_KEPT_ATTR, &record)): the host records it.
#pragma once
#include <cstdint>

#include "geomtypes.h"
#include "zfg_dispctl.h"

struct B_FigNode;

constexpr int16_t ZFG_KEEP_STORE = 0x5001;
constexpr int16_t ZFG_KEEP_TAKE = 0x1012;
constexpr uint32_t ZFG_STATIC_KEPT_ATTR = 0xE005271Au;

// The kept-attribute record: the change bracket's block (zfg_dispctl.h) followed by the two points
// of the end it keeps; a plain record copied byte for byte.
struct tagACD_BMoveKeepAtr : tagZFG_DisplayControl {
  tagRPT3 end;     // the member's vertex at the moved end when the record was taken
  tagRPT3 inner;   // its next vertex inward
};

// One entry of a stored block.
struct tagZFG_KeepAtrEntry {
  tagRPT3 point;
  uint8_t joint = 0;
};

// The request of figure message 0x52795 with a keep kind (answered from zfg_reibai.cpp). A store
// reads and fills only the block; a take reads the whole kept-attribute record.
int zfigBziKeepAtr(B_FigNode* member, tagZFG_DisplayControl* rec);
void zfigKeepAtrDataFree(void* data);
