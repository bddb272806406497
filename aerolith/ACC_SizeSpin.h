// The duct-size spin of a size field: one step to the next standard size of the drawing's
// rounding settings (a width or height by the rectangular steps, a diameter by the round ones).
#pragma once

struct ZGB_CShoki;

// The size after one spin step from `value`: up for a negative delta (the up arrow), down
// otherwise, by the step the drawing's settings give at that size. The value itself when there
// are no settings or the step would leave 0 to 32767.
int accDuctSizeSpin(const ZGB_CShoki* shoki, int value, bool round, int delta);

// The level step of the drawing: its level pitch when that is switched on, else the host's level
// step (the step of level spins and of level snapping).
double accFloorLevelStep(const ZGB_CShoki* shoki);

// The floor level after one spin step from `value`: up for a negative delta, down otherwise, by
// the level pitch of the drawing's settings when it is switched on, else by the host's level step.
double accFloorLevelSpin(const ZGB_CShoki* shoki, double value, int delta);
