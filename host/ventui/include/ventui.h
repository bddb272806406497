// ventui: the air-conditioning current values (AGB_sCSys). Every value that a routing panel
// accepts is copied here at once; the route engine reads its sizes from here.
#pragma once
#include <cstddef>
#include <cstdint>

#include "bliCAEAR.h"
#include "mfc/afxstr.h"

class CWnd;

// System kinds of the settings block.
constexpr uint8_t AGB_KIND_PIPE = 0;
constexpr uint8_t AGB_KIND_RECT_DUCT = 2;
constexpr uint8_t AGB_KIND_ROUND_DUCT = 3;

// The supply sizes of the settings block: the sizes a routing command creates its parts with.
// Design mode clears them; leaving it brings the sizes of before back.
struct AGB_CSupplySizes {
  int16_t wh[4][2] = {};
  int16_t diameter[4] = {};
  int16_t pipe[8] = {};
  int32_t sizeWord[2] = {};
  double gas[4] = {};
  double liquid[4] = {};
  double gasOnly = 0;
  double liquidOnly = 0;
};

// The air-conditioning settings block (520 bytes): it is copied field by field into the drawing
// attributes of every created part, so its layout is fixed.
struct AGB_CSettingsBlock {
  uint8_t kind;                 // 0: current system kind (0 pipe, 2 rectangular duct, 3 round duct)
  uint8_t reserved1;
  int16_t yoto[6];              // 2 + 2 kind: current usage index per system kind
  uint8_t filled;               // 14
  uint8_t byte15;               // 15
  int16_t wh[4][2];             // 16: width and height of connection 0..3
  int16_t diameter[4];          // 32
  int16_t pipe[8];              // 40: pipe nominal sizes
  int32_t sizeWord[2];          // 56: the two 32-bit size words after the twenty 16-bit sizes
  uint8_t reserved64[8];
  double gas[4];                // 72: gas sizes; gas[0] is the common gas size
  double liquid[4];             // 104: liquid sizes; liquid[0] is the common liquid size
  double gasOnly;               // 136: gas size of sub-kind 16
  double liquidOnly;            // 144: liquid size of sub-kind 17
  uint8_t reserved152[152];
  double fl[20];                // 304: current level table; fl[0] is the centre level
  uint8_t byte464;              // 464
  // 465: the placement direction code of a part (1 as seen from above, 2 from the front, 3 from
  // the right, 4 from the left, 5 from behind, 6 and 7 the diagonals), and 466: its base point
  // (2 its end point, 1 its centre).
  uint8_t placeDir;             // 465
  uint8_t basePoint;            // 466
  uint8_t reserved467;
  uint8_t levelMode;            // 468: paths keep the run's height (rise/drop at the start)
  uint8_t tubeKind;             // 469: refrigerant sub-kind (16 gas only, 17 liquid only)
  uint8_t reserved470[2];
  double branchLimit;           // 472: branch length limit
  uint8_t reserved480[40];

  // The supply sizes: twenty 16-bit sizes (widths and heights, diameters, pipe sizes), the two
  // 32-bit words after them and the ten refrigerant sizes.
  AGB_CSupplySizes GetSupplySizes() const;
  void SetSupplySizes(const AGB_CSupplySizes& sizes);
  void ClearSupplySizes() { SetSupplySizes(AGB_CSupplySizes{}); }
};
static_assert(sizeof(AGB_CSettingsBlock) == 520);
static_assert(offsetof(AGB_CSettingsBlock, yoto) == 2);
static_assert(offsetof(AGB_CSettingsBlock, filled) == 14);
static_assert(offsetof(AGB_CSettingsBlock, wh) == 16);
static_assert(offsetof(AGB_CSettingsBlock, diameter) == 32);
static_assert(offsetof(AGB_CSettingsBlock, pipe) == 40);
static_assert(offsetof(AGB_CSettingsBlock, sizeWord) == 56);
static_assert(offsetof(AGB_CSettingsBlock, gas) == 72);
static_assert(offsetof(AGB_CSettingsBlock, liquid) == 104);
static_assert(offsetof(AGB_CSettingsBlock, gasOnly) == 136);
static_assert(offsetof(AGB_CSettingsBlock, liquidOnly) == 144);
static_assert(offsetof(AGB_CSettingsBlock, fl) == 304);
static_assert(offsetof(AGB_CSettingsBlock, byte464) == 464);
static_assert(offsetof(AGB_CSettingsBlock, placeDir) == 465 && offsetof(AGB_CSettingsBlock, basePoint) == 466);
static_assert(offsetof(AGB_CSettingsBlock, levelMode) == 468);
static_assert(offsetof(AGB_CSettingsBlock, tubeKind) == 469);
static_assert(offsetof(AGB_CSettingsBlock, branchLimit) == 472);

struct tagZGB_UpDownPrm;
struct UpdnArrowSetting;
struct tagAGB_UpdnYoto;

// The air-conditioning system record. The settings block sits at byte 72 and the placement
// trigger at 592; the fields after it hold addresses (the size lists), so from there on the
// layout is by name.
constexpr int AGB_DAMPER_HANDLE_VALUES = 69;

class AGB_CSys {
 public:
  AGB_CSys();
  AGB_CSys(const AGB_CSys&) = delete;
  AGB_CSys& operator=(const AGB_CSys&) = delete;

  uint8_t header[72];
  AGB_CSettingsBlock block;     // 72
  uint8_t placementTrigger;     // 592: 1 = manual placement steps
  uint8_t levelRef;             // level reference: 0 centre, 1 top, 2 bottom
  uint8_t alignment;            // alignment byte of size changes
  uint8_t reserved595;
  int32_t sekkeiMode;           // design mode (1 on)
  double transLength;           // transition length of a size change
  double transAngle;            // transition angle (degrees)
  int32_t gasIndex;             // index of the current gas size in gasList
  int32_t liquidIndex;          // index of the current liquid size in liquidList
  B_CAEAR<double> gasList;      // refrigerant gas sizes, ascending
  B_CAEAR<double> liquidList;   // refrigerant liquid sizes, ascending
  int32_t handOff;              // hand-off word of the steel and placement commands
  int32_t athreedFlag;          // set by athreed before it posts "subset 502"
  CString subsetLibrary;        // library text handed to the library dialogs (CP932)
  CString subsetRegData;        // the library dialogs' registration text (CIF_SUBSET_REGDATA)
  uint8_t subsetClass[3];       // classification bytes kept while athreed places a part
  // The sizing calculator: its property sheet, its frame window, and 1 while a window of it
  // exists and is usable (0 while it is closed or being torn down).
  CWnd* dmeasSheet = nullptr;
  CWnd* dmeasFrame = nullptr;
  int dmeasOpen = 0;
  double flexLongLength = 5000.0;   // the current long flexible-duct length (mm)
  // The member placement bar: AT/KB mode (1 "AT": a pick takes the sizes and level of what it
  // meets, anything else "KB": picks are taken as given) and the pop-in switch (1: a part picked
  // on a member takes the member's sizes).
  uint8_t atkbMode = 0;
  uint8_t popIn = 1;
  // The member placement bar's alignment of a rectangular part against the level it is given
  // at: 0 its centre "中心", 1 its top "上端", 2 its bottom "下端".
  uint8_t placeAlign = 0;
  // The angles of the twisted duct fittings (degrees, above 10 and at most 90).
  double twistAngle[2] = {90.0, 90.0};
  // The member placement bar's point mode (1 "指定点": a fitting's picks are the points it is
  // laid through, 0 "方向点": they give its directions) and bend-radius mode (1 "Ｒ値フリー",
  // 0 "Ｒ値固定").
  uint8_t pointMode = 1;
  uint8_t rMode = 0;
  // The member view panel: the view a member was last placed in (1 to 15) and its base point
  // (1 its centre, 2 its end point), kept between placements.
  uint8_t lastView = 1;
  uint8_t lastBasePoint = 1;
  // The level-step mode: 1 when levels are not typed but stepped "UP" or "DOWN" by the level
  // step of the current drawing's settings.
  uint8_t levelStepMode = 0;
  // The damper handle table (552 bytes, copied out by its readers): one handle length per scale
  // class (below 1:70, below 1:150, from 1:150 on) for each of the 13 rectangular damper rows,
  // then for each of the 10 round damper rows.
  double damperHandles[AGB_DAMPER_HANDLE_VALUES];

  int GetSekkeiMode() const { return sekkeiMode; }
  // Switching design mode on keeps the block's supply sizes of the moment, for ResetSuplySize.
  void SetSekkeiMode(int mode);
  // Brings back the supply sizes kept when design mode was switched on (once per switch); with
  // none kept, the block stays as it is.
  void ResetSuplySize();

  // Current values of a system kind (the usage slot of the block).
  int16_t GetYoto(uint8_t kind) const { return kind < 6 ? block.yoto[kind] : 0; }
  void SetYoto(uint8_t kind, int16_t index) {
    if (kind < 6) block.yoto[kind] = index;
  }
  // Centre level, and all twenty level entries at once.
  double GetLevel() const { return block.fl[0]; }
  void SetAllLevels(double level) {
    for (double& v : block.fl) v = level;
  }

  // Back to the values of a started host.
  void SetDefaults();

  // The stored rise/drop line settings and the rise/drop arrow setting (agb_updn.h); kept for
  // the host session, a started host has their defaults. Get answers 1.
  int GetUpdnLineData(tagZGB_UpDownPrm* out) const;
  void SetUpdnLineData(const tagZGB_UpDownPrm* in);
  int GetUpdnArrowSetting(UpdnArrowSetting* out) const;
  void SetUpdnArrowSetting(const UpdnArrowSetting* in);
  // The insertion-sheet settings of the member insertion (agb_sounyu.h), kept likewise.
  int GetBziSounyu(struct tagZGB_Save_Sounyu* out) const;
  void SetBziSounyu(const struct tagZGB_Save_Sounyu* in);
  // The user's own rise/drop usage symbols, kept likewise.
  int GetUpdnYoto(tagAGB_UpdnYoto* out) const;
  void SetUpdnYoto(const tagAGB_UpdnYoto* in);
  // The list tables' column widths (agb_list.h), kept likewise: 1, 0 for a null record.
  int GetListData(struct tagAGB_List* out) const;
  int SetListData(const struct tagAGB_List& in);
  // The omission settings (agb_omit.h), kept likewise; the flag is the record's method word.
  struct tagZGB_Omit GetOmitData() const;
  void SetOmitData(const struct tagZGB_Omit& in);
  int GetOmitFlg() const;
  void SetOmitFlg(int flag);
  // The last isometric settings (agb_aisome.h), kept likewise.
  int GetAisomeCreateData(struct tagAGB_AisomeCreate* out) const;
  void SetAisomeCreateData(const struct tagAGB_AisomeCreate* in);
  // The last settings of the insert command (agb_insert.h), air conditioning and sanitary.
  void GetInsertAirData(struct tagAGB_Insert* out) const;
  void SetInsertAirData(const struct tagAGB_Insert& in);
  void GetInsertSanData(struct tagAGB_Insert* out) const;
  void SetInsertSanData(const struct tagAGB_Insert& in);

  // The supply sizes kept by SetSekkeiMode for ResetSuplySize (public, so that the record
  // keeps its fixed layout).
  AGB_CSupplySizes keptSupply;
  bool supplyKept = false;
  // The unit browser's registration text (CIF_SUBSET_REGDATA), held apart from the parts
  // browser's: the unit library it opens on.
  CString unitRegData;
};
static_assert(offsetof(AGB_CSys, block) == 72);
static_assert(offsetof(AGB_CSys, placementTrigger) == 592);

extern AGB_CSys AGB_sCSys;

// Notification of the air-conditioning user interface (0x50002 after the inter-sheet connection
// mode changed ...): recorded as a "notify" event with the text "agb" and the detail "a,b".
int agbMsgNotify(int code, intptr_t a, intptr_t b);
// Help-context id of a dialog of the air-conditioning product. The stand-in host has one help
// file for every product, so the id stays as given.
int ADL_ConvHelpID(int id);
