/*
 * Closes owned descriptors, turns failed system calls into exceptions, and reads or raises the
 * process's limit on open descriptors.
 */
#include "backend/net/Descriptor.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace backend {

Descriptor::~Descriptor()
{
    // Zero is a valid descriptor; only a negative number means none.
    if (_number >= 0)
        ::close(_number);
}

Descriptor Descriptor::checked(int number, const std::string& failure)
{
    if (number < 0)
        throwSystemError(failure);
    return Descriptor(number);
}

void throwSystemError(const std::string& failure)
{
    throw std::system_error(errno, std::generic_category(), failure);
}

void raiseDescriptorLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return;
    // The soft limit may rise to the hard one without privileges; if that fails, the old limit
    // stays.
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

std::size_t descriptorLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 1024;
    // No process gets that many in practice: the kernel's own bound is about a million.
    return limit.rlim_cur == RLIM_INFINITY ? std::size_t{1} << 20 : limit.rlim_cur;
}

} // namespace backend
