// The package cache folder of a product under the common application-data folder.
#pragma once

#include "ActionFrame.h"

// The common application-data folder, "VELMOR\Cache\", the product code and a backslash.
LString CacheFolderPath(const LString& productCode);
