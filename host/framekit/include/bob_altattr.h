// framekit: the alternate display attributes of a figure as one record (BOB_CAltAttrParm): what a
// figure is drawn with beyond its standard attribute, today its body paint. Figure message
// 0xC000021F fills the record from a figure, message 0x220 gives the record's attributes to
// another figure (a part drawn like the member it replaces or sits in).
#pragma once
#include <cstdint>
#include <vector>

#include "bfig_paint.h"

enum : uint32_t {
  BOB_MSG_ALT_ATTR_GET = 0xC000021Fu,   // data: BOB_CAltAttrParm, filled; 0 done
  BOB_MSG_ALT_ATTR_PUT = 0x220u,        // data: const BOB_CAltAttrParm; 0 done
};

class BOB_CAltAttrParm {
 public:
  // The record holds a paint attribute.
  bool HasPaint() const { return m_hasPaint; }
  // The paint held (meaningful when HasPaint).
  B_FigAttrPaint& Paint() { return m_paint; }
  const B_FigAttrPaint& Paint() const { return m_paint; }
  void SetPaint(const B_FigAttrPaint& p) {
    m_paint = p;
    m_hasPaint = true;
  }
  // Releases what the record holds: it then holds no attribute.
  void ClearTip() {
    m_paint = {};
    m_hasPaint = false;
  }

 private:
  B_FigAttrPaint m_paint{};
  bool m_hasPaint = false;
};
