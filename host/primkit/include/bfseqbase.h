// primkit: the base of a figure sequence, the stream a part file's figures are written to: what
// every sequence answers of where it stands.
#pragma once
#include <cstdint>

class B_CFSEQBASE {
 public:
  virtual ~B_CFSEQBASE() = default;
  // Where the sequence stands: the number of rows written to it so far.
  virtual int32_t GetCurrentPos() const = 0;
};
