// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/ProgrammingLog.h"

#include "plan/RegularFile.h"
#include "plan/UserFolders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace merlin {

// The log sits in the parent of the backups folder, so a backups folder of "/d/backups" gives
// "/d/programming-log.csv". An empty folder gives an empty path, which FindProgrammingLog reports
// as having no home.
std::string ProgrammingLogPath(const BackupHome& home) {
    if (home.folder.empty())
        return {};
    return ParentOf(home.folder) + "/" + std::string(kProgrammingLogName);
}

ProgrammingLogFolder FindProgrammingLog() {
    const std::string homeFolder = HomeFolder();
    const BackupHome home = FindBackupHome(std::getenv("XDG_DATA_HOME"), homeFolder.c_str());
    const std::string path = ProgrammingLogPath(home);
    if (path.empty())
        return {{}, "there is no home folder to keep it in"};
    // The log's folder is made from the home's base before the path is returned, so the first
    // append finds it there.
    if (std::string problem = MakeFolders(home.base, ParentOf(path)); !problem.empty())
        return {{}, std::move(problem)};
    return {path, {}};
}

std::string CsvField(std::string_view text) {
    // A field with no comma, quote, CR or LF goes out unchanged. Otherwise each quote is doubled
    // and the whole field is quoted, so a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string ProgrammingLogLine(const ProgrammingLogEntry& e) {
    // If localtime_r fails, the stamp stays empty and the line starts with a comma, so the other
    // columns keep their places.
    char stamp[32] = "";
    std::tm local{};
    if (localtime_r(&e.when, &local))
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(stamp) + ',' + CsvField(e.port) + ',' + CsvField(e.serial) + ',' +
           CsvField(e.planFile) + ',' + CsvField(e.result) + ',' + std::to_string(e.confirmed);
}

std::string AppendProgrammingLog(const std::string& path, const ProgrammingLogEntry& entry) {
    // One lock covers every call in the process, so two threads cannot both see an empty file and
    // both write the header.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    const UniqueFd fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
    if (!fd)
        return path + ": " + std::strerror(errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return path + ": " + std::strerror(errno);
    if (!S_ISREG(st.st_mode))
        return path + ": not a regular file";
    std::string text;
    if (st.st_size == 0)
        text = std::string(kProgrammingLogHeader) + '\n';
    text += ProgrammingLogLine(entry) + '\n';
    std::size_t done = 0;
    // The loop resumes after short writes and retries on EINTR. A write of zero bytes is reported
    // as EIO, so the loop cannot spin.
    while (done < text.size()) {
        const ssize_t n = ::write(fd.get(), text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return path + ": " + std::strerror(n < 0 ? errno : EIO);
        done += static_cast<std::size_t>(n);
    }
    return {};
}

} // namespace merlin
