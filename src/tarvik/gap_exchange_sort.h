// The diminishing-gap exchange sort of every table sort: passes over
// positions 1 to limit exchange entries row and row + gap when the first is
// greater, the limit shrinking to the last exchange, until a pass exchanges
// nothing; then the gap is halved. Equal keys are never exchanged with each
// other, though the sort is not stable: exchanges with other entries can
// still carry one past another.
#pragma once
#include <cstdint>

namespace tarvik {

// greater(i, j) and exchange(i, j) work on positions 1 to n.
template <typename Greater, typename Exchange>
void gapExchangeSort(std::int64_t n, Greater greater, Exchange exchange) {
  for (std::int64_t gap = n / 2; gap > 0; gap /= 2) {
    std::int64_t limit = n - gap;
    for (;;) {
      std::int64_t lastSwap = 0;
      for (std::int64_t row = 1; row <= limit; ++row) {
        if (greater(row, row + gap)) {
          exchange(row, row + gap);
          lastSwap = row;
        }
      }
      limit = lastSwap;
      if (lastSwap == 0) break;
    }
  }
}

}  // namespace tarvik
