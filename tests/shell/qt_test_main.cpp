// Widget tests need a QApplication; listing the tests does not, so the build can list them
// without a display.
#include <QApplication>

#include <gtest/gtest.h>

#include <cfenv>

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    std::fesetenv(FE_DFL_ENV); // as the program starts
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
