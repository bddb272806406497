// framekit: an enumerator of the host selection, for steps that walk the selected figures one at
// a time (the figure at the top of the enumerator, then the next), as the selection stood when
// the walk began.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

struct B_FigNode;

class BSL_CSelEnum {
 public:
  // Takes the selection of the window of drawing zid (0: the current window) in picking order and
  // puts the enumerator on its first live figure; 0 when the selection can be read.
  int Begin(int16_t zid, int mode, void* reserved);
  // Moves `count` figures on (figures deleted since Begin are passed over); 0 while a figure is
  // at the top, non-zero at the end.
  int Next(int count);
  // The figure at the top; null before Begin or at the end.
  B_FigNode* Top() const;

 private:
  std::vector<B_FigNode*> m_figs;
  size_t m_pos = 0;
};

// A new enumerator of the host selection.
std::unique_ptr<BSL_CSelEnum> bselCreateEnum();
