// SPDX-License-Identifier: GPL-3.0-or-later
// The port list on Linux: the devices of the port indexes, what sysfs tells of a USB adapter and
// its stable name under /dev/serial/by-id.

#include "link/PortList.h"

#include "link/SerialPorts.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace merlin {

namespace fs = std::filesystem;

namespace {
// A sysfs attribute's first line, without the newline. Control characters would break the
// tab-separated lines they end up in.
std::string ReadAttribute(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line))
        return {};
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c >= 0 && c < ' '; }, ' ');
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

bool IsInside(const fs::path& path, const fs::path& root) {
    const auto [rootEnd, pathAt] =
        std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end() && pathAt != path.end();
}
} // namespace

int TryOpenPort(const std::string& path, std::string* busyReason) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        termios tio{};
        if (flock(fd, LOCK_EX | LOCK_NB) != 0)
            error = errno == EWOULDBLOCK ? EBUSY : errno;
        else if (tcgetattr(fd, &tio) != 0)
            error = errno;
        ::close(fd);
    }
    if (error == EBUSY && busyReason)
        *busyReason = BusyPortReason(path, fd >= 0);
    return error;
}

PortDevice DescribePortDevice(const std::string& path, const PortRoots& roots) {
    PortDevice device;
    std::error_code ec;
    const fs::path node = fs::canonical(path, ec);
    if (ec)
        return device;

    const fs::path sysfs = fs::canonical(roots.sysfs, ec);
    const fs::path parent =
        ec ? fs::path() : fs::canonical(sysfs / "class/tty" / node.filename() / "device", ec);
    // The tty hangs below an interface of the USB device (the adapter's port below that, for
    // some drivers); the USB device is the first one up that has a vendor id.
    for (fs::path at = parent; !ec && IsInside(at, sysfs); at = at.parent_path()) {
        if (fs::exists(at / "idVendor", ec)) {
            device.usb = true;
            device.maker = ReadAttribute(at / "manufacturer");
            device.product = ReadAttribute(at / "product");
            device.serial = ReadAttribute(at / "serial");
            device.vendorId = ReadAttribute(at / "idVendor");
            device.productId = ReadAttribute(at / "idProduct");
            break;
        }
    }

    std::vector<std::string> names;
    for (fs::directory_iterator it(roots.serialById, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code linkEc;
        if (fs::canonical(it->path(), linkEc) == node && !linkEc)
            names.push_back(it->path().string());
    }
    if (!names.empty())
        device.byId = *std::min_element(names.begin(), names.end());
    return device;
}

std::vector<PortEntry> ListPorts(const PortRoots& roots) {
    const bool named = std::getenv("MERLIN_SERIAL_PORTS") != nullptr;
    std::vector<PortEntry> ports;
    for (int index = 0; index < kPortIndexCount; ++index) {
        const auto path = PortDevicePath(index);
        if (!path) {
            if (named)
                break;
            continue;
        }
        struct stat st {};
        if (!named && ::stat(path->c_str(), &st) != 0)
            continue;
        PortEntry entry;
        entry.index = index;
        entry.path = *path;
        entry.error = TryOpenPort(*path, &entry.busyReason);
        entry.state = PortStateOf(entry.error);
        entry.device = DescribePortDevice(*path, roots);
        ports.push_back(std::move(entry));
    }
    return ports;
}

} // namespace merlin
