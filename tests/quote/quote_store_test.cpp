// The list on disk: saving and loading, damaged files moved aside and kept, two copies.
#include "quote/quote_file.h"
#include "quote/quote_store.h"
#include "tests/quote/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace steel::quote {
namespace {

using namespace std::chrono;

const system_clock::time_point kNow = sys_days{2026y / 12 / 12} + 21h + 45min;
const std::string kAsideName = "quote-list.damaged-20261212-214500.txt";

QuoteList twoRows() {
    QuoteList list;
    EXPECT_EQ(list.add({"中厚板", "10×2200×12000", "12", "1", "2072.40", "3850"}), Refusal::None);
    EXPECT_EQ(list.add({"工字钢", "I22b", "6", "", "198.48", "4100.00"}), Refusal::None);
    return list;
}

TEST(DamagedFileName, DateAndTimeInUtcThenAnAttemptNumber) {
    const struct {
        system_clock::time_point when;
        int attempt;
        std::string name;
    } cases[] = {
        {kNow, 1, kAsideName},
        {kNow + 999ms, 1, kAsideName},
        {kNow, 2, "quote-list.damaged-20261212-214500-2.txt"},
        {system_clock::time_point{}, 1, "quote-list.damaged-19700101-000000.txt"},
        {sys_days{2030y / 1 / 31} + 23h + 59min + 59s, 12,
         "quote-list.damaged-20300131-235959-12.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(damagedFileName(c.when, c.attempt), c.name);
    }
}

TEST(QuoteStore, NoFileIsAnEmptyList) {
    TempFolder folder;
    QuoteStore store(folder.path());
    EXPECT_FALSE(store.readOnly());
    const QuoteStore::Loaded loaded = store.load(kNow);
    EXPECT_TRUE(loaded.list.empty());
    EXPECT_EQ(loaded.note, "");
}

TEST(QuoteStore, MakesAMissingFolder) {
    TempFolder folder;
    QuoteStore store(folder.path() / "Kestrun" / "lists");
    EXPECT_FALSE(store.readOnly());
    EXPECT_EQ(store.save(twoRows()), SaveResult::Saved);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Kestrun" / "lists" / kListFileName));
}

TEST(QuoteStore, ASavedListLoadsInTheNextRun) {
    TempFolder folder;
    {
        QuoteStore store(folder.path());
        EXPECT_EQ(store.save(QuoteList{}), SaveResult::Saved);
        EXPECT_EQ(store.save(twoRows()), SaveResult::Saved);
        EXPECT_EQ(saveResultText(SaveResult::Saved), "");
    }
    QuoteStore next(folder.path());
    const QuoteStore::Loaded loaded = next.load(kNow);
    EXPECT_EQ(loaded.list, twoRows());
    EXPECT_EQ(loaded.note, "");
    EXPECT_EQ(fileBytes(next.listPath()), writeQuoteFile(twoRows()));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / kSavingFileName));
}

TEST(QuoteStore, ADamagedFileIsMovedAsideKeptAndTheListStartsEmpty) {
    const std::string good = writeQuoteFile(twoRows());
    const struct {
        const char* what;
        std::string bytes;
        FileProblem problem;
    } cases[] = {
        {"empty file", "", FileProblem::Empty},
        {"foreign file", "<html>\n", FileProblem::Foreign},
        {"invalid UTF-8", good.substr(0, 30) + "\xC0\xAF" + good.substr(30), FileProblem::NotUtf8},
        {"truncated", good.substr(0, good.size() - 7), FileProblem::BadRow},
        {"absurd number", "kestrun-quote-list 1\nrows 1\nx\t\t\t1\t0.00\t1\t1e99\nend\n",
         FileProblem::BadRow},
        {"too many rows", "kestrun-quote-list 1\nrows 4000000000\nend\n", FileProblem::TooManyRows},
        {"control character", "kestrun-quote-list 1\nrows 1\n\x1B[2J\t\t\t1\t0.00\t1\t1.00\nend\n",
         FileProblem::BadRow},
        {"larger than read", std::string(kMaxFileBytes + 1, '\n'), FileProblem::TooLarge},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        QuoteStore store(folder.path());
        writeBytes(store.listPath(), c.bytes);
        const QuoteStore::Loaded loaded = store.load(kNow);
        EXPECT_TRUE(loaded.list.empty()) << c.what;
        EXPECT_NE(loaded.note.find(kAsideName), std::string::npos) << c.what << ": " << loaded.note;
        EXPECT_NE(loaded.note.find(fileProblemText(c.problem)), std::string::npos)
            << c.what << ": " << loaded.note;
        EXPECT_FALSE(std::filesystem::exists(store.listPath())) << c.what;
        EXPECT_EQ(fileBytes(folder.path() / kAsideName), c.bytes) << c.what;
        EXPECT_FALSE(store.readOnly()) << c.what;
        EXPECT_EQ(store.save(twoRows()), SaveResult::Saved) << c.what;
        EXPECT_EQ(fileBytes(folder.path() / kAsideName), c.bytes) << c.what;
    }
}

// A list that a later copy of the program wrote is not damaged: it stays where it is, whole,
// and this copy saves nothing over it.
TEST(QuoteStore, AFileOfALaterVersionIsLeftWholeAndNotWritten) {
    TempFolder folder;
    QuoteStore store(folder.path());
    const std::string later = "kestrun-quote-list 3\nsomething new\n";
    writeBytes(store.listPath(), later);
    const QuoteStore::Loaded loaded = store.load(kNow);
    EXPECT_TRUE(loaded.list.empty());
    EXPECT_NE(loaded.note.find("更新版本"), std::string::npos) << loaded.note;
    EXPECT_TRUE(store.readOnly());
    EXPECT_EQ(store.save(twoRows()), SaveResult::ReadOnly);
    EXPECT_EQ(fileBytes(store.listPath()), later);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / kAsideName));
}

// A list of units, materials and tax is there at the next start as it was.
TEST(QuoteStore, AListWithUnitsMaterialAndTaxLoadsInTheNextRun) {
    TempFolder folder;
    QuoteList list = twoRows();
    ASSERT_EQ(list.setUnit(1, PriceUnit::PerMetre), Refusal::None);
    ASSERT_EQ(
        list.add({"铝板", "2×1000×2000", "2", "1", "10.84", "", PriceUnit::PerPiece, "铝 6061"}),
        Refusal::None);
    list.setTaxBasis(TaxBasis::PricesExcludeTax);
    ASSERT_EQ(list.setTaxRate("9"), Refusal::None);
    {
        QuoteStore store(folder.path());
        EXPECT_EQ(store.save(list), SaveResult::Saved);
    }
    QuoteStore next(folder.path());
    const QuoteStore::Loaded loaded = next.load(kNow);
    EXPECT_EQ(loaded.list, list);
    EXPECT_EQ(loaded.list.taxSplit(), list.taxSplit());
    EXPECT_EQ(loaded.note, "");
}

TEST(QuoteStore, AMovedAsideFileIsNeverReplaced) {
    TempFolder folder;
    writeBytes(folder.path() / kAsideName, "first damaged file");
    writeBytes(folder.path() / "quote-list.damaged-20261212-214500-2.txt", "second");
    QuoteStore store(folder.path());
    writeBytes(store.listPath(), "third");
    const QuoteStore::Loaded loaded = store.load(kNow);
    EXPECT_NE(loaded.note.find("quote-list.damaged-20261212-214500-3.txt"), std::string::npos)
        << loaded.note;
    EXPECT_EQ(fileBytes(folder.path() / kAsideName), "first damaged file");
    EXPECT_EQ(fileBytes(folder.path() / "quote-list.damaged-20261212-214500-2.txt"), "second");
    EXPECT_EQ(fileBytes(folder.path() / "quote-list.damaged-20261212-214500-3.txt"), "third");
}

TEST(QuoteStore, ASecondCopyReadsTheListButDoesNotWriteIt) {
    TempFolder folder;
    auto first = std::make_unique<QuoteStore>(folder.path());
    ASSERT_FALSE(first->readOnly());
    ASSERT_EQ(first->save(twoRows()), SaveResult::Saved);

    QuoteStore second(folder.path());
    EXPECT_TRUE(second.readOnly());
    const QuoteStore::Loaded loaded = second.load(kNow);
    EXPECT_EQ(loaded.list, twoRows());
    EXPECT_NE(loaded.note.find("另一个窗口"), std::string::npos) << loaded.note;
    EXPECT_EQ(second.save(QuoteList{}), SaveResult::ReadOnly);
    EXPECT_FALSE(saveResultText(SaveResult::ReadOnly).empty());
    EXPECT_EQ(fileBytes(first->listPath()), writeQuoteFile(twoRows()));

    first.reset(); // the first copy ends: the next one to start may write
    QuoteStore third(folder.path());
    EXPECT_FALSE(third.readOnly());
    EXPECT_EQ(third.load(kNow).note, "");
}

TEST(QuoteStore, ASecondCopyLeavesADamagedFileToTheFirst) {
    TempFolder folder;
    QuoteStore first(folder.path());
    writeBytes(first.listPath(), "not a list");
    QuoteStore second(folder.path());
    const QuoteStore::Loaded loaded = second.load(kNow);
    EXPECT_TRUE(loaded.list.empty());
    EXPECT_NE(loaded.note.find("损坏"), std::string::npos) << loaded.note;
    EXPECT_NE(loaded.note.find("另一个窗口"), std::string::npos) << loaded.note;
    EXPECT_EQ(fileBytes(first.listPath()), "not a list");
    EXPECT_EQ(second.save(QuoteList{}), SaveResult::ReadOnly);
}

TEST(QuoteStore, SomethingElseThanAFileInItsPlaceIsLeftAlone) {
    TempFolder folder;
    QuoteStore store(folder.path());
    std::filesystem::create_directory(store.listPath());
    const QuoteStore::Loaded loaded = store.load(kNow);
    EXPECT_TRUE(loaded.list.empty());
    EXPECT_NE(loaded.note.find("无法读取"), std::string::npos) << loaded.note;
    EXPECT_TRUE(store.readOnly());
    EXPECT_EQ(store.save(twoRows()), SaveResult::ReadOnly);
    EXPECT_TRUE(std::filesystem::is_directory(store.listPath()));

#ifndef _WIN32 // a device in the list's place
    TempFolder other;
    QuoteStore piped(other.path());
    std::filesystem::create_symlink("/dev/zero", piped.listPath());
    EXPECT_TRUE(piped.load(kNow).list.empty());
    EXPECT_TRUE(piped.readOnly());
#endif
}

TEST(QuoteStore, AFolderThatCannotBeWrittenIsReadOnly) {
    TempFolder folder;
    writeBytes(folder.path() / "not-a-folder", "x");
    QuoteStore store(folder.path() / "not-a-folder");
    EXPECT_TRUE(store.readOnly());
    const QuoteStore::Loaded loaded = store.load(kNow);
    EXPECT_TRUE(loaded.list.empty());
    EXPECT_NE(loaded.note.find("无法写入"), std::string::npos) << loaded.note;
    EXPECT_EQ(store.save(twoRows()), SaveResult::ReadOnly);
    EXPECT_EQ(fileBytes(folder.path() / "not-a-folder"), "x");
}

#ifndef _WIN32 // a second process through fork
// Whether a store opened in a child process may write: its exit status.
int childStoreIsReadOnly(const std::filesystem::path& folder) {
    const pid_t child = ::fork();
    if (child == 0) {
        QuoteStore store(folder);
        ::_exit(store.readOnly() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(QuoteStore, TwoProcessesDoNotBothWrite) {
    TempFolder folder;
    {
        QuoteStore first(folder.path());
        ASSERT_FALSE(first.readOnly());
        EXPECT_EQ(childStoreIsReadOnly(folder.path()), 1);
    }
    EXPECT_EQ(childStoreIsReadOnly(folder.path()), 0);
}

#endif

} // namespace
} // namespace steel::quote
