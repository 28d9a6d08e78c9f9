// Where the quote list leaves the window: a CSV file the user names, and a print preview from
// which it is printed or saved as PDF. The dialogs stand behind this interface, so tests put a
// stand-in without dialogs in their place.
#pragma once

#include <QString>

#include <filesystem>
#include <string_view>

class QTextDocument;

namespace steel {

class QuoteBook;

class QuoteOutput {
  public:
    virtual ~QuoteOutput() = default;
    // The path the user chose to save to, offering the name; empty when cancelled.
    virtual QString chooseSavePath(const QString& suggestedName) = 0;
    // Shows the document as it will print; printing (or a PDF) is the user's choice there.
    virtual void preview(QTextDocument& document) = 0;
};

// The desktop's save dialog and Qt's print preview.
class DialogQuoteOutput final : public QuoteOutput {
  public:
    QString chooseSavePath(const QString& suggestedName) override;
    void preview(QTextDocument& document) override;
};

// The list as a printable page: the titles, the rows, the totals and the amount in capitals.
// The caller owns the document.
void writeQuoteDocument(const QuoteBook& book, QTextDocument& document);

// The platform's application-data folder, where the quote list is kept between runs.
std::filesystem::path quoteListFolder();

// Writes the bytes to the file whole; false when that fails.
bool writeWholeFile(const QString& path, std::string_view bytes);

} // namespace steel
