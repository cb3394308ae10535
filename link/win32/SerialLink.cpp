// SPDX-License-Identifier: GPL-3.0-or-later
// The serial line on Windows: a COM port opened with CreateFileW (no other program may have it
// open meanwhile), 9600 8N1 without flow control, DTR on and RTS off; overlapped I/O, so that the
// watch thread can wait for the next byte and for Close at once.

#include "link/SerialLink.h"

#include "link/LinkMessages.h"
#include "plan/win32/SystemText.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <system_error>
#include <windows.h>

namespace merlin {

struct CSerialLink::Device {
    HANDLE port = INVALID_HANDLE_VALUE;
    HANDLE wake = nullptr; // manual reset: set by Close, and stays set
};

namespace {
constexpr DWORD kWriteTimeoutBaseMs = 1000;
constexpr DWORD kWriteMsPerByte = 19200 / 9600;
constexpr DWORD kDriverQueue = 4096;

// One overlapped transfer of `n` bytes, waited for: the bytes moved, or nothing on failure.
std::optional<DWORD> Transfer(HANDLE port, bool write, void* data, DWORD n) {
    OVERLAPPED at{};
    at.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!at.hEvent)
        return std::nullopt;
    DWORD done = 0;
    BOOL ok = write ? WriteFile(port, data, n, &done, &at) : ReadFile(port, data, n, &done, &at);
    if (!ok && GetLastError() == ERROR_IO_PENDING)
        ok = GetOverlappedResult(port, &at, &done, TRUE);
    CloseHandle(at.hEvent);
    if (!ok)
        return std::nullopt;
    return done;
}

// The open port as the watch loop reads it. With no read timeouts a read waits for every byte it
// asks for, so a read of one byte, always pending, tells when bytes arrive; the rest of a burst
// is read as far as the driver holds it, which never waits.
class CommIo final : public ILineIo {
public:
    CommIo(HANDLE port, HANDLE wake) : m_port(port), m_wake(wake) {
        m_read.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        m_failed = m_read.hEvent == nullptr;
    }
    ~CommIo() override {
        if (m_pending) {
            CancelIoEx(m_port, &m_read);
            DWORD n = 0;
            GetOverlappedResult(m_port, &m_read, &n, TRUE);
        }
        if (m_read.hEvent)
            CloseHandle(m_read.hEvent);
    }
    CommIo(const CommIo&) = delete;
    CommIo& operator=(const CommIo&) = delete;

    Ready Wait(int timeoutMs) override {
        Ready ready;
        if (WaitForSingleObject(m_wake, 0) == WAIT_OBJECT_0) {
            ready.woken = true;
            return ready;
        }
        Arm();
        if (m_pending) {
            const HANDLE handles[2] = {m_read.hEvent, m_wake};
            const DWORD w = WaitForMultipleObjects(
                2, handles, FALSE, timeoutMs < 0 ? INFINITE : static_cast<DWORD>(timeoutMs));
            if (w == WAIT_OBJECT_0 + 1 || w == WAIT_FAILED) {
                ready.woken = true;
                return ready;
            }
            Collect(false);
        }
        // A port whose device is gone stays ready and reads nothing, as a hung-up terminal does.
        ready.bytes = m_have || m_failed;
        ready.hungUp = m_failed;
        return ready;
    }

    long ReadSome(std::uint8_t* buffer, std::size_t max) override {
        Collect(false);
        std::size_t got = 0;
        if (m_have && max > 0) {
            buffer[got++] = m_byte;
            m_have = false;
        }
        if (!m_pending && !m_failed && got < max) {
            COMSTAT status{};
            DWORD errors = 0;
            if (!ClearCommError(m_port, &errors, &status)) {
                m_failed = true;
            } else if (status.cbInQue > 0) {
                const DWORD want =
                    static_cast<DWORD>(std::min<std::size_t>(status.cbInQue, max - got));
                if (const auto n = Transfer(m_port, false, buffer + got, want))
                    got += *n;
                else
                    m_failed = true;
            }
        }
        if (got == 0 && m_failed)
            return -1;
        return static_cast<long>(got);
    }

    void WaitForClose() override { WaitForSingleObject(m_wake, INFINITE); }

private:
    // Starts the one-byte read unless one is pending or its byte has not been taken.
    void Arm() {
        if (m_pending || m_have || m_failed)
            return;
        ResetEvent(m_read.hEvent);
        DWORD n = 0;
        if (ReadFile(m_port, &m_byte, 1, &n, &m_read)) {
            m_have = n == 1;
            return;
        }
        if (GetLastError() == ERROR_IO_PENDING)
            m_pending = true;
        else
            m_failed = true;
    }

    // The pending read's result, if it has one (wait: until it has).
    void Collect(bool wait) {
        if (!m_pending)
            return;
        DWORD n = 0;
        if (GetOverlappedResult(m_port, &m_read, &n, wait ? TRUE : FALSE)) {
            m_pending = false;
            m_have = n == 1;
            return;
        }
        const DWORD code = GetLastError();
        if (code == ERROR_IO_INCOMPLETE)
            return;
        m_pending = false;
        // Anything but a cancel of our own: the adapter was pulled, or the driver gave up.
        m_failed = code != ERROR_OPERATION_ABORTED;
    }

    HANDLE m_port;
    HANDLE m_wake;
    OVERLAPPED m_read{};
    std::uint8_t m_byte = 0;
    bool m_pending = false;
    bool m_have = false;
    bool m_failed = false;
};

// A port that another program has open refuses with "access denied".
int OpenError(DWORD code) {
    return code == ERROR_ACCESS_DENIED ? EBUSY : win32::ErrnoOf(code);
}
} // namespace

CSerialLink::CSerialLink() : m_device(std::make_unique<Device>()) {}

CSerialLink::~CSerialLink() {
    Close();
}

bool CSerialLink::Open(const std::string& path, unsigned baud) {
    m_bOpen = false;
    m_bHungUp = false;
    m_bQueueFullShown = false;
    m_nLastError = 0;
    m_strPortName = path;
    if (baud != 9600) {
        m_nLastError = EINVAL;
        return false;
    }
    const auto wide = win32::Wide(path);
    if (!wide) {
        m_nLastError = EINVAL;
        return false;
    }
    m_device->wake = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!m_device->wake) {
        m_nLastError = win32::LastErrno();
        return false;
    }
    m_device->port = CreateFileW(wide->c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (m_device->port == INVALID_HANDLE_VALUE) {
        m_nLastError = OpenError(GetLastError());
        Release();
        return false;
    }
    if (GetFileType(m_device->port) != FILE_TYPE_CHAR) {
        m_nLastError = ENOTTY;
        Release();
        return false;
    }
    if (!Configure()) {
        m_nLastError = win32::LastErrno();
        Release();
        return false;
    }
    // Bytes that an earlier session of the port left queued belong to an exchange that is over.
    m_QueueRead.Reset();
    m_bOpen = true;
    try {
        m_hWatchThread = std::jthread([this](std::stop_token stop) { ThreadWatchComm(stop); });
    } catch (const std::system_error& e) {
        if (m_notice)
            m_notice(std::string(LinkText::kWatchThreadFailed) + m_strPortName, {});
        Close();
        m_nLastError = e.code().value();
        return false;
    }
    return true;
}

bool CSerialLink::Configure() {
    const HANDLE port = m_device->port;
    SetupComm(port, kDriverQueue, kDriverQueue);
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(port, &dcb))
        return false;
    dcb.BaudRate = CBR_9600;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_DISABLE;
    if (!SetCommState(port, &dcb))
        return false;
    // Said again on their own: a port without modem lines refuses them, and that is fine.
    EscapeCommFunction(port, SETDTR);
    EscapeCommFunction(port, CLRRTS);
    COMMTIMEOUTS timeouts{};
    timeouts.WriteTotalTimeoutConstant = kWriteTimeoutBaseMs;
    timeouts.WriteTotalTimeoutMultiplier = kWriteMsPerByte;
    if (!SetCommTimeouts(port, &timeouts))
        return false;
    PurgeComm(port, PURGE_RXCLEAR | PURGE_TXCLEAR);
    return true;
}

void CSerialLink::Close() {
    m_bOpen = false;
    if (m_hWatchThread.joinable()) {
        m_hWatchThread.request_stop();
        SetEvent(m_device->wake);
        m_hWatchThread.join();
    }
    if (m_device->port != INVALID_HANDLE_VALUE)
        PurgeComm(m_device->port, PURGE_RXABORT | PURGE_TXABORT | PURGE_RXCLEAR | PURGE_TXCLEAR);
    Release();
}

void CSerialLink::Release() {
    if (m_device->port != INVALID_HANDLE_VALUE)
        CloseHandle(m_device->port);
    if (m_device->wake)
        CloseHandle(m_device->wake);
    m_device->port = INVALID_HANDLE_VALUE;
    m_device->wake = nullptr;
}

std::size_t CSerialLink::Write(const std::uint8_t* bytes, std::size_t n) {
    if (m_device->port == INVALID_HANDLE_VALUE || n == 0)
        return 0;
    // The write timeouts end a write that the line does not take: a short count.
    const auto done =
        Transfer(m_device->port, true, const_cast<std::uint8_t*>(bytes), static_cast<DWORD>(n));
    return done.value_or(0);
}

void CSerialLink::ThreadWatchComm(std::stop_token stop) {
    CommIo line(m_device->port, m_device->wake);
    WatchLine(line, stop);
}

} // namespace merlin
