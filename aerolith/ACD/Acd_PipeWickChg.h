// The work record of the pipe piece kind switch: a double-line pipe joint of a run switched
// between the straight joints ("T01SCT", "T01SC1", "T01SC2") and the eccentric joints ("T01ESC",
// "T01SC3", "T01SC4"), one end refitted, the run joined there moved along so that it stays joined.
#pragma once
#include <cstdint>
#include <string>
#include "ACC_RMov.h"
#include "forms.h"
#include "geomtypes.h"
#include "mfc/afxcoll.h"

struct B_FigNode;

// Keeps the size-dependent joint-family switch of both drawing-global records of a drawing off
// while a piece is made, so that the piece keeps the joint family its code names; the saved
// switches are written back on restoring (at the latest when the guard goes).
class ACD_CZumFlagGuard : public ACC_CRMoveJointScope {
 public:
  explicit ACD_CZumFlagGuard(BGB_CZum* zum) : ACC_CRMoveJointScope(zum) {}
};

class Acd_CPipeWickChg {
 public:
  Acd_CPipeWickChg() = default;

  void Clear();
  // True for a piece the switch works on: a live double-line pipe joint in line of either group
  // with two ends, not vertical.
  static bool IsTarget(B_FigNode* node);
  // Takes the picked piece: its code, group, end geometry and the lengths of both shapes.
  void Pick(B_FigNode* node);
  // The part code to build for the wanted group (first: straight joints) into `out`; false when
  // the part tables hold no kind of that group for the piece's family.
  bool FindTargetCode(std::string* out, bool wantFirst) const;
  // -1 when the point asks to refit end 0 (end 1 stays), 1 for end 1 (end 0 stays).
  int NearerEnd(const tagRPT& point) const;
  // The new piece's outline placed for the point; false when the piece keeps its kind.
  bool PlaceOutline(const tagRPT& point, tagRPT3 out[4], int* count) const;
  // The outline figures of the new piece for the point into the list; true when it has any.
  bool Preview(const tagRPT& point, B_CListForm* list);
  // Makes the change for the point: the piece made again and the run at the refitted end moved
  // along. False when the piece cannot be made (the drawing unchanged).
  bool Apply(const tagRPT& point);
  // The side a piece whose ends lie one over the other in plan is set off to: the direction of
  // the first child drawing-line figure (kind 1283) of the piece that gives one, a line along x
  // before one along y before any other line of some length. False when no such child has one.
  static bool SideVector(B_FigNode* node, tagRPT3* out);
  // The straight that drives the move of the run at the refitted end when the member joined
  // there is no plain straight (a fitting is moved by the section of a straight joined to it):
  // 50 long from the joint point along the joint axis, of the picked piece's usage, in the pipe
  // colour of that usage. None for a plain straight, or when it cannot be made.
  B_FigNode* MakeStub(B_FigNode* neighbour) const;
  // The members that keep members of other sheets joined (the box and round sleeves) on every
  // sheet of the picked piece's drawing whose scale is that of the piece's sheet, into `out`.
  void CollectLinked(CArray<B_FigNode*>* out) const;
  // The next variant: state 0 (straight joint), 1 and -1 (eccentric, set off to either side).
  void Cycle() { state = state == 0 ? 1 : state == 1 ? -1 : 0; }

  B_FigNode* piece = nullptr;
  tagRPT picked{};
  std::string code;
  int32_t state = 0;
  tagRPT ends2d[2]{};
  uint8_t firstGroup = 0;
  B_FigNode* newPiece = nullptr;
  tagRPT3 endCentre[2]{};
  tagRPT3 base{};
  tagRPT3 axis{};
  double L1 = 0, L2 = 0, L3 = 0, L4 = 0;
  tagRPT3 side{};
  tagRPT3 jointPt{};
  tagRPT3 jointAxis{};

 private:
  bool HasWantedKind() const { return (firstGroup == 1 && state == 0) || (firstGroup == 0 && state == -1); }
  bool BuildOutline(tagRPT3 out[4], int* count) const;
  void TakeEndPoints();
  void MeasurePiece();
  void MeasureTarget();
  bool MeasureCode(const std::string& target, tagRPT3 pts[4], int* count) const;
  bool CreatePiece(const tagRPT& point, B_CListForm* list);
  B_FigNode* FindNeighbour(const tagRPT& point);
};
