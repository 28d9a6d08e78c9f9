// The four pages under "关于" on screen: the QR pictures built into the program, every label's
// look with its whole text, the white group boxes, and the slogan headings facing their lines.
#include "tests/support/window_driver.h"

#include "looks.h"
#include "window_pictures.h"

#include "pages/form_definition.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <set>

namespace steel {
namespace {

using testing::WindowDriver;

class InformationPages : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(driver.start()); }
    WindowDriver driver;
};

bool isDark(QRgb pixel) {
    // Pixels with a grey level below 128 count as dark.
    return qGray(pixel) < 128;
}

// Dark pixels inside and outside a rectangle of the image.
std::pair<int, int> darkInAndOut(const QImage& image, QRect inside) {
    // first counts dark pixels inside the rectangle, second counts those outside.
    std::pair<int, int> counts{0, 0};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isDark(image.pixel(x, y))) {
                ++(inside.contains(x, y) ? counts.first : counts.second);
            }
        }
    }
    return counts;
}

TEST_F(InformationPages, TheQrPicturesAreBuiltInAtTheirSizes) {
    const QImage follow = windowPicture("图片框13").toImage();
    EXPECT_EQ(follow.size(), QSize(344, 344));
    // More than a fifth of its pixels must be dark.
    EXPECT_GT(darkInAndOut(follow, follow.rect()).first, 344 * 344 / 5) << "a code, not blank";
    // The contact picture is shown tiled in a 104 x 104 box: only its top-left part is seen,
    // so the code lies there on a white field.
    const QImage contact = windowPicture("图片框2").toImage();
    EXPECT_EQ(contact.size(), QSize(520, 525));
    // Only the top-left 104 x 104 corner of the 520 x 525 picture may hold dark pixels.
    const auto [inCorner, elsewhere] = darkInAndOut(contact, QRect(0, 0, 104, 104));
    EXPECT_GT(inCorner, 104 * 104 / 5);
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(InformationPages, LabelsWearTheirLooksAndShowTheirWholeText) {
    // Each label is checked once, on the first page where it is visible, even if later pages show
    // it too.
    std::set<std::string_view> seen;
    for (int page = 0; page < 4; ++page) {
        driver.showPage("选择夹6", page);
        for (const ControlDef& control : informationPageControls()) {
            auto* label = qobject_cast<QLabel*>(driver.window.control(control.name));
            // Skips widgets that are not labels, labels hidden on this page, and labels already
            // checked.
            if (label == nullptr || !label->isVisible() || !seen.insert(control.name).second) {
                continue;
            }
            SCOPED_TRACE(std::string(control.name));
            testing::expectLabelWearsItsLook(*label, control);
            EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::white));
        }
    }
    // After all four pages have been shown, every control of Label kind must have been seen at
    // least once.
    for (const ControlDef& control : informationPageControls()) {
        EXPECT_TRUE(control.kind != ControlKind::Label || seen.contains(control.name))
            << control.name << " never shown";
    }
}

TEST_F(InformationPages, EachSloganHeadingFacesItsLine) {
    driver.showPage("选择夹6", 0);
    const auto* headings = driver.control<QLabel>("标签129");
    const auto* slogans = driver.control<QLabel>("标签130");
    ASSERT_TRUE(headings != nullptr && slogans != nullptr);
    for (const QLabel* label : {headings, slogans}) {
        SCOPED_TRACE(label->objectName().toStdString());
        // Six newlines mean seven lines in each label.
        EXPECT_EQ(label->text().count(QLatin1Char('\n')), 6);
        EXPECT_TRUE(label->alignment().testFlag(Qt::AlignTop));
        const QFontMetrics metrics = label->fontMetrics();
        // The very tall area means only the width can force a wrap. Equal heights with and without
        // TextWordWrap prove that no line wraps.
        const QRect area(0, 0, label->width(), 1 << 16);
        EXPECT_EQ(metrics.boundingRect(area, Qt::TextWordWrap, label->text()).height(),
                  metrics.boundingRect(area, 0, label->text()).height())
            << "every line stays one line";
    }
    // Equal line spacing and equal tops line up line n of the headings with line n of the slogans.
    EXPECT_EQ(headings->fontMetrics().lineSpacing(), slogans->fontMetrics().lineSpacing());
    EXPECT_EQ(headings->mapTo(&driver.window, QPoint()).y(),
              slogans->mapTo(&driver.window, QPoint()).y());
}

TEST_F(InformationPages, GroupBoxesAreWhite) {
    for (int page = 0; page < 4; ++page) {
        // Each page is shown once so every group box has been laid out and shown before it is
        // grabbed.
        driver.showPage("选择夹6", page);
    }
    for (const std::string_view name : {"分组框2", "分组框13", "分组框14", "分组框4", "分组框12"}) {
        QWidget* box = driver.control(name);
        ASSERT_NE(box, nullptr);
        const QImage image = box->grab().toImage();
        // The pixel sampled is at half the box's width, 20 pixels above its bottom.
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 20), QColor(Qt::white))
            << name;
    }
}

TEST_F(InformationPages, ChoosingAPageLeavesTheFocusWhereItWas) {
    driver.showPage("选择夹1", 13);
    const std::string focus(driver.form.focusedControl());
    for (const int page : {1, 2, 3, 0}) {
        // Clicking a page of 选择夹6 changes the page but must leave the focus on what page 13 of
        // 选择夹1 had.
        driver.clickTab("选择夹6", page);
        EXPECT_EQ(driver.form.currentTab("选择夹6"), page);
        EXPECT_EQ(driver.form.focusedControl(), focus);
    }
}

} // namespace
} // namespace steel
