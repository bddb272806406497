// archdata: the building-element attributes of a drawing: per element kind the attribute that
// new elements take (their layer, colour, line type and width).
#pragma once
#include <cstdint>
#include "forms.h"

class HGB_CPill {
 public:
  B_StdAttr GetPillAttr() const { return m_attr; }
  B_StdAttr m_attr{513};
};
class HGB_CWall {
 public:
  B_StdAttr GetWallAttr() const { return m_attr; }
  B_StdAttr m_attr{517};
};
class HGB_CBeam {
 public:
  B_StdAttr GetBeamAttrHei() const { return m_hei; }
  B_StdAttr GetBeamAttrDan() const { return m_dan; }
  B_StdAttr m_hei{519}, m_dan{519};
};
class HGB_CSlab {
 public:
  B_StdAttr GetSlabAttrHei() const { return m_hei; }
  B_StdAttr GetSlabAttrDan() const { return m_dan; }
  B_StdAttr m_hei{522}, m_dan{522};
};
class HGB_CCeil {
 public:
  B_StdAttr GetCeilAttrHei() const { return m_hei; }
  B_StdAttr GetCeilAttrDan() const { return m_dan; }
  B_StdAttr m_hei{523}, m_dan{523};
};
class HGB_CFinish {
 public:
  B_StdAttr GetFinishAttr() const { return m_attr; }
  B_StdAttr m_attr{56};
};

// The building-element attributes of one drawing, in this order.
class HGB_CZum {
 public:
  HGB_CPill m_Pill;
  HGB_CWall m_Wall;
  HGB_CBeam m_Beam;
  HGB_CSlab m_Slab;
  HGB_CCeil m_Ceil;
  HGB_CFinish m_Finish;
};

// The building-element attributes of the drawing with this id; null when there is no such drawing.
HGB_CZum* hgbZidToPtr(unsigned short zid);
