#include "quote_book.h"

namespace steel {

QuoteBook::QuoteBook(const std::filesystem::path& folder,
                     std::chrono::system_clock::time_point now) {
    if (folder.empty()) {
        return; // no folder known: the list lives in memory, as in a book without one
    }
    store_ = std::make_unique<quote::QuoteStore>(folder);
    quote::QuoteStore::Loaded loaded = store_->load(now);
    list_ = std::move(loaded.list);
    loadNote_ = std::move(loaded.note);
}

std::string QuoteBook::note() const {
    if (saveProblem_.empty()) {
        return loadNote_;
    }
    return loadNote_.empty() ? saveProblem_ : loadNote_ + " " + saveProblem_;
}

void QuoteBook::save() {
    if (store_ == nullptr) {
        return;
    }
    const quote::SaveResult result = store_->save(list_);
    // A list opened read-only already says why it is not saved.
    const bool toldAlready = result == quote::SaveResult::ReadOnly && !loadNote_.empty();
    saveProblem_ = toldAlready ? std::string() : std::string(quote::saveResultText(result));
}

} // namespace steel
