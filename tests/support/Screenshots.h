#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace pemo::test {

// Shows `window`, waits until the display has it, and grabs it from the
// screen with its frame, as a person would see it.
QImage grabOnScreen(QWidget* window);

// Saves a screenshot as <PEMO_SCREENSHOT_DIR>/<name>.png (build/screenshots
// when unset) and returns the file's path.
QString saveScreenshot(const QImage& image, const QString& name);

// The share of pixels in `area` of `image` that differ from `colour`.
double shareNotOf(const QImage& image, const QRect& area, QColor colour);

} // namespace pemo::test
