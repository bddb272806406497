// Part inspection steps of the developer table: the attribute dialog of a picked member or
// component (502), the node chain of a picked figure (503), the rebuild request to a picked
// straight (510) and the placement-vector and tools dialog of a picked product part (516).
#include <cinttypes>
#include <cstdio>
#include "ACD_DbBz.h"
#include "ACD_VcDb.h"
#include "ACMDDBBZ.h"
#include "figstore.h"
#include "member_routemove.h"
#include "mfc/afxwin.h"

namespace {

std::string format(const char* fmt, uint32_t kind, const void* node) {
  char buf[160];
  std::snprintf(buf, sizeof buf, fmt, kind, reinterpret_cast<uintptr_t>(node));
  return buf;
}

const char* nodeLineFormat(uint32_t kind) {
  switch (kind) {
    case 0x480: case 0x500: case 0x600: return "機械設備部材トップノード[%xh Adr0x%08" PRIxPTR "]";
    case 0x501: return "制御点ノード[%xh Adr0x%08" PRIxPTR "]";
    case 0x502: return "部材本体ノード[%xh Adr0x%08" PRIxPTR "]";
    case 0x503: return "中心線ノード[%xh Adr0x%08" PRIxPTR "]";
    case 0x504: return "部材内ハッチノード[%xh Adr0x%08" PRIxPTR "]";
    case 0x505: return "保温厚ノード[%xh Adr0x%08" PRIxPTR "]";
    case 0x506: return "省略端ノード[%xh Adr0x%08" PRIxPTR "]";
    case 0x507: return "部材傍記ノード[%xh Adr0x%08" PRIxPTR "]";
    case 0x5F0: return "部材接合口[%xh Adr0x%08" PRIxPTR "]";
    default: return "その他のノード[%xh Adr0x%08" PRIxPTR "]";
  }
}

B_FigNode* currentNode(tagBCD_WIZD_Save* rec) {
  if (!rec->inputItems || rec->curInput < 0 || rec->curInput >= rec->inputCount) return nullptr;
  B_FigNode* n = rec->inputItems[rec->curInput].node;
  return n && bfigIsAlive(n) == 1 ? n : nullptr;
}

// One pick, the work at execution: the shape of steps 503 and 510.
template <void (*Work)(B_FigNode*)>
int32_t onePick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  if (phase == BCD_PHASE_INPUT) return BCD_TAKE_NEXT;
  if (phase == BCD_PHASE_EXEC) {
    if (B_FigNode* n = currentNode(rec)) Work(n);
    return ACMD_ANS_EXEC;
  }
  return acmdPhaseAnswer(phase);
}

void showNodeChain(B_FigNode* node) { AfxMessageBox(acmdDebugNodeChainText(node).c_str(), MB_OK); }

// The rebuild request: option word 0x1001112, a second word 0 and no figure nodes. What the part
// engine makes of it is its own; the answer is not read.
void sendRebuild(B_FigNode* node) {
  tagZFG_MergeParm req;
  req.mode = 0x1001112;
  req.flag = 0;
  bobjSend(node, ZFG_MSG_MERGE_STRAIGHTS, &req);
  req.nodes.RemoveAll();
}

// The component dialog for a component, the member dialog for any member, each where it was
// last closed and with its state of then.
void showAttrDialog(B_FigNode* node) { acdDebugFigAttrShow(node); }

void showVectorDialog(B_FigNode* node) {
  ACD_CVctDebug dlg(nullptr);
  dlg.m_pFigNode = node;
  dlg.DoModal();
}

AcmdStepRecord<1> s_rec502, s_rec503, s_rec510, s_rec516;
[[maybe_unused]] const bool s_built502 = acmdBuildStepRecord(
    s_rec502, acmdDebugStepTable, {.stepMode = 1, .optionWord = 175},
    {acmdDebugInputRow(0x1, 0, 0x4146, 0x1000001, 0, 0x100, 1, &acmdDebugSelCondAll, &acmdDebugPickPartOrMember)});
[[maybe_unused]] const bool s_built516 = acmdBuildStepRecord(
    s_rec516, acmdDebugStepTable, {.optionWord = 178, .optionWord2 = 2},
    {acmdDebugInputRow(0x401, 0, 0x42, 0x1000001, 0, 0x100, 1, &acmdSelCondComp, &acmdDebugPickProductPart)});
[[maybe_unused]] const bool s_built503 = acmdBuildStepRecord(
    s_rec503, acmdDebugStepTable, {.stepMode = 2, .optionWord = 175},
    {acmdDebugInputRow(0x1, 0, 0x4146, 0x1000001, 0, 0x100, 1, &acmdDebugSelCondOverlap, &acmdDebugPickPartOrMember)});
[[maybe_unused]] const bool s_built510 = acmdBuildStepRecord(
    s_rec510, acmdDebugStepTable, {.optionWord = 177},
    {acmdDebugInputRow(0x1, 0, 0x42, 0x1000001, 0, 0x100, 1, &acmdDebugSelCondMember, &acmdDebugPickRebuildable)});

}  // namespace

std::string acmdDebugNodeChainText(B_FigNode* node) {
  if (!node) return {};
  B_FigNode* founder = bfigNodeFounder(node);
  if (founder && (founder->kind & 0xFFFFu) == 0x120) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "部品トップノード[Adr0x%08" PRIxPTR "]", reinterpret_cast<uintptr_t>(founder));
    return buf;
  }
  std::string text;
  for (B_FigNode* n = node; n;) {
    text += format(nodeLineFormat(n->kind & 0xFFFFu), n->kind & 0xFFFFu, n) + "\n";
    if (!n->link || (n->link & 1u)) break;
    n = reinterpret_cast<B_FigNode*>(n->link);
  }
  return text;
}

int acmdDebugStepAttrDialog(tagBCD_IF_Item* item) {
  return acmdWizardStep(item, &s_rec502.host, onePick<showAttrDialog>);
}
int acmdDebugStepVectorDialog(tagBCD_IF_Item* item) {
  return acmdWizardStep(item, &s_rec516.host, onePick<showVectorDialog>);
}
int acmdDebugStepNodeChain(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_rec503.host, onePick<showNodeChain>); }
int acmdDebugStepRebuild(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_rec510.host, onePick<sendRebuild>); }

[[maybe_unused]] static const bool s_filled502 = acmdSetStep(acmdDebugStepTable, 502, &acmdDebugStepAttrDialog);
[[maybe_unused]] static const bool s_filled516 = acmdSetStep(acmdDebugStepTable, 516, &acmdDebugStepVectorDialog);
[[maybe_unused]] static const bool s_filled503 = acmdSetStep(acmdDebugStepTable, 503, &acmdDebugStepNodeChain);
[[maybe_unused]] static const bool s_filled510 = acmdSetStep(acmdDebugStepTable, 510, &acmdDebugStepRebuild);
