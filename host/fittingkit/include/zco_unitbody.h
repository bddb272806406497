// The body of a unit in the unit component file ("MUS00001.NCP", a part file of zco_comp.h):
// the unit's figures packed about its base point (figpack.h), kept in the table "[実体]" with
// the unit's level (its FL) and registration date (eight digits, year, month, day), and its plan
// box about the base point in "[部品]" as a part's. Drawing the body makes the figures again on
// a sheet, turned and moved to the place, at a new level.
#pragma once
#include <string>
#include <vector>

#include "geomtypes.h"

struct B_FigNode;
struct BGB_CSheet;

// What a unit's body holds.
struct ZCO_UnitBody {
  std::string pack;   // the packed figures
  double level = 0;   // the FL the figures' heights were kept from
  std::string date;   // registration date, "YYYYMMDD"
  double box[4] = {0, 0, 0, 0};   // its plan box about the base point: x1, y1, x2, y2
};

// Writes the body of the code (replacing the one it had): the figures about the base point, its z
// the unit's FL. 1 done; 0 when the file is not a part file, there are no figures or they cannot
// be packed.
int zcoUnitBodyStore(const char* compFile, const char* code, const char* name, const std::vector<B_FigNode*>& figures,
                     const tagRPT3& base, const char* date);
// Reads the body of the code; 1 found, 0 when the file or the code has none.
int zcoUnitBodyRead(const char* compFile, const char* code, ZCO_UnitBody* out);
// Makes the body's figures on the sheet with the base point at the place (x, y) and the FL
// `level`, turned by `angle` degrees; the open ports that meet members of the sheet are joined.
// 1 done (the new figures in `out`), 0 when nothing was made.
int zcoUnitBodyDraw(BGB_CSheet* sheet, const ZCO_UnitBody& body, const tagRPT& at, double level, double angle,
                    std::vector<B_FigNode*>* out);
// The body of the code copied from one unit component file into another (made with room for
// 10000 bases when missing), replacing a body of that code there. 1 done, 0 when the source has no
// body of the code or the destination cannot be written.
int zcoUnitBodyCopy(const char* fromCompFile, const char* toCompFile, const char* code);
