// The saved list: the exact text written, round trips, and every kind of damaged file.
#include "quote/quote_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace steel::quote {
namespace {

QuoteList twoRows() {
    QuoteList list;
    EXPECT_EQ(list.add({"中厚板", "10×2200×12000", "12", "1", "2072.40", "3850"}), Refusal::None);
    EXPECT_EQ(list.add({"工字钢", "I22b", "6", "", "198.48", "4100.00"}), Refusal::None);
    EXPECT_EQ(list.setCount(0, "2"), Refusal::None);
    return list;
}

const std::string kTwoRowsFile = "kestrun-quote-list 1\n"
                                 "rows 2\n"
                                 "中厚板\t10×2200×12000\t12\t2\t3850.00\t1\t2072.40\n"
                                 "工字钢\tI22b\t6\t1\t4100.00\t1\t198.48\n"
                                 "end\n";

TEST(QuoteFile, WritesOneLineARow) {
    EXPECT_EQ(writeQuoteFile(twoRows()), kTwoRowsFile);
    EXPECT_EQ(writeQuoteFile(QuoteList{}), "kestrun-quote-list 1\nrows 0\nend\n");
}

QuoteList randomList(std::mt19937_64& random, std::size_t rows) {
    const std::string texts[] = {"",     "中厚板", "Φ20",  "10×2200×12000", "I22b",
                                 "60×6", "'=x",    "a\"b", "12.5",          "工字钢 Q235"};
    QuoteList list;
    for (std::size_t i = 0; i < rows; ++i) {
        Row row;
        row.product = texts[random() % 10];
        row.size = texts[random() % 10];
        row.length = texts[random() % 10];
        row.shownCount = 1 + static_cast<std::int64_t>(random() % 20);
        row.count = 1 + static_cast<std::int64_t>(random() % 20);
        row.shownWeight = 1 + static_cast<std::int64_t>(random() % 10'000'000);
        row.price = static_cast<std::int64_t>(random() % (kMaxPrice + 1));
        list.addRow(row); // a row whose count scales it to nothing is left out
    }
    return list;
}

TEST(QuoteFile, ReadsBackWhatItWrote) {
    std::mt19937_64 random(11);
    QuoteList largest;
    ASSERT_EQ(largest.addRow({std::string(kMaxTextBytes, 'x'), std::string(kMaxTextBytes, 'y'),
                              std::string(kMaxTextBytes, 'z'), kMaxCount, kMaxWeight, kMaxCount,
                              kMaxPrice}),
              Refusal::None);
    const QuoteList lists[] = {QuoteList{}, twoRows(), largest, randomList(random, 1),
                               randomList(random, 500)};
    for (const QuoteList& list : lists) {
        const std::string bytes = writeQuoteFile(list);
        const FileReading reading = readQuoteFile(bytes);
        ASSERT_EQ(reading.problem, FileProblem::None) << bytes.substr(0, 200);
        EXPECT_EQ(reading.list, list);
        EXPECT_EQ(reading.list.totalAmount(), list.totalAmount());
        EXPECT_EQ(reading.list.totalWeight(), list.totalWeight());
        EXPECT_EQ(writeQuoteFile(reading.list), bytes);
    }
}

TEST(QuoteFile, ToleratesCrLfLineEnds) {
    std::string crlf;
    for (const char c : kTwoRowsFile) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    const FileReading reading = readQuoteFile(crlf);
    ASSERT_EQ(reading.problem, FileProblem::None);
    EXPECT_EQ(reading.list, twoRows());
}

TEST(QuoteFile, EveryCutOfAFileIsDamaged) {
    for (std::size_t size = 0; size < kTwoRowsFile.size(); ++size) {
        const FileReading reading = readQuoteFile(kTwoRowsFile.substr(0, size));
        EXPECT_NE(reading.problem, FileProblem::None) << size;
        EXPECT_TRUE(reading.list.empty());
    }
}

std::string withRows(std::string_view header, std::string_view rows) {
    return std::string("kestrun-quote-list 1\n").append(header).append(rows).append("end\n");
}

TEST(QuoteFile, DamagedFilesAreReportedNotRead) {
    const std::string goodRow = "工字钢\tI22b\t6\t1\t4100.00\t1\t198.48\n";
    const struct {
        const char* what;
        std::string bytes;
        FileProblem problem;
    } cases[] = {
        {"empty file", "", FileProblem::Empty},
        {"foreign text", "hello, world\n", FileProblem::Foreign},
        {"foreign binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), FileProblem::NotUtf8},
        {"byte-order mark", "\xEF\xBB\xBF" + kTwoRowsFile, FileProblem::Foreign},
        {"a later version", "kestrun-quote-list 3\nrows 0\nend\n", FileProblem::NewerVersion},
        {"invalid UTF-8 in a row", withRows("rows 1\n", "中\xFF\tI22b\t6\t1\t4100.00\t1\t198.48\n"),
         FileProblem::NotUtf8},
        {"cut-off character", withRows("rows 1\n", "\xE4\xB8\tI22b\t6\t1\t4100.00\t1\t198.48\n"),
         FileProblem::NotUtf8},
        {"UTF-16", std::string("\xFF\xFEk\0e\0", 6), FileProblem::NotUtf8},
        {"no row count", "kestrun-quote-list 1\n", FileProblem::BadHeader},
        {"row count unreadable", withRows("rows many\n", ""), FileProblem::BadHeader},
        {"negative row count", withRows("rows -1\n", ""), FileProblem::BadHeader},
        {"absurd row count", withRows("rows 99999999999999999999\n", ""), FileProblem::BadHeader},
        {"too many rows", withRows("rows 100001\n", ""), FileProblem::TooManyRows},
        {"fewer rows than announced", withRows("rows 2\n", goodRow), FileProblem::Truncated},
        {"more rows than announced", withRows("rows 1\n", goodRow + goodRow),
         FileProblem::TrailingData},
        {"bytes after the end", kTwoRowsFile + "x", FileProblem::TrailingData},
        {"a tab in a text", withRows("rows 1\n", "工\t字钢\tI22b\t6\t1\t4100.00\t1\t198.48\n"),
         FileProblem::BadRow},
        {"six fields", withRows("rows 1\n", "工字钢\tI22b\t1\t4100.00\t1\t198.48\n"),
         FileProblem::BadRow},
        {"a control character",
         withRows("rows 1\n", "工\x01字钢\tI22b\t6\t1\t4100.00\t1\t198.48\n"), FileProblem::BadRow},
        {"a lone carriage return",
         withRows("rows 1\n", "工\r字钢\tI22b\t6\t1\t4100.00\t1\t198.48\n"), FileProblem::BadRow},
        {"a text too long",
         withRows("rows 1\n",
                  std::string(kMaxTextBytes + 1, 'x') + "\tI22b\t6\t1\t4100.00\t1\t1.00\n"),
         FileProblem::BadRow},
        {"weight too large", withRows("rows 1\n", "工字钢\tI22b\t6\t1\t4100.00\t1\t10000000.01\n"),
         FileProblem::BadRow},
        {"weight zero", withRows("rows 1\n", "工字钢\tI22b\t6\t1\t4100.00\t1\t0.00\n"),
         FileProblem::BadRow},
        {"weight negative", withRows("rows 1\n", "工字钢\tI22b\t6\t1\t4100.00\t1\t-1.00\n"),
         FileProblem::BadRow},
        {"weight infinite", withRows("rows 1\n", "工字钢\tI22b\t6\t1\t4100.00\t1\t1.#INF\n"),
         FileProblem::BadRow},
        {"weight of 30 digits",
         withRows("rows 1\n", "工字钢\tI22b\t6\t1\t4100.00\t1\t" + std::string(30, '9') + ".00\n"),
         FileProblem::BadRow},
        {"price with one place", withRows("rows 1\n", "工字钢\tI22b\t6\t1\t4100.0\t1\t198.48\n"),
         FileProblem::BadRow},
        {"price too large", withRows("rows 1\n", "工字钢\tI22b\t6\t1\t1000000.01\t1\t198.48\n"),
         FileProblem::BadRow},
        {"count zero", withRows("rows 1\n", "工字钢\tI22b\t6\t0\t4100.00\t1\t198.48\n"),
         FileProblem::BadRow},
        {"count too large", withRows("rows 1\n", "工字钢\tI22b\t6\t1000001\t4100.00\t1\t198.48\n"),
         FileProblem::BadRow},
        {"count scaling past the limit",
         withRows("rows 1\n", "工字钢\tI22b\t6\t1000000\t4100.00\t1\t10000000.00\n"),
         FileProblem::BadRow},
        {"count scaling a priced weight past the limit",
         withRows("rows 1\n", "\t\t\t210001\t1000000.00\t100\t01200001.00\n"), FileProblem::BadRow},
        {"end line missing", "kestrun-quote-list 1\nrows 0\n", FileProblem::Truncated},
        {"end line cut", "kestrun-quote-list 1\nrows 0\nen", FileProblem::Truncated},
        {"last line end missing", "kestrun-quote-list 1\nrows 0\nend", FileProblem::Truncated},
        {"larger than read", std::string(kMaxFileBytes + 1, 'x'), FileProblem::TooLarge},
    };
    for (const auto& c : cases) {
        const FileReading reading = readQuoteFile(c.bytes);
        EXPECT_EQ(reading.problem, c.problem) << c.what;
        EXPECT_TRUE(reading.list.empty()) << c.what;
        EXPECT_FALSE(fileProblemText(reading.problem).empty()) << c.what;
    }
}

TEST(QuoteFile, AMillionRowsAreRefusedFromTheHeader) {
    std::string bytes = "kestrun-quote-list 1\nrows 1000000\n";
    for (int i = 0; i < 1'000'000; ++i) {
        bytes += "x\t\t\t1\t0.00\t1\t1.00\n";
    }
    bytes += "end\n";
    EXPECT_EQ(readQuoteFile(bytes).problem, FileProblem::TooManyRows);
}

TEST(QuoteFile, AFullListReadsBack) {
    QuoteList list;
    for (std::size_t i = 0; i < kMaxRows; ++i) {
        ASSERT_EQ(list.addRow({"中厚板", "10×2200×12000", "12", 1, 207240, 1, 385000}),
                  Refusal::None);
    }
    const std::string bytes = writeQuoteFile(list);
    EXPECT_LE(bytes.size(), kMaxFileBytes);
    const FileReading reading = readQuoteFile(bytes);
    ASSERT_EQ(reading.problem, FileProblem::None);
    EXPECT_EQ(reading.list.totalAmount(), list.totalAmount());
}

TEST(QuoteFile, RandomDamageIsReadOrReportedNeverHalfRead) {
    std::mt19937_64 random(3);
    const std::string good = writeQuoteFile(twoRows());
    for (int round = 0; round < 20'000; ++round) {
        std::string bytes = good;
        for (int flips = 1 + static_cast<int>(random() % 3); flips > 0; --flips) {
            bytes[random() % bytes.size()] = static_cast<char>(random() & 0xFF);
        }
        const FileReading reading = readQuoteFile(bytes);
        if (reading.problem == FileProblem::None) {
            // A change that still reads (a digit or a letter) reads as a whole list.
            ASSERT_EQ(reading.list.size(), 2u);
            ASSERT_EQ(readQuoteFile(writeQuoteFile(reading.list)).list, reading.list);
        } else {
            ASSERT_TRUE(reading.list.empty());
        }
    }
}

// A list with a unit, a material or tax: two 圆管 rows, one per metre of stainless steel.
QuoteList pricedRows() {
    QuoteList list = twoRows();
    Piece pipe{"圆管", "89×4", "6", "10", "503.20", "45.5", PriceUnit::PerMetre};
    pipe.material = "不锈钢 304/304L";
    EXPECT_EQ(list.add(pipe), Refusal::None);
    EXPECT_EQ(list.setUnit(1, PriceUnit::PerPiece), Refusal::None);
    list.setTaxBasis(TaxBasis::PricesIncludeTax);
    return list;
}

const std::string kPricedRowsFile = "kestrun-quote-list 2\n"
                                    "tax included 13.00\n"
                                    "rows 3\n"
                                    "中厚板\t10×2200×12000\t12\t2\t3850.00\t1\t2072.40\ttonne\t\n"
                                    "工字钢\tI22b\t6\t1\t4100.00\t1\t198.48\tpiece\t\n"
                                    "圆管\t89×4\t6\t10\t45.50\t10\t503.20\tmetre\t不锈钢 304/304L\n"
                                    "end\n";

TEST(QuoteFile, WritesTheSecondVersionWhereTheFirstCannotHoldTheList) {
    EXPECT_EQ(writeQuoteFile(pricedRows()), kPricedRowsFile);
    const struct {
        const char* what;
        void (*change)(QuoteList&);
        std::string_view firstLine;
    } cases[] = {
        {"carbon steel per tonne without tax", [](QuoteList&) {}, "kestrun-quote-list 1\n"},
        {"a unit",
         [](QuoteList& l) { ASSERT_EQ(l.setUnit(0, PriceUnit::PerPiece), Refusal::None); },
         "kestrun-quote-list 2\n"},
        {"and back",
         [](QuoteList& l) {
             ASSERT_EQ(l.setUnit(0, PriceUnit::PerPiece), Refusal::None);
             ASSERT_EQ(l.setUnit(0, PriceUnit::PerTonne), Refusal::None);
         },
         "kestrun-quote-list 1\n"},
        {"a material",
         [](QuoteList& l) {
             ASSERT_EQ(l.add({"铝板", "2×1000×2000", "2", "1", "10.84", "", PriceUnit::PerTonne,
                              "铝 6061"}),
                       Refusal::None);
         },
         "kestrun-quote-list 2\n"},
        {"tax", [](QuoteList& l) { l.setTaxBasis(TaxBasis::PricesExcludeTax); },
         "kestrun-quote-list 2\n"},
        {"a rate not used", [](QuoteList& l) { ASSERT_EQ(l.setTaxRate("9"), Refusal::None); },
         "kestrun-quote-list 2\n"},
    };
    for (const auto& c : cases) {
        QuoteList list = twoRows();
        c.change(list);
        const std::string bytes = writeQuoteFile(list);
        EXPECT_TRUE(bytes.starts_with(c.firstLine)) << c.what << "\n" << bytes;
        const FileReading reading = readQuoteFile(bytes);
        ASSERT_EQ(reading.problem, FileProblem::None) << c.what;
        EXPECT_EQ(reading.list, list) << c.what;
    }
}

// A file of the first version, written before units, materials and tax, reads as carbon steel
// priced per tonne with tax not used, at the same totals.
TEST(QuoteFile, TheFirstVersionReadsAsCarbonSteelPerTonneWithoutTax) {
    const FileReading reading = readQuoteFile(kTwoRowsFile);
    ASSERT_EQ(reading.problem, FileProblem::None);
    EXPECT_EQ(reading.list.tax(), TaxRule{});
    EXPECT_FALSE(reading.list.tax().used());
    EXPECT_TRUE(reading.list.allPerTonne());
    for (const Row& row : reading.list.rows()) {
        EXPECT_EQ(row.unit, PriceUnit::PerTonne);
        EXPECT_EQ(row.material, "");
    }
    EXPECT_EQ(reading.list.totalAmount(), 1'677'125); // 15957.48 + 813.77
    EXPECT_EQ(reading.list.taxSplit().withTax, 1'677'125);
}

TEST(QuoteFile, ReadsBackEveryUnitMaterialAndTax) {
    std::mt19937_64 random(29);
    const std::string lengths[] = {"6", "12", "5.8", "", "0.333", "1/3", "9.5"};
    const std::string materials[] = {"", "不锈钢 304/304L", "铝 6061", "x"};
    for (int round = 0; round < 40; ++round) {
        QuoteList list = randomList(random, random() % 60);
        for (int i = 0; i < 30; ++i) {
            Piece piece{"圆管",
                        "89×4",
                        lengths[random() % 7],
                        std::to_string(1 + random() % 9),
                        std::to_string(1 + random() % 9'000) + ".25",
                        std::to_string(random() % 90'000) + ".5",
                        kPriceUnits[random() % kPriceUnits.size()],
                        materials[random() % 4]};
            list.add(piece); // a length that cannot be priced per metre leaves the piece out
            if (!list.empty()) {
                list.setUnit(random() % list.size(), kPriceUnits[random() % kPriceUnits.size()]);
            }
        }
        list.setTaxBasis(TaxBasis(random() % 3));
        ASSERT_EQ(list.setTaxRate(std::to_string(random() % 101)), Refusal::None);
        const std::string bytes = writeQuoteFile(list);
        const FileReading reading = readQuoteFile(bytes);
        ASSERT_EQ(reading.problem, FileProblem::None) << bytes.substr(0, 300);
        EXPECT_EQ(reading.list, list);
        EXPECT_EQ(reading.list.taxSplit(), list.taxSplit());
        EXPECT_EQ(writeQuoteFile(reading.list), bytes);
    }
}

TEST(QuoteFile, DamagedSecondVersionFilesAreReportedNotRead) {
    const auto file = [](std::string_view tax, std::string_view row) {
        return std::string("kestrun-quote-list 2\n")
            .append(tax)
            .append("rows 1\n")
            .append(row)
            .append("end\n");
    };
    const std::string goodTax = "tax included 13.00\n";
    const std::string goodRow = "工字钢\tI22b\t6\t1\t4100.00\t1\t198.48\tmetre\t\n";
    ASSERT_EQ(readQuoteFile(file(goodTax, goodRow)).problem, FileProblem::None);
    const struct {
        const char* what;
        std::string bytes;
        FileProblem problem;
    } cases[] = {
        {"no tax line", file("", goodRow), FileProblem::BadHeader},
        {"no rate", file("tax included\n", goodRow), FileProblem::BadHeader},
        {"an unknown basis", file("tax maybe 13.00\n", goodRow), FileProblem::BadHeader},
        {"a rate with one place", file("tax included 13.0\n", goodRow), FileProblem::BadHeader},
        {"a rate past 100", file("tax excluded 100.01\n", goodRow), FileProblem::BadHeader},
        {"a negative rate", file("tax excluded -1.00\n", goodRow), FileProblem::BadHeader},
        {"a row of the first version", file(goodTax, "工字钢\tI22b\t6\t1\t4100.00\t1\t198.48\n"),
         FileProblem::BadRow},
        {"an unknown unit", file(goodTax, "工字钢\tI22b\t6\t1\t4100.00\t1\t198.48\tton\t\n"),
         FileProblem::BadRow},
        {"ten fields", file(goodTax, "工字钢\tI22b\t6\t1\t4100.00\t1\t198.48\ttonne\t\t\n"),
         FileProblem::BadRow},
        {"a length that cannot be priced per metre",
         file(goodTax, "工字钢\tI22b\t3*6\t1\t4100.00\t1\t198.48\tmetre\t\n"), FileProblem::BadRow},
        {"an amount past the limit",
         file(goodTax, "工字钢\tI22b\t6\t20000\t1000000.00\t1\t1.00\tpiece\t\n"),
         FileProblem::BadRow},
        {"a material not clean",
         file(goodTax, "工字钢\tI22b\t6\t1\t4100.00\t1\t198.48\ttonne\t 304\n"),
         FileProblem::BadRow},
        {"a version of no number", "kestrun-quote-list two\nrows 0\nend\n", FileProblem::Foreign},
        {"version 0", "kestrun-quote-list 0\nrows 0\nend\n", FileProblem::Foreign},
        {"a version far ahead", "kestrun-quote-list 999999999999999999999\n", FileProblem::Foreign},
        {"a later version", "kestrun-quote-list 12\nanything\n", FileProblem::NewerVersion},
    };
    for (const auto& c : cases) {
        const FileReading reading = readQuoteFile(c.bytes);
        EXPECT_EQ(reading.problem, c.problem) << c.what;
        EXPECT_TRUE(reading.list.empty()) << c.what;
    }
}

TEST(QuoteFile, EveryCutOfASecondVersionFileIsDamaged) {
    for (std::size_t size = 0; size < kPricedRowsFile.size(); ++size) {
        const FileReading reading = readQuoteFile(kPricedRowsFile.substr(0, size));
        EXPECT_NE(reading.problem, FileProblem::None) << size;
    }
}

} // namespace
} // namespace steel::quote
