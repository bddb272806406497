// The family views of a part object: what a part holds as a pipe (the nominal and outside size
// of each end), as a duct (the face of each duct port) and as a refrigerant line (the gas and
// liquid diameters of each end). Each is read on the member a part object stands on, so a
// command holding a Z_CBzi asks the family it needs without a second lookup of the member.
#pragma once
#include <cstdint>

#include "zbzi.h"

// Pipe data of a part. Ends are the part's size slots (as Z_CBziComn::GetPipeSize numbers them).
class Z_CBziPipe {
 public:
  explicit Z_CBziPipe(const Z_CBziComn& part) : m_part(&part) {}
  // The nominal size (A) of the pipe at an end; 0 for a part that is no pipe, a sheath pipe
  // sized by its two diameters, or an end the part has not.
  int16_t GetYobikei(int end) const;
  // The outside diameter of the pipe at an end, as the pipe table of the part's usage gives it
  // for its nominal size (copper and plastic pipes, and sizes the table has no row for, are
  // drawn at their nominal size); 0 where GetYobikei answers 0.
  double GetGaikei(int end) const;

 private:
  const Z_CBziComn* m_part;
};

// Duct data of a part.
class Z_CBziDuct {
 public:
  explicit Z_CBziDuct(const Z_CBziComn& part) : m_part(&part) {}
  // The face of a duct port: the tap information of Z_CBzi::GetBziTapInf (its centre, corners
  // and cross segments); 1 given, 0 for a part that is no duct (rectangular or round) or a port
  // it has not.
  int GetDdctTapInf(int port, tagZOB_BziTapInf* out) const;

 private:
  const Z_CBziComn* m_part;
};

// Refrigerant data of a part (a refrigerant line, a copper tee, a branch kit, a sheath pipe).
class Z_CBziReib {
 public:
  explicit Z_CBziReib(const Z_CBziComn& part) : m_part(&part) {}
  // The diameter of an end (0 to 3): `which` 0 the gas (first) diameter, 1 the liquid (second);
  // 0 for a part that carries no refrigerant diameters, another end or another `which`.
  double GetReibSize(int end, int which) const;

 private:
  const Z_CBziComn* m_part;
};
