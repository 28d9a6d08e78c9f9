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
        {"a later version", "kestrun-quote-list 2\nrows 0\nend\n", FileProblem::Foreign},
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

} // namespace
} // namespace steel::quote
