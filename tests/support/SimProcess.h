// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// merlin-radiosim as a child process: started with the given arguments, stopped with SIGTERM.

#include <chrono>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace merlin::test {

class SimProcess {
public:
    // The simulator's binary goes first, as argv[0]; argv points into the strings of args, which
    // outlive the spawn call.
    explicit SimProcess(std::vector<std::string> args) {
        args.insert(args.begin(), MERLIN_RADIOSIM);
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        // If no pipe can be made, m_out stays -1 and Path() stays empty.
        int out[2];
        if (pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // When the spawn fails, m_pid stays -1, so the destructor sends no signal.
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        // With the parent's write end closed, a read sees end of file once no child holds the
        // pipe, so a failed start yields an empty path.
        close(out[1]);
        m_out = out[0];
        m_path = ReadLine();
    }
    ~SimProcess() {
        if (m_pid > 0) {
            // The child is reaped before its pipe is closed.
            kill(m_pid, SIGTERM);
            int status = 0;
            waitpid(m_pid, &status, 0);
        }
        if (m_out >= 0)
            close(m_out);
    }
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // The terminal's path, empty when the simulator did not start.
    const std::string& Path() const { return m_path; }

private:
    std::string ReadLine() {
        std::string line;
        char c;
        pollfd p{m_out, POLLIN, 0};
        // Each byte may take up to ten seconds; a newline, end of file or a silent pipe ends the
        // line with what came so far.
        while (poll(&p, 1, 10000) == 1 && read(m_out, &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    }

    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_path;
};

} // namespace merlin::test
