// The standard-length master "TEIJAKMS.KMT" as the route panel reads it: the 64-byte master
// header, then records of 48 bytes, each followed by its items of 40 bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bfilehead.h"
#include "ventlib.h"


// A record of the standard-length master (48 bytes) and one of its items (40 bytes), as the
// host's pipe tables declare them.
using ACD_StdLenRecord = AbzStdLenRecord;
static_assert(offsetof(ACD_StdLenRecord, family) == 4);
static_assert(offsetof(ACD_StdLenRecord, itemCount) == 44);
using ACD_StdLenItem = AbzStdLenItem;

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
