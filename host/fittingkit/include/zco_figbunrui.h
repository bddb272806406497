// The figure classification of a component (kind 0x50120): which stock classification its
// library part follows. It is the mark of the component's classification (zco_compattr.h: 1
// "分類①", 2 "分類②", 0 none), read and written through a record of four bytes and a text:
//   0xC0054E57  fills the record: byte 3 the mark, the other bytes 0, the text empty
//   0x80054E58  takes byte 3 of the record as the mark (1 or 2; another value is refused); the
//               class names the component holds stay
// Each answers 0, and FIG_MSG_REFUSED for a figure that is no live component.
#pragma once
#include <cstdint>

#include "mfc/afxstr.h"

enum : uint32_t {
  ZCO_MSG_BUNRUI_GET = 0xC0054E57u,
  ZCO_MSG_BUNRUI_SET = 0x80054E58u,
};

struct ZCO_FigBunruiAttr {
  uint8_t b[4] = {0, 0, 0, 0};   // b[3]: the classification number
  CString text;
};
