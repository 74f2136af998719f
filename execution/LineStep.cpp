#include "execution/LineStep.h"

#include "common/Numbers.h"
#include "common/SizeCode.h"
#include "execution/ExecutionWindow.h"
#include "execution/Instructions.h"
#include "platform/Timer.h"

namespace pemo::execution {

void LineExecuteStep::run(ExecutionWindow& window, int line)
{
    if (line == 1)
        SizePrologue::run(window);

    const QString text = window.lineBox(line)->text();
    const std::optional<double> value = readNumber(text);
    if (value) {
        if (const CodeRow* row = findCode(*value)) {
            if (perform(*row, window, line) == Outcome::WindowClosed)
                return;
        }
        if (*value > ContinueThreshold)
            window.lineTimer(ExecutionWindow::nextLine(line))->setInterval(1);
    }
    window.lineTimer(line)->setInterval(0);
}

void SizePrologue::run(ExecutionWindow& window)
{
    const std::optional<double> value = readNumber(window.sizeField()->text());
    if (!value)
        return;
    const std::optional<SizeCode> code = sizeCodeFor(*value);
    if (!code)
        return;
    if (*code == SizeCode::Maximised)
        window.maximise();
    else
        window.setOuterSize(outerSizeOf(*code).width, outerSizeOf(*code).height);
}

} // namespace pemo::execution
