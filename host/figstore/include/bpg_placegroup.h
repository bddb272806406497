// Placement groups of figures as the host keeps them. A figure belongs to at most one placement
// group of its drawing; the membership is the figure's alternate attribute 293
// (BPG_ALT_PLACE_GROUP), a `B_FigAttrPlaceGroup` saved through a host memory stream, so it goes
// with the drawing into its file. Group identifiers are numbers of the drawing (1, 2, ...), a new
// group taking the next number after the highest any figure of the drawing carries.
//
//   bpgPlaceGroupAttrGet (figure, element out): true when the figure belongs to a group; the
//       element then holds its identifier and name.
//   bpgPlaceGroupAttrSet (figure, name): puts the figure into a new group of that name. While
//       the placement-group instance (figplace.h) is in mode 1, every figure set after the first
//       joins the group the first one made, until the instance is deleted, its mode is set again
//       or the placement ends (Replace): one group per placement. In mode 0 (or with no instance)
//       each call makes a group of its own.
//   bpgPlaceGroupAttrChg (figure, name): renames the group of the figure, for every member of
//       the group in the figure's drawing; 0 when the figure has no group.
//   bpgPlaceGroupAttrDel (figure): the figure leaves its group (the others stay in it); 0 when it
//       had none.
//   bpgPlaceGroupAttrAdd (anchor, figure): the figure joins the anchor's group, leaving any
//       group it was in; an anchor without a group first gets a new one with an empty name.
//   BPG_CPlaceGroup::GetNode (drawing id, group identifier, set): every live top-level figure of
//       that group in that drawing, into the set.
// Each call answers 1 when done and 0 for a missing or dead figure; changes are recorded for undo.
#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "mfc/afxstr.h"

struct B_FigNode;

enum : uint32_t { BPG_ALT_PLACE_GROUP = 293 };

// What bpgPlaceGroupAttrGet answers of a figure.
struct B_PlaceGroupElem {
  uint32_t id = 0;        // group identifier
  uint32_t word = 0;
  double value = 0;
  CString name;
};

// The stored membership of a figure: its group elements (the first is its group).
class B_FigAttrPlaceGroup {
 public:
  std::vector<B_PlaceGroupElem> elems;
  // The attribute's bytes, and reading them back (false, and nothing taken, for bytes that do not
  // hold a whole attribute).
  std::vector<uint8_t> Save() const;
  bool Load(const void* data, uint32_t size);
};

bool bpgPlaceGroupAttrGet(B_FigNode* node, B_PlaceGroupElem* out);
int bpgPlaceGroupAttrSet(B_FigNode* node, const char* name);
int bpgPlaceGroupAttrChg(B_FigNode* node, const char* name);
int bpgPlaceGroupAttrDel(B_FigNode* node);
int bpgPlaceGroupAttrAdd(B_FigNode* anchor, B_FigNode* node);
