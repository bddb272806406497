// The bridging piece of a re-levelled run: bobjCreate(sheet, kind, ZFG_CREATE_BRIDGE_PIECE, rec, 1)
// makes a straight of the family the record names between the record's points, in the sizes of
// its first port block, taking the usage, settings and look of the record's model member (the
// fitting whose joint the piece bridges). The creation answers the new straight, or null (nothing
// made) for a family without a straight, a model that is no part, fewer than two points or points
// that coincide, or a piece the engine refuses.
#pragma once
#include <cstddef>
#include <cstdint>

struct B_FigNode;
class B_CFormVctPt;

constexpr uint32_t ZFG_CREATE_BRIDGE_PIECE = 0x527CEu;

// The family words of the piece (the kind code of its straight): rectangular duct "DDCTD01STT",
// round duct "DSPID01STT", pipe ("PIPE" and the pipe family of the model's usage), twin tube
// "JREIR01STT", sheath pipe (as a pipe).
enum : int32_t {
  ZFG_BRIDGE_RECT = 0x0000,
  ZFG_BRIDGE_ROUND = 0x1000,
  ZFG_BRIDGE_PIPE = 0x2000,
  ZFG_BRIDGE_TWIN = 0x3000,
  ZFG_BRIDGE_SHEATH = 0x8000,
};

// A port block: two sizes (width and height of a rectangular duct, the diameter or nominal size
// first otherwise) and two real sizes (the gas and liquid diameters of a twin tube).
struct tagZFG_PieceCreatePort {
  int16_t size1;
  int16_t size2;
  double real1;
  double real2;
};

// The piece-creation record: the family word, the model, the points (start, end, and for a
// rectangular duct a third point that gives its top: the start plus the duct's up direction), a
// flag byte, three words, a word, two bytes and three words of the engine's own, eight port
// blocks (the first gives the piece's sizes) and two closing words. Cleared, every field is 0.
struct tagZFG_PieceCreateRec {
  int32_t family;
  B_FigNode* model;
  B_CFormVctPt* form;
  uint8_t flag;
  int16_t words16[3];
  int32_t word;
  uint8_t bytes[2];
  int32_t words32[3];
  tagZFG_PieceCreatePort ports[8];
  int16_t tail[2];
};
