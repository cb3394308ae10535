// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/PortList.h"

#include "link/SerialPorts.h"

#include <cerrno>

namespace merlin {

std::string ComName(int index) {
    // Zero-based: index 0 gives "COM1".
    return "COM" + std::to_string(index + 1);
}

PortState PortStateOf(int error) {
    if (error == 0)
        return PortState::Opens;
    // A device node whose device has gone, or a serial node without its chip behind it (most
    // of a PC's ttyS*), is as good as none.
    if (error == ENOENT || error == ENXIO || error == ENODEV || error == EIO)
        return PortState::Missing;
    return PortState::Refused;
}

std::string PortStateText(const PortEntry& entry) {
    switch (entry.state) {
    case PortState::Opens:
        return "opens";
    case PortState::Missing:
        return "missing";
    case PortState::Refused:
        // Refused leaves the switch for the shared return below, whose reason also uses busyReason
        // when the port is busy.
        break;
    }
    return "cannot open: " + PortErrorReason(entry.error, entry.busyReason);
}

std::string PortListLine(const PortEntry& entry) {
    const PortDevice& d = entry.device;
    std::string line = ComName(entry.index) + "\t--port " + std::to_string(entry.index) + '\t' +
                       entry.path + '\t' + PortStateText(entry);
    // The four device fields are appended even when empty, so every line has eight tab-separated
    // columns in fixed positions.
    for (const std::string* field : {&d.maker, &d.product, &d.serial, &d.byId})
        line += '\t' + *field;
    return line;
}

std::string PortDeviceText(const std::string& path, const PortDevice& device) {
    std::string text = path;
    std::string adapter = device.maker;
    // Separators go in only after earlier text: with no maker, product "P" and serial "7" give "P,
    // serial 7", and a serial alone gives "serial 7".
    if (!device.product.empty())
        adapter += (adapter.empty() ? "" : " ") + device.product;
    if (!device.serial.empty())
        adapter += (adapter.empty() ? "serial " : ", serial ") + device.serial;
    // A USB device that tells nothing still gets a second line, "USB adapter".
    if (device.usb && adapter.empty())
        adapter = "USB adapter";
    if (!adapter.empty())
        text += '\n' + adapter;
    if (!device.byId.empty())
        text += '\n' + device.byId;
    return text;
}

std::string AdapterName(const PortDevice& d) {
    // The same join of maker and product as PortDeviceText's adapter line, without the serial
    // number or the USB fallback.
    std::string name = d.maker;
    if (!d.product.empty())
        name += (name.empty() ? "" : " ") + d.product;
    return name;
}

} // namespace merlin
