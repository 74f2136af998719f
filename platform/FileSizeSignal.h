#pragma once

namespace pemo::platform {

// A file-size limit (ulimit -f) ends a process that writes past it with
// SIGXFSZ, at once, with the program still in its window. Both programs
// set that signal aside first thing, so such a write fails with EFBIG and
// is told like a full disk.
namespace FileSizeSignal {

void failWritesInsteadOfEnding();

} // namespace FileSizeSignal

} // namespace pemo::platform
