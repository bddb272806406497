// Swept figures of the IFC import: one extruded section as a polygon, a circle or an arc-shaped
// wall section, with its extrusion vector; and the geometry containers the representation
// layer hands out (a face is a closed point list whose last point repeats the first, a
// polyhedron a list of faces).
//
// A figure is in the coordinates of the representation that holds its swept solid, in the
// file's length units, until BIFC_CRepresentation::ToWorldCoord carries it to world
// millimetres (its radii too). A figure is converted once.
#pragma once
#include <cstdint>
#include <vector>
#include "BIFC_CFig.h"
#include "BIFC_CGeometry.h"
#include "BIFC_Export.h"
#include "mfc/afxstr.h"

using BIFC_Face = std::vector<BIFC_CVect>;
using BIFC_Polyhedron = std::vector<BIFC_Face>;
using BIFC_PolyhedronList = std::vector<BIFC_Polyhedron>;

class BIFC_API BIFC_CSweptFig {
 public:
  // The kind of a section: a figure object carries BASE_POLYGON, BASE_CIRCLE or BASE_ARCW; the
  // sweep base kind of an item (GetSweepBaseKind) also answers BASE_RECTANGLE and
  // BASE_TRAPEZIUM for polygon sections of those shapes, and BASE_NONE for anything else.
  enum BaseType : int {
    BASE_NONE = -1,
    BASE_RECTANGLE = 0,
    BASE_TRAPEZIUM = 1,
    BASE_CIRCLE = 2,
    BASE_ARCW = 3,
    BASE_POLYGON = 4,
  };

  BIFC_CSweptFig(const BIFC_CSweptFig&) = default;
  BIFC_CSweptFig& operator=(const BIFC_CSweptFig&) = default;
  ~BIFC_CSweptFig() = default;

  BaseType GetBaseType() const { return eBaseType; }

  BaseType eBaseType;
  BIFC_CVect sSweepVect;               // direction x depth; zero for a base face only
  std::vector<BIFC_CVect> vBasePoint;  // polygon: the closed outline
  BIFC_CVect sCenter;                  // circle, arc wall: centre of the section
  double dbRadius = 0;                 // circle: radius; arc wall: the larger radius
  double dbRadius2 = 0;                // arc wall: the smaller radius
  BIFC_CVect sArcStart;                // arc wall: start of the section arc (at dbRadius)
  BIFC_CVect sArcEnd;                  // arc wall: end of the section arc (at dbRadius)

 protected:
  explicit BIFC_CSweptFig(BaseType type) : eBaseType(type) {}
};

class BIFC_API BIFC_CSweptFigP : public BIFC_CSweptFig {
 public:
  BIFC_CSweptFigP() : BIFC_CSweptFig(BASE_POLYGON) {}
  BIFC_CSweptFigP(const BIFC_CSweptFigP&) = default;
  BIFC_CSweptFigP& operator=(const BIFC_CSweptFigP&) = default;
};

class BIFC_API BIFC_CSweptFigC : public BIFC_CSweptFig {
 public:
  BIFC_CSweptFigC() : BIFC_CSweptFig(BASE_CIRCLE) {}
  BIFC_CSweptFigC(const BIFC_CSweptFigC&) = default;
  BIFC_CSweptFigC& operator=(const BIFC_CSweptFigC&) = default;
};

class BIFC_API BIFC_CSweptFigA : public BIFC_CSweptFig {
 public:
  BIFC_CSweptFigA() : BIFC_CSweptFig(BASE_ARCW) {}
  BIFC_CSweptFigA(const BIFC_CSweptFigA&) = default;
  BIFC_CSweptFigA& operator=(const BIFC_CSweptFigA&) = default;
};

using BIFC_SweptFigList = std::vector<BIFC_CSweptFigP>;

// A text of the model as a value: its curve, two colours (the host's colour words), the text, a
// number and two blocks of bytes copied as they are. The import itself fills none of it.
class BIFC_API BIFC_CText {
 public:
  BIFC_CText() = default;
  BIFC_CText(const BIFC_CText&) = default;
  BIFC_CText& operator=(const BIFC_CText&) = default;
  ~BIFC_CText() = default;

  BIFC_CFig m_sFig;
  uint32_t m_nColor1 = 0;
  uint32_t m_nColor2 = 0;
  CString m_strText;
  int m_nValue = 0;
  uint8_t m_aBlock1[40] = {};
  uint8_t m_aBlock2[56] = {};
};
