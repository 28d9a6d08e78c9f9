// Prices per tonne, per piece and per metre, and the material of a row: the amounts to the fen,
// the lengths a row priced per metre reads, the limits, and how the cells show them.
#include "quote/quote_layout.h"
#include "quote/quote_list.h"
#include "quote/quote_texts.h"

#include "tests/quote/totals_of_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>

namespace steel::quote {
namespace {

// A piece of that length, count and weight, priced in that unit.
Piece pieceIn(PriceUnit unit, std::string length, std::string count, std::string price,
              std::string weight = "100.00") {
    return {"圆管",           "89×4", std::move(length), std::move(count), std::move(weight),
            std::move(price), unit};
}

TEST(RowAmount, InEachUnitRoundedToTheFenOnce) {
    using enum PriceUnit;
    const struct {
        PriceUnit unit;
        std::string length;
        std::string count;
        std::string price;
        std::string amount;
    } cases[] = {
        // per tonne, as before: 100 kg at 3850 yuan per tonne
        {PerTonne, "6", "1", "3850", "385.00"},
        {PerTonne, "", "2", "4100", "410.00"}, // the weight is the page's, for its count
        // per piece: count × price, exact
        {PerPiece, "6", "3", "12.50", "37.50"},
        {PerPiece, "", "1", "0.01", "0.01"},
        {PerPiece, "", "10000", "1000000", "10000000000.00"}, // the largest amount of a row
        // per metre: metres × count × price
        {PerMetre, "6", "2", "45.50", "546.00"},
        {PerMetre, "5.8", "3", "12.35", "214.89"},
        {PerMetre, "12.000", "1", "10", "120.00"},
        {PerMetre, "１２.５", "1", "2", "25.00"},
        {PerMetre, "0.001", "1", "5.00", "0.01"},              // 0.005: the half goes up
        {PerMetre, "0.001", "1", "4.99", "0.00"},              // 0.00499
        {PerMetre, "1.5", "1", "0.01", "0.02"},                // 0.015
        {PerMetre, "2.345", "1", "0.01", "0.02"},              // 0.02345
        {PerMetre, "0.333", "3", "0.05", "0.05"},              // 0.04995
        {PerMetre, "10000", "1", "1000000", "10000000000.00"}, // the largest amount of a row
        {PerMetre, "100000", "1", "100000", "10000000000.00"}, // the longest length
        {PerMetre, "abc", "1", "", ""},                        // unpriced: no amount to show
    };
    for (const auto& c : cases) {
        QuoteList list;
        const Refusal refusal = list.add(pieceIn(c.unit, c.length, c.count, c.price));
        if (c.length == "abc") {
            EXPECT_EQ(refusal, Refusal::LengthUnreadable);
            continue;
        }
        ASSERT_EQ(refusal, Refusal::None) << c.length << " × " << c.count << " × " << c.price;
        EXPECT_EQ(rowTexts(list.rows()[0])[6], c.amount)
            << c.length << " × " << c.count << " × " << c.price;
        EXPECT_EQ(yuanText(list.totalAmount()), c.amount);
    }
}

TEST(RowAmount, AboveTheLargestAmountOfARowIsRefused) {
    using enum PriceUnit;
    const struct {
        PriceUnit unit;
        std::string length;
        std::string count;
        std::string price;
    } cases[] = {
        {PerPiece, "", "10001", "1000000"},
        {PerPiece, "", "1000000", "1000000"},
        {PerMetre, "10000.001", "1", "1000000"},
        {PerMetre, "100000", "1000000", "1000000"}, // every limit at once
        {PerMetre, "5000.001", "2", "1000000"},
    };
    for (const auto& c : cases) {
        QuoteList list;
        EXPECT_EQ(list.add(pieceIn(c.unit, c.length, c.count, c.price)), Refusal::AmountTooLarge)
            << c.length << " × " << c.count << " × " << c.price;
        EXPECT_TRUE(list.empty());
    }
}

TEST(ReadLength, MetresExactlyToTheMillimetre) {
    const struct {
        std::string_view text;
        std::int64_t millimetres;
        Refusal refusal;
    } cases[] = {
        {"6", 6000, Refusal::None},
        {" 5.8 ", 5800, Refusal::None},
        {"12.000", 12000, Refusal::None},
        {"3.3330", 3333, Refusal::None},
        {"１２.５", 12500, Refusal::None},
        {"0.001", 1, Refusal::None},
        {"100000", kMaxLength, Refusal::None},
        {"", 0, Refusal::LengthMissing},
        {"0", 0, Refusal::LengthZero},
        {"0.000", 0, Refusal::LengthZero},
        {"-1", 0, Refusal::LengthNegative},
        {"3.3333", 0, Refusal::LengthTooFine},
        {"0.333333333333333", 0, Refusal::LengthTooFine}, // 1/3 evaluated
        {"0.0004", 0, Refusal::LengthTooFine},
        {"100000.001", 0, Refusal::LengthTooLarge},
        {"1.#INF", 0, Refusal::LengthTooLarge},
        {"abc", 0, Refusal::LengthUnreadable},
        {"3*6", 0, Refusal::LengthUnreadable},
        {"1.5e-7", 0, Refusal::LengthUnreadable},
        {"-1.#IND", 0, Refusal::LengthUnreadable},
    };
    for (const auto& c : cases) {
        const Reading reading = readLength(c.text);
        EXPECT_EQ(reading.refusal, c.refusal) << c.text;
        if (c.refusal == Refusal::None) {
            EXPECT_EQ(reading.value, c.millimetres) << c.text;
        }
    }
}

TEST(SetUnit, RepricesTheRowOrRefusesAndChangesNothing) {
    QuoteList list;
    ASSERT_EQ(list.add({"圆管", "89×4", "6", "10", "503.20", "4000"}), Refusal::None);
    ASSERT_EQ(list.add({"花纹钢板", "3", "", "", "283.20", "4100"}), Refusal::None); // no length
    ASSERT_EQ(list.add({"圆钢", "Φ20", "1/3", "1", "0.82", "4100"}), Refusal::None);
    const struct {
        std::size_t row;
        PriceUnit unit;
        Refusal refusal;
        std::string amount; // of the row afterwards
    } steps[] = {
        {0, PriceUnit::PerPiece, Refusal::None, "40000.00"}, // 10 pieces at 4000
        {0, PriceUnit::PerMetre, Refusal::None, "240000.00"},
        {0, PriceUnit::PerTonne, Refusal::None, "2012.80"}, // back to its amount per tonne
        {1, PriceUnit::PerMetre, Refusal::LengthMissing, "1161.12"},
        {1, PriceUnit::PerPiece, Refusal::None, "4100.00"},
        {2, PriceUnit::PerMetre, Refusal::LengthUnreadable, "3.36"},
        {3, PriceUnit::PerPiece, Refusal::NoSuchRow, ""},
    };
    for (const auto& step : steps) {
        const QuoteList before = list;
        EXPECT_EQ(list.setUnit(step.row, step.unit), step.refusal) << step.row;
        if (step.refusal != Refusal::None) {
            EXPECT_EQ(list, before);
        } else {
            EXPECT_EQ(list.rows()[step.row].unit, step.unit);
        }
        if (step.row < list.size()) {
            EXPECT_EQ(yuanText(list.rows()[step.row].amount), step.amount) << step.row;
        }
        expectTotalsOfRows(list);
    }
}

// A change that would take a row priced per piece or per metre past the largest amount is
// refused whole: the count, the price, the price for every row.
TEST(Edits, PastTheLargestAmountAreRefusedWhole) {
    QuoteList list;
    ASSERT_EQ(list.add(pieceIn(PriceUnit::PerPiece, "6", "20000", "100")), Refusal::None);
    ASSERT_EQ(list.add(pieceIn(PriceUnit::PerMetre, "10000", "1", "1000")), Refusal::None);
    ASSERT_EQ(list.add(pieceIn(PriceUnit::PerTonne, "6", "1", "1000")), Refusal::None);
    const QuoteList before = list;
    const struct {
        const char* change;
        Refusal (*apply)(QuoteList&);
        Refusal refusal;
    } steps[] = {
        {"price per piece", [](QuoteList& l) { return l.setPrice(0, "500001"); },
         Refusal::AmountTooLarge},
        {"the largest", [](QuoteList& l) { return l.setPrice(0, "500000"); }, Refusal::None},
        {"count per piece", [](QuoteList& l) { return l.setCount(0, "20001"); },
         Refusal::AmountTooLarge},
        {"price back", [](QuoteList& l) { return l.setPrice(0, "100"); }, Refusal::None},
        {"the largest", [](QuoteList& l) { return l.setPrice(1, "1000000"); }, Refusal::None},
        {"count per metre", [](QuoteList& l) { return l.setCount(1, "2"); },
         Refusal::AmountTooLarge},
        {"price back", [](QuoteList& l) { return l.setPrice(1, "1000"); }, Refusal::None},
    };
    for (const auto& step : steps) {
        const QuoteList unchanged = list;
        EXPECT_EQ(step.apply(list), step.refusal) << step.change;
        if (step.refusal != Refusal::None) {
            EXPECT_EQ(list, unchanged) << step.change;
        }
        expectTotalsOfRows(list);
    }
    EXPECT_EQ(list, before);

    ASSERT_EQ(list.remove(2), Refusal::None);
    EXPECT_EQ(list.setPriceForAll("500001"), Refusal::AmountTooLarge); // the first row's
    EXPECT_TRUE(list.canUndo()) << "a refused change keeps the undo step";
    ASSERT_EQ(list.undo(), Refusal::None);
    EXPECT_EQ(list, before);
    ASSERT_EQ(list.setPriceForAll("400000"), Refusal::None);
    EXPECT_EQ(yuanText(list.rows()[0].amount), "8000000000.00");
    EXPECT_EQ(yuanText(list.rows()[1].amount), "4000000000.00");
    EXPECT_EQ(yuanText(list.rows()[2].amount), "40000.00");
    expectTotalsOfRows(list);
}

TEST(Totals, AlwaysTheSumOfTheShownRowsInEveryUnit) {
    std::mt19937_64 random(7);
    const std::string lengths[] = {"6", "12", "5.8", "0.333", "3.3333", "", "9.5"};
    QuoteList list;
    for (int step = 0; step < 4'000; ++step) {
        const auto index = list.empty() ? 0 : random() % list.size();
        const auto unit = kPriceUnits[random() % kPriceUnits.size()];
        const std::string price = std::to_string(random() % 100'000) + ".5";
        switch (random() % 6) {
        case 0:
        case 1:
            list.add(
                pieceIn(unit, lengths[random() % 7], std::to_string(1 + random() % 50), price));
            break;
        case 2:
            list.setUnit(index, unit);
            break;
        case 3:
            list.setCount(index, std::to_string(1 + random() % 100));
            break;
        case 4:
            list.setPrice(index, price);
            break;
        default:
            list.remove(index);
        }
        expectTotalsOfRows(list);
        ASSERT_EQ(list.allPerTonne(), std::ranges::all_of(list.rows(), [](const Row& row) {
                      return row.unit == PriceUnit::PerTonne;
                  }));
    }
}

TEST(Material, KeptCleanAndNamedAfterTheProduct) {
    const struct {
        std::string material;
        std::string kept;
        std::string product; // the cell
    } cases[] = {
        {"", "", "中厚板"},
        {"不锈钢 304/304L", "不锈钢 304/304L", "中厚板 (不锈钢 304/304L)"},
        {" 铝 6061\t", "铝 6061", "中厚板 (铝 6061)"},
        {"黄铜\nH62", "黄铜 H62", "中厚板 (黄铜 H62)"},
        {std::string(70, 'x'), std::string(kMaxTextBytes, 'x'),
         "中厚板 (" + std::string(kMaxTextBytes, 'x') + ")"},
    };
    for (const auto& c : cases) {
        QuoteList list;
        Piece piece{"中厚板", "10×2200×12000", "12", "1", "2072.40", "3850"};
        piece.material = c.material;
        ASSERT_EQ(list.add(piece), Refusal::None);
        EXPECT_EQ(list.rows()[0].material, c.kept);
        EXPECT_EQ(cellText(list.rows()[0], 0), c.product);
        EXPECT_EQ(cellText(list.rows()[0], 6), "7978.74") << "the material changes no amount";
    }
    QuoteList list;
    Row row{"", "I22b", "6", 1, 19848, 1, 410000, PriceUnit::PerTonne, "钛 TA2"};
    ASSERT_EQ(list.addRow(row), Refusal::None);
    EXPECT_EQ(cellText(list.rows()[0], 0), "(钛 TA2)");
    row.material = "钛\tTA2";
    EXPECT_EQ(list.addRow(row), Refusal::TextNotClean);
}

TEST(UnitCells, APriceNamesItsUnitWhereAnyRowIsNotPricedPerTonne) {
    QuoteList list;
    ASSERT_EQ(list.add({"中厚板", "10×2200×12000", "12", "1", "2072.40", "3850"}), Refusal::None);
    ASSERT_EQ(list.add(pieceIn(PriceUnit::PerTonne, "6", "1", "")), Refusal::None);
    EXPECT_TRUE(list.allPerTonne());
    EXPECT_EQ(columnTitle(list, kPriceColumn), "单价(元/吨)");
    EXPECT_EQ(listCellText(list, 0, kPriceColumn), "3850.00");

    ASSERT_EQ(list.add(pieceIn(PriceUnit::PerMetre, "6", "2", "45.5")), Refusal::None);
    ASSERT_EQ(list.add(pieceIn(PriceUnit::PerPiece, "6", "2", "300")), Refusal::None);
    EXPECT_FALSE(list.allPerTonne());
    const struct {
        std::size_t row;
        std::string price;
        std::string amount;
    } cases[] = {
        {0, "3850.00/吨", "7978.74"},
        {1, "未定价", ""},
        {2, "45.50/米", "546.00"},
        {3, "300.00/支", "600.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(listCellText(list, c.row, kPriceColumn), c.price) << c.row;
        EXPECT_EQ(listCellText(list, c.row, 6), c.amount) << c.row;
        // A row shown on its own names any unit but the tonne.
        EXPECT_EQ(cellText(list.rows()[c.row], kPriceColumn), c.row == 0 ? "3850.00" : c.price);
    }
    EXPECT_EQ(listCellText(list, 4, 0), "");
    const QuoteLayout layout = layOutList(list);
    EXPECT_EQ(layout.columnTitles[kPriceColumn], "单价(元)");
    EXPECT_EQ(layout.rows[2][kPriceColumn], "45.50/米");
    EXPECT_EQ(layout.rows[0][kPriceColumn], "3850.00/吨");
    EXPECT_EQ(layout.totalRow[6], "9124.74");

    ASSERT_EQ(list.remove(3), Refusal::None);
    ASSERT_EQ(list.setUnit(2, PriceUnit::PerTonne), Refusal::None);
    EXPECT_TRUE(list.allPerTonne());
    EXPECT_EQ(layOutList(list).columnTitles[kPriceColumn], "单价(元/吨)");
}

TEST(RefusalText, EveryRefusalUpToTheLastHasItsOwnText) {
    std::set<std::string_view> texts;
    const int last = static_cast<int>(kLastRefusal);
    for (int r = static_cast<int>(Refusal::WeightMissing); r <= last; ++r) {
        const std::string_view text = refusalText(static_cast<Refusal>(r));
        EXPECT_FALSE(text.empty()) << r;
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), static_cast<std::size_t>(last));
}

TEST(UnitText, TheTradesWords) {
    EXPECT_EQ(unitText(PriceUnit::PerTonne), "元/吨");
    EXPECT_EQ(unitText(PriceUnit::PerPiece), "元/支");
    EXPECT_EQ(unitText(PriceUnit::PerMetre), "元/米");
    EXPECT_EQ(perUnitText(PriceUnit::PerTonne), "/吨");
    EXPECT_EQ(perUnitText(PriceUnit::PerPiece), "/支");
    EXPECT_EQ(perUnitText(PriceUnit::PerMetre), "/米");
}

} // namespace
} // namespace steel::quote
