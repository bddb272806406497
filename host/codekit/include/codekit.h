// codekit: the per-drawing initial settings (ZGB_CShoki) and the system record that hands them
// out (ZGB_sCSys).
//
// ZGB_CShoki is a byte block that the plug-ins read and write by offset, so its layout is fixed
// here once: every field a command reads is a named member at its byte offset, checked below.
// The block is made of parts, in this order:
//   0      pipe usage table: 60 rows of 216 bytes
//   12960  the 60 companions of the pipe rows, 32 bytes each
//   14880  duct usage table: 20 rows of 152 bytes
//   17920  five 144-byte records behind the duct table
//   18640  refrigerant settings (64 bytes)
//   18704  a 12736-byte block
//   31440  colour block (1952 bytes): the equipment colour-and-width set (496) first
//   33392  member display block (208 bytes)
//   33600  rounding and hopper block (112 bytes)
//   33720  general settings block (280 bytes)
//   34064  per-scale table: seven bands of 192 bytes
//   35408  annotation kinds and the level reference texts
// Absolute offsets that commands use are also given as ZGB_OFS_* constants.
//
// Readings that differ between commands, and which one this layout follows:
//   - the level pitch at 33960 is 16-bit (the settings pages); the branch-route builder reads it
//     as a 32-bit word, which with the source byte at 33962 behind it is not the pitch;
//   - 33822 is the annotation-on byte that the route panel and the annotation redraws test; the
//     settings pages show the same byte as the single-line usage symbol choice;
//   - 33838 is the usage lock of the panels' usage lists; the port rules call it the second
//     port-mode byte.
//   - the default slope denominator of a pipe usage row is kept at row byte 34.
//   - the line forms per scale band are the seven bytes at 33736 (rectangular ducts), 33743
//     (round ducts) and 33750 (pipes), as the settings pages keep them; the route library's
//     reading of the pipe table at 33720 named bytes no page writes;
//   - the block is 35440 bytes long; every route-library reading lies inside it and is a named
//     field below (the absolute positions are asserted after the block).
#pragma once
#include <string>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include "zgb_compcw.h"

struct BGB_CZum;
struct BGB_CSheet;

// One row of the pipe usage table (216 bytes).
struct ZGB_CPipeYoto {
  char name[21];            // 0: usage name, at most 20 bytes and the terminator
  char symbol[8];           // 21: short name (at most 7 bytes)
  uint8_t code;             // 29: usage category code (21 refrigerant, 24 drain ...)
  uint8_t reserved30[2];
  int16_t level;            // 32: default level (height)
  int16_t slope;            // 34: default slope denominator, 0 = none
  uint8_t reserved36;
  uint8_t inUse;            // 37: 1 = listed
  uint8_t familiesMatch;    // 38: 1 = pipe and joint family always match
  uint8_t reserved39;
  int32_t layer;            // 40: the usage's layer (a layer number of the drawing, 0 none)
  uint8_t reserved44[41];
  char pipeFamily[5];       // 85: 4-letter pipe family and terminator
  uint8_t reserved90[21];
  char jointFamily[5];      // 111: 4-letter joint family and terminator
  uint8_t reserved116[59];
  uint8_t fluid;            // 175: fluid index
  uint8_t reserved176[40];
};
static_assert(sizeof(ZGB_CPipeYoto) == 216);
static_assert(offsetof(ZGB_CPipeYoto, symbol) == 21);
static_assert(offsetof(ZGB_CPipeYoto, code) == 29);
static_assert(offsetof(ZGB_CPipeYoto, level) == 32);
static_assert(offsetof(ZGB_CPipeYoto, slope) == 34);
static_assert(offsetof(ZGB_CPipeYoto, inUse) == 37);
static_assert(offsetof(ZGB_CPipeYoto, familiesMatch) == 38);
static_assert(offsetof(ZGB_CPipeYoto, layer) == 40);
static_assert(offsetof(ZGB_CPipeYoto, pipeFamily) == 85);
static_assert(offsetof(ZGB_CPipeYoto, jointFamily) == 111);
static_assert(offsetof(ZGB_CPipeYoto, fluid) == 175);

// One row of the duct usage table (152 bytes).
struct ZGB_CDuctYoto {
  char name[21];            // 0
  char symbol[8];           // 21
  uint8_t code;             // 29
  uint8_t reserved30[2];
  int16_t level;            // 32: default level (bottom of a rectangular duct)
  uint8_t reserved34[3];
  uint8_t inUse;            // 37
  uint8_t reserved38[2];
  int32_t layer;            // 40: the usage's layer (a layer number of the drawing, 0 none)
  uint8_t reserved44[45];
  uint8_t fluid;            // 89
  uint8_t reserved90[62];
};
static_assert(sizeof(ZGB_CDuctYoto) == 152);
static_assert(offsetof(ZGB_CDuctYoto, code) == 29);
static_assert(offsetof(ZGB_CDuctYoto, level) == 32);
static_assert(offsetof(ZGB_CDuctYoto, inUse) == 37);
static_assert(offsetof(ZGB_CDuctYoto, layer) == 40);
static_assert(offsetof(ZGB_CDuctYoto, fluid) == 89);

// Member display block (208 bytes), at 33392.
struct ZGB_CBziDisp {
  // 0 (33392, 0x8270) and 8 (0x8278): the hide clearances: how far a member's hide regions
  // reach beyond its outline across its axis (first) and beyond its ends (second) when the
  // members of an area are collected for hiding, in the drawing's units before its scale values
  // (times the second over the first).
  double hideClearance[2];
  double riserOverhang;        // 16
  uint8_t reserved24[8];
  int16_t jointSwitchLimit;    // 32 (33424): size limit of the joint-family switch
  uint8_t reserved34[2];
  uint8_t hideLineKind;        // 36 (33428, 0x8294): the line type of stretches given the
                               // hidden-line style: 1 the drawing's hidden line type, else the
                               // dashed font 97 (ZGB_CShoki::GetHideLineType)
  uint8_t reserved37;
  uint8_t jointSwitchOn;       // 38 (33430): 1 = the joint family switches by size
  uint8_t reserved39;
  char jointFamilySmall[5];    // 40 (33432): family for sizes up to the limit
  char jointFamilyLarge[5];    // 45 (33437): family for sizes above the limit
  uint8_t reserved50[158];
};
static_assert(sizeof(ZGB_CBziDisp) == 208);
static_assert(offsetof(ZGB_CBziDisp, jointSwitchLimit) == 32);
static_assert(offsetof(ZGB_CBziDisp, hideClearance) == 0);
static_assert(offsetof(ZGB_CBziDisp, jointSwitchOn) == 38);
static_assert(offsetof(ZGB_CBziDisp, hideLineKind) == 36);
static_assert(offsetof(ZGB_CBziDisp, jointFamilySmall) == 40);
static_assert(offsetof(ZGB_CBziDisp, jointFamilyLarge) == 45);

// Rounding and hopper block (112 bytes), at 33600.
struct ZGB_CMarume {
  uint8_t reserved0[4];
  int16_t rectThreshold;       // 4 (33604): width/height step threshold
  uint8_t reserved6[4];
  int16_t roundThreshold1;     // 10 (33610)
  int16_t roundThreshold2;     // 12 (33612)
  uint8_t reserved14[2];
  int16_t rectStepBelow;       // 16 (33616): width/height step below the threshold
  int16_t rectStepFrom;        // 18 (33618): step at or above the threshold
  uint8_t reserved20[2];
  int16_t roundStep1;          // 22 (33622): diameter step below threshold 1
  int16_t roundStep2;          // 24 (33624): from threshold 1 to below threshold 2
  int16_t roundStep3;          // 26 (33626): at or above threshold 2
  uint8_t reserved28[4];
  uint8_t transByLength;       // 32 (33632): 1 = transitions by L dimension, 0 by taper angle
  uint8_t reserved33[15];
  int16_t transLength[7];      // 48 (33648): L1..L7 for size differences up to 150 ... above 400
  uint8_t reserved62[18];
  int16_t transLengthRound;    // 80 (33680): L8, rectangular-to-round transition length
  int16_t transAngle;          // 82 (33682): taper angle in degrees
  uint8_t reserved84[28];
};
static_assert(sizeof(ZGB_CMarume) == 112);
static_assert(offsetof(ZGB_CMarume, rectThreshold) == 4);
static_assert(offsetof(ZGB_CMarume, roundThreshold1) == 10);
static_assert(offsetof(ZGB_CMarume, roundThreshold2) == 12);
static_assert(offsetof(ZGB_CMarume, rectStepBelow) == 16);
static_assert(offsetof(ZGB_CMarume, rectStepFrom) == 18);
static_assert(offsetof(ZGB_CMarume, roundStep1) == 22);
static_assert(offsetof(ZGB_CMarume, roundStep3) == 26);
static_assert(offsetof(ZGB_CMarume, transByLength) == 32);
static_assert(offsetof(ZGB_CMarume, transLength) == 48);
static_assert(offsetof(ZGB_CMarume, transLengthRound) == 80);
static_assert(offsetof(ZGB_CMarume, transAngle) == 82);

// General settings block (280 bytes), at 33720.
struct ZGB_CGeneral {
  uint8_t reserved0[16];
  // Line form of each member kind for the seven scale bands (0 by the band's boundary size,
  // 1 single line, 2 double line).
  uint8_t formRect[7];         // 16 (33736): rectangular ducts
  uint8_t formRound[7];        // 23 (33743): round ducts
  uint8_t formPipe[7];         // 30 (33750): pipes
  uint8_t reserved37[11];
  uint8_t rectElbow;           // 48 (33768): 90-degree elbow of rectangular ducts
  char elbowKinds[47];         // 49 (33769): 9-byte kind strings, entry i at 49 + 9 i
  uint8_t rectTakeOff;         // 96 (33816): branch method of rectangular ducts (0, 1, 2)
  uint8_t roundTakeOff;        // 97 (33817): take-off of round ducts (0, 1, 2)
  uint8_t pipeElbow;           // 98 (33818): pipe elbow form (0 long, else short)
  uint8_t pipeTee;             // 99 (33819): form of pipe tees
  uint8_t drainElbow;          // 100 (33820)
  uint8_t drainBranch;         // 101 (33821)
  uint8_t bokiOn;              // 102 (33822): annotation on (linked annotation drawing); the
                               // settings pages call it the single-line usage symbol (0 none,
                               // 1 temporary display, 2 main display)
  uint8_t riseDropSymbol;      // 103 (33823): rise/drop text
  uint8_t reserved104[11];
  uint8_t flowUnitStyle;       // 115 (33835): display units (1 CMH and mmAq, 0 m3/h and Pa)
  uint8_t rectWOnly;           // 116
  uint8_t levelPriority;       // 117
  uint8_t usageLock;           // 118 (33838): 1 = the usage is not chosen when drawing (the
                               // usage lists are locked to the first usage); 0 = it is chosen
  uint8_t usageFromMember;     // 119 (33839): 1 = members do not take the usage of the
                               // equipment and members they join (the route panel keeps its
                               // own); 0 = they take it
  uint8_t bokiMode;            // 120 (33840): annotation display mode 0 none, 1 temporary
                               // display, 2 main display
  uint8_t layerByUsage;        // 121
  uint8_t reserved122[22];
  uint8_t sizePriority;        // 144
  uint8_t divideStraight;      // 145 (33865)
  int16_t stdLenRect;          // 146 (33866): standard straight length of rectangular ducts
  int16_t stdLenRound;         // 148 (33868): of round ducts
  int16_t stdLenPipe;          // 150 (33870): of pipes
  uint8_t pipeLenFromMaster;   // 152 (33872)
  int8_t sizeFlagRect;         // 153 (33873): size-change flag of rectangular ducts
  int8_t sizeFlagPipe;         // 154 (33874): size-change flag of pipes
  uint8_t reserved155[5];
  uint8_t byte160;             // 160 (33880)
  uint8_t byte161;             // 161 (33881)
  uint8_t byte162;             // 162 (33882)
  uint8_t reserved163[13];
  int16_t curveRectThreshold;  // 176
  int16_t curveRoundThreshold; // 178
  uint8_t reserved180[12];
  double curveRectBelow;       // 192
  double curveRectFrom;        // 200
  double curveRoundBelow;      // 208
  double curveRoundFrom;       // 216
  uint8_t reserved224[16];
  uint16_t levelStep;          // 240 (33960): level pitch
  uint8_t levelStepOn;         // 242 (33962): 1 = the level pitch is used, 0 the coordinate rounding
  uint8_t interSheet;          // 243 (33963): inter-sheet connection on
  uint8_t reserved244[28];
  uint8_t machineRoomBranch;   // 272 (33992): machine-room tee codes on (1)
  uint8_t machineRoomTee;      // 273 (33993)
  uint8_t reserved274[6];
};
static_assert(sizeof(ZGB_CGeneral) == 280);
static_assert(offsetof(ZGB_CGeneral, formRect) == 16);
static_assert(offsetof(ZGB_CGeneral, formRound) == 23);
static_assert(offsetof(ZGB_CGeneral, formPipe) == 30);
static_assert(offsetof(ZGB_CGeneral, rectElbow) == 48);
static_assert(offsetof(ZGB_CGeneral, elbowKinds) == 49);
static_assert(offsetof(ZGB_CGeneral, rectTakeOff) == 96);
static_assert(offsetof(ZGB_CGeneral, roundTakeOff) == 97);
static_assert(offsetof(ZGB_CGeneral, pipeElbow) == 98);
static_assert(offsetof(ZGB_CGeneral, pipeTee) == 99);
static_assert(offsetof(ZGB_CGeneral, drainElbow) == 100);
static_assert(offsetof(ZGB_CGeneral, drainBranch) == 101);
static_assert(offsetof(ZGB_CGeneral, riseDropSymbol) == 103);
static_assert(offsetof(ZGB_CGeneral, flowUnitStyle) == 115);
static_assert(offsetof(ZGB_CGeneral, rectWOnly) == 116);
static_assert(offsetof(ZGB_CGeneral, levelPriority) == 117);
static_assert(offsetof(ZGB_CGeneral, usageFromMember) == 119);
static_assert(offsetof(ZGB_CGeneral, layerByUsage) == 121);
static_assert(offsetof(ZGB_CGeneral, sizePriority) == 144);
static_assert(offsetof(ZGB_CGeneral, divideStraight) == 145);
static_assert(offsetof(ZGB_CGeneral, stdLenRound) == 148);
static_assert(offsetof(ZGB_CGeneral, stdLenPipe) == 150);
static_assert(offsetof(ZGB_CGeneral, pipeLenFromMaster) == 152);
static_assert(offsetof(ZGB_CGeneral, sizeFlagRect) == 153);
static_assert(offsetof(ZGB_CGeneral, curveRectThreshold) == 176);
static_assert(offsetof(ZGB_CGeneral, curveRoundThreshold) == 178);
static_assert(offsetof(ZGB_CGeneral, curveRectFrom) == 200);
static_assert(offsetof(ZGB_CGeneral, curveRoundBelow) == 208);
static_assert(offsetof(ZGB_CGeneral, curveRoundFrom) == 216);
static_assert(offsetof(ZGB_CGeneral, machineRoomTee) == 273);
static_assert(offsetof(ZGB_CGeneral, bokiOn) == 102);
static_assert(offsetof(ZGB_CGeneral, usageLock) == 118);
static_assert(offsetof(ZGB_CGeneral, bokiMode) == 120);
static_assert(offsetof(ZGB_CGeneral, stdLenRect) == 146);
static_assert(offsetof(ZGB_CGeneral, sizeFlagPipe) == 154);
static_assert(offsetof(ZGB_CGeneral, curveRectBelow) == 192);
static_assert(offsetof(ZGB_CGeneral, levelStep) == 240);
static_assert(offsetof(ZGB_CGeneral, levelStepOn) == 242);
static_assert(offsetof(ZGB_CGeneral, interSheet) == 243);
static_assert(offsetof(ZGB_CGeneral, machineRoomBranch) == 272);

// One band of the per-scale table (192 bytes).
struct ZGB_CScaleRow {
  int16_t scale;               // 0: the band's scale denominator N (1/N)
  int16_t pipeBoundary;        // 2
  uint8_t pipeSymbol;          // 4: display of the pipe single-line symbol (0 real size, 2
                               // fixed); the route library reads it as the small-pipe
                               // single-line flag of pipes
  uint8_t rectSymbol;          // 5: display of the rectangular duct symbol
  uint8_t roundSymbol;         // 6: display of the round duct symbol
  uint8_t pipeSymbol2;         // 7: second copy of the pipe symbol display, written with 4; the
                               // route library reads it as the flag of drain-screw pipes
  double pipeSymbolHalfA;      // 8: pipe symbol A divided by 2
  double ductBendRadius;       // 16: bend radius of single-line ducts
  double pipeSymbolB;          // 24
  double pipeSymbolA;          // 32: the single-line symbol size of pipes
  double rectSymbolB;          // 40
  double rectSymbolC;          // 48
  double rectSymbolA;          // 56: the single-line symbol size of rectangular ducts
  double roundSymbolB;         // 64
  double roundSymbolA;         // 72: the single-line symbol size of round ducts
  uint8_t reserved80[16];      // 80: cleared whenever the pipe symbol is stored
  double flangeWidth;          // 96: read by the branch builders as the transition allowance
  int16_t rectBoundary;        // 104
  int16_t roundBoundary;       // 106
  uint8_t noFlange;            // 108
  uint8_t reserved109;
  uint8_t noSingleReducer;     // 110
  uint8_t reserved111[17];
  double bandValue;            // 128: the band's value that the record set-up reads
  double takeOutLength;        // 136: refrigerant take-out length on paper (mm): how far a branch
                               // on a pipe lies from its free end, and the stub out of a unit's tap
  uint8_t reserved144[48];
};
static_assert(sizeof(ZGB_CScaleRow) == 192);
static_assert(offsetof(ZGB_CScaleRow, bandValue) == 128);
static_assert(offsetof(ZGB_CScaleRow, takeOutLength) == 136);
static_assert(offsetof(ZGB_CScaleRow, pipeBoundary) == 2);
static_assert(offsetof(ZGB_CScaleRow, pipeSymbol) == 4);
static_assert(offsetof(ZGB_CScaleRow, rectSymbol) == 5);
static_assert(offsetof(ZGB_CScaleRow, roundSymbol) == 6);
static_assert(offsetof(ZGB_CScaleRow, pipeSymbol2) == 7);
static_assert(offsetof(ZGB_CScaleRow, pipeSymbolHalfA) == 8);
static_assert(offsetof(ZGB_CScaleRow, ductBendRadius) == 16);
static_assert(offsetof(ZGB_CScaleRow, pipeSymbolB) == 24);
static_assert(offsetof(ZGB_CScaleRow, pipeSymbolA) == 32);
static_assert(offsetof(ZGB_CScaleRow, rectSymbolB) == 40);
static_assert(offsetof(ZGB_CScaleRow, rectSymbolC) == 48);
static_assert(offsetof(ZGB_CScaleRow, rectSymbolA) == 56);
static_assert(offsetof(ZGB_CScaleRow, roundSymbolB) == 64);
static_assert(offsetof(ZGB_CScaleRow, roundSymbolA) == 72);
static_assert(offsetof(ZGB_CScaleRow, flangeWidth) == 96);
static_assert(offsetof(ZGB_CScaleRow, rectBoundary) == 104);
static_assert(offsetof(ZGB_CScaleRow, roundBoundary) == 106);
static_assert(offsetof(ZGB_CScaleRow, noFlange) == 108);
static_assert(offsetof(ZGB_CScaleRow, noSingleReducer) == 110);

// Refrigerant settings (64 bytes), at 18640: which fitting a refrigerant run branches with.
class ZGB_CReibai {
 public:
  // Branch division: 0 branch 1 (long tee), 1 branch 2 (short tee), 2 the user's branch kit.
  uint8_t GetBunkiKbn() const { return bunkiKbn; }
  void SetBunkiKbn(uint8_t kbn) { bunkiKbn = kbn; }

  // The branch kit that division 2 places: its component code and the component file, "<library
  // folder>\<library>.NCP" (the folder is the parts-library location given, the SUBSET folder of
  // the current equipment's common data when none is given). 0 found, 255 when no kit is named
  // or the library is no plain file name (a folder separator, a drive or a dot in it).
  uint8_t GetBunkInfo(const char* library, std::string* name, std::string* file, int reserved) const;
  // The system's own branch kit, taken when the named one cannot be found: the component
  // "REIBAI-BK1" of the component file "SUBSET\REIBAIBK.NCP" of the current equipment's common data.
  static void GetBunkInfoSysComp(std::string* name, std::string* file);
  void SetBunkInfo(const char* code, const char* library);
  // The user's branch kit one field at a time: its component code (at most 15 bytes) and the key
  // code of the library that holds it (at most 10 bytes); a longer text is cut.
  std::string GetCompCode() const;
  void SetCompCode(const char* code);
  std::string GetStockKeyCode() const;
  void SetStockKeyCode(const char* library);

  uint8_t bunkiKbn;            // 0
  char kitCode[16];            // 1: component code of the branch kit (a new drawing names the system's)
  char kitLibrary[11];         // 17: library of its component file
  uint8_t reserved28[36];
};
constexpr const char* ZGB_REIBAI_SYS_KIT = "REIBAI-BK1";
constexpr const char* ZGB_REIBAI_SYS_KIT_LIBRARY = "REIBAIBK";
static_assert(sizeof(ZGB_CReibai) == 64);

// The initial settings of a drawing.
struct ZGB_CShoki {
  ZGB_CPipeYoto pipeYoto[60];          // 0
  uint8_t pipeYotoEx[60][32];          // 12960
  ZGB_CDuctYoto ductYoto[20];          // 14880
  uint8_t ductYotoEx[5][144];          // 17920
  ZGB_CReibai reibai;                  // 18640
  uint8_t block18704[12736];           // 18704
  ZGB_CCompColorWidth compColorWidth;  // 31440: equipment colours and widths
  uint8_t colour[1456];                // 31936
  ZGB_CBziDisp bziDisp;                // 33392
  ZGB_CMarume marume;                  // 33600
  uint8_t reserved33712[8];
  ZGB_CGeneral general;                // 33720
  uint8_t reserved34000[64];
  ZGB_CScaleRow scaleRows[7];          // 34064
  uint8_t bokiKinds[6];                // 35408
  uint8_t bokiIchiHoji;                // 35414: 1 annotations keep their places when a member
                                       // changes (they are made again where they stood)
  uint8_t reserved35415[8];
  char levelRefName[7];                // 35423
  uint8_t heightRef;                   // 35430
  uint8_t insenMode;                   // 35431: hidden-line mode, 1 on (zgb_insen.cpp)
  uint8_t reserved35432[8];

  // Index of the display-scale band of a scale denominator: the first band whose denominator is
  // not below it; 7 when the scale lies beyond the last band.
  int GetShowScaleFract(double scaleDen) const;
  // Index of the display-scale band of a scale ratio (a sheet's scale as a fraction: 1/50 for
  // 1:50): the band of its denominator; 7 for a ratio not above 0 or a scale beyond the last band.
  int GetShowScaleRat(double ratio) const;
  // The refrigerant take-out length on paper (mm) of the display-scale band of a scale
  // denominator (the last band for a scale beyond it); a band that holds no length between 0 and
  // 1000 (a drawing saved before the table had one) gives the default.
  double GetTakeOutLength(double scaleDen) const;
  // Fills the block with the defaults of a new drawing.
  void SetDefaults();
  // The hidden-line mode of the drawing: 1 the design drawing's hidden lines are drawn as hidden,
  // 0 off (a new drawing's mode); any other byte a drawing was saved with reads as 0.
  int GetInsenMode() const;
  void SetInsenMode(int mode);
  // The style a stretch of a member given the hidden-line style (the hidden-line command's stretch
  // or whole member) is drawn in. Its line type: the drawing's hidden line type
  // (B_CIfLineType::Hidden) when the member display block's line-kind byte is 1 (a new drawing's),
  // else the dashed font 97. Its width and colour follow the hidden-line settings (zgb_hideset.h):
  // mode 0, the normal width 0 and the undefined colour (the figure keeps its own) where hidden
  // lines keep their figure's width or colour (a new drawing's), else mode 2 with the width or
  // colour the settings give hidden lines. zgb_hideset.cpp.
  int16_t GetHideLineType() const;
  int GetHideLineWidth(int16_t* width) const;
  int GetHideLineColor(uint32_t* color) const;
  // Whether the drawing holds annotation positions fixed: non-zero when it does (a new drawing's
  // annotations follow their members).
  int IsBokiIchiHoji() const { return bokiIchiHoji != 0 ? 1 : 0; }
  // The layer of the member pictures of a layer code (2 the rectangular-duct parts, 4 the
  // refrigerant parts, 5 the sheath and flexible pipe parts: zgb_dyotokro.h) in the initial
  // settings of a drawing: the layer the settings name for the code when the drawing has it,
  // else `layer`. zgb_dyotokro.cpp.
  static int32_t GetDyotoKroLayer(BGB_CZum* zum, int32_t layer, int code);
};

constexpr size_t ZGB_SHOKI_SIZE = 35440;
// The refrigerant take-out length on paper of a new drawing's display-scale bands (mm): 200 in
// the drawing at 1:50.
constexpr double ZGB_TAKE_OUT_LENGTH = 4.0;
constexpr int ZGB_PIPE_YOTO_COUNT = 60;
constexpr int ZGB_DUCT_YOTO_COUNT = 20;
constexpr size_t ZGB_OFS_PIPE_YOTO = 0;
constexpr size_t ZGB_OFS_DUCT_YOTO = 14880;
constexpr size_t ZGB_OFS_REIBAI = 18640;
constexpr size_t ZGB_OFS_BZI_DISP = 33392;
constexpr size_t ZGB_OFS_JOINT_SWITCH_LIMIT = 33424;
constexpr size_t ZGB_OFS_JOINT_SWITCH_ON = 33430;
constexpr size_t ZGB_OFS_JOINT_FAMILY_SMALL = 33432;
constexpr size_t ZGB_OFS_JOINT_FAMILY_LARGE = 33437;
constexpr size_t ZGB_OFS_MARUME = 33600;
constexpr size_t ZGB_OFS_RECT_THRESHOLD = 33604;
constexpr size_t ZGB_OFS_ROUND_THRESHOLD1 = 33610;
constexpr size_t ZGB_OFS_ROUND_THRESHOLD2 = 33612;
constexpr size_t ZGB_OFS_RECT_STEP_BELOW = 33616;
constexpr size_t ZGB_OFS_RECT_STEP_FROM = 33618;
constexpr size_t ZGB_OFS_ROUND_STEP1 = 33622;
constexpr size_t ZGB_OFS_ROUND_STEP2 = 33624;
constexpr size_t ZGB_OFS_ROUND_STEP3 = 33626;
constexpr size_t ZGB_OFS_TRANS_BY_LENGTH = 33632;
constexpr size_t ZGB_OFS_TRANS_LENGTHS = 33648;
constexpr size_t ZGB_OFS_TRANS_LENGTH_ROUND = 33680;
constexpr size_t ZGB_OFS_TRANS_ANGLE = 33682;
constexpr size_t ZGB_OFS_GENERAL = 33720;
constexpr size_t ZGB_OFS_RECT_ELBOW = 33768;
constexpr size_t ZGB_OFS_ELBOW_KINDS = 33769;
constexpr size_t ZGB_OFS_RECT_TAKEOFF = 33816;
constexpr size_t ZGB_OFS_ROUND_TAKEOFF = 33817;
constexpr size_t ZGB_OFS_PIPE_ELBOW = 33818;
constexpr size_t ZGB_OFS_PIPE_TEE = 33819;
constexpr size_t ZGB_OFS_DRAIN_ELBOW = 33820;
constexpr size_t ZGB_OFS_DRAIN_BRANCH = 33821;
constexpr size_t ZGB_OFS_BOKI_ON = 33822;
constexpr size_t ZGB_OFS_RISE_DROP_TEXT = 33823;
constexpr size_t ZGB_OFS_FLOW_UNIT = 33835;
// The unit-display flag of the rise/drop size texts (1: a placeholder size carries its unit,
// "---φ" or "---A"), as the size texts read it; in the layout of this block the byte is the sixth
// of the level reference name (levelRefName at 35423), which a name of up to five characters
// leaves 0.
constexpr size_t ZGB_OFS_UPDN_UNIT_FLAG = 35428;
constexpr size_t ZGB_OFS_USAGE_LOCK = 33838;
constexpr size_t ZGB_OFS_USAGE_FROM_MEMBER = 33839;
constexpr size_t ZGB_OFS_BOKI_MODE = 33840;
constexpr size_t ZGB_OFS_DIVIDE_STRAIGHT = 33865;
constexpr size_t ZGB_OFS_STD_LEN_RECT = 33866;
constexpr size_t ZGB_OFS_STD_LEN_ROUND = 33868;
constexpr size_t ZGB_OFS_STD_LEN_PIPE = 33870;
constexpr size_t ZGB_OFS_PIPE_LEN_FROM_MASTER = 33872;
constexpr size_t ZGB_OFS_SIZE_FLAG_RECT = 33873;
constexpr size_t ZGB_OFS_SIZE_FLAG_PIPE = 33874;
constexpr size_t ZGB_OFS_LEVEL_STEP = 33960;
constexpr size_t ZGB_OFS_LEVEL_STEP_ON = 33962;
constexpr size_t ZGB_OFS_INTER_SHEET = 33963;
constexpr size_t ZGB_OFS_MACHINE_ROOM_BRANCH = 33992;
constexpr size_t ZGB_OFS_MACHINE_ROOM_TEE = 33993;
constexpr size_t ZGB_OFS_SCALE_ROWS = 34064;
constexpr size_t ZGB_SCALE_ROW_SIZE = 192;
constexpr size_t ZGB_OFS_BOKI_KINDS = 35408;
constexpr size_t ZGB_OFS_LEVEL_REF_NAME = 35423;
constexpr size_t ZGB_OFS_HEIGHT_REF = 35430;

static_assert(sizeof(ZGB_CShoki) == ZGB_SHOKI_SIZE);
static_assert(offsetof(ZGB_CShoki, ductYoto) == ZGB_OFS_DUCT_YOTO);
static_assert(offsetof(ZGB_CShoki, reibai) == ZGB_OFS_REIBAI);
static_assert(offsetof(ZGB_CShoki, bziDisp) == ZGB_OFS_BZI_DISP);
static_assert(offsetof(ZGB_CShoki, bziDisp.hideClearance) == 0x8270 && offsetof(ZGB_CShoki, bziDisp.hideClearance[1]) == 0x8278);
static_assert(offsetof(ZGB_CShoki, compColorWidth) == 31440);
static_assert(offsetof(ZGB_CShoki, bziDisp.jointSwitchLimit) == ZGB_OFS_JOINT_SWITCH_LIMIT);
static_assert(offsetof(ZGB_CShoki, bziDisp.jointSwitchOn) == ZGB_OFS_JOINT_SWITCH_ON);
static_assert(offsetof(ZGB_CShoki, bziDisp.jointFamilySmall) == ZGB_OFS_JOINT_FAMILY_SMALL);
static_assert(offsetof(ZGB_CShoki, bziDisp.jointFamilyLarge) == ZGB_OFS_JOINT_FAMILY_LARGE);
static_assert(offsetof(ZGB_CShoki, marume) == ZGB_OFS_MARUME);
static_assert(offsetof(ZGB_CShoki, marume.rectThreshold) == ZGB_OFS_RECT_THRESHOLD);
static_assert(offsetof(ZGB_CShoki, marume.roundThreshold1) == ZGB_OFS_ROUND_THRESHOLD1);
static_assert(offsetof(ZGB_CShoki, marume.roundThreshold2) == ZGB_OFS_ROUND_THRESHOLD2);
static_assert(offsetof(ZGB_CShoki, marume.rectStepBelow) == ZGB_OFS_RECT_STEP_BELOW);
static_assert(offsetof(ZGB_CShoki, marume.rectStepFrom) == ZGB_OFS_RECT_STEP_FROM);
static_assert(offsetof(ZGB_CShoki, marume.roundStep1) == ZGB_OFS_ROUND_STEP1);
static_assert(offsetof(ZGB_CShoki, marume.roundStep2) == ZGB_OFS_ROUND_STEP2);
static_assert(offsetof(ZGB_CShoki, marume.roundStep3) == ZGB_OFS_ROUND_STEP3);
static_assert(offsetof(ZGB_CShoki, marume.transByLength) == ZGB_OFS_TRANS_BY_LENGTH);
static_assert(offsetof(ZGB_CShoki, marume.transLength) == ZGB_OFS_TRANS_LENGTHS);
static_assert(offsetof(ZGB_CShoki, marume.transLengthRound) == ZGB_OFS_TRANS_LENGTH_ROUND);
static_assert(offsetof(ZGB_CShoki, marume.transAngle) == ZGB_OFS_TRANS_ANGLE);
static_assert(offsetof(ZGB_CShoki, general) == ZGB_OFS_GENERAL);
static_assert(offsetof(ZGB_CShoki, general.rectElbow) == ZGB_OFS_RECT_ELBOW);
static_assert(offsetof(ZGB_CShoki, general.elbowKinds) == ZGB_OFS_ELBOW_KINDS);
static_assert(offsetof(ZGB_CShoki, general.rectTakeOff) == ZGB_OFS_RECT_TAKEOFF);
static_assert(offsetof(ZGB_CShoki, general.roundTakeOff) == ZGB_OFS_ROUND_TAKEOFF);
static_assert(offsetof(ZGB_CShoki, general.pipeElbow) == ZGB_OFS_PIPE_ELBOW);
static_assert(offsetof(ZGB_CShoki, general.pipeTee) == ZGB_OFS_PIPE_TEE);
static_assert(offsetof(ZGB_CShoki, general.drainElbow) == ZGB_OFS_DRAIN_ELBOW);
static_assert(offsetof(ZGB_CShoki, general.drainBranch) == ZGB_OFS_DRAIN_BRANCH);
static_assert(offsetof(ZGB_CShoki, general.bokiOn) == ZGB_OFS_BOKI_ON);
static_assert(offsetof(ZGB_CShoki, general.riseDropSymbol) == ZGB_OFS_RISE_DROP_TEXT);
static_assert(offsetof(ZGB_CShoki, general.flowUnitStyle) == ZGB_OFS_FLOW_UNIT);
static_assert(offsetof(ZGB_CShoki, general.usageLock) == ZGB_OFS_USAGE_LOCK);
static_assert(offsetof(ZGB_CShoki, general.usageFromMember) == ZGB_OFS_USAGE_FROM_MEMBER);
static_assert(offsetof(ZGB_CShoki, general.bokiMode) == ZGB_OFS_BOKI_MODE);
static_assert(offsetof(ZGB_CShoki, general.divideStraight) == ZGB_OFS_DIVIDE_STRAIGHT);
static_assert(offsetof(ZGB_CShoki, general.stdLenRect) == ZGB_OFS_STD_LEN_RECT);
static_assert(offsetof(ZGB_CShoki, general.stdLenRound) == ZGB_OFS_STD_LEN_ROUND);
static_assert(offsetof(ZGB_CShoki, general.stdLenPipe) == ZGB_OFS_STD_LEN_PIPE);
static_assert(offsetof(ZGB_CShoki, general.pipeLenFromMaster) == ZGB_OFS_PIPE_LEN_FROM_MASTER);
static_assert(offsetof(ZGB_CShoki, general.sizeFlagRect) == ZGB_OFS_SIZE_FLAG_RECT);
static_assert(offsetof(ZGB_CShoki, general.sizeFlagPipe) == ZGB_OFS_SIZE_FLAG_PIPE);
static_assert(offsetof(ZGB_CShoki, general.levelStep) == ZGB_OFS_LEVEL_STEP);
static_assert(offsetof(ZGB_CShoki, general.levelStepOn) == ZGB_OFS_LEVEL_STEP_ON);
static_assert(offsetof(ZGB_CShoki, general.interSheet) == ZGB_OFS_INTER_SHEET);
static_assert(offsetof(ZGB_CShoki, general.machineRoomBranch) == ZGB_OFS_MACHINE_ROOM_BRANCH);
static_assert(offsetof(ZGB_CShoki, general.machineRoomTee) == ZGB_OFS_MACHINE_ROOM_TEE);
static_assert(offsetof(ZGB_CShoki, scaleRows) == ZGB_OFS_SCALE_ROWS);
static_assert(offsetof(ZGB_CShoki, scaleRows[0].flangeWidth) == 34160);
// The places the route library reads, by the absolute positions its readings give.
static_assert(offsetof(ZGB_CShoki, pipeYoto[0].code) == 29 && offsetof(ZGB_CShoki, pipeYoto[1]) == 216);
static_assert(offsetof(ZGB_CShoki, ductYoto[0].code) == 14909 && offsetof(ZGB_CShoki, ductYoto[0].inUse) == 14917);
static_assert(offsetof(ZGB_CShoki, ductYoto[1]) == 14880 + 152);
static_assert(offsetof(ZGB_CShoki, general.formRect) == 33736);
static_assert(offsetof(ZGB_CShoki, general.formRound) == 33743);
static_assert(offsetof(ZGB_CShoki, general.formPipe) == 33750);
static_assert(offsetof(ZGB_CShoki, scaleRows[0].pipeBoundary) == 34066);
static_assert(offsetof(ZGB_CShoki, scaleRows[0].pipeSymbol) == 34068);
static_assert(offsetof(ZGB_CShoki, scaleRows[0].pipeSymbol2) == 34071);
static_assert(offsetof(ZGB_CShoki, scaleRows[0].pipeSymbolA) == 34096);
static_assert(offsetof(ZGB_CShoki, scaleRows[0].rectSymbolA) == 34120);
static_assert(offsetof(ZGB_CShoki, scaleRows[0].roundSymbolA) == 34136);
static_assert(offsetof(ZGB_CShoki, scaleRows[0].rectBoundary) == 34168);
static_assert(offsetof(ZGB_CShoki, scaleRows[0].roundBoundary) == 34170);
static_assert(offsetof(ZGB_CShoki, scaleRows[1]) == 34064 + ZGB_SCALE_ROW_SIZE);
static_assert(offsetof(ZGB_CShoki, bokiKinds) == ZGB_OFS_BOKI_KINDS);
static_assert(offsetof(ZGB_CShoki, levelRefName) == ZGB_OFS_LEVEL_REF_NAME);
static_assert(offsetof(ZGB_CShoki, heightRef) == ZGB_OFS_HEIGHT_REF);

// The drawing-global record of the part engine: an engine header of 520 bytes, then the initial
// settings of the drawing (first record) or of its sanitary figures (second record, figure kind
// 0x600).
struct ZGB_CZZumGbl {
  uint8_t header[520];
  ZGB_CShoki shoki;
};
static_assert(offsetof(ZGB_CZZumGbl, shoki) == 520);

// The two drawing-global records of a drawing.
struct ZGB_CZZumGblPair {
  ZGB_CZZumGbl* first;
  ZGB_CZZumGbl* second;
};

// codekit's system record.
class ZGB_CSys {
 public:
  // The initial settings of a drawing (the first drawing-global record's block); a drawing that
  // has none yet gets the defaults of a new drawing. Null for a null drawing.
  ZGB_CShoki* GetShoki(BGB_CZum* zum);
  // The drawing's initial settings become `record` and the drawing counts as changed (its file
  // keeps them); nothing for a null drawing.
  void SetShoki(const ZGB_CShoki& record, BGB_CZum* zum);
  // The settings of an equipment kind (5 air conditioning, 6 sanitary); null for other kinds.
  ZGB_CShoki* GetShokiEqup(int equipKind);
  // The block of a figure kind in a drawing: kind 0x600 the second record, others the first.
  ZGB_CShoki* GetShokiFigEqup(uint32_t figKind, BGB_CZum* zum);
  // The drawing's two global records; null for a null drawing.
  ZGB_CZZumGblPair* GetZZumGbl(BGB_CZum* zum, int reserved);
  // Drops the records of a drawing that is gone. A drawing of the database that replaced a
  // closed one at the same address starts from the defaults even without this call.
  void ForgetDrawing(BGB_CZum* zum);

  // Whether members on sheet `a` may be joined with members on sheet `b`: always for the same
  // sheet; for two sheets of one drawing when the inter-sheet connection mode is not 0 (the
  // stand-in drawing has no hidden sheets, so modes 1 to 3 join every pair of its sheets); never
  // for sheets of different drawings or a missing sheet. 1 when joinable, else 0 with the
  // reason (ZGB_SHEET_LINK_* bits) in `reason` when it is given; `reason` is 0 on success.
  int IsSheetConnect(BGB_CSheet* a, BGB_CSheet* b, int* reason = nullptr) const;

  int32_t statusWord = 0;   // the route steps keep it at 1 while they run
  // Inter-sheet connection mode: 0 no connection, 1 members of the edited sheets, 2 connect
  // across sheets, 3 every sheet (edited, shown and hidden). A started host connects (2).
  int32_t sheetConnectMode = 2;
};
// Reasons of a refused inter-sheet connection.
constexpr int ZGB_SHEET_LINK_OFF = 1;            // the connection mode is 0
constexpr int ZGB_SHEET_LINK_NOT_JOINABLE = 2;   // different drawings, or a sheet is missing
extern ZGB_CSys ZGB_sCSys;

// The name of a usage classification code: the name of the first usage row of the current
// drawing's settings (pipe rows, or duct rows) that carries the code, CP932, cut to the buffer
// without splitting a character. 1 when a row carries it; otherwise 0 and an empty text.
int zflGetPipeShokBunruiName(int16_t code, char* out, int size);
int zflGetDuctShokBunruiName(int16_t code, char* out, int size);
