// "cinet": maker data import. A maker data folder holds index files (*.IDX) that name the DXF
// outlines, connection points and attributes of each part; the import dialog chooses the
// folder, the parts and the target library, and step 501 converts every outline of every chosen
// part into a part of the maker stock library: its component in the part file (.NCP), its rows
// in the library database (.MDB), its attribute rows and, for outlines of kind 7, a row of the
// import log.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "AcmdDriver.h"
#include "cml_maker.h"
#include "mfc/afxstr.h"

struct BGB_CZum;
struct B_FigNode;
class ZCO_CComp;
class CIF_SDB;
class ZSA_CAttrTable;
class ZSA_CIdxAccess;

// The ten equipment layers, in the order of every switch and colour array of the import.
constexpr int ACMD_CINET_LAYERS = 10;
extern const char* const acmdCinetLayerNames[ACMD_CINET_LAYERS];

// The import settings: they live as long as the library and survive from one run to the next.
struct tagACMD_CinetSettings {
  int32_t layerOn[ACMD_CINET_LAYERS] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  int32_t colorConvert = 0;
  uint32_t layerColor[ACMD_CINET_LAYERS] = {};
  int32_t outline = 1;        // handed to the dialog and taken back, not read by the import
  char hostMaker[3] = {};     // the two-character host maker code of the current run
};
tagACMD_CinetSettings& acmdCinetSettings();

// ---- classification tables --------------------------------------------------------------------
// The 14-digit maker classification code translated into the three class characters of the
// parts library (first table set, and the second for maker information whose byte is 1). 1 when
// translated; out always gets "000" first (the large character stays when only the minor code
// is unknown).
int acmdCinetClassToLib(const char* code, char* out3);
int acmdCinetClassToLib01(const char* code, char* out3);
// Name look-ups: mode 0 code to name, mode 1 name to code; 1 found, 0 otherwise (any other mode
// answers 0). The buffers hold at least 64 bytes.
int acmdStemLargeName(char* code, char* name, uint8_t mode);
int acmdStemMiddleName(char* code, char* name, uint8_t mode);
int acmdStemSmallName(char* code, char* name, uint8_t mode);
int acmdStemMiddleName01(char* code, char* name, uint8_t mode);
int acmdStemSmallName01(char* code, char* name, uint8_t mode);

// ---- the maker stock library ------------------------------------------------------------------
// The library of a run: its part file, database, name and code.
struct tagACMD_CinetLibrary {
  CString partFile, database, name, code;
  int expectedKind = 0;   // the classification-master kind the run writes (0 none)
};
// Finds or creates the library of the run (registration folder, library name, allowed count,
// data version code, working code "HC000"); the registry entry is written for a new one.
void acmdCinetSelectLibrary(const CString& folder, const CString& name, int32_t capacity, int versionCode,
                            const CString& workCode, tagACMD_CinetLibrary* out);
int acmdCinetLibFind(CString folder, CString searchCode, int versionCode, CString name, CString* dbPath,
                     CString* libCode);
int acmdCinetLibNewNames(const CString& partFile, int32_t capacity, const CString& libCode, CString* outPart,
                         CString* outDb, CString* outCode);
int acmdCinetPartFileEnsure(const CString& partFile, int32_t capacity);
// 1 when the library's drive has room for the next part, 0 after telling the user.
int acmdCinetDiskSpaceCheck(const CString& dbPath);
// The classification-master kind a data version code expects (0 none).
int acmdCinetKindOfVersion(int versionCode);
// Whether a library of classification kind `kind` suits data of version code `versionCode`.
bool acmdCinetKindMatches(int kind, int versionCode);
// The registry entries of the libraries (code, name, database path), in registry order.
struct tagACMD_CinetLibEntry {
  CString code, name, path;
};
void acmdCinetRegistry(std::vector<tagACMD_CinetLibEntry>* out);

// ---- one outline into one part ----------------------------------------------------------------
enum class ACMD_CinetOutcome { Done, SkipEntry, Stop, Fail };
// What the conversion of the records of a run shares.
struct tagACMD_CinetRun {
  ZCO_CComp* partFile = nullptr;
  CIF_SDB* db = nullptr;
  ZSA_CAttrTable* attrs = nullptr;
  ZSA_CIdxAccess* index = nullptr;
  BGB_CZum* work = nullptr;
  tagACMD_CinetLibrary library;
  int versionCode = 0;
  int overwriteMode = 3;          // 3 ask, 0 overwrite without asking
  uint8_t formatByte = 0;
};
// The part code of one outline record; 1 when formed.
int acmdCinetPartCode(const CML_MakerCompInfo& info, char out[24], const CML_DxfFileInfo& rec);
// The three class names of a class code from the classification master of the format byte.
int acmdCinetClassNames(const char* code3, char* large, char* middle, char* small, uint8_t format);
// Converts one outline file (record index k of the entry) into a part of the run's library.
ACMD_CinetOutcome acmdCinetConvert(tagACMD_CinetRun& run, const CML_DxfFileInfo& rec, int k, const CString& dxfPath,
                                   const CML_MakerCompInfo& info, B_CAEAR<CML_ConnectInfo>& conns, int entry);
// The figures of the work drawing kept or dropped by the ten layer switches; 0 on failure.
int acmdCinetLayerFilter(BGB_CZum* work);

struct ACD_CCompBase;
struct BCO_CompBase;
// The document of the part being imported: kept from run to run, each part assigns what it needs
// (outline digit in `direction`, the three class codes and names, part code and name, the model
// in `callCode`).
ACD_CCompBase& acmdCinetDocument();
// The component of the work drawing: the connection figures, then the other top-level figures,
// wrapped into one part figure; null when the drawing holds none.
B_FigNode* acmdCinetCompNode(BGB_CZum* work, const BCO_CompBase& base);
// The component written into the part file under the base record's code, inside an attribute
// cache of its own; 1 when stored.
int acmdCinetPartStore(ZCO_CComp* partFile, B_FigNode* comp, BCO_CompBase base);
// The classification rows and the part row of the document's part, for record index 0 and 6
// only (1 without writing for the others); 0 when there is no class level or a row fails.
int acmdCinetLibRows(ACD_CCompBase& doc, CIF_SDB& db, int k);
// The part's attribute rows replaced by the maker attributes of index entry `entry`; 0 when the
// old rows cannot be removed or the entry has no first attribute record.
int acmdCinetAttrRows(const ACD_CCompBase& doc, ZSA_CIdxAccess& index, int entry, ZSA_CAttrTable& attrs);
// The import-log row of an outline of kind 7 (the part's earlier rows removed first); the result
// of writing it, 0 when the old rows could not be removed.
int acmdCinetLogOther(const CString& dbPath, const ACD_CCompBase& doc, int entry);

// The databases of the libraries that may hold a maker part (its code's maker characters 7 and 8):
// the maker stock libraries of that maker, then the libraries named after the maker's stock (a
// library found twice is listed twice). The number of paths.
int acmdCinetLibsOfPart(const char* partCode, std::vector<CString>* paths);

// The place of the last folder separator ("\\" or "/") of a CP932 path, std::string::npos when it
// has none; the second byte of a double-byte character is never taken for one.
size_t acmdCinetLastSeparator(const std::string& path);

// ---- helpers shared with the equipment wizard --------------------------------------------------
class B_CFormVctPt;
// A figure-creation record of a port figure made ready: the standard attribute of kind 104, no
// points (room for 1, growing by 10), no extra record.
B_CFormVctPt* acmdStdAttrRecInit(B_CFormVctPt* rec);
// Tells the user that the DXF file could not be read (a box with the path).
void acmdShowBadDxf(const char* path);
// Element i of an array of 56-byte elements (no bounds test).
template <class T>
T* acmdArrayAt56(B_CAEAR<T>& array, int32_t i) {
  static_assert(sizeof(T) == 56, "an array of 56-byte elements");
  return array.data + i;
}

// ---- the command ------------------------------------------------------------------------------
int acmdCinetImportStep(tagBCD_IF_Item* item);
// Step 503: the maker attributes of a picked library part; step 504: the equipment layers shown.
int acmdCinetAttrViewStep(tagBCD_IF_Item* item);
int acmdCinetLayerViewStep(tagBCD_IF_Item* item);
// The pick check of step 503: a live placed component of an existing drawing (0), else BCD_CB_REFUSE.
int acmdCinetPickComp(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The display state of an equipment layer of a drawing (0 when the drawing has no such layer).
uint8_t acmdLayerStateGet(BGB_CZum* zum, const char* layer, int flag);
#include "AcmdHostNotify.h"

// The overwrite question of an imported part (ACD_COverWrite): the answer 1 overwrite, 0
// overwrite all, 3 keep the stored part, 2 stop the import.
int acmdCinetAskOverwrite(const CString& text);
