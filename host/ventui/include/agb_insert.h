// The last insert settings of the insert command, kept by the host once per product (6 sanitary,
// any other product the air-conditioning set), and the parts the user picked from the
// parts library for the insert panel: their lines ("%s\t%s\t%s\t%s\t": the library record's two
// classification fields, the part code and the classification letters) and the library
// dialog's last registration text. They live for the host session (a restarted host has none).
#pragma once
#include <cstdint>
#include <vector>

#include "mfc/afxstr.h"

struct tagAGB_Insert {
  int32_t layer = 0;    // layer number of the drawing; 0 the default layer
  double fl = 0.0;      // floor level of the inserts
  CString partKey;      // insert part key
  CString sizeText;     // take-off size text
  CString kindText;     // take-off kind text
};

// The settings of a product: a new record until a set.
tagAGB_Insert agbGetInsertData(int product);
void agbSetInsertData(int product, const tagAGB_Insert& settings);
// The listed library parts of a product (the caller changes the list in place).
std::vector<CString>& agbInsertListedParts(int product);
// The library dialog's last registration text of a product.
CString& agbInsertRegText(int product);
