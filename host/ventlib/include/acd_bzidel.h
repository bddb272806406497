// The deletion analysis of ventlib: whether a member can be taken out of its duct or pipe run
// and, when it can, the straight run that closes the gap. The run reaches over the member and
// over each straight neighbour that lies on its line at the same code and size; those
// neighbours are marked for reuse (the caller reshapes one over the whole run and removes the
// other) and the run's code, sizes and points are those of the straight the caller lays.
#pragma once
#include <cstdint>
#include <vector>
#include "forms.h"
#include "geomtypes.h"

struct B_FigNode;
struct BGB_CSheet;

class ACD_CBziDel {
 public:
  ACD_CBziDel() = default;
  ACD_CBziDel(const ACD_CBziDel&) = delete;
  ACD_CBziDel& operator=(const ACD_CBziDel&) = delete;

  // 1 when the member can be taken out of a run: a live part (a member, or a library part placed
  // in the run) with two ends on one line, each joined to a member or a placed library part (a
  // unit) whose port there has the member's family and size. 0 otherwise (the caller deletes the
  // member plainly).
  // `through` (may be null) lists companions removed with the member (its pair flanges): a side
  // neighbour among them is looked through, the figure beyond it becomes that side's neighbour
  // and the run reaches over the companion too.
  int PopOutCheck1(B_FigNode* member, const std::vector<B_FigNode*>* through = nullptr);
  // After PopOutCheck1 answered 1: works out the run. 1 when a run was found (the data below are
  // set), 0 when no straight code is known for the run (a pipe between two fittings) or when a
  // side is a library part and no straight on the run's line reaches over to it.
  int PopOutCheck2();

  BGB_CSheet* sheet = nullptr;       // the sheet of the member
  B_FigNode* member = nullptr;       // the member to take out
  int16_t runClass = 0;              // 0 rectangular duct, 0x1000 round duct, 0x2000 pipe
  int16_t runSub = 0;
  int16_t endCtr[2] = {-1, -1};      // the member's port at side 0 and at side 1
  tagRPT3 endPt[2];                  // where the run meets each side's neighbour
  uint32_t nearId[2] = {0, 0};       // the figure each neighbour is joined to there
  int16_t shape = 0;
  char code[16] = {};                // part code of the straight pieces to lay
  B_FigNode* side[2] = {nullptr, nullptr};   // the neighbour at side 0 and at side 1
  int32_t reuse[2] = {0, 0};         // the neighbour is a straight to be reshaped into the run
  B_CFormVctPt form;                 // the run: start, end and the orientation point
  int16_t width = 0, height = 0, pipeSize = 0;   // width or diameter, height, nominal size
  int32_t sideIndex = 0;             // the reused side reshaped first (0 or 1)
  int32_t merge[2] = {0, 0};         // polyline merges (the stand-in proposes none)
};
