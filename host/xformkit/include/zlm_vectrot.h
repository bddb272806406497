// The turn of a point form that carries one vector onto another (xformkit zlmGeom3dVectRot) and
// its parameter record. The record's constructor and destructor are inline: the callers compile
// them.
#pragma once
#include <cstdint>

#include "corekit.h"
#include "forms.h"
#include "geomtypes.h"

#pragma pack(push, 8)
// One vector of the turn: a segment (its direction from start to end) and a spare point.
struct tagZLM_VectRotVect {
  tagRVCT3 vect{};
  tagRPT3 spare{};
};
static_assert(sizeof(tagZLM_VectRotVect) == 72);

struct tagZLM_VectRotParm {
  B_CFormVctPt src;        // the points to be turned
  int32_t word = 0;
  tagZLM_VectRotVect from; // the vector that is carried ...
  tagZLM_VectRotVect to;   // ... onto this one
  B_CFormVctPt result;     // the turned points

  tagZLM_VectRotParm() {
    src.growStep = 10;
    result.growStep = 10;
    word = 0;
    from = tagZLM_VectRotVect{};
    to = tagZLM_VectRotVect{};
  }
  ~tagZLM_VectRotParm() {
    src.SetNum(0);
    result.SetNum(0);
  }
  tagZLM_VectRotParm(const tagZLM_VectRotParm&) = delete;
  tagZLM_VectRotParm& operator=(const tagZLM_VectRotParm&) = delete;
};
#pragma pack(pop)

// Turns the source points by the turn that carries the direction of `from` onto the direction of
// `to`, the start of `from` going to the start of `to` (the turn about the line square to both;
// opposite directions turn by a half about a line square to them). The result form takes the
// turned points. 0 done, -1 for a vector without length (the result emptied).
int zlmGeom3dVectRot(tagZLM_VectRotParm* parm);
