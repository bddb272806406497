// The rise/drop fitting at a connection of a member whose level was changed while the member it
// met kept its level (figure message 0x5279D, sent to the moved member).
//
//   0x5279D  rise/drop at a connection (tagACD_SlchFittingParm): `ownNo` is the member's own
//            port that the level change opened. The member that met it is found as the open
//            port of another member of the drawing on the vertical through the port, facing it
//            (its direction the opposite of the port's). When that member is a straight piece
//            running vertically (a riser) with the port on its axis, its end is stretched to the
//            port (the riser follows the change, its far end keeps its place and joint) and the
//            two are joined; the riser goes into `changed`. Refused (nothing changed) when no
//            member meets the port so, or when the riser would be left without length or
//            turned round.
//            A level port met by a level port of a member that kept its level (on the same
//            vertical, facing it, on the same sheet) gets the rise or drop of `fitting`: two
//            right-angle elbows with a vertical piece between them (0 "９０返し", also 0xFF), two
//            45-degree elbows with a sloping piece (1 "４５返し"), or for a rectangular duct two
//            bends of its any-angle elbow that meet with no piece between them (2 "Ｓカーブ": each
//            bends by acos(1 - h / 2r) for a level difference h under twice the bend radius r,
//            else it is the right-angle rise; for other families 2 is the right-angle rise), of
//            the family and sizes of the straight of the two, which gives up the room the
//            fitting takes (the moved member when it is a straight, else the other). The pieces
//            made go into `created`, the shortened straight into `changed`, and every joint of
//            the new run is made. Refused (nothing changed) when neither is a straight, or when
//            the elbows do not fit the level difference or the straight's length.
//
//   0x5279C  end move of a rise joint (tagACD_SlchMoveEndParm): a duct connection piece that
//            takes a level difference in itself (an end piece, zfg_endpiece.h) moves its end
//            `ownNo` by `move`, the run it stands on carried along with that end, while its other
//            end keeps its place and joint; the piece stands sloped between them. Its end joins
//            what meets it there. Refused (nothing changed) for another member, an end it has
//            not, or a move the piece cannot take (its second end behind its first).
#pragma once
#include <cstdint>

#include "geomtypes.h"
#include "mfc/afxcoll.h"

struct B_FigNode;

//   0x52797  end move of a bend and 0x5279F of a branch (tagACD_SlchMoveEndParm): the part
//            engine of this host takes a level difference into an end piece alone; a bend or a
//            branch refuses both (nothing changed), and is moved whole by its caller.
enum : uint32_t {
  ZFG_MSG_LEVEL_FITTING = 0x5279Du,
  ZFG_MSG_MOVE_END = 0x5279Cu,
  ZFG_MSG_MOVE_BEND_END = 0x52797u,
  ZFG_MSG_MOVE_BRANCH_END = 0x5279Fu,
};

// The record of the member-end messages (0x5279C): the end to move and by how much, what the host
// made (reply), and the fitting kind and mode of the caller.
struct tagACD_SlchMoveEndParm {
  int16_t ownNo = 0;               // own end (connect point) number of the end to move
  tagRPT3 move{0, 0, 0};           // move vector of that end
  CArray<B_FigNode*> created;      // figures created (reply)
  uint8_t elbow = 0;               // 1 for the elbow request
  int16_t fitting = 0xFF;          // 0 "９０返し", 1 "４５返し", 2 "Ｓカーブ"; 0xFF from the run's walk
  int32_t mode = 1;                // 1 from the run's walk, 0 from the level engine of step 502
};

// The request of 0x5279D.
struct tagACD_SlchFittingParm {
  int16_t ownNo = 0;               // own port at which the fitting goes
  CArray<B_FigNode*> created;      // figures created (reply)
  CArray<B_FigNode*> changed;      // figures changed (reply)
  int16_t fitting = 0xFF;          // 0 "９０返し", 1 "４５返し", 2 "Ｓカーブ"
  int32_t mode1 = 1;               // handed through from the caller
  int32_t mode2 = 1;
};
