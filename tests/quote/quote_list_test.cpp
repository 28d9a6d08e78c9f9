// The quote list model: amounts to the fen, refusals, counts, edits, totals and undo.
#include "quote/fixed_point.h"
#include "quote/quote_list.h"
#include "quote/quote_texts.h"

#include "tests/quote/totals_of_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
#include <string>

namespace steel::quote {
namespace {

Piece piece(std::string weight, std::string price = "3850.00", std::string count = "1") {
    return {"中厚板", "10×2200×12000", "12", std::move(count), std::move(weight), std::move(price)};
}

QuoteList listOf(std::initializer_list<Piece> pieces) {
    QuoteList list;
    for (const Piece& p : pieces) {
        EXPECT_EQ(list.add(p), Refusal::None) << p.weight;
    }
    return list;
}

// The totals are the sums of the rows as they are shown.

TEST(RowAmount, IsWeightInTonnesTimesPriceRoundedToTheFen) {
    const struct {
        std::string weight;
        std::string price;
        std::string amount;
    } cases[] = {
        {"1234.50", "3850.00", "4752.83"}, // 4752.825: the half goes up
        {"2072.40", "3850.00", "7978.74"},
        {"198.48", "4100.00", "813.77"}, // 813.768
        {"1000.00", "4000.00", "4000.00"},
        {"0.01", "500.00", "0.01"}, // 0.005
        {"0.01", "499.99", "0.00"}, // 0.0049999
        {"0.01", "0.01", "0.00"},
        {"12.345", "3000", "37.05"}, // the weight is taken as shown: 12.35 kg
        {"10000000.00", "1000000.00", "10000000000.00"},
        {"9999999.99", "999999.99", "9999999890.00"}, // 9999999890.0000001
        {"33.33", "3333.33", "111.10"},               // 111.0999889
        {"1.5", "0.03", "0.00"},                      // 0.000045
        {"16.67", "3000", "50.01"},
    };
    for (const auto& c : cases) {
        QuoteList list;
        ASSERT_EQ(list.add(piece(c.weight, c.price)), Refusal::None) << c.weight;
        EXPECT_EQ(rowTexts(list.rows()[0])[6], c.amount) << c.weight << " × " << c.price;
        EXPECT_EQ(yuanText(list.totalAmount()), c.amount);
    }
}

TEST(AddPiece, RefusesWhatCannotBeWeighedOrPriced) {
    const struct {
        Piece piece;
        Refusal refusal;
    } cases[] = {
        {piece(""), Refusal::WeightMissing},
        {piece("   "), Refusal::WeightMissing},
        {piece("0"), Refusal::WeightZero},
        {piece("0.00"), Refusal::WeightZero},
        {piece("0.004"), Refusal::WeightZero},
        {piece("-0.001"), Refusal::WeightZero},
        {piece("-5.00"), Refusal::WeightNegative},
        {piece("1.#INF"), Refusal::WeightInfinite},
        {piece("-1.#INF"), Refusal::WeightInfinite},
        {piece("-1.#IND"), Refusal::WeightUndefined},
        {piece("10000000.01"), Refusal::WeightTooLarge},
        {piece("123456789012345678901234567890"), Refusal::WeightTooLarge},
        {piece("abc"), Refusal::WeightUnreadable},
        {piece("12kg"), Refusal::WeightUnreadable},
        {piece("1e3"), Refusal::WeightUnreadable},
        {piece("1.00", "-1"), Refusal::PriceNegative},
        {piece("1.00", "1000000.01"), Refusal::PriceTooLarge},
        {piece("1.00", "1.#INF"), Refusal::PriceTooLarge},
        {piece("1.00", "-1.#IND"), Refusal::PriceUnreadable},
        {piece("1.00", "元"), Refusal::PriceUnreadable},
        {piece("1.00", "1", "0"), Refusal::CountNotWhole},
        {piece("1.00", "1", "2.5"), Refusal::CountNotWhole},
        {piece("1.00", "1", "-1"), Refusal::CountNotWhole},
        {piece("1.00", "1", "x"), Refusal::CountNotWhole},
        {piece("1.00", "1", "1000001"), Refusal::CountTooLarge},
    };
    for (const auto& c : cases) {
        QuoteList list = listOf({piece("5.00")});
        EXPECT_EQ(list.add(c.piece), c.refusal)
            << c.piece.weight << " " << c.piece.price << " " << c.piece.count;
        EXPECT_EQ(list.size(), 1u);
        EXPECT_EQ(list.totalWeight(), 500);
    }
}

// Prices as the trade writes them read as the same price; anything else is refused whole, never
// read as the number it begins with.
TEST(ReadPrice, TakesTheTradesWaysOfWritingAPriceAndNothingElse) {
    const struct {
        std::string_view text;
        std::int64_t fen;
    } accepted[] = {
        {"4100", 410000},
        {"4,100", 410000},
        {"4，100", 410000},
        {"¥4100", 410000},
        {"￥4,100.50", 410050},
        {" ¥ 4,100 ", 410000},
        {"４，１００", 410000},
        {"1,234,567", -1},
        {"123,456.78", 12345678},
        {"-0", 0},
        {"", 0},
        {"999,999.99", 99999999},
    };
    for (const auto& c : accepted) {
        const Reading reading = readPrice(c.text);
        if (c.fen < 0) {
            EXPECT_EQ(reading.refusal, Refusal::PriceTooLarge) << c.text;
            continue;
        }
        EXPECT_EQ(reading.refusal, Refusal::None) << c.text;
        EXPECT_EQ(reading.value, c.fen) << c.text;
    }
    const std::string_view refused[] = {
        "4,10", "4,1000", ",100", "4,",    "4,100,",    "4.100,5", "4,,100", "4100元",
        "¥",    "¥¥4",    "4¥",   "4 100", "4,100.5.0", "US$4",    "4_100",  "¥-5",
    };
    for (const std::string_view text : refused) {
        EXPECT_EQ(readPrice(text).refusal, Refusal::PriceUnreadable) << text;
    }
    EXPECT_EQ(readPrice("-¥5").refusal, Refusal::PriceNegative);
}

TEST(AddPiece, AcceptsWhatThePagesShow) {
    const struct {
        Piece piece;
        std::int64_t weight;
        std::int64_t count;
        std::int64_t price;
    } cases[] = {
        {piece("2072.40"), 207240, 1, 385000},
        {piece(" 12.5 "), 1250, 1, 385000},
        {piece("１２３．５", "３８５０"), 12350, 1, 385000},
        {piece("10000000.00"), 1'000'000'000, 1, 385000},
        {piece("0.005"), 1, 1, 385000},
        {piece("1.00", "", ""), 100, 1, 0},
        {piece("1.00", "0", "2.00"), 100, 2, 0},
        {piece("1.00", "1000000.00", "1000000"), 100, 1'000'000, 100'000'000},
    };
    for (const auto& c : cases) {
        QuoteList list;
        ASSERT_EQ(list.add(c.piece), Refusal::None) << c.piece.weight;
        const Row& row = list.rows()[0];
        EXPECT_EQ(row.weight, c.weight) << c.piece.weight;
        EXPECT_EQ(row.shownWeight, c.weight);
        EXPECT_EQ(row.count, c.count);
        EXPECT_EQ(row.price, c.price);
    }
}

TEST(AddPiece, KeepsTextsCleanAndShort) {
    const struct {
        std::string text;
        std::string kept;
    } cases[] = {
        {"I22b", "I22b"},
        {"10×2200×12000", "10×2200×12000"},
        {"a\tb\r\nc", "a b  c"},
        {"\x01x\x7F", "x"},
        {"bad\xFFutf8", "bad\xEF\xBF\xBDutf8"},
        {"line\xE2\x80\xA8next", "line next"},
        {"  Φ20　", "Φ20"},
        {std::string(30, 'x') + std::string(40, 'y'), std::string(30, 'x') + std::string(34, 'y')},
        // 22 characters of three bytes: 21 fit in 64 bytes, none is cut in half
        {[] {
             std::string s;
             for (int i = 0; i < 22; ++i) {
                 s += "钢";
             }
             return s;
         }(),
         [] {
             std::string s;
             for (int i = 0; i < 21; ++i) {
                 s += "钢";
             }
             return s;
         }()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cleanText(c.text), c.kept);
        QuoteList list;
        ASSERT_EQ(list.add({c.text, c.text, c.text, "1", "1.00", ""}), Refusal::None);
        EXPECT_EQ(list.rows()[0].product, c.kept);
        EXPECT_EQ(list.rows()[0].size, c.kept);
        EXPECT_EQ(list.rows()[0].length, c.kept);
    }
}

TEST(AddRow, RefusesFieldsOutOfRangeAndUncleanTexts) {
    const Row good{"工字钢", "I22b", "6", 1, 19848, 1, 410000};
    const struct {
        Row row;
        Refusal refusal;
    } cases[] = {
        {good, Refusal::None},
        {{"工字钢", "I22b", "6", 1, 0, 1, 410000}, Refusal::WeightZero},
        {{"工字钢", "I22b", "6", 1, -5, 1, 410000}, Refusal::WeightZero},
        {{"工字钢", "I22b", "6", 1, kMaxWeight + 1, 1, 410000}, Refusal::WeightTooLarge},
        {{"工字钢", "I22b", "6", 0, 19848, 1, 410000}, Refusal::CountNotWhole},
        {{"工字钢", "I22b", "6", 1, 19848, kMaxCount + 1, 410000}, Refusal::CountNotWhole},
        {{"工字钢", "I22b", "6", 1, 19848, 1, -1}, Refusal::PriceNegative},
        {{"工字钢", "I22b", "6", 1, 19848, 1, kMaxPrice + 1}, Refusal::PriceTooLarge},
        {{"工字钢\t", "I22b", "6", 1, 19848, 1, 0}, Refusal::TextNotClean},
        {{"工字钢", "I\n22b", "6", 1, 19848, 1, 0}, Refusal::TextNotClean},
        {{"工字钢", "I22b", " 6", 1, 19848, 1, 0}, Refusal::TextNotClean},
        {{"工字钢", "I22b", "6", 1000, 1, 1, 0}, Refusal::WeightZero},
        {{"工字钢", "I22b", "6", 1, kMaxWeight, 2, 0}, Refusal::WeightTooLarge},
        {{"工字钢", "I22b", "6", 1, kMaxWeight, kMaxCount, kMaxPrice}, Refusal::WeightTooLarge},
    };
    for (const auto& c : cases) {
        QuoteList list;
        EXPECT_EQ(list.addRow(c.row), c.refusal) << c.row.product << c.row.shownWeight;
        EXPECT_EQ(list.size(), c.refusal == Refusal::None ? 1u : 0u);
    }
}

TEST(AddPiece, RefusesARowBeyondTheLastOne) {
    QuoteList list;
    for (std::size_t i = 0; i < kMaxRows; ++i) {
        ASSERT_EQ(list.add(piece("1.00")), Refusal::None);
    }
    EXPECT_EQ(list.add(piece("1.00")), Refusal::ListFull);
    EXPECT_EQ(list.size(), kMaxRows);
    EXPECT_EQ(list.totalWeight(), static_cast<std::int64_t>(kMaxRows) * 100);
}

TEST(SetCount, ScalesThePagesWeightExactly) {
    const struct {
        std::string shownWeight;
        std::string shownCount;
        std::string count;
        std::string weight;
    } cases[] = {
        {"2072.40", "1", "3", "6217.20"},
        {"2072.40", "1", "1", "2072.40"},
        {"100.00", "3", "1", "33.33"},
        {"100.00", "3", "2", "66.67"},  // 66.666...
        {"100.00", "3", "3", "100.00"}, // back to the page's weight
        {"0.03", "2", "1", "0.02"},     // 0.015: the half goes up
        {"10.01", "7", "1000000", "1430000.00"},
        {"2072.40", "1", "", "2072.40"}, // no count: 1
    };
    for (const auto& c : cases) {
        QuoteList list = listOf({piece(c.shownWeight, "3850.00", c.shownCount)});
        ASSERT_EQ(list.setCount(0, c.count), Refusal::None);
        EXPECT_EQ(rowTexts(list.rows()[0])[4], c.weight) << c.shownWeight << " " << c.count;
        EXPECT_EQ(list.rows()[0].amount, amountOf(list.rows()[0].weight, 385000));
        expectTotalsOfRows(list);
    }
}

TEST(SetCount, EditsBackAndForthEndOnThePagesWeight) {
    QuoteList list = listOf({piece("100.00", "3850", "3")});
    for (const char* count : {"7", "1", "2", "11", "5"}) {
        ASSERT_EQ(list.setCount(0, count), Refusal::None);
    }
    ASSERT_EQ(list.setCount(0, "3"), Refusal::None);
    EXPECT_EQ(list.rows()[0].weight, 10000);
}

TEST(SetCount, RefusesCountsThatGiveNoOrTooMuchWeight) {
    const struct {
        std::string shownWeight;
        std::string shownCount;
        std::string count;
        Refusal refusal;
    } cases[] = {
        {"10000000.00", "1", "2", Refusal::WeightTooLarge},
        {"10000000.00", "1", "1000000", Refusal::WeightTooLarge},
        {"0.01", "3", "1", Refusal::WeightZero},
        {"1.00", "1", "0", Refusal::CountNotWhole},
        {"1.00", "1", "1.5", Refusal::CountNotWhole},
        {"1.00", "1", "10000000", Refusal::CountTooLarge},
    };
    for (const auto& c : cases) {
        QuoteList list = listOf({piece(c.shownWeight, "3850.00", c.shownCount)});
        const Row before = list.rows()[0];
        EXPECT_EQ(list.setCount(0, c.count), c.refusal) << c.count;
        EXPECT_EQ(list.rows()[0], before);
        expectTotalsOfRows(list);
    }
}

TEST(Edits, ARowThatIsNotThereIsRefused) {
    QuoteList list = listOf({piece("1.00")});
    EXPECT_EQ(list.setCount(1, "2"), Refusal::NoSuchRow);
    EXPECT_EQ(list.setPrice(1, "2"), Refusal::NoSuchRow);
    EXPECT_EQ(list.remove(1), Refusal::NoSuchRow);
    EXPECT_EQ(QuoteList{}.remove(0), Refusal::NoSuchRow);
}

TEST(SetPrice, OneRowOrAllRows) {
    QuoteList list = listOf({piece("1234.50"), piece("2072.40", "4000"), piece("1.00", "")});
    ASSERT_EQ(list.setPrice(1, "3850.00"), Refusal::None);
    EXPECT_EQ(yuanText(list.rows()[1].amount), "7978.74");
    EXPECT_EQ(yuanText(list.totalAmount()), "12731.57");
    EXPECT_EQ(list.setPrice(0, "-1"), Refusal::PriceNegative);
    EXPECT_EQ(yuanText(list.rows()[0].amount), "4752.83");
    ASSERT_EQ(list.setPriceForAll("4000"), Refusal::None);
    for (const Row& row : list.rows()) {
        EXPECT_EQ(row.price, 400000);
    }
    EXPECT_EQ(yuanText(list.totalAmount()), "13231.60"); // 4938.00 + 8289.60 + 4.00
    EXPECT_EQ(list.setPriceForAll("abc"), Refusal::PriceUnreadable);
    EXPECT_EQ(yuanText(list.totalAmount()), "13231.60");
    expectTotalsOfRows(list);
}

TEST(Undo, BringsBackTheDeletedRowWhereItStood) {
    QuoteList list = listOf({piece("1.00"), piece("2.00"), piece("3.00")});
    const QuoteList before = list;
    ASSERT_EQ(list.remove(1), Refusal::None);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list.totalWeight(), 400);
    EXPECT_TRUE(list.canUndo());
    ASSERT_EQ(list.undo(), Refusal::None);
    EXPECT_EQ(list, before);
    EXPECT_EQ(list.totalWeight(), 600);
    EXPECT_FALSE(list.canUndo());
    EXPECT_EQ(list.undo(), Refusal::NothingToUndo);
    expectTotalsOfRows(list);
}

TEST(Undo, BringsBackTheClearedList) {
    QuoteList list = listOf({piece("1.00"), piece("2.00"), piece("3.00")});
    const QuoteList before = list;
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.totalWeight(), 0);
    EXPECT_EQ(list.totalAmount(), 0);
    ASSERT_EQ(list.undo(), Refusal::None);
    EXPECT_EQ(list, before);
    EXPECT_EQ(list.totalAmount(), before.totalAmount());
}

TEST(Undo, ClearingAnEmptyListChangesNothing) {
    QuoteList list = listOf({piece("1.00")});
    ASSERT_EQ(list.remove(0), Refusal::None);
    list.clear();
    ASSERT_EQ(list.undo(), Refusal::None);
    EXPECT_EQ(list, listOf({piece("1.00")}));
}

TEST(Undo, KeepsOnlyTheLastStep) {
    QuoteList list = listOf({piece("1.00"), piece("2.00"), piece("3.00")});
    ASSERT_EQ(list.remove(0), Refusal::None);
    ASSERT_EQ(list.remove(0), Refusal::None);
    ASSERT_EQ(list.undo(), Refusal::None);
    EXPECT_EQ(list, listOf({piece("2.00"), piece("3.00")}));
    EXPECT_EQ(list.undo(), Refusal::NothingToUndo);
}

TEST(Undo, AnyOtherChangeDropsTheStep) {
    const struct {
        const char* change;
        Refusal (*apply)(QuoteList&);
    } cases[] = {
        {"add", [](QuoteList& l) { return l.add(piece("9.00")); }},
        {"count", [](QuoteList& l) { return l.setCount(0, "2"); }},
        {"price", [](QuoteList& l) { return l.setPrice(0, "2"); }},
        {"price for all", [](QuoteList& l) { return l.setPriceForAll("2"); }},
    };
    for (const auto& c : cases) {
        QuoteList list = listOf({piece("1.00"), piece("2.00")});
        ASSERT_EQ(list.remove(1), Refusal::None);
        ASSERT_EQ(c.apply(list), Refusal::None) << c.change;
        EXPECT_FALSE(list.canUndo()) << c.change;
        EXPECT_EQ(list.undo(), Refusal::NothingToUndo) << c.change;
    }
    // A refused change changes nothing, the undo step included.
    QuoteList list = listOf({piece("1.00"), piece("2.00")});
    ASSERT_EQ(list.remove(1), Refusal::None);
    EXPECT_EQ(list.add(piece("")), Refusal::WeightMissing);
    EXPECT_TRUE(list.canUndo());
}

TEST(Totals, AlwaysTheSumOfTheShownRows) {
    std::mt19937_64 random(20261212);
    QuoteList list;
    for (int step = 0; step < 6'000; ++step) {
        const auto choice = random() % 10;
        const auto index = list.empty() ? 0 : random() % list.size();
        const std::string weight =
            std::to_string(1 + random() % 5'000'000) + "." + std::to_string(random() % 1000);
        const std::string price =
            std::to_string(random() % 100'000) + "." + std::to_string(random() % 100);
        const std::string count = std::to_string(1 + random() % 50);
        if (choice < 5) {
            ASSERT_EQ(list.add(piece(weight, price, count)), Refusal::None);
        } else if (choice == 5 && !list.empty()) {
            list.setCount(index, count);
        } else if (choice == 6 && !list.empty()) {
            ASSERT_EQ(list.setPrice(index, price), Refusal::None);
        } else if (choice == 7 && !list.empty()) {
            ASSERT_EQ(list.remove(index), Refusal::None);
        } else if (choice == 8) {
            list.undo();
        } else if (step % 1000 == 0) {
            ASSERT_EQ(list.setPriceForAll(price), Refusal::None);
        }
        expectTotalsOfRows(list);
    }
    // The total as shown is the sum of the amounts as shown.
    std::int64_t shownSum = 0;
    for (const Row& row : list.rows()) {
        // Each amount is the exact product rounded half up to the fen.
        const std::int64_t exact = row.weight * row.price; // in 10^-5 fen
        ASSERT_LE(2 * std::abs(row.amount * 100'000 - exact), 100'000);
        ASSERT_TRUE(row.amount * 100'000 - exact != -50'000);
        shownSum += readFixed(rowTexts(row)[6], 2, kMaxWeight * kMaxPrice).units;
    }
    EXPECT_EQ(shownSum, list.totalAmount());
}

TEST(RefusalText, EveryRefusalHasItsOwnText) {
    std::set<std::string_view> texts;
    for (int r = static_cast<int>(Refusal::WeightMissing);
         r <= static_cast<int>(Refusal::TextNotClean); ++r) {
        const std::string_view text = refusalText(static_cast<Refusal>(r));
        EXPECT_FALSE(text.empty()) << r;
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), static_cast<std::size_t>(Refusal::TextNotClean));
    EXPECT_EQ(refusalText(Refusal::None), "");
}

} // namespace
} // namespace steel::quote
