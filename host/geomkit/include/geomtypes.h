// The host's point and vector records: planar point, 3-D point and 3-D segment (start, end).
#pragma once

struct tagRPT {
  double x = 0, y = 0;
};

struct tagRPT3 {
  double x = 0, y = 0, z = 0;
};

struct tagRVCT3 {
  tagRPT3 s;   // start
  tagRPT3 e;   // end
};

static_assert(sizeof(tagRPT) == 16 && sizeof(tagRPT3) == 24 && sizeof(tagRVCT3) == 48);
