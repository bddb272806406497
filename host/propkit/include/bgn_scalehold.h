// propkit: a figure copied within its drawing, moved as the copy record says.
#pragma once
#include <cstdint>
#include "geomtypes.h"

struct B_FigNode;

// What a copy is moved by.
struct BGN_CopyRec {
  tagRPT move{0, 0};
};

class BGN_CScaleHold {
 public:
  // For the drawing `zid`; the two words are kept for the callers.
  BGN_CScaleHold(int16_t zid, int a, int b) : m_zid(zid), m_a(a), m_b(b) {}
  // The figure copied onto its own sheet and moved by the record's move: the copy, or null for a
  // dead figure, one of another drawing, or a copy that failed.
  B_FigNode* Copy(B_FigNode* figure, const BGN_CopyRec* rec);

 private:
  int16_t m_zid;
  int m_a, m_b;
};
