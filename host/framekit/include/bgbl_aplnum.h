// framekit: the layer number of an application. Every application (equipment) of the host draws
// on its own layer group; the settings records and the layer lists name that group by the layer
// number less one. The air-conditioning applications 4 and 5 and the sanitary application 6 have
// the layer numbers of their own numbers.
#pragma once
#include <cstdint>

// The layer number of the application `aplNum` (4, 5 or 6); 0 for a number the host does not know.
int16_t bgblsysAplNumToLayNum(int16_t aplNum);
