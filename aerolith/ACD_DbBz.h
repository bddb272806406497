// The attribute dumps of one figure for the developer: "部材属性" (ACD_DbBz) lists a member's
// header fields, its 35 attribute blocks with a present or absent mark and the vertices and
// drawing attributes of its form; "部材属性詳細" (ACD_DbB2) shows one block field by field,
// paging through blocks of several records. They read the drawing and change nothing in it; a
// vertex or control point they name is marked in the drawing's window while it is chosen.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>

#include "adl_dialog.h"

struct B_FigNode;

constexpr int ACD_DBBZ_TEMPLATE = 4121;
constexpr int ACD_DBB2_TEMPLATE = 4120;
enum : int {
  IDC_DBBZ_SHOW_AT_ONCE = 1095,
  IDC_DBBZ_FORMS = 111,
  IDC_DBBZ_ATTRS = 1042,
  IDC_DBBZ_NODE = 1074,
  IDC_DBBZ_EQUIP = 1075,
  IDC_DBBZ_NUMBER = 1073,
  IDC_DBBZ_CODE = 1039,
  IDC_DBBZ_NAME = 1040,
  IDC_DBBZ_SHOW = 3,
  IDC_DBBZ_SEARCH = 4,
  IDC_DBB2_COUNTER = 1048,
  IDC_DBB2_NEXT = 1050,
  IDC_DBB2_PREV = 1049,
  IDC_DBB2_LINES = 1039,
  IDC_DBB2_TITLE = 1045,
};
// The message the member dialog posts to itself to open the remembered block at once.
constexpr UINT ACD_DBBZ_MSG_SHOW = 1223;
constexpr uint16_t ACD_DBB2_SEARCH = 0xFFFF;    // the part search record
constexpr uint16_t ACD_DBB2_VECTORS = 0xFFFE;   // the vector offsets

// The readings the dump dialogs share: a printf line, a field of a block (unaligned), and a text
// stored inline in a block (up to its terminator or the block's end).
std::string acdDbFormat(const char* f, ...) __attribute__((format(printf, 1, 2)));
template <class T>
T acdDbField(const uint8_t* b, size_t off) {
  T v;
  std::memcpy(&v, b + off, sizeof v);
  return v;
}
std::string acdDbText(const uint8_t* b, size_t off, size_t size);

// The text of the figure handle ("0x%04x:%04x", high half first) and the window the figure's
// drawing shows (its view), shared by the dump dialogs.
std::string acdDbHandleText(const B_FigNode* fig);
struct BWD_CWnd;
BWD_CWnd* acdDbFigWindow(B_FigNode* fig);

class ACD_DbB2 : public ADL_CDialog {
 public:
  explicit ACD_DbB2(HWND parent);
  ~ACD_DbB2() override;

  B_FigNode* m_fig = nullptr;
  uint16_t m_kind = 0;        // attribute kind, or ACD_DBB2_SEARCH / ACD_DBB2_VECTORS
  int m_detailRow = 0;        // the row whose control point is marked
  int m_vividNo = -1;         // the connection target shown highlighted, -1 none
  int m_count = 0;            // records of a paged block
  int m_current = 0;          // 1-based

  // Runs the dump of the kind (its title first); 1 listed, 0 when what it needs is missing.
  int Dispatch();
  std::string Line(int row) const;
  int LineCount() const;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  void OnOK() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void AddLine(const std::string& s);
  void ClearLines();
  void SetTitle(const char* title);
  // The control-point mark of the selected row; `erase` only takes the old one off.
  void MarkControlPoint(bool erase);
  void RestoreVivid();
  void Vivid(int figureNo);
  // One record of a paged block: the count from the block, the current record's bytes.
  const uint8_t* PagedRecord(uint32_t kind, size_t recordSize, const char* emptyLine, int* answer);
  int DumpSingle(uint32_t kind);
  int DumpPaged(uint32_t kind);
  int DumpChildPaged(uint32_t kind);
  int DumpWidths();
  int DumpColours();
  int DumpVectors();
  int DumpSearch();
};

class ACD_DbBz : public ADL_CDialog {
 public:
  explicit ACD_DbBz(HWND parent);

  B_FigNode* m_fig = nullptr;
  int m_showAtOnce = 0;       // the check box at the last closing
  int m_attrRow = -1;         // the row of list 1042 at the last closing, -1 none
  int m_detailRow = 0;        // the detail dialog's row at its last closing
  int m_markedVertex = -1;

  // The attribute kind a row of list 1042 opens.
  static uint16_t RowKind(int row);
  // Opens the detail of a kind (the detail row kept only for the attribute rows).
  void OpenDetail(uint16_t kind, bool keepRow);

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  void OnOK() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void MarkVertex();
  int m_formPoints = 0;       // points of the figure's own 3-D point form
};

// The opener of the developer's figure dump: "部品属性" for a component (kind 0x120), "部材属性"
// for any other figure, both where either was last closed, with the state of their last closing.
void acdDebugFigAttrShow(B_FigNode* fig);
