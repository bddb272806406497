// The registration record of "subentry" (part registration into a library): the part's codes,
// name, registration kind and sizes, classification, target library and its files, area-check
// data, design-data items and restraint settings; the summary text the registration step asks
// the user to confirm; the completeness check before registering; the code of each of the six
// views; and the registration status shared with the equipment wizard.
#pragma once
#include <cstdint>

#include "ACD/Acmdsbs1.h"
#include "ACD_CompEty.h"
#include "aif_cmpclastree.h"
#include "mfc/afxstr.h"
#include "zsa_siyoattr.h"

// The restraint settings of a part (12 bytes, stored with the part as an equipment attribute):
// word 0 the restrained-part flag (0/1); word 1 byte 0 the restraint mode, byte 1 the restraint
// direction; word 2 kept as read.
struct tagACD_SubEntryRestrain {
  int32_t flag = 0;
  int32_t modeDir = 0;
  int32_t kept = 0;
  int mode() const { return modeDir & 0xFF; }
  int direction() const { return (modeDir >> 8) & 0xFF; }
};
static_assert(sizeof(tagACD_SubEntryRestrain) == 12);

// How the last step of part registration ended (read by the equipment wizard).
enum : uint8_t {
  ACD_SUBENTRY_RUNNING = 0,
  ACD_SUBENTRY_CANCELLED = 1,
  ACD_SUBENTRY_BACK = 2,
  ACD_SUBENTRY_AGAIN = 3,
  ACD_SUBENTRY_DONE = 4,
};
struct tagACD_SubEntryStatus {
  uint8_t state = ACD_SUBENTRY_CANCELLED;
  uint16_t workZumId = 0;
  uint8_t lastCodeValid = 0;
  char lastCode[64] = {};
  char lastPartFile[260] = {};
  uint8_t wizEntryKind = 0;
};
tagACD_SubEntryStatus& acmdSubEntryStatus();

// Registration kinds.
enum : int32_t { ACD_SUBENTRY_REAL = 1, ACD_SUBENTRY_SCALE = 2, ACD_SUBENTRY_THREE = 4 };

class ACD_CSubEntryBase : public ACD_CCompBase {
 public:
  ACD_CSubEntryBase() = default;
  ACD_CSubEntryBase(const ACD_CSubEntryBase& o) : ACD_CCompBase(o) { copyFrom(o); capacity = o.capacity; }
  // Every field is copied except the part-file capacity, which keeps the target's value.
  ACD_CSubEntryBase& operator=(const ACD_CSubEntryBase& o);

  CString attrFile;           // the library's attribute file (".KDB")
  CString viewNo = "0";       // the view being registered; "?" while the start step runs
  CString libFileName;        // copied with the library fields
  CString codePrefix;         // "A", "?" for the view digit, the three class codes ("0" when empty)
  int32_t capacity = 4096;    // the entries a new part file is made for
  ZSA_CSiyoAttr siyo;         // the part's design-data items
  tagACD_SubEntryRestrain restrain;

 private:
  void copyFrom(const ACD_CSubEntryBase& o);
};

// "A?" followed by the three class codes, "0" for each empty one.
CString acmdSubEntryCodePrefix(const CString& large, const CString& middle, const CString& small);
// The text the registration step shows for confirmation; the record's part code is first set to
// its code prefix followed by its user code.
CString acmdSubEntrySummary(ACD_CSubEntryBase* rec);
// 1 when the record names everything a registration needs: a code prefix, three non-zero sizes
// for a three-size part, the library (file, name, code), its part and attribute files, and a
// stock classification of 1 or 2.
int acmdSubEntryRecordComplete(const ACD_CSubEntryBase& rec);
// The code of view 0 to 5: the code prefix with the view digit as its second character,
// followed by the user code.
CString acmdSubEntryViewCode(const ACD_CSubEntryBase& rec, int view);
// The three class names of the record from the classification master of its stock
// classification ("AcmpCl01.mst" for 2, else "AcmpClas.mst") in the program folder of the
// current equipment: the large class of key L00, the middle of LM0 and the small of LMS (a level
// whose code is empty is not looked up). 1 when the master was read, else 0 (names unchanged).
int acmdSubEntryReadClassNames(ACD_CSubEntryBase* rec);
// The rotation a view is registered with: views 2, 3 and 4 turn 180, 270 and 90 degrees.
double acmdSubEntryViewAngle(int view);

// The registration dialog of part registration (template 4244 "部品登録"), on a copy of the
// record: code, name and call code, actual size or three sizes, the area-check radius, and the
// library and classification chosen through "詳細設定(&B)...". In registration mode the library
// and the code prefix must be known.
constexpr int ACD_SUBENTRY_TEMPLATE = 4244;
enum : int { IDC_SUBENTRY_SPEC = 3, IDC_SUBENTRY_DETAIL = 1808, IDC_SUBENTRY_RESTRAIN = 3744 };
enum : int { ACD_SUBENTRY_MODE_START = 0, ACD_SUBENTRY_MODE_REGIST = 1 };
constexpr uint32_t ACD_SUBENTRY_MSG_NO_LIBRARY = 0x5004002C;
constexpr uint32_t ACD_SUBENTRY_MSG_NO_PREFIX = 0x5004002E;
constexpr uint32_t ACD_SUBENTRY_MSG_NO_LIBRARY_MADE = 0x500400AD;

class ACD_CSubEntry : public ACD_CCompEty {
 public:
  explicit ACD_CSubEntry(HWND parent = nullptr);
  ACD_CSubEntryBase m_rec;
  int m_mode = ACD_SUBENTRY_MODE_START;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  bool AcceptEntry() override;

 private:
  void ShowLibrary();
};

// Makes the record's new library: its database with the library name and classification table,
// its attribute table, and its entry in the library list. 1 made, 0 failed.
int acmdSubEntryCreateLibrary(ACD_CSubEntryBase* rec);
// The registration dialog on the record (a library chosen as new is made on OK; when it cannot
// be, the host message 0x500400AD is shown and the dialog counts as cancelled): 0 OK (the record takes the values), 1 cancelled (the
// record is left as it was), 2 OK asking for the design-data items.
int acmdSubEntryDialog(ACD_CSubEntryBase* rec, int mode);

// The restraint settings dialog (template 4645): whether the part is a restrained part, how it
// follows a size change ("小さい倍率に合わせる" 0, "大きい倍率に合わせる" 1, "拡縮しない" 2) and
// along which axes (XY 0, YZ 1, XZ 2, XYZ 3). OK stores flag 1 with the chosen mode and direction,
// or 0, 0, 0 when the box is not checked; word 2 is kept.
constexpr int ACD_RESTRAIN_TEMPLATE = 4645;
enum : int { IDC_RESTRAIN_MODE = 3745, IDC_RESTRAIN_DIR = 3746, IDC_RESTRAIN_ON = 3747 };

class ACD_CRestrainSetDlg : public ADL_CDialog {
 public:
  explicit ACD_CRestrainSetDlg(HWND parent = nullptr);
  tagACD_SubEntryRestrain m_restrain;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void EnableCombos();
};
