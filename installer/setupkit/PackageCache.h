// The package cache folder of a product under the common application-data folder.
#pragma once

#include "ActionFrame.h"

// The common application-data folder, "VELMOR\Cache\", then the name and a backslash when the
// name is not empty; empty when the shell cannot give the folder.
LString CacheFolderPath(const LString& name);
