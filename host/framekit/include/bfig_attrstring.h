// framekit: the string attribute of a text (B_CFigAttrString, 48 bytes): what the host draws a
// text with beyond its string record, the colour and line type of its lines and the margins
// between the text and the cell or frame around it (millimetres on paper). The user's own record
// is BGB_CSys_UserSet::GetStringAttr; a text figure keeps one given to it as its alternate
// attribute BFIG_STRING_ALT (figure message 0x220 with a BOB_CAltAttrParm).
#pragma once
#include <cstdint>

// The alternate attribute that holds a text's string attribute.
constexpr uint32_t BFIG_STRING_ALT = 1391;

class B_CFigAttrString {
 public:
  // Byte 0: 0 the record says nothing (the text is drawn with its standard attribute alone);
  // non-zero it is to be applied (2 when the caller set colour and line type itself).
  uint8_t select = 0;
  uint8_t reserved0[7] = {};
  uint32_t colour = 0;       // byte 8
  int16_t lineType = 0;      // byte 12
  uint8_t reserved1[10] = {};
  double marginH = 0;        // byte 24: between the text and the sides left and right
  double marginV = 0;        // byte 32: between the text and the sides above and below
  uint8_t reserved2[8] = {};

  // Every field 0: a record that says nothing.
  void Clear() { *this = B_CFigAttrString(); }
};
static_assert(sizeof(B_CFigAttrString) == 48, "the string attribute is a 48-byte record");
