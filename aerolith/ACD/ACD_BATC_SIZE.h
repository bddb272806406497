// "サイズ文字変更": the size of the member behind a size annotation. One template serves every
// member kind; the dialog shows the labels and fields of the member's kind and form, steps duct
// sizes with the spins, lists the standard-length master's sizes of the pipe kind for pipes and
// remembered values for refrigerant and sheathed pipes, checks what was typed and adds accepted
// values to the remembered lists.
#pragma once
#include <cstdint>
#include <string>

#include "adl_dialog.h"
#include "aif_bzisizecombo.h"
#include "bliCAEAR.h"

struct B_FigNode;

constexpr int ACD_BATC_SIZE_TEMPLATE = 4129;
enum : int {
  IDC_BSZ_RECT = 1292, IDC_BSZ_ROUND = 1295, IDC_BSZ_PIPE = 1296, IDC_BSZ_FLEX = 1303,
  IDC_BSZ_REIB = 1297, IDC_BSZ_PAIR = 1298, IDC_BSZ_SINGLE = 1299, IDC_BSZ_COATED = 1300,
  IDC_BSZ_SHEATH = 3177, IDC_BSZ_RSLEEVE_R = 1301, IDC_BSZ_RSLEEVE_O = 1302,
  IDC_BSZ_W = 1099, IDC_BSZ_A = 1105, IDC_BSZ_D = 1107, IDC_BSZ_G = 1103, IDC_BSZ_IN = 1101,
  IDC_BSZ_H = 1100, IDC_BSZ_L = 1104, IDC_BSZ_OUT = 1102, IDC_BSZ_SAYA = 3176,
  IDC_BSZ_EDIT1 = 1293, IDC_BSZ_SPIN1 = 1838, IDC_BSZ_EDIT2 = 1294, IDC_BSZ_SPIN2 = 1839,
  IDC_BSZ_PIPE_COMBO = 1684, IDC_BSZ_COMBO1 = 1683, IDC_BSZ_COMBO2 = 1682, IDC_BSZ_FLEX_COMBO = 1685,
  IDC_BSZ_RGROUP = 3580, IDC_BSZ_KEEP_FLANGE = 3578, IDC_BSZ_KEEP_CURVE = 3579,
  IDC_BSZ_LINE_SHORT = 3300, IDC_BSZ_LINE_TALL = 1744,
};

// Exchange record of the size dialog; the caller clears it and fills every field not marked out.
struct tagACD_BatcSizeParm {
  int16_t memberKind = 0;   // 1 rect duct, 2 round duct, 3 pipe, 4 and 6 refrigerant, 5 sheathed, 7 rect sleeve, 8 round sleeve
  int16_t form = 0;         // the annotation's size form (the refrigerant notation for kinds 4, 6)
  B_FigNode* member = nullptr;
  double size1 = 0, size2 = 0;
  double newSize1 = 0, newSize2 = 0;       // out
  int16_t newInner = 0, newSheath = 0;     // out, kind 5
  B_CAEAR<double>* list1 = nullptr;        // remembered first values (kinds 4, 6)
  B_CAEAR<double>* list2 = nullptr;
  B_CAEAR<int16_t>* shortList1 = nullptr;  // remembered inner sizes (kind 5)
  B_CAEAR<int16_t>* shortList2 = nullptr;
  int32_t keepFlange = 0;                  // in and out
  int32_t keepCurvature = 0;               // in and out
};

class ACD_BATC_SIZE : public ADL_CDialog {
 public:
  explicit ACD_BATC_SIZE(HWND parent = nullptr);
  // Runs the dialog on the record (template and parent are not used) and writes the sizes back
  // whatever the result; the modal result.
  INT_PTR Run(unsigned templ, HWND parent, tagACD_BatcSizeParm* rec, int rExpression);
  // Fills the pipe size combo with the sizes the standard-length master lists for the member's
  // pipe kind (or for "PFLG"), and selects or types the current size.
  void LoadTeijakLengths();

  int16_t memberKind = 0, form = 0;
  B_FigNode* member = nullptr;
  double size1 = 0, size2 = 0;
  int16_t inner = 0, sheath = 0;
  int rExpression = 0;
  int32_t keepFlange = 0, keepCurvature = 0;
  int16_t w = 0, h = 0;
  B_CAEAR<double>* list1 = nullptr;
  B_CAEAR<double>* list2 = nullptr;
  B_CAEAR<int16_t>* shortList1 = nullptr;
  B_CAEAR<int16_t>* shortList2 = nullptr;
  // A pipe member that is a flexible pipe takes its size from the flexible pipe sizes of its
  // part code (combo 1685) instead of the standard-length master.
  bool flexible = false;
  AIF_CBziSizeComboBox flexCombo;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void show(std::initializer_list<int> ids, bool on = true);
  void setKeepChecks();
  void onSpin(int edit, bool second, int delta);

 public:
  // The spins of the first and the second size (stepped by the drawing's rounding steps) and the
  // two keep check boxes (the flange size, the curvature).
  void OnSpinFirst(int delta);
  void OnSpinSecond(int delta);
  void OnKeepFlange();
  void OnKeepCurvature();

 private:
  bool refuse(uint32_t code);
};

// A flexible pipe, as the size dialog tells one: the part tables give its code the shape 8272
// (a flexible pipe part) and another kind number than 21901.
constexpr int16_t kFlexiblePipeShape = 8272;
constexpr int16_t kNotFlexibleKind = 21901;
bool acdBatcIsFlexiblePipe(B_FigNode* member);

// The compare callbacks of the remembered lists: -1, 0 or 1.
int acdCmpDouble(const double* a, const double* b);
int acdCmpShort(const int16_t* a, const int16_t* b);
