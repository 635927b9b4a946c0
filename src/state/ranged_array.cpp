/*
 * Reports an index outside a table by throwing RangeError with the bounds.
 */
#include "state/ranged_array.h"

void ThrowRangeError(long index, long lo, long hi) {
    throw RangeError("range error: index " + std::to_string(index) + " outside " + std::to_string(lo) + ".." +
                     std::to_string(hi));
}
