#pragma once

#include "backend/net/Descriptor.h"

#include <sys/eventfd.h>

namespace backend {

/// A descriptor that becomes readable, for good, when it is time to stop. It ends any wait that includes it.
class StopSignal {
public:
    void raise() const { ::eventfd_write(_event.number(), 1); }
    int number() const { return _event.number(); }

private:
    Descriptor _event = Descriptor::checked(::eventfd(0, EFD_CLOEXEC), "Cannot make an event descriptor");
};

} // namespace backend
