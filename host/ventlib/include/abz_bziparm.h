// The member parameter of a member being placed or made: the member data of its part code (the
// ZbaBziAccess base) brought to the point (input) being given. The current entry of the base is
// the point count (the current input number, 1 for the first point), its count the point
// capacity (the points the member takes). GetBziParm reads what the current point asks of its
// caller: the size slot it is sized by, which of the four size slots a pick on a member may take
// over, whether the member's next point keeps to the line of its first, and the value count the
// member's values dialog takes.
#pragma once
#include <cstdint>

#include "geomtypes.h"
#include "zbaaccess.h"

// The point-snap record a caller hands to the member parameter: the member parameter sets the
// snap flag when the caller's points of a run are to keep to the run's line (the caller then
// keeps the last point, its end-line flag and the line's point A in the record).
struct tagACD_BziPointSnap {
  uint8_t snap = 0;        // set by the member parameter
  uint8_t lineValid = 0;   // copy of the caller's end-line flag
  tagRPT last{};           // the last point
  tagRPT lineA{};          // point A of the caller's end line
};

class AbzBziParm : public ZbaBziAccess {
 public:
  AbzBziParm() = default;
  virtual ~AbzBziParm() = default;

  // Loads the member data of a code (ZbaBziAccess::SetAllData) and the member's own values: its
  // name, category, size flags, value limit and point capacity; the point count starts at 0 and
  // the input is not active. Non-zero when the code's member data was found.
  int LoadBziParm(const char* code);
  // Brings the member parameters up to the current point count (curIndex): the size slot and the
  // current row, the take-over flags, the snap flag of the caller's snap record; the input is
  // active from then on. 0 when there is no member data or the count lies outside 1 to the
  // point capacity.
  int GetBziParm();
  // The member parameters asked again after the host changed the member's view or base point
  // (the settings' placement direction and base point are taken): GetBziParm while a point is
  // current, else whether member data is held.
  int ReqBziParm();

  // What the member takes (set by LoadBziParm).
  uint8_t category = 0;      // the part's category byte
  char kindName[112] = {0};  // the current kind's name text (CP932)
  uint8_t flagWH = 0;        // sized by width and height (rectangular)
  uint8_t flagDiameter = 0;  // sized by a diameter (round)
  uint8_t flagThird = 0;     // sized by a third size (a pipe's nominal size)
  uint8_t flagRun = 0;       // laid as a run from its first point (a straight)
  uint8_t flagUndivided = 0; // a run laid whole (no standard length)
  uint8_t flagAlternate = 0; // its ends take sizes of their own (a reducer)
  int16_t valueLimit = 0;    // the values its values dialog takes (0 none)
  uint8_t takeOverMode = 0;  // 0 none, 1 by the four flags, 2 the points pass over
  uint8_t takeOver[4] = {0, 0, 0, 0};
  int32_t allSlots = 0;      // a pick takes all four size slots
  int32_t curRow = -3;       // the current size row; -3 none
  int32_t inputActive = 0;   // set once the parameters of a point were read
  int32_t sizeSlots = 0;     // the size slots the member takes (its ends, 1 to 4)
  // What the caller hands (kept for the caller's own use).
  void* createParm = nullptr;
  int32_t modeWord = 0;
  void* stepRecord = nullptr;
  tagACD_BziPointSnap* snapRecord = nullptr;
  // The placement direction and base point the parameters were read for.
  uint8_t placeDir = 0;
  uint8_t basePoint = 0;

  int32_t PointCount() const { return curIndex; }
  void SetPointCount(int32_t n) { curIndex = n; }
  int32_t PointCapacity() const { return count; }
  void SetPointCapacity(int32_t n) { count = n; }
};
