// The pair flanges of a part that took another part's place: a flanged part where a part without
// flanges stood gets a pair flange at every end whose neighbour has none (a straight there is cut
// back by the flange, taken away when it is not longer); a part without flanges where a flanged
// one stood lets its pair flanges go and the straights beyond them reach it again. None of them
// in design mode. `oldCode` is the code of the part that stood there.
#pragma once
#include <string>

#include "mfc/afxcoll.h"

struct B_FigNode;

// One member whose joints are set again once a flange pass is through: the member and the
// numbers of its connections that changed. Copying copies the member and appends every number.
struct tagACD_ChngCtrInfo {
  B_FigNode* member = nullptr;
  CWordArray ctrNo;
  tagACD_ChngCtrInfo() = default;
  tagACD_ChngCtrInfo(const tagACD_ChngCtrInfo& other) { *this = other; }
  tagACD_ChngCtrInfo& operator=(const tagACD_ChngCtrInfo& other) {
    if (this == &other) return *this;
    member = other.member;
    ctrNo.RemoveAll();
    for (INT_PTR i = 0; i < other.ctrNo.GetSize(); ++i) ctrNo.Add(other.ctrNo.GetAt(i));
    return *this;
  }
};
// The noted members' joints set again, each at its noted connections (every joint of a member
// noted without numbers); dead members are skipped.
void acdBChgSetNotedJoints(const CArray<tagACD_ChngCtrInfo>& noted);

// Each answers 1 when it changed something, 0 when there was nothing to do, -1 when a straight
// could not be cut back or stretched to the part.
// The flanges are drawn from `style` (a settings copy carrying the part's look), or from the
// drawing's own settings when none is given.
struct ZGB_CShoki;
int acdBChgAddPairFlanges(B_FigNode* part, const std::string& oldCode, ZGB_CShoki* style = nullptr);
int acdBChgDropPairFlanges(B_FigNode* part, const std::string& oldCode);
