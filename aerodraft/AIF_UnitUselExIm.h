// The export and import of unit libraries: the library list in which the library to export or the
// library that takes an import is chosen (`AIF_CUnitCtrlList`), the choice of the units to export
// (`AIF_UNIT_EXP_USSEL`, template 4415), the transfer that carries the units' usage rows and long
// names with their records (`AIF_UnitExIm`), and the two browser commands that run them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ACC_DraftProfile.h"
#include "adl_dialog.h"
#include "cif_sbie.h"

constexpr int AIF_UNIT_EXP_USSEL_TEMPLATE = 4415;
enum : int {
  IDC_UNIT_EXP_ALL = 4,
  IDC_UNIT_EXP_OK = 1010,
  IDC_UNIT_EXP_CANCEL = 1009,
  IDC_UNIT_EXP_LIST = 1011,
  IDC_UNIT_EXP_NAME = 1012,
  IDC_UNIT_EXP_BODY = 1120,
};

// The library list: mode 1 a destination of an import (user libraries only), 2 the library to
// export, 3 the choice for an import of a kind 12 file.
class AIF_CUnitCtrlList : public CSubsetCtrlList {
 public:
  AIF_CUnitCtrlList(const char* path, const char* text, short kind, short mode, CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  // Libraries of the unit lists only (2nd letter 'U'); an import takes user libraries only.
  int CheckTarget(const Entry& entry) override;
};

// One unit of the export list: its classification's name, code, name, registration date
// ("YYYY/MM/DD") and its classification letters.
struct AIF_UnitRow {
  std::string className, code, name, date;
  char large = 0, middle = 0, small = 0;
};

// The unit list of the export: the units of a library with the names of their classifications
// and their registration dates from the all-units component file; sorted by a column clicked (the
// same column again turns the direction; the list starts as column 0 ascending, unsorted).
class AIF_CCompListCtrl {
 public:
  // The rows of the library; the number of units.
  int Load(const char* library);
  const std::vector<AIF_UnitRow>& Rows() const { return m_rows; }
  const std::string& MasterName() const { return m_master; }
  void OnColumnClick(int column);
  int SortColumn() const { return m_sortColumn; }
  bool Ascending() const { return m_ascending; }

 private:
  std::vector<AIF_UnitRow> m_rows;
  std::string m_master;
  int m_sortColumn = 0;
  bool m_ascending = true;
};

// The choice of the units to export: one entry per chosen unit code, or the single entry "*" for
// every unit of the library.
class AIF_UNIT_EXP_USSEL : public ADL_CDialog {
 public:
  explicit AIF_UNIT_EXP_USSEL(HWND parent);
  std::vector<std::string>* m_pSelection = nullptr;
  CString m_strLibrary;
  short m_nKind = 18;
  int m_bBody = 1;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  // Without a unit chosen the dialog stays open.
  void OnOK() override;

 private:
  AIF_CCompListCtrl m_list;
  std::vector<std::string> m_codes;
  std::vector<bool> m_chosen;
};

// The transfer of unit libraries.
class AIF_UnitExIm : public CIF_SBIE {
 public:
  int ExportUnits(const char* library, const char* destination, const std::vector<std::string>* selection, CWnd* owner,
                  int withBodies);
  int ImportUnits(const char* source, const char* destination, CWnd* owner, int mode, int withBodies);
  int Imported() const { return m_nImported; }

 protected:
  void SetTransferPaths(const char* source, const char* destination, const char* text) override;
  int FilterRecord(const CIF_SDB& record) override;
  int OnRecordCopied(const char* sourceLibrary, const char* destinationLibrary) override;

 private:
  const std::vector<std::string>* m_pSelection = nullptr;
  int m_nDirection = 0;   // 0 export, 1 import
  CString m_strBodyDb;    // the database that holds the usage rows on the far side
};

// The browser commands: an import (a library file chosen in the unit folder) and an export (the
// library, its units and the folder). Their messages are shown; 1 when something was transferred.
int acdUnitImportLibrary(CWnd* owner);
int acdUnitExportLibrary(CWnd* owner);
