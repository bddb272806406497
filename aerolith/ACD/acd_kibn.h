// The symbol lists of the equipment-number command: per equipment kind (5 air conditioning,
// 6 sanitary) a fixed list of symbols and the symbols the user typed recently; and the
// equipment-number record that the command's dialogs hand back.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "adl_dialog.h"
#include "bkiban.h"

using ACD_CSymbolArray = std::vector<std::string>;

class ACD_CKibanSymbolList {
 public:
  ACD_CKibanSymbolList() { Init(); }
  // Builds the six lists, fills the two fixed lists and sets the kind to 0.
  void Init();
  // Makes a kind current, keeping the other kind's recent list aside.
  void SelectKind(int16_t kind);
  // Puts a typed symbol at the head of the current recent list (at most 10 kept).
  void AddRecent(const std::string& symbol);
  int GetFixedList(ACD_CSymbolArray* out) const;
  int GetRecentList(ACD_CSymbolArray* out) const;

  ACD_CSymbolArray recent;
  ACD_CSymbolArray savedRecent5;
  ACD_CSymbolArray savedRecent6;
  ACD_CSymbolArray fixed;
  ACD_CSymbolArray fixed5;
  ACD_CSymbolArray fixed6;
  int16_t kind = 0;
};

// The one holder of the library.
extern ACD_CKibanSymbolList acdKibanSymbolList;

// The equipment-number record (32 bytes), the payload of the host's equipment-number figure.
using tagACD_KibanRec = tagACD_KibanText;

constexpr int ACD_KIBN_TEMPLATE = 4504;
constexpr int ACD_KIBN2_TEMPLATE = 4505;
enum : int {
  IDC_KIBN_SYMBOL = 1134,
  IDC_KIBN_NUMBER = 1135,
  IDC_KIBN_COUNT = 1136,
  IDC_KIBN_NUMBER_SPIN = 1137,
  IDC_KIBN_COUNT_SPIN = 1138,
  IDC_KIBN_SETTINGS = 3577,
  IDC_KIBN_AC = 3757,
  IDC_KIBN_SAN = 3758,
};

// True when the number text is valid: digits only with a value of 1 to 999999 (rewritten
// without its leading zeros), or a text ending in a number of 1 to 9999. With `report` a
// refusal is shown to the user.
bool acdCheckKibanNumber(std::string* number, bool report);

// The spin of the number field: it steps numbers that may carry a text in front ("A12" steps to
// "A13"), keeping the trailing number within its bounds and the text within its length.
class Acd_SpinButtonCtrl {
 public:
  virtual ~Acd_SpinButtonCtrl() = default;
  int maxLength = -1;              // the longest text the field takes (-1: no limit)
  int lowTrail = 0;                // the bounds of the trailing number of a text with a prefix
  int highTrail = 2147483647;
  // One step of a non-empty text within the spin's range `low` to `high`; true when the field is
  // to show the new text (the text is left as it was otherwise).
  virtual bool StepText(std::string* text, bool up, int low, int high) const;
  // The first value of an empty field: the low end of the range.
  virtual bool StepEmpty(std::string* text, bool up, int low) const;
  // A step of the spin `spin` of a dialog (its notification, `delta` the step): the field the
  // spin is bound to shows the stepped text. Nothing happens without a field, or when the spin
  // writes whole numbers into its field itself.
  void Step(ADL_CDialog& dlg, int spin, int delta) const;

 private:
  bool StepUpText(std::string* text) const;
  bool StepDownText(std::string* text) const;
};

// The last digit of a text stepped up, carrying to the left ("A19" -> "A20", "A99" -> "A100");
// false when the text grew past `maxLength` (-1: no limit).
bool acdKibanIncrementDigits(std::string* text, int maxLength);
// The trailing number of a text stepped down ("A20" -> "A19", "A100" -> "A99"); false when the
// number is all zeros.
bool acdKibanDecrementDigits(std::string* text);

// The equipment-number dialog "機番" (modal): edits the text record of one label. The record is
// cleared, then filled from the record the caller hands in; OK refuses an empty symbol.
class ACD_KIBN : public ADL_CDialog {
 public:
  ACD_KIBN();
  explicit ACD_KIBN(const tagACD_KibanRec& given, HWND parent = nullptr);
  // Copies the held record's texts up to their terminators and the flag; the bytes behind each
  // terminator in the caller's record stay as they were.
  void GetKibanRec(tagACD_KibanRec* out) const;
  tagACD_KibanRec rec{};

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
};

// The equipment-number panel of the placement step (captionless, in the command bar): product,
// symbol, number and count of the labels placed.
class ACD_KIBN2 : public ADL_CDialog {
 public:
  ACD_KIBN2();
  ~ACD_KIBN2() override;
  void SetSanitary(bool sanitary) { m_value.sanitary = sanitary ? 1 : 0; }
  // Creates the panel window over the host's main frame (the caller shows it).
  bool CreatePanel();
  // Reads and checks the panel; with messages for what is wrong (ReadValue) or silently
  // (PeekValue). True and the record filled when all is valid.
  bool ReadValue(tagACD_KibanRec* out);
  bool PeekValue(tagACD_KibanRec* out);
  // Enables or disables the symbol, number and count controls.
  void EnableInputs(bool on);

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  bool Read(tagACD_KibanRec* out, bool report);
  tagACD_KibanRec m_value{};
  std::string m_otherSymbol;   // the symbol the other product showed last in this panel
};
