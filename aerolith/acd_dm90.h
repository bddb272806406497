// The sizing calculator's shared pieces: its settings file "DMeaSure.ini" (one manager class is
// the only reader and writer), the input checks of the pages' drop-down lists, the air-volume list
// shared by the duct pages, the size transfer to the host and the string loading.
#pragma once
#include <cstdint>
#include <string>

#include "adl_dialog.h"
#include "bliCAEAR.h"
#include "mfc/afxstr.h"

// Media of the settings file (its sections).
enum : int { ACD_DMAS_KAKU = 0, ACD_DMAS_MARU = 1, ACD_DMAS_MIZU = 2, ACD_DMAS_JYOKI = 3 };

// The file name the calculator keeps beside the common data of the current equipment.
constexpr const char* ACD_DMEASURE_INI = "DMeaSure.ini";
// The sizing calculator's settings of the sanitary equipment.
constexpr const char* ACD_FMEASURE_INI = "FMeaSure.ini";

// Reader and writer of the settings file. Nothing is cached: every getter and setter opens the
// file. All answer 1 for success and 0 for failure; every one fails at once while no file name
// is set. A getter that succeeds writes its outputs unless said otherwise; malformed values are
// replaced by the defaults, never reported.
class ACD_DMeaSureDataManeger {
 public:
  ACD_DMeaSureDataManeger() = default;
  virtual ~ACD_DMeaSureDataManeger() = default;
  virtual int SetFileName(const char* path);
  virtual void Reserved() {}

  int GetSectionName(int medium, CString& out) const;
  int GetWindowPos(int* x, int* y) const;
  int SetWindowPos(int x, int y) const;
  int GetWindowSize(int* layout) const;
  int SetWindowSize(int layout) const;
  int GetMensodo(double* out, int medium) const;
  int GetMitsudo(double* out, int medium) const;
  int GetDonendo(double* out, int medium) const;
  int SetMensodo(double value, int medium) const;
  int SetMitsudo(double value, int medium) const;
  int SetDonendo(double value, int medium) const;
  // Duct size series: medium 0 with n 1, medium 1 with n 1 to 3 only.
  int GetSizePair(double* start, double* pitch, int n, int medium) const;
  int SetSizePair(double start, double pitch, int n, int medium) const;
  // Pipe size rows of media 2 and 3.
  int GetPipeSize(int* size, double* inner, int n, int medium) const;
  int SetPipeSize(int size, double inner, int n, int medium) const;
  int GetSizeCount(int* out, int medium) const;
  int SetSizeCount(int count, int medium) const;
  int SetRyusokuCount(int count, int medium) const;
  // Water velocity-limit rows 1 to 4.
  int GetRyusoku(int* size, double* velocity, int n) const;
  int SetRyusoku(int size, double velocity, int n) const;
  // Steam limit rows 1 to 15.
  int GetJyokiRyusoku(int* size, double* inner, double* forward, double* reverse, double* riser, int n) const;
  int SetJyokiRyusoku(int size, double inner, double forward, double reverse, double riser, int n) const;
  int GetCalcWay(int* out) const;
  int SetCalcWay(int way) const;
  int GetRyusokuCoef(double* out) const;
  int SetRyusokuCoef(double coef) const;
  int GetBorderKei(int16_t* out) const;
  int SetBorderKei(int16_t size) const;
  int GetBorderVer(double* out) const;
  int SetBorderVer(double velocity) const;

  const std::string& FileName() const { return m_path; }

 private:
  bool read(const char* section, const char* key, const std::string& def, std::string& out) const;
  int write(const char* section, const char* key, const std::string& value) const;
  std::string m_path;
};

// Default rows of the pipe size table (41 rows, shared by water and steam) and their count.
struct ACD_DMasPipeRow {
  int size;
  double inner;
};
extern const ACD_DMasPipeRow acdDMasPipeTable[41];
// The default row n (1-based) of the pipe table: size 6, 6.5 above 41.
ACD_DMasPipeRow acdDMasPipeDefault(int n);

// ---- input checks of the drop-down lists ----------------------------------------------------
// The typed text of an air-volume, flow or velocity list: accepted when it is an integer within
// the bounds; it is then rewritten, found or put first in the list, selected and stored. A
// refused text shows the range message and puts the stored value back. 1 accepted, 0 refused.
int acdDMasCheckComboInt(ADL_CDialog* page, int combo, double* value, int unit, int lower, int upper);
// The same for a friction loss (a decimal number). Stored values and bounds are in mmAq/m; unit
// mode 1 shows mmAq/m, any other Pa/m (ten times the stored value).
int acdDMasCheckComboLoss(ADL_CDialog* page, int combo, double* value, int unit, double lower, double upper);
// The selected item of a list; the list is left as it is.
int acdDMasCheckSelInt(ADL_CDialog* page, int combo, double* value, int unit, int lower, int upper);
int acdDMasCheckSelLoss(ADL_CDialog* page, int combo, double* value, int unit, double lower, double upper);
// The host's range message 0x5004007B with the two bound texts.
void acdDMasRangeMessage(const std::string& lower, const std::string& upper);
// The first item of a list that holds exactly this text, or -1.
int acdDMasFindItem(ADL_CDialog* page, int combo, const std::string& text);
// A typed value put first in the list (when it is not there) and selected.
void acdDMasSelectOrInsert(ADL_CDialog* page, int combo, const std::string& text);

// ---- the air-volume list shared by the duct pages --------------------------------------------
// Fills the air-volume list from the shared list and selects the shared value (typed into the
// field when the list does not hold it).
void acdDMasFillAirVolumeCombo(ADL_CDialog* page, int combo, const B_CAEAR<double>& list, double value);
// Replaces the shared list by the items of the air-volume list within 1 to 999999 and the shared
// value by the selected item (or the typed value, else the first value of the list).
void acdDMasStoreAirVolumeList(ADL_CDialog* page, int combo, B_CAEAR<double>& list, double* value);

// ---- size transfer to the host ---------------------------------------------------------------
void acdDMasForwardKakuSize(HWND window, int w, int h);
void acdDMasForwardMaruSize(HWND window, int d);
void acdDMasForwardPipeSize(HWND window, int size);

// ---- strings ---------------------------------------------------------------------------------
// A string resource of aerolith's own module (3: the calculator's caption).
CString acdLoadModuleString(unsigned id);
// The text of a printf format (CP932).
std::string acdDMasFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
