// The omission settings of the air-conditioning system object: how the omission end (break
// symbol) of each kind of member is drawn, and how bulk omission works. The record is the host's
// (its byte layout is an interface); AGB_CSys::GetOmitData gives a copy, SetOmitData writes it
// back whole. The method word at byte 0 and the omission flag (GetOmitFlg/SetOmitFlg) are one
// value. A started host has the defaults below.
#pragma once
#include <cstddef>
#include <cstdint>

// One settings block (64 bytes).
struct tagZGB_OmitBlock {
  int32_t colorFromMember = 1;     // 0: colour taken from the straight member ("直管と同じ")
  uint32_t color = 0;              // 4: colour of the symbol (B_CIfColor)
  int32_t widthFromMember = 1;     // 8: line width taken from the straight member
  int16_t lineWidth = 0;           // 12: line width of the symbol (B_CIfLineWidth)
  uint8_t symbolKind = 0;          // 14: 0 line symbol, 1 ear (elliptic arc) symbol
  uint8_t pad15 = 0;
  double protrusion = 4.0;         // 16: length beyond the member, mm on paper
  double angle = 60.0;             // 24: angle of the break line to the member's axis, degrees
  double ratio = 0.5;              // 32: ellipse ratio of the ear symbol
  int32_t showSymbol = 1;          // 40: double-line rectangular ducts: show the symbol
  int16_t sizeLimit = 0;           // 44: double-line rectangular ducts: size limit (mm)
  int16_t pad46 = 0;
  double sizeRatio = 1.0;          // 48: symbol size ratio below the limit
  int32_t sizeAbove = 0;           // 56: symbol size at and above the limit (mm)
  int32_t pad60 = 0;
};
static_assert(sizeof(tagZGB_OmitBlock) == 64);
static_assert(offsetof(tagZGB_OmitBlock, symbolKind) == 14 && offsetof(tagZGB_OmitBlock, protrusion) == 16);
static_assert(offsetof(tagZGB_OmitBlock, sizeLimit) == 44 && offsetof(tagZGB_OmitBlock, sizeAbove) == 56);

// The blocks by member kind: 0/1 rectangular duct single/double line, 2/3 round duct, 4/5 pipe,
// 6/7 flexible members and members of kind group 0x3000; then the bulk omission block.
constexpr int ZGB_OMIT_BLOCKS = 8;
struct tagZGB_Omit {
  int32_t method = 0;              // 0: bulk omission makes one omission end per member, 1: one symbol
  int32_t word4 = 0;
  tagZGB_OmitBlock blocks[ZGB_OMIT_BLOCKS];
  tagZGB_OmitBlock bulk;           // 520
};
static_assert(sizeof(tagZGB_Omit) == 584);
static_assert(offsetof(tagZGB_Omit, blocks) == 8 && offsetof(tagZGB_Omit, bulk) == 520);
