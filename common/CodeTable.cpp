#include "common/CodeTable.h"

#include <algorithm>

namespace pemo {

const CodeRow* findCode(double value)
{
    // The codes ascend, so a binary search finds the one equal code, if any.
    const auto it = std::lower_bound(CodeTable.begin(), CodeTable.end(), value,
                                     [](const CodeRow& row, double v) { return row.code < v; });
    if (it == CodeTable.end() || it->code != value)
        return nullptr;
    return &*it;
}

} // namespace pemo
