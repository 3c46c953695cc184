// Running part of a test in a child process: as an unprivileged user (the
// tests may run as root, whom file modes do not stop), or with a file system
// of its own mounted (a private mount namespace, so nothing outlives the
// child). The child reports its failed checks as text; empty means all held.
#pragma once

#include <cerrno>
#include <cstring>
#include <functional>
#include <grp.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace child {

constexpr uid_t NobodyUser = 65534;
constexpr gid_t NobodyGroup = 65534;
// A report that starts so means the child could not set itself up.
constexpr char Impossible[] = "impossible here: ";

enum class Setup { AsIs, AsNobody, OwnMounts };

inline std::string SetUp(Setup setup) {
    if (setup == Setup::AsNobody && ::geteuid() == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(NobodyGroup) != 0 || ::setuid(NobodyUser) != 0)
            return std::string(Impossible) + "cannot become nobody: " + std::strerror(errno);
    }
    if (setup == Setup::OwnMounts) {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string(Impossible) + "no mount namespace: " + std::strerror(errno);
    }
    return "";
}

struct Running {
    pid_t pid;
    int report; // the pipe's reading end
};

// Starts body in a forked child.
inline Running Start(Setup setup, const std::function<std::string()>& body) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {-1, -1};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipe[0]);
        std::string report = SetUp(setup);
        if (report.empty())
            report = body();
        const bool sent =
            ::write(pipe[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipe[1]);
    return {pid, pipe[0]};
}

// Waits for the child and returns its report.
inline std::string Finish(Running child) {
    if (child.pid < 0)
        return "no child";
    std::string report;
    char chunk[4096];
    ssize_t n;
    while ((n = ::read(child.report, chunk, sizeof chunk)) > 0)
        report.append(chunk, static_cast<std::size_t>(n));
    ::close(child.report);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        report += " (the child ended abnormally)";
    return report;
}

inline std::string Run(Setup setup, const std::function<std::string()>& body) {
    return Finish(Start(setup, body));
}

// A tmpfs of the given size over the folder, in the child's own namespace.
inline std::string MountSmallDisk(const std::string& folder, const char* options) {
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options) != 0)
        return std::string(Impossible) + "cannot mount a tmpfs: " + std::strerror(errno);
    return "";
}

} // namespace child

// Skips the test when the child could not set itself up, else expects an empty report.
#define EXPECT_CHILD_REPORT_EMPTY(report)                                                          \
    do {                                                                                           \
        const std::string childReport = (report);                                                  \
        if (childReport.rfind(child::Impossible, 0) == 0)                                          \
            GTEST_SKIP() << childReport;                                                           \
        EXPECT_EQ(childReport, "");                                                                \
    } while (0)
