// "pipcalc": the hand-off to the outside pipe-quantity program. The program is started with an
// application name and an argument text, never through a shell, and is not waited for.
#include "AcmdPipcalc.h"
#include <cstdio>
#include <string>
#include <vector>
#include "AcmdModeSwitch.h"
#include "framekit.h"
#include "win32/winsys.h"
#include "zcmprfb.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdPipcalc.cpp");

namespace {

constexpr const char* kMutex = "Local\\_KvSuKei_Check_";
constexpr const char* kIniBelowOther = "PIPCALC\\KvSuKeiP.INI";
constexpr const char* kSection = "KovoHaikanSuryoKeisan";
constexpr const char* kKey = "AppPath";
constexpr const char* kDefaultApp = "KvSuKei.exe";
constexpr const char* kEquipArg = "Equip=%EQUIP%";
constexpr DWORD kValueSize = 1024;

// ASCII letters compared without case. A CP932 character never equals an ASCII one, since its
// first byte is above 0x80, so the bytes may be compared one by one.
bool equalNoCase(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return i == a.size() && !b[i];
}

std::vector<std::string> commaItems(const std::string& value) {
  std::vector<std::string> items;
  size_t start = 0;
  while (start <= value.size()) {
    size_t comma = value.find(',', start);
    if (comma == std::string::npos) comma = value.size();
    if (comma > start) items.push_back(value.substr(start, comma - start));
    start = comma + 1;
  }
  return items;
}

// The program's path is relative to the host's base folder and must stay below it: no drive,
// no leading separator, and no name of dots alone ("..", or what Windows cuts to it). Split at
// every backslash byte, which may also end a double-byte character: that can only refuse more.
bool staysBelowBase(const std::string& relative) {
  if (relative.empty() || relative.find(':') != std::string::npos || relative[0] == '\\' || relative[0] == '/')
    return false;
  size_t start = 0;
  for (size_t i = 0; i <= relative.size(); ++i) {
    if (i < relative.size() && relative[i] != '\\' && relative[i] != '/') continue;
    const std::string part = relative.substr(start, i - start);
    start = i + 1;
    if (part != "." && !part.empty() && part.find_first_not_of(". ") == std::string::npos) return false;
  }
  return true;
}

AcmdOneInputStep s_step;
[[maybe_unused]] const bool s_init = acmdBuildStepRecord(s_step, adftSteps_pipcalc, {.optionWord = 178},
{{.promptWord = 1, .guidance = int16_t(adftPrompt(0x4E80))}});

int32_t pipcalcPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START: return 0x42000021;
    case BCD_PHASE_INPUT: return zcmPrfbMergeUserDataFromOldVer() ? ACMD_ANS_TAKEN : ACMD_ANS_POSTED;
    case BCD_PHASE_EXEC:
      acmdPipcalcStartProgram();
      return ACMD_ANS_EXEC;
    default: return acmdPhaseAnswer(phase);
  }
}

}  // namespace

void acmdPipcalcStartProgram() {
  if (HANDLE running = OpenMutexA(MUTEX_ALL_ACCESS, FALSE, kMutex)) {
    CloseHandle(running);
    return;
  }
  const std::string base = BGB_sCSys.pathData.GetDir_Base();
  if (base.empty()) return;
  const std::string other = BGB_sCSys.pathData.GetDir_CommonData_Other();
  if (other.empty()) return;
  const std::string ini = other + kIniBelowOther;

  std::vector<char> buf(kValueSize, '\0');
  DWORD n = GetPrivateProfileStringA(kSection, kKey, kDefaultApp, buf.data(), kValueSize, ini.c_str());
  std::string value = n ? std::string(buf.data(), n) : std::string(kDefaultApp);
  std::vector<std::string> items = commaItems(value);
  if (items.empty()) items.push_back(kDefaultApp);
  if (!staysBelowBase(items[0])) return;

  const std::string program = base + items[0];
  std::string args;
  for (size_t i = 1; i < items.size(); ++i) {
    std::string item = items[i];
    if (equalNoCase(item, kEquipArg)) {
      char equip[16];
      std::snprintf(equip, sizeof equip, "%d", int(BGB_sCSys.curEquip));
      item = std::string("EQUIP=") + equip;
    }
    args += " " + item;
  }

  std::vector<char> commandLine(args.begin(), args.end());
  commandLine.push_back('\0');
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_DEFAULT_ERROR_MODE, nullptr,
                     nullptr, &startup, &process)) {
    if (process.hThread) CloseHandle(process.hThread);
    if (process.hProcess) CloseHandle(process.hProcess);
  }
}

int acmdPipcalcStep(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_step.rec.host, pipcalcPhase); }

ADFT_STEP(pipcalc, 501, acmdPipcalcStep);
ADFT_STEP_SOURCE(pipcalc);
