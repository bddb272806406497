// Level helpers shared by the level change panels and steps: the connection on which a member's
// level is measured, the member's section height there, and the level point of a member at a
// picked spot for a base (top, centre or bottom of the section).
#pragma once
#include <cstdint>

#include "geomkit.h"
#include "geomtypes.h"

struct B_FigNode;

// Base list index of the level change panels and of acdSlchLevelPoint.
enum : int32_t { ACD_SLCH_BASE_TOP = 0, ACD_SLCH_BASE_CENTRE = 1, ACD_SLCH_BASE_BOTTOM = 2 };

// 1 for a live duct, pipe or refrigerant member (figure kinds 0x500, 0x600, 0x480 made by the
// part engine).
int acdSlchIsMember(B_FigNode* node);
// The first connection, in flange order, whose centre line is level; -1 when none.
int16_t acdSlchLevelConnect(B_FigNode* node);
// The section height of a rectangular duct or box at a level connection, of a box part (kinds
// 1406 and 1438) its box height; 0 for every other member (round ducts, pipes and refrigerant
// pipes have no height).
int16_t acdSlchMemberHeight(B_FigNode* node, int connection);
class Z_CBziComn;
// The height of a box part (kinds 1406 "ボックス" and 1438 "消音チャンバ") from its box data: the
// third item when its second connection rises or falls more than 45 degrees, the first when its
// first connection does, else the second. 1 with *out set; 0 for any other part.
int acdSlchBoxHeight(const Z_CBziComn& part, int16_t* out);
// The level point of a member for the base: with a picked plan point the point of the member's
// centre line nearest to it (its height interpolated), else the level connection's point (the
// first vertex when none); half the section height up for the top, down for the bottom.
tagRPT3 acdSlchLevelPoint(B_FigNode* node, int32_t base, const tagRPT* picked);
// The member kind text the level change dialogs show for a kind code ("機器器具" for others).
const char* acdSlchKindText(int16_t kindCode);
// Offset of a height base code (0 centre, 1 top, 2 bottom) from the centre for a section height.
double acdSlchBaseOffset(int16_t baseCode, int16_t height);
// Deletes a temporary display figure held in the word; the host's result, 0 when empty.
int acdSlchTempDel(intptr_t* handle);
// The level-step mode of the system settings: levels are stepped "UP" or "DOWN" by the level
// step of the current drawing's settings instead of typed.
bool acdSlchLevelStepMode();
double acdSlchLevelStep();

#include "adl_dialog.h"

constexpr int ACD_SLCHG_TEMPLATE = 4183;
enum : int { IDC_SLCHG_KIND = 1684, IDC_SLCHG_LABEL = 1073, IDC_SLCHG_LEVEL = 1072, IDC_SLCHG_BASE = 1074 };

// The command-bar panel of "slchang" step 501: the kind, the level and the height base of the
// member picked first. The level is shown at the chosen base (top and bottom half the section
// height above and below the centre); only rectangular sections choose a base.
class ACD_SLCHG : public ADL_CDialog {
 public:
  ACD_SLCHG();
  // Takes the member: its kind, section height, centre level (display units) and base code
  // (0 centre, 1 top, 2 bottom); its width, tube class, level connection and the bases it allows
  // are read from the member. The window shows them when it is open.
  void SetupMember(B_FigNode* member, int16_t kindCode, int16_t height, double centreLevel, int16_t baseCode);
  // The connection on which the member's level is measured (a member's first level port, a
  // component's first level tap) and the bases allowed: all three for a rectangular section,
  // the centre alone otherwise (the base combo then is disabled). 1 found, 0 none.
  int FindLevelConnect();
  // The level shown (at the base), the centre level it is derived from, the base code (only for
  // a rectangular duct or sleeve, else 0), the section sizes, the member's kind code (0 with no
  // member), its tube class, and whether the window is open.
  double GetFL() const;
  double GetRefLevel() const { return m_centre; }
  int16_t GetTopBase() const;
  int16_t GetSizeH() const { return m_height; }
  int16_t GetSizeW() const { return m_width; }
  int16_t GetTopShape() const { return m_member ? m_kind : 0; }
  int32_t GetTubeKind() const { return m_tube; }
  int16_t GetLevelConnect() const { return m_levelConnect; }
  int32_t GetAllowedBases() const { return m_allowed; }
  bool IsOpen() const { return HasWindow(); }
  // The refrigerant gas and liquid sizes of a refrigerant, twin or sheath member (0 for others).
  double GetReibSizeG() const { return m_gas; }
  double GetReibSizeL() const { return m_liquid; }
  // The plane of the member's face at its level connection for the base: the top, centre or
  // bottom face of a rectangular section, the level plane through the centre line of a round
  // duct or a pipe. 1 made, 0 (the plane cleared) for no member or level connection, another
  // kind of member, or a member upright at that connection.
  int MakeFace();
  const tagRMEN3& GetFace() const { return m_face; }

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void Show();
  void OnBaseChange();
  B_FigNode* m_member = nullptr;
  int16_t m_kind = 0, m_height = 0, m_width = 0, m_base = 0;
  int16_t m_levelConnect = -1;
  int32_t m_allowed = 1;      // bit 0 centre, bit 1 top, bit 2 bottom
  int32_t m_baseEnabled = 0;
  int32_t m_tube = 0;
  double m_centre = 0;
  double m_gas = 0, m_liquid = 0;
  tagRMEN3 m_face{};
};
