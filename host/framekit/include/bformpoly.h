// The polygon form of the framework: corners of a closed outline (standard attribute kind 56)
// and the area it encloses in plan. Placements that take an area of points (bases and spaces)
// check their outlines with it.
#pragma once
#include <vector>
#include "forms.h"
#include "geomtypes.h"

class B_CFormPolyBase {
 public:
  B_CFormPolyBase() : m_attr(56) {}
  explicit B_CFormPolyBase(const B_CStdAttr& attr) : m_attr(attr) {}
  B_CStdAttr& Attr() { return m_attr; }
  // Appends a corner (its plan position counts; its level is kept).
  void Add(const tagRPT3& p) { m_pts.push_back(p); }
  void RemoveAll() { m_pts.clear(); }
  int GetNum() const { return static_cast<int>(m_pts.size()); }
  const std::vector<tagRPT3>& Points() const { return m_pts; }
  // The area the closed outline encloses in plan (the absolute value, whichever way round the
  // corners run); 0 when it has fewer than three corners or encloses less than the host's
  // length tolerance squared. The mode is not used.
  double Space(int mode) const;

 private:
  B_CStdAttr m_attr;
  std::vector<tagRPT3> m_pts;
};
