// codekit: the layers an initial-settings record names for its usages, kept in step with a
// drawing's layer table. Each usage row of the record names the drawing layer its members go to
// by the layer's number; a record taken from another drawing or a rule file may name numbers the
// drawing does not have, and a record that draws by usage wants the layers named after its usages.
// The layer group is given as the application's layer number less one (bgbl_aplnum.h).
#pragma once
#include <cstdint>

struct BGB_CZum;
struct ZGB_CShoki;

// The name of the default layer of a group, the one a usage without a layer of its own takes.
constexpr const char* ZGB_DEFAULT_LAYER_NAME = "通常";

// The record's usage rows made members of the drawing: a row naming a layer number the drawing
// does not have names none (0) from then on. The number of rows changed; 0 for a null record
// or drawing.
int SysLayerSetMember(ZGB_CShoki* record, BGB_CZum* zum, int group);
// Every usage row in use with a name takes the drawing's layer of the group named after its
// usage; with `addMissing` such a layer is added to the drawing's layer table when missing,
// without it a row whose layer the drawing lacks keeps its own (so that a dialog open over the
// drawing changes nothing of it). The number of rows that now name such a layer; 0 for a null
// record or drawing.
int SysLayerRenameToYotoName(ZGB_CShoki* record, BGB_CZum* zum, int group, bool addMissing = true);
// Registers the record's layers in the drawing's layer table: a usage row (only those in use
// unless `allRows`) naming a layer number the drawing does not have takes the group's layer named
// after its usage while the record draws by usage, else the group's default layer; with
// `addMissing` such a layer is added when the drawing lacks it, without, the row names none. A
// row naming none keeps it. The number of rows that name a layer of the drawing afterwards; 0
// for a null record or drawing.
int SysLayerRegist(ZGB_CShoki* record, BGB_CZum* zum, int group, bool addMissing, bool allRows);
