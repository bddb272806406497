// The host's test for a real that is not a number (the geometry helpers replace such components
// by 0 before they use them).
#pragma once

// 1 when the value is not a number, else 0.
int lsysIsDoubleNaN(double v);
