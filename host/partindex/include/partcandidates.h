// The parts of the part tables that may take the place of a part in a run: the candidates the
// part exchange offers for a member.
#pragma once
#include <vector>

#include "partindex.h"

// Candidates of a part code: the codes of the tables in the same sub group (duct, round duct,
// pipe, refrigerant) with the same number of ends; with `sameGroup` only those built the same
// way (a straight for a straight, an elbow for an elbow). Straights are offered for straights
// only. The part's own code comes first, the others in table order. 0 (and nothing) when the
// tables do not hold the code, else the number of candidates.
int zpiGetChangeCandidates(const char* code, int sameGroup, std::vector<tagZ_BziSrchData>* out);
