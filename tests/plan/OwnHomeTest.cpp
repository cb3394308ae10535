// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' own environment: no test reaches the real home, and what a test changes in the
// environment is put back.

#include "plan/UserFolders.h"
#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using merlin::ParentOf;
using merlin::test::ScopedEnv;

// A test wrote Qt's dialog settings into the real ~/.config, and the backup and configuration
// tests relied on each fixture remembering to move them elsewhere.
TEST(TestEnvironment, EveryTestRunsInAHomeOfItsOwn) {
    const char* home = getenv("HOME");
    ASSERT_NE(home, nullptr);
    const std::string root = ParentOf(home);
    ASSERT_FALSE(root.empty());
    if (const passwd* pw = getpwuid(geteuid())) {
        EXPECT_NE(std::string(home), pw->pw_dir);
        EXPECT_FALSE((std::string(pw->pw_dir) + "/").starts_with(root + "/")) << root;
    }
    for (const char* variable :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        SCOPED_TRACE(variable);
        const char* value = getenv(variable);
        ASSERT_NE(value, nullptr);
        EXPECT_TRUE(std::string(value).starts_with(root + "/")) << value;
        struct stat st {};
        ASSERT_EQ(::stat(value, &st), 0) << value;
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_uid, ::geteuid());
        EXPECT_EQ(st.st_mode & 0777, 0700u);
    }
}

TEST(TestEnvironment, AScopedChangePutsBackWhatWasThere) {
    ScopedEnv outer;
    outer.Set("MERLIN_TEST_A", "a").Unset("MERLIN_TEST_B");
    {
        ScopedEnv env;
        env.Set("MERLIN_TEST_A", "1").Set("MERLIN_TEST_A", "2").Set("MERLIN_TEST_B", "b");
        env.Unset("MERLIN_TEST_A");
        EXPECT_EQ(getenv("MERLIN_TEST_A"), nullptr);
        EXPECT_STREQ(getenv("MERLIN_TEST_B"), "b");
    }
    EXPECT_STREQ(getenv("MERLIN_TEST_A"), "a");
    EXPECT_EQ(getenv("MERLIN_TEST_B"), nullptr);
}
