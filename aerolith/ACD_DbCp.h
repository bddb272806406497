// The developer's dump of a component (kind 0x120, a part placed from the parts library):
// "部品属性" shows its kind, code and name and, in a tree, everything the drawing holds for it:
// registration and placement, its joints and their connections, the components inside it, its
// placement points, outline figures, and one group per component attribute block. Choosing an
// item that names a connection target ("接続先ｸﾞﾙｰﾌﾟNO=") highlights that figure.
#pragma once
#include <string>

#include "adl_dialog.h"
#include "mfc/afxcmn.h"

#include "forms.h"

struct B_FigNode;

constexpr int ACD_DBCP_TEMPLATE = 4134;
enum : int {
  IDC_DBCP_TREE = 1099,
  IDC_DBCP_KIND = 1083,
  IDC_DBCP_NAME = 1085,
  IDC_DBCP_CODE = 1084,
  IDC_DBCP_NUMBER = 1073,
  IDC_DBCP_NODE = 1074,
};

class ACD_DbCp : public ADL_CDialog {
 public:
  explicit ACD_DbCp(HWND parent);
  ~ACD_DbCp() override;

  B_FigNode* m_fig = nullptr;
  B_FigNode* m_vivid = nullptr;   // the highlighted connection target
  std::string m_text;             // the text of the item chosen last

  CTreeCtrl& Tree() { return m_tree; }
  // Adds the items of one component under a parent item; the group item matching the remembered
  // text (the first of them) is kept as the selection.
  void Build(HTREEITEM parent, B_FigNode* fig);
  // 1 when the remembered text is not empty and the item's text begins with it.
  int Match(HTREEITEM item) const;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  HTREEITEM Item(const std::string& text, HTREEITEM parent);
  void Offer(HTREEITEM group, HTREEITEM* found) const;
  // The groups of the tree in the order they are shown: the registration and placement of the
  // component, its joints, the components inside and its points and outlines; then the attribute
  // groups it carries (stock class, outlet box, registration frame, area check, default size,
  // missing direction, design data, layer colours, names and import mark). Each group that
  // matches the dialog's search is offered as the one to open.
  void BuildPlacement(HTREEITEM parent, B_FigNode* fig, HTREEITEM* found);
  void BuildAttributes(HTREEITEM parent, B_FigNode* fig, HTREEITEM* found);
  void Unvivid();
  CTreeCtrl m_tree;
};

// The stock classification of a part (its library's classes): the key (1 or 2; the answer 0x10000
// of figure message 0xC0054E5C, no classification, leaves it 0), three bytes preset to '0', and the
// large, middle and small class names.
struct tagACD_StockBunrui {
  uint8_t key = 0;
  char preset[3] = {'0', '0', '0'};
  std::string large, middle, small;
  ~tagACD_StockBunrui();
};
// Fills the record from a component; 0 filled, 0x10000 for a part without classification.
int acdStockBunruiRead(B_FigNode* comp, tagACD_StockBunrui* out);

// A circle as the dumps read it: its standard attribute (kind 64), centre and radius.
struct tagACD_CircleForm {
  B_CStdAttr attr{0};
  tagRPT centre{0, 0};
  double radius = 0;
};
// The record set to the standard attribute of kind 0, then given the circle form's attribute,
// centre and radius (the distance from its centre, its first point, to its second), kind 64;
// returns the record.
tagACD_CircleForm* acdCopyCircleForm(tagACD_CircleForm* record, const B_CFormVctPt& form);
