// fittingkit: the name the joint readers of a part give an entry of its joints (attribute group
// 1281, bziattr.h): the joined member, its end, this part's end (the tap) and the flag bytes.
#pragma once
#include "bziattr.h"

using tagZ_FigAttrBzi_Setugo = ZBA_ConnEntry;
