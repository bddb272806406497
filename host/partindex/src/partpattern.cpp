// The pattern bytes of a part record, kept in spare bytes of the search record.
#include "partpattern.h"

#include <cstring>

namespace {

// The parts of the tables whose records carry a drawing pattern of their own (the point layout
// the placement gives them, the part type a turn reads): the pipe guide, laid by pattern 10 (its
// centre, then a point to either side of it on its line); the rectangular dampers that are
// turned about their run line: the motor damper by the point its height stands toward (31), the
// smoke dampers, whose release box stands on one side, by a six-point axis: the centre, the first
// end, the centre, the second end, the centre and the middle of the side they face (6 and 22).
// The rectangular straight duct pairs its two taps with the first two input slots (connection
// pattern 61: its start and end for the first, the other way round for the second). A part of
// more than two points is laid in pieces between them (the duct fan "ZFUNLFM").
struct PatternRow {
  const char* code;
  tagZ_BziPatternData data;
};
constexpr PatternRow kRows[] = {
    {"ZPMPT01GID", {10, 0, 3, 0}},
    {"DDCTDMP0MD", {31, 0, 0, 0}},
    {"DDCTDMPSED", {6, 0, 0, 0}},
    {"DDCTDMPSEM", {22, 0, 0, 0}},
    {"DDCTD01STT", {0, 61, 2, 2}},
    // The rectangular elbows: three points (an end, the corner, the other end), the taps of the
    // first input its first end and the second, of the second the other way round (pattern 90).
    {"DDCTD91L00", {0, 90, 3, 2}},
    {"DDCTD41L00", {0, 90, 3, 2}},
    {"DDCTDX1L00", {0, 90, 3, 2}},
    // The duct fan of three pieces: its start, the two joints between them and its end.
    {"ZFUNLFM", {0, 0, 4, 2}},
};

}  // namespace

namespace hs::parts {

// Called for each record the part tables answer (the part search and the part engine read the
// same record).
void fillPatternData(tagZ_BziSrchData* d);

void fillPatternData(tagZ_BziSrchData* d) {
  if (!d) return;
  for (const PatternRow& r : kRows)
    if (std::strncmp(d->code, r.code, sizeof d->code) == 0) zbiSetPatternData(d, r.data);
}

}  // namespace hs::parts

tagZ_BziPatternData zbiGetPatternData(const tagZ_BziSrchData& rec) {
  tagZ_BziPatternData d;
  std::memcpy(&d, reinterpret_cast<const uint8_t*>(&rec) + ZBI_PATTERN_OFFSET, sizeof d);
  return d;
}

void zbiSetPatternData(tagZ_BziSrchData* rec, const tagZ_BziPatternData& data) {
  if (rec) std::memcpy(reinterpret_cast<uint8_t*>(rec) + ZBI_PATTERN_OFFSET, &data, sizeof data);
}
