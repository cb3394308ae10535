#pragma once
// The protocol's pauses. The real clock sleeps; fast protocol tests give one that only records.

#include <chrono>
#include <thread>

namespace merlin {

class ILinkClock {
public:
    virtual ~ILinkClock() = default;
    virtual void Sleep(std::chrono::milliseconds pause) = 0;
    // Gives up the processor once (a zero-length sleep).
    virtual void Yield() = 0;
};

class CRealClock final : public ILinkClock {
public:
    void Sleep(std::chrono::milliseconds pause) override { std::this_thread::sleep_for(pause); }
    void Yield() override { std::this_thread::yield(); }
};

} // namespace merlin
