// The 64-byte header at the head of every equipment master file, the version record inside it
// and the host's routine that fills a header for a file type.
#pragma once
#include <cstddef>
#include <cstdint>

// The version part of a header: four numbers and a zero-terminated text.
struct BCM_CVersion {
  int32_t number[4];
  char text[32];
  void SetVersion(int32_t first, int32_t second, int32_t third, int32_t fourth, const char* versionText);
};
static_assert(sizeof(BCM_CVersion) == 48);

struct BFL_StdHead {
  char magic[4];            // 0: "KOVO"
  uint8_t zero[4];          // 4
  uint16_t type;            // 8: file type
  uint8_t hostData[6];      // 10: filled by bfileSetHead
  int32_t version[4];       // 16: version record (BCM_CVersion)
  char versionText[32];     // 32
};
static_assert(sizeof(BFL_StdHead) == 64);
static_assert(offsetof(BFL_StdHead, type) == 8);
static_assert(offsetof(BFL_StdHead, version) == 16);
static_assert(offsetof(BFL_StdHead, versionText) == 32);

// The version a master file of a type carries: (2, 0, 3, 3) for 24327, 24329, 24332, 24334 and
// 24335; (2, 10, 1, 1) for 24321; (2, 0, 1, 1) for 20737 and the other types 24322 to 24338.
// False for any other type (out is left as it is).
bool bfileStdVersion(uint16_t type, int32_t out[4]);

// Clears the header, writes the magic and the type and the host's six bytes (the flag at byte
// 10); the version is left empty, for BCM_CVersion::SetVersion.
void bfileSetHead(BFL_StdHead* head, uint16_t type, int flag);

// Copies a version record into bytes 16-63 of a header.
void bfileSetHeadVersion(BFL_StdHead* head, const BCM_CVersion& version);

// Checks a header read from a file: the magic "KOVO", the zero bytes after it, the file type and
// the first `count` numbers (1 to 4) of the version record; with a text given, also the version
// text. 1 when it holds, 0 otherwise or for a null header or version. `reserved` is kept for the
// callers.
int bfileCheckHead(const BFL_StdHead* head, uint16_t type, int count, const BCM_CVersion* version, const char* text,
                   int reserved);
