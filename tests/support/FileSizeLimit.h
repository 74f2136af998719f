#pragma once

#include <sys/resource.h>

namespace pemo::test {

// While it lives, no file of this process can grow past `bytes`: a write
// beyond that fails with EFBIG, for root as for anyone else, as a full disk
// fails a write with ENOSPC. The test main sets SIGXFSZ aside as the
// programs do, so the write fails instead of ending the process. Only the
// soft limit moves, so the old one can be put back.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set (the test then has no failing write).
    bool active() const { return m_active; }

private:
    rlimit m_old = {};
    bool m_active = false;
};

} // namespace pemo::test
