// The kept attributes of a slide move: before the move each neighbour that is re-formed at a
// moved end, and each neighbour the move swallows, stores the attribute data of its ends into a
// record of this list; after the move the member that now carries such an end takes the data
// back, and the sheet is told. The list frees the data blocks it owns when it goes.
#pragma once
#include <cstdint>

#include "mfc/afxcoll.h"
#include "zfg_keepattr.h"

struct tagACD_BMvSlideWork;

class ACD_BMoveKeepAtrList : public CArray<tagACD_BMoveKeepAtr> {
 public:
  ACD_BMoveKeepAtrList() = default;
  ACD_BMoveKeepAtrList(const ACD_BMoveKeepAtrList&) = delete;
  ACD_BMoveKeepAtrList& operator=(const ACD_BMoveKeepAtrList&) = delete;
  // Every record that owns its data block frees it.
  ~ACD_BMoveKeepAtrList();
};

// A new record appended with the store request sent to `member` and the member's end point and
// inner point at the end given (its first point and second, or with `last` its last and the one
// before); the record's index.
int acmdBMvKeepAtrStore(ACD_BMoveKeepAtrList* list, int at, B_FigNode* member, bool last);
// The end point and inner point of a member at its first (or with `last` its last) vertex; false
// for a member of fewer than two points.
bool acmdBMvKeepAtrEnds(B_FigNode* member, bool last, tagRPT3* end, tagRPT3* inner);
// Step 503's final slide with its kept attributes: the re-form members store theirs, the move is
// committed and made, and each kept end is handed back to the re-form member whose new end lies on
// its line; then the sheet of the moving set (else the current drawing's) is told of each record
// that holds data.
void acmdBMvSlideWithKeptAttrs(tagACD_BMvSlideWork* work);
