// ventlib's list maker: a table read from a data file (one row a line, its cells separated by
// tabs, CP932) laid out as a list form of ruled lines and cell texts, shown under the cursor
// while it is dragged and made as figures of a drawing where it is put down. The default file is
// "MakeList.txt" of the current product's common data folder.
//
// Layout: texts 2.5 high on paper; a cell is as wide as its column's longest text (a byte a half
// of the height, a double-byte character a whole one) and a height of margin on either side; a row
// is twice the text height. Lengths are turned into drawing units by the drawing's scale. The
// point given is the table's upper-left corner.
#pragma once
#include <string>
#include <vector>

#include "bform.h"
#include "forms.h"
#include "geomtypes.h"

struct BGB_CZum;
struct B_FigNode;

class Acl_MakeList {
 public:
  // Forgets the rows, the layout, the drawing and the form; 1.
  int Init();
  // The drawing the list is made for (null: the current one when it is made); 1.
  int SetZumen(BGB_CZum* zum);
  // The drawing by its window id: 1, 0 for no open drawing of that id.
  int SetZumenID(int16_t zid);
  // Reads the rows from the file (null or empty: the default file). 1 when it held a row; 0 when
  // it cannot be read or holds none (the rows are empty then).
  int SetDataFromFile(const char* file = nullptr);
  // Lays the rows out (column widths, row height): 1, 0 without rows.
  int ResetData();
  // The list form with its upper-left corner at the point: 1, 0 without a layout.
  int MakeListForm(const tagRPT& point);
  // The list form's lines and texts made as figures of the drawing's first sheet: 1 when every
  // one was made, 0 without a form or a drawing.
  int FigCreate();
  // The outline of the list under the cursor of the drawing's window, drawn as the drag's rubber
  // band: 1 done, 0 without a layout or a cursor.
  int DragDataCreate();

  B_CListForm* GetListForm() { return &m_form; }
  const std::vector<B_CFormString>& GetTexts() const { return m_texts; }
  const std::vector<std::vector<std::string>>& GetRows() const { return m_rows; }
  const std::vector<B_FigNode*>& Created() const { return m_created; }

 private:
  BGB_CZum* zum() const;
  double unit() const;   // drawing units per paper millimetre

  BGB_CZum* m_zum = nullptr;
  std::vector<std::vector<std::string>> m_rows;
  std::vector<double> m_widths;   // column widths on paper
  double m_rowHeight = 0;         // on paper
  B_CListForm m_form;
  std::vector<B_CFormString> m_texts;
  std::vector<B_FigNode*> m_created;
};

constexpr const char* ACL_MAKELIST_FILE = "MakeList.txt";
constexpr double ACL_MAKELIST_TEXT_HEIGHT = 2.5;
