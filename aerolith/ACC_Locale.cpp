// The process locale of the command libraries.
#include "ACC_Locale.h"
#include <clocale>

const char* acmdSetJapaneseLocale() {
  if (const char* set = std::setlocale(LC_ALL, "Japanese")) return set;
  // Texts stay CP932 bytes, so only a locale of that coding may stand in for it.
  static const char* const kCp932Locales[] = {"ja_JP.SJIS", "ja_JP.sjis", "ja_JP.CP932", "ja_JP.cp932",
                                              "ja_JP.Shift_JIS", "ja_JP.PCK"};
  for (const char* name : kCp932Locales)
    if (const char* set = std::setlocale(LC_ALL, name)) return set;
  return std::setlocale(LC_ALL, nullptr);
}
