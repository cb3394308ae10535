// SPDX-License-Identifier: GPL-3.0-or-later
// The port list on Windows: every COM port the system knows. SetupAPI names the ports of the
// devices present with the adapter's maker, name, USB serial number and instance id; the COM
// names the system maps (QueryDosDeviceW) add any port it does not describe. Wine provides only
// the second, so the first is built here but not exercised.

#include "link/PortList.h"

#include "link/SerialPorts.h"
#include "plan/win32/SystemText.h"

#include <cctype>
#include <cerrno>
#include <cwctype>
#include <map>
#include <optional>
#include <string_view>
#include <windows.h>
// After windows.h, which it builds on.
#include <setupapi.h>

namespace merlin {

namespace {

// The "Ports (COM & LPT)" device class.
constexpr GUID kPortsClass = {
    0x4d36e978, 0xe325, 0x11ce, {0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18}};

// n for "COMn" (any case, 1..256), else nothing.
std::optional<int> ComNumber(std::wstring_view name) {
    if (name.size() < 4 || name.size() > 6 || std::towupper(name[0]) != L'C' ||
        std::towupper(name[1]) != L'O' || std::towupper(name[2]) != L'M' || name[3] == L'0')
        return std::nullopt;
    int number = 0;
    for (const wchar_t c : name.substr(3)) {
        if (c < L'0' || c > L'9')
            return std::nullopt;
        number = number * 10 + (c - L'0');
    }
    if (number < 1 || number > kPortIndexCount)
        return std::nullopt;
    return number;
}

// A text property of a device, printable on one line of `merlin-cli ports`.
std::string DeviceProperty(HDEVINFO set, SP_DEVINFO_DATA& info, DWORD property) {
    wchar_t value[256] = {};
    DWORD type = 0;
    if (!SetupDiGetDeviceRegistryPropertyW(set, &info, property, &type,
                                           reinterpret_cast<BYTE*>(value), sizeof value - 2,
                                           nullptr) ||
        type != REG_SZ)
        return {};
    std::string text = win32::Narrow(value);
    for (char& c : text)
        if (c >= 0 && c < ' ')
            c = ' ';
    return text;
}

// The four hex digits after key ("VID_", "PID_") in a device instance id, in lower case as Linux
// gives them; empty when they are not there.
std::string UsbId(std::string_view instance, std::string_view key) {
    const auto at = instance.find(key);
    if (at == std::string_view::npos || instance.size() - at - key.size() < 4)
        return {};
    std::string id(instance.substr(at + key.size(), 4));
    for (char& c : id) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return {};
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return id;
}

std::optional<int> DevicePortNumber(HDEVINFO set, SP_DEVINFO_DATA& info) {
    const HKEY key = SetupDiOpenDevRegKey(set, &info, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
    if (key == INVALID_HANDLE_VALUE)
        return std::nullopt;
    wchar_t name[32] = {};
    DWORD size = sizeof name - 2;
    DWORD type = 0;
    const LONG r =
        RegQueryValueExW(key, L"PortName", nullptr, &type, reinterpret_cast<BYTE*>(name), &size);
    RegCloseKey(key);
    if (r != ERROR_SUCCESS || type != REG_SZ)
        return std::nullopt;
    return ComNumber(name);
}

// What SetupAPI tells of the present ports, by COM number.
std::map<int, PortDevice> DescribedPorts() {
    std::map<int, PortDevice> ports;
    const HDEVINFO set = SetupDiGetClassDevsW(&kPortsClass, nullptr, nullptr, DIGCF_PRESENT);
    if (set == INVALID_HANDLE_VALUE)
        return ports;
    SP_DEVINFO_DATA info{};
    info.cbSize = sizeof info;
    for (DWORD i = 0; SetupDiEnumDeviceInfo(set, i, &info); ++i) {
        const auto number = DevicePortNumber(set, info);
        if (!number)
            continue;
        PortDevice device;
        wchar_t id[512] = {};
        if (SetupDiGetDeviceInstanceIdW(set, &info, id, 511, nullptr))
            device.byId = win32::Narrow(id);
        // USB\VID_0403&PID_6001\A50285BI: the last part is the adapter's serial number unless
        // the system made one up (it then holds '&').
        device.usb = device.byId.starts_with("USB\\") || device.byId.starts_with("FTDIBUS\\");
        if (device.usb) {
            const auto last = device.byId.rfind('\\');
            const std::string tail = device.byId.substr(last + 1);
            if (last != std::string::npos && tail.find('&') == std::string::npos)
                device.serial = tail;
            device.vendorId = UsbId(device.byId, "VID_");
            device.productId = UsbId(device.byId, "PID_");
        }
        device.maker = DeviceProperty(set, info, SPDRP_MFG);
        device.product = DeviceProperty(set, info, SPDRP_FRIENDLYNAME);
        if (device.product.empty())
            device.product = DeviceProperty(set, info, SPDRP_DEVICEDESC);
        ports.emplace(*number, std::move(device));
    }
    SetupDiDestroyDeviceInfoList(set);
    return ports;
}

// The COM numbers of the names the system maps to devices.
std::vector<int> MappedComNumbers() {
    std::vector<wchar_t> names(16384);
    for (;;) {
        const DWORD n = QueryDosDeviceW(nullptr, names.data(), static_cast<DWORD>(names.size()));
        if (n != 0)
            break;
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || names.size() >= (1u << 22))
            return {};
        names.resize(names.size() * 2);
    }
    std::vector<int> numbers;
    for (const wchar_t* at = names.data(); *at; at += std::wcslen(at) + 1)
        if (const auto number = ComNumber(at))
            numbers.push_back(*number);
    return numbers;
}

// n for "\\.\COMn".
std::optional<int> ComNumberOfPath(const std::string& path) {
    const std::string prefix = "\\\\.\\";
    if (!path.starts_with(prefix))
        return std::nullopt;
    const auto wide = win32::Wide(path.substr(prefix.size()));
    return wide ? ComNumber(*wide) : std::nullopt;
}

} // namespace

int TryOpenPort(const std::string& path, std::string*) {
    const auto wide = win32::Wide(path);
    if (!wide)
        return EINVAL;
    const HANDLE port = CreateFileW(wide->c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (port == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        return code == ERROR_ACCESS_DENIED ? EBUSY : win32::ErrnoOf(code);
    }
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    const int error = GetCommState(port, &dcb) ? 0 : win32::LastErrno();
    CloseHandle(port);
    return error;
}

PortDevice DescribePortDevice(const std::string& path, const PortRoots&) {
    const auto number = ComNumberOfPath(path);
    if (!number)
        return {};
    auto ports = DescribedPorts();
    const auto it = ports.find(*number);
    return it == ports.end() ? PortDevice{} : std::move(it->second);
}

std::vector<PortEntry> ListPorts(const PortRoots&) {
    std::map<int, PortDevice> known = DescribedPorts();
    for (const int number : MappedComNumbers())
        known.try_emplace(number);
    std::vector<PortEntry> ports;
    for (auto& [number, device] : known) {
        PortEntry entry;
        entry.index = number - 1;
        entry.path = PortDevicePath(entry.index).value_or("");
        entry.error = TryOpenPort(entry.path);
        entry.state = PortStateOf(entry.error);
        entry.device = std::move(device);
        ports.push_back(std::move(entry));
    }
    return ports;
}

} // namespace merlin
