// Figure records of the framework that the geometry of commands and imports is built with: the
// general form (a segment figure or a 3-D polygon) and its intersections, the Bézier spline
// record, the work buffer handed to the geometry library, and the region record.
#pragma once
#include <cstdint>
#include <vector>
#include "forms.h"
#include "geomtypes.h"

// Intersection points found by B_CForm::XPt, first found first.
class B_CXptArr {
 public:
  int GetNum() const { return static_cast<int>(m_pts.size()); }
  const tagRPT& operator[](int i) const { return m_pts.at(static_cast<size_t>(i)); }
  void Add(const tagRPT& p) { m_pts.push_back(p); }
  void RemoveAll() { m_pts.clear(); }

 private:
  std::vector<tagRPT> m_pts;
};

// Form kinds of B_CForm.
enum : uint32_t {
  BFORM_SEG = 16,    // a planar segment
  BFORM_POLY3 = 24,  // a 3-D polygon (also 32: a closed 3-D polygon)
  BFORM_POLY3C = 32,
};

// A general form: its standard attribute, a planar segment and a 3-D polygon. A form of kind 16
// is a segment figure whose end points are filled through Seg(); Poly3() holds the corners of a
// polygon form.
class B_CForm {
 public:
  B_CForm() = default;
  B_CForm(uint32_t kind, int reserved) { Set(kind, reserved); }
  explicit B_CForm(const B_CStdAttr& attr) : m_attr(attr) {}
  // Makes the form one of the kind, empty.
  void Set(uint32_t kind, int reserved = 0);
  uint32_t Kind() const { return m_attr.kind; }
  B_CStdAttr& Attr() { return m_attr; }
  tagRSEG& Seg() { return m_seg; }
  const tagRSEG& Seg() const { return m_seg; }
  std::vector<tagRPT3>& Poly3() { return m_poly; }
  const std::vector<tagRPT3>& Poly3() const { return m_poly; }
  // Intersection of this segment figure with another segment or segment figure, ends included:
  // 1 when they meet (the point is added to the array, which is emptied first), 0 when they do
  // not, or when they are parallel or either has no length.
  int XPt(const B_CForm& other, B_CXptArr* out, int mode, int reserved = 0) const;
  int XPt(const tagRSEG& other, B_CXptArr* out, int mode, int reserved = 0) const;

 private:
  B_CStdAttr m_attr{BFORM_SEG};
  tagRSEG m_seg;
  std::vector<tagRPT3> m_poly;
};

// Bézier spline record (figure kind 144): its attribute and its planar control points in a host
// memory block (lmemAlloc). Whoever takes the block frees it with lmemFree and clears `block`;
// the record frees what is left when it is destroyed.
class B_CFormBezSpl : public B_CStdAttr {
 public:
  B_CFormBezSpl() : B_CStdAttr(144) {}
  B_CFormBezSpl(const B_CFormBezSpl&) = delete;
  B_CFormBezSpl& operator=(const B_CFormBezSpl&) = delete;
  ~B_CFormBezSpl();
  // Appends a control point; 1 done, 0 when memory is short.
  int Add(const tagRPT& p);
  uint32_t count = 0;
  tagRPT* block = nullptr;

 private:
  uint32_t m_capacity = 0;
};

// A work buffer of a given size whose first 32-bit word holds that size.
class B_CMemWork {
 public:
  explicit B_CMemWork(uint32_t size);
  B_CMemWork(const B_CMemWork&) = delete;
  B_CMemWork& operator=(const B_CMemWork&) = delete;
  void* Data() { return m_bytes.data(); }
  const void* Data() const { return m_bytes.data(); }
  uint32_t Size() const { return static_cast<uint32_t>(m_bytes.size()); }
  operator void*() { return Data(); }

 private:
  std::vector<unsigned char> m_bytes;
};

// A planar region: a closed outline of corners.
class B_CEntRegion {
 public:
  struct Entry {
    double x = 0, y = 0;
  };
  void SetNum(int n) { m_pts.assign(n > 0 ? static_cast<size_t>(n) : 0, Entry{}); }
  int GetNum() const { return static_cast<int>(m_pts.size()); }
  Entry& operator[](int i) { return m_pts.at(static_cast<size_t>(i)); }
  // Non-zero when the point lies inside the outline (even-odd rule); a point on the outline
  // (within the host's length tolerance) counts as inside.
  int IsInternal(const tagRPT& p) const;

 private:
  std::vector<Entry> m_pts;
};
