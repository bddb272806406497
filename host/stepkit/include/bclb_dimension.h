// stepkit's dimension input: the dimension direction bar a dimensioning step shows in the
// command bar, and the array of dimension points that the step builds one input at a time, with
// the dimension triangle that places the dimension line.
//
// The dimension triangle (tagRTRIANG, geomtypes.h) of a point array: p1 and p2 are the feet of the first and
// the last point on the dimension line, p3 is p1 moved by one unit along the extension lines
// (away from the points, on the side the line was placed on; to the left of the measuring
// direction when the line runs through the first point). The dimension line runs
// along the array's measuring direction: direction 0 along the first and the last point, 1 along
// the sheet's x axis, 2 along its y axis. Its place is the offset of the line from the first
// point, across the measuring direction; an array whose line was never placed puts it through
// the first point.
#pragma once
#include <cstdint>
#include <vector>

#include "adl_dialog.h"
#include "geomtypes.h"

// Measuring directions of a dimension.
enum : int32_t { BCLB_DIMDIR_ALIGNED = 0, BCLB_DIMDIR_HORIZONTAL = 1, BCLB_DIMDIR_VERTICAL = 2 };

// The dimension direction bar "寸法方向": three choices, along the points ("平行"), horizontal
// ("水平") and vertical ("垂直"). GetData answers the choice, SetData checks one; the angle hold
// is a mark the host keeps while the command is suspended.
constexpr int BIF_DIMDIR_TEMPLATE = 439;
enum : int { IDC_DIMDIR_ALIGNED = 1001, IDC_DIMDIR_HORIZONTAL = 1002, IDC_DIMDIR_VERTICAL = 1003 };

class BIF_CDimDir : public ADL_CDialog {
 public:
  // (parent window or null, reserved word, the host's bar class identity)
  BIF_CDimDir(HWND parent, int reserved, const void* barClass);
  ~BIF_CDimDir() override;
  // Creates the bar's window in the command bar (the template id and the main frame).
  bool Create(int templateId, HWND parent) override;
  int32_t GetData() const;
  void SetData(int32_t mode);
  void MarkOnAngleHold() { m_angleHold = 1; }
  void MarkOffAngleHold() { m_angleHold = 0; }
  int IsAngleHold() const { return m_angleHold; }

 protected:
  BOOL OnInitDialog() override;

 private:
  int32_t m_mode = BCLB_DIMDIR_ALIGNED;
  int m_angleHold = 0;
};
// The host's class identity of the dimension bars.
extern const int BIF_DIMDIR_CLASS;

// The bar's direction into *mode; answers it (0, along the points, without a bar).
int32_t bclbDimensioGetDirection(BIF_CDimDir* bar, int32_t* mode);

// The dimension points of one dimension, in input order.
class BCLB_CDimPtArray {
 public:
  explicit BCLB_CDimPtArray(int32_t direction = BCLB_DIMDIR_ALIGNED) : m_direction(direction) {}

  // A point: greater than 0 when added, 0 when it repeats the last point, negative for a point
  // that is not finite.
  int Add(const tagRPT& p);
  // A typed distance from the last point, along the measuring direction (along the last two
  // points for direction 0; along the x axis with fewer than two points): as Add(point).
  int Add(double distance);
  int DelLast();
  void Clear();
  int Size() const { return static_cast<int>(m_points.size()); }
  const tagRPT& operator[](int i) const { return m_points[static_cast<size_t>(i)]; }

  // Distance of a point from the line through the first point along the measuring direction
  // (the offset a dimension line through that point would have); 0 with no points.
  double Length(const tagRPT& p) const;
  // The place of the dimension line: 0 (not placed: through the first point), an offset, or a
  // point the line passes through. 1 done, 0 with no points or for a value that is not finite.
  int StoreVect(int none);
  int StoreVect(double offset);
  int StoreVect(const tagRPT& through);
  // The triangle of the stored line; 1 done, 0 with fewer than two points or when the first and
  // the last point measure nothing along the direction.
  int LoadVect(tagRTRIANG* out) const;
  // The triangle of the points up to an index (a negative index counts from the end: -1 all
  // points, -2 all but the last) with the stored line, or of all points with the line through a
  // point; 1 done, 0 as for LoadVect.
  int Vect(int upTo, tagRTRIANG* out) const;
  int Vect(const tagRPT& through, tagRTRIANG* out) const;

  int32_t direction() const { return m_direction; }
  void setDirection(int32_t d) { m_direction = d; }

 private:
  // The unit measuring direction for the first n points; false when it cannot be told.
  bool axis(size_t n, tagRPT* u) const;
  int triangle(size_t n, double offset, tagRTRIANG* out) const;
  double offsetOf(const tagRPT& p, const tagRPT& u) const;

  int32_t m_direction;
  std::vector<tagRPT> m_points;
  double m_offset = 0;
  bool m_placedByPoint = false;
  tagRPT m_through{};
};
