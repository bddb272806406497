// The last isometric settings of the air-conditioning system (AGB_CSys::GetAisomeCreateData and
// SetAisomeCreateData): the angles, the scales, the layer choice, the fitting scale and the step
// of the view's rotation. A started host holds the isometric defaults (30 and 30 degrees, scale 1,
// fitting scale 0.8, step 10).
#pragma once
#include <cstdint>

struct tagAGB_AisomeCreate {
  int32_t leftAngle = 0;
  int32_t rightAngle = 0;
  double scale = 0;          // uniform scale
  double scaleX = 0, scaleY = 0, scaleZ = 0;
  int32_t layerChoice = 0;   // 0 the drawing's layer, 1 a specified layer
  double fittingScale = 0;
  int32_t perAxis = 0;       // 0 one scale for all axes, 1 a scale per axis
  int32_t rotateStep = 0;
  int32_t layerWord = 0;     // the specified layer (0 none)
};

// The host's defaults of the record.
tagAGB_AisomeCreate agbAisomeDefaults();
