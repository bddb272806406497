// The maker data import dialog "メーカーデーター読込み": a maker data folder is loaded (the
// maker from the folder's name, the index files of its subfolders), its parts are shown as a
// classification tree with check boxes and a list of the parts of the chosen node, the library
// the parts go into is proposed, and OK checks the selection against the allowed count.
//
// In a session the tree's check box of the chosen node is clicked with the space key
// (`dialog 4266 key 1945 space`), and each `dialog 4266 set 1040 TEXT` clicks a line of the
// part list (a click turns the line's choice over).
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "AcmdCINE.h"
#include "adl_dialog.h"
#include "cml_maker.h"
#include "mfc/afxcmn.h"
#include "mfc/afxstr.h"

constexpr int ACD_CINE_TEMPLATE = 4266;
enum : int {
  IDC_CINE_SOURCE = 1325,
  IDC_CINE_BROWSE = 1321,
  IDC_CINE_REGIST = 2214,
  IDC_CINE_CHANGE = 1818,
  IDC_CINE_LIBNAME = 3104,
  IDC_CINE_LIBSEL = 1819,
  IDC_CINE_MAKER = 1316,
  IDC_CINE_YEAR = 1318,
  IDC_CINE_VERSION = 1317,
  IDC_CINE_ALLOW = 1322,
  IDC_CINE_COUNT = 1946,
  IDC_CINE_TREE = 1945,
  IDC_CINE_LIST = 1040,
  IDC_CINE_ALL = 1319,
  IDC_CINE_NONE = 1947,
  IDC_CINE_SETTINGS = 1948,
};
// Keyed messages of the dialog.
enum : uint32_t {
  ACD_CINE_MSG_NO_PART = 0x5004000D,
  ACD_CINE_MSG_BAD_FOLDER = 0x5004000E,
  ACD_CINE_MSG_TOO_MANY = 0x5004000F,
  ACD_CINE_MSG_NONE = 0x50040010,
  ACD_CINE_MSG_MANY_PARTS = 0x50040011,
  ACD_CINE_MSG_NO_NAME = 0x40486,
  ACD_CINE_MSG_VERSION = 0x407FE,
};

class CIDX_DataArray;
// One part of an index file.
struct CIDX_Data {
  CIDX_DataArray* owner = nullptr;
  int32_t entry = 0;      // its 1-based place in the index file
  int32_t dxfCount = 0;
  int32_t selected = 0;
  CML_MakerCompInfo info;
};
// One index file: its path, its parts sorted by classification code, their DXF total and the
// file's format byte.
class CIDX_DataArray {
 public:
  CString path;
  std::vector<CIDX_Data> entries;
  int32_t total = 0;
  uint8_t format = 255;
  int Load(const char* file);
  // The folder of the index file, ending in "\".
  CString Folder() const;
};
// One tree leaf: a classification code and its parts.
struct CIDX_TreeBunrui {
  CString code;
  std::vector<CIDX_Data*> entries;
};

class ACD_CINE : public ADL_CDialog {
 public:
  ACD_CINE(const char* module, HWND parent);
  ~ACD_CINE() override;

  // What the import reads after OK.
  CString m_source, m_regist, m_makerName, m_year, m_version;
  uint32_t m_allow = 1024;
  CString m_counter, m_libName;
  std::vector<std::unique_ptr<CIDX_DataArray>> m_files;
  uint32_t m_color[ACMD_CINET_LAYERS] = {};
  uint32_t m_dxfSum = 0;
  int32_t m_total = 0, m_selectedCount = 0;
  CString m_libCode;
  int32_t m_layerOn[ACMD_CINET_LAYERS] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  int32_t m_outline = 1, m_colorConvert = 0;
  char m_makerCode[20] = {};
  uint8_t m_versionCode = 255;
  std::vector<std::unique_ptr<CIDX_TreeBunrui>> m_leaves;
  std::vector<CString> m_indexPaths;

  // The steps of loading a folder (each a step of the "参照" button).
  int CheckSourceFolder(const CString& folder);
  // The maker of the folder (its last six characters), the data's year and version from the
  // drive's label, and the default library name; 0 for an unknown maker.
  int ReadMakerInfo(const CString& folder);
  int MakeDefaultLibraryName();
  void ListIndexFiles(const CString& folder);
  int LoadIndexFiles();
  int BuildTree();
  // A folder loaded as the "参照" button loads it; 1 when its parts are shown.
  int LoadFolder(const CString& folder);
  // Check states of tree nodes: 1 checked, 2 unchecked, 3 partly checked.
  void SetCheckTree(HTREEITEM node, bool on);
  void UpdateCheckState(HTREEITEM node);
  void CheckTreeItem(HTREEITEM node);
  int CheckState(HTREEITEM node) const;
  void ShowItemList(HTREEITEM node);
  void UpdateCount();
  CTreeCtrl& Tree() { return m_tree; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  bool PreTranslateMessage(ADL_Msg* msg) override;
  std::string GetLogDetail() const override;

 private:
  void OnBrowseSource();
  void OnChangeRegistPlace();
  void OnSelectLibrary();
  void OnSettings();
  void OnSelchangeList();
  // The tree's selection: the caret node's parts listed.
  void OnSelchangedTree();
  // "全て選択" / "全て非選択": every listed part chosen or let go.
  void OnSelectAll();
  void OnSelectNone();
  void SelectAll(bool on);
  // The library name and the allowed count as typed, taken when their edits lose the focus.
  void OnKillfocusLibraryName();
  void OnKillfocusAllowCount();
  void ClearFolder();
  void PushTexts();
  CIDX_TreeBunrui* LeafOf(HTREEITEM node) const;
  CTreeCtrl m_tree;
  std::map<HTREEITEM, int> m_state;
  HTREEITEM m_shown = nullptr;
  std::vector<CIDX_Data*> m_listed;
};
