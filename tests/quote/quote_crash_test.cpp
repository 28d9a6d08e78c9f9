// Saving killed at any moment: a child process saves two lists in turn until it is killed
// with SIGKILL after a random wait, thousands of times; each time the file on disk must be one
// of the two lists, whole.
#include "quote/quote_file.h"
#include "quote/quote_store.h"
#include "tests/quote/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace steel::quote {
namespace {

constexpr int kChildCouldNotWrite = 3;

// Under AddressSanitizer a fork copies the mappings of its shadow memory, which takes several
// milliseconds; a fifth of the kills keeps the test within its time there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kKillShare = 5;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kKillShare = 5;
#else
constexpr int kKillShare = 1;
#endif
#else
constexpr int kKillShare = 1;
#endif

QuoteList listOf(std::size_t rows, const std::string& product) {
    QuoteList list;
    for (std::size_t i = 0; i < rows; ++i) {
        EXPECT_EQ(list.add({product, "10×2200×" + std::to_string(i), "12", "1", "2072.40", "3850"}),
                  Refusal::None);
    }
    return list;
}

// Runs in the child: saves the two lists in turn for ever.
[[noreturn]] void saveForEver(const std::filesystem::path& folder, const QuoteList& first,
                              const QuoteList& second) {
    QuoteStore store(folder);
    if (store.readOnly()) {
        ::_exit(kChildCouldNotWrite);
    }
    for (;;) {
        store.save(first);
        store.save(second);
    }
}

// A folder in memory, where a save takes microseconds and the kills land in every step of it,
// and one on the disk, where the flush to the disk takes most of the time.
struct KillCase {
    const char* where;
    std::filesystem::path parent;
    int kills;
    int longestWaitMicroseconds;
    bool mustSeeBothLists; // where saves are quick enough for the kills to fall after both
};

class SavingKilled : public testing::TestWithParam<KillCase> {};

TEST_P(SavingKilled, LeavesTheOldListOrTheNewOneWhole) {
    if (!std::filesystem::is_directory(GetParam().parent)) {
        GTEST_SKIP() << GetParam().parent << " is missing";
    }
    TempFolder folder(GetParam().parent);
    ASSERT_FALSE(folder.path().empty());
    const QuoteList older = listOf(500, "中厚板");
    const QuoteList newer = listOf(800, "工字钢");
    const std::string olderBytes = writeQuoteFile(older);
    const std::string newerBytes = writeQuoteFile(newer);
    const std::filesystem::path listPath = folder.path() / kListFileName;
    {
        QuoteStore store(folder.path());
        ASSERT_EQ(store.save(older), SaveResult::Saved);
    }
    std::mt19937_64 random(1212);
    int seenOlder = 0;
    int seenNewer = 0;
    for (int kill = 0; kill < GetParam().kills / kKillShare; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            saveForEver(folder.path(), newer, older);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(
            random() % static_cast<unsigned>(GetParam().longestWaitMicroseconds)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child could not write the list";
        const std::string bytes = fileBytes(listPath);
        if (bytes == olderBytes) {
            ++seenOlder;
        } else {
            ASSERT_EQ(bytes.size(), newerBytes.size()) << "after kill " << kill;
            ASSERT_TRUE(bytes == newerBytes) << "after kill " << kill;
            ++seenNewer;
        }
    }
    // The kills fell before, during and after saves of both lists.
    if (GetParam().mustSeeBothLists) {
        EXPECT_GT(seenOlder, 0);
        EXPECT_GT(seenNewer, 0);
    }
    const FileReading reading = readQuoteFile(fileBytes(listPath));
    ASSERT_EQ(reading.problem, FileProblem::None);
    EXPECT_TRUE(reading.list == older || reading.list == newer);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, SavingKilled,
    testing::Values(KillCase{"memory", "/dev/shm", 2000, 1000, true},
                    KillCase{"disk", std::filesystem::temp_directory_path(), 200, 20'000, false}),
    [](const testing::TestParamInfo<KillCase>& info) { return std::string(info.param.where); });

} // namespace
} // namespace steel::quote
