// figstore's placement helpers: the placement-group object of the host and the placement of a
// component read from its outline.
#pragma once
#include <cstdint>
#include <set>
#include "geomtypes.h"

// The placement group of the host: the mode in which newly placed parts are grouped (0 or 1)
// and the replacement of the group after a placement. One instance per process.
struct B_FigNode;
class BPG_CPlaceGroup {
 public:
  static BPG_CPlaceGroup* Instance();
  static void DeleteInstance();
  static int IsAlive();   // 1 while the instance exists
  void SetMode(int mode);
  int GetMode() const { return m_mode; }
  // Every live top-level figure of group `id` in drawing `zid` (bpg_placegroup.h); 1 done.
  int GetNode(int16_t zid, uint32_t id, std::set<B_FigNode*>* out);
  // The group the figures set in mode 1 join (0 until the first is set).
  uint32_t PlacingGroup() const { return m_placing; }
  void SetPlacingGroup(uint32_t id) { m_placing = id; }
  // Ends the placement under way: the group made so far is taken as it stands.
  void Replace();
  int ReplaceCount() const { return m_replaced; }

 private:
  int m_mode = 0;
  int m_replaced = 0;
  uint32_t m_placing = 0;
};

// Redraws the area a placement changed: every live top-level figure of each placement group
// written while a placement-group instance lived (the figures a placement grouped, wherever the
// instance was deleted since); the list of groups is emptied. The number of figures redrawn.
int bpgPlaceGroupAreaRedraw();

// The placement of a component: its base point, its turn (degrees, 0 to 360) and whether it is
// drawn as made (normal 1) or mirrored (0), read from the first three points of its outline
// (the base point, then the ends of its unit x and y axes); 1 done, 0 when they make no frame.
struct tagBCO_DisposInfo {
  tagRPT origin{0, 0};
  double angle = 0;
  int32_t normal = 1;
};
int bcompDispositionInfo(const tagRPT pts[3], tagBCO_DisposInfo* out);
