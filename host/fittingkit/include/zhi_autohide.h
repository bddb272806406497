// The automatic hide section of a command: a scope held around a step that makes, changes or
// removes members. While it lives the members of the drawing are taken as they stood at its
// start; at its end every member made or changed inside it is hidden again against the members it
// had a hidden part with (as the one behind or the one in front), and a member made inside it
// takes over the hidden parts of the members changed or removed inside it (a member cut in two,
// one laid again in another's place): each such pair is hidden again where the two still cross
// (zhidAutoHideAreaExe: the lower one behind). Hidden parts whose members no longer cross are
// dropped; a hidden-line stretch set by hand (no partner) and members the scope did not touch
// stay as they are. Only the outermost of nested scopes acts, at its end.
#pragma once
#include <memory>

struct BGB_CZum;

class __attribute__((visibility("default"))) ZHI_CAutoHideSectionEntry {
 public:
  // A scope over the current drawing, or over the drawing given.
  ZHI_CAutoHideSectionEntry();
  explicit ZHI_CAutoHideSectionEntry(BGB_CZum* zum);
  ~ZHI_CAutoHideSectionEntry();
  ZHI_CAutoHideSectionEntry(const ZHI_CAutoHideSectionEntry&) = delete;
  ZHI_CAutoHideSectionEntry& operator=(const ZHI_CAutoHideSectionEntry&) = delete;

  // Ends the scope before its destruction (the destructor then does nothing): the number of
  // pairs hidden again; 0 for an inner scope or one already ended.
  int End();

 private:
  struct Snapshot;
  std::unique_ptr<Snapshot> m_start;   // the outermost scope's members at its start
  bool m_open = false;                 // counted among the scopes alive
};
