// The linked display of a plan and its section drawings (BGB_CZumSync): the sections follow
// the plan.
//
// When an undo unit closes (a command ends, or a step closes its unit itself), the figures that
// the unit made, changed or deleted in a plan are carried into every open section drawing cut
// from that plan whose link takes effect (the plan's connection list) and whose linked display
// is on, as the section cut would have made them:
//   made     a new copy, linked both ways, joined to the copies of the figures it is joined to
//            in the plan, when the cut would have carried it (not what lies flat on the plan's
//            sheet: texts, grid lines, arcs, circles, dimensions);
//   changed  its copy made again in place (same figure number, its links, and the placement
//            group it has in the section kept) and joined as the figure is in the plan; a figure
//            without a copy gets one as a new figure does;
//   deleted  its copy goes.
// A command run in a section that changes its plan is carried the same way. What is carried is
// in the sections' units, closed with the plan's and the current drawing's: an undo of any of
// them undoes all of them, so plan and sections go back together.
#pragma once
#include <cstdint>

#include "figstore.h"

class BGB_CZumSync {
 public:
  explicit BGB_CZumSync(BGB_CZum* zum) : m_zum(zum) {}
  // Switches the linked display of this drawing and the open drawing `zid` (its plan or one of
  // its sections) on or off; 1 when done, 0 when the two are not a plan and a section of it.
  int ZumRendoSwitch(int16_t zid, int on, int reserved = 0);
  // 1 when the linked display of the two is on (the default for a plan and its section).
  int IsZumRendo(int16_t zid) const;
  // Includes the drawing `zid` in this one's linked display (switches it on).
  int Synchro(int16_t zid) { return ZumRendoSwitch(zid, 1, 0); }

 private:
  BGB_CZum* m_zum;
};

// Carries what the open undo unit of the plan (or, for a section, of its plan) holds into the
// linked sections now, as the close of the unit does, without closing any unit: the number of
// sections that changed.
int bgbZumSyncCarry(BGB_CZum* zum);
