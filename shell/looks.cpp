#include "looks.h"

#include "pages/caption_rules.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace steel {

namespace {

// In order of preference.
QStringList songFamilies() {
    return {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN")};
}

// The preferred families with the first installed one in front; unchanged when none is
// installed. Installed families are compared by their main names: 宋体 is the Chinese name of
// SimSun, whose font files name it SimSun first, so there it is found as SimSun.
QStringList installedFirst() {
    QStringList families = songFamilies();
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : songFamilies()) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            families.front() = family;
            break;
        }
    }
    return families;
}

// The system's default GUI font, resolved in full.
QFont resolvedApplicationFont() {
    QFont font = QApplication::font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

} // namespace

HandbookFace::HandbookFace()
    : families_(installedFirst()), systemFont_(resolvedApplicationFont()) {}

QFont HandbookFace::font(int pixelSize, bool bold) const {
    QFont font;
    font.setFamilies(families_);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont handbookFont(int pixelSize, bool bold) {
    return HandbookFace().font(pixelSize, bold);
}

QColor toColour(std::uint32_t rgb) {
    return QColor::fromRgb(QRgb(0xFF000000u | (rgb & 0xFFFFFFu)));
}

namespace {

Qt::Alignment alignmentOf(const LookStyle& style) {
    return Qt::AlignVCenter | (style.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
}

// Labels and pictures are opaque on the button face (or their own background), so a page
// title placed over a group box's edge hides the frame line behind it.
void paintBackground(QWidget& widget, const LookStyle& style) {
    QPalette palette = widget.palette();
    const QColor face = palette.color(QPalette::Button);
    palette.setColor(QPalette::Window,
                     style.background == kNoColour ? face : toColour(style.background));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void styleLabel(QLabel& label, const ControlDef& control, const LookStyle& style) {
    paintBackground(label, style);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, toColour(style.colour));
    label.setPalette(palette);
    Qt::Alignment alignment = alignmentOf(style);
    if (textStartsAtTop(control)) {
        // A text taller than its label is then cut at the bottom.
        alignment = (alignment & ~Qt::AlignVCenter) | Qt::AlignTop;
    }
    label.setAlignment(alignment);
    label.setWordWrap(control.wrap);
    if (control.overlay) {
        // Over the pages' lower edge: a click on it reaches the control beneath, and it is
        // hidden while it has nothing to say.
        label.setAttribute(Qt::WA_TransparentForMouseEvents);
        label.setVisible(!control.text.empty());
    }
}

// The colour an edit box of the style is drawn on: its own, else the button face.
QColor baseOf(const QWidget& edit, const LookStyle& style) {
    return style.background == kNoColour ? edit.palette().color(QPalette::Button)
                                         : toColour(style.background);
}

// The box's background and text, while the window is active and while it is not.
void paintField(QWidget& edit, const QColor& base, const QColor& text) {
    QPalette palette = edit.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::Text, text);
    }
    edit.setPalette(palette);
}

void styleEdit(QLineEdit& edit, const LookStyle& style) {
    paintField(edit, baseOf(edit, style), toColour(style.colour));
    edit.setAlignment(alignmentOf(style));
    edit.setFrame(style.border == Border::Sunken);
    edit.setReadOnly(style.readOnly);
    edit.setMaxLength(std::numeric_limits<int>::max()); // no length limit on a field
    // Tab and Enter are stepped by the window itself along each page's cycle; Qt's own chain
    // never runs. Outputs take the focus only by a click.
    edit.setFocusPolicy(style.readOnly ? Qt::ClickFocus : Qt::StrongFocus);
}

} // namespace

void showRefused(QWidget& edit, const ControlDef& control, bool refused) {
    const LookStyle style = effectiveStyle(control);
    paintField(edit, refused ? toColour(kRefusedBackground) : baseOf(edit, style),
               toColour(style.colour));
}

QFont lookFont(const ControlDef& control, const HandbookFace& face) {
    const LookStyle style = effectiveStyle(control);
    return style.systemFont ? face.systemFont() : face.font(style.pixelSize, style.bold);
}

void applyLook(QWidget& widget, const ControlDef& control, const HandbookFace& face) {
    const LookStyle style = effectiveStyle(control);
    widget.setFont(lookFont(control, face));
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        styleLabel(*label, control, style);
    } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        styleEdit(*edit, style);
    } else if (qobject_cast<QPushButton*>(&widget) != nullptr ||
               qobject_cast<QCheckBox*>(&widget) != nullptr) {
        widget.setFocusPolicy(Qt::ClickFocus); // never reached by Tab or Enter
    } else if (qobject_cast<QComboBox*>(&widget) != nullptr) {
        widget.setFocusPolicy(Qt::StrongFocus); // a click focuses it, the arrows then choose
    }
}

} // namespace steel
