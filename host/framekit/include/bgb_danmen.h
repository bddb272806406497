// Section drawings: the frame a section's figures are drawn in, the links between drawings
// (each drawing's connection list), the projection of figures between a plan and a section, the
// places a figure is shown at, and the host's own section command that cuts a section from a
// plan.
//
// A section's figures are kept in the section's own 3-D frame: x runs to the right of one who
// looks at the section, y upward and z toward the viewer.
//   kind 1 (front, looking toward +y):   (x, y, z) = (X, Z, -Y)
//   kind 2 (right side, looking toward -x), drawn turned a quarter to the left so that the plan's
//   y runs up the sheet:                 (x, y, z) = (-Z, Y, X)
//   kind 3 (along p1-p2, looking toward p3; p1-p2 runs to the viewer's right, as the view record
//   keeps it): with d the unit vector from p1 to p2 and n = (d.y, -d.x) toward the viewer,
//                                        (x, y, z) = (P·d, Z, P·n)
// (X, Y, Z) being the plan's coordinates; heights are the plan's z.
#pragma once
#include <cstdint>
#include "bgbside.h"
#include "figstore.h"
#include "geomtypes.h"

// A plan point in the section's frame and back; 0 (the point unchanged) for a kind without a
// frame (kind 3 with p1 = p2).
int bgbDanmenToSection(const tagBGB_Danmen* section, const tagRPT3* plan, tagRPT3* out);
int bgbDanmenToPlan(const tagBGB_Danmen* section, const tagRPT3* sec, tagRPT3* out);

// Sets the section line in space of a section entry from its kind and points: along x through p1
// (kind 1), along y through p1 (kind 2), from p1 to p2 (kind 3).
void bgbDanmenSetAxis(tagBGB_Danmen* section);

// The connection list of a drawing (its view record's list): the drawings it is linked to, each
// under a key of 258 to 276, the first free one when a link is made.
enum : int16_t { BGB_CONNECT_KEY_FIRST = 258, BGB_CONNECT_KEY_LAST = 276 };
class BGB_CConnctZumCtl {
 public:
  explicit BGB_CConnctZumCtl(BGB_CZum* zum) : m_zum(zum) {}
  // Links the other drawing (its key when it is linked already); 0 when no key is free or a
  // drawing is missing.
  int16_t CreateConnectInf(BGB_CZum* other);
  // The key of a linked drawing, 0 when it is not linked.
  int16_t GetKey(BGB_CZum* other) const;
  // The open drawing linked under a key, null when none.
  BGB_CZum* GetZum(int16_t key) const;
  // Removes the link to the drawing; 1 when it was there.
  int Del(BGB_CZum* other);
  // Switches the link's effect on or off; 1 when the drawing is linked.
  int EffectOn(BGB_CZum* other) { return setEffect(other, 1); }
  int EffectOff(BGB_CZum* other) { return setEffect(other, 0); }
  // Sets the entry of the entry's drawing (added when missing).
  int SetConnectInf(const tagBGB_ConnectInf& entry);
  int AppointKeyInfSet(const tagBGB_ConnectInf& entry) { return SetConnectInf(entry); }

 private:
  int setEffect(BGB_CZum* other, int on);
  BGB_CZum* m_zum;
};

// Projection of a figure into another drawing, figure messages (answer 0 done, FIG_MSG_REFUSED
// when the figure cannot be projected):
//   BGB_MSG_DANMEN_TO_PLAN   a figure of a section into a drawing that plays its plan: the new
//                            figure is the figure carried out of the section's frame;
//   BGB_MSG_DANMEN_FROM_PLAN a figure of a plan into a section drawing: carried into the
//                            section's frame.
// The new figure goes onto the target's sheet of the figure's sheet's name (its first sheet when
// it has none), with the figure's attributes, parts made again in their new place, and its
// joints with figures projected before it into the same drawing; grid lines are the section's
// own and are not projected (answer 0, no figure). The figure on the plan's side gets the
// link attribute of the plan's key for the section, 8 bytes {figure number of the section's
// figure, 0xFFFEFF + key}; the one on the section's side the link attribute of the section's key
// to its plan (made when it has none), {figure number of the plan's figure, 0xFFFEFF + key}.
enum : uint32_t { BGB_MSG_DANMEN_TO_PLAN = 523, BGB_MSG_DANMEN_FROM_PLAN = 504 };
struct tagBGB_DanmenProjParm {
  int16_t zid = 0;              // the target drawing
  int32_t one = 1;
  B_FigNode* out = nullptr;     // the figure made in the target
};
// The link attributes (alternate attribute numbers) and their data.
enum : uint32_t { BGB_LINK_ATTR_FIRST = 258, BGB_LINK_ATTR_LAST = 276 };
struct tagBGB_LinkAttr {
  int32_t figure = 0;
  int32_t tag = 0;              // 0xFFFEFF + key
};
static_assert(sizeof(tagBGB_LinkAttr) == 8);

// Figure message BGB_MSG_LOCATION: the places a figure is shown at. Entry 0 is the figure's own
// drawing with the middle of the figure's area; then each open drawing linked to it (through
// the link attributes and the drawings' connection lists) with the middle of its counterpart
// there. Answers 0 with at least one entry, FIG_MSG_REFUSED for a figure without an area.
enum : uint32_t { BGB_MSG_LOCATION = 0xC0000236 };
struct BOB_CLocationEntry {
  int16_t zid = 0;
  tagRPT pt;
  double scale = 1.0;           // the entry drawing's scale over the figure's drawing's
};
struct BOB_CLocationParm {
  int count = 0;
  BOB_CLocationEntry entry[20];
};

// The host's own section command: a new section drawing of the plan, opened in a window of its
// own as the current drawing: the section entry (the plan's name, the plan, the kind and points
// given, value 0), the plan's sheets by name, both drawings linked through their connection
// lists, and every figure of the plan projected into it but those drawn flat on the plan's sheet
// (texts, grid lines, arcs and circles, dimensions). Null when the plan is missing, is a
// section itself, or the entry's kind is not 1 to 3.
BGB_CZum* bgbDanmenCut(BGB_CZum* plan, const tagBGB_Danmen& entry);
