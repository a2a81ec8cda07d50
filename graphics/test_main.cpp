// The framework's tests run the real Qt layer headless, on one offscreen screen of 1024 x 768.
#include <gtest/gtest.h>

#include <cstring>

#include "graphics/test/Testhilfe.h"

using namespace grafik;


int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Ctrl+C and Esc end the program: their tests run in a child that starts afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Listing the tests (at build time) needs no window layer.
    bool auflisten = false;
    for (int i = 1; i < argc; ++i) auflisten = auflisten || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    if (!auflisten) StarteTestanwendung(1024, 768);
    return RUN_ALL_TESTS();
}

