// framekit: the alternate display attributes of a figure as one record (BOB_CAltAttrParm): what a
// figure is drawn with beyond its standard attribute, its body paint and, for a text, its string
// attribute (bfig_attrstring.h). Figure message
// 0xC000021F fills the record from a figure, message 0x220 gives the record's attributes to
// another figure (a part drawn like the member it replaces or sits in).
#pragma once
#include <cstdint>
#include <vector>

#include "bfig_attrstring.h"
#include "bfig_paint.h"

enum : uint32_t {
  BOB_MSG_ALT_ATTR_GET = 0xC000021Fu,   // data: BOB_CAltAttrParm, filled; 0 done
  BOB_MSG_ALT_ATTR_PUT = 0x220u,        // data: const BOB_CAltAttrParm; 0 done
};

class BOB_CAltAttrParm {
 public:
  BOB_CAltAttrParm() { stringAttr.Clear(); }
  ~BOB_CAltAttrParm() { ClearTip(); }
  // A copy gives the same attributes; a string attribute it gives is its own copy.
  BOB_CAltAttrParm(const BOB_CAltAttrParm& o) { *this = o; }
  BOB_CAltAttrParm& operator=(const BOB_CAltAttrParm& o) {
    if (this == &o) return *this;
    m_paint = o.m_paint;
    m_hasPaint = o.m_hasPaint;
    stringAttr = o.stringAttr;
    stringSource = o.stringSource ? &stringAttr : nullptr;
    return *this;
  }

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
    stringSource = nullptr;
    stringAttr.Clear();
  }

  // The string attribute the record gives (set by the caller's helper): `stringSource` names the
  // record it was taken from, null when the record gives none; `stringAttr` is its copy.
  const B_CFigAttrString* stringSource = nullptr;
  B_CFigAttrString stringAttr;
  bool HasString() const { return stringSource != nullptr; }

 private:
  B_FigAttrPaint m_paint{};
  bool m_hasPaint = false;
};
