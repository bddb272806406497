// Initialisers of small records shared by the commands.
#pragma once

constexpr int ACC_HEIGHT_COUNT = 20;
// Sets the entries a..19 of a table of 20 heights to x; an index outside the table changes nothing.
void accFillHeights(double* heights, double x, int a);
