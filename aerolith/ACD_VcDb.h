// The part placement information and part-library tools dialog "部品配置情報表示" (template
// 4240): a list of ten tools run from the list (OK or a double click on a row); the dialog stays
// open until Cancel. Row 1 shows the placement vectors of the part figure the caller hands over.
#pragma once
#include <string>
#include <vector>

#include "adl_dialog.h"
#include "mfc/afxstr.h"
#include "zfg_reibai.h"

struct B_FigNode;
struct B_CStdAttr;
struct BCO_CompBase;
struct BGB_CZum;
class ACL_CCompRegist;
class B_CFormVctPt;
class BCO_CComp;
class ZCO_CCompDisp;

constexpr int ACD_VCTDEBUG_TEMPLATE = 4240;
enum : int { IDC_VCTDEBUG_LIST = 1731 };

class ACD_CVctDebug : public ADL_CDialog {
 public:
  explicit ACD_CVctDebug(HWND parent = nullptr);
  B_FigNode* m_pFigNode = nullptr;

  // The text of the placement vectors of a part figure (row 1).
  static std::string PlaceVectorText(B_FigNode* part);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

  CListBox m_lstTool;   // the list of the tools, one a row

  // The documentation exports of a part library: the part documentation (row 0), the member
  // documentation (row 9) and the item master of the parts' attribute items (row 5).
  void MakeCompDocCsv();
  void MakeBziDocCsv();
  void MakeSiyoItemDocCsv();
  // Part file optimisation (row 2): every part of a part file copied into a new part file.
  void OptimizeCompFile();
  // Part picture re-creation (row 3): the pictures of the views of a library's parts, chosen by
  // the classification filters of "BunCode.txt" beside it, made again from its part file.
  void RemakeCompImage();
  // Part conversion (row 4): the parts of class "11" of a part file copied into a new part file
  // with their views remapped.
  void ConvertCompFile();
  // BLCL outlet box registration (row 8): the boxes of the size list "BLCL.TXT" drawn view by
  // view in the current drawing (at scale 1/100, emptied) and registered into "BLCL.CMP".
  void RegistBlcl();
  // Subset database compaction (row 6): a library database compacted into a new file.
  void CompactSubsetDB();
  // The part check tool (row 7): a comparison text of a library database, its part file and the
  // figures each view of each part expands to, beside the library.
  void CheckCompFile();

 public:
  // Writes "AsAtItem.csv" of the item master of the parts' attribute items into the folder; 1.
  int WriteSiyoItemCsv(CString folder);
  // The text of a member's data version in the member documentation.
  static const char* BziVersionText(int word);

  // Pieces of the part check: the columns of one view appended to the line (true when its
  // figures were examined; view 0 also fills the port lists), commas, and a port's usage name,
  // direction and height.
  bool CheckCompView(int view, const std::string& partCode, const std::string& partFile, ZCO_CCompDisp& disp,
                     std::string& line, std::vector<ZOB_CConnectAttrParm>& ports, std::vector<B_FigNode*>& portFigs);
  static void AppendCommas(std::string& text, int n);
  static void GetPortUsageName(ZOB_CConnectAttrParm port, std::string& out);
  static void GetPortDirection(B_FigNode* port, std::string& out);
  static void GetPortHeight(B_FigNode* port, std::string& out);

  // Pieces of the part conversion: 1 for a code of class "11"; the view of an expanded part
  // remapped (1 done, 0 for a bottom view or a figure without a code); the expanded part stored
  // as a new part of the part file under the base record's code (1 done).
  static int IsConvClass11(const char* code);
  static int RemapCompView(B_FigNode* part);
  static int AddFigToCompFile(BCO_CComp* dest, B_FigNode* part, BCO_CompBase base);

  // Pieces of the BLCL registration: the five views of one size line registered (the texts of
  // the views that could not be, one line each); each view drawn with its figures entered into
  // the registration object; one figure created in the drawing and entered.
  static std::string RegistBlclSize(BGB_CZum* zum, const std::string& sizeLine, const std::string& cmpPath,
                                    BCO_CompBase base);
  static void DrawBlclPlan(BGB_CZum* zum, const double s[6], const B_CStdAttr& a1, const B_CStdAttr& a2,
                           const B_CStdAttr& a3, ACL_CCompRegist& reg);
  static void DrawBlclFront(BGB_CZum* zum, const double s[6], const B_CStdAttr& a1, const B_CStdAttr& a2,
                            const B_CStdAttr& a3, ACL_CCompRegist& reg);
  static void DrawBlclBack(BGB_CZum* zum, const double s[6], const B_CStdAttr& a1, const B_CStdAttr& a2,
                           const B_CStdAttr& a3, ACL_CCompRegist& reg);
  static void DrawBlclRight(BGB_CZum* zum, const double s[6], const B_CStdAttr& a1, const B_CStdAttr& a2,
                            const B_CStdAttr& a3, ACL_CCompRegist& reg);
  static void DrawBlclLeft(BGB_CZum* zum, const double s[6], const B_CStdAttr& a1, const B_CStdAttr& a2,
                           const B_CStdAttr& a3, ACL_CCompRegist& reg);
  static B_FigNode* CreateBlclFig(BGB_CZum* zum, const B_CFormVctPt& form, ACL_CCompRegist& reg);

 private:
  void ShowPlaceVector();
  // The part (member false) or member (member true) documentation of a chosen part file.
  void MakeLibraryDocCsv(bool member);
};
