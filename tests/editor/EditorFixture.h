#pragma once

#include "common/CodeTable.h"
#include "common/ProgramPicture.h"
#include "editor/file/ProgramCanvas.h"
#include "editor/window/EditorWindow.h"
#include "platform/Scheduler.h"
#include "platform/Timer.h"
#include "tests/support/ProgramPictures.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <vector>

namespace pemo::test {

// A fresh editor window in virtual time, with helpers to read its state and
// the program files on this test's drive c:.
class EditorFixture : public testing::Test
{
public:
    using Editor = editor::EditorWindow;

protected:
    Editor& editor() { return *Editor::showWindow(); }

    static QStringList& notices() { return TestEnvironment::get().notices; }
    static int beeps() { return TestEnvironment::get().beeps; }

    static QString slotFile(int slot)
    {
        return TestEnvironment::get().driveCFile(slot == 2 ? QStringLiteral("pemoデータ2")
                                                           : QStringLiteral("pemoデータ"));
    }

    // The picture in a slot's file, read from its content; null if none.
    static QImage slotPicture(int slot)
    {
        QImageReader reader(slotFile(slot));
        reader.setDecideFormatFromContent(true);
        return reader.read();
    }

    static QByteArray slotBytes(int slot)
    {
        QFile file(slotFile(slot));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void putSlotPicture(int slot, const QImage& image)
    {
        ASSERT_TRUE(picture::savePicture(image, slotFile(slot)).ok());
    }

    static void setLines(Editor& w, const std::vector<QString>& texts)
    {
        int k = 1;
        for (const QString& text : texts)
            w.lineField(k++)->setText(text);
    }

    static QStringList lineTexts(const Editor& w)
    {
        QStringList texts;
        for (int k = 1; k <= 40; ++k)
            texts << w.lineField(k)->text();
        return texts;
    }

    // The lines whose save timers are armed.
    static std::vector<int> armedSaveTimers(const Editor& w)
    {
        std::vector<int> lines;
        for (int k = 1; k <= 40; ++k)
            if (w.saveTimer(k)->interval() != 0)
                lines.push_back(k);
        return lines;
    }

    static qint64 canvasValue(const Editor& w, int x, int y = 1)
    {
        return w.canvas()->pixelValue(x, y);
    }

    // The code at a place (1..144) of the code table.
    static int codeAt(int place) { return CodeTable[place - 1].code; }

    // Opens a slot the way the user does: the open command, then "はい".
    static void confirmOpen(int slot);
    // Runs the editor's save command for a slot.
    static void save(Editor& w, int slot);
};

} // namespace pemo::test
