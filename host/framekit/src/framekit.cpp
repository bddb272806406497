// framekit: the system record, the event parameter record, keyed messages, notifications and
// the selection conditions.
#include "framekit.h"
#include "win32/winsys.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include "figstore.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

BGB_CParmData BGB_sParmData{};
BGB_CSys BGB_sCSys;
BGB_CSel BGB_sCSel;

namespace {

// bmsgSet fills this record, and whichever display function runs first takes the message by
// clearing pending. lastCode outlives that, for lastKeyedCode.
struct KeyedState {
  bool pending = false;
  uint32_t code = 0;
  int kind = 0;
  std::string inserts;   // joined by tabs
  uint32_t lastCode = 0;
};
KeyedState g_keyed;

void resetFrame() {
  BGB_sParmData = BGB_CParmData{};
  BGB_sCSys = BGB_CSys{};
  BGB_sCSel = BGB_CSel{};
  g_keyed = KeyedState{};
}
const bool g_registered = (hs::registerReset(resetFrame), true);

std::string hexCode(uint32_t code) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", code);
  return buf;
}

}  // namespace

// ---- system record ----------------------------------------------------------------------------

bool BGB_CSys_ExecStatus::DeleteInputHistory(const char* text) {
  if (!text) return false;
  // Removes just the first equal entry. AddInputHistory appends without looking for duplicates, so
  // the same text may still be listed afterwards.
  auto it = std::find(m_history.begin(), m_history.end(), std::string(text));
  if (it == m_history.end()) return false;
  m_history.erase(it);
  return true;
}

void BGB_CSys_ExecStatus::AddInputHistory(const char* text) {
  if (text && *text) m_history.emplace_back(text);
}

const char* BGB_CSys_PathData::GetDir_Work() const {
  if (m_work.empty()) {
    char buf[MAX_PATH];
    // GetTempPathA returns 0 on failure and the needed size when the buffer is too small, hence
    // both tests. The path is then kept in m_work; after a failure that stays empty and the next
    // call tries again.
    const DWORD n = GetTempPathA(sizeof buf, buf);
    if (n > 0 && n < sizeof buf) m_work.assign(buf, n);
  }
  return m_work.c_str();
}

// Gives back the first two of the four values SetMarumeMode stores; null pointers are skipped.
void BGB_CSys_CoordSet::GetMarumeMode(int* on, double* v1, double* v2) const {
  if (on) *on = marumeOn;
  if (v1) *v1 = marume[0];
  if (v2) *v2 = marume[1];
}

void BGB_CSys_CoordSet::SetMarumeMode(int on, double v1, double v2, double v3, double v4) {
  marumeOn = on;
  marume[0] = v1;
  marume[1] = v2;
  marume[2] = v3;
  marume[3] = v4;
}

void BGB_CSys_CoordSet::SetHoldBase(int16_t zid, const tagRPT3& pt) {
  holdZid = zid;
  holdBase = pt;
}

// Leaves the point untouched: the result only says whether there is a point and the drawing
// exists.
int brevsTempPt(int16_t zid, tagRPT* pt, int) { return pt && bgbZidToPtr(zid) ? 1 : 0; }

// ---- keyed messages ---------------------------------------------------------------------------

int bmsgSet(uint32_t code, int kind, const char* const* inserts, int /*reserved*/) {
  g_keyed.pending = true;
  g_keyed.code = code;
  g_keyed.kind = kind;
  g_keyed.inserts.clear();
  // The list ends at its first null entry and at most 16 texts are joined, so "a" and "b" become
  // one string with a tab between. A message still waiting is replaced.
  for (int i = 0; inserts && inserts[i] && i < 16; ++i) {
    if (i) g_keyed.inserts += '\t';
    g_keyed.inserts += inserts[i];
  }
  g_keyed.lastCode = code;
  return 1;
}

int bmsgDispMsgBox(int /*reserved*/) {
  if (!g_keyed.pending) return 0;
  // Cleared before the answer is sought, so each bmsgSet is shown once; a second call, here or for
  // the status bar, returns 0.
  g_keyed.pending = false;
  int answer = 0;
  if (hs::UiSession* session = hs::uiSession())
    answer = session->answerMessageBox(hexCode(g_keyed.code), g_keyed.inserts, MB_YESNOCANCEL);
  hs::Event e{"keyed", int64_t(g_keyed.code), g_keyed.inserts, "", "kind=" + std::to_string(g_keyed.kind)};
  // Zero means that no session gave an answer. OK is then returned, and the event is marked as
  // answered by default.
  if (answer == 0) {
    answer = IDOK;
    e.byDefault = true;
  }
  e.answer = hs::buttonName(answer);
  hs::logEvent(std::move(e));
  return answer;
}

int bmsgDispStsBar(int /*reserved*/) {
  if (!g_keyed.pending) return 0;
  g_keyed.pending = false;
  hs::logEvent({"statusbar", int64_t(g_keyed.code), g_keyed.inserts, "", "kind=" + std::to_string(g_keyed.kind)});
  return 1;
}

namespace {
// Notification 63 is a step giving up from inside (a cancelled dialog, a figure it can no
// longer use); the wizard counts them to end a chain stage that gave up.
uint64_t g_endRequests = 0;
int g_notifyLocks = 0;
// Only the lock count goes back to zero on a reset; g_endRequests runs on, so compare two readings
// rather than rely on its absolute value.
const bool g_notifyReset = (hs::registerReset([] { g_notifyLocks = 0; }), true);
}  // namespace

namespace hs::frame {
uint32_t lastKeyedCode() { return g_keyed.lastCode; }
uint64_t endRequests() { return g_endRequests; }
}  // namespace hs::frame

void bgbMsgNotifyLock() { ++g_notifyLocks; }

// Locks nest: after two locks, the first unlock returns 1 and notifications stay off until the
// second returns 0. An extra unlock does not go below zero.
int bgbMsgNotifyUnLock() {
  if (g_notifyLocks > 0) --g_notifyLocks;
  return g_notifyLocks;
}

int bgbMsgNotify(int code, intptr_t a, intptr_t b) {
  // While locked, a notification is dropped, not queued, and a 63 is not counted.
  if (g_notifyLocks > 0) return 0;
  hs::logEvent({"notify", code, "", "", std::to_string(a) + "," + std::to_string(b)});
  if (code == 63) ++g_endRequests;
  return 1;
}

// ---- selection conditions -------------------------------------------------------------------

void BGB_CSel::InitSelCnd() {
  // The check function and its switches stay as they are; OverLapDefSelCnd clears those, but
  // leaves pickMode and cnd alone.
  kinds.clear();
  pickMode = 0;
  cnd[0] = BGB_CSelCnd{};
}

int BGB_CSel::SetPickMode(int mode, int mark) {
  if (lockFlags & 1) return 0;
  pickMode = mode;
  // Tested before markWord is set below, so a call with mark 1 does not by itself set
  // pickModeMarked; a later call does.
  if (markWord == 1) pickModeMarked = 1;
  if (mark == 1) markWord = 1;
  bgbMsgNotify(75, 0, 0);
  return 1;
}

void BGB_CSel::OverLapDefSelCnd() {
  kinds.clear();
  checkFunc = nullptr;
  checkOn = 0;
  checkMode = 0;
}

// Kinds are kept by their low 16 bits and without duplicates. Taking out the last one empties the
// list, which AllowsKind reads as no restriction.
void BGB_CSel::AddSelFigCnd(uint32_t kind, int allow) {
  kind &= 0xFFFF;
  auto it = std::find(kinds.begin(), kinds.end(), kind);
  if (allow && it == kinds.end()) kinds.push_back(kind);
  if (!allow && it != kinds.end()) kinds.erase(it);
}

void BGB_CSel::SaveActSelCnd() {
  // There is one saved set, not a stack: a second save overwrites the first, and loading leaves it
  // in place to be loaded again.
  m_savedKinds = kinds;
  m_savedCheck = checkFunc;
  m_savedCheckMode = checkMode;
  m_savedCheckOn = checkOn;
  m_savedPickMode = pickMode;
  m_savedCnd[0] = cnd[0];
}

void BGB_CSel::LoadActSelCnd() {
  kinds = m_savedKinds;
  checkFunc = m_savedCheck;
  checkMode = m_savedCheckMode;
  checkOn = m_savedCheckOn;
  pickMode = m_savedPickMode;
  cnd[0] = m_savedCnd[0];
}

bool BGB_CSel::AllowsKind(uint32_t kind) const {
  if (kinds.empty()) return true;
  // Only the low 16 bits count, so 0x10040 passes when 0x40 is listed.
  return std::find(kinds.begin(), kinds.end(), kind & 0xFFFF) != kinds.end();
}

bool BGB_CSel::Accepts(B_FigNode* node, void* pickedElement) const {
  if (!node) return false;
  if (!AllowsKind(node->kind)) return false;
  // The check function runs last, only for a node whose kind has passed, and refuses by returning
  // 0.
  if (checkOn && checkFunc && checkFunc(node, pickedElement) == 0) return false;
  return true;
}

// ---- drawings -------------------------------------------------------------------------------

BGB_CZum* bgbZidToPtr(int16_t zid) { return hs::fig::drawingById(zid); }

int bwndRedrawCmd(int16_t zid) {
  if (!hs::fig::drawingById(zid)) return 0;
  hs::logEvent({"note", zid, "redraw", "", "drawing redrawn"});
  return 1;
}
