// The base of the temporary heap objects that the route run record holds during a dispatch.
#pragma once

// Temporary heap object of the run record (deleted after every dispatch).
class ACD_CRouteTempObj {
 public:
  virtual ~ACD_CRouteTempObj() = default;
};
