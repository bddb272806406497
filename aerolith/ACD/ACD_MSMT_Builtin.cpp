// The delivered contents of the pipe-settings and straight-pipe masters.
#include "ACD_MSMT_Builtin.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Supplies the delivered pipe rows and symbols from constant tables and puts them back into loaded
// master data. A list position selects a code in kKindCodes and a rule in kRows;
// acdBuiltinPipeRows turns that rule into rows by picking sizes from kNominalSeries, adding
// lengths through fillLengths and overlaying the size values of kKnown. acdRestorePipeBlock writes
// such rows into a block, while acdRestoreStraightPipeKinds goes by code instead of position and
// takes its symbols from kSymbols. kKindCodes and kRows share one index, so an entry moved in one
// must be moved in the other.
const char* const kKindCodes[ACD_PIPE_KIND_COUNT] = {
    "PFRE", "PSGP", "SGPW", "SGPB", "SGPC", "PLS0", "PLP0", "PL00", "STPG", "STP2", "STP3", "STP4", "STP6",
    "STP8", "STS0", "ST06", "ST08", "ST10", "ST12", "ST14", "ST16", "STPT", "GP02", "GP03", "GP04", "GP06",
    "GP08", "GP10", "GP12", "GP14", "GP16", "PFLG", "PFL2", "PFLG", "PFL2", "PAR1", "PAR2", "PELP", "GPVA",
    "GPVB", "GPVC", "GPVD", "DVLP", "HTLP", "GPLP", "PPEP", "GPPA", "GPPB", "GPPC", "GPPD", "PVLP", "VP00",
    "VUVP", "HIVP", "HTVP", "HTCP", "PTMP", "PSTP", "PS00", "PS01", "PS02", "PS04", "PS08", "PS12", "PS16",
    "PCDM", "PCNM", "PCWF", "PCDK", "PCS2", "PCDS", "DOUL", "PDOU", "DOUM", "PHPB", "PPLP",
};

// The nominal sizes the built-in lists are drawn from, ascending.
const int16_t kNominalSeries[] = {
    6,    8,    10,   13,   15,   20,   25,   32,   40,   50,   65,   75,   80,   90,   100,  125,  150,  175,
    200,  225,  250,  300,  350,  400,  450,  500,  550,  600,  650,  700,  750,  800,  850,  900,  950,  1000,
    1050, 1100, 1150, 1200, 1250, 1300, 1350, 1400, 1450, 1500, 1600, 1650, 1800, 2000, 2100, 2200, 2400, 2600,
};

// How the standard lengths of a kind are given.
enum class Lengths { One, Par1, Par2, Pcdm, Pcnm, Pcwf, Pcdk, Phpb };

// The rule from which one kind's rows are generated. {7, 15, 80, One, 4000} yields seven rows from
// size 15 to size 80, each with the single length 4000.
struct KindRows {
  int rows;
  // Both ends are inclusive and occur in kNominalSeries, so a kind's first row has the size lo and
  // its last row the size hi.
  int16_t lo, hi;
  Lengths rule;
  int16_t length;   // the one standard length of the rule One
};

// By list position; 31/33 and 32/34 are the same kinds.
const KindRows kRows[ACD_PIPE_KIND_COUNT] = {
    {35, 6, 1500, Lengths::One, 5500},   {44, 6, 1500, Lengths::One, 5500},   {24, 6, 500, Lengths::One, 5500},
    {24, 6, 500, Lengths::One, 5500},    {7, 15, 80, Lengths::One, 4000},     {44, 6, 1500, Lengths::One, 5500},
    {9, 25, 300, Lengths::One, 5000},    {44, 6, 1500, Lengths::One, 5500},   {7, 350, 650, Lengths::One, 5500},
    {17, 50, 650, Lengths::One, 5500},   {9, 200, 600, Lengths::One, 5500},   {23, 6, 550, Lengths::One, 5500},
    {22, 6, 500, Lengths::One, 5500},    {22, 6, 500, Lengths::One, 5500},    {25, 6, 650, Lengths::One, 5500},
    {10, 200, 650, Lengths::One, 5500},  {25, 6, 650, Lengths::One, 5500},    {10, 200, 650, Lengths::One, 5500},
    {13, 100, 650, Lengths::One, 5500},  {10, 200, 650, Lengths::One, 5500},  {22, 15, 650, Lengths::One, 5500},
    {4, 350, 500, Lengths::One, 5500},   {7, 200, 500, Lengths::One, 5500},   {7, 200, 500, Lengths::One, 5500},
    {25, 6, 650, Lengths::One, 5500},    {10, 200, 650, Lengths::One, 5500},  {25, 6, 650, Lengths::One, 5500},
    {10, 200, 650, Lengths::One, 5500},  {13, 100, 650, Lengths::One, 5500},  {10, 200, 650, Lengths::One, 5500},
    {22, 15, 650, Lengths::One, 5500},   {24, 10, 1000, Lengths::One, 5500},  {11, 40, 350, Lengths::One, 5500},
    {24, 10, 1000, Lengths::One, 5500},  {11, 40, 350, Lengths::One, 5500},   {6, 40, 125, Lengths::Par1, 0},
    {8, 40, 200, Lengths::Par2, 0},      {8, 15, 100, Lengths::One, 4000},    {11, 15, 150, Lengths::One, 5500},
    {11, 15, 150, Lengths::One, 5500},   {11, 15, 150, Lengths::One, 5500},   {11, 15, 150, Lengths::One, 5500},
    {8, 40, 200, Lengths::One, 5500},    {11, 15, 150, Lengths::One, 5500},   {44, 6, 1500, Lengths::One, 5500},
    {15, 10, 300, Lengths::One, 5000},   {9, 15, 100, Lengths::One, 5500},    {9, 15, 100, Lengths::One, 5500},
    {9, 15, 100, Lengths::One, 5500},    {9, 15, 100, Lengths::One, 5500},    {22, 13, 800, Lengths::One, 4000},
    {15, 13, 300, Lengths::One, 4000},   {17, 40, 800, Lengths::One, 4000},   {15, 13, 300, Lengths::One, 4000},
    {15, 13, 300, Lengths::One, 4000},   {11, 15, 150, Lengths::One, 5500},   {7, 40, 150, Lengths::One, 2000},
    {17, 8, 300, Lengths::One, 4000},    {18, 6, 300, Lengths::One, 5000},    {18, 6, 300, Lengths::One, 5000},
    {18, 6, 300, Lengths::One, 5000},    {25, 6, 650, Lengths::One, 5000},    {25, 6, 650, Lengths::One, 5000},
    {13, 100, 650, Lengths::One, 5000},  {22, 15, 650, Lengths::One, 5000},   {8, 50, 300, Lengths::Pcdm, 0},
    {4, 50, 125, Lengths::Pcnm, 0},      {7, 75, 350, Lengths::Pcwf, 0},      {27, 75, 2600, Lengths::Pcdk, 0},
    {9, 75, 450, Lengths::Pcwf, 0},      {27, 75, 2600, Lengths::Pcdk, 0},    {14, 8, 150, Lengths::One, 5000},
    {14, 8, 150, Lengths::One, 5000},    {13, 8, 150, Lengths::One, 5000},    {23, 75, 2000, Lengths::Phpb, 0},
    {9, 25, 300, Lengths::One, 5000},
};

// Rows whose size values are delivered with the product: kind code, nominal size, size values.
struct KnownSizes {
  // Compared as text with kKindCodes, so a PFLG entry applies at positions 31 and 33 alike.
  const char* code;
  int16_t nominal;
  // Copied in this order to slots 11 to 17 of a row.
  int16_t dims[7];
};
// Rows without an entry here keep seven zeros as size values. An entry takes effect only if its
// nominal size is among those picked for the kind: PSGP 15 does, because the fifth of the 44 PSGP
// rows lands on 15.
const KnownSizes kKnown[] = {
    {"PSGP", 6, {105, 0, 0, 0, 0, 0, 65}},        {"PSGP", 15, {217, 0, 0, 0, 0, 0, 161}},
    {"STPG", 350, {3556, 0, 0, 0, 0, 0, 3428}},   {"PFLG", 10, {173, 650, 900, 120, 150, 40, 100}},
    {"PAR1", 40, {486, 656, 0, 0, 750, 550, 416}}, {"PHPB", 75, {1250, 1830, 0, 1000, 500, 0, 750}},
};

// Fills the length slots from slot 1, since slot 0 holds the nominal size. Slots past the end of
// the list keep the zero they got when the row was created.
void setLengths(AcdBuiltinPipeRow& row, std::initializer_list<int16_t> lengths) {
  int i = 1;
  // The check against 10 keeps a longer list out of slot 11, where the size values begin.
  for (int16_t l : lengths)
    if (i <= 10) row[static_cast<size_t>(i++)] = l;
}

// Sets the standard lengths of one row by its kind's rule. row[0] must already hold the nominal
// size, because several rules choose by it; index and rows place the row within its kind for the
// two rules whose list shrinks as the sizes grow.
void fillLengths(AcdBuiltinPipeRow& row, const KindRows& k, int index, int rows) {
  const int16_t n = row[0];
  const int16_t shorter[] = {400, 800, 1200, 1600, 2000, 2600};
  const int16_t cast[] = {400, 600, 800, 1000, 1200, 1600, 2000, 2650};
  switch (k.rule) {
    case Lengths::One: setLengths(row, {k.length}); break;
    case Lengths::Par1: setLengths(row, {300, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000}); break;
    case Lengths::Par2:
      if (n <= 125)
        setLengths(row, {300, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000});
      else
        setLengths(row, {500, 750, 1000, 1500, 2000, 2500, 3000});
      break;
    // Integer division steps the count down along the rows. With the eight rows of PCDM, index * 4
    // / 7 gives 0, 0, 1, 1, 2, 2, 3, 4, so the rows get 6, 6, 5, 5, 4, 4, 3 and 2 lengths.
    case Lengths::Pcdm: {
      // From six lengths at the smallest size to two at the largest.
      int count = 6 - (rows > 1 ? index * 4 / (rows - 1) : 0);
      for (int i = 0; i < count; ++i) row[static_cast<size_t>(1 + i)] = shorter[i];
      // Lengths start at slot 1, so slot count is the last one filled; replacing it makes a
      // shortened list still end with 2600. A count of 4 gives 400, 800, 1200, 2600.
      if (count > 0) row[static_cast<size_t>(count)] = 2600;
      break;
    }
    case Lengths::Pcnm: {
      // The same scheme from eight lengths down to three: the four rows of PCNM get 8, 7, 5 and 3.
      // The test rows > 1 avoids a division by zero for a kind with a single row.
      int count = 8 - (rows > 1 ? index * 5 / (rows - 1) : 0);
      for (int i = 0; i < count; ++i) row[static_cast<size_t>(1 + i)] = cast[i];
      if (count > 0) row[static_cast<size_t>(count)] = 2650;
      break;
    }
    // A limit belongs to the lower step: 125 gives 4000, 250 gives 5000 and 300 gives 6000.
    case Lengths::Pcwf: setLengths(row, {static_cast<int16_t>(n <= 125 ? 4000 : (n <= 250 ? 5000 : 6000))}); break;
    case Lengths::Pcdk:
      // As for Pcwf up to 1500, but larger sizes drop back to the short length: 1500 gives 6000
      // and 1600 gives 4000.
      setLengths(row, {static_cast<int16_t>(n <= 125 ? 4000 : (n <= 250 ? 5000 : (n <= 1500 ? 6000 : 4000)))});
      break;
    case Lengths::Phpb: setLengths(row, {static_cast<int16_t>(n <= 350 ? 2000 : 2350)}); break;
  }
}

struct Symbols {
  const char* code;
  const char* pipe;
  const char* material;
};
// Searched by code, so the order here is free and differs from kKindCodes. The codes differ too:
// PFLW, PFW2, PFLS and PFS2 stand here where the position list has PFLG and PFL2, so a lookup of
// PFLG finds nothing.
const Symbols kSymbols[] = {
    {"PFRE", "PIPE", "GP"},    {"PSGP", "SGP", "GP"},     {"SGPW", "SGP", "GP"},     {"SGPB", "SGP", "GP"},
    {"SGPC", "SGP", "CGP"},    {"PLS0", "SGPLS", "GP"},   {"PLP0", "SGPLP", "PLP"},  {"PL00", "SGPL", "GP"},
    {"STPG", "STPG", "STPG"},  {"STP2", "STPG", "STPG"},  {"STP3", "STPG", "STPG"},  {"STP4", "STPG", "STPG"},
    {"STP6", "STPG", "STPG"},  {"STP8", "STPG", "STPG"},  {"STS0", "STS", "STS"},    {"ST06", "STS", "STS"},
    {"ST08", "STS", "STS"},    {"ST10", "STS", "STS"},    {"ST12", "STS", "STS"},    {"ST14", "STS", "STS"},
    {"ST16", "STS", "STS"},    {"STPT", "STPT", "STPT"},  {"GP02", "STPT", "STPT"},  {"GP03", "STPT", "STPT"},
    {"GP04", "STPT", "STPT"},  {"GP06", "STPT", "STPT"},  {"GP08", "STPT", "STPT"},  {"GP10", "STPT", "STPT"},
    {"GP12", "STPT", "STPT"},  {"GP14", "STPT", "STPT"},  {"GP16", "STPT", "STPT"},  {"PFLW", "FVLP", "GP"},
    {"PFW2", "FVLP", "GP"},    {"PFLS", "FVLP", "GP"},    {"PFS2", "FVLP", "GP"},    {"PAR1", "ARF", "ARF"},
    {"PAR2", "ARF", "ARF"},    {"PELP", "VLP", "VLP"},    {"GPVA", "SGPVA", "VLP"},  {"GPVB", "SGPVB", "VLP"},
    {"GPVC", "SGPVC", "VLP"},  {"GPVD", "SGPVD", "VLP"},  {"DVLP", "DVLP", "DVLP"},  {"HTLP", "HTLP", "HTLP"},
    {"GPLP", "SGPPS", "VLP"},  {"PPEP", "PEP", "PEP"},    {"GPPA", "SGPPA", "PEP"},  {"GPPB", "SGPPB", "PEP"},
    {"GPPC", "SGPPC", "PEP"},  {"GPPD", "SGPPD", "PEP"},  {"PVLP", "VP", "VP"},      {"VP00", "VP", "VP"},
    {"VUVP", "VU", "VP"},      {"HIVP", "HIVP", "HIP"},   {"HTVP", "HTVP", "HT"},    {"HTCP", "HTCP", "HTCP"},
    {"PTMP", "VP2", "VP2"},    {"PSTP", "SUS", "SUS"},    {"PS01", "SUS", "SUS"},    {"PS00", "SCH05", "SUS"},
    {"PS02", "SCH20", "SUS"},  {"PS04", "SCH40", "SUS"},  {"PS08", "SCH80", "SUS"},  {"PS12", "SCH12", "SUS"},
    {"PS16", "SCH16", "SUS"},  {"PCDM", "CIP", "CIP"},    {"PCNM", "CIP", "CIP"},    {"PCWF", "CIP", "CIP"},
    {"PCDK", "CIP", "CIP"},    {"PCS2", "CIP", "CIP"},    {"PCDS", "CIP", "CIP"},    {"DOUL", "CUPL", "CUP"},
    {"PDOU", "CUP", "CUP"},    {"DOUM", "CUPM", "CUP"},   {"PHPB", "HP(B)", "HP "},  {"PPLP", "PLP", "PLP"},
};
// An entry added or dropped stops the build here until the figure is changed with it.
static_assert(sizeof(kSymbols) / sizeof(kSymbols[0]) == 76);

// Clears the whole field and copies at most size - 1 bytes, so the text is cut if too long and a
// terminator remains. size must be at least 1, because size - 1 is unsigned and would wrap.
void copyText(char* dst, size_t size, const std::string& src) {
  std::memset(dst, 0, size);
  std::memcpy(dst, src.data(), std::min(size - 1, src.size()));
}

}  // namespace

// A position outside the list gives an empty text, not a null pointer, so the result can be
// compared as a string without a check.
const char* acdPipeKindCode(int position) {
  return position >= 0 && position < ACD_PIPE_KIND_COUNT ? kKindCodes[position] : "";
}

std::vector<AcdBuiltinPipeRow> acdBuiltinPipeRows(int position) {
  std::vector<AcdBuiltinPipeRow> out;
  if (position < 0 || position >= ACD_PIPE_KIND_COUNT) return out;
  const KindRows& k = kRows[position];
  std::vector<int16_t> inRange;
  for (int16_t n : kNominalSeries)
    if (n >= k.lo && n <= k.hi) inRange.push_back(n);
  // The kind's sizes spread over the series between its smallest and largest size.
  const int avail = static_cast<int>(inRange.size());
  // With no more rows than sizes, the step between picks is at least one, so rounding cannot pick
  // the same size twice.
  const int rows = std::min(k.rows, avail);
  for (int i = 0; i < rows; ++i) {
    // Spreads the rows evenly by index, with the first and last size hit exactly. For 15 to 80
    // there are nine sizes and seven rows: i * 8 / 6 rounds to 0, 1, 3, 4, 5, 7, 8, giving 15, 20,
    // 32, 40, 50, 75, 80.
    int at = rows > 1 ? static_cast<int>(std::lround(static_cast<double>(i) * (avail - 1) / (rows - 1))) : 0;
    // The braces zero all 18 slots; unused lengths and size values absent from kKnown rely on
    // that.
    AcdBuiltinPipeRow row{};
    row[0] = inRange[static_cast<size_t>(at)];
    fillLengths(row, k, i, rows);
    for (const KnownSizes& s : kKnown)
      if (std::strcmp(s.code, kKindCodes[position]) == 0 && s.nominal == row[0])
        for (int d = 0; d < 7; ++d) row[static_cast<size_t>(11 + d)] = s.dims[d];
    out.push_back(row);
  }
  return out;
}

// On a null or unlisted code both strings stay as they were, so a caller must test the result
// before using them.
bool acdBuiltinPipeSymbols(const char* code, std::string& pipeSymbol, std::string& materialSymbol) {
  if (!code) return false;
  for (const Symbols& s : kSymbols) {
    if (std::strcmp(s.code, code) != 0) continue;
    pipeSymbol = s.pipe;
    materialSymbol = s.material;
    return true;
  }
  return false;
}

void acdRestorePipeBlock(ACD_TeijakBlock& block, int position) {
  if (position < 0 || position >= ACD_PIPE_KIND_COUNT) return;
  // Taken before anything is overwritten, because the loop writes into the same items from which
  // the old size values are read.
  const ACD_TeijakBlock before = block;
  std::vector<AcdBuiltinPipeRow> rows = acdBuiltinPipeRows(position);
  const int count = std::min<int>(static_cast<int>(rows.size()), ACD_TEIJAK_ITEMS);
  // The rest of the head is not touched, so the block keeps its key.
  block.head.itemCount = static_cast<int16_t>(count);
  for (int i = 0; i < count; ++i) {
    ACD_StdLenItem& it = block.items[i];
    it.size = rows[static_cast<size_t>(i)][0];
    for (int l = 0; l < 10; ++l) it.lengths[l] = rows[static_cast<size_t>(i)][static_cast<size_t>(1 + l)];
    for (int d = 0; d < 7; ++d) it.dims[d] = rows[static_cast<size_t>(i)][static_cast<size_t>(11 + d)];
    // The user's size values of a nominal size that is still there come back.
    const int oldCount = std::clamp<int>(before.head.itemCount, 0, ACD_TEIJAK_ITEMS);
    // Old size values win over those of kKnown as well. A size new to the block keeps the built-in
    // values, and if an old size occurs twice, the later item decides.
    for (int o = 0; o < oldCount; ++o)
      if (before.items[o].size == it.size) std::memcpy(it.dims, before.items[o].dims, sizeof it.dims);
  }
}

void acdRestoreStraightPipeKinds(ACD_CMSMenteFiles& files) {
  files.kanTugi.Set(2);
  files.tyokuKinds = files.kanTugi.Tyokukan();
  // Each kind is compared with the whole list, so several records of one code are all reset.
  // Records whose code is not among the kinds keep their symbols and roughness.
  for (uint32_t k = 0; k < files.tyokuKinds.count; ++k) {
    const tagZMF_TyokukanMaster& kind = files.tyokuKinds[k];
    for (uint32_t r = 0; r < files.tyokuList.count; ++r) {
      tagZMF_TyokukanMaster& rec = files.tyokuList[r];
      if (std::strncmp(rec.code, kind.code, sizeof rec.code) != 0) continue;
      std::string pipe, material;
      if (acdBuiltinPipeSymbols(rec.code, pipe, material)) {
        copyText(rec.pipeSymbol, sizeof rec.pipeSymbol, pipe);
        copyText(rec.materialSymbol, sizeof rec.materialSymbol, material);
      }
      // Stands outside the symbol lookup, so it also applies to codes that kSymbols lacks.
      // acdStraightPipeLine later writes this 0.3 as 030000.
      rec.roughness = ACD_BUILTIN_ROUGHNESS;
    }
  }
}
