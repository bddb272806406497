// Grid lines (通り芯) of a drawing: the drawing's grid-line settings, the system layers grid lines
// and their tags are drawn on, and the grid-line record that creates a grid-line figure
// (bobjCreate(sheet, BWICK_KIND, BWICK_MODE, record, 1)).
#pragma once
#include <cstdint>
#include "bgb_iflayer.h"
#include "forms.h"
#include "mfc/afxstr.h"

struct BGB_CZum;

// The grid-line settings of a drawing: the layers of the lines and of their tags, the tag
// placement bits, the tag's numbers and font, and the line width. Bits 16-17 of the flag word
// are the tag position of a vertical line (0 none, 1 at its start, 2 at its end, 3 at both);
// bit 18 (high) and bit 19 (low) the same code for a horizontal line.
struct BGB_ZumWick {
  CString lineLayer;
  CString tagLayer;
  uint32_t flags = 0x00010000u | 0x00040000u;   // tags at the start of vertical and horizontal lines
  double tagHeight = 350;      // the tag's text height in drawing units
  double tagDiameter = 800;    // the circle around the tag
  double tagGap = 400;         // from the line's end to the circle
  CString font = "ＭＳ ゴシック";
  int16_t lineWidth = 0;
  // The area the drawing's grid lines are drawn over (drawing units); empty (x1 > x2) until a
  // line widens it.
  tagRAREA drawArea{1, 1, 0, 0};
  // Widens the draw area to cover the area.
  void WidenDrawArea(const tagRAREA& area);

  // A copy of the drawing's current settings (the defaults until they are set).
  static BGB_ZumWick Of(const BGB_CZum* zum);
  // Makes these the drawing's current settings (kept in its file when it is saved).
  static void Set(const BGB_CZum* zum, const BGB_ZumWick& settings);
  // Whether the drawing's settings were set (else it has the defaults).
  static bool IsSet(const BGB_CZum* zum);
  // The attribute a figure of the kind takes on the named layer of the drawing (made in
  // application number 0 when missing): that layer and its colour, solid, normal width.
  static B_CStdAttr LayerAttr(BGB_CZum* zum, const CString& layer, uint32_t kind);
};

// System layers of a drawing by kind: BWICK_SYS_LINE the grid lines', BWICK_SYS_TAG their tags'.
// The layer is made in the drawing (application number 0) when it is looked up the first time.
// BWICK_SYS_LEVEL is the layer of a section's level lines. BGB_LAYER_KEY_CURRENT names the
// drawing's current layer as it stands (nothing is made for it: its layer may be undefined).
enum : int { BWICK_SYS_LEVEL = 3, BWICK_SYS_LINE = 4, BWICK_SYS_TAG = 5 };
enum BGB_LayerKey : int { BGB_LAYER_KEY_CURRENT = 1 };
class BGB_CIfLayerSysData {
 public:
  BGB_CIfLayerSysData() = default;
  BGB_CIfLayerSysData(BGB_CZum* zum, int kind);
  // The layer object of the layer named (a layer the drawing does not define for no drawing or
  // a kind the host has no layer of).
  BGB_CIfLayer GetLayerData() const { return BGB_CIfLayer(m_zum, m_number); }
  // The layer's name, "" for a kind the host has no system layer of.
  CString GetLayerName() const { return m_name; }
  // The layer's number in the drawing (0 when there is none) and its colour.
  int32_t GetLayerNo() const { return m_number; }
  uint32_t GetColor() const { return m_color; }

 private:
  BGB_CZum* m_zum = nullptr;
  CString m_name;
  int32_t m_number = 0;
  uint32_t m_color = 0;
};

// Setting a drawing's system layer of a kind: another layer of the drawing (application number
// 0, made when missing) takes its part; BGB_CIfLayerSysData then names that layer.
class BGB_CLayerSysData {
 public:
  BGB_CLayerSysData(BGB_CZum* zum, int kind) : m_zum(zum), m_kind(kind) {}
  // 1 done; 0 for no drawing, an empty name or a kind the host has no system layer of.
  int SetSysLayer(const CString& name);

 private:
  BGB_CZum* m_zum;
  int m_kind;
};

// The grid-line record: the line's form and coordinates and, with a tag, the tag's text, position
// code, numbers, font and attribute.
enum : uint32_t { BWICK_KIND = 384, BWICK_MODE = 6 };
enum : int16_t {
  BWICK_FORM_SEG = 16,    // a general segment: x1, y1, x2, y2
  BWICK_FORM_HORZ = 24,   // a horizontal segment: y, x1, x2
  BWICK_FORM_VERT = 32,   // a vertical segment: x, y1, y2
};
struct B_CFormWick {
  B_CStdAttr attr{BWICK_KIND};   // the line's layer, colour, line type and width
  int16_t form = BWICK_FORM_SEG;
  double v[4] = {0, 0, 0, 0};
  bool tagged = false;
  CString tag;                   // CP932
  int tagPos = 0;                // 0 to 3, as in the settings' flag word
  double tagHeight = 0, tagDiameter = 0, tagGap = 0;
  CString font;
  int16_t lineWidth = 0;
  B_CStdAttr tagAttr{112};       // the tag text's attribute

  // The line's two ends (z 0) by its form; false for a form the host does not know.
  bool Ends(tagRPT3& a, tagRPT3& b) const;
};

// The attribute group a grid-line figure keeps its record's tag values in (figure attribute
// BWICK_KIND): form, tag position, tag height, diameter and gap, line width, the tag's layer,
// colour, line type and width, then the font's bytes. Read back by bwickGetRecord.
// bwickGetRecord fills the record from a grid-line figure: 1 done, 0 for another figure.
struct B_FigNode;
int bwickGetRecord(B_FigNode* node, B_CFormWick* out);
