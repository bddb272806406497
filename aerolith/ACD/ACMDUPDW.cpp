// The rise/drop symbol command "updownsy": the driver's error base, the two attributes every
// rise/drop symbol carries and their dumps.
#include "ACMDUPDW.h"

#include <cstring>

#include "ACMDSRCH.h"
#include "mfc/afxstr.h"

// Stores and prints the two 32-byte attribute records of a rise/drop symbol. Arrow settings are
// spread into the setter's arguments, which fills both records and hands each to one helper that
// adds it to the figure node. The two dump classes go the other way, checking the attribute's kind
// and turning its raw bytes into text lines.
ACMD_SOURCE_INFO(".\\ACD\\ACMDUPDW");
ACMD_STEP_SOURCE(updownsy);

namespace {

BCM_CDebugFigAttr_Implement24168 s_dumpArrow;
BCM_CDebugFigAttr_Implement24213 s_dumpArrow2;

bool addAttr(B_FigNode* node, uint32_t key, const void* data) {
  // The length is fixed at 32, so data must point to at least 32 readable bytes; the header
  // asserts that size for both record types.
  BFG_AttrInfo header;
  header.length = 32;
  header.kind = key;
  header.value = 0;
  return bfigAltAttrAdd(node, &header, data) == 1;
}

// Kinds whose attributes are not dumped here: members, components and texts.
bool refusedKind(uint16_t kind) { return kind == 0x500 || kind == 0x600 || kind == 0x120 || kind == 0x70; }

// The overload is chosen by the value's type, so the pattern must agree with it: %f here, %d for
// the int version.
CString format(const char* pattern, double v) {
  CString s;
  s.Format(pattern, v);
  return s;
}
CString format(const char* pattern, int v) {
  CString s;
  s.Format(pattern, v);
  return s;
}

}  // namespace

int acmdUpdnSetArrowAttrs(B_FigNode* node, uint8_t arrowStyle, double up, double down, double apex, double angle,
                          int invalid) {
  tagZ_UpdnArrowAttr a;
  // Clearing first gives the reserved bytes a defined value in the stored record.
  std::memset(&a, 0, sizeof a);
  a.invalid = invalid ? 1 : 0;
  a.arrowStyle = arrowStyle;
  a.upLength = up;
  a.downLength = down;
  a.apex = apex;
  tagZ_UpdnArrowAttr2 b;
  std::memset(&b, 0, sizeof b);
  b.angle = angle;
  // Both adds run before the results are combined, so a result of 0 can still leave one of the two
  // attributes on the node.
  const bool first = addAttr(node, Z_ATTRKEY_GRP_UPDOWN_ARROW, &a);
  const bool second = addAttr(node, Z_ATTRKEY_GRP_UPDOWN_ARROW2, &b);
  return first && second ? 1 : 0;
}

int acmdUpdnSetArrowAttrsFromSettings(B_FigNode* node, const UpdnArrowSetting* setting, int invalid) {
  if (!setting) return 0;
  // Only the low byte of the style is kept, and the single yLength serves as both the upward and
  // the downward length.
  return acmdUpdnSetArrowAttrs(node, static_cast<uint8_t>(setting->arrowStyle & 0xFF), setting->yLength, setting->yLength,
                               setting->apex, setting->lineAngle, invalid);
}

int BCM_CDebugFigAttr_Implement24168::DumpAttr(const void* data, const BFG_AttrInfo* header, uint16_t figKind, int,
                                               CStringArray* lines) {
  // Both attributes use 32-byte records, so the kind, not the length, tells them apart.
  if (!data || !header || !lines || refusedKind(figKind) || header->kind != Z_ATTRKEY_GRP_UPDOWN_ARROW) return 0;
  lines->Add(CString("名称　　： Z_ATTRKEY_GRP_UPDOWN_ARROW　（立上り下り線矢印属性）"));
  // Whole records only: a length of 64 gives 2, and a remainder is ignored.
  const uint32_t count = header->length / 32;
  const auto* bytes = static_cast<const uint8_t*>(data);
  for (uint32_t i = 0; i < count; ++i) {
    tagZ_UpdnArrowAttr a;
    std::memcpy(&a, bytes + 32 * i, sizeof a);
    lines->Add(format("属性値無効フラグ　　　　：%d", int(a.invalid)) + (a.invalid ? "（無効）" : "（有効）"));
    lines->Add(format("矢印向き　　　　　　　　：%d", int(a.arrowStyle)) + (a.arrowStyle ? "（SHASE仕様）" : "（RILL仕様）"));
    lines->Add(format("上向き矢印のＹ方向長さ　：%f", a.upLength));
    lines->Add(format("下向き矢印のＹ方向長さ　：%f", a.downLength));
    lines->Add(format("矢印の三角頂点の角度　　：%f", a.apex));
  }
  // The number of lines added, a title plus five per record: 11 for two records.
  return static_cast<int>(1 + 5 * count);
}

int BCM_CDebugFigAttr_Implement24213::DumpAttr(const void* data, const BFG_AttrInfo* header, uint16_t figKind, int,
                                               CStringArray* lines) {
  if (!data || !header || !lines || refusedKind(figKind) || header->kind != Z_ATTRKEY_GRP_UPDOWN_ARROW2) return 0;
  lines->Add(CString("名称　　： Z_ATTRKEY_GRP_UPDOWN_ARROW2　（立上り下り線矢印属性2）"));
  const uint32_t count = header->length / 32;
  const auto* bytes = static_cast<const uint8_t*>(data);
  for (uint32_t i = 0; i < count; ++i) {
    double angle;
    // Only the leading 8 bytes of each record are read, while the stride stays 32 to step over the
    // reserved bytes.
    std::memcpy(&angle, bytes + 32 * i, sizeof angle);
    lines->Add(format("矢印方向の角度　　：%f", angle));
  }
  return static_cast<int>(1 + count);
}

int acmdUpdnNoOp(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return 0; }

// The command's driver (its table row names it): the frame's driver shape over the seven steps,
// reporting at sites 120, 129 and 137 of this file.
int acmdUpdownsy(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdSteps_updownsy); }
