// fittingkit: the figure object of a part figure, a duct or pipe member or a component alike,
// for code that walks from member to member through their taps without caring which it meets.
#pragma once

struct B_FigNode;
struct tagRVCT3;

class Z_CZFigure {
 public:
  explicit Z_CZFigure(B_FigNode* node) : m_node(node) {}
  // The figure is a live duct or pipe member (kind 0x500 or 0x600), not a component.
  bool IsBuzai() const;
  // The number of its taps: a member's ports, a component's port figures; 0 for a dead figure
  // or one that is neither.
  int GetTapNum() const;
  // The line of tap `tap`: from its body-side point (as the port list gives it) to its end
  // point, where a partner joins it. 1 done; 0 for a tap out of range or a dead figure.
  int GetTapVct(int tap, tagRVCT3* out) const;
  B_FigNode* Node() const { return m_node; }

 private:
  B_FigNode* m_node;
};
