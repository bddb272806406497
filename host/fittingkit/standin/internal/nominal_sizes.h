// The nominal pipe sizes the part engine makes its pipe parts in (valves, flanges, the real pipe
// sleeves), in ascending order.
#pragma once

namespace hs::fit {

inline constexpr int kNominalPipeSizes[] = {8, 10, 15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300, 350, 400, 450, 500, 600};

}  // namespace hs::fit
