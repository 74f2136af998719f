#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace pemo::test {

// Shows `window`, waits until the display has it, framed by the window
// manager where the program has it, and grabs it from the screen with its
// frame, as a person would see it; a null image when it never shows.
QImage grabOnScreen(QWidget* window);

// Lets the window manager and the windows work for `ms` milliseconds of real
// time (frames drawn, states changed, windows painted), events handled.
void letTheDisplaySettle(int ms = 200);

// Saves a screenshot as <PEMO_SCREENSHOT_DIR>/<name>.png (build/screenshots
// when unset) and returns the file's path.
QString saveScreenshot(const QImage& image, const QString& name);

// The share of pixels in `area` of `image` that differ from `colour`.
double shareNotOf(const QImage& image, const QRect& area, QColor colour);

// Where a window's client area lies in a grabOnScreen() of it.
QPoint clientOffset(const QWidget* window);

// The pixels of `shot` from `at` on that differ from `expected`, which they
// should show; those that lie outside the shot count as differing.
int pixelsDiffering(const QImage& shot, QPoint at, const QImage& expected);

// A label as the windows' labels are drawn: the text wrapped within its box
// from the top-left corner, in the interface font, on `background`.
QImage labelDrawn(const QString& text, QSize box, QColor background);

// A push button with this caption and size as the style draws it, on a
// window of `background`.
QImage buttonDrawn(const QString& caption, QSize size, QColor background);

} // namespace pemo::test
