// cellkit: the parts library of the host. A library is a Jet database ("<code>.MDB") in the
// folder "SUBSET" of the current equipment's common data; its table "[ｻﾌﾞｾｯﾄ]" lists the parts,
// and a library whose file name has 'S' as its third character keeps the component file of its
// parts beside it ("<code>.NCP"). The library browser `CIF_Subset_Sel` shows the libraries and
// their parts; a product derives its own dialog from it and answers the searches (`Query`).
#pragma once
#include "bdl_winmgr.h"
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "mfc/afxstr.h"
#include "mfc/afxwin.h"
#include "win32/win32.h"

// The registration data of the library dialogs: the browser's list width, the classification
// it opened last (large, middle, small), its view mode and sort letter, its history position
// and the library (desk) it opens on. Its text form is the eight words
// "100 0 1 0 1 F 0 ASS0000001".
struct CIF_SUBSET_REGDATA {
  int32_t listWidth = 100;
  uint8_t cls[3] = {0, 1, 0};
  int32_t viewMode = 1;
  char sortKey = 'F';
  int32_t history = 0;
  char deskCode[11] = "ASS0000001";

  // Reads the text form; FALSE (the record unchanged) for a text that is not eight words of
  // that shape (numbers 0..32767, one letter, a library code of ten characters).
  BOOL Load(const char* text);
  CString Save() const;
};

// The management record of one library (byte 3 its type letter, byte 4 its code, byte 52 its
// file path).
struct CIF_SUBSETKANRIINFO {
  char head[3] = {0, 0, 0};
  char type = 0;          // 'S': the library keeps its component files beside it
  char code[48] = {0};    // library code, e.g. "ASS0000001"
  char path[260] = {0};   // the library file (Windows path)
};
static_assert(offsetof(CIF_SUBSETKANRIINFO, type) == 3 && offsetof(CIF_SUBSETKANRIINFO, code) == 4 &&
              offsetof(CIF_SUBSETKANRIINFO, path) == 52);

// The libraries of the current equipment: those of the library folder in file-name order, then
// the user stocks the management list names elsewhere under the common-data folder (the list
// "SUBMAN.LST" of the library folder, one "CODE<tab>PATH" a line; an entry whose file is missing
// or lies outside the common-data folder is left out).
class CIF_Subset_DB {
 public:
  // Reads the library folder again; the number of libraries.
  int Load();
  int GetSubsetNum() const { return static_cast<int>(m_list.size()); }
  const CIF_SUBSETKANRIINFO* GetSubsetPtr(int index) const;
  // The index of a library code (case-insensitive), -1 when none.
  int Find(const char* code) const;

 private:
  std::vector<CIF_SUBSETKANRIINFO> m_list;
};
// The library folder of the current equipment ("<common data>SUBSET\").
CString cifSubsetFolder();

// A walk of the management list (the list kind and the GetFirst words are the caller's), and
// the entry of a new user stock added to it.
class CIF_SUBMANAccess {
 public:
  explicit CIF_SUBMANAccess(int listKind);
  // For adding an entry: the library folder text and two words kept for the host.
  CIF_SUBMANAccess(const char* folder, int a, int b);
  CString m_strCode, m_strName, m_strPath;   // the entry to add
  // Adds the entry (a code already listed takes the new path); 0 done, 1 when the entry is not
  // complete, its file lies outside the common-data folder or the list cannot be written.
  int WriteData(int mode);
  // 0 with the first or next entry current, non-zero at the end.
  int GetFirst(int fields, int a, int b);
  int GetNext(int b);
  const CIF_SUBSETKANRIINFO* Current() const;

  // ---- a control master of its own (a key letter such as 'M' as the third argument)
  // Constructed with a control master file and a key letter, the access lists the libraries that
  // file names (one "CODE<tab>NAME<tab>PATH" a line; libraries of that key letter whose files lie
  // in the master's folder). GetFirst's first argument is then a mask of library kinds
  // (cifLibraryKind): the entries whose kind has no bit outside it; the current entry is copied
  // into m_strCode, m_strName and m_strPath. GetFirst answers 0 found, 2 none, 1 when the master
  // cannot be read. WriteData adds the entry of the members (an entry of the same code replaced);
  // DeleteData removes the entry of m_strCode (0 removed, 2 there was none, 1 on failure).
  int DeleteData(int mode);
  bool HasMaster() const { return !m_master.empty(); }

 private:
  CIF_Subset_DB m_db;
  int m_pos = -1;
  struct MasterEntry {
    std::string code, name, path;
  };
  std::string m_master;
  char m_letter = 0;
  int m_mask = 0;
  std::vector<MasterEntry> m_entries;
  CIF_SUBSETKANRIINFO m_current;
  bool readMaster();
  bool writeMaster() const;
  int masterSeek(int from);
  int masterWrite();
};

// The kind of a library from its code or file name: from its 2nd letter 1 for 'S', 4 for 'M',
// else 2; plus, from its 3rd letter, 8 for 'S', else 16 (10 an all-parts library, 18 a user one).
int cifLibraryKind(const char* codeOrName);

// One record of a library's table "[ｻﾌﾞｾｯﾄ]" and its recordset. The text members are CP932.
class CIF_SDB {
 public:
  // (fields, mode, database, flag): the stand-in always opens its own database.
  CIF_SDB(int fields = 0x3fff, int mode = 1, void* db = nullptr, int flag = 0);
  ~CIF_SDB();
  CIF_SDB(const CIF_SDB&) = delete;
  CIF_SDB& operator=(const CIF_SDB&) = delete;

  // Opens the library's table (writable with mode 1); the selection is not used by the stand-in
  // (callers filter the records themselves). FALSE when the file or its table is missing.
  BOOL Open(const char* path, int mode, int flag, const char* selection);
  void Close();
  BOOL IsOpen() const;
  // Creates a library (or desk) file with an empty table; FALSE when it cannot be made.
  static BOOL CreateFile(const char* path);
  // The library's master name written (its table "[ﾏｽﾀ]" made when missing); FALSE on failure.
  BOOL SetSubsetMasterName(const char* name);

  // ---- records of the part registration
  // The members emptied (record kind 4, sequence number 0).
  void ResetValue();
  // The part record of a code (compared without regard to case): 0 found (its members loaded,
  // m_No its entry number), 2 none, 1 when the library is not open.
  int GetFirst(const char* code, int a, const char* b, int c);
  // The members written as a new record; a part record of entry number 0 takes the next free
  // one. 0 done, 1 on failure.
  int WriteData(int mode);
  // The members written without a question: mode 1 as a new record (WriteData), mode 0 in place
  // of the part records of the same part code. 0 done, 1 on failure.
  int WriteDataNoQuery(int mode);
  // The part records of a code removed (compared without regard to case); 0 done, 1 on failure.
  int DelData(const char* code, int a, const char* b, int c);

  // Record walk: MoveFirst/MoveNext load the members; IsEOF past the last.
  void MoveFirst();
  void MoveNext();
  BOOL IsEOF() const;
  long GetRecordCount() const;
  // Kind 2: the records of one classification (large, middle and small letters); 0 with the
  // first one current, non-zero when there is none. GetNext the next one of it.
  // Kind 1: the classification record (record kind 1, 2 or 3) of the large, middle and small
  // letters (an empty text for a level below the record's): 0 found (its members loaded), 2
  // none, 1 when the library is not open.
  int GetFirst(int kind, const char* large, const char* middle, const char* small, unsigned filter);
  int GetNext();
  // A new record from the members (AddNew, set members, Update).
  void AddNew();
  void Update();
  // Removes every record (a desk is emptied before a search).
  void DeleteAll();
  // Removes the records of a part (its code compared without regard to case) and the rows of
  // the classification table that no part left in the library uses; 0 done, 1 when the library
  // is not open for change or the change fails. The other arguments are not used.
  int DelDataAndBunrui(const char* code, int kind, const char* text, int flag);

  // The existence query of a classification: kind 1 with the classification's code (its
  // letters joined: large, middle, small, as far as its level goes) answers 6 when the library
  // holds a classification below it (a record of a deeper level whose letters begin with the
  // code), 0 when it holds none, 1 when the library is not open. The two texts after the code
  // are kept for the callers ("0", "0"). The current record is not moved.
  int IsExist(int kind, const char* code, const char* a, const char* b) const;
  // The classification code of the current record: its letters joined down to its level (all
  // three for a part record).
  CString GetBunruiCode() const;

  // The library's master name (its table "[ﾏｽﾀ]", empty when it has none) and the full name of a
  // classification (its table "[分類]"; the letters themselves when it has none), joined by sep.
  CString GetSubsetMasterName() const;
  CString GetFullBunruiName(const char* large, const char* middle, const char* small, const char* sep) const;
  // The long name of a display code (table "[型式名称]"); FALSE when there is none.
  BOOL GetLongName(const char* dispCode, CString& name) const;
  BOOL HasLongNameTable() const;
  BOOL SetLongName(const char* dispCode, const char* name);

  CString m_Dai, m_Chu, m_Sho;   // classification letters
  short m_No = 0;                // sequence number
  CString m_Biko;                // the text after the sequence number
  CString m_DispCode;            // display code
  CString m_PartCode;            // part code
  CString m_FileKey;             // library code of the library that holds the component file
  CString m_SrcLib;              // source library code
  CString m_Name;                // name
  CString m_BunruiName;          // classification text
  CString m_CallCode;            // call code
  long m_RecKind = 4;            // record kind (4: a part)

 private:
  struct Impl;
  void load();
  std::unique_ptr<Impl> m_impl;
};

// Jet's LIKE of a pattern against a text (both CP932): * ? # [..] [!..], letters without case.
bool cifLikeMatch(const char* pattern, const char* text);

// The parts-library browser: library combo 301, part list 601, search text 801, search kind
// combo 305 ("名称", "呼出しコード"), find button 3153, design-data (仕様) check 701. On OK the chosen
// part's code, key code, display code, name and component file are kept. The product's browser
// hands its layout map to the sizeable dialog it is built on.
class CIF_Subset_Sel : public BDL_CSizeableDlg {
 public:
  CIF_Subset_Sel(CWnd* parent, UINT templateId, const char* module, int fields, int flag,
                 const WINRECT* layout = nullptr);
  ~CIF_Subset_Sel() override;

  // The chosen part (after OK).
  CString GetKeyCode() const { return m_strKeyCode; }
  const CString& GetPartCode() const { return m_strPartCode; }
  const CString& GetCompFile() const { return m_strCompFile; }
  const CString& GetDispName() const { return m_strName; }

  char m_cKind = 'A';                        // library kind letter
  CString m_strLibrary;                      // library text
  CIF_SUBSET_REGDATA m_RegData;              // registration data
  CString m_strCaption;                      // caption shown
  int m_bKanri = 0;                          // management flag
  int m_bCaller2 = 0;                        // second caller flag
  int m_bSiyoAttr = 0;                       // "仕様属性入力" check
  uint8_t m_byFlag = 0;
  std::vector<CString> m_aExclude;           // exclusion patterns of the searches
  struct NoCase {
    bool operator()(const CString& a, const CString& b) const;
  };
  std::set<CString, NoCase> m_setExcludeLib;   // libraries left out of the searches
  std::set<CString> m_setLibCode;            // library codes of the product
  CString m_strSubsetDB;                     // current library path
  int m_nCurSubset = -1;                     // current library index
  CIF_Subset_DB m_SubsetDB;
  int m_nRefresh = 0;
  int m_nPopupFlag = 0;
  int16_t m_nPopupCount = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  std::string GetLogDetail() const override;

  // The product's search of one library into the desk: the records copied, 0 none, -1 error.
  virtual int Query(const char* desk, const CIF_SUBSETKANRIINFO& lib, const char* text, int kind, int first);
  virtual int DeleteSubset(CString* out);
  virtual void DispLog();
  // Runs the search of the search text over every library into the search desk, which then
  // becomes the current list; the number of hits.
  int PlayQuery(int a, int b, int c, int d, int e);
  void OnSelchangeComboSubsetSel();
  // Reads the libraries again into the library combo (after an import), keeping the current
  // library when it is still there, and shows its parts.
  void RefreshComb();
  // Shows the parts of the current library (or of the desk after a search) in list 601; a
  // product's browser may show them its own way.
  virtual void DisplayListbox();
  // Button 502 "リスト表示": the list is shown again (DisplayListbox).
  void OnButtonList1();
  // Adds one part record of a library (or of the search desk, `home` the library of the hit) to
  // the list; false when the record is no part or its library is unknown.
  virtual bool ListRegSub(const CIF_SDB& record, const CIF_SUBSETKANRIINFO* home);
  // Makes the search desk empty: its records deleted, or the file made anew when it cannot be
  // opened; false when it cannot be made.
  virtual bool CreateQueryFile(const char* desk);
  // The search desk of this browser (a file in the common-data folder, beside the library folder).
  CString DeskPath() const;

 private:
  struct Entry {
    CString code, key, disp, name, compFile;
  };
  void fillLibraries();
  std::vector<Entry> m_entries;
  CString m_strPartCode, m_strCompFile, m_strKeyCode, m_strName;
  CString m_strModule;
  bool m_inDesk = false;
  DECLARE_MESSAGE_MAP()
};

// Control ids of the browser.
enum : int {
  CIF_IDC_LIBRARY = 301,
  CIF_IDC_SEARCH_KIND = 305,
  CIF_IDC_TREE = 401,
  CIF_IDC_PARTS = 601,
  CIF_IDC_SPEC = 701,
  CIF_IDC_SEARCH_TEXT = 801,
  CIF_IDC_FIND = 3153,
  CIF_IDC_LIST_BUTTON = 502,
};
