// Inserts along a run of connected members: the chain of members from a first picked straight
// toward a last picked member (straights, the fittings between them and the units set into the
// run), the run line it is measured along, and the placement run that spaces the inserts of every
// straight of the chain at its own pitch, closes each before a fitting, carries the pitch on
// through pass-through fittings and crosses bends with the bend spacing.
#pragma once
#include <vector>
#include "geomtypes.h"

struct B_FigNode;
struct BGB_CSheet;
class B_CListForm;

// How a member stands in a chain.
enum InsertBziClass {
  BziRun = 0,      // a straight: inserts go along it
  BziBend = 1,     // a fitting that turns in plan (an elbow laid level)
  BziStop = 2,     // a member that ends a stretch of inserts
  BziStop2 = 3,    // a branch fitting passed along its main run
  BziInline = 4,   // a member passed straight through (reducers, sockets, dampers, valves)
  BziComp = 5,     // a part figure (equipment)
  BziNone = 6,
};

// The class of a member; `kind` receives its component kind for the insert command (-1 when it
// takes no inserts of its own).
InsertBziClass acdInsertBziClass(B_FigNode* member, int* kind);
// Whether a walk that arrives at b from a goes straight on through b: always for a member of
// fewer than three ports, else only when a meets b at one of its first two ports (its main run).
bool acdInsertIsStraightThrough(B_FigNode* a, B_FigNode* b);

// One member of a chain and the insert points it takes.
struct Acd_InsertChainBzi {
  B_FigNode* bzi = nullptr;
  int category = BziNone;
  int kind = -1;
  tagRLINE line{};               // its axis from the joint it is entered at, on first use
  std::vector<tagRPT> points;    // insert points, in the order along the run
};

class Acd_InsertBziChain {
 public:
  // The chain from the first member (a straight) toward the last one: false when the last
  // member is not joined to the first through the drawing's connections.
  bool BuildToBzi(B_FigNode* first, B_FigNode* last);
  // The run line's ends exchanged, while the chain's own joints do not orient it (a chain of one
  // member).
  void SwapRunLine();
  bool IsOrientationPending() const { return m_pending; }
  const tagRLINE& GetRunLine() const { return m_runLine; }
  // The insert points of every member, the first at the foot of the point on the first member.
  bool Run(const tagRPT& pick);
  const std::vector<Acd_InsertChainBzi>& Entries() const { return m_chain; }

 private:
  B_FigNode* m_start = nullptr;
  std::vector<Acd_InsertChainBzi> m_chain;
  tagRLINE m_runLine{};
  bool m_pending = true;
};

// The arrow of a run's direction at the start of a line, in units of the sheet's scale: its shaft
// 3 long and 4 wide, its head to 8 along the line; appended to the forms as one polyline. False
// for a line without length.
bool acdInsertArrowForm(B_CListForm& forms, const tagRLINE& line, const BGB_CSheet* sheet);
