// The installation-information gathering: which products of the family are on the machine, and
// how this installation goes on (new, upgrade of an installed version, or not at all).
#pragma once

#include "BatThread.h"

// The worker's record: written by the worker, read by the action after the worker has ended.
struct ChkPCInfoParam {
  CActionFrame* context = nullptr;
  LString version;
  bool succeeded = true;
  LString message;
  int statusCode = 0;
  LString oldVersion;
};

using InfoFile = std::pair<LString, LString>;   // ("InstInfo.dat" path, section)

class CChkPCInfoThread : public CBatThread {
 public:
  void SetThreadParam(void* record) override { m_record = static_cast<ChkPCInfoParam*>(record); }
  int DoWork() override;

  ChkPCInfoParam* m_record = nullptr;
  bool betaPackage = false;
};

// The refusal of an installation that another installed product blocks.
LString RefusalMessage(const LString& title, const LString& name);

// The installed-version search that the worker runs after writing "InstInfo.dat".
bool SearchInstalledVersion(ChkPCInfoParam& record, bool betaPackage);
bool CheckBetaInstalled(ChkPCInfoParam& record);
