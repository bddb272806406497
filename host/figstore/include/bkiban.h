// Equipment-number figures (機番): a label of a symbol, a number and a count (drawn "AHU-12×2"
// inside a frame), air-conditioning ones of kind BKB_KIND_AC, sanitary ones of BKB_KIND_SAN.
//
//   0x5C351     creation mode (bobjCreate with the figure kind and tagACD_KibanCreate): the label
//               at the record's position and angle; null for a kind other than the two, an
//               empty symbol, a count outside 1..9999 or a position off the sheet.
//   0xE005C351  the preview of a label (bobjSendStatic with the figure kind, the drawing's sheet
//               and tagACD_KibanFormReq): 0 when the record would make a label, else refused;
//               with a list, the frame a new label has (a circle of 10 on paper) around the
//               record's position goes into it, as 33 points at the sheet's scale.
//   0xC005C353  reads the label's text record (tagACD_KibanText); 0 done.
//   0x5C352     writes it (the same checks as the creation); 0 done, refused otherwise.
//   541         changes the label's product (data: int32 kind BKB_KIND_AC or BKB_KIND_SAN); the
//               text record's sanitary mark follows.
// The JSON shows a label as `kiban` {symbol, number, count, sanitary, angle}; a label's point is
// its position.
#pragma once
#include <cstddef>
#include <cstdint>

struct ZGB_CShoki;

enum : uint32_t {
  BKB_KIND_AC = 0x550u,
  BKB_KIND_SAN = 0x650u,
  BKB_CREATE = 0x5C351u,
  BKB_STATIC_FORM = 0xE005C351u,
  BKB_MSG_GET_TEXT = 0xC005C353u,
  BKB_MSG_SET_TEXT = 0x5C352u,
  BKB_MSG_SET_KIND = 541u,
  BKB_ALT_TEXT = 1380u,
};

// The text record of a label (32 bytes, as the figure keeps it).
struct tagACD_KibanText {
  char symbol[15];     // 0: at most 14 characters and the terminator
  char number[7];      // 15: at most 6 characters
  char count[6];       // 22: decimal 1..9999
  int32_t sanitary;    // 28: 1 for a sanitary label, 0 for an air-conditioning one
};
static_assert(sizeof(tagACD_KibanText) == 32);
static_assert(offsetof(tagACD_KibanText, number) == 15 && offsetof(tagACD_KibanText, count) == 22 &&
              offsetof(tagACD_KibanText, sanitary) == 28);

// The creation record of a label (fields in the host's order; the pointers make the later
// offsets names).
struct tagACD_KibanCreate {
  double x = 0, y = 0;             // position
  double angle = 0;                // degrees
  char symbol[15] = {};
  char number[7] = {};
  char count[6] = {};
  const ZGB_CShoki* shoki = nullptr;   // the drawing's initial settings
  const void* settings = nullptr;      // the product's equipment-number settings, or null
  int16_t product = 5;             // 5 air conditioning, 6 sanitary
  int16_t zid = 0;                 // window of the preview's drawing (0 when creating)
};

class B_CListForm;

// The request of the preview: the creation record and the list that takes the label's outline
// (null: the record is only checked).
struct tagACD_KibanFormReq {
  tagACD_KibanCreate rec;
  B_CListForm* forms = nullptr;
};

// True when the texts make a label: a symbol of 1..14 characters, a number of at most 6 and a
// count of decimal digits only whose value is 1..9999.
bool bkbTextValid(const char* symbol, const char* number, const char* count);
