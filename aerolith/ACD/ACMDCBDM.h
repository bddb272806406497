// "chbdimen": member lengths changed through a dimension (see ACMDCBDM.cpp). The pieces other
// code and the host reach: the parameter through which the host moves the dimension's points in
// a preview, and the walk of a dimension's link records that finds the points chained to the
// ends of a segment.
#pragma once
#include <utility>
#include <vector>

#include "bob_dimlink.h"
#include "bob_parametric.h"

// The dimension's points as a preview moves them: pairs of a point and where it goes.
class __attribute__((visibility("default"))) AOB_CChDimParametParm : public BOB_CParametrParm {
 public:
  explicit AOB_CChDimParametParm(B_CListForm* out);
  ~AOB_CChDimParametParm() override;
  // 1 when the point is the from point of a pair.
  int CheckPt(const tagRPT& p) const override;
  // The to point of the first pair whose from point is p; 1 when it differs from p, 0 when it
  // equals p or no pair matches (out is then p).
  int TransPt(const tagRPT& p, tagRPT* out) const override;
  void AddPair(const tagRPT& from, const tagRPT& to);
  void Clear();
  int Size() const { return static_cast<int>(m_pairs.size()); }

 private:
  std::vector<std::pair<tagRPT, tagRPT>> m_pairs;
};

// The points chained to the ends of segment i (1 first; segment i runs from dimension point
// i - 1, its first end, to point i, its second) as the link records (one per dimension point)
// give them: the further points that move with the first end (`first`) and with the second
// (`second`), in walking order, and whether the segment carries a multiplier. False when the
// segment cannot be changed (a chain unites it with its neighbours).
struct tagACD_ChbdimenChain {
  std::vector<int> first, second;
  bool multiplier = false;
};
bool acdChbdimenWalkLinks(const ZDM_CUnionDimAttrList& links, int i, tagACD_ChbdimenChain* out);

// The pick of a segment's value text on a dimension figure: the segment, its two ends E1 and E2
// with the points that follow each end (lists A and B, with the chain flags), and the old value.
// 1 when the point lies on a segment's value text, else 0.
struct B_FigNode;
int acdChbdimenAnalyse(B_FigNode* dim, int16_t zid, const tagRPT& point);
// The rubber band of the change: the dimension with the moving end's points moved by the bar's
// value, and the move mark. 1 drawn, 0 when the bar's value is not usable.
int acdChbdimenPreview(int16_t zid, B_FigNode* dim);
