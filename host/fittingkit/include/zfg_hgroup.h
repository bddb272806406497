// Hidden-group attribute information of a member. Members of one hidden group carry the same
// block as their alternate attribute ZFG_ALT_HGROUP; a route that starts or ends at such a member
// takes the block from it (setPickNode) and gives it to the pieces it lays on from there
// (setHGrpAttrForConnectNodes), so the new pieces join the member's group.
#pragma once
#include <cstdint>
#include <vector>

struct B_FigNode;

enum : uint32_t { ZFG_ALT_HGROUP = 1350 };

class ZFG_CHGroupAttInf {
 public:
  // 1 when the node is a live figure that carries a hidden-group block; the block is kept and
  // the record becomes active. Otherwise 0 and the record is cleared.
  int setPickNode(B_FigNode* node);
  int IsActive() const { return m_active ? 1 : 0; }
  // Gives the kept block to the node (replacing any it had); 1 when given, 0 when the record is
  // not active or the node is not a live figure.
  int setHGrpAttrForConnectNodes(B_FigNode* node) const;
  void Clear();

 private:
  bool m_active = false;
  std::vector<uint8_t> m_block;
};
