// SPDX-License-Identifier: GPL-3.0-or-later
// The port list: what opens and why not, and the USB adapters as a sysfs tree of the test's own
// describes them.

#include "link/PortList.h"
#include "link/SerialLink.h"
#include "link/SerialPorts.h"
#include "tests/support/PtyPair.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"
#include "tests/support/Unprivileged.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace merlin;
using namespace merlin::test;
namespace fs = std::filesystem;

namespace {

// The name the kernel shows for this process, as another process reads it.
std::string OwnName() {
    std::ifstream in("/proc/self/comm");
    std::string name;
    std::getline(in, name);
    return name;
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

void Link(const fs::path& link, const fs::path& target) {
    fs::create_directories(link.parent_path());
    fs::create_symlink(target, link);
}

// Laid out as the kernel lays it out: each tty's folder hangs below its device, its `device` link
// leads back up, relative links throughout.
class FakeSysfs : public ::testing::Test {
protected:
    FakeSysfs() {
        const fs::path sys = dir / "sys";
        const fs::path usb = sys / "devices/pci0000:00/0000:00:14.0/usb1";

        // A USB serial converter: the tty's device is the converter's port, below the interface.
        const fs::path converter = usb / "1-2";
        WriteFile(converter / "idVendor", "f1e2\n");
        WriteFile(converter / "idProduct", "60a1\n");
        WriteFile(converter / "manufacturer", "Serialcraft\n");
        WriteFile(converter / "product", "USB Serial Cable\n");
        WriteFile(converter / "serial", "SC0042X7\n");
        fs::create_directories(converter / "1-2:1.0/ttyUSB0/tty/ttyUSB0");
        Link(converter / "1-2:1.0/ttyUSB0/tty/ttyUSB0/device", "../../../ttyUSB0");
        Link(sys / "class/tty/ttyUSB0",
             "../../devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/ttyUSB0/tty/ttyUSB0");

        // A modem-class adapter: the tty's device is the interface; no serial number.
        const fs::path acm = usb / "1-3";
        WriteFile(acm / "idVendor", "f1e3\n");
        WriteFile(acm / "manufacturer", "Maker\tWith Tab\n");
        WriteFile(acm / "product", "Radio Cable\n");
        fs::create_directories(acm / "1-3:1.0/tty/ttyACM0");
        Link(acm / "1-3:1.0/tty/ttyACM0/device", "../../../1-3:1.0");
        Link(sys / "class/tty/ttyACM0",
             "../../devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.0/tty/ttyACM0");

        // A port on the board: nothing up its tree is a USB device.
        fs::create_directories(sys / "devices/platform/serial8250/tty/ttyS0");
        Link(sys / "devices/platform/serial8250/tty/ttyS0/device", "../../../serial8250");
        Link(sys / "class/tty/ttyS0", "../../devices/platform/serial8250/tty/ttyS0");

        for (const char* node : {"ttyUSB0", "ttyACM0", "ttyS0"})
            WriteFile(fs::path(dir / "dev") / node, "");
        Link(dir / "dev/serial/by-id/usb-Serialcraft_USB_Serial_Cable_SC0042X7-if00-port0",
             "../../ttyUSB0");
        Link(dir / "dev/serial/by-id/usb-Maker_Radio_Cable-if00", "../../ttyACM0");

        roots = {dir / "sys", dir / "dev/serial/by-id"};
    }
    ScopedEnv env;
    TempDir dir;
    PortRoots roots;
};

} // namespace

TEST_F(FakeSysfs, ListsEveryNamedPortWithItsAdapter) {
    const std::string byId =
        dir / "dev/serial/by-id/usb-Serialcraft_USB_Serial_Cable_SC0042X7-if00-port0";
    const std::string acmById = dir / "dev/serial/by-id/usb-Maker_Radio_Cable-if00";
    // The converter a second time by its stable name, and an entry with nothing behind it.
    const std::string list = dir / "dev/ttyUSB0" + ":" + byId + ":" + dir / "dev/ttyACM0" + ":" +
                             dir / "dev/ttyS0" + ":" + dir / "dev/ttyUSB7";
    env.Set("MERLIN_SERIAL_PORTS", list);

    const std::string notATerminal = "cannot open: Inappropriate ioctl for device";
    const std::vector<std::string> expected = {
        "COM1\t--port 0\t" + dir / "dev/ttyUSB0" + "\t" + notATerminal +
            "\tSerialcraft\tUSB Serial Cable\tSC0042X7\t" + byId,
        "COM2\t--port 1\t" + byId + "\t" + notATerminal +
            "\tSerialcraft\tUSB Serial Cable\tSC0042X7\t" + byId,
        "COM3\t--port 2\t" + dir / "dev/ttyACM0" + "\t" + notATerminal +
            "\tMaker With Tab\tRadio Cable\t\t" + acmById,
        "COM4\t--port 3\t" + dir / "dev/ttyS0" + "\t" + notATerminal + "\t\t\t\t",
        "COM5\t--port 4\t" + dir / "dev/ttyUSB7" + "\tmissing\t\t\t\t",
    };
    std::vector<std::string> lines;
    for (const PortEntry& entry : ListPorts(roots))
        lines.push_back(PortListLine(entry));
    EXPECT_EQ(lines, expected);
}

TEST_F(FakeSysfs, DeviceTextNamesTheAdapterWhereThereIsOne) {
    const auto text = [&](const char* node) {
        const std::string path = dir / "dev" + "/" + node;
        return PortDeviceText(path, DescribePortDevice(path, roots));
    };
    EXPECT_EQ(text("ttyUSB0"),
              dir / "dev/ttyUSB0" + "\nSerialcraft USB Serial Cable, serial SC0042X7\n" +
                  dir / "dev/serial/by-id/usb-Serialcraft_USB_Serial_Cable_SC0042X7-if00-port0");
    EXPECT_EQ(text("ttyS0"), dir / "dev/ttyS0");
    EXPECT_FALSE(DescribePortDevice(dir / "dev/ttyS0", roots).usb);
    const PortDevice converter = DescribePortDevice(dir / "dev/ttyUSB0", roots);
    EXPECT_EQ(converter.vendorId + ":" + converter.productId, "f1e2:60a1");
    EXPECT_EQ(DescribePortDevice(dir / "dev/ttyACM0", roots).productId, ""); // none given
    EXPECT_EQ(text("ttyUSB7"), dir / "dev/ttyUSB7");                         // nothing there
}

TEST(TryOpenPort, TellsWhyAPortDoesNotOpen) {
    TempDir dir;
    PtyPair free;
    PtyPair held;
    // Another program with the port open holds its lock, as the link does.
    const int holder = open(held.Path().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);

    const struct {
        std::string path;
        PortState state;
        std::string text;
    } cases[] = {
        {free.Path(), PortState::Opens, "opens"},
        {dir / "none", PortState::Missing, "missing"},
        {"", PortState::Missing, "missing"},
        {held.Path(), PortState::Refused,
         "cannot open: Device or resource busy (in use by another program: " + OwnName() +
             ", process " + std::to_string(getpid()) + ")"},
    };
    for (const auto& c : cases) {
        PortEntry entry;
        entry.error = TryOpenPort(c.path, &entry.busyReason);
        entry.state = PortStateOf(entry.error);
        EXPECT_EQ(entry.state, c.state) << c.path;
        EXPECT_EQ(PortStateText(entry), c.text) << c.path;
    }
    close(holder);
    EXPECT_EQ(TryOpenPort(held.Path()), 0); // the lock went with the holder
}

// A PC's ttyS* nodes mostly have no chip behind them and answer EIO: they are not ports to offer.
TEST(TryOpenPort, NodesWithoutADeviceCountAsMissing) {
    const std::pair<int, PortState> cases[] = {
        {0, PortState::Opens},        {ENOENT, PortState::Missing}, {ENXIO, PortState::Missing},
        {ENODEV, PortState::Missing}, {EIO, PortState::Missing},    {EBUSY, PortState::Refused},
        {EACCES, PortState::Refused}, {ENOTTY, PortState::Refused},
    };
    for (const auto& [error, state] : cases)
        EXPECT_EQ(PortStateOf(error), state) << error;
}

TEST(TryOpenPort, PermissionRefusalGivesTheGroupHint) {
    TempDir dir;
    GiveToUnprivileged(dir.Path());
    const std::string locked = dir / "ttyLocked";
    std::ofstream(locked).close();
    ASSERT_EQ(chmod(locked.c_str(), 0), 0);
    GiveToUnprivileged(locked);
    RunUnprivileged(dir.Path(), [&] {
        PortEntry entry;
        entry.error = TryOpenPort(locked);
        entry.state = PortStateOf(entry.error);
        EXPECT_EQ(PortStateText(entry), "cannot open: Permission denied (is the user in the "
                                        "'dialout' group? Log in again after adding it)");
    });
}

// A busy port says only what the system tells: a process that holds its lock is named; exclusive
// mode with nobody holding the lock was left by a program that ended without closing the port.
// Only an ordinary user is turned away by exclusive mode, so the opening side runs as one.
TEST(BusyPort, SaysWhoKeepsIt) {
    PtyPair pty;
    GiveToUnprivileged(pty.Path());
    const std::string path = pty.Path();
    const std::string leftExclusive =
        "Device or resource busy (left in exclusive use by a program that ended without closing "
        "it; unplug the adapter, or restart the program at its other end)";
    const std::string inUse = "Device or resource busy (in use by another program: " + OwnName() +
                              ", process " + std::to_string(getpid()) + ")";
    const auto expectRefusal = [&](const std::string& reason) {
        RunUnprivileged("/tmp", [&] {
            PortEntry entry;
            CSerialLink link;
            entry.error = TryOpenPort(path, &entry.busyReason);
            entry.state = PortStateOf(entry.error);
            EXPECT_EQ(PortStateText(entry), "cannot open: " + reason);
            EXPECT_FALSE(link.Open(path, 9600));
            EXPECT_EQ(link.LastErrorText(), path + ": " + reason);
        });
    };

    // Held as the link holds a port: exclusive mode and the lock.
    int holder = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(ioctl(holder, TIOCEXCL), 0);
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
    expectRefusal(inUse);

    // Its holder gone without taking exclusive mode off; the far end keeps the terminal.
    close(holder);
    expectRefusal(leftExclusive);

    holder = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(ioctl(holder, TIOCNXCL), 0);
    close(holder);
    RunUnprivileged("/tmp", [&] { EXPECT_EQ(TryOpenPort(path), 0); });
}

TEST(BusyPort, LockHolderIsReadFromTheKernelsListOfLocks) {
    const std::string locks = "1: FLOCK  ADVISORY  WRITE 9880 fe:00:10952737 0 EOF\n"
                              "1: -> FLOCK  ADVISORY  WRITE 10796 00:1b:3 0 EOF\n"
                              "2: POSIX  ADVISORY  WRITE 311 00:1b:30 0 EOF\n"
                              "3: FLOCK  ADVISORY  WRITE 4242 00:1b:3 0 EOF\n"
                              "4: OFDLCK ADVISORY  READ  -1 103:05:77 0 EOF\n"
                              "5: FLOCK  ADVISORY  WRITE 12 00:1c:3x 0 EOF\n"
                              "broken\n";
    const struct {
        unsigned long device, inode;
        std::optional<long> holder;
    } cases[] = {
        {makedev(0, 0x1b), 3, 4242}, // the waiting request before it holds nothing
        {makedev(0, 0x1b), 30, 311},         {makedev(0xfe, 0), 10952737, 9880},
        {makedev(0x103, 5), 77, -1}, // an open-file lock names no process
        {makedev(0, 0x1c), 3, std::nullopt}, {makedev(0, 0x1d), 3, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LockHolder(locks, c.device, c.inode), c.holder)
            << major(c.device) << ":" << minor(c.device) << ":" << c.inode;
}
