// ventlib: the command library of the air-conditioning product that the plug-ins call
// (member annotation drawing and link checks).
#pragma once
#include <cstdint>

#include "zbo_updn.h"

// Computes or draws a member annotation from its annotation-draw record (record, mode).
// Mode 0 computes without drawing: the text lines of the member or part (a member's size, then
// the name it was given, its L dimension and a bend's radius when it has them; a part's code), their offsets from the base point (one row below the other), the angle (the
// member's plan direction in reading direction, unless `angleGiven`) and the leader length.
// Mode 1 draws: with `kind` 0 one annotation text (kind 0x50070, creation kind 0x59C44) per
// line at the base point plus its offset turned by the angle, hung on the member, and with
// `leaderOn` a leader (kind 0x60150, hung on the member under its first free key from 0x5800)
// through the leader start, the base point and the point one leader length along the angle
// (backwards, with the texts moved back by it, when `farSide`); every figure made is listed in
// `figures`, the first text in `text`. With `kind` nonzero mode 1 makes one text of that item
// kind whose text the caller sets. 1 when done, 0 without a live member, for other modes or
// when the drawing refused a figure. The leader keeps its arrow tip at the member (the start tip
// of `tip`, bif_tipcombo.h; none when the record names none) as an int32 in its attribute group
// ZBO_LEADER_TIP_GROUP; the drawing's JSON shows it as the leader's "tip".
enum : uint32_t { ZBO_LEADER_TIP_GROUP = 0x5AFC9u };
int aclBuzaiBokiDraw(tagZBO_BuzaiBokiDraw* rec, int mode);

// The pipe-settings master "TEIJAKMS.KMT" (below the common data's "Bzi_kmt" folder): the
// 64-byte master header, then records of 48 bytes, each followed by its items of 40 bytes.
struct AbzStdLenRecord {
  char kind[4];             // 0: "PIPE"
  char family[4];           // 4: 4-letter pipe kind
  uint8_t reserved8[36];
  int16_t itemCount;        // 44: number of 40-byte items that follow
  uint8_t reserved46[2];
};
static_assert(sizeof(AbzStdLenRecord) == 48);
struct AbzStdLenItem {
  int16_t size;             // 0: nominal size
  int16_t lengths[10];      // 2: standard lengths in mm, 0 = none
  int16_t dims[7];          // 22: size values in tenths of a mm (outer diameter first, inner last)
  int16_t tail[2];          // 36: kept as read
};
static_assert(sizeof(AbzStdLenItem) == 40);
constexpr const char* ABZ_TEIJAK_MASTER = "Bzi_kmt\\TEIJAKMS.KMT";
constexpr int ABZ_LSUN_COUNT = 10;

// Pipe tables of the product: the outside diameter of a pipe of a pipe family (its 4-character
// pipe code) at a nominal size; the nominal size itself for families drawn at it. An object made
// for a member's part code keeps the standard-length table of a pipe kind and size.
class AbzPipeInf {
 public:
  AbzPipeInf() = default;
  explicit AbzPipeInf(const char* code);
  static double GetGaikeiDBL(const char* family, double size);
  // The standard lengths (mm) of the pipe kind `family` (4 characters, compared without case)
  // at the nominal size `size`, from the pipe-settings master of the current equipment's common
  // data: entry 0 the length pieces are cut to, the others further standard lengths of that kind
  // and size (0 = none). 1 when the master holds the kind and size; 0 otherwise (a master that
  // cannot be read, is not one, or lacks them), the table all zeros.
  int SetLsunTbl(const char* family, int16_t size);
  const int16_t* GetLsunTbl() const { return m_lsun; }
  const char* GetCode() const { return m_code; }

 private:
  char m_code[13] = {};
  int16_t m_lsun[ABZ_LSUN_COUNT] = {};
};
