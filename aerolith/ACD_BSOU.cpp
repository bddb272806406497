// The insertion sheet "挿入部材" and its pages (see ACD_BSOU.h).
#include "ACD_BSOU.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "acl_flange.h"
#include "aif_dmphdl.h"
#include "ACC_SizeSpin.h"
#include "bzicreate.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "member_msgs.h"
#include "ventui.h"

// Lets the user pick a part to insert, on tabbed pages for rectangular duct, round duct and pipe,
// and turns the choice into a part code or a figure name with its flags. Constant tables hold the
// choices; a page keeps the chosen positions as plain indexes into them, and its Refresh derives
// the length, the enabled controls and the picture from those. The sheet keeps one page window at
// a time: leaving a page reads its controls into its members, destroys the window and hands the
// shared choices to the next page. Lengths live in global tables that outlast the dialog, and a
// typed length gets there only through StoreLsun.
int32_t acdSounyuLsunKaku[15] = {300, 350, 350, 350, 300, 300, 350, 350, 300, 300, 300, 300, 350, 1000, 1000};
// Entries 0 to 9 follow the damper rows of the round page, and 10 and 11 are its VAV and CAV.
// ACD_BziSounyu_Maru::LsunIndex holds this mapping, so a row put in between shifts the lengths of
// those after it.
int32_t acdSounyuLsunMaru[14] = {300, 350, 350, 350, 300, 300, 350, 350, 300, 300, 500, 500, 260, 400};
// Entries 0 to 8 belong to the flexible joints and 9 to the drain joint, as
// ACD_BziSounyu_Pipe::LsunIndex assigns them. Only some rows have an entry, so the position here
// is not the row number.
int32_t acdSounyuLsunPipe[12] = {200, 200, 200, 200, 200, 200, 200, 100, 100, 300, 260, 300};

namespace {

using K = ADL_CtlKind;

// ---- the choice tables ---------------------------------------------------------------------

enum : uint32_t {
  // Each bit stands for one value of one record field, so the flags of a class and of its row can
  // be joined with | before applyFlags writes them out.
  kF1 = 1u << 0, kF65 = 1u << 1, kJoint = 1u << 2, kLsun = 1u << 3, kMount = 1u << 4, kAngle = 1u << 5,
  kTap = 1u << 6, kAngleTap = 1u << 7, kRoof = 1u << 8, kVent = 1u << 9, kEndA = 1u << 10, kEndB = 1u << 11,
  kEnd1 = 1u << 12, kEnd2 = 1u << 13, kFan = 1u << 14,
};
// The three end flags that the vent caps and pipe hoods of the round page share.
constexpr uint32_t kE = kEndA | kEnd2 | kEndB;

// One choice of the last list. A class whose single row has an empty text still yields that row's
// code, but its list is disabled (see hasRows).
struct Row {
  const char* text;   // empty: the class has no rows of its own
  const char* code;
  uint32_t flags;
};
// A group of rows. Its flags hold for each of its rows and are joined with the row's own, so a
// flag belongs here only when no row must go without it.
struct Class {
  const char* text;   // null: the item has no classes
  // The row the pipe page selects when the class is entered; the duct pages start at row 0
  // instead.
  int defaultRow;
  uint32_t flags;
  std::vector<Row> rows;
};
// One entry of the item list. An item leads either to a part code through its classes and rows, or
// to a fixed figure. The valve units have neither here, since their figure name is built from the
// chosen size pair.
struct Item {
  const char* text;
  std::vector<Class> classes;
  const char* figure = nullptr;   // a figure instead of a part code (the list is disabled)
  // What GetSounyuCode answers for an item with a figure. Items that lead to a part code answer
  // ACD_SOUNYU_CODE without looking here.
  int result = 0;
};

// Fields are only set, never reset, so the record has to be cleared beforehand. Where two flags
// share a field the later line wins: kF65 over kF1, and kEnd2 over kEnd1. The angle type of 定水位弁,
// for example, joins kF65 of its class with kAngleTap of its row and gets bFlange 65 and bAngleTap
// 1.
void applyFlags(uint32_t f, tagACD_SounyuBziCode* rec) {
  if (f & kF1) rec->bFlange = 1;
  if (f & kF65) rec->bFlange = 65;
  if (f & kJoint) rec->bJointKind = 1;
  if (f & kLsun) rec->bLsun = 1;
  if (f & kMount) rec->bMountKind = 1;
  if (f & kAngle) rec->bAngle = 1;
  if (f & kTap) rec->bTapKind = 1;
  if (f & kAngleTap) rec->bAngleTap = 1;
  if (f & kRoof) rec->bRoofKind = 1;
  if (f & kVent) rec->bVentKind = 1;
  if (f & kEndA) rec->bEndKindA = 1;
  if (f & kEndB) rec->bEndKindB = 1;
  if (f & kEnd1) rec->cEndKind = 1;
  if (f & kEnd2) rec->cEndKind = 2;
  if (f & kFan) rec->bFanFig = 1;
}

void clearCode(tagACD_SounyuBziCode* rec) { std::memset(rec, 0, sizeof *rec); }

// Cuts the text to n - 1 bytes and fills the rest with zeros, so the field is always terminated; n
// must be at least 1. With n = 4, "ABCDEF" leaves "ABC" and one zero. A null text gives an empty
// field.
void copyCode(char* out, size_t n, const char* text) {
  const char* from = text ? text : "";
  const size_t len = strnlen(from, n - 1);
  std::memcpy(out, from, len);
  std::memset(out + len, 0, n - len);
}

// Positions matter here. Items 0 and 1 are the ones with an L length, and their rows map one to
// one onto acdSounyuLsunKaku: 13 dampers to 0 to 12, then VAV and CAV to 13 and 14. The page
// passes the item count as a plain 5, so a new item needs that number changed as well.
const Item kKakuItems[] = {
    {"ダンパ",
     {{"", 0, kLsun,
       {{"ＶＤ", "DDCTDMP0VD", 0}, {"ＦＤ", "DDCTDMP0FD", 0}, {"ＨＦＤ", "DDCTDMPHFD", 0}, {"ＦＶＤ", "DDCTDMPFVD", 0},
        {"ＭＤ", "DDCTDMP0MD", 0}, {"ＰＤ", "DDCTDMP0PD", 0}, {"ＰＦＤ", "DDCTDMPPFD", 0}, {"ＳＦＤ", "DDCTDMPSFD", 0},
        {"ＳＤ", "DDCTDMP0SD", 0}, {"ＣＤ", "DDCTDMP0CD", 0}, {"ＳＥＤ", "DDCTDMPSED", 0}, {"ＳＥＭＤ", "DDCTDMPSEM", 0},
        {"ＲＤ", "DDCTDMP0RD", 0}}}},
     nullptr, ACD_SOUNYU_CODE},
    {"ＶＡＶ・ＣＡＶ", {{"", 0, kLsun, {{"ＶＡＶ", "DDCTDMPVAV", 0}, {"ＣＡＶ", "DDCTDMPCAV", 0}}}}, nullptr, ACD_SOUNYU_CODE},
    {"閉止板", {{"", 0, kMount | kEnd1, {{"閉止板", "DDCTD01MKR", 0}, {"金網止め", "DDCTD01KAN", 0}}}}, nullptr,
     ACD_SOUNYU_CODE},
    {"フランジ", {}, "A0111DDCT01FLG", ACD_SOUNYU_FLANGE},
    {"仮スペース", {}, "A061F%SPACE_KAK", ACD_SOUNYU_SPACE},
};

// The same rules hold as for the rectangular items, with 7 as the count and 10 dampers before VAV
// and CAV. The fan is the one item here with both a figure and a class: its list shows a row, yet
// the answer is the figure name.
const Item kMaruItems[] = {
    {"ダンパ",
     {{"", 0, kLsun,
       {{"ＶＤ", "DSPIDMP0VD", 0}, {"ＦＤ", "DSPIDMP0FD", 0}, {"ＨＦＤ", "DSPIDMPHFD", 0}, {"ＦＶＤ", "DSPIDMPFVD", 0},
        {"ＭＤ", "DSPIDMP0MD", 0}, {"ＰＤ", "DSPIDMP0PD", 0}, {"ＰＦＤ", "DSPIDMPPFD", 0}, {"ＳＦＤ", "DSPIDMPSFD", 0},
        {"ＳＤ", "DSPIDMP0SD", 0}, {"ＣＤ", "DSPIDMP0CD", 0}}}},
     nullptr, ACD_SOUNYU_CODE},
    {"ＶＡＶ・ＣＡＶ", {{"", 0, kLsun, {{"ＶＡＶ", "DSPIDMPVAV", 0}, {"ＣＡＶ", "DSPIDMPCAV", 0}}}}, nullptr, ACD_SOUNYU_CODE},
    {"換気ファン", {{"", 0, 0, {{"斜流ファン", "", kFan}}}}, "A0517%SYARYU", ACD_SOUNYU_SPACE},
    {"ベントキャップ",
     {{"", 0, kE,
       {{"フード形", "DBNTAFD001", 0}, {"フード形（ＦＤ付）", "DBNTAFDFD1", 0}, {"平形", "DBNTALM001", 0},
        {"平形（ＦＤ付）", "DBNTAMSFD1", 0}}}},
     nullptr, ACD_SOUNYU_CODE},
    {"仮スペース", {}, "A061F%SPACE_MAR", ACD_SOUNYU_SPACE},
    {"閉止板", {{"", 0, kMount | kEnd1, {{"", "DSPID01MKR", 0}}}}, nullptr, ACD_SOUNYU_CODE},
    {"パイプフード",
     {{"", 0, kE,
       {{"深型ガラリ開閉タイプ（鋼板ＦＤ付）", "DPFDFKGRDK", 0}, {"深型ガラリ開閉タイプ（ステンレスＦＤ付）", "DPFDFKGRDS", 0},
        {"深型金網開閉タイプ（鋼板ＦＤ付）", "DPFDFKKNDK", 0}, {"深型金網開閉タイプ（ステンレスＦＤ付）", "DPFDFKKNDS", 0},
        {"耐外風型多層防風板付ｶﾞﾗﾘﾀｲﾌﾟ（ＦＤ付）", "DPFDTGGRFD", 0}, {"耐外風型多層防風板付金網タイプ（ＦＤ付）", "DPFDTGKNFD", 0},
        {"レインキャップ（ＦＤ付）", "DPFDRCAPFD", 0}, {"角ガラリタイプ（ＦＤ付）", "DPFDKGARFD", 0},
        {"角金網タイプ（ＦＤ付）", "DPFDKKANFD", 0}}}},
     nullptr, ACD_SOUNYU_CODE},
};

// The pipe page: items, their first classes and the rows of each class.
const Item kPipeItems[] = {
    {"一般弁類",
     {{"ＧＶ", 0, 0,
        {{"JIS 5K ねじ込み", "ZVLVGB05IS", 0},
         {"JIS 10K ねじ込み", "ZVLVGB10IS", 0},
         {"JIS 16K ねじ込み", "ZVCBGV1600", 0},
         {"JIS 5K フランジ", "ZVLVGF05OF", 0},
         {"JIS 10K フランジ", "ZVLVGF10OF", 0},
         {"JIS 16K フランジ", "ZVCBGV16FF", 0},
         {"JIS 20K フランジ", "ZVCBGV20FF", 0},
         {"JIS ソルダー型 5K", "ZVCBGV05SE", 0},
         {"JIS ソルダー型 10K", "ZVCBGV10SE", 0},
         {"銅管用ソルダー型 5K", "ZVLVGS0500", 0},
         {"銅管用ソルダー型 10K", "ZVLVGS1000", 0},
         {"塩ビフランジ 5K", "ZVCCGV05FF", 0},
         {"塩ビフランジ 10K", "ZVCCGV10FF", 0},
         {"125Eねじ込み", "ZVCBGVBS00", 0},
         {"125Eソルダー型", "ZVCBGVBSSE", 0},
         {"マレブル型10K", "ZMRBGV1000", 0},
         {"マレブル型10Kフランジ", "ZMRBGV10FF", 0},
         {"水道用 10Kフランジ", "ZSVWGV10FF", 0},
         {"本管用", "ZSVWGV10SY", 0}}},
      {"ＳＶ", 0, 0,
        {{"JIS 5Kねじ込み", "ZVLVSB05IS", 0},
         {"JIS 10Kねじ込み", "ZVLVSB10IS", 0},
         {"JIS 16Kねじ込み", "ZVCBSV1600", 0},
         {"JIS 20Kねじ込み", "ZVCBSV2000", 0},
         {"JIS 10Kフランジ", "ZVCBSJF10F", 0},
         {"JIS 16Kフランジ", "ZVCBSV16FF", 0},
         {"JIS 20Kフランジ", "ZVCBSV20FF", 0},
         {"銅管用ソルダー型", "ZVLVSS1000", 0},
         {"塩ビねじ込み", "ZVCCST1000", 0},
         {"塩ビフランジ5K", "ZVCCST05FF", 0},
         {"塩ビフランジ10K", "ZVCCST10FF", 0},
         {"マレブル型10K", "ZMRBSV1000", 0},
         {"マレブル型10Kフランジ", "ZMRBSV10FF", 0},
         {"形式B 10Kフランジ", "ZVCBSF10FF", 0}}},
      {"ＣＶ", 0, 0,
        {{"JIS 10Kねじ込み", "ZVLVCB10SS", 0},
         {"JIS 20Kねじ込み", "ZVCBCV2000", 0},
         {"ねじ込み Y型", "ZVCBCVBNS0", 0},
         {"JIS 10Kフランジ", "ZVLVCF10SF", 0},
         {"銅管用ソルダー型", "ZVLVCS1000", 0},
         {"塩ビフランジ5K", "ZVCCCK05FF", 0},
         {"塩ビフランジ10K", "ZVCCCK10FF", 0},
         {"フランジバタフライ型", "ZVLVBTCHCK", kF1},
         {"スモレンスキ型10K", "ZVLVCSM10F", 0},
         {"スモレンスキ型20K", "ZVLVCSM20F", 0},
         {"マレブル型10K", "ZMRBCV10S0", 0},
         {"125BN", "ZVCBCVBN00", 0}}},
      {"ＢＶ", 1, kF1,
        {{"レバーハンドル", "ZVLVBT16LV", 0},
         {"ギヤハンドル10K", "ZVLVBT16GR", 0},
         {"ギヤハンドル20K", "ZVLVBT20GR", 0},
         {"センターハンドル", "ZVLVBT16CH", 0},
         {"塩ビ レバーハンドル", "ZVCCBT77LE", 0},
         {"塩ビ ギヤハンドル", "ZVCCBT77GE", 0},
         {"700S", "ZVLVBT102S", 0},
         {"電動式", "ZVLVBT16MO", 0}}},
      {"ボール弁", 0, 0,
        {{"ねじ込み", "ZCOKBV4BX0", 0},
         {"V型400", "ZCOKBV4S00", 0},
         {"VL型400", "ZCOKBV4L00", 0},
         {"銅管用ソルダー型", "ZCOKBV4SD0", 0},
         {"塩ビねじ込み", "ZVCCBV1000", 0},
         {"フランジレバー式", "ZCOKBVCB3F", 0},
         {"フランジレバー式レデュースドボア", "ZCOKBVCB4F", 0},
         {"フランジギア式", "ZCOKBVCB1F", 0},
         {"フランジギア式レデュースドボア", "ZCOKBVCB2F", 0},
         {"電動式10Kフランジ", "ZCOKBVCB5F", 0}}},
      {"アングル弁", 0, kAngle,
        {{"", "ZVCAANGL00", 0}}},
      {"フート弁", 0, kEndA | kEnd2 | kEndB,
        {{"ねじ込み", "ZVCANFTP00", 0},
         {"フランジ", "ZVCANFTN00", 0}}},
      {"自動エア抜き弁", 0, 0,
        {{"小型", "ZVCAARVT00", kEndA | kEnd2 | kEndB},
         {"中型", "ZVCAARV600", kVent | kEnd2 | kEndB}}},
      {"水抜栓", 0, 0,
        {{"", "ZSENMT0000", 0}}},
      {"不凍バルブ", 0, 0,
        {{"", "ZFTVWB00I0", 0}}}}},
    {"調整弁",
     {{"減圧弁", 0, 0,
        {{"蒸気用P260鋳鋼10K", "ZVCAPRS10S", 0},
         {"蒸気用P260鋳鋼16K", "ZVCAPRS16S", 0},
         {"蒸気用P260鋳鋼20K", "ZVCAPRS20S", 0},
         {"蒸気用P260鋳鉄10K", "ZVCAPRS10F", 0},
         {"蒸気用P260鋳鉄16K", "ZVCAPRS16F", 0},
         {"蒸気用RP-2H", "ZVCAPRW01F", 0},
         {"水･液体･空気用RD-14", "ZVCAPRW00F", 0},
         {"水･液体･空気用RD-20", "ZVCAPRW20S", 0},
         {"水用（個別給水用）RD-23", "ZVCAPRW23B", 0},
         {"温水用（個別給水用）RD-23H", "ZVCAPRH23B", 0},
         {"水・温水用（個別給水用）RD-26", "ZVCAPRW26B", 0},
         {"水・温水用（逆止形個別給水用）RC-26", "ZVCAPRW26C", 0},
         {"水・温水用10K RD-35", "ZVCAPRW35S", 0},
         {"水・温水用16K RD-36", "ZVCAPRW36S", 0}}},
      {"安全弁・逃し弁", 0, 0,
        {{"安全弁", "ZVCASFV0LT", kAngle},
         {"安全弁(高揚程式)", "ZVCASFVSAF", kAngle},
         {"安全弁(低揚程式)", "ZVCASFVSAS", kAngle},
         {"電気温水器用逃し弁", "ZVCAHWAP00", kEndA | kEnd2 | kEndB}}},
      {"圧力調整弁", 0, 0,
        {{"差圧調整弁", "ZDPRFD210F", 0},
         {"一次圧力調整弁", "ZPPRMD110F", 0},
         {"落水防止弁", "ZCOKPSU00F", 0}}},
      {"温度調整弁", 0, 0,
        {{"", "ZCOKTRV00F", 0}}},
      {"冷温水弁", 0, 0,
        {{"ストレート型", "ZCOKHG3S01", 0},
         {"アングル型", "ZCOKHG3A01", 0}}},
      {"定水位弁", 0, kF65,
        {{"ストレート型（吐水量調整付）", "ZVCAFMBS3F", 0},
         {"アングル型", "ZVCAFMB1BF", kAngleTap},
         {"アングル型（吐水量調整付）", "ZVCAFMB3BF", kAngleTap},
         {"ボールタップ型", "ZVCAFBT00F", 0}}},
      {"定流量弁", 0, 0,
        {{"HCG型", "ZCOKRCVCGF", kJoint},
         {"HCY型", "ZCOKRCVCYF", 0}}},
      {"放熱器弁", 0, 0,
        {{"アングル型", "ZRADHB1A00", kAngle},
         {"ストレート型", "ZRADHB1S00", 0}}},
      {"分水栓", 0, kTap,
        {{"鋳鉄・石綿管兼用", "ZCOKNS0B01", 0},
         {"ビニル管用", "ZCOKNX0A01", 0}}},
      {"圧力式バキュームブレーカ", 0, 0,
        {{"", "ZPVBT01107", 0}}},
      {"蒸気トラップ", 0, 0,
        {{"バケット式フランジ", "ZTRPSTB11F", 0},
         {"大型バケット式フランジ", "ZTRPSTB50F", 0}}},
      {"リフトフィッティング", 0, kAngle,
        {{"", "ZCOKRFTF01", 0}}}}},
    {"制御弁",
     {{"２方弁", 0, 0,
        {{"", "ZVCAS2H00F", 0}}},
      {"３方弁", 0, 0,
        {{"３方弁", "ZVCAS3H02F", 0},
         {"３方電磁弁", "ZVCAS3H03F", 0}}},
      {"電磁弁", 0, 0,
        {{"電磁弁", "ZVCAWW200F", 0},
         {"小型電磁弁", "ZVCAWD100F", 0}}},
      {"緊急遮断弁", 0, 0,
        {{"ねじ込み", "ZESSEBS1P0", 0},
         {"フランジ", "ZESSEBS1PF", 0}}}}},
    {"自力調整弁",
     {{nullptr, 0, 0,
        {{"", "ZVCAPRW00F", 0}}}}},
    {"弁装置", {}, nullptr, ACD_SOUNYU_UNIT},
    {"ストレーナ",
     {{"Ｙ型", 0, 0,
        {{"ねじ込み", "ZVLVYB060S", 0},
         {"JIS 16Kねじ込み", "ZVCBYB1600", 0},
         {"フランジ", "ZVLVYB060F", 0},
         {"JIS 16Kフランジ", "ZVCBYB160F", 0},
         {"JIS 20Kフランジ", "ZVCBYB200F", 0},
         {"ソルダー型", "ZVLVYB010S", 0}}},
      {"Ｕ型", 0, 0,
        {{"", "ZVLVUF10IF", 0}}},
      {"油用", 0, 0,
        {{"油用", "ZOSTWF10IF", 0},
         {"SW-10", "ZOSTWF100F", 0},
         {"SW-10S", "ZOSTWF10SF", 0}}}}},
    {"トラップ",
     {{"多量トラップ", 0, 0,
        {{"", "ZTRPHDTBFF", 0}}},
      {"管末トラップ", 0, 0,
        {{"", "ZTRPSTB10C", 0}}}}},
    {"計器類",
     {{"水道メータ", 0, 0,
        {{"水道メータ", "ZKEIWATER0", 0},
         {"水道メータ　ＰＤ", "ZKEIWATER1", 0},
         {"水道メータ　ＳＵ　ウエハ型", "ZKEIWATER2", 0},
         {"水道メータ　ＳＵ　フランジ型", "ZKEIWATER3", 0},
         {"水道メータ　ＡＴＷ－ＩＶ", "ZKEIWATER4", 0}}},
      {"電磁流量計", 0, 0,
        {{"", "ZKEIPFTSA1", 0}}},
      {"カロリーメーター", 0, 0,
        {{"カロリーメーター", "ZKEICM0400", 0},
         {"小型カロリーメーター", "ZKEICM2000", 0}}},
      {"オイルメーター", 0, 0,
        {{"", "ZKEIOILMFF", 0}}},
      {"流量計", 0, kMount | kEnd2 | kEndB,
        {{"", "ZKEIPFTSA0", 0}}},
      {"温度計", 0, kEnd2 | kEndB,
        {{"温度計", "ZKEIKGLL50", kMount},
         {"バイメタル式温度計ストレート100mm型", "ZKEIKGLS10", kEndA}}},
      {"圧力計", 0, kEnd2 | kEndB,
        {{"圧力計", "ZKEIPRESS0", kMount},
         {"普通形圧力計 AT100mm型", "ZKEIPRSA10", kEndA}}}}},
    {"伸縮管継手",
     {{"ベロース形", 0, 0,
        {{"銅管用単式", "ZFJTT0115S", kJoint},
         {"銅管用複式", "ZFJTJB1600", 0}}},
      {"スリーブ形", 0, kJoint,
        {{"フランジ100mm伸縮", "ZFJTJS5HF0", 0},
         {"フランジ200mm伸縮", "ZFJTJS6HF0", 0},
         {"溶接100mm伸縮", "ZFJTJS5HW0", 0},
         {"溶接200mm伸縮", "ZFJTJS6HW0", 0}}},
      {"不等沈下", 0, kJoint,
        {{"ＧＭ", "ZFJTOGM001", 0},
         {"ＳＧＭ", "ZFJTOSGM01", 0}}},
      {"水道メータ用", 0, kJoint,
        {{"伸縮入口継手", "ZFJMT01IN0", 0},
         {"伸縮出口継手", "ZFJMT01OT0", 0}}}}},
    {"伸縮フレキ",
     {{"ステンレス製", 0, kJoint | kLsun,
        {{"フランジ", "ZFJTSBMF1L", 0},
         {"埋設用", "ZFJTSBMF5L", 0}}},
      {"ゴム製", 0, 0,
        {{"１山", "ZFJTRB1F1L", kJoint | kLsun},
         {"２山", "ZFJTRB2F10", kJoint},
         {"３山", "ZFJTRB3F10", kJoint},
         {"ストレート", "ZFJTRSTF1L", kJoint | kLsun},
         {"エルボ", "ZFJTRLAF10", kAngle},
         {"エルボ(LE)", "ZFJTRLEF10", kAngle},
         {"免震継手", "ZFJTRSBF1L", kJoint | kLsun},
         {"ユニオン", "ZFJTRF3U00", kJoint | kLsun}}},
      {"フッ素樹脂製", 0, kJoint,
        {{"２山", "ZFJTTB2F10", 0},
         {"３山", "ZFJTTB3F10", 0},
         {"ネジ", "ZFJTTJ100L", kLsun},
         {"免震継手", "ZFJTTSBF1L", kLsun}}},
      {"ユニオンフレキ", 0, kJoint | kLsun,
        {{"", "ZFJTUNSU0L", 0}}}}},
    {"エキスパンション",
     {{"単式", 0, kJoint,
        {{"", "ZFJTSBSF10", 0}}},
      {"複式", 0, 0,
        {{"", "ZFJTSBWF1B", 0}}}}},
    {"フランジ",
     {{"シングルフランジ", 1, kMount,
        {{"５Ｋ", "ZFLGPLT05S", 0},
         {"１０Ｋ", "ZFLGPLT10S", 0},
         {"１６Ｋ", "ZFLGPLT16S", 0},
         {"２０Ｋ", "ZFLGPLT20S", 0},
         {"平板", "ZFLGMKR10S", 0},
         {"溶接平板", "ZFLGYOS10S", 0}}},
      {"ダブルフランジ", 1, kMount,
        {{"５Ｋ", "ZFLGPLT05W", 0},
         {"１０Ｋ", "ZFLGPLT10W", 0},
         {"１６Ｋ", "ZFLGPLT16W", 0},
         {"２０Ｋ", "ZFLGPLT20W", 0}}},
      {"ネックフランジ", 0, kMount,
        {{"", "ZFLGNEK10S", 0}}},
      {"ねじ込みフランジ", 0, kMount,
        {{"", "ZFLGNEJ10S", 0}}},
      {"閉止フランジ", 1, kMount | kEnd1 | kEndB,
        {{"５Ｋ", "ZFLGHEI05S", 0},
         {"１０Ｋ", "ZFLGHEI10S", 0},
         {"２０Ｋ", "ZFLGHEI20S", 0}}},
      {"ハウジング型", 0, 0,
        {{"標準", "ZVCDVCBCDU", 0},
         {"大口径", "ZVCDVCBCWD", 0},
         {"軽量低圧", "ZVCDVCBCLD", 0}}}}},
    {"通気金物",
     {{"ベントキャップ", 0, kEnd2 | kMount | kEndB,
        {{"露出用", "ZBNTSFV100", 0},
         {"埋設用", "ZBNTSFV200", 0}}},
      {"吸気形通気弁", 0, kEnd2 | kMount | kEndB,
        {{"", "ZVCEJD0100", 0}}},
      {"屋上通気立上げ金物", 0, kRoof,
        {{"", "ZBOSC0FC00", 0}}}}},
    {"パイプサイレンサ",
     {{nullptr, 0, kJoint,
        {{"", "ZVCAYSLP0F", 0}}}}},
    {"サクションユニット",
     {{nullptr, 0, kJoint,
        {{"", "ZVCASUNT0F", 0}}}}},
    {"排水トラップ",
     {{"Ｐ型床排水トラップ", 0, kEndA | kEnd2 | kEndB,
        {{"非防水層用（T3A）", "ZFDRTT3A00", 0},
         {"防水層用（T3B）", "ZFDRTT3B00", 0}}},
      {"椀型床排水トラップ", 0, kEndA | kEnd2 | kEndB,
        {{"非防水層用（T5A）", "ZFDRTT5A00", 0},
         {"防水層用（T5B）", "ZFDRTT5B00", 0}}},
      {"Ｃ型床排水トラップ", 0, kEndA | kEnd2 | kEndB,
        {{"非防水層用（T16A）", "ZFDRTT16A0", 0},
         {"防水層用（T16B）", "ZFDRTT16B0", 0}}},
      {"シンクトラップ", 0, kEndA | kEnd2 | kEndB,
        {{"ステンレス流し用（T14AA）", "ZFDRT14AA0", 0},
         {"ステンレス流し用共栓付（T14AB）", "ZFDRT14AB0", 0},
         {"ステンレス流し用バスケット付（T14A）", "ZFDRTT14A0", 0},
         {"コンクリート流し用（T14BA）", "ZFDRT14BA0", 0},
         {"コンクリート流し用共栓付（T14BB）", "ZFDRT14BB0", 0},
         {"コンクリート流し用バスケット付（T14B）", "ZFDRTT14B0", 0}}}}},
    {"排水金具",
     {{"コンクリート流し用", 0, kEndA | kEnd2 | kEndB,
        {{"共栓付き（SNB）", "ZFDRTSNB00", 0},
         {"目皿（SNC）", "ZFDRTSNC00", 0}}},
      {"浴槽用（SNA）", 0, kEndA | kEnd2 | kEndB,
        {{"", "ZFDRTSNA00", 0}}},
      {"床排水ストレーナ（D金具）", 0, kEndA | kEnd2 | kEndB,
        {{"", "ZFDRTFDS00", 0}}},
      {"防虫網", 0, kEndA | kEnd2 | kEndB,
        {{"", "ZFDRTMCS00", 0}}}}},
    {"掃除口",
     {{"床上掃除口", 0, kEndA | kEnd2 | kEndB,
        {{"非防水層用（COA）", "ZFDRTCOA00", 0},
         {"防水層用（COB）", "ZFDRTCOB00", 0}}},
      {"掃除口プラグ", 0, kEnd1 | kMount | kEndB,
        {{"掃除口プラグ", "ZFDRTTCO00", 0},
         {"掃除口化粧プラグ", "ZFDRTTCOP0", 0}}}}},
    {"排水継手",
     {{"ゴム製排水ジョイント", 0, kJoint | kLsun,
        {{"", "ZFJTRDTS0L", 0}}},
      {"塩ビ・鉛管接続用ジョイント", 0, kJoint,
        {{"袋ナット", "ZMYJT01NAT", 0},
         {"フランジ", "ZMYJT01FLG", 0}}}}},
    {"仮スペース", {}, "A061F%SPACE_PIP", ACD_SOUNYU_SPACE},
};

// The valve units: a figure per size pair.
struct UnitClass {
  // The text goes into the first class list, while unit and ways become parts of the figure name.
  const char* text;
  int unit, ways;
  int firstPairs;   // pairs before the fourteen large ones
};
// The position in this table is the page's row1. The count of first pairs must not exceed the
// small table the unit reads from: 6 for two-way units, 4 for three-way units.
const UnitClass kUnits[] = {{"２方弁装置ＢＶ", 11, 2, 0}, {"２方弁装置ＧＶ", 12, 2, 6}, {"２方弁装置ＳＶ", 13, 2, 6},
                            {"３方弁装置ＢＶ", 21, 3, 0}, {"３方弁装置ＧＶ", 22, 3, 4}};
// Small sizes of the two-way units; the three-way units have their own table below. The butterfly
// units (ＢＶ) have no first pairs and start at the large ones.
const int kSmallPairs[6][2] = {{15, 15}, {20, 15}, {25, 15}, {32, 25}, {40, 25}, {50, 40}};
const int kSmallPairs3[4][2] = {{25, 25}, {32, 25}, {40, 25}, {50, 40}};
const int kLargePairs[14][2] = {{65, 40},   {65, 50},   {80, 50},   {80, 65},   {100, 65},  {100, 80},  {125, 80},
                                {125, 100}, {150, 100}, {150, 125}, {200, 125}, {200, 150}, {250, 150}, {300, 150}};
// Position of 弁装置 in kPipeItems. It has to move along when an item is put in before it, as do the
// 9, 11 and 18 that the pipe page compares `sel` with.
constexpr int kUnitItem = 4;
constexpr int kSpaceItem = 19;

// The size pairs of a unit class in list order, the small ones first. FillClasses shows this list
// and GetSounyuCode indexes it with row2, so both must get the same order. Class 4 has 4 + 14 = 18
// pairs: index 0 is 25 x 25 and index 4 is 65 x 40. A class out of range gives an empty list.
std::vector<std::pair<int, int>> unitPairs(int cls) {
  std::vector<std::pair<int, int>> r;
  if (cls < 0 || cls >= 5) return r;
  const UnitClass& u = kUnits[cls];
  for (int i = 0; i < u.firstPairs; ++i)
    r.push_back(u.ways == 3 ? std::pair{kSmallPairs3[i][0], kSmallPairs3[i][1]} : std::pair{kSmallPairs[i][0], kSmallPairs[i][1]});
  for (const auto& p : kLargePairs) r.push_back({p[0], p[1]});
  return r;
}

// The widths keep the two numbers in columns. The text is only shown; the choice is read back by
// its position and not parsed.
std::string pairText(const std::pair<int, int>& p) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%3d \x81\x7E%4d", p.first, p.second);   // "×" in CP932
  return buf;
}

// ---- templates -------------------------------------------------------------------------------

const ADL_CtlDef kSheetControls[] = {
    {IDC_BSOU_TAB, K::Tab, "Tab1", 4, 4, 250, 14, false, nullptr, false},
    {IDOK, K::Button, "OK", 150, 200, 48, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 204, 200, 48, 14, false, nullptr, false},
};
// The control count is taken from the array, so a control added to the table is counted without
// further change.
const ADL_DlgTemplate kSheetTemplate = {ACD_BSOU_TEMPLATE, "挿入部材", 258, 220, "ＭＳ Ｐゴシック", 9, kSheetControls,
                                        static_cast<int>(sizeof kSheetControls / sizeof kSheetControls[0])};

// Both duct pages use the same ids for the length label, the two checks, the preview and the
// handle button. Each page is a window of its own, so they do not clash, and OnChoice of the page
// concerned receives them.
const ADL_CtlDef kKakuControls[] = {
    {1000, K::Static, "挿入部材：", 6, 8, 40, 10, false, nullptr, false},
    {IDC_BSOU_KAKU_ITEM, K::ComboList, nullptr, 50, 6, 90, 80, false, nullptr, false},
    {1001, K::Static, "分類：", 6, 24, 40, 10, false, nullptr, false},
    {IDC_BSOU_KAKU_CLASS, K::ComboList, nullptr, 50, 22, 90, 80, false, nullptr, false},
    {IDC_BSOU_LLABEL, K::Static, "Ｌ寸法：", 6, 40, 40, 10, false, nullptr, false},
    {IDC_BSOU_KAKU_L, K::Edit, nullptr, 50, 38, 50, 12, false, nullptr, true},
    {IDC_BSOU_DEPEND, K::Check, "直管サイズに依存", 6, 56, 90, 10, false, nullptr, false},
    {IDC_BSOU_KAKU_W, K::Edit, nullptr, 20, 70, 40, 12, false, nullptr, true},
    {IDC_BSOU_KAKU_WSPIN, K::Spin, nullptr, 60, 70, 10, 12, false, nullptr, false},
    {IDC_BSOU_KAKU_H, K::Edit, nullptr, 80, 70, 40, 12, false, nullptr, true},
    {IDC_BSOU_KAKU_HSPIN, K::Spin, nullptr, 120, 70, 10, 12, false, nullptr, false},
    {IDC_BSOU_BOKI, K::Check, "傍記付加", 6, 88, 60, 10, false, nullptr, false},
    {IDC_BSOU_PREVIEW, K::Static, nullptr, 150, 6, 96, 96, false, nullptr, false},
    {IDC_BSOU_HANDLE, K::Button, "ﾀﾞﾝﾊﾟﾊﾝﾄﾞﾙ寸法設定", 6, 104, 90, 14, false, nullptr, false},
};
const ADL_DlgTemplate kKakuTemplate = {ACD_BSOU_KAKU_TEMPLATE, "角ダクト", 250, 180, "ＭＳ Ｐゴシック", 9, kKakuControls,
                                       static_cast<int>(sizeof kKakuControls / sizeof kKakuControls[0])};

const ADL_CtlDef kMaruControls[] = {
    {1000, K::Static, "挿入部材：", 6, 8, 40, 10, false, nullptr, false},
    {IDC_BSOU_MARU_ITEM, K::ComboList, nullptr, 50, 6, 90, 80, false, nullptr, false},
    {1001, K::Static, "分類：", 6, 24, 40, 10, false, nullptr, false},
    {IDC_BSOU_MARU_CLASS, K::ComboList, nullptr, 50, 22, 90, 80, false, nullptr, false},
    {IDC_BSOU_LLABEL, K::Static, "Ｌ寸法：", 6, 40, 40, 10, false, nullptr, false},
    {IDC_BSOU_MARU_L, K::Edit, nullptr, 50, 38, 50, 12, false, nullptr, true},
    {IDC_BSOU_DEPEND, K::Check, "直管サイズに依存", 6, 56, 90, 10, false, nullptr, false},
    {IDC_BSOU_MARU_D, K::Edit, nullptr, 20, 70, 40, 12, false, nullptr, true},
    {IDC_BSOU_MARU_DSPIN, K::Spin, nullptr, 60, 70, 10, 12, false, nullptr, false},
    {IDC_BSOU_BOKI, K::Check, "傍記付加", 6, 88, 60, 10, false, nullptr, false},
    {IDC_BSOU_PREVIEW, K::Static, nullptr, 150, 6, 96, 96, false, nullptr, false},
    {IDC_BSOU_HANDLE, K::Button, "ﾀﾞﾝﾊﾟﾊﾝﾄﾞﾙ寸法設定", 6, 104, 90, 14, false, nullptr, false},
};
const ADL_DlgTemplate kMaruTemplate = {ACD_BSOU_MARU_TEMPLATE, "丸ダクト", 250, 180, "ＭＳ Ｐゴシック", 9, kMaruControls,
                                       static_cast<int>(sizeof kMaruControls / sizeof kMaruControls[0])};

// The size is a list here and not an edit field, because FillSizeList offers just the sizes the
// part engine makes. The length label and the size check have ids of their own, unlike those of
// the duct pages.
const ADL_CtlDef kPipeControls[] = {
    {1000, K::Static, "挿入部材：", 6, 8, 40, 10, false, nullptr, false},
    {IDC_BSOU_PIPE_ITEM, K::ComboList, nullptr, 50, 6, 90, 80, false, nullptr, false},
    {1001, K::Static, "分類１：", 6, 24, 40, 10, false, nullptr, false},
    {IDC_BSOU_PIPE_CLASS1, K::ComboList, nullptr, 50, 22, 90, 80, false, nullptr, false},
    {1002, K::Static, "分類２：", 6, 40, 40, 10, false, nullptr, false},
    {IDC_BSOU_PIPE_CLASS2, K::ComboList, nullptr, 50, 38, 90, 80, false, nullptr, false},
    {IDC_BSOU_PIPE_LLABEL, K::Static, "Ｌ寸法：", 6, 56, 40, 10, false, nullptr, false},
    {IDC_BSOU_PIPE_L, K::Edit, nullptr, 50, 54, 50, 12, false, nullptr, true},
    {IDC_BSOU_PIPE_DEPEND, K::Check, "直管サイズに依存", 6, 72, 90, 10, false, nullptr, false},
    {1003, K::Static, "Ａ：", 6, 88, 20, 10, false, nullptr, false},
    {IDC_BSOU_PIPE_SIZE, K::ComboList, nullptr, 30, 86, 50, 80, false, nullptr, false},
    {IDC_BSOU_BOKI, K::Check, "傍記付加", 6, 104, 60, 10, false, nullptr, false},
    {IDC_BSOU_PREVIEW, K::Static, nullptr, 150, 6, 96, 96, false, nullptr, false},
};
const ADL_DlgTemplate kPipeTemplate = {ACD_BSOU_PIPE_TEMPLATE, "配管", 250, 180, "ＭＳ Ｐゴシック", 9, kPipeControls,
                                       static_cast<int>(sizeof kPipeControls / sizeof kPipeControls[0])};

// ---- helpers ---------------------------------------------------------------------------------

std::vector<std::string> itemTexts(const Item* items, int n) {
  std::vector<std::string> r;
  for (int i = 0; i < n; ++i) r.push_back(items[i].text);
  return r;
}

// The rows of an item's single class (the duct pages).
const Class* ductClass(const Item* items, int n, int sel) {
  // Items such as the flange or the temporary space have no class and give null, which rowTexts
  // and hasRows accept.
  if (sel < 0 || sel >= n || items[sel].classes.empty()) return nullptr;
  return &items[sel].classes[0];
}

std::vector<std::string> rowTexts(const Class* c) {
  std::vector<std::string> r;
  if (!c) return r;
  // Rows without a text are left out. List position and row index still agree, because an empty
  // text occurs only in a class with a single row.
  for (const Row& row : c->rows)
    if (row.text && *row.text) r.push_back(row.text);
  return r;
}

// Turns the item and row of a duct page into the record and answers which kind it holds.
// Rectangular item 0, row 1 gives the code "DDCTDMP0FD" with bLsun 1; item 3 gives the figure
// "A0111DDCT01FLG" and ACD_SOUNYU_FLANGE. An item out of range leaves the record cleared and
// answers ACD_SOUNYU_CODE, so an empty code means that nothing was chosen.
int ductCode(const Item* items, int n, int sel, int row, tagACD_SounyuBziCode* rec) {
  clearCode(rec);
  if (sel < 0 || sel >= n) return ACD_SOUNYU_CODE;
  const Item& it = items[sel];
  const Class* c = ductClass(items, n, sel);
  // With the list disabled there is no row to pick, so the only one is taken whatever `row` says.
  if (c && c->rows.size() == 1 && (!c->rows[0].text || !*c->rows[0].text)) row = 0;   // list disabled
  if (it.figure) {
    // A figure item (the fan answers its figure only from its own row).
    if (c && (row < 0 || row >= static_cast<int>(c->rows.size()))) return ACD_SOUNYU_CODE;
    copyCode(rec->szFigName, sizeof rec->szFigName, it.figure);
    if (c) applyFlags(c->flags | c->rows[static_cast<size_t>(row)].flags, rec);
    return it.result;
  }
  if (!c) return ACD_SOUNYU_CODE;
  // Unlike the figure case above, a row out of range falls back to the first one here, so a part
  // code always comes out.
  if (row < 0 || row >= static_cast<int>(c->rows.size())) row = 0;
  copyCode(rec->szBziCode, sizeof rec->szBziCode, c->rows[static_cast<size_t>(row)].code);
  applyFlags(c->flags | c->rows[static_cast<size_t>(row)].flags, rec);
  return ACD_SOUNYU_CODE;
}

// Tells whether there is something to choose from: false for no class and for a class whose single
// row has no text. The pages enable their row list by it, and the pipe page also reads row2 only
// when it is true.
bool hasRows(const Class* c) { return c && !(c->rows.size() == 1 && (!c->rows[0].text || !*c->rows[0].text)); }

std::string number(int v) { return std::to_string(v); }

// Takes the text only when the whole of it is a decimal number: "300" passes, while "300mm" and an
// empty text do not. On failure *out keeps its value, and callers rely on that either to hold the
// former value or to get the 0 they set before. Negative numbers pass, so a range is up to the
// caller.
bool readNumber(const std::string& t, int32_t* out) {
  if (t.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(t.c_str(), &end, 10);
  if (!end || *end != '\0') return false;
  *out = static_cast<int32_t>(v);
  return true;
}

// The message is set first, since the box shows the one that was set last.
void keyed(uint32_t code) {
  bmsgSet(code, 4, nullptr, 0);
  bmsgDispMsgBox(0);
}

// The nominal size a pipe part of a code is made in when asked for `asked`; -1 when refused.
int madeSize(BGB_CSheet* sheet, const char* code, int asked) {
  tagACD_BziCreateParm rec{};
  tagACD_BziAttrRec attr{};
  rec.unsetMarker = 255;
  copyCode(rec.code, sizeof rec.code, code);
  // A trial part of one segment along X with its orientation point on Z. It has no place in the
  // drawing; only the size the engine answers is of interest.
  rec.segCount = 1;
  rec.start = {0, 0, 0};
  rec.pts[0] = {1000, 0, 0};
  rec.pts[1] = {0, 0, 1};
  // The same size is asked for at each end. The engine may answer another one, and the size list
  // below is built on that.
  for (auto& p : attr.pipe) p = static_cast<uint16_t>(asked);
  rec.attr = &attr;
  rec.sheet = sheet;
  rec.zum = sheet ? sheet->zum : nullptr;
  ZFG_PreBziQuery q;
  q.parm = &rec;
  if (bobjSendStatic(FIG_KIND_MEMBER, sheet, ZFG_MSG_PRE_BZI, &q) != 0) return -1;
  // The points are not needed, but they come with the answer and have to be freed. The sizes stand
  // in the query itself and can still be read afterwards.
  zfigPrePointsFree(&q.points);
  return q.sizes[0];
}

// The damper handle button of the duct pages: the handle table of the application settings
// edited in the damper handle dialog on a copy, for the rectangular (mode 0) or the round dampers
// (mode 1); the copy goes back into the settings on OK.
static_assert(AGB_DAMPER_HANDLE_VALUES == AIF_DMPHDL_VALUES, "one damper handle table");
void editDamperHandles(int mode) {
  AIF_DmpHdl dlg(CWnd::FromHandle(bwndGetMainFrame()));
  dlg.SetTable(AGB_sCSys.damperHandles);
  dlg.SetMode(mode);
  // The dialog works on its own copy, so a cancel leaves the settings untouched.
  if (dlg.DoModal() == IDOK) std::memcpy(AGB_sCSys.damperHandles, dlg.GetTable(), sizeof AGB_sCSys.damperHandles);
}

}  // namespace

// ---- the L tables ----------------------------------------------------------------------------

void acdSounyuLsunSave(tagACD_SounyuLsunRec* rec) {
  if (!rec) return;
  std::memcpy(rec->kaku, acdSounyuLsunKaku, sizeof rec->kaku);
  std::memcpy(rec->maru, acdSounyuLsunMaru, sizeof rec->maru);
  std::memcpy(rec->pipe, acdSounyuLsunPipe, sizeof rec->pipe);
}

// Takes over stored lengths one by one. An entry counts only from 1 to 4999; any other leaves the
// table's present value, so a stored 0 for the first rectangular damper keeps the initial 300. An
// older or partly empty record therefore does no harm to the rest.
void acdSounyuLsunLoad(const tagACD_SounyuLsunRec* rec) {
  if (!rec) return;
  auto take = [](int32_t* table, const int32_t* from, int n) {
    for (int i = 0; i < n; ++i)
      if (from[i] > 0 && from[i] < 5000) table[i] = from[i];
  };
  take(acdSounyuLsunKaku, rec->kaku, 15);
  take(acdSounyuLsunMaru, rec->maru, 14);
  take(acdSounyuLsunPipe, rec->pipe, 12);
}

// Finds the sizes a code is made in by asking the engine again and again, each time just above its
// last answer. With answers 15, 20 and 25 the requests are 0, 16, 21 and 26. It ends when the
// engine refuses, answers 0 or repeats the last size. Sizes are appended, so callers hand in an
// empty list.
void acdSounyuSizeList(const char* code, std::vector<int16_t>* sizes) {
  if (!code || !sizes) return;
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  BGB_CSheet* sheet = zum ? zum->firstSheet : nullptr;
  int request = 0;
  // The bound ends the search even if the engine's answers should go back and forth without
  // repeating directly.
  for (int guard = 0; guard < 1000; ++guard) {
    const int s = madeSize(sheet, code, request);
    if (s <= 0) break;
    if (!sizes->empty() && sizes->back() == s) break;
    sizes->push_back(static_cast<int16_t>(s));
    // Close sizes count as one: after 13 the next request is 16, so a 14 or 15 is not listed
    // beside it. In the same way 30 to 32 go on at 33, and 75 to 80 at 81.
    if (s >= 13 && s <= 15) request = 16;
    else if (s >= 30 && s <= 32) request = 33;
    else if (s >= 75 && s <= 80) request = 81;
    else request = s + 1;
  }
}

// ---- pages -----------------------------------------------------------------------------------

bool ACD_BziSounyuPage::OnCtlNotify(int id, int code, intptr_t arg) {
  // List selections and button clicks share one handler, which tells the controls apart by id
  // alone. A control added to a page therefore needs its own branch in OnChoice.
  if (code == CBN_SELCHANGE || code == BN_CLICKED) {
    OnChoice(id);
    return true;
  }
  int edit = 0;
  bool round = false;
  if (code == ADL_UDN_DELTAPOS && SpinField(id, &edit, &round)) {
    // The size steps to the next standard size of the drawing's rounding settings.
    const int now = std::atoi(CtlText(edit).c_str());
    // The direction of the step comes from the spin's argument. An empty or unreadable field
    // counts as 0, since atoi answers 0 for it.
    const int next = accDuctSizeSpin(ZGB_sCSys.GetShoki(bgbZidToPtr(BGB_sCSys.curZid)), now, round, int(arg));
    SetCtlText(edit, std::to_string(next));
    return true;
  }
  return ADL_CPropertyPage::OnCtlNotify(id, code, arg);
}

// Draws the chosen part or figure into the preview. The name must be of the kind that `mode`
// tells, because the mode picks the file the figure is looked up in.
void ACD_BziSounyuPage::ShowPicture(const char* name, int mode) {
  SetCtlText(IDC_BSOU_PREVIEW, name ? name : "");
  // The preview is bound once per page window. Pages are destroyed and made again on a tab change,
  // after which the picture has no window and is bound anew.
  if (!m_picture.m_hWnd) m_picture.SubclassDlgItem(IDC_BSOU_PREVIEW, this);
  // Valve units and temporary spaces each have their own figure file; part codes and the duct
  // flange go without one.
  m_picture.SetCompfileName(mode == ACD_SOUNYU_UNIT ? "YSS00001.NCP" : mode == ACD_SOUNYU_SPACE ? "ASS00001.NCP" : "");
  m_picture.SetDrawFigData(name, 0);
  m_picture.SetDrawBziViewPt(1);
  if (m_picture.DrawFigToCtrl() != 1) keyed(0x500400A5);
}

void ACD_BziSounyuPage::Fill(int id, const std::vector<std::string>& rows, int sel) {
  ComboReset(id);
  for (const std::string& r : rows) ComboAdd(id, r);
  // A position out of range shows the first row, but the caller's own selection is not changed by
  // that. An empty list gets no selection at all.
  if (sel < 0 || sel >= static_cast<int>(rows.size())) sel = 0;
  if (!rows.empty()) ComboSetCurSel(id, sel);
}

// Reads a length from 1 to 5000, both included. A hidden field is accepted unread and leaves *len
// as it is, since the chosen part has no length to enter. A bad value brings a message, puts the
// focus on the field and makes the page refuse to be left.
bool ACD_BziSounyuPage::TakeLength(int id, int32_t* len) {
  if (!IsCtlVisible(id)) return true;
  int32_t v = 0;
  if (!readNumber(CtlText(id), &v) || v < 1 || v > 5000) {
    keyed(0x50040008);
    SetFocusCtl(id);
    return false;
  }
  *len = v;
  return true;
}

// Rectangular duct page.

ACD_BziSounyu_Kaku::ACD_BziSounyu_Kaku() : ACD_BziSounyuPage(&kKakuTemplate, 0) {}

// Maps the choice to its entry in acdSounyuLsunKaku, or -1 when it has no length of its own. Item
// 1, row 1 (CAV) gives 13 + 1 = 14, which starts out as 1000.
int ACD_BziSounyu_Kaku::LsunIndex() const {
  if (sel == 0) return row >= 0 && row <= 12 ? row : -1;
  if (sel == 1) return row >= 0 && row <= 1 ? 13 + row : -1;
  return -1;
}

int ACD_BziSounyu_Kaku::GetSounyuCode(tagACD_SounyuBziCode* rec) { return ductCode(kKakuItems, 5, sel, row, rec); }

// Keeps the length for the next time this row is chosen. TakeValues has to run first, because
// `len` follows the edit field only there.
void ACD_BziSounyu_Kaku::StoreLsun() {
  const int i = LsunIndex();
  if (i >= 0) acdSounyuLsunKaku[i] = len;
}

// The controls are filled from the members, so a page made again after a tab change shows its
// former choice. The length is the exception: Refresh takes it from the table.
BOOL ACD_BziSounyu_Kaku::OnInitDialog() {
  ADL_CPropertyPage::OnInitDialog();
  Fill(IDC_BSOU_KAKU_ITEM, itemTexts(kKakuItems, 5), sel);
  SetCtlText(IDC_BSOU_KAKU_W, number(w));
  SetCtlText(IDC_BSOU_KAKU_H, number(h));
  CheckCtl(IDC_BSOU_BOKI, boki ? 1 : 0);
  Refresh(true);
  return TRUE;
}

// Brings the controls in line with `sel` and `row`. The row list is refilled only when `classes`
// is true, as after a change of item; a change of row leaves the list alone.
void ACD_BziSounyu_Kaku::Refresh(bool classes) {
  const Class* c = ductClass(kKakuItems, 5, sel);
  if (classes) {
    Fill(IDC_BSOU_KAKU_CLASS, rowTexts(c), row);
    EnableCtl(IDC_BSOU_KAKU_CLASS, hasRows(c));
  }
  const bool withL = sel == 0 || sel == 1;
  if (withL) {
    const int i = LsunIndex();
    // A row without an entry shows the first length of the table, so the index is never negative.
    len = acdSounyuLsunKaku[i >= 0 ? i : 0];
  } else {
    len = acdSounyuLsunKaku[0];
  }
  SetCtlText(IDC_BSOU_KAKU_L, number(len));
  ShowCtl(IDC_BSOU_LLABEL, withL);
  ShowCtl(IDC_BSOU_KAKU_L, withL);
  ShowCtl(IDC_BSOU_HANDLE, sel == 0);
  tagACD_SounyuBziCode rec;
  const int mode = GetSounyuCode(&rec);
  const bool figure = mode != ACD_SOUNYU_CODE;
  // A figure has no size of its own to enter, so it follows the straight. This overwrites the
  // member, and the check therefore stays on when the user goes back to an item with a part code.
  if (figure) memberSize = 1;
  CheckCtl(IDC_BSOU_DEPEND, memberSize);
  EnableCtl(IDC_BSOU_DEPEND, !figure);
  EnableCtl(IDC_BSOU_BOKI, !figure);
  ShowPicture(figure ? rec.szFigName : rec.szBziCode, mode);
  // This must come after the figure has forced memberSize, otherwise the size fields would stay
  // open for it.
  for (int id : {IDC_BSOU_KAKU_W, IDC_BSOU_KAKU_WSPIN, IDC_BSOU_KAKU_H, IDC_BSOU_KAKU_HSPIN})
    EnableCtl(id, memberSize == 0);
}

void ACD_BziSounyu_Kaku::OnChoice(int id) {
  if (id == IDC_BSOU_KAKU_ITEM) {
    const int s = ComboGetCurSel(id);
    // Picking the same item again does nothing. Without this, Refresh would put the table's length
    // over one the user has typed.
    if (s == sel || s < 0) return;
    sel = s;
    row = 0;
    Refresh(true);
  } else if (id == IDC_BSOU_KAKU_CLASS) {
    const int r = ComboGetCurSel(id);
    if (r == row || r < 0) return;
    row = r;
    Refresh(false);
  } else if (id == IDC_BSOU_HANDLE) {
    editDamperHandles(0);
  } else if (id == IDC_BSOU_DEPEND) {
    memberSize = IsCtlChecked(id) ? 1 : 0;
    for (int c : {IDC_BSOU_KAKU_W, IDC_BSOU_KAKU_WSPIN, IDC_BSOU_KAKU_H, IDC_BSOU_KAKU_HSPIN}) EnableCtl(c, memberSize == 0);
  } else if (id == IDC_BSOU_BOKI) {
    boki = IsCtlChecked(id) ? 1 : 0;
  }
}

// Moves the controls into the members and answers false when the page must stay open. Without a
// window there is nothing to read, and the members already hold the values taken when the page was
// left.
bool ACD_BziSounyu_Kaku::TakeValues() {
  if (!HasWindow()) return true;
  if (!TakeLength(IDC_BSOU_KAKU_L, &len)) return false;
  // Both start at 0, so an empty or unreadable size counts as open.
  int32_t ww = 0, hh = 0;
  readNumber(CtlText(IDC_BSOU_KAKU_W), &ww);
  readNumber(CtlText(IDC_BSOU_KAKU_H), &hh);
  // In design mode a size may stay open, but not one of the two alone.
  if (AGB_sCSys.GetSekkeiMode() && memberSize == 0 && ((ww == 0) != (hh == 0))) {
    keyed(0x500400D3);
    return false;
  }
  // Width and height are stored only now, so a refused pair leaves the former values in place.
  w = ww;
  h = hh;
  memberSize = IsCtlChecked(IDC_BSOU_DEPEND) ? 1 : 0;
  boki = IsCtlChecked(IDC_BSOU_BOKI) ? 1 : 0;
  return true;
}

// Round duct page.

ACD_BziSounyu_Maru::ACD_BziSounyu_Maru() : ACD_BziSounyuPage(&kMaruTemplate, 1) {}

// Maps the choice to its entry in acdSounyuLsunMaru. Item 1, row 0 (VAV) gives entry 10, which
// starts out as 500; the other items have no length and give -1.
int ACD_BziSounyu_Maru::LsunIndex() const {
  if (sel == 0) return row >= 0 && row <= 9 ? row : -1;
  if (sel == 1) return row >= 0 && row <= 1 ? 10 + row : -1;
  return -1;
}

// The 7 is the number of entries in kMaruItems and must follow it, here as well as in OnInitDialog
// and Refresh.
int ACD_BziSounyu_Maru::GetSounyuCode(tagACD_SounyuBziCode* rec) { return ductCode(kMaruItems, 7, sel, row, rec); }

void ACD_BziSounyu_Maru::StoreLsun() {
  const int i = LsunIndex();
  if (i >= 0) acdSounyuLsunMaru[i] = len;
}

BOOL ACD_BziSounyu_Maru::OnInitDialog() {
  ADL_CPropertyPage::OnInitDialog();
  Fill(IDC_BSOU_MARU_ITEM, itemTexts(kMaruItems, 7), sel);
  SetCtlText(IDC_BSOU_MARU_D, number(d));
  CheckCtl(IDC_BSOU_BOKI, boki ? 1 : 0);
  Refresh(true);
  return TRUE;
}

// Works like the rectangular page's Refresh, with one diameter in place of width and height. The
// length is set even for items that do not show it; it is then the table's first entry.
void ACD_BziSounyu_Maru::Refresh(bool classes) {
  const Class* c = ductClass(kMaruItems, 7, sel);
  if (classes) {
    Fill(IDC_BSOU_MARU_CLASS, rowTexts(c), row);
    EnableCtl(IDC_BSOU_MARU_CLASS, hasRows(c));
  }
  const bool withL = sel == 0 || sel == 1;
  const int i = LsunIndex();
  len = acdSounyuLsunMaru[i >= 0 ? i : 0];
  SetCtlText(IDC_BSOU_MARU_L, number(len));
  ShowCtl(IDC_BSOU_LLABEL, withL);
  ShowCtl(IDC_BSOU_MARU_L, withL);
  ShowCtl(IDC_BSOU_HANDLE, sel == 0);
  tagACD_SounyuBziCode rec;
  const int mode = GetSounyuCode(&rec);
  const bool figure = mode != ACD_SOUNYU_CODE;
  // As on the rectangular page, a figure such as the fan switches the size to that of the straight
  // and keeps it so.
  if (figure) memberSize = 1;
  CheckCtl(IDC_BSOU_DEPEND, memberSize);
  EnableCtl(IDC_BSOU_DEPEND, !figure);
  EnableCtl(IDC_BSOU_BOKI, !figure);
  ShowPicture(figure ? rec.szFigName : rec.szBziCode, mode);
  for (int id : {IDC_BSOU_MARU_D, IDC_BSOU_MARU_DSPIN}) EnableCtl(id, memberSize == 0);
}

void ACD_BziSounyu_Maru::OnChoice(int id) {
  if (id == IDC_BSOU_MARU_ITEM) {
    const int s = ComboGetCurSel(id);
    // The early return also covers a list without a selection, which answers a negative position.
    if (s == sel || s < 0) return;
    sel = s;
    row = 0;
    Refresh(true);
  } else if (id == IDC_BSOU_MARU_CLASS) {
    const int r = ComboGetCurSel(id);
    if (r == row || r < 0) return;
    row = r;
    Refresh(false);
  } else if (id == IDC_BSOU_HANDLE) {
    editDamperHandles(1);
  } else if (id == IDC_BSOU_DEPEND) {
    memberSize = IsCtlChecked(id) ? 1 : 0;
    for (int c : {IDC_BSOU_MARU_D, IDC_BSOU_MARU_DSPIN}) EnableCtl(c, memberSize == 0);
  } else if (id == IDC_BSOU_BOKI) {
    boki = IsCtlChecked(id) ? 1 : 0;
  }
}

bool ACD_BziSounyu_Maru::TakeValues() {
  if (!HasWindow()) return true;
  if (!TakeLength(IDC_BSOU_MARU_L, &len)) return false;
  // The diameter is read straight into the member, so an empty or unreadable field keeps the
  // former diameter. The rectangular page differs here and takes 0.
  readNumber(CtlText(IDC_BSOU_MARU_D), &d);
  memberSize = IsCtlChecked(IDC_BSOU_DEPEND) ? 1 : 0;
  boki = IsCtlChecked(IDC_BSOU_BOKI) ? 1 : 0;
  return true;
}

// Pipe page.

ACD_BziSounyu_Pipe::ACD_BziSounyu_Pipe() : ACD_BziSounyuPage(&kPipeTemplate, 2) {}

// Gives the entry in acdSounyuLsunPipe for the choice, or -1. Only 伸縮フレキ (item 9) and 排水継手 (item
// 18) have entries. Item 9, class 1, row 6 gives entry 4 through the table below, which starts out
// as 200.
int ACD_BziSounyu_Pipe::LsunIndex() const {
  if (sel == 9) {   // 伸縮フレキ
    if (row1 == 0) return row2 >= 0 && row2 <= 1 ? row2 : -1;
    if (row1 == 1) {
      // One value per row of the ゴム製 class, in its order. The rows with an entry are those that
      // carry kLsun, so a row added or moved there has to be matched here.
      static const int kRubber[8] = {2, -1, -1, 3, -1, -1, 4, 5};
      return row2 >= 0 && row2 < 8 ? kRubber[row2] : -1;
    }
    if (row1 == 2) return row2 == 2 ? 6 : row2 == 3 ? 7 : -1;
    if (row1 == 3) return 8;
    return -1;
  }
  if (sel == 18) return 9;   // 排水継手
  return -1;
}

// Tells whether the length field is shown. For item 18 an entry is not enough: only its first
// class, the one with kLsun, has a length.
bool ACD_BziSounyu_Pipe::ShowsLength() const {
  return (sel == 9 && LsunIndex() >= 0) || (sel == 18 && row1 == 0);
}

// Answers the kind of the choice and fills the record in one of three ways: a built figure name
// for the valve units, a fixed figure for the temporary space, or else a part code with flags.
// FillSizeList and Refresh both go by this answer, so it must depend on the members alone and not
// on the controls.
int ACD_BziSounyu_Pipe::GetSounyuCode(tagACD_SounyuBziCode* rec) {
  clearCode(rec);
  const int n = static_cast<int>(sizeof kPipeItems / sizeof kPipeItems[0]);
  if (sel < 0 || sel >= n) return ACD_SOUNYU_CODE;
  if (sel == kUnitItem) {
    const auto pairs = unitPairs(row1);
    // A class out of range gives no pairs, so this check also guards the access to kUnits.
    if (row2 >= 0 && row2 < static_cast<int>(pairs.size())) {
      const UnitClass& u = kUnits[row1];
      char buf[32];
      // Class 1 with row 6 has the pair 65 x 40, the first after its six small ones, and becomes
      // "A0Z12BENSOTI2-65-40".
      std::snprintf(buf, sizeof buf, "A0Z%dBENSOTI%d-%d-%d", u.unit, u.ways, pairs[static_cast<size_t>(row2)].first,
                    pairs[static_cast<size_t>(row2)].second);
      copyCode(rec->szFigName, sizeof rec->szFigName, buf);
    }
    rec->bFlange = 1;
    aclChkFlngNode("", &rec->cFlngNode);
    return ACD_SOUNYU_UNIT;
  }
  const Item& it = kPipeItems[sel];
  if (it.figure) {
    copyCode(rec->szFigName, sizeof rec->szFigName, it.figure);
    aclChkFlngNode("", &rec->cFlngNode);
    return it.result;
  }
  if (it.classes.empty()) return ACD_SOUNYU_CODE;
  // A class or row out of range falls back to the first one. Items without class names, such as
  // the pipe silencer, reach their single code this way.
  const Class& c = it.classes[static_cast<size_t>(row1 >= 0 && row1 < static_cast<int>(it.classes.size()) ? row1 : 0)];
  const int r = hasRows(&c) && row2 >= 0 && row2 < static_cast<int>(c.rows.size()) ? row2 : 0;
  copyCode(rec->szBziCode, sizeof rec->szBziCode, c.rows[static_cast<size_t>(r)].code);
  applyFlags(c.flags | c.rows[static_cast<size_t>(r)].flags, rec);
  // The flange check comes after the flags because it adjusts what they set. A code the check
  // recognises gets bFlange 1 even without a flag, but the 65 of 定水位弁 is kept.
  if (aclChkFlngNode(rec->szBziCode, &rec->cFlngNode)) rec->bFlange = rec->bFlange == 65 ? 65 : 1;
  return ACD_SOUNYU_CODE;
}

void ACD_BziSounyu_Pipe::StoreLsun() {
  const int i = LsunIndex();
  if (i >= 0) acdSounyuLsunPipe[i] = len;
}

// Fills the two class lists for the chosen item. With `first` false only the second one is
// refilled, since a change in the first list must not rebuild that list itself.
void ACD_BziSounyu_Pipe::FillClasses(bool first) {
  const int n = static_cast<int>(sizeof kPipeItems / sizeof kPipeItems[0]);
  const Item* it = sel >= 0 && sel < n ? &kPipeItems[sel] : nullptr;
  std::vector<std::string> c1, c2;
  bool list2 = false;
  // The valve units take their lists from kUnits and the size pairs, because their item has no
  // classes.
  if (sel == kUnitItem) {
    for (const UnitClass& u : kUnits) c1.push_back(u.text);
    for (const auto& p : unitPairs(row1)) c2.push_back(pairText(p));
    list2 = true;
  } else if (it && !it->classes.empty() && it->classes[0].text) {
    for (const Class& c : it->classes) c1.push_back(c.text);
    const Class* c = row1 >= 0 && row1 < static_cast<int>(it->classes.size()) ? &it->classes[static_cast<size_t>(row1)] : nullptr;
    if (c && first) {
      // A new class starts on its own default row.
      (void)0;
    }
    c2 = rowTexts(c);
    list2 = hasRows(c);
  }
  if (first) Fill(IDC_BSOU_PIPE_CLASS1, c1, row1);
  Fill(IDC_BSOU_PIPE_CLASS2, c2, row2);
  EnableCtl(IDC_BSOU_PIPE_CLASS1, !c1.empty());
  EnableCtl(IDC_BSOU_PIPE_CLASS2, list2);
}

// Fills the size list from the part engine and answers false when there is no size to offer, as
// for figures and units or a code the engine refuses. Refresh turns that into a page whose size
// follows the straight. It may change `size`, when the present one is not made for the new code.
bool ACD_BziSounyu_Pipe::FillSizeList() {
  ComboReset(IDC_BSOU_PIPE_SIZE);
  tagACD_SounyuBziCode rec;
  if (GetSounyuCode(&rec) != ACD_SOUNYU_CODE) return false;
  std::vector<int16_t> sizes;
  if (std::strcmp(rec.szBziCode, "ZVCAS2H00F") == 0) {
    // The two-way valve's sizes come from three rows, each for its range.
    const struct {
      const char* code;
      int lo, hi;
    } ranges[] = {{"ZVCAS2H00F", 0, 80}, {"ZVCAS2H01F", 80, 150}, {"ZVCAS2H02F", 150, 300}};
    for (const auto& r : ranges) {
      std::vector<int16_t> part;
      acdSounyuSizeList(r.code, &part);
      // If one of the three rows gives nothing, the whole list counts as missing rather than
      // showing a gap.
      if (part.empty()) return false;
      for (int16_t s : part) {
        // The lower bound is excluded and the upper one included, so 80 comes from the first row
        // and 150 from the second, each just once. Leaving at the first size above the range
        // relies on the ascending order of the list.
        if (s > r.hi) break;
        if (s > r.lo) sizes.push_back(s);
      }
    }
  } else {
    acdSounyuSizeList(rec.szBziCode, &sizes);
  }
  if (sizes.empty()) return false;
  for (int16_t s : sizes) ComboAdd(IDC_BSOU_PIPE_SIZE, number(s));
  // The size chosen before is kept when the new code is made in it too.
  int at = ComboFindExact(IDC_BSOU_PIPE_SIZE, number(size));
  if (at < 0) {
    const size_t n = sizes.size();
    // Otherwise a size at or just below the middle is taken: with 8 sizes the index is 8 / 2 - 1 =
    // 3, the fourth. A single size is taken as it is, since the formula would give -1.
    size = n > 1 ? sizes[n / 2 - 1] : sizes[0];
    at = ComboFindExact(IDC_BSOU_PIPE_SIZE, number(size));
  }
  ComboSetCurSel(IDC_BSOU_PIPE_SIZE, at);
  return true;
}

// Brings the controls below the class lists in line with the choice. The class lists themselves
// are FillClasses' work, so callers that change the item or first class call that as well.
void ACD_BziSounyu_Pipe::Refresh() {
  const bool withL = ShowsLength();
  const int i = LsunIndex();
  // The length is reloaded only when it is shown; otherwise the former one stays in `len`.
  if (withL) len = acdSounyuLsunPipe[i >= 0 ? i : 0];
  SetCtlText(IDC_BSOU_PIPE_L, number(len));
  ShowCtl(IDC_BSOU_PIPE_LLABEL, withL);
  ShowCtl(IDC_BSOU_PIPE_L, withL);
  tagACD_SounyuBziCode rec;
  const int mode = GetSounyuCode(&rec);
  const bool sized = FillSizeList();
  // Without a size list the part can only follow the straight. The size list has to be filled
  // before this, as its answer decides what the checks below may offer.
  if (!sized) memberSize = 1;
  CheckCtl(IDC_BSOU_PIPE_DEPEND, memberSize);
  EnableCtl(IDC_BSOU_PIPE_DEPEND, sized);
  EnableCtl(IDC_BSOU_PIPE_SIZE, sized && memberSize == 0);
  EnableCtl(IDC_BSOU_BOKI, sized);
  ShowPicture(mode == ACD_SOUNYU_CODE ? rec.szBziCode : rec.szFigName, mode);
}

// The lists are set up from the members, so a page made again opens on the item, classes and size
// it was left with.
BOOL ACD_BziSounyu_Pipe::OnInitDialog() {
  ADL_CPropertyPage::OnInitDialog();
  const int n = static_cast<int>(sizeof kPipeItems / sizeof kPipeItems[0]);
  Fill(IDC_BSOU_PIPE_ITEM, itemTexts(kPipeItems, n), sel);
  CheckCtl(IDC_BSOU_BOKI, boki ? 1 : 0);
  FillClasses(true);
  Refresh();
  return TRUE;
}

void ACD_BziSounyu_Pipe::OnChoice(int id) {
  const int n = static_cast<int>(sizeof kPipeItems / sizeof kPipeItems[0]);
  if (id == IDC_BSOU_PIPE_ITEM) {
    const int s = ComboGetCurSel(id);
    if (s == sel || s < 0) return;
    sel = s;
    row1 = 0;
    const Item& it = kPipeItems[sel];
    // The flange item starts on its second row (１０Ｋ); other items start on the default row of
    // their first class, and items without classes on 0.
    row2 = sel == 11 ? 1 : (!it.classes.empty() ? it.classes[0].defaultRow : 0);
    FillClasses(true);
    Refresh();
  } else if (id == IDC_BSOU_PIPE_CLASS1) {
    const int r = ComboGetCurSel(id);
    if (r == row1 || r < 0) return;
    row1 = r;
    const Item& it = kPipeItems[sel >= 0 && sel < n ? sel : 0];
    // The valve units have no classes in the table, so each of their classes starts on its first
    // size pair.
    row2 = r < static_cast<int>(it.classes.size()) ? it.classes[static_cast<size_t>(r)].defaultRow : 0;
    FillClasses(false);
    Refresh();
  } else if (id == IDC_BSOU_PIPE_CLASS2) {
    const int r = ComboGetCurSel(id);
    if (r == row2 || r < 0) return;
    row2 = r;
    Refresh();
  } else if (id == IDC_BSOU_PIPE_DEPEND) {
    memberSize = IsCtlChecked(id) ? 1 : 0;
    EnableCtl(IDC_BSOU_PIPE_SIZE, memberSize == 0);
    // The size list is filled again when it becomes usable, which makes sure that a size made for
    // this code is selected.
    if (memberSize == 0) FillSizeList();
  } else if (id == IDC_BSOU_PIPE_SIZE) {
    readNumber(ComboItemText(id, ComboGetCurSel(id)), &size);
  } else if (id == IDC_BSOU_BOKI) {
    boki = IsCtlChecked(id) ? 1 : 0;
  }
}

// Reads the length, the size and the checks into the members. The size comes from the list's text
// and not its position, and with no selection the former size is kept.
bool ACD_BziSounyu_Pipe::TakeValues() {
  if (!HasWindow()) return true;
  if (!TakeLength(IDC_BSOU_PIPE_L, &len)) return false;
  const int at = ComboGetCurSel(IDC_BSOU_PIPE_SIZE);
  if (at >= 0) readNumber(ComboItemText(IDC_BSOU_PIPE_SIZE, at), &size);
  memberSize = IsCtlChecked(IDC_BSOU_PIPE_DEPEND) ? 1 : 0;
  boki = IsCtlChecked(IDC_BSOU_BOKI) ? 1 : 0;
  return true;
}

// ---- the sheet -------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(ACD_BziSounyu, ADL_CDialog)
  ON_NOTIFY(TCN_SELCHANGING, IDC_BSOU_TAB, OnTabChanging)
  ON_NOTIFY(TCN_SELCHANGE, IDC_BSOU_TAB, OnTabChanged)
END_MESSAGE_MAP()

ACD_BziSounyu::ACD_BziSounyu(const char*, HWND parent, int firstPage)
    : ADL_CDialog("aerolith.DLL", 0, &kSheetTemplate, parent), lastPage(firstPage) {}

// Page windows still open go before the page objects, which are members of the sheet. The 4 is the
// number of pages Page knows.
ACD_BziSounyu::~ACD_BziSounyu() {
  for (int i = 0; i < 4; ++i)
    if (Page(i)->HasWindow()) Page(i)->DestroyWindow();
}

// The indexes are those of the tabs as OnInitDialog inserts them. Any other index gives null, and
// Show uses that to recognise that there is no page to leave.
ACD_BziSounyuPage* ACD_BziSounyu::Page(int index) {
  switch (index) {
    case 0: return &kaku;
    case 1: return &maru;
    case 2: return &pipe;
    case 3: return &sleb;
    default: return nullptr;
  }
}

void ACD_BziSounyu::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_BSOU_TAB, m_tab); }

INT_PTR ACD_BziSounyu::DoModal() { return ADL_CDialog::DoModal(); }

BOOL ACD_BziSounyu::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // This runs DoDataExchange, which ties m_tab to its control, and so has to come before the tabs
  // are inserted.
  UpdateData(FALSE);
  m_tab.DeleteAllItems();
  m_tab.InsertItem(0, "角ダクト");
  m_tab.InsertItem(1, "丸ダクト");
  m_tab.InsertItem(2, "配管");
  m_tab.InsertItem(3, "スリーブ・箱");
  const int first = lastPage >= 0 && lastPage < 4 ? lastPage : 0;
  // Until now lastPage held the page to start with. It is set to -1 so that Show finds no former
  // page and does not try to read, close or copy from one.
  lastPage = -1;
  m_tab.SetCurSel(first);
  Show(first);
  return TRUE;
}

// Changes to another page. The former page is read first, and if it refuses its values the method
// ends with nothing changed. Its window is then destroyed and its shared choices are handed on
// before the new window is made.
bool ACD_BziSounyu::Show(int index) {
  ACD_BziSounyuPage* next = Page(index);
  if (!next) return false;
  const int last = lastPage;
  if (ACD_BziSounyuPage* cur = Page(last)) {
    if (!cur->TakeValues()) return false;
    cur->DestroyWindow();
  }
  // The shared choices follow the page the user comes from.
  if (ACD_BziSounyuPage* from = Page(last)) {
    // The choices are copied after TakeValues has refreshed them and before CreatePage, so that
    // the new page's set-up shows them.
    next->memberSize = from->memberSize;
    next->boki = from->boki;
  }
  lastPage = index;
  if (!next->CreatePage(m_hWnd)) return false;
  RECT r{};
  ::GetWindowRect(next->PageWnd(), &r);
  ::MoveWindow(next->PageWnd(), 0, 24, r.right - r.left, r.bottom - r.top, FALSE);
  ::ShowWindow(next->PageWnd(), SW_SHOW);
  return true;
}

// A result of 1 tells the tab control to refuse the change. The values are thus checked while the
// old tab is still selected.
void ACD_BziSounyu::OnTabChanging(NMHDR*, LRESULT* result) {
  ACD_BziSounyuPage* cur = ActivePage();
  *result = cur && !cur->TakeValues() ? 1 : 0;
}

void ACD_BziSounyu::OnTabChanged(NMHDR*, LRESULT* result) {
  const int sel = m_tab.GetCurSel();
  // When Show fails, the tab goes back to the page recorded in lastPage. Setting the selection in
  // code sends no change notice, so this does not call itself again.
  if (sel != lastPage && !Show(sel)) m_tab.SetCurSel(lastPage);
  *result = 0;
}

// A refused value keeps the dialog open on the page concerned. Only the active page needs reading,
// because the others were read when they were left.
void ACD_BziSounyu::OnOK() {
  ACD_BziSounyuPage* cur = ActivePage();
  if (cur && !cur->TakeValues()) return;
  EndDialog(IDOK);
}

// Puts the active page's length into its table. It reads no controls, so it is meant for after a
// successful TakeValues, such as the one in OnOK.
void ACD_BziSounyu::StoreLsun() {
  if (ACD_BziSounyuPage* p = ActivePage()) p->StoreLsun();
}

// Sets the active page's annotation choice from outside; 0 tells that there is no active page.
// Only the member changes, not the check on a page that is already shown.
int ACD_BziSounyu::SetActivePageFlag(int value) {
  ACD_BziSounyuPage* p = ActivePage();
  if (!p) return 0;
  p->boki = value;
  return 1;
}
