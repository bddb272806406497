// The parametric move of a member: the vertices of its centre line that lie inside the record's
// regions go by the current planar transform (geomkit lmtransSetMove and the like), keeping
// their heights; the other vertices stay. Flexible parts answer it (their sections between the
// vertices follow); other figures refuse it.
//
//   28          the move: the part is made again on its new vertices and joined again at its
//               ends. FIG_MSG_REFUSED, nothing changed, when no vertex lies in the regions or
//               the part engine cannot make the part so.
//   0xC000002A  the preview: the part stays as it is; when the record has an outline list, the
//               centre line the move would give is entered in it (one form of all its vertices).
//               FIG_MSG_REFUSED when no vertex lies in the regions.
#pragma once
#include "bob_parametric.h"
