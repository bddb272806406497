// A placed component's name and design-data (仕様) attributes.
//
// A part placed from a parts library takes its name from the library's row of its code (the
// library database beside the component file) and the design-data attributes the component
// display was given (ZCO_CCompDisp::AddSiyoAttr). Both are kept in alternate attributes of the
// component (saved with the drawing, changes recorded for undo).
//
// Messages of a component (kind 0x50120):
//   0xC0054E69  the name into a buffer of ZCO_NAME_BYTES bytes (NUL-terminated, cut to fit)
//   0x54E6A     the name from such a buffer (the text up to its NUL or the buffer's end)
//   0xC0054E4C  the design-data attributes into a ZSA_CSiyoAttr
//   0x80054E4D  the design-data attributes from a ZSA_CSiyoAttr (an empty set removes them)
//   0xC0054E5C  the classification into a ZCO_CompClass: the names of the library row's large,
//               middle and small classes (the library's class table "[分類]" or its class
//               records, else the letters themselves) and the stock classification of the
//               library (its table "[ｽﾄｯｸ分類]", 1 without one); a part not placed from a
//               library answers empty names and mark 0
// Each answers 0, and FIG_MSG_REFUSED for a figure that is no live component or without data.
#pragma once
#include <cstdint>

enum : uint32_t {
  ZCO_MSG_NAME_GET = 0xC0054E69u,
  ZCO_MSG_NAME_SET = 0x54E6Au,
  ZCO_MSG_SIYO_GET = 0xC0054E4Cu,
  ZCO_MSG_SIYO_SET = 0x80054E4Du,
  ZCO_MSG_CLASS_GET = 0xC0054E5Cu,
  ZCO_ALT_NAME = 1360,
  ZCO_ALT_SIYO = 1361,
  ZCO_ALT_CLASS = 1363,
};
constexpr int ZCO_NAME_BYTES = 256;

struct ZCO_CompClass {
  char large[64];
  char middle[64];
  char small[64];
  int32_t mark;   // 1 "分類①", 2 "分類②", 0 none
};

struct B_FigNode;
// The part code of a component (NUL-terminated, cut to the buffer); 1 done, 0 for a figure that
// is no live component.
int zcompGetCode(B_FigNode* node, char* buf, int size);
// Whether a part code is a pattern code over its first `n` characters, its view character (the
// second, the digit of the view the part is drawn in) aside: 1 when each of the other characters
// of the first n equals the pattern's (letters with their case); 0 otherwise, for a null text,
// a code or pattern of fewer than n characters, or n below 2.
int zcompIsCodeExceptView(const char* code, const char* pattern, int n);
