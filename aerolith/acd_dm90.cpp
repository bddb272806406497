// The sizing calculator's settings file, the input checks of its lists, the shared air-volume
// list, the size transfer and its strings.
#include "acd_dm90.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ACC_SourceInfo.h"
#include "aif_forwardwnd.h"
#include "framekit.h"
#include "lschk.h"
#include "win32/win32.h"

// Keeps the calculator's settings as text in an ini file and checks and transfers the values its
// pages work with. SetFileName comes first, since the reads and writes refuse an empty path. A
// getter passes its built-in default to the profile read, then tests the text before converting
// it, so an absent key and an unreadable number both end at a default. The list checks take a
// combo's text, test it against limits and either store the number or show the range message. The
// air-volume functions carry one list between pages, and the forward functions send a chosen size
// to another window.
ACMD_SOURCE_INFO(".\\acd_dm90.cpp");

// Size and inner diameter by row, where row n of the settings is entry n - 1. The 41 entries agree
// with the default size count of the two pipe media, so a change of length must be made there and
// in acdDMasPipeDefault as well.
const ACD_DMasPipeRow acdDMasPipeTable[41] = {
    {6, 6.5},      {8, 9.2},      {10, 12.7},    {15, 16.1},    {20, 21.6},    {25, 27.6},    {32, 35.7},
    {40, 41.6},    {50, 52.9},    {65, 67.9},    {80, 80.7},    {100, 105.3},  {125, 130.8},  {150, 155.2},
    {200, 204.7},  {250, 254.2},  {300, 304.7},  {350, 339.8},  {400, 390.6},  {450, 441.4},  {500, 492.2},
    {550, 539.8},  {600, 590.6},  {650, 641.4},  {700, 692.2},  {750, 743.0},  {800, 793.8},  {850, 844.6},
    {900, 895.4},  {950, 946.2},  {1000, 977.0}, {1050, 1047.8}, {1100, 1098.6}, {1150, 1149.4}, {1200, 1200.2},
    {1250, 1251.0}, {1300, 1301.8}, {1350, 1352.6}, {1400, 1403.4}, {1450, 1454.2}, {1500, 1505.0},
};

// Rows count from 1. A row outside 1 to 41 falls back to the first entry, so row 42 defaults to 6
// and 6.5.
ACD_DMasPipeRow acdDMasPipeDefault(int n) {
  if (n >= 1 && n <= 41) return acdDMasPipeTable[n - 1];
  return {6, 6.5};
}

// vsnprintf returns the length the whole text would need, which can exceed the buffer. The length
// is therefore capped at 511 characters, and longer text is cut. A formatting error gives an empty
// string.
std::string acdDMasFormat(const char* format, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, format);
  int n = std::vsnprintf(buf, sizeof buf, format, ap);
  va_end(ap);
  if (n < 0) return {};
  return std::string(buf, std::min<size_t>(static_cast<size_t>(n), sizeof buf - 1));
}

// The sections and keys of "DMeaSure.ini", by the names the file holds them under; every read
// and write below names them from here.
namespace acdDMasKey {
// The spelling is part of the file format: with a name changed, entries already saved under the
// old one are no longer found and the defaults come back.
constexpr char KakuDuct[] = "KakuDuct";
constexpr char MaruDuct[] = "MaruDuct";
constexpr char MizuPipe[] = "MizuPipe";
constexpr char JyokiPipe[] = "JyokiPipe";
constexpr char DuctMater[] = "DuctMater";
constexpr char WindowPos[] = "WindowPos";
constexpr char WindowSize[] = "WindowSize";
constexpr char Mensodo[] = "Mensodo";              // roughness, mm
constexpr char Mitsudo[] = "Mitsudo";              // density, kg/m3
constexpr char Donendo[] = "Donendo";              // kinematic viscosity x 1e6, m2/s
constexpr char Size[] = "Size";                    // followed by the row number
constexpr char SizeCount[] = "SizeCount";
constexpr char Ryusoku[] = "Ryusoku";              // velocity-limit row, followed by the row number
constexpr char RyusokuCount[] = "RyusokuCount";
constexpr char Calc_Way[] = "Calc_Way";            // water page: calculation way, 0 or 1
constexpr char Ryusoku_Coef[] = "Ryusoku_Coef";    // water page: velocity coefficient
constexpr char Border_Kei[] = "Border_Kei";        // water page: border size
constexpr char Border_Ver[] = "Border_Ver";        // water page: border velocity
}  // namespace acdDMasKey

namespace {

using namespace acdDMasKey;

// The medium number indexes this array and the default and decimals arrays below, so they must
// keep the same order of media.
const char* const kSections[4] = {KakuDuct, MaruDuct, MizuPipe, JyokiPipe};
const char* const kWindowSection = DuctMater;
// The defaults are held as text because the same string serves as the profile read's fallback and,
// when the stored text is refused, as the input of atof.
const char* const kMensodo[4] = {"0.18", "0.18", "0.30", "0.045"};
const char* const kMitsudo[4] = {"1.20", "1.20", "998.2", "0.598"};
const char* const kDonendo[4] = {"15.18", "15.18", "1.00", "0.20"};
const char* const kSizeCount[4] = {"2", "3", "41", "41"};
const int kMensodoDecimals[4] = {2, 2, 2, 3};
const int kMitsudoDecimals[4] = {2, 2, 1, 3};

struct WaterLimit {
  int size;
  double velocity;
};
// Defaults of the four water rows, a size and its velocity limit. The fourth is a blank row of
// zeros.
const WaterLimit kWaterLimits[4] = {{20, 1.0}, {50, 2.0}, {125, 3.5}, {0, 0.0}};

struct SteamLimit {
  int size;
  double inner, forward, reverse, riser;
};
// Defaults of the first eight steam rows. From size 65 up the reverse velocity is 0.0.
// GetJyokiRyusoku takes rows up to 15 and gives rows 9 to 15 zeros.
const SteamLimit kSteamLimits[8] = {
    {20, 21.6, 40.0, 6.6, 9.1},  {25, 27.6, 40.0, 7.5, 10.3}, {32, 35.7, 40.0, 8.7, 12.2},
    {40, 41.6, 40.0, 8.7, 13.5}, {50, 52.9, 40.0, 8.7, 16.0}, {65, 67.9, 40.0, 0.0, 18.3},
    {80, 80.7, 40.0, 0.0, 19.2}, {100, 105.3, 40.0, 0.0, 21.9},
};

// Guards the four-entry arrays, so it has to be tested before a medium is used as an index.
bool mediumOk(int m) { return m >= 0 && m <= 3; }

// The value of an integer text as atoi reads it, held to the range of a 32-bit integer (a value
// too long for it never overflows).
int toInt(const std::string& text) {
  // strtoll itself stops at the 64-bit limits for longer digits, so the two clamps below hold for
  // text of whatever length: "3000000000" becomes 2147483647.
  long long v = std::strtoll(text.c_str(), nullptr, 10);
  if (v > 2147483647LL) v = 2147483647LL;
  if (v < -2147483647LL - 1) v = -2147483647LL - 1;
  return static_cast<int>(v);
}

// The row number is appended without padding: "Size" and 3 give "Size3".
std::string numberedKey(const char* word, int n) { return word + std::to_string(n); }

// Splits at the first comma; false when there is none or it comes first.
bool splitFirst(const std::string& text, std::string& head, std::string& tail) {
  // "350,50" gives "350" and "50". The tail may be empty and keeps further commas, so the caller
  // still has to check it as a number. On false neither output is touched.
  size_t c = text.find(',');
  if (c == std::string::npos || c == 0) return false;
  head = text.substr(0, c);
  tail = text.substr(c + 1);
  return true;
}

}  // namespace

// Just stores the path; whether the file exists is not tested. An empty path is accepted here, but
// reads and writes then return failure.
int ACD_DMeaSureDataManeger::SetFileName(const char* path) {
  if (!path) return 0;
  m_path = path;
  return 1;
}

// True means that a path is set, not that the key exists: an absent file or key yields the default
// text. Values longer than 255 characters are cut to the buffer.
bool ACD_DMeaSureDataManeger::read(const char* section, const char* key, const std::string& def,
                                   std::string& out) const {
  if (m_path.empty()) return false;
  char buf[256];
  GetPrivateProfileStringA(section, key, def.c_str(), buf, sizeof buf, m_path.c_str());
  out = buf;
  return true;
}

// Gives 0 without a path or when Windows reports that the write failed, else 1.
int ACD_DMeaSureDataManeger::write(const char* section, const char* key, const std::string& value) const {
  if (m_path.empty()) return 0;
  return WritePrivateProfileStringA(section, key, value.c_str(), m_path.c_str()) ? 1 : 0;
}

int ACD_DMeaSureDataManeger::GetSectionName(int medium, CString& out) const {
  if (m_path.empty() || !mediumOk(medium)) return 0;
  out = kSections[medium];
  return 1;
}

// There are two different fallbacks. An absent key gives 100,100, while a stored text that cannot
// be split gives 0,400. When the split works, a half refused by the digit check is replaced on its
// own and the other is kept.
int ACD_DMeaSureDataManeger::GetWindowPos(int* x, int* y) const {
  if (m_path.empty() || !x || !y) return 0;
  std::string text, head, tail;
  if (!read(kWindowSection, WindowPos, "100,100", text)) return 0;
  if (!splitFirst(text, head, tail)) {
    *x = 0;
    *y = 400;
    return 1;
  }
  *x = lschkDigit(head.c_str()) ? toInt(head) : 0;
  *y = lschkDigit(tail.c_str()) ? toInt(tail) : 400;
  return 1;
}

int ACD_DMeaSureDataManeger::SetWindowPos(int x, int y) const {
  return write(kWindowSection, WindowPos, acdDMasFormat("%d,%d", x, y));
}

// The result is 0 or 1 whatever number is stored: 5 reads as 1. Text that is not a number also
// counts as 1.
int ACD_DMeaSureDataManeger::GetWindowSize(int* layout) const {
  if (m_path.empty() || !layout) return 0;
  std::string text;
  if (!read(kWindowSection, WindowSize, "1", text)) return 0;
  int v = lschkDigit(text.c_str()) ? toInt(text) : 1;
  *layout = v == 0 ? 0 : 1;
  return 1;
}

int ACD_DMeaSureDataManeger::SetWindowSize(int layout) const {
  return write(kWindowSection, WindowSize, acdDMasFormat("%d", layout));
}

// Builds one getter per quantity, since the three differ just in key and default array. The medium
// is checked before it indexes the arrays, and the output is written only on success.
#define ACD_DMAS_DECIMAL_GETTER(Name, Key, Defaults)                              \
  int ACD_DMeaSureDataManeger::Get##Name(double* out, int medium) const {         \
    if (m_path.empty() || !out || !mediumOk(medium)) return 0;                    \
    std::string text;                                                             \
    if (!read(kSections[medium], Key, Defaults[medium], text)) return 0;          \
    *out = std::atof(lschkFdigit(text.c_str()) ? text.c_str() : Defaults[medium]); \
    return 1;                                                                     \
  }
ACD_DMAS_DECIMAL_GETTER(Mensodo, acdDMasKey::Mensodo, kMensodo)
ACD_DMAS_DECIMAL_GETTER(Mitsudo, acdDMasKey::Mitsudo, kMitsudo)
ACD_DMAS_DECIMAL_GETTER(Donendo, acdDMasKey::Donendo, kDonendo)
#undef ACD_DMAS_DECIMAL_GETTER

int ACD_DMeaSureDataManeger::SetMensodo(double value, int medium) const {
  // The medium indexes the decimals array in the call below, so it must be tested before that
  // argument is evaluated.
  if (!mediumOk(medium)) return 0;
  return write(kSections[medium], acdDMasKey::Mensodo, acdDMasFormat("%.*f", kMensodoDecimals[medium], value));
}

int ACD_DMeaSureDataManeger::SetMitsudo(double value, int medium) const {
  if (!mediumOk(medium)) return 0;
  return write(kSections[medium], acdDMasKey::Mitsudo, acdDMasFormat("%.*f", kMitsudoDecimals[medium], value));
}

// Two decimals serve the four media alike, so no decimals array is needed. The value is written in
// the unit of the file, already multiplied by 1e6.
int ACD_DMeaSureDataManeger::SetDonendo(double value, int medium) const {
  if (!mediumOk(medium)) return 0;
  return write(kSections[medium], acdDMasKey::Donendo, acdDMasFormat("%.*f", 2, value));
}

// Start and pitch of a run of duct sizes: one run for rectangular ducts, three for round ones.
// Round run 2 defaults to start 350, pitch 50. A stored text that cannot be split returns 1 with
// both outputs unchanged, so the caller should preset them.
int ACD_DMeaSureDataManeger::GetSizePair(double* start, double* pitch, int n, int medium) const {
  if (m_path.empty() || !start || !pitch) return 0;
  static const double kDefaults[2][3][2] = {{{150, 50}, {0, 0}, {0, 0}}, {{100, 25}, {350, 50}, {1100, 100}}};
  // Must come before the defaults are read, as it keeps both the medium and n - 1 inside the
  // table. The zero pairs of the rectangular part are filler that this test keeps out of reach.
  if (!((medium == ACD_DMAS_KAKU && n == 1) || (medium == ACD_DMAS_MARU && n >= 1 && n <= 3))) return 0;
  const double defStart = kDefaults[medium][n - 1][0];
  const double defPitch = kDefaults[medium][n - 1][1];
  std::string text, head, tail;
  if (!read(kSections[medium], numberedKey(acdDMasKey::Size, n).c_str(), acdDMasFormat("%g,%g", defStart, defPitch), text))
    return 0;
  if (!splitFirst(text, head, tail)) return 1;
  *start = lschkFdigit(head.c_str()) ? std::atof(head.c_str()) : defStart;
  *pitch = lschkFdigit(tail.c_str()) ? std::atof(tail.c_str()) : defPitch;
  return 1;
}

// Both numbers are written with one decimal, such as "350.0,50.0", which the getter reads back as
// decimals. The row number is not checked here.
int ACD_DMeaSureDataManeger::SetSizePair(double start, double pitch, int n, int medium) const {
  if (!mediumOk(medium)) return 0;
  return write(kSections[medium], numberedKey(acdDMasKey::Size, n).c_str(), acdDMasFormat("%.1f,%.1f", start, pitch));
}

// Taken for the two pipe media. Rows have no upper limit, and those past 41 get the default of
// acdDMasPipeDefault. As with the duct sizes, text that cannot be split returns 1 and leaves the
// outputs as they were.
int ACD_DMeaSureDataManeger::GetPipeSize(int* size, double* inner, int n, int medium) const {
  if (m_path.empty() || !size || !inner || n < 1) return 0;
  if (medium != ACD_DMAS_MIZU && medium != ACD_DMAS_JYOKI) return 0;
  const ACD_DMasPipeRow def = acdDMasPipeDefault(n);
  std::string text, head, tail;
  if (!read(kSections[medium], numberedKey(acdDMasKey::Size, n).c_str(), acdDMasFormat("%d,%.1f", def.size, def.inner), text))
    return 0;
  if (!splitFirst(text, head, tail)) return 1;
  *size = lschkDigit(head.c_str()) ? toInt(head) : def.size;
  *inner = lschkFdigit(tail.c_str()) ? std::atof(tail.c_str()) : def.inner;
  return 1;
}

int ACD_DMeaSureDataManeger::SetPipeSize(int size, double inner, int n, int medium) const {
  if (!mediumOk(medium)) return 0;
  return write(kSections[medium], numberedKey(acdDMasKey::Size, n).c_str(), acdDMasFormat("%d,%.1f", size, inner));
}

// The count is not held to a range here, so a caller that sizes or loops by it has to set its own
// limit.
int ACD_DMeaSureDataManeger::GetSizeCount(int* out, int medium) const {
  if (m_path.empty() || !out || !mediumOk(medium)) return 0;
  std::string text;
  if (!read(kSections[medium], acdDMasKey::SizeCount, kSizeCount[medium], text)) return 0;
  *out = toInt(lschkDigit(text.c_str()) ? text : std::string(kSizeCount[medium]));
  return 1;
}

int ACD_DMeaSureDataManeger::SetSizeCount(int count, int medium) const {
  if (!mediumOk(medium)) return 0;
  return write(kSections[medium], acdDMasKey::SizeCount, acdDMasFormat("%d", count));
}

int ACD_DMeaSureDataManeger::SetRyusokuCount(int count, int medium) const {
  if (!mediumOk(medium)) return 0;
  return write(kSections[medium], acdDMasKey::RyusokuCount, acdDMasFormat("%d", count));
}

// Unlike the size getters, text that cannot be split is a failure here: the result is 0 and the
// outputs keep their values. The section is fixed, as these rows belong to water alone.
int ACD_DMeaSureDataManeger::GetRyusoku(int* size, double* velocity, int n) const {
  if (m_path.empty() || !size || !velocity || n < 1 || n > 4) return 0;
  const WaterLimit& def = kWaterLimits[n - 1];
  std::string text, head, tail;
  if (!read(acdDMasKey::MizuPipe, numberedKey(acdDMasKey::Ryusoku, n).c_str(), acdDMasFormat("%d,%.1f", def.size, def.velocity), text))
    return 0;
  if (!splitFirst(text, head, tail)) return 0;
  *size = lschkDigit(head.c_str()) ? toInt(head) : def.size;
  *velocity = lschkFdigit(tail.c_str()) ? std::atof(tail.c_str()) : def.velocity;
  return 1;
}

int ACD_DMeaSureDataManeger::SetRyusoku(int size, double velocity, int n) const {
  return write(acdDMasKey::MizuPipe, numberedKey(acdDMasKey::Ryusoku, n).c_str(), acdDMasFormat("%d,%.1f", size, velocity));
}

int ACD_DMeaSureDataManeger::GetJyokiRyusoku(int* size, double* inner, double* forward, double* reverse,
                                             double* riser, int n) const {
  // The output pointers are tested together up front, because the loop below writes through them
  // one after the other.
  if (m_path.empty() || !size || !inner || !forward || !reverse || !riser || n < 1 || n > 15) return 0;
  const SteamLimit def = n <= 8 ? kSteamLimits[n - 1] : SteamLimit{0, 0, 0, 0, 0};
  std::string text;
  if (!read(acdDMasKey::JyokiPipe, numberedKey(acdDMasKey::Ryusoku, n).c_str(),
            acdDMasFormat("%d,%.1f,%.1f,%.1f,%.1f", def.size, def.inner, def.forward, def.reverse, def.riser), text))
    return 0;
  double* outs[4] = {inner, forward, reverse, riser};
  const double defs[4] = {def.inner, def.forward, def.reverse, def.riser};
  // Fields in order; parsing stops at the first missing comma, and the fields after it keep
  // their values.
  std::string rest = text;
  // Field 0 is the size, and fields 1 to 4 go to outs[0] to outs[3]. The text "65,67.9,40" sets
  // size 65, inner 67.9 and forward 40, then stops, leaving reverse and riser as the caller had
  // them. Text after a fifth field is ignored.
  for (int field = 0; field < 5; ++field) {
    size_t c = rest.find(',');
    const bool last = c == std::string::npos;
    std::string part = last ? rest : rest.substr(0, c);
    if (field == 0) {
      *size = lschkDigit(part.c_str()) ? toInt(part) : def.size;
    } else {
      *outs[field - 1] = lschkFdigit(part.c_str()) ? std::atof(part.c_str()) : defs[field - 1];
    }
    if (last) break;
    rest = rest.substr(c + 1);
  }
  return 1;
}

int ACD_DMeaSureDataManeger::SetJyokiRyusoku(int size, double inner, double forward, double reverse, double riser,
                                             int n) const {
  return write(acdDMasKey::JyokiPipe, numberedKey(acdDMasKey::Ryusoku, n).c_str(),
               acdDMasFormat("%d,%.1f,%.1f,%.1f,%.1f", size, inner, forward, reverse, riser));
}

// The text is checked as a decimal and then truncated, so 1.9 counts as 1. A result other than 0
// or 1 becomes 0.
int ACD_DMeaSureDataManeger::GetCalcWay(int* out) const {
  if (m_path.empty() || !out) return 0;
  std::string text;
  if (!read(acdDMasKey::MizuPipe, acdDMasKey::Calc_Way, "0", text)) return 0;
  int v = lschkFdigit(text.c_str()) ? static_cast<int>(std::atof(text.c_str())) : 0;
  *out = (v == 0 || v == 1) ? v : 0;
  return 1;
}

int ACD_DMeaSureDataManeger::SetCalcWay(int way) const { return write(acdDMasKey::MizuPipe, acdDMasKey::Calc_Way, acdDMasFormat("%d", way)); }

// Accepts 1 to 999, both included. A value outside falls back to 110 and is not moved to the
// nearer limit, so 1200 gives 110.
int ACD_DMeaSureDataManeger::GetRyusokuCoef(double* out) const {
  if (m_path.empty() || !out) return 0;
  std::string text;
  if (!read(acdDMasKey::MizuPipe, acdDMasKey::Ryusoku_Coef, "110", text)) return 0;
  double v = lschkFdigit(text.c_str()) ? std::atof(text.c_str()) : 110.0;
  *out = (v >= 1 && v <= 999) ? v : 110.0;
  return 1;
}

int ACD_DMeaSureDataManeger::SetRyusokuCoef(double coef) const {
  return write(acdDMasKey::MizuPipe, acdDMasKey::Ryusoku_Coef, acdDMasFormat("%f", coef));
}

// Narrowing comes before the range test, so a stored 40000 turns into -25536 and falls back to 50.
// Values from 0 to 9999 pass through unchanged.
int ACD_DMeaSureDataManeger::GetBorderKei(int16_t* out) const {
  if (m_path.empty() || !out) return 0;
  std::string text;
  if (!read(acdDMasKey::MizuPipe, acdDMasKey::Border_Kei, "50", text)) return 0;
  // The value is held in 16 bits, as the setting is.
  int16_t v = lschkFdigit(text.c_str()) ? static_cast<int16_t>(static_cast<uint32_t>(toInt(text)) & 0xFFFF) : int16_t(50);
  *out = (v < 0 || v > 9999) ? int16_t(50) : v;
  return 1;
}

int ACD_DMeaSureDataManeger::SetBorderKei(int16_t size) const {
  return write(acdDMasKey::MizuPipe, acdDMasKey::Border_Kei, acdDMasFormat("%d", size));
}

// The default is also the upper limit, so an unset border and one above 999.9 read the same.
int ACD_DMeaSureDataManeger::GetBorderVer(double* out) const {
  if (m_path.empty() || !out) return 0;
  std::string text;
  if (!read(acdDMasKey::MizuPipe, acdDMasKey::Border_Ver, "999.9", text)) return 0;
  double v = lschkFdigit(text.c_str()) ? std::atof(text.c_str()) : 999.9;
  *out = (v < 0 || v > 999.9) ? 999.9 : v;
  return 1;
}

int ACD_DMeaSureDataManeger::SetBorderVer(double velocity) const {
  return write(acdDMasKey::MizuPipe, acdDMasKey::Border_Ver, acdDMasFormat("%f", velocity));
}

// ---- input checks ------------------------------------------------------------------------------

void acdDMasRangeMessage(const std::string& lower, const std::string& upper) {
  // The inserts point into the two argument strings, which outlive both message calls. The null
  // entry ends the list.
  const char* inserts[3] = {lower.c_str(), upper.c_str(), nullptr};
  bmsgSet(0x5004007B, 4, inserts, 0);
  bmsgDispMsgBox(0);
}

int acdDMasFindItem(ADL_CDialog* page, int combo, const std::string& text) { return page->ComboFindExact(combo, text); }

// Text already in the list is selected where it stands, so repeated entry adds no duplicate. New
// text goes in at the top, and the index returned by the insertion is the one selected.
void acdDMasSelectOrInsert(ADL_CDialog* page, int combo, const std::string& text) {
  int at = acdDMasFindItem(page, combo, text);
  if (at < 0) at = page->ComboInsert(combo, 0, text);
  page->ComboSetCurSel(combo, at);
}

namespace {
// Shown text of a stored friction loss.
double shownLoss(double stored, int unit) { return unit == 1 ? stored : stored * 10.0; }
}  // namespace

// The limits are included. On success the text is also put in the list and selected. On failure
// the old *value is written back to the field, so it must hold a valid number on entry. The
// unnamed parameter is not used; it stands where the loss check has its unit.
int acdDMasCheckComboInt(ADL_CDialog* page, int combo, double* value, int, int lower, int upper) {
  const std::string text = page->CtlText(combo);
  if (!text.empty() && lschkDigit(text.c_str())) {
    const long long v = toInt(text);
    if (v >= lower && v <= upper) {
      acdDMasSelectOrInsert(page, combo, acdDMasFormat("%-d", static_cast<int>(v)));
      *value = static_cast<double>(v);
      return 1;
    }
  }
  acdDMasRangeMessage(acdDMasFormat("%d", lower), acdDMasFormat("%d", upper));
  page->SetCtlText(combo, acdDMasFormat("%-d", static_cast<int>(*value)));
  page->SetFocusCtl(combo);
  return 0;
}

// The value and both limits are in the stored unit, whereas the field shows ten times that unless
// unit is 1. With another unit, a typed 1.5 is stored as 0.15 and listed as "1.50".
int acdDMasCheckComboLoss(ADL_CDialog* page, int combo, double* value, int unit, double lower, double upper) {
  const std::string text = page->CtlText(combo);
  if (!text.empty() && lschkFdigit(text.c_str())) {
    double v = std::atof(text.c_str());
    if (unit != 1) v /= 10.0;
    if (v >= lower && v <= upper) {
      acdDMasSelectOrInsert(page, combo, acdDMasFormat("%-.2f", shownLoss(v, unit)));
      *value = v;
      return 1;
    }
  }
  // The limits are converted for display, so the message names them in the unit the user typed in.
  acdDMasRangeMessage(acdDMasFormat("%-.2f", shownLoss(lower, unit)), acdDMasFormat("%-.2f", shownLoss(upper, unit)));
  page->SetCtlText(combo, acdDMasFormat("%-.2f", shownLoss(*value, unit)));
  page->SetFocusCtl(combo);
  return 0;
}

// Reads the selected row instead of the edit text. A refusal shows the range and leaves *value,
// the selection and the focus alone, as there is no typed text to put back.
int acdDMasCheckSelInt(ADL_CDialog* page, int combo, double* value, int, int lower, int upper) {
  const std::string text = page->ComboItemText(combo, page->ComboGetCurSel(combo));
  if (!text.empty() && lschkDigit(text.c_str())) {
    const long long v = toInt(text);
    if (v >= lower && v <= upper) {
      *value = static_cast<double>(v);
      return 1;
    }
  }
  acdDMasRangeMessage(acdDMasFormat("%d", lower), acdDMasFormat("%d", upper));
  return 0;
}

// Converts as acdDMasCheckComboLoss does before comparing, but neither inserts a row nor restores
// the field.
int acdDMasCheckSelLoss(ADL_CDialog* page, int combo, double* value, int unit, double lower, double upper) {
  const std::string text = page->ComboItemText(combo, page->ComboGetCurSel(combo));
  if (!text.empty() && lschkFdigit(text.c_str())) {
    double v = std::atof(text.c_str());
    if (unit != 1) v /= 10.0;
    if (v >= lower && v <= upper) {
      *value = v;
      return 1;
    }
  }
  acdDMasRangeMessage(acdDMasFormat("%-.2f", shownLoss(lower, unit)), acdDMasFormat("%-.2f", shownLoss(upper, unit)));
  return 0;
}

// ---- the shared air-volume list ----------------------------------------------------------------

void acdDMasFillAirVolumeCombo(ADL_CDialog* page, int combo, const B_CAEAR<double>& list, double value) {
  page->ComboReset(combo);
  for (uint32_t i = 0; i < list.GetSize(); ++i)
    page->ComboAdd(combo, acdDMasFormat("%-d", static_cast<int>(*list.GetAt(i))));
  const std::string text = acdDMasFormat("%-d", static_cast<int>(value));
  int at = acdDMasFindItem(page, combo, text);
  if (at >= 0) {
    page->ComboSetCurSel(combo, at);
  } else {
    // A value missing from the list is shown as typed text without being added. The selection is
    // cleared first because in Win32 clearing it also empties the edit field.
    page->ComboSetCurSel(combo, -1);
    page->SetCtlText(combo, text);
  }
}

// Rebuilds the shared list from the combo's rows, dropping numbers outside 1 to 999999. A selected
// row supplies *value directly, without that range test.
void acdDMasStoreAirVolumeList(ADL_CDialog* page, int combo, B_CAEAR<double>& list, double* value) {
  list.RemoveAll();
  for (int i = 0; i < page->ComboCount(combo); ++i) {
    const double v = std::atof(page->ComboItemText(combo, i).c_str());
    if (v >= 1 && v <= 999999) list.Add(v);
  }
  const int sel = page->ComboGetCurSel(combo);
  if (sel >= 0) {
    *value = std::atof(page->ComboItemText(combo, sel).c_str());
    return;
  }
  // Without a selection the typed number is used if in range, else the first list entry. With 500
  // and 800 listed, a typed 0 gives 500. If the list is empty too, *value stays as it was. A typed
  // number is not added to the list.
  const double typed = std::atof(page->CtlText(combo).c_str());
  if (typed >= 1 && typed <= 999999)
    *value = typed;
  else if (list.GetSize() > 0)
    *value = *list.GetAt(0);
}

// ---- size transfer -----------------------------------------------------------------------------

namespace {
// The block is zeroed so that fields not set here are 0. Both sizes are narrowed to 16 bits, so
// callers must keep them at 32767 or below.
void forward(HWND window, int32_t kind, int a, int b) {
  tagAIF_ForWardParm parm{};
  parm.kind = kind;
  parm.size1 = static_cast<int16_t>(a);
  parm.size2 = static_cast<int16_t>(b);
  AIF_ForWardSizeWnd(window, &parm);
}
}  // namespace

// The kind tells the receiver how to read the sizes: 1 carries width and height, while 2 and 3
// repeat their single size in both fields.
void acdDMasForwardKakuSize(HWND window, int w, int h) { forward(window, 1, w, h); }
void acdDMasForwardMaruSize(HWND window, int d) { forward(window, 2, d, d); }
void acdDMasForwardPipeSize(HWND window, int size) { forward(window, 3, size, size); }

// ---- strings -----------------------------------------------------------------------------------

CString acdLoadModuleString(unsigned id) {
  // The string table of aerolith's own module.
  switch (id) {
    // The one id with a text; other ids give an empty string.
    case 3: return CString("ｻｲｽﾞ計算");
    default: return CString();
  }
}
