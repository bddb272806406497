// The sections of a flexible duct and the move of one of its vertices, as the part engine
// answers them for a route-section move.
//
//   0xC00527EF  sections (ZOB_BziGetFlexKukanInfo, zob_records.h): one entry per piece of the
//               duct's centre line between two vertices, in order (entry i from vertex i to
//               vertex i + 1, its id i); words[3] the number of sections. Refused for a member
//               that is not a flexible duct.
//   0x0005274E  vertex move (tagACC_NodeListParm): with `moveVertex` 1 the vertex `index` (0 the
//               duct's start, the last its end) goes from `oldPt` to `newPt`; the sections on
//               either side follow it. An end vertex takes the duct's port with it, and the duct
//               is joined again to what it meets there. Refused, the duct unchanged, for an
//               index outside the duct, an old point that is not the vertex's, or `moveVertex` 0.
//               To a straight with `moveVertex` 0 it is the end move of member_routemove.h: the
//               straight's end at `oldPt` goes to `newPt`.
#pragma once
#include <cstdint>
#include "geomtypes.h"
#include "mfc/afxcoll.h"

struct B_FigNode;

enum : uint32_t {
  ZFG_MSG_FLEX_SECTIONS = 0xC00527EFu,
  ZFG_MSG_FLEX_VERTEX = 0x0005274Eu,
};

// Vertex request of a flexible duct (fields in the request's order).
struct tagACC_NodeListParm {
  tagRPT3 newPt;                 // the vertex's new point
  tagRPT3 oldPt;                 // the vertex's old point
  tagRPT3 pt48;
  tagRPT3 pt72;
  CArray<B_FigNode*> nodes;
  int32_t word116 = 0;
  uint8_t mode = 1;
  int32_t word124 = 0, word128 = 0;
  uint8_t byte132 = 0, byte133 = 0;
  uint8_t moveVertex = 0;        // 1: move the vertex
  int32_t index = 0;             // the vertex
  int32_t neighbour = 0;         // its neighbour: index - 1, or 1 for vertex 0
  int32_t word144 = 0;
};
