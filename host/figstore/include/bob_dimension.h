// figstore's dimension figures: the system's dimension attributes, the attributes of one
// dimension, the creation record a dimensioning command fills, and the host calls on them.
//
// - bobjSendStatic(BOB_DIM_KIND, sheet, BOB_MSG_DIM_COMPUTE, &record) computes the dimension of
//   the record's points (its first point form) with the dimension line its triangle places
//   (bclb_dimension.h): the feet of the points on the dimension line (each point taken along the
//   extension lines, p1 to p3 of the triangle, onto the line through p1 and p2), the value of each segment
//   between consecutive feet, the lines of the dimension into the first output list and the
//   lines with the text boxes of the values into the second (when the lists are given). It sets
//   the record's failure word when the points do not make a dimension: fewer than two points, a
//   triangle without length, or two points with one foot. Answers 0, or 1 for a failed record.
// - bobjCreate(sheet, BOB_DIM_OFFSET_KIND, BOB_CREATE_OFFSET_DIM, &offsetRecord, flag) creates an
//   offset dimension: one value per point after the first, measured from the first point's foot.
//   The figure keeps its dimension points, the pick position of each and the line's triangle;
//   the drawing's JSON shows them with the values under "dimension".
// - bobjCreate(sheet, BOB_DIM_KIND, BOB_CREATE_DIM, &record, flag) creates a serial dimension of
//   the record's points with the record's triangle: one segment between each two consecutive
//   feet, its value the segment's length times the drawing's first scale value. Figure message
//   BOB_MSG_DIM_SEGMENT fills a tagBOB_DimSegment with the segment its number names (1 first);
//   BOB_MSG_DIM_SET_VALUE sets that segment's value from the record. Both answer 0, 1 for a
//   segment the dimension does not have.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "bgbsys.h"
#include "forms.h"
#include "geomtypes.h"

struct BGB_CSheet;
struct B_FigNode;

constexpr uint32_t BOB_DIM_KIND = 289;                 // 0x121
constexpr uint32_t BOB_DIM_OFFSET_KIND = 0x50121;      // offset dimension of the air-conditioning product
constexpr uint32_t BOB_MSG_DIM_COMPUTE = 0xE00004BF;
constexpr uint32_t BOB_CREATE_OFFSET_DIM = 0x57543;
constexpr uint32_t BOB_CREATE_DIM = 6;
constexpr uint32_t BOB_MSG_DIM_SEGMENT = 0xC00004C5;
constexpr uint32_t BOB_MSG_DIM_SET_VALUE = 1220;
constexpr uint32_t BOB_DIM_ATTR_KIND = 57;             // standard attribute kind of dimension points

// The system's dimension attributes (the host keeps one record; bgbSysDimAttr answers it): line
// widths, the form type of the texts, their sizes on paper, the dimension-direction switch (1: the
// direction bar is offered and its choice constrains the points) and the tip rule.
struct BGB_FigAttrDimDx {
  int16_t dimLineWidth = 1;
  int16_t legLineWidth = 1;
  int32_t formType = 1;            // 1: text sizes on paper (scaled into the drawing), 0: in the drawing
  double textHeight = 3.0, textWidth = 3.0, columnSpace = 0.5;
  int32_t directionSwitch = 1;
  int32_t overlapTipReverse = 0;
  int16_t GetDimLineWidth() const { return dimLineWidth; }
};
BGB_FigAttrDimDx& bgbSysDimAttr();

// The relation of a dimension to what it measures (28 bytes; flag word 1, plus 2 when the tips
// of overlapping segments turn round).
struct tagBOB_DimRelation {
  int32_t flags = 0;
  uint8_t reserved[24] = {};
};
static_assert(sizeof(tagBOB_DimRelation) == 28);

// The attributes of one dimension.
class B_CFigAttrDimDX {
 public:
  B_CFigAttrDimDX() = default;
  ~B_CFigAttrDimDX() = default;
  int32_t GetFormType() const { return m_formType; }
  void SetFormType(int32_t t) { m_formType = t; }
  // Text sizes: height, width and column space for the planned, the measured and the error text.
  double GetHeightPlan() const { return m_size[0]; }
  void SetHeightPlan(double v) { m_size[0] = v; }
  double GetWidthPlan() const { return m_size[1]; }
  void SetWidthPlan(double v) { m_size[1] = v; }
  double GetColuSpcPlan() const { return m_size[2]; }
  void SetColuSpcPlan(double v) { m_size[2] = v; }
  double GetHeightMeas() const { return m_size[3]; }
  void SetHeightMeas(double v) { m_size[3] = v; }
  double GetWidthMeas() const { return m_size[4]; }
  void SetWidthMeas(double v) { m_size[4] = v; }
  double GetColuSpcMeas() const { return m_size[5]; }
  void SetColuSpcMeas(double v) { m_size[5] = v; }
  double GetHeightErr() const { return m_size[6]; }
  void SetHeightErr(double v) { m_size[6] = v; }
  double GetWidthErr() const { return m_size[7]; }
  void SetWidthErr(double v) { m_size[7] = v; }
  double GetColuSpcErr() const { return m_size[8]; }
  void SetColuSpcErr(double v) { m_size[8] = v; }
  void SetStrFix(int32_t f) { m_strFix = f; }
  int32_t GetStrFix() const { return m_strFix; }
  // Texts written before and after each value ("" none; at most 31 bytes are kept).
  void SetFrontPlan(const char* t) { copyText(m_front, t); }
  void SetBackPlan(const char* t) { copyText(m_back, t); }
  const char* GetFrontPlan() const { return m_front; }
  const char* GetBackPlan() const { return m_back; }
  void SetLineWidth(int16_t w) { m_lineWidth = w; }
  int16_t GetLineWidth() const { return m_lineWidth; }
  // The side rule of the texts: 0 the side is chosen by the record's side flag.
  int32_t GetTurnMode(int) const { return m_turnMode; }
  bool IsOverlapTipReverse() const { return m_overlapTipReverse != 0; }
  void SetDimRelation(const tagBOB_DimRelation* r) {
    if (r) m_relation = *r;
  }
  const tagBOB_DimRelation& GetDimRelation() const { return m_relation; }
  // The system's attributes taken over.
  void Take(const BGB_FigAttrDimDx& sys) {
    m_formType = sys.formType;
    for (int i = 0; i < 9; i += 3) {
      m_size[i] = sys.textHeight;
      m_size[i + 1] = sys.textWidth;
      m_size[i + 2] = sys.columnSpace;
    }
    m_lineWidth = sys.dimLineWidth;
    m_overlapTipReverse = sys.overlapTipReverse;
  }

 private:
  static void copyText(char* dst, const char* src) {
    std::strncpy(dst, src ? src : "", 31);
    dst[31] = '\0';
  }
  int32_t m_formType = 1;
  double m_size[9] = {3.0, 3.0, 0.5, 3.0, 3.0, 0.5, 3.0, 3.0, 0.5};
  int32_t m_strFix = 0;
  char m_front[32] = {};
  char m_back[32] = {};
  int16_t m_lineWidth = 1;
  int32_t m_turnMode = 0;
  int32_t m_overlapTipReverse = 0;
  tagBOB_DimRelation m_relation{};
};

// The creation record of a dimension figure.
struct tagBOB_DimcDxCreateParm {
  B_CFigAttrDimDX attr;
  B_CFormVctPt points;       // the dimension points (standard attribute of kind 57)
  B_CFormVctPt points2;      // a second point form (the pick positions of an offset dimension)
  uint8_t block[32];         // cleared by the constructor
  tagRTRIANG vect{};         // the dimension triangle
  B_CListForm* out1 = nullptr;   // filled by the compute message when given
  B_CListForm* out2 = nullptr;
  int16_t lineWidth = 1;
  int16_t legLineWidth = 1;
  int32_t failed = 0;        // set by the compute message
  int32_t flags[8] = {};
  tagRPT extraPoint{};       // the point the extra line runs to
  int32_t extra = 0;         // 1: draw the extra line
  int32_t side = 0;          // 1: the texts on the negative side of the dimension line
  B_CStdAttr std;            // the drawing's current attribute (layer, colour)

  tagBOB_DimcDxCreateParm() {
    points.SetDefault(BOB_DIM_ATTR_KIND);
    points2.SetDefault(BOB_DIM_ATTR_KIND);
    std::memset(block, 0, sizeof block);
    std.SetCurrent(BOB_DIM_ATTR_KIND, bgbZidToPtr(BGB_sCSys.curZid), 1);
    flags[0] = 0;
    flags[1] = 1;
  }
  ~tagBOB_DimcDxCreateParm() = default;
  tagBOB_DimcDxCreateParm(const tagBOB_DimcDxCreateParm&) = delete;
  tagBOB_DimcDxCreateParm& operator=(const tagBOB_DimcDxCreateParm&) = delete;
  // Applies the system's dimension attributes.
  void Set(const BGB_FigAttrDimDx& sys) {
    attr.Take(sys);
    lineWidth = sys.dimLineWidth;
    legLineWidth = sys.legLineWidth;
  }
};

// The creation record of an offset dimension: the dimension record, then the dimension points
// and the position each was picked at (both point forms of attribute kind 57).
struct tagACD_OffsetDimParm {
  tagBOB_DimcDxCreateParm* parm = nullptr;
  B_CFormVctPt dimPoints;
  B_CFormVctPt pickPoints;
  tagACD_OffsetDimParm() {
    dimPoints.SetDefault(BOB_DIM_ATTR_KIND);
    pickPoints.SetDefault(BOB_DIM_ATTR_KIND);
  }
};

// One segment of a dimension: its ends on the dimension line and its value.
struct tagBOB_DimSegment {
  tagRPT start;              // 0
  double value = 0;          // 16
  tagRPT end;                // 24
  int32_t number = 0;        // 40: 1-based
  int32_t reserved = 0;
};
static_assert(offsetof(tagBOB_DimSegment, value) == 16 && offsetof(tagBOB_DimSegment, number) == 40);

// The values of a dimension figure: the value of each point after the first (measured from the
// first point for an offset dimension, the segment ending at the point for a serial one) and the count; 0 for a figure that is no dimension. `values` may be null.
int bobjGetDimValues(B_FigNode* node, double* values, int max);
