// cellkit: the readers of maker data. A maker data folder holds index files ("*.IDX", text in
// CP932, one record a line, fields separated by commas; a field holds no comma):
//
//   line 1   the column names of line 2, among them "MAKERCODE" and, for data of version 5 to
//            8, "SPVER"
//   line 2   their values
//   then one record a line, the records after a PART line belonging to that part:
//   PART,<item>,<classification code>,<model>,<part name>,<data file>,<withdrawn flag>
//   DXF,<outline kind 1..7>,<DXF file name>
//   CONN,<port kind>,<joint>,<usage>,<size 1>,<size 2>,<x>,<y>,<z>,<plan angle>,<elevation>
//   ATTR,<item number>,<item name>,<value>,<unit>
//
// Angles are degrees; an empty line and a line starting with ";" are passed over. The format
// byte of a file is 1 when its head names "SPVER" (data of the newer classification edition),
// else 0, and every part of the file carries it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bliCAEAR.h"
#include "mfc/afxstr.h"

// The maker information of one part: texts 1 to 4 (item, classification code, model, part
// name), the format byte, texts 5 and 6 (data file, withdrawn flag "1").
struct CML_MakerCompInfo {
  CString text1, text2, text3, text4;
  uint8_t format = 0;
  CString text5, text6;
};

// One outline file of a part: its kind (1 to 7) and its file name.
struct CML_DxfFileInfo {
  int32_t kind = 0;
  char fileName[256] = {};
};
static_assert(sizeof(CML_DxfFileInfo) == 260);

// One connection point of a part (56 bytes): port kind, joint byte, usage and two sizes, its
// place and its direction (plan angle and elevation, degrees).
struct CML_ConnectInfo {
  uint8_t kind = 0;
  uint8_t joint = 0;
  int16_t usage = 0;
  int16_t size1 = 0;
  int16_t size2 = 0;
  uint8_t pad8[8] = {};
  double x = 0, y = 0, z = 0;
  double angle = 0;
  double elevation = 0;
};
static_assert(sizeof(CML_ConnectInfo) == 56 && offsetof(CML_ConnectInfo, x) == 16 &&
              offsetof(CML_ConnectInfo, angle) == 40 && offsetof(CML_ConnectInfo, elevation) == 48);

// One attribute of a part: its item number (0: not an attribute), name, value and unit.
struct CML_MakerAttrData {
  int32_t item = 0;
  CString name, value, unit;
};

class CML_CAttrItem {
 public:
  CML_CAttrItem() = default;
  virtual ~CML_CAttrItem() = default;
  // Reads the index file; 1 done (the number of parts in count), 0 when the file cannot be read,
  // is larger than the reader takes, or its head or a record is malformed (a number field that is
  // no number, an outline kind outside 1..7, a DXF, CONN or ATTR line before the first PART).
  int Open(const char* path, int* count);
  void Close();
  bool IsOpen() const { return m_open; }
  uint8_t FormatByte() const { return m_format; }
  // The head of the file: its maker code and data version (-1 when it has no "SPVER").
  const CString& MakerCode() const { return m_makerCode; }
  int Version() const { return m_version; }
  // Part `entry` (1-based): its outline files and connection points into the arrays (emptied
  // first) and its maker information; 1 done, 0 for no such part.
  int GetDxfFileName(int entry, B_CAEAR<CML_DxfFileInfo>* dxf, B_CAEAR<CML_ConnectInfo>* conn, CML_MakerCompInfo* info);
  // The connection points of the part last read by GetDxfFileName; 1 done, 0 without one.
  int GetConnectInfo(B_CAEAR<CML_ConnectInfo>* conn);
  // The attributes of part `entry` in file order: the first, then the next ones; `end` is set
  // after the last. 1 done, 0 for no such part (or a walk not begun).
  int GetFirstData(int entry, CML_MakerAttrData* rec);
  int GetNextData(CML_MakerAttrData* rec, int* end);
  // The first two lines of an index file (its column names and values); 0 when it cannot be read.
  static int ReadHead(const char* path, CString* names, CString* values);

 private:
  struct Part {
    CML_MakerCompInfo info;
    std::vector<CML_DxfFileInfo> dxf;
    std::vector<CML_ConnectInfo> conn;
    std::vector<CML_MakerAttrData> attrs;
  };
  bool m_open = false;
  uint8_t m_format = 0;
  CString m_makerCode;
  int m_version = -1;
  std::vector<Part> m_parts;
  int m_last = -1;
  int m_walkPart = -1;
  size_t m_walkAt = 0;
};
