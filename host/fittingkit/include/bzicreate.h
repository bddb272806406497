// Records handed to the part engine when a part is created or outlined: the part-creation
// record (figstore bobjCreate with creation code 6, the static part message 0xE0052711) and
// the part drawing-attribute record it points at. Byte layouts are kept up to the first address
// field; after it the fields are pointer-sized, in the record's order.
#pragma once
#include <cstddef>
#include <cstdint>
#include "geomtypes.h"

struct BGB_CZum;
struct BGB_CSheet;
struct ZGB_CShoki;
struct ZBA_Vertex;

// Part drawing-attribute record (520 bytes): a copy of the air-conditioning settings block that
// the creators adjust for one part. Only byte data; the host reads and writes it by offset.
struct tagACD_BziAttrRec {
  uint8_t sysKind;            // 0: setting (system) kind
  uint8_t pad1;
  int16_t usage[6];           // 2: one usage row per setting kind
  uint8_t flag14, flag15;     // 14, 15
  uint16_t wh[4][2];          // 16: width/height pair of ends 1..4 (height first in section views)
  uint16_t dia[4];            // 32: round-duct diameters of ends 1..4
  uint16_t pipe[8];           // 40: pipe nominal sizes (word k belongs to end k)
  uint8_t rest56[16];         // 56
  double refr1[4];            // 72: first (gas) diameter of refrigerant ends 1..4
  double refr2[4];            // 104: second (liquid) diameter of refrigerant ends 1..4
  uint8_t rest136[328];       // 136
  uint8_t levelRef;           // 464: level reference of rectangular ducts (0 centre)
  uint8_t flag465, flag466;   // 465, 466
  uint8_t flag467, flag468;   // 467, 468
  uint8_t refrSingle;         // 469: refrigerant single-pipe selector (0 both diameters)
  uint8_t rest470[50];        // 470
};
static_assert(sizeof(tagACD_BziAttrRec) == 520);
static_assert(offsetof(tagACD_BziAttrRec, flag14) == 14 && offsetof(tagACD_BziAttrRec, wh) == 16);
static_assert(offsetof(tagACD_BziAttrRec, dia) == 32 && offsetof(tagACD_BziAttrRec, pipe) == 40);
static_assert(offsetof(tagACD_BziAttrRec, refr1) == 72 && offsetof(tagACD_BziAttrRec, refr2) == 104);
static_assert(offsetof(tagACD_BziAttrRec, levelRef) == 464 && offsetof(tagACD_BziAttrRec, refrSingle) == 469);

// Part-creation record. The part code is family + kind, upper-cased by the caller before use.
struct tagACD_BziCreateParm {
  char code[13];              // 0: part code, at most 12 characters and a terminator
  char text2[21];             // 13: second text field
  uint8_t byte34;             // 34: plug-or-cap byte of end caps (1 plug, 2 cap)
  uint8_t segCount;           // 35: axis points after the start point (form code of fittings)
  uint8_t pad36[4];           // 36
  tagRPT3 start;              // 40: start (base) point
  tagRPT3 pts[19];            // 64: axis points after the start, then the orientation point
  double length;              // 520: written by the host: length of the part made or outlined
  // ---- from here on the fields are pointer-sized where they hold addresses ----
  BGB_CZum* zum;              // 528: drawing
  ZGB_CShoki* shoki;          // 532: initial settings
  void* productBlock;         // 536: settings block of the part's product
  tagACD_BziAttrRec* attr;    // 540: drawing-attribute record
  void* valueSlot;            // 544
  void* valueBlock;           // 548
  uint8_t flag552;            // 552: first flag byte (point-layout code of fittings)
  uint8_t flag553;            // 553
  uint8_t drawStyle;          // 554: drawing representation (1 single line, 2 double line)
  uint8_t unsetMarker;        // 555: 255 after initialisation
  uint8_t bytes556[2];        // 556
  uint8_t flexL;              // 558: 1 for a flexible duct of the L form
  uint8_t failure;            // 559: written by the host when creation fails (BZI_CREATE_...)
  BGB_CSheet* sheet;          // 560
  // 564: values laid at the part's vertices (32-byte entries: a point and its value, the bend
  // radius of a flexible part); an inner vertex at the point of an entry takes its value, one
  // that no entry holds takes the default value at 568 (0: the part's own). Null: none.
  const ZBA_Vertex* vertexValues;
  double defaultValue;        // 568
  int32_t vertexCount;        // 576: entries at 564
  int32_t word580;            // 580
};
static_assert(offsetof(tagACD_BziCreateParm, segCount) == 35);
// Reasons of a failed creation in byte 559.
enum : uint8_t {
  BZI_CREATE_NO_CODE = 1,     // the part tables do not hold the code
  BZI_CREATE_NOT_MADE = 2,    // the part cannot be made of the record's points and sizes
};
static_assert(offsetof(tagACD_BziCreateParm, start) == 40 && offsetof(tagACD_BziCreateParm, pts) == 64);
static_assert(offsetof(tagACD_BziCreateParm, length) == 520 && offsetof(tagACD_BziCreateParm, zum) == 528);
