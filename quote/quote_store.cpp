#include "quote/quote_store.h"

#include "quote/quote_file.h"

#include <cstdio>
#include <system_error>

namespace steel::quote {
namespace {

constexpr std::string_view kReadOnlyNote =
    "报价清单已在另一个窗口中打开，这里只能查看，改动不会保存。";
constexpr std::string_view kNoLockNote = "报价清单的文件夹无法写入，这里只能查看，改动不会保存。";
constexpr std::string_view kUnreadableNote =
    "报价清单文件无法读取，清单从空白开始，原文件保持不动，改动不会保存。";
constexpr std::string_view kNewerVersionNote =
    "报价清单文件来自更新版本的程序，这里读不出，原文件保持不动，改动不会保存。";
constexpr std::string_view kNotSavedNote = "报价清单在这里只能查看，改动没有保存。";
constexpr std::string_view kSaveFailedNote = "报价清单没能保存。";
constexpr int kMaxAsideAttempts = 1000;

std::filesystem::path createdFolder(std::filesystem::path folder) {
    std::error_code ignored; // a folder that cannot be made shows up as a lock not taken
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

// What the page is told about the lock at load: nothing when this copy holds it.
std::string lockNote(files::LockState state) {
    switch (state) {
    case files::LockState::Held:
        return "";
    case files::LockState::HeldElsewhere:
        return std::string(kReadOnlyNote);
    case files::LockState::Unavailable:
        return std::string(kNoLockNote);
    }
    return "";
}

// The note after a damaged file: moved aside under asideName, or kept where it is (asideName
// empty), by this copy, or left alone by a copy that may not write (whyReadOnly tells why).
std::string damagedNote(std::string_view problem, std::string_view asideName,
                        std::string_view whyReadOnly) {
    std::string note = "报价清单文件已损坏（";
    note.append(problem).append("），");
    if (!whyReadOnly.empty()) {
        return note.append("清单从空白开始。").append(whyReadOnly);
    }
    if (asideName.empty()) {
        return note + "无法改名，清单从空白开始，原文件保持不动，改动不会保存。";
    }
    return note.append("已改名为 ").append(asideName).append(" 保留，清单从空白开始。");
}

} // namespace

std::string damagedFileName(std::chrono::system_clock::time_point when, int attempt) {
    using namespace std::chrono;
    const auto seconds = floor<std::chrono::seconds>(when);
    const auto day = floor<days>(seconds);
    const year_month_day date(day);
    const hh_mm_ss time(seconds - day);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02u-%02d%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    std::string name = "quote-list.damaged-";
    name += stamp;
    if (attempt > 1) {
        name += '-';
        name += std::to_string(attempt);
    }
    return name + ".txt";
}

std::string_view saveResultText(SaveResult result) {
    switch (result) {
    case SaveResult::Saved:
        return "";
    case SaveResult::ReadOnly:
        return kNotSavedNote;
    case SaveResult::Failed:
        return kSaveFailedNote;
    }
    return "";
}

QuoteStore::QuoteStore(std::filesystem::path folder)
    : folder_(createdFolder(std::move(folder))), lock_(folder_ / kLockFileName),
      readOnly_(!lock_.held()) {}

QuoteStore::Loaded QuoteStore::load(std::chrono::system_clock::time_point now) {
    const std::string sharedNote = lockNote(lock_.state());
    const files::Contents contents = files::readBounded(listPath(), kMaxFileBytes);
    switch (contents.status) {
    case files::ReadStatus::Missing:
        return {QuoteList{}, sharedNote};
    case files::ReadStatus::Failed:
        readOnly_ = true;
        return {QuoteList{}, std::string(kUnreadableNote)};
    case files::ReadStatus::TooLarge:
        return {QuoteList{}, setAside(fileProblemText(FileProblem::TooLarge), now)};
    case files::ReadStatus::Read:
        break;
    }
    FileReading reading = readQuoteFile(contents.bytes);
    if (reading.problem == FileProblem::NewerVersion) {
        readOnly_ = true; // the later copy's list is kept for it, whole and where it was
        return {QuoteList{}, std::string(kNewerVersionNote)};
    }
    if (reading.problem != FileProblem::None) {
        return {QuoteList{}, setAside(fileProblemText(reading.problem), now)};
    }
    return {std::move(reading.list), sharedNote};
}

// Moves a damaged file aside unless another copy owns the list, and gives the note to show.
std::string QuoteStore::setAside(std::string_view problem,
                                 std::chrono::system_clock::time_point now) {
    if (readOnly_) {
        return damagedNote(problem, "", lockNote(lock_.state()));
    }
    for (int attempt = 1; attempt <= kMaxAsideAttempts; ++attempt) {
        const std::string name = damagedFileName(now, attempt);
        if (files::moveWithoutReplacing(listPath(), folder_ / name)) {
            return damagedNote(problem, name, "");
        }
        std::error_code error;
        if (!std::filesystem::exists(folder_ / name, error)) {
            break; // the move failed for another reason than a name taken
        }
    }
    readOnly_ = true;
    return damagedNote(problem, "", "");
}

SaveResult QuoteStore::save(const QuoteList& list) {
    return readOnly_ ? SaveResult::ReadOnly : saveBytes(writeQuoteFile(list));
}

SaveResult QuoteStore::saveBytes(const std::string& bytes) {
    if (readOnly_) {
        return SaveResult::ReadOnly;
    }
    return files::replaceFile(listPath(), folder_ / kSavingFileName, bytes) ? SaveResult::Saved
                                                                            : SaveResult::Failed;
}

} // namespace steel::quote
