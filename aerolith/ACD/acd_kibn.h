// The symbol lists of the equipment-number command: per equipment kind (5 air conditioning,
// 6 sanitary) a fixed list of symbols and the symbols the user typed recently; and the
// equipment-number record that the command's dialogs hand back.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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
struct tagACD_KibanRec {
  char symbol[15];     // 0: at most 14 characters and the terminator
  char number[7];      // 15: at most 6 characters
  char count[6];       // 22: decimal 1..9999
  int32_t sanitary;    // 28: 1 for sanitary equipment (kind 6)
};
static_assert(sizeof(tagACD_KibanRec) == 32);
static_assert(offsetof(tagACD_KibanRec, number) == 15);
static_assert(offsetof(tagACD_KibanRec, count) == 22);
static_assert(offsetof(tagACD_KibanRec, sanitary) == 28);

// The equipment-number dialog of the equipment subsystem, as far as the record it holds and hands
// back: the record is cleared, then filled from the record the caller hands in.
class ACD_KIBN {
 public:
  ACD_KIBN() = default;
  explicit ACD_KIBN(const tagACD_KibanRec& given) : rec(given) {}
  // Copies the held record's texts up to their terminators and the flag; the bytes behind each
  // terminator in the caller's record stay as they were.
  void GetKibanRec(tagACD_KibanRec* out) const;
  tagACD_KibanRec rec{};
};
