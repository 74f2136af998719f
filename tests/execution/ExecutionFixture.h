#pragma once

#include "common/ProgramPicture.h"
#include "execution/ExecutionWindow.h"
#include "execution/PictureDisplay.h"
#include "platform/OneWindow.h"
#include "platform/Scheduler.h"
#include "platform/Timer.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <vector>

namespace pemo::test {

// An editor's execution window with a program put into its line store, as
// the editor's run command does, and virtual time to run it in.
class ExecutionFixture : public testing::Test
{
protected:
    using Window = execution::ExecutionWindow;

    // The test's execution window: created in its design state when none is
    // open, otherwise the open one.
    Window& open() { return *m_window.show(execution::Variant::Editor); }
    void close() { m_window.close(); }
    bool isOpen() const { return m_window.get() != nullptr; }

    // Opens the window and fills lines 1.. with `lines` (the rest "0").
    Window& run(std::initializer_list<const char*> lines, const char* size = "16")
    {
        Window& w = open();
        int k = 1;
        for (const char* line : lines)
            w.lineBox(k++)->setText(QString::fromUtf8(line));
        w.sizeField()->setText(QString::fromUtf8(size));
        return w;
    }

    void setLine(Window& w, int k, const char* text)
    {
        w.lineBox(k)->setText(QString::fromUtf8(text));
    }

    // The lines whose timers are armed, with their intervals.
    static std::map<int, int> armed(const Window& w)
    {
        std::map<int, int> result;
        for (int k = 1; k <= 40; ++k)
            if (w.lineTimer(k)->interval() != 0)
                result[k] = w.lineTimer(k)->interval();
        return result;
    }

    int beeps() const { return TestEnvironment::get().beeps; }
    QStringList& notices() { return TestEnvironment::get().notices; }

    // Writes a picture of the given size and colour at drive c: `name`.
    static void putPicture(const QString& name, QSize size, QColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(picture::savePicture(image, TestEnvironment::get().driveCFile(name)).ok());
    }

private:
    platform::FormSlot<Window> m_window;
};

} // namespace pemo::test
