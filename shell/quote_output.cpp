#include "quote_output.h"

#include "text_convert.h"

#include "pages/quote_book.h"
#include "quote/quote_texts.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextDocument>

namespace steel {

namespace {

QString cell(std::string_view text, const char* tag = "td") {
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), toQt(text).toHtmlEscaped());
}

} // namespace

QString DialogQuoteOutput::chooseSavePath(const QString& suggestedName) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileDialog::getSaveFileName(nullptr, QString(), QDir(folder).filePath(suggestedName),
                                        QStringLiteral("CSV (*.csv)"));
}

void DialogQuoteOutput::preview(QTextDocument& document) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&document](QPrinter* target) { document.print(target); });
    dialog.exec();
}

void writeQuoteDocument(const QuoteBook& book, QTextDocument& document) {
    const quote::QuoteList& list = book.list();
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
    for (const std::string_view title : quote::kColumnTitles) {
        html += cell(title, "th");
    }
    html += QStringLiteral("</tr>");
    for (const quote::Row& row : list.rows()) {
        html += QStringLiteral("<tr>");
        for (const std::string& text : quote::rowTexts(row)) {
            html += cell(text);
        }
        html += QStringLiteral("</tr>");
    }
    const quote::TotalTexts totals = quote::totalTexts(list);
    html += QStringLiteral("<tr>") + cell(quote::kTotalLabel) +
            QStringLiteral("<td></td><td></td><td></td>") + cell(totals.kilograms) +
            QStringLiteral("<td></td>") + cell(totals.yuan) + QStringLiteral("</tr></table>");
    html += QStringLiteral("<p>") + toQt(quote::kTonnesLabel).toHtmlEscaped() +
            QStringLiteral("：") + toQt(totals.tonnes) + QStringLiteral("</p><p>") +
            toQt(quote::kCapitalsLabel).toHtmlEscaped() + QStringLiteral("：") +
            toQt(totals.capitals).toHtmlEscaped() + QStringLiteral("</p>");
    document.setHtml(html);
}

std::filesystem::path quoteListFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return std::filesystem::path(folder.toStdU16String());
}

bool writeWholeFile(const QString& path, std::string_view bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(bytes.data(), qint64(bytes.size()));
    return file.commit();
}

} // namespace steel
