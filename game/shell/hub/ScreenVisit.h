#pragma once
// Tells a screen's backend answers from those of an earlier visit. A controller begins a visit in
// Init and ends it in Dispose; each request carries the ticket of the visit that sent it, and an
// answer whose ticket is no longer current only undoes what its request started (the overlay), so
// it never starts a countdown or fills widgets of a screen that is gone or was opened again.

#include <cstdint>

class ScreenVisit {
public:
    void Begin() {
        ++number;
        open = true;
    }
    void End() {
        ++number;
        open = false;
    }
    std::uint64_t Ticket() const { return number; }
    bool IsCurrent(std::uint64_t ticket) const { return open && ticket == number; }
    // Whether the screen is open now, in this visit or a later one than the request's.
    bool IsOpen() const { return open; }

private:
    std::uint64_t number = 0;
    bool open = false;
};
