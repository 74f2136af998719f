#pragma once

namespace pemo::editor {

class EditorWindow;

// The Timer event of Form2.Timer40: line 40's save step, then the end of the
// save chain. It disarms Form2.Timer40, sets the column counter back to "1",
// arms the SaveFinisher (Form2.Timer42) and shows "保存しました。". It arms no
// further save step. Nothing follows the message.
namespace SaveChainEnd {

void run(EditorWindow& window);

} // namespace SaveChainEnd

} // namespace pemo::editor
