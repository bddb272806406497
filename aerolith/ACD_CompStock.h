// The new user-stock dialog of part registration, and the code and file that a new user stock
// gets.
#pragma once
#include <string>
#include <vector>

#include "cdl_compstock.h"
#include "mfc/afxstr.h"

constexpr uint32_t ACD_STOCK_MSG_NO_NAME = 0x500400A9;   // the new stock has no name of its own

class ACD_CCompStock : public CDL_CCompStock {
 public:
  explicit ACD_CCompStock(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
  // A name that is empty, "新規" or the preset "新規ストック名称" is refused.
  void OnOK() override;
};

// The code and library file of a new user stock of the product (letter 'A' or 'S'), given the
// file names of the stocks the management list holds and the folder (ending in '\') of the new
// stock. The code counts the listed stocks ("AUS" and seven digits, one past their number); the
// file takes the first number from there on that no listed stock uses and whose library (.mdb)
// and component file (.ncp) do not exist. 1 when a number below 100000 was free, else 0 (and
// `file` keeps the last name tried).
int acdCompNewStock(char product, const std::vector<std::string>& listedFiles, const std::string& folder,
                    CString* code, CString* file);
