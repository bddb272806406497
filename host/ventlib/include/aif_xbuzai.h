// The member values dialog of the part library (template 4186, "部材パラメータ"): the sizes of a
// member's connection ports, one row a port (width and height of a rectangular duct, the
// diameter or nominal size, or the gas and liquid size of a refrigerant pipe), set by hand or from a row of the part's extended parameters (its
// size table, chosen in list 1001). The caller hands a copy of its settings, the part code, eight
// values and a 64-byte block, which the dialog keeps as they are, and gets the port sizes back on
// OK.
#pragma once
#include <cstdint>

#include "adl_dialog.h"
#include "ventui.h"

constexpr int AIF_XBUZAI_TEMPLATE = 4186;
enum : int {
  IDC_XBZ_NAME = 1000,
  IDC_XBZ_ROWS = 1001,
  IDC_XBZ_FIRST = 1010,    // port k's width (diameter, nominal size): 1010 + k
  IDC_XBZ_SECOND = 1020,   // port k's height: 1020 + k
};

class AIF_XBuzai : public ADL_CDialog {
 public:
  explicit AIF_XBuzai(HWND parent);

  AGB_CSettingsBlock settings{};
  char code[13] = {0};
  int32_t values[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  uint8_t block[64] = {};
  // In and out: the sizes of ports 1 to 4 (the second 0 for a member with one size a port).
  int16_t portSize[4][2] = {};
  int32_t ports = 0;      // the member's ports (at most 4)
  int32_t twoSizes = 0;   // 1: a width and a height a port
  int32_t flag = 0;       // 1: the port sizes are edited
  // A refrigerant pipe (refrigerant 1): in and out, the gas and the liquid size of ports 1 to 4
  // (millimetres), shown in the two fields of each port in place of portSize.
  int32_t refrigerant = 0;
  double gasSize[4] = {};
  double liquidSize[4] = {};
  // In and out: the row of the size table chosen (its text; empty for none).
  char rowText[52] = {0};

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  // The sizes of a row of the part's size table into the port fields.
  void TakeRow(int row);
  // The text of the row chosen into rowText.
  void TakeRowText();
};
