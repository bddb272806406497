// Figure node access: the owner link is either the parent node or, tagged in bit 0, the sheet.
#include "ACC_FigNode.h"
#include "ACC_SourceInfo.h"
#include "framekit.h"
#include "forms.h"
#include "geomkit.h"
#include "mfc/afxthread.h"
#include "mfc/afxwin.h"

// Reads what hangs on a figure node and passes snap, size and focus requests to the host. The link
// field has to be tested for its tag before it is cast, since the same field holds two kinds of
// pointer. Lists the host fills are copied into vectors, so the caller's copy does not depend on
// the host's arrays.
ACMD_SOURCE_INFO(".\\ACC_FigNode.cpp");

namespace {
constexpr uintptr_t kTaggedLink = 0x1;
constexpr uintptr_t kLinkMask = ~uintptr_t(0x3);
}  // namespace

B_FigNode* accNodeParent(const B_FigNode* node) {
  if (!node || (node->link & kTaggedLink)) return nullptr;
  return reinterpret_cast<B_FigNode*>(node->link);
}

BGB_CSheet* accNodeSheet(B_FigNode* node) {
  if (!node || !node->link) return nullptr;
  if (!(node->link & kTaggedLink)) {
    // An untagged link leads to a parent, so the founder's link is used instead; it must be
    // tagged, or a node pointer would be cast to a sheet.
    node = bfigNodeFounder(node);
    if (!node || !(node->link & kTaggedLink)) return nullptr;
  }
  // Both low bits are cleared to get the plain address: 0x1001 becomes 0x1000.
  return reinterpret_cast<BGB_CSheet*>(node->link & kLinkMask);
}

void* accFigNodeData(const B_FigNode* node) {
  if (!node || (node->flags & FIG_NODE_NODATA)) return nullptr;
  return node->data;
}

uint32_t accFigNodeKindEx(const B_FigNode* node) {
  if (!node) return 0;
  // Bits 18 to 21 move down to bits 16 to 19, and bits 16 and 17 are dropped: 0x40480 gives
  // 0x10480.
  return ((node->kind >> 2) & 0xF0000u) | (node->kind & 0xFFFFu);
}

std::vector<tagRPT3> accFigPoints(B_FigNode* node) {
  B_CFormVctPt form;
  if (!bobjGetForm(node, &form)) return {};
  return form.Points();
}

std::vector<ZFG_PortEntry> accPortList(B_FigNode* node) {
  std::vector<ZFG_PortEntry> out;
  if (!node || !bfigIsAlive(node)) return out;
  ZFG_PortListReply reply;
  // An answer other than 0 counts as having no ports.
  if (bobjSend(node, ZFG_MSG_PORT_LIST, &reply) != 0) return out;
  for (uint32_t i = 0; i < reply.ports.GetSize(); ++i) out.push_back(reply.ports[i]);
  return out;
}

std::vector<B_FigNode*> accFigChildren(B_FigNode* node) {
  B_CAEAR<B_FigNode*> kids(8, 8);
  bfigGetChildren(node, &kids);
  std::vector<B_FigNode*> out;
  for (uint32_t i = 0; i < kids.GetSize(); ++i) out.push_back(kids[i]);
  return out;
}

CWnd* accGetMainWnd() {
  CWinThread* thread = AfxGetThread();
  return thread ? thread->GetMainWnd() : nullptr;
}

HWND accMainWnd() {
  CWnd* main = AfxGetMainWnd();
  return main ? main->GetSafeHwnd() : nullptr;
}

HWND accFocusMainWnd() {
  HWND main = accMainWnd();
  if (!main) return nullptr;
  return SetFocus(BGB_sCSys.cmdWnd ? BGB_sCSys.cmdWnd : main);
}

int accRevsAutoPt(tagRPT* pt, B_FigNode* node, int mode) {
  BGB_CZum* zum = node ? bfigGetNodeZum(node) : nullptr;
  if (!zum || !pt) return 0;
  return zrevsAutoPt(pt, zum->zid, mode);
}

int accMemberAutoPt(tagRPT* pt, B_FigNode* member, int16_t zid) {
  if (!pt || !member || bfigIsAlive(member) != 1) return 0;
  BGB_CSheet* sheet = bfigGetNodeSheet(member);
  if (!sheet) {
    B_FigNode* founder = bfigNodeFounder(member);
    sheet = founder ? bfigGetNodeSheet(founder) : nullptr;
  }
  if (!sheet) return 0;
  // The sheet found above is only a condition; the snap itself works with the caller's zid.
  return zrevsAutoPt(pt, zid, 0);
}

int16_t accBziGetSize(B_FigNode* node, int kind, tagZFG_BziGetSizeParm* parm) {
  return zfigBziGetSize(node, kind, 0, parm, nullptr);
}
