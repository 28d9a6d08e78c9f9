// Where the quote list lives between runs: the file quote-list.txt in a folder the caller
// names (the window passes the platform's application-data folder).
//
// Saving never leaves a half-written list: the new list is written to quote-list.txt.saving in
// the same folder, flushed to the disk and renamed over the old file, so after a crash at any
// moment the file is the old list or the new one, whole.
//
// Loading: no file gives an empty list. A damaged file (see readQuoteFile) is renamed aside
// to quote-list.damaged-YYYYMMDD-HHMMSS.txt (UTC; "-2", "-3"... added when that name is
// taken), kept, and the list starts empty with a note saying so. A file of a later version
// than this copy reads is not damaged: it stays where it is, and the list starts empty and
// read-only with a note saying so.
//
// Two copies of the program: the first to open the folder holds an advisory lock on
// quote-list.lock for as long as its store lives (the system drops it when the process ends,
// even by a crash). A later copy does not get the lock: it loads the list for reading only,
// its note says so, and save refuses, so neither copy overwrites the other's list unseen. A
// folder where the lock file cannot be made or locked is read-only in the same way.
#pragma once

#include "quote/file_system.h"
#include "quote/quote_list.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace steel::quote {

inline constexpr std::string_view kListFileName = "quote-list.txt";
inline constexpr std::string_view kSavingFileName = "quote-list.txt.saving";
inline constexpr std::string_view kLockFileName = "quote-list.lock";

// "quote-list.damaged-20261212-214500.txt" for attempt 1, "...-214500-2.txt" for attempt 2.
std::string damagedFileName(std::chrono::system_clock::time_point when, int attempt);

enum class SaveResult { Saved, ReadOnly, Failed };

// The short text the list page shows after a save; empty when saved.
std::string_view saveResultText(SaveResult result);

class QuoteStore {
  public:
    // Creates the folder when it is missing and takes the lock when no other copy holds it.
    explicit QuoteStore(std::filesystem::path folder);

    // True when this copy may not write the list (another copy holds it, or a file that could
    // not be read or moved aside must be kept as it is).
    bool readOnly() const { return readOnly_; }

    struct Loaded {
        QuoteList list;
        std::string note; // for the list page; empty when all went well
    };
    Loaded load(std::chrono::system_clock::time_point now);

    SaveResult save(const QuoteList& list);
    // The same for a list already written as the file's bytes (writeQuoteFile).
    SaveResult saveBytes(const std::string& bytes);

    std::filesystem::path listPath() const { return folder_ / kListFileName; }

  private:
    std::string setAside(std::string_view problem, std::chrono::system_clock::time_point now);

    std::filesystem::path folder_;
    files::LockFile lock_;
    bool readOnly_;
};

} // namespace steel::quote
