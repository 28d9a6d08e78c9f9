// The list's totals are the sums of its rows as shown: a check the quote tests share.
#pragma once

#include "quote/quote_list.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace steel::quote {

inline void expectTotalsOfRows(const QuoteList& list) {
    std::int64_t weight = 0;
    std::int64_t amount = 0;
    for (const Row& row : list.rows()) {
        weight += row.weight;
        amount += row.amount;
    }
    ASSERT_EQ(list.totalWeight(), weight);
    ASSERT_EQ(list.totalAmount(), amount);
}

} // namespace steel::quote
