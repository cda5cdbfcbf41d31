#include "support/mainenv.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

// The end-to-end main. Run without FOVA_E2E_BUS, it runs itself again under dbus-run-session, so
// every test (ctest runs one per process) has a session bus of its own: under ctest -j no command
// one test sends reaches another test's program. Listing the tests needs no bus.
int main(int argc, char** argv)
{
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    if (!listing && !std::getenv("FOVA_E2E_BUS")) {
        ::setenv("FOVA_E2E_BUS", "1", 1);
        char self[PATH_MAX] = {};
        const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
        std::vector<char*> args{const_cast<char*>("dbus-run-session"), const_cast<char*>("--"),
                                n > 0 ? self : argv[0]};
        for (int i = 1; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        std::fprintf(stderr, "e2e: dbus-run-session cannot be started: %s\n", std::strerror(errno));
        return 1;
    }
    fovatest::prepareMainEnvironment(FOVA_TEST_SOURCE_DIR, FOVA_TEST_BINARY_DIR);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
