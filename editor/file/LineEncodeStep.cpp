#include "editor/file/LineEncodeStep.h"

#include "common/Numbers.h"
#include "editor/file/EncodeTable.h"
#include "editor/file/ProgramCanvas.h"
#include "editor/window/EditorWindow.h"
#include "platform/Timer.h"

#include <QLineEdit>

namespace pemo::editor {

void LineEncodeStep::encode(EditorWindow& window, int line)
{
    const QString text = window.lineField(line)->text();
    const std::optional<double> counter = readNumber(window.columnCounter()->text());
    const std::optional<double> value = readNumber(text);

    if (counter) {
        // Every entry is tested; the values are distinct, so at most one
        // matches and at most one pixel is set. The column is the counter's,
        // not the line's.
        for (const EncodeEntry& entry : EncodeTable) {
            if (value && *value == entry.value)
                window.canvas()->setPixel(float(*counter), 1.0f, entry.colour());
        }
        window.columnCounter()->setText(decimalText(*counter + 1));
    }
}

void LineEncodeStep::run(EditorWindow& window, int line)
{
    encode(window, line);
    window.saveTimer(line)->setInterval(0);
    window.saveTimer(line + 1)->setInterval(1);
}

} // namespace pemo::editor
