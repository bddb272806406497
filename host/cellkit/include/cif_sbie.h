// cellkit: the exchange of parts libraries. The file selector of an import (`CSubsetFileSel`,
// template 4620), the list in which the user picks the target or source library
// (`CSubsetCtrlList`, template 4621) and the copy of a library file with its component file
// (`CIF_SBIE`). Library and exchange files lie in the common-data folder of the current
// equipment: the headless selectors take a file or folder name there, and refuse a name that
// holds a folder separator or "..".
#pragma once
#include <string>
#include <vector>

#include "cif_subset_sel.h"
#include "mfc/afxstr.h"
#include "mfc/afxwin.h"

constexpr int CIF_SUBSET_FILESEL_TEMPLATE = 4620;
constexpr int CIF_SUBSET_CTRLLIST_TEMPLATE = 4621;
enum : int {
  IDC_CIF_FILESEL_NAME = 1001,    // file name edit (in the common-data folder)
  IDC_CIF_CTRLLIST_LIST = 1011,   // the libraries offered (by library code)
  IDC_CIF_CTRLLIST_ANSWER = 1012, // how the import treats the target: "追加", "上書き", "置換え"
};

// Library file kinds the selector reports.
enum : short {
  CIF_SBKIND_OLDSYSTEM = 9,   // the old system-symbol library
  CIF_SBKIND_USER = 10,       // a user library
};

// The texts of cellkit's exchange messages, by their string number.
const char* cifExchangeText(int id);
// Shows one of cellkit's exchange messages on a window (caption string 2).
int cifExchangeMessage(CWnd* owner, int id, UINT type);

// A name the selectors take: not empty, no "\", "/" or "..", and no drive.
bool cifIsPlainName(const char* name);
// The full path of a plain name in the common-data folder (empty for any other name).
CString cifCommonDataFile(const char* name);
// A path inside the common-data folder (below it, without ".."), compared without regard to case.
bool cifIsUnderCommonData(const char* path);

class CSubsetFileSel : public CDialog {
 public:
  CSubsetFileSel(int fields, CWnd* parent);
  // A selector over a library folder of its own (the unit libraries): the name is a file of that
  // folder or of a folder below it ("Export\MUD00001.MDB"; no drive, no "..", no empty part), and
  // the kind reported is the library kind of the file's name (cifLibraryKind).
  CString m_strFolder;
  // The name of the old system-symbol library (reported as kind 9).
  void SetDispLib(const char* name) { m_strDispLib = name ? name : ""; }
  // After IDOK: the chosen file's full path, its kind and its name (without extension).
  void GetSelInfo(CString& source, short& kind, CString& name) const;
  // The conversion flag of the chosen file (the headless selector never sets it).
  BOOL GetConvFlag() const { return FALSE; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // A name with a folder or "..", a file that is not there or not a library keeps the selector
  // open with cellkit's message.
  void OnOK() override;
  std::string GetLogDetail() const override { return m_strSource.str(); }

 private:
  void okInFolder();
  CString m_strFile, m_strSource, m_strName, m_strDispLib;
  short m_nKind = 0;
};

// The library list of an import (mode 1 kind 10, mode 3 kind 12) or an export (mode 2). The
// libraries are those of the current equipment that the candidate check accepts; on IDOK the
// chosen library's path and the answer (0 "追加", 1 "上書き", 2 "置換え"; an export has answer 0).
class CSubsetCtrlList : public CDialog {
 public:
  // One library offered: its file path and a flag byte (1: the library takes no import).
  struct Entry {
    CString path;
    CString code;
    unsigned char flag = 0;
  };
  CSubsetCtrlList(short mode, CWnd* parent);
  void GetSelData(CString& path, int& answer) const;
  // A list over a control master of its own (the unit libraries): the libraries it names, with
  // the key letter; the entry's flag byte is then 0.
  CString m_strMaster;
  char m_cKey = 0;
  // The chosen library's kind (every library of the list is a user library, kind 10).
  short GetSelKind() const { return CIF_SBKIND_USER; }

 protected:
  // 0 offers the library, -1 leaves it out.
  virtual int CheckTarget(const Entry& entry);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  std::string GetLogDetail() const override;

  short m_nMode;

 private:
  std::vector<Entry> m_entries;
  CString m_strChoice, m_strPath;
  int m_nAnswer = 0;
};

// Library file exchange: a library file copied with its component file, and the transfer of a
// library's records into another library (Export, Import).
class CIF_SBIE {
 public:
  virtual ~CIF_SBIE() = default;
  // The records of a library written into a new library file (replacing a file of that name) with
  // the source's master name and classifications; the records the filter takes, and, while the
  // body flag is set, their bodies from the source component file into the destination's. 0 done;
  // 8 a file that cannot be made or read, 9 the source missing.
  int Export(const char* source, const char* destination, const char* pattern, CWnd* owner, int a, int b);
  // The records of a library file taken into a library: mode 2 adds the units the destination
  // lacks, mode 0 overwrites those of the same code as well, mode 1 makes a new library of the
  // destination's folder (named as the source's master name) and fills it. Bodies as on export.
  // 0 done; 8 or 9 as on export.
  int Import(const char* source, const char* destination, CWnd* owner, int mode, int a, const char* pattern);
  // Copies a library file and the component file beside it (".NCP", when there is one) to
  // the destination; both must lie in the common-data folder. 0 done; 8 a file outside the
  // folder, 9 the source missing, 10 the copy failed (the destination left as it was).
  int Copy(const char* source, const char* destination, CWnd* owner, int flag);
  // The conversion file of a converted import (kept for the callers).
  void SetTempUse(const char* file) { m_strTemp = file ? file : ""; }

 protected:
  // The files of a transfer: the base records the source and destination and their component
  // files (each path's base name with ".NCP").
  virtual void SetTransferPaths(const char* source, const char* destination, const char* text);
  // 0 takes the record (its members loaded in `record`), 4 skips it.
  virtual int FilterRecord(const CIF_SDB& record);
  // Called after each record was copied, with m_strCurCode its code; the answer is not used.
  virtual int OnRecordCopied(const char* sourceLibrary, const char* destinationLibrary);
  // The destination library and its component file kept aside (as "NAME.tmp" beside them) before
  // a transfer writes them; put back over what a failed transfer left (a file that was not there
  // before goes); and the kept copies let go once the transfer is over. The number of files kept,
  // and of files put back.
  virtual int CreateTempFiles();
  virtual int CopyTempFiles();
  virtual void DeleteTempFiles();
  // The destination library takes the source's master name (a fresh library). 1 done.
  virtual int UpdateSubsetInfo(CIF_SDB& source, CIF_SDB& destination);
  // Every classification of the source that the destination lacks is written into it, each once.
  // 1 done, 0 when a write failed.
  virtual int UpdateBunruiInfo(CIF_SDB& source, CIF_SDB& destination);
  // Whether the destination holds a unit of the code.
  virtual int IsExistComp(CIF_SDB& destination, const char* code);

  CString m_strTemp;
  CString m_strSource, m_strDest;          // the libraries of the transfer
  CString m_strSrcComp, m_strDstComp;      // their component files
  CString m_strCurCode;                    // the record being copied
  int m_bBodies = 1;                       // bodies are copied with the records
  int m_nImported = 0;                     // records copied by the last transfer

 private:
  int transfer(const std::string& source, const std::string& destination, int mode, bool fresh);
  int writeInto(CIF_SDB& src, const std::string& destination, int mode, bool fresh);
  struct TempFile {
    std::string path;   // the destination file
    std::string kept;   // its copy, empty when it was not there before
  };
  std::vector<TempFile> m_temps;
};
