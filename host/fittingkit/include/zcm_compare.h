// fittingkit: the part engine's comparison record of a chosen figure and its attributes. Its
// inline member is compiled into, and exported by, the modules whose sources carry the record
// (ZOB_INLINE of zob_records.h).
#pragma once
#include "zob_records.h"

class ZOB_EXPORT ZCM_CCompareChoFigAndAttr {
 public:
  // 1 when both the figure and the attributes are set, else 0.
  ZOB_INLINE int IsSet() const { return m_fig && m_attr ? 1 : 0; }

  void* m_fig = nullptr;
  void* m_attr = nullptr;
};
