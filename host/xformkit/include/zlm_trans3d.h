// A 3-D transform record of the host (136 bytes). Its copy operator is an inline member that
// every module including this header compiles and exports; the words are copied as a whole.
// The words hold an affine matrix (twelve doubles, row by row: three rows of a turn and its
// move); the operations apply after what the record holds already, so a record set to identity,
// turned and moved takes a point first through the turn, then through the move.
#pragma once
#include <cstdint>
#include <cstring>

#include "geomtypes.h"

#define ZLM_EXPORT __attribute__((visibility("default")))
#define ZLM_INLINE __attribute__((visibility("default"), used)) inline

struct ZLM_EXPORT ZLM_Trans3d {
  int32_t words[34] = {};

  // A new record is the identity.
  ZLM_Trans3d();
  ZLM_INLINE ZLM_Trans3d(const ZLM_Trans3d& src) { std::memcpy(words, src.words, sizeof words); }
  ZLM_INLINE ZLM_Trans3d& operator=(const ZLM_Trans3d& src) {
    std::memmove(words, src.words, sizeof words);
    return *this;
  }

  void SetIdentity();
  // A turn about the Z axis (through the origin) by the plan angle of the segment (from its start
  // to its end, degrees anticlockwise from +x): +x goes to the segment's plan direction. A
  // segment without plan length turns nothing.
  void OpeTurnZ(const tagRVCT3* axis);
  // The same turn about the Y axis, by the same plan angle of the segment.
  void OpeTurnY(const tagRVCT3* axis);
  // A move by the point taken as a vector; the mode word is kept for the callers.
  void OpeMove(const tagRPT3* v, int mode);
  // The record becomes a move by the point taken as a vector (what it held is dropped).
  void SetMove(const tagRPT3* v);
  // The record becomes its inverse; 0 done, 1 when it cannot be inverted (left unchanged).
  int Inverse();
  // A point or a segment through the transform; 0 done.
  int TransPt(const tagRPT3* in, tagRPT3* out) const;
  int TransSeg(const tagRVCT3* in, tagRVCT3* out) const;
  // The matrix: twelve doubles, row by row (turn and move of each row).
  void GetCurMatx(double m[12]) const;
  // The record becomes a turn by `deg` degrees about the line from `a` to `b`, right-handed
  // about the direction a -> b (what it held before is dropped). 0 done; -1 when the two
  // points are one (the record is left as it was).
  int SetTurn(double deg, const tagRPT3* a, const tagRPT3* b);

 private:
  void load(double m[12]) const;
  void store(const double m[12]);
  void apply(const double op[12]);
};
static_assert(sizeof(ZLM_Trans3d) == 136);
