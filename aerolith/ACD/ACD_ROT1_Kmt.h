// The standard-length master "TEIJAKMS.KMT" as the route panel reads it: the 64-byte master
// header, then records of 48 bytes, each followed by its items of 40 bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bfilehead.h"


// One record of the standard-length master (48 bytes).
struct ACD_StdLenRecord {
  char kind[4];             // 0: "PIPE"
  char family[4];           // 4: 4-letter joint family
  uint8_t reserved8[36];
  int16_t itemCount;        // 44: number of 40-byte items that follow
  uint8_t reserved46[2];
};
static_assert(sizeof(ACD_StdLenRecord) == 48);
static_assert(offsetof(ACD_StdLenRecord, family) == 4);
static_assert(offsetof(ACD_StdLenRecord, itemCount) == 44);

// One item of a record (40 bytes).
struct ACD_StdLenItem {
  int16_t size;             // 0: nominal size
  int16_t lengths[10];      // 2: standard lengths in mm, 0 = none
  int16_t dims[7];          // 22: size values in tenths of a mm (outer diameter first, inner last)
  int16_t tail[2];          // 36: kept as read
};
static_assert(sizeof(ACD_StdLenItem) == 40);

constexpr uint16_t ACD_KMT_TYPE_TEIJAK = 24327;
constexpr const char* ACD_KMT_TEIJAK_NAME = "TEIJAKMS.KMT";
constexpr const char* ACD_KMT_FOLDER = "Bzi_kmt\\";

// Checks a master header for a file type: the magic, the zero bytes, the type and the version
// that the type carries. Types this library does not know answer 0 without a check.
int acdCheckMasterHead(int reserved, const BFL_StdHead* head, uint16_t type);

// Result of reading the standard lengths.
enum class AcdStdLenRead {
  Unusable,   // the file cannot be opened, is shorter than its header or its header is wrong
  NotFound,   // neither the family nor the default family "PFLG" has a record
  Found,
};

// Reads the nominal sizes of the record of a joint family (the file's family upper-cased, the
// usage's family as it stands), or of
// "PFLG" when the family has none. Every count is checked against the bytes in the file: a
// record whose items run past the end of the file ends the search.
AcdStdLenRead acdReadStdLengthSizes(const std::string& path, const char* family,
                                    std::vector<int16_t>& sizes);
