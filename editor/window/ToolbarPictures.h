#pragma once

#include <QIcon>
#include <QImage>
#include <QList>

namespace pemo::editor {

// The eight pictures of the editor's toolbar, drawn here in the 16 colours of
// the standard palette: 32 x 32 pixels, with a 16 x 16 version of the same
// picture, on a transparent ground.
namespace ToolbarPictures {

enum class Picture
{
    NewPages,     // a stack of white pages with a mouse pointer
    Floppy,       // a grey floppy disk seen from the front
    TiltedFloppy, // the same disk tilted by 45 degrees
    OpenFolder,   // an open yellow folder
    FolderSheet,  // a yellow folder with a written sheet standing out
    RunButton,    // a grey square button with an outlined triangle
    Stop,         // a red octagon with STOP in white
    HelpBubble,   // a white speech bubble with a blue question mark
};

QImage image(Picture picture, int size);
QIcon icon(Picture picture);

// The 16 colours the pictures are drawn in.
const QList<QRgb>& palette();

} // namespace ToolbarPictures

} // namespace pemo::editor
