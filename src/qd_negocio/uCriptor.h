// Unit uCriptor: the cipher of the documents' authentication codes. It holds
// no state; the start-up creates the process-wide instance so the receipts'
// authentication and its validation share one object.
#pragma once

class TCriptor {
public:
    TCriptor() = default;
    TCriptor(const TCriptor&) = delete;
    TCriptor& operator=(const TCriptor&) = delete;
};

// The process-wide instance, owned by the start-up module (Tdm1).
extern TCriptor* Criptor;
