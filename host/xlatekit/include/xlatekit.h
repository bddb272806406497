// xlatekit: the host's drawing-exchange converter. bcnvImportCINet reads a DXF file (the text
// form) into a drawing: every entity of its ENTITIES section that the host draws becomes a plain
// figure on the drawing's first sheet, on the layer of the entity's layer name (made in the
// drawing when it has none, in the application's layer group that the check record names):
//   LINE           two-point polyline (figure kind 56)
//   LWPOLYLINE     polyline of its vertices at its elevation, closed when flag 1 is set
//   POLYLINE       polyline of its VERTEX entities up to SEQEND
//   ARC            arc (kind 72): centre, start and end point, counter-clockwise
//   CIRCLE         circle (kind 64): centre and a point on the circle
//   TEXT, MTEXT    text (kind 112) at its insertion point, with its height
//   INSERT         the entities of its block (BLOCKS section) placed by the insert's point, scales
//                  and turn, as one composite figure (a group, kind 336) on the insert's layer;
//                  a block's entities on layer "0" take the insert's layer, arcs and circles take
//                  its x scale, and inserts nest at most 8 deep
// Colour numbers 1 to 255 (group 62) become the figure's standard colour; other entities
// (hatches, dimensions, inserts of blocks the file lacks ...) are passed over, and so are the
// HEADER, CLASSES, TABLES and OBJECTS sections. Coordinates are taken as they stand
// (millimetres).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct BGB_CZum;

// The check record of a conversion (its constructor sets the values the import relies on).
struct BCN_CheckData {
  double tolerance = 0.0;     // 0
  uint8_t rest8[8] = {};
  int32_t word16 = 0;         // 16
  int32_t word20 = 0;         // 20
  int32_t appKind = 4;        // 24: the host application kind less one (4 air conditioning)
  uint8_t byte28 = 0;
  uint8_t byte29 = 0, byte30 = 0, byte31 = 0;
  uint8_t byte32 = 1;
  uint8_t rest33[44] = {};
  uint8_t byte77 = 1;
  // After a conversion: the number of figures made and the entities passed over.
  int32_t made = 0;
  int32_t skipped = 0;
  // The paths of external references met (released by the destructor).
  struct XRefPaths;
  XRefPaths* xrefs = nullptr;

  BCN_CheckData() = default;
  ~BCN_CheckData();
  BCN_CheckData(const BCN_CheckData&) = delete;
  BCN_CheckData& operator=(const BCN_CheckData&) = delete;
};

// Reasons of a refused conversion (the answer of bcnvImportCINet).
enum : int {
  BCNV_OK = 0,
  BCNV_NO_FILE = 1,        // the file cannot be read (or is larger than the converter takes)
  BCNV_BAD_FORMAT = 2,     // not a DXF file in text form: a group code that is no number, a
                           // coordinate that is no finite number, a missing section end or EOF
  BCNV_NO_DRAWING = 3,     // no drawing or sheet to convert into
  BCNV_TOO_MANY = 4,       // more entities than one conversion takes
};

// Converts the DXF file into the drawing (the converter table names the mapping; the stand-in
// has one mapping). 0 done; a BCNV_ reason otherwise, with the figures made so far removed
// again, so that a refused file leaves the drawing as it was.
int bcnvImportCINet(BCN_CheckData* check, const char* dxfPath, const char* table, BGB_CZum* zum);

// Conversion tables: the files "*.DXT" of the host's conversion folder (the program folder of the
// current equipment), each a text whose first line is the table's title (CP932).
// The names of the folder's tables, sorted; their count (0 for a folder without any).
int bcnvFindFiles(const char* folder, std::vector<std::string>* names);
// The title of the table at the path: 1 read, 0 for a file that cannot be read or has no title.
int bcnvGetTableName(const char* path, std::string* title);
// The name of the host's default table of a conversion kind (0: DXF into drawings).
const char* bcnvGetDefTable(int kind);
