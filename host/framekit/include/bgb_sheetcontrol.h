// framekit: sheet groups of a drawing. Every sheet belongs to one group (its group id; a new
// drawing's sheets share the empty id). The group a drawing is worked in, its active group, is
// the group of its first sheet, so it comes back with the sheets when the drawing is reopened.
#pragma once
#include "figstore.h"

class BGB_CSheetControl {
 public:
  explicit BGB_CSheetControl(BGB_CZum* zum) : m_zum(zum) {}
  // The active group's id; the empty id for no drawing.
  B_UID GetActiveGrp() const;
  // The number of sheets in the group.
  int GetGrpSheetNum(const B_UID& group) const;

 private:
  BGB_CZum* m_zum;
};

// The sheet side of a drawing: its sheet control (which lives as long as this object).
class BGB_CZumSheet {
 public:
  explicit BGB_CZumSheet(BGB_CZum* zum) : m_control(zum), m_zum(zum) {}
  BGB_CSheetControl* SheetControl() { return &m_control; }
  // The drawing's first sheet named `name` (CP932, compared as it stands); null when it has none.
  BGB_CSheet* GetSameNameSheet(const char* name) const;
  // Makes one of the drawing's sheets its current sheet, on which commands draw what they start
  // at a free point (the host keeps the current sheet first among the drawing's sheets; the
  // sheets keep their numbers). 1 done, 0 for a sheet of another drawing or none.
  int SetCurSheet(BGB_CSheet* sheet);

 private:
  BGB_CSheetControl m_control;
  BGB_CZum* m_zum;
};

// A new sheet at the end of the drawing's sheets, in the given group (named by its number, as
// binitSheetCreate names it); null for no drawing. `current` is kept for the callers.
BGB_CSheet* binitSheetCreate(BGB_CZum* zum, bool current, const B_UID& group);
