// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Permission faults show only for an ordinary user: root may write anywhere. RunUnprivileged runs
// a test's body in a child process that, when the test runs as root, first becomes "nobody";
// the body's failures are reported by the child and make the parent's check fail.

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace merlin::test {

struct UnprivilegedUser {
    uid_t uid = 65534;
    gid_t gid = 65534;
    UnprivilegedUser() {
        if (const passwd* pw = getpwnam("nobody")) {
            uid = pw->pw_uid;
            gid = pw->pw_gid;
        }
    }
};

// Hands `path` (a test's own folder) to the user the body will run as.
inline void GiveToUnprivileged(const std::string& path) {
    if (geteuid() != 0)
        return;
    const UnprivilegedUser user;
    EXPECT_EQ(chown(path.c_str(), user.uid, user.gid), 0) << path;
}

// Runs body as an ordinary user; `reach` is a folder that user must be able to write in, else
// the test is skipped (an unusual temporary folder).
inline void RunUnprivileged(const std::string& reach, const std::function<void()>& body) {
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0) {
            const UnprivilegedUser user;
            if (setgroups(0, nullptr) != 0 || setgid(user.gid) != 0 || setuid(user.uid) != 0)
                _exit(3);
        }
        if (access(reach.c_str(), W_OK | X_OK) != 0)
            _exit(77);
        body();
        std::fflush(nullptr);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged part ended by signal";
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "an ordinary user cannot write in " << reach;
    ASSERT_NE(WEXITSTATUS(status), 3) << "could not become an ordinary user";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged part failed (its failures are above)";
}

} // namespace merlin::test
