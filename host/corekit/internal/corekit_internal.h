// corekit's own services beside corekit.h: the error bases given out in this process, and the
// normalisation of angles the geometry library shares.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "corekit.h"

namespace hs::core {
// The error bases given out in this process, one entry per source path (normalised: upper case,
// backslashes), with the number of source-info objects built for it and whether the path's own
// base was taken by another path so that a further one had to be sought.
struct SourceInfoEntry {
  std::string path;
  uint32_t base = 0;
  int instances = 0;
  bool probed = false;
};
std::vector<SourceInfoEntry> sourceInfos();
// An angle in degrees brought into [0, 360); 0 for one that is not finite (lfigNormlzAng).
double normalisedDegrees(double deg);
}  // namespace hs::core
