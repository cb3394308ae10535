// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The serial ports a user can choose from: every port index whose device is there (or that
// MERLIN_SERIAL_PORTS names, there or not), whether it opens and why not, and for a USB adapter
// what the kernel knows of it. Both roots are parameters so that tests can build a tree of
// their own. On Windows: every COM port the system knows, described by SetupAPI (the roots are
// not used, and byId is the device instance id).

#include <string>
#include <vector>

namespace merlin {

struct PortRoots {
    std::string sysfs = "/sys";
    std::string serialById = "/dev/serial/by-id";
};

// What the kernel tells of the device behind a port; empty where it tells nothing.
struct PortDevice {
    bool usb = false;
    std::string maker;
    std::string product;
    std::string serial;
    // The stable name under the by-id folder that leads to the device.
    std::string byId;
    // The USB ids as the kernel gives them, four hex digits each ("0403").
    std::string vendorId;
    std::string productId;
};

enum class PortState { Opens, Missing, Refused };

struct PortEntry {
    int index = 0;
    std::string path;
    PortState state = PortState::Missing;
    int error = 0; // errno when it does not open
    PortDevice device;
    std::string busyReason; // for EBUSY: who keeps the port (see BusyPortReason)
};

// "COM" and the index + 1.
std::string ComName(int index);

// 0 when the device opens as the link opens it (exclusively, as a terminal); its errno when not,
// and for EBUSY who keeps the port in busyReason. It is closed again at once and none of its
// settings change.
int TryOpenPort(const std::string& path, std::string* busyReason = nullptr);
PortState PortStateOf(int error);

PortDevice DescribePortDevice(const std::string& path, const PortRoots& roots = {});

// In index order. Each port is opened and closed once to see whether it can be.
std::vector<PortEntry> ListPorts(const PortRoots& roots = {});

// The adapter's maker and product, as one name.
std::string AdapterName(const PortDevice& device);

// "opens", "missing", or "cannot open: " and the reason with its hint.
std::string PortStateText(const PortEntry& entry);

// One line of `merlin-cli ports`, tab-separated: COM name, "--port N", device path, state,
// maker, product, serial number, stable name (the last four empty for anything but a USB
// adapter).
std::string PortListLine(const PortEntry& entry);

// The device for a tooltip: its path, then the adapter and its stable name where known, one
// per line.
std::string PortDeviceText(const std::string& path, const PortDevice& device);

} // namespace merlin
