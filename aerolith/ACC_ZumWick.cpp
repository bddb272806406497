// The grid settings of a drawing carried to another drawing, with the system layers they use.
#include "ACC_ZumWick.h"

// Carries grid settings between drawings and reads or sets the system layers behind them. The
// getters fill the caller's object and return the same pointer, null included. Both setters go
// through setWickLayer, which changes the drawing's layer and the settings together.
BGB_ZumWick& acdCopyWick(BGB_ZumWick& to, const BGB_ZumWick& from) {
  to.lineLayer = from.lineLayer;
  to.tagLayer = from.tagLayer;
  to.flags = from.flags;
  to.tagHeight = from.tagHeight;
  to.tagDiameter = from.tagDiameter;
  to.tagGap = from.tagGap;
  to.font = from.font;
  to.lineWidth = from.lineWidth;
  to.drawArea = from.drawArea;
  return to;
}

tagACD_SysLayer* acdGetSysLayer3(BGB_CZum* zum, tagACD_SysLayer* out) {
  if (!out) return out;
  const BGB_CIfLayerSysData sys(zum, BWICK_SYS_LEVEL);
  out->number = sys.GetLayerNo();
  out->name = sys.GetLayerName();
  out->color = sys.GetColor();
  return out;
}

CString* acdGetSysLayer4Name(BGB_CZum* zum, CString* out) {
  if (out) *out = BGB_CIfLayerSysData(zum, BWICK_SYS_LINE).GetLayerName();
  return out;
}

namespace {

bool setWickLayer(BGB_CZum* zum, int kind, CString& slot, const CString& layer) {
  // The system layer is set first: when that is refused, the settings keep their old layer name
  // and the drawing is not marked changed.
  if (!BGB_CLayerSysData(zum, kind).SetSysLayer(layer)) return false;
  slot = layer;
  zum->changed = true;
  return true;
}

}  // namespace

bool acdSetWickLayer4(BGB_CZum* zum, BGB_ZumWick& settings, const CString& layer) {
  return setWickLayer(zum, BWICK_SYS_LINE, settings.lineLayer, layer);
}

bool acdSetWickLayer5(BGB_CZum* zum, BGB_ZumWick& settings, const CString& layer) {
  return setWickLayer(zum, BWICK_SYS_TAG, settings.tagLayer, layer);
}
