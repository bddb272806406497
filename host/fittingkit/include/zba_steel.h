// Structural steel of the part engine: the six steel kinds of the supports (angle "DSNTKOZIL0",
// channel "DSNTKOZIC0", H section "DSNTKOZIH0", carbon steel pipe "DSNTKOZIO0", square tube
// "DSNTKOZIB0" and the steel plate "DSNTKOZIP0"), their size tables in the parameter block
// (tagBXPRM: the layout ZbaXBziParm holds), the size line-up kept in "Bzi_Koz.Kmt" of the
// current equipment's common-data folder (ZbaXBziParmKoz), the display texts of a size and the
// dimension data of a placed steel figure.
//
// A size is 50 int32 values of which the block's values-per-record count are meaningful:
// angle, channel, H section: A, B (mm), the two thicknesses in hundredths of a mm; pipe: outer
// diameter and thickness in tenths of a mm; square tube: A, B (mm) and the thickness in tenths;
// plate: the thickness in tenths.
//
// A steel member is made from the part-creation record with three points (the axis start and
// end, then the orientation point: the section hangs from the axis towards it) and the first
// 16 size values (zbaSteelDimsToAttr into the record's attribute record). Angles, channels
// and H sections lie with the axis on an outer edge of the section: A along the orientation,
// B across it (orientation x axis); pipes and square tubes are centred on the axis (the tube
// B along the orientation and A across). The plate is an area member of its corners.
#pragma once
#include <cstddef>
#include <cstdint>

#include "geomtypes.h"
#include "mfc/afxstr.h"
#include "zba_xbziparm.h"

struct B_FigNode;
struct tagACD_BziAttrRec;

// The part engine's parameter block of one part code, as one record (137,684 bytes).
struct tagBXPRM {
  tagZBA_XBziHead head;          // code, family name, counts
  tagZBA_XBziColumn cols[50];    // field descriptors
  tagZBA_XBziRow history[5];     // input history, newest first
  tagZBA_XBziRow rows[512];      // size records
};
static_assert(sizeof(tagBXPRM) == 137684 && offsetof(tagBXPRM, history) == 3264 && offsetof(tagBXPRM, rows) == 4564);

// The block of a parameter object and back.
void zbaXBziToBlock(const ZbaXBziParm& parm, tagBXPRM* block);
void zbaXBziFromBlock(ZbaXBziParm* parm, const tagBXPRM& block);
// The history records of a parameter object.
inline tagZBA_XBziRow* zbaXBziHistory(ZbaXBziParm& parm) { return reinterpret_cast<tagZBA_XBziRow*>(parm.block); }

// The steel kind (0 angle .. 5 plate) of a part code or of a kind number (1445, 1446, 1447,
// 1459, 1461, 1460); -1 for anything else.
int zbaSteelKindOfCode(const char* code);
int zbaSteelKindOfNo(int kindNo);

// The size table of a steel code into the parameter object (code, family name, values per
// record, the records); false for a code that is no steel. ZbaXBziParm::GetXbziParm calls it.
bool zbaSteelFillSizes(ZbaXBziParm* parm, const char* code);
// Keeps the history records of parameter set `set` of the code (ZbaXBziParm::UpdateXbziParm);
// false for a code that is no steel.
bool zbaSteelKeepHistory(const ZbaXBziParm* parm, uint16_t set, const char* code);

// The first 16 size values into a creation attribute record, and the dimension data (16 values,
// 64 bytes) of a placed steel member or plate.
constexpr int ZBA_STEEL_DIMS = 16;
void zbaSteelDimsToAttr(const int32_t dims[ZBA_STEEL_DIMS], tagACD_BziAttrRec* attr);

// What a steel figure holds: its code, kind number, dimension data and vector points (a member:
// axis start, axis end, orientation point; a plate: its corners).
struct tagZBA_SteelInfo {
  char code[13];
  int16_t kindNo;
  int32_t dims[ZBA_STEEL_DIMS];
  int32_t pointCount;
  tagRPT3 pts[20];
  // A member's section at its two ends as drawn: the four corners at the axis start, then the
  // four at its end (zero for a plate).
  int32_t cornerCount;
  tagRPT3 corners[8];
};
// 1 when the figure is a live steel member or plate of the part engine, its data filled.
int zfigBziGetSteelInfo(B_FigNode* node, tagZBA_SteelInfo* out);

// Makes a placed steel member again in place with another code, other dimension data and new
// points (axis start, axis end, orientation point): the part rebuild of the steel edit. 1 done;
// 0 for a figure that is no steel member or a part the engine cannot make of them (nothing
// changes).
int zfigBziSteelRebuild(B_FigNode* node, const char* code, const int32_t dims[ZBA_STEEL_DIMS], const tagRPT3 pts[3]);

// A placed steel plate made again with other dimension data, its corners raised by dz. 1 done;
// 0 for a figure that is no plate or a plate the engine cannot make (nothing changes).
int zfigBziSteelPlateRebuild(B_FigNode* node, const int32_t dims[ZBA_STEEL_DIMS], double dz);

// The stretch of a steel member or plate over a plan region (corners in any order): the vector
// points inside it move by `move` (a member's orientation point with its start), and the part is
// made again. 1 when it was stretched, 0 when no point of it lies in the region (nothing
// changes), -1 when the part engine refuses the new shape (nothing changes).
int zfigBziSteelStretch(B_FigNode* node, const tagRAREA& region, const tagRPT3& move);

// The line-up variant of the parameter: the sizes of a kind that the user keeps in the size
// line-up. The line-up file is the stand-in's own text: a line "KOVO_KOZ", then per kind a line
// "C,<code>,<values per record>" followed by one line of comma-separated values per size.
class ZbaXBziParmKoz : public ZbaXBziParm {
 public:
  explicit ZbaXBziParmKoz(int flag = 1) : ZbaXBziParm(flag) {}
  ~ZbaXBziParmKoz() override = default;
  using ZbaXBziParm::GetXbziParm;

  // 1 (the constructor's value): GetXbziParm gives the line-up; 0: all sizes.
  void SetChkKozFile(int check) { chkKozFile = check; }
  // The kind's sizes reduced to its line-up (in the line-up's order); 0 when the line-up file
  // holds the kind, else 1 with no records.
  int GetXbziParm(const char* code) override;
  // The line-up records of the code as the file holds them; 0 on success.
  int GetXbziParmKoz(const char* code);
  // Nonzero when the line-up file exists.
  static int KozFileExists();
  // Writes the line-up file from `count` blocks (each reduced to its chosen records); 0 on
  // success. The file is written whole or not at all.
  static int SaveKmtKoz(const tagBXPRM* blocks, int count);
  static const char* KozFileName() { return "Bzi_Koz.Kmt"; }

  // Display texts of a size: form 1 an entry of the line-up, form 0 an input-history entry.
  static CString GetSteelDispStrEtc(const int32_t* values, int form);   // angle, channel, H
  static CString GetSteelDispStrTk(const int32_t* values, int form);    // pipe
  static CString GetSteelDispStrKk(const int32_t* values, int form);    // square tube
  static CString GetSteelDispStrKb(const int32_t* values, int form);    // plate

  int32_t chkKozFile = 1;
};
