// Test entry for suites that draw text or make widgets: a QApplication on the offscreen
// platform (set by the test helper in CMake) around GoogleTest.

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
