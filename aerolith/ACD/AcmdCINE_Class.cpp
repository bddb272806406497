// The maker classification tables of "cinet": the two translation sets that turn a 14-digit
// maker classification code (7-digit large class, 4 middle digits, 3 small digits) into the
// three class characters of the parts library, and the names of the classes that label the
// import dialog's tree. The large-class tables are complete; of the minor translation rows and
// the middle and small class names the tables carry the rows of the classes the system is
// delivered with.
#include <cstring>

#include "AcmdCINE.h"

namespace {

struct Minor {
  const char* code;   // 7 digits: middle + small
  const char* lib;    // 2 characters
};
struct Large {
  const char* code;
  char lib;
  const Minor* minors;
  int count;
};

const Minor kNone[] = {{"0000000", "00"}};
#define NONE kNone, 1

// First set.
const Minor k1Boiler[] = {{"0000000", "00"}, {"1000000", "10"}, {"1100003", "41"}, {"1100999", "43"}, {"9999000", "H0"}};
const Minor k1Aircon[] = {{"0000000", "00"}, {"3350010", "T1"}, {"4200999", "SD"}};
const Large kSet1[] = {
    {"5005050", '1', k1Boiler, 5}, {"5005100", '2', NONE}, {"5005150", '3', NONE}, {"5005200", '4', NONE},
    {"5005250", '5', NONE},        {"5005300", '6', k1Aircon, 3}, {"5005350", '7', NONE}, {"5005400", '8', NONE},
    {"5005430", '9', NONE},        {"5005450", 'A', NONE}, {"5005500", 'B', NONE}, {"5005550", 'C', NONE},
    {"5005600", 'D', NONE},        {"5005650", '0', NONE}, {"5005700", 'F', NONE}, {"5005800", '0', NONE},
    {"5005850", '0', NONE},        {"5005900", 'I', NONE}, {"5020072", '0', NONE}, {"5030100", '0', NONE},
    {"5090200", '0', NONE},        {"5090250", '0', NONE}, {"5090300", '0', NONE}, {"5090350", '0', NONE},
    {"5090400", '0', NONE},        {"5090800", '0', NONE},
};

// Second set: the minor code's first four digits give the first character (the middle classes
// numbered "1" to "9", then letters, "Z" for the catch-all 9000), its last three the second.
const Minor k2Boiler[] = {{"0000000", "00"}, {"1100000", "10"}, {"1100010", "11"}, {"1100020", "12"},
                          {"1100999", "1Z"}, {"1300000", "20"}, {"1300010", "21"}, {"1300999", "2Z"}};
const Minor k2Fan[] = {{"0000000", "00"}, {"1000000", "10"}, {"1000010", "11"}, {"1000999", "1Z"}};
const Minor k2Dryer[] = {{"0000000", "00"}, {"2100999", "2Z"}, {"8000000", "30"}, {"9000000", "Z0"}, {"9000999", "ZZ"}};
const Large kSet2[] = {
    {"5005050", '1', k2Boiler, 8}, {"5005100", '2', NONE}, {"5005150", '3', NONE}, {"5005200", '4', NONE},
    {"5005250", '5', k2Fan, 4},    {"5005300", '6', NONE}, {"5005350", '8', NONE}, {"5005370", '9', k2Dryer, 5},
    {"5005400", 'A', NONE},        {"5005430", 'B', NONE}, {"5005450", 'C', NONE}, {"5005500", 'D', NONE},
    {"5005550", 'E', NONE},        {"5005600", 'F', NONE}, {"5005650", '0', NONE}, {"5005700", 'G', NONE},
    {"5005800", '0', NONE},        {"5005850", '0', NONE}, {"5005900", 'H', NONE}, {"5020072", '0', NONE},
    {"5030100", '0', NONE},        {"5090200", '0', NONE}, {"5090250", '0', NONE}, {"5090300", '0', NONE},
    {"5090350", '0', NONE},        {"5090400", '0', NONE}, {"5090800", '0', NONE},
};
#undef NONE

template <size_t N>
int translate(const Large (&set)[N], const char* code, char* out) {
  if (!out) return 0;
  std::memcpy(out, "000", 4);
  if (!code) return 0;
  char large[8] = {}, minor[8] = {};
  const size_t n = strnlen(code, 14);
  std::memcpy(large, code, n < 7 ? n : 7);
  if (n > 7) std::memcpy(minor, code + 7, n - 7 < 7 ? n - 7 : 7);
  for (const Large& l : set) {
    if (std::strcmp(l.code, large) != 0) continue;
    out[0] = l.lib;
    if (l.lib == '0') return 0;
    for (int i = 0; i < l.count; ++i)
      if (std::strcmp(l.minors[i].code, minor) == 0) {
        out[1] = l.minors[i].lib[0];
        out[2] = l.minors[i].lib[1];
        return 1;
      }
    return 0;
  }
  return 0;
}

struct Name {
  const char* code;
  const char* name;
};

// Stored in the order the first match counts in.
const Name kLarge[] = {
    {"5005050", "ボイラー"}, {"5005200", "ポンプ"}, {"5005250", "送風機"}, {"5005350", "暖房機"},
    {"5005700", "製缶類・ヘッダー"}, {"5005900", "その他空調機器"}, {"5005100", "冷凍機"}, {"5005150", "冷却塔"},
    {"5005300", "空調機"}, {"5005370", "乾燥機"}, {"5005400", "コイル"}, {"5005430", "ヒーター"},
    {"5005450", "熱交換器"}, {"5005500", "加湿器"}, {"5005550", "エアフィルター"}, {"5005600", "クリーンルーム機器"},
};
const Name kMiddle[] = {{"50050501000", "炉筒煙管ボイラー"}, {"50050501020", "鋳鉄製ボイラー"}, {"50050501100", "水管ボイラー"}};
const Name kSmall[] = {{"50050501100003", "水管ボイラー 自然循環式"}};
const Name kMiddle01[] = {{"50050501100", "炉筒煙管ボイラー"}, {"50050501300", "水管ボイラー"}, {"50052501000", "遠心送風機"}};
const Name kSmall01[] = {{"50050501100010", "炉筒煙管ボイラー（蒸気）"}, {"50050501100020", "炉筒煙管ボイラー（温水）"},
                         {"50050501300010", "水管ボイラー（蒸気）"}, {"50052501000010", "多翼送風機"}};

template <size_t N>
int lookup(const Name (&table)[N], char* code, char* name, uint8_t mode) {
  if (!code || !name) return 0;
  for (const Name& r : table) {
    if (mode == 0 && std::strcmp(r.code, code) == 0) return std::strcpy(name, r.name), 1;
    if (mode == 1 && std::strcmp(r.name, name) == 0) return std::strcpy(code, r.code), 1;
  }
  return 0;
}

}  // namespace

int acmdCinetClassToLib(const char* code, char* out3) { return translate(kSet1, code, out3); }
int acmdCinetClassToLib01(const char* code, char* out3) { return translate(kSet2, code, out3); }
int acmdStemLargeName(char* code, char* name, uint8_t mode) { return lookup(kLarge, code, name, mode); }
int acmdStemMiddleName(char* code, char* name, uint8_t mode) { return lookup(kMiddle, code, name, mode); }
int acmdStemSmallName(char* code, char* name, uint8_t mode) { return lookup(kSmall, code, name, mode); }
int acmdStemMiddleName01(char* code, char* name, uint8_t mode) { return lookup(kMiddle01, code, name, mode); }
int acmdStemSmallName01(char* code, char* name, uint8_t mode) { return lookup(kSmall01, code, name, mode); }
