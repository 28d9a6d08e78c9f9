// The built-in pictures: every picture box gets a drawing of exactly its natural size with ink
// on it, unknown names get nothing, and the application icon carries all four sizes.
#include "shell/pictures.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace steel {
namespace {

struct NaturalSize {
    std::string_view formName;
    int width;
    int height;
};

constexpr NaturalSize kPictureBoxes[] = {
    {"图片框3", 89, 68},    {"图片框4", 73, 65}, {"图片框5", 94, 67}, {"图片框6", 81, 76},
    {"图片框7", 80, 66},    {"图片框8", 92, 64}, {"图片框9", 80, 68}, {"图片框10", 80, 68},
    {"图片框11", 385, 280}, {"计算器", 17, 17},
};

int opaquePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
        }
    }
    return count;
}

class PicturesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    static void TearDownTestSuite() { application_.reset(); }

  private:
    static inline int argc_ = 1;
    static inline char name_[] = "pictures_test";
    static inline char* argv_[] = {name_, nullptr};
    static inline std::unique_ptr<QGuiApplication> application_;
};

TEST_F(PicturesTest, EveryPictureBoxHasADrawingOfItsNaturalSize) {
    for (const NaturalSize& box : kPictureBoxes) {
        SCOPED_TRACE(std::string(box.formName));
        const QPixmap picture = drawPicture(box.formName);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.width(), box.width);
        EXPECT_EQ(picture.height(), box.height);
        const QImage image = picture.toImage();
        const int ink = opaquePixels(image);
        EXPECT_GT(ink, image.width() * image.height() / 20) << "too little drawn";
        EXPECT_LT(ink, image.width() * image.height()) << "background not transparent";
    }
}

TEST_F(PicturesTest, PictureIdsOfTheWindowDefinitionGiveTheSameDrawing) {
    const std::pair<std::string_view, std::string_view> aliases[] = {{"i_beam", "图片框5"},
                                                                     {"h_beam", "图片框10"},
                                                                     {"c_section", "图片框11"},
                                                                     {"calculator", "计算器"}};
    for (const auto& [id, formName] : aliases) {
        SCOPED_TRACE(std::string(id));
        EXPECT_EQ(drawPicture(id).toImage(), drawPicture(formName).toImage());
    }
}

TEST_F(PicturesTest, UnknownNamesGiveNoPicture) {
    for (const std::string_view name :
         {"", "图片框1", "图片框12", "图片框13", "图片框5 ", "计算"}) {
        EXPECT_TRUE(drawPicture(name).isNull()) << name;
    }
}

TEST_F(PicturesTest, ApplicationIconHasTheFourSizes) {
    const QList<QSize> sizes = applicationIcon().availableSizes();
    ASSERT_EQ(sizes.size(), 4);
    for (const int side : {16, 32, 48, 128}) {
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
        const QImage image = renderIcon(side);
        ASSERT_EQ(image.size(), QSize(side, side));
        EXPECT_GT(opaquePixels(image), side * side / 3);
        EXPECT_EQ(qAlpha(image.pixel(side / 2, side / 2)), 255) << "the web stands in the middle";
    }
}

TEST_F(PicturesTest, SmallestIconHasNoHalfCoveredPixels) {
    const QImage image = renderIcon(16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            EXPECT_TRUE(alpha == 0 || alpha == 255) << x << "," << y << " alpha " << alpha;
        }
    }
}

TEST_F(PicturesTest, IconSizesBelowOneAreNull) {
    EXPECT_TRUE(renderIcon(0).isNull());
    EXPECT_TRUE(renderIcon(-5).isNull());
}

} // namespace
} // namespace steel
