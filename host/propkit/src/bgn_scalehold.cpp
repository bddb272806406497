// propkit: a figure copied within its drawing (see bgn_scalehold.h).
#include "bgn_scalehold.h"

#include "bgbsys.h"
#include "figcopy.h"
#include "figstore.h"
#include "geomkit.h"

// Copies a live figure of the drawing m_zid onto the figure's own sheet, then moves the copy when
// the record holds a move other than zero.
B_FigNode* BGN_CScaleHold::Copy(B_FigNode* figure, const BGN_CopyRec* rec) {
  if (!figure || bfigIsAlive(figure) != 1) return nullptr;
  BGB_CZum* zum = bgbZidToPtr(m_zid);
  if (!zum || bfigGetNodeZum(figure) != zum) return nullptr;
  B_FigNode* const figs[1] = {figure};
  BOB_CCopyParm parm;
  parm.figures = figs;
  parm.count = 1;
  B_FigNode* copy = bobjCopy(bfigGetNodeSheet(figure), 0, &parm, 1);
  if (!copy || !rec || (rec->move.x == 0 && rec->move.y == 0)) return copy;
  // The message below carries null data, so the move is set before it, and scope lives until after
  // the send.
  LFG_CMtrans scope;
  lmtransSetMove(&rec->move, 1);
  bobjSend(copy, FIG_MSG_TRANSFORM, nullptr);
  return copy;
}
