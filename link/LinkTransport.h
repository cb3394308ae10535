// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line to the radio as the exchange uses it, burst by burst: the serial port in the program,
// a scripted line in fast tests. Bursts arrive in m_QueueRead, and the receiver is told of each
// one on the thread that delivers it.

#include "link/RxQueue.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

namespace merlin {

class CLinkTransport {
public:
    // Runs once per burst; must return once the burst has been taken, or false when nobody took
    // it (the bytes then stay queued). It must give up when cancel is requested: the transport is
    // about to close.
    using Receiver = std::function<bool(std::stop_token cancel)>;
    // Shows a notice and returns once it has been dealt with, or gives up on cancel as above.
    using Notice = std::function<void(std::string_view text, std::stop_token cancel)>;

    virtual ~CLinkTransport() = default;

    void SetReceiver(Receiver receiver) { m_receiver = std::move(receiver); }
    void SetNotice(Notice notice) { m_notice = std::move(notice); }

    // Opens the line to the device (only 9600 baud is supported) and starts delivering bursts.
    // On failure LastErrorText() tells why.
    virtual bool Open(const std::string& path, unsigned baud) = 0;
    // Stops delivering and releases the line. A burst not yet taken stays in m_QueueRead until
    // the next Open purges it.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Bytes written; a short count tells that the line failed.
    virtual std::size_t Write(const std::uint8_t* bytes, std::size_t n) = 0;

    // errno of the last failed Open.
    virtual int LastError() const = 0;
    // "path: reason", with a hint where the user can do something about it.
    virtual std::string LastErrorText() const = 0;

    std::string m_strPortName;
    CRxQueue m_QueueRead;

protected:
    Receiver m_receiver;
    Notice m_notice;
};

} // namespace merlin
