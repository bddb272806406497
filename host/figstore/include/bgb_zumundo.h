// figstore: the undo history of a drawing as a whole. After a change that the drawing's earlier
// undo units cannot be wound back across (its usage rows re-ordered, say), the history is reset:
// what was recorded so far can no longer be undone.
#pragma once

struct BGB_CZum;

class BGB_CZumUndo {
 public:
  explicit BGB_CZumUndo(BGB_CZum* zum) : m_zum(zum) {}
  // Closes the open undo unit and forgets every unit recorded so far (the mode word is kept for
  // the callers, which pass 1). 1 done, 0 when the drawing is gone.
  int UndoReset(int mode);

 private:
  BGB_CZum* m_zum;
};
