// Rise/drop line data: direction codes, the halves of the combined record and their store.
#include "ACC_Updw.h"

#include "ACC_SourceInfo.h"
#include "ventui.h"

ACMD_SOURCE_INFO(".\\ACC_Updw.cpp");

void accUpdnSplitDirection(int32_t direction, int32_t* even, int32_t* bit1, int32_t* bit2) {
  const bool inRange = direction >= 0 && direction <= 7;
  if (even) *even = inRange && (direction & 1) == 0 ? 1 : 0;
  if (bit1) *bit1 = inRange && (direction & 2) ? 1 : 0;
  if (bit2) *bit2 = inRange && (direction & 4) ? 1 : 0;
}

int32_t accUpdnJoinDirection(int32_t even, int32_t bit1, int32_t bit2) {
  return (even ? 0 : 1) + (bit1 ? 2 : 0) + (bit2 ? 4 : 0);
}

int32_t accUpdnLineToMarker(const tagACC_UpdnLineData* line, tagACD_CUp_DownSetting* marker) {
  int32_t even = 0;
  accUpdnSplitDirection(static_cast<int32_t>(line->direction), &even, nullptr, nullptr);
  marker->direction = line->direction;
  marker->length = line->length;
  marker->arrowOff = line->shown;
  marker->evenFlag = static_cast<uint32_t>(even);
  marker->bodyColor = line->bodyColour;
  marker->bodyWidth = line->bodyWidth;
  marker->leadColor = line->leadColour;
  marker->leadWidth = line->leadWidth;
  marker->tipColorSame = line->tipColourSame;
  marker->tipWidthSame = line->tipWidthSame;
  marker->tipColor = line->tipColour;
  marker->tipWidth = line->tipWidth;
  return even;
}

void accUpdnLineToArrow(const tagACC_UpdnLineData* line, tagACD_UpDownArrowSetting* arrow) {
  int32_t bit1 = 0, bit2 = 0;
  accUpdnSplitDirection(static_cast<int32_t>(line->direction), nullptr, &bit1, &bit2);
  arrow->length = line->length;
  arrow->spacing = line->spacing;
  arrow->angle = static_cast<uint32_t>(accUpdnJoinDirection(1, bit1, bit2));
  arrow->leftToRight = line->order;
  arrow->tipColor = line->tipColour;
  arrow->tipWidth = line->tipWidth;
  arrow->leadColor = line->leadColour;
  arrow->leadWidth = line->leadWidth;
  arrow->tipColorSame = line->tipColourSame;
  arrow->tipWidthSame = line->tipWidthSame;
  arrow->horizontalLine = line->horizontal;
  arrow->throughKind = static_cast<uint32_t>(bit2);
}

namespace {
void storeBoth(const tagZGB_UpDownPrm& rec) { AGB_sCSys.SetUpdnLineData(&rec); }
}  // namespace

void accUpdnStoreArrowSetting(tagACC_UpdnLineData* line, const tagACD_UpDownArrowSetting* arrow) {
  int32_t even = 0, bit1 = 0, bit2 = 0;
  accUpdnSplitDirection(static_cast<int32_t>(line->direction), &even, nullptr, nullptr);
  accUpdnSplitDirection(static_cast<int32_t>(arrow->angle), nullptr, &bit1, &bit2);
  line->length = arrow->length;
  line->order = arrow->leftToRight;
  line->horizontal = arrow->horizontalLine;
  line->tipColourSame = arrow->tipColorSame;
  line->tipWidthSame = arrow->tipWidthSame;
  line->tipColour = arrow->tipColor;
  line->tipWidth = arrow->tipWidth;
  line->spacing = arrow->spacing;
  line->leadColour = arrow->leadColor;
  line->leadWidth = arrow->leadWidth;
  line->direction = static_cast<uint32_t>(accUpdnJoinDirection(even, bit1, bit2));
  tagZGB_UpDownPrm rec;
  rec.valid = 1;
  rec.arrow = *arrow;
  accUpdnLineToMarker(line, &rec.marker);
  storeBoth(rec);
}

void accUpdnStoreMarkerSetting(tagACC_UpdnLineData* line, const tagACD_CUp_DownSetting* marker) {
  line->shown = marker->arrowOff;
  line->length = marker->length;
  line->bodyColour = marker->bodyColor;
  line->bodyWidth = marker->bodyWidth;
  line->tipColourSame = marker->tipColorSame;
  line->tipWidthSame = marker->tipWidthSame;
  line->tipColour = marker->tipColor;
  line->tipWidth = marker->tipWidth;
  line->leadColour = marker->leadColor;
  line->leadWidth = marker->leadWidth;
  line->direction = marker->direction;
  tagZGB_UpDownPrm rec;
  rec.valid = 1;
  rec.marker = *marker;
  accUpdnLineToArrow(line, &rec.arrow);
  storeBoth(rec);
}
