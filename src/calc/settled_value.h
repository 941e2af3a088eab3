// Sums and products of cent amounts carry binary noise (30000 - 0.15 x ...
// may come out a hair below or above a whole number). Before a value is
// compared with a bound or taken to whole dollars, that noise is removed so a
// figure that is exactly on a bound is treated as on it.
#pragma once

#include "text/number_masks.h"

namespace qm {

// The value on its 15 significant digits, to nine decimals: far finer than
// any real fraction of a cent amount, far coarser than binary noise.
inline double Settled(double value) { return RoundHalfAway(value, 9); }

}  // namespace qm
