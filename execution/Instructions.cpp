#include "execution/Instructions.h"

#include "common/ProgramPicture.h"
#include "execution/DrivePicture.h"
#include "execution/ExecutionWindow.h"
#include "execution/PictureDisplay.h"
#include "platform/Beep.h"
#include "platform/Notices.h"
#include "platform/ProcessEnd.h"
#include "platform/Timer.h"

#include <cstdio>

namespace pemo::execution {

namespace {

// ShowPicture j: the display is made visible first, then takes the bitmap at
// the path in path box j. A picture that cannot be read leaves the display
// showing what it showed, the run goes on, and the user is told once per run
// and path, without the step waiting on the answer.
void showPicture(ExecutionWindow& window, int picture)
{
    PictureDisplay* display = window.pictureDisplay();
    display->setVisible(true);
    const QString systemPath = window.picturePathBox(picture)->text();
    QString file;
    const picture::LoadResult loaded = loadDrivePicture(systemPath, file);
    if (loaded.ok()) {
        display->setPicture(loaded.image);
        return;
    }
    if (!window.firstPictureProblem(systemPath))
        return;
    const QString text =
        picture::fileNotice(picture::FileTask::ShowPicture, systemPath, file, loaded.error);
    std::fprintf(stderr, "pemo: %s\n", qUtf8Printable(text));
    platform::Notices::informLater(text);
}

} // namespace

Outcome perform(const CodeRow& row, ExecutionWindow& window, int line)
{
    switch (row.kind) {
    case Kind::Pause:
    case Kind::WaitMinute:
    case Kind::WaitTenSeconds:
    case Kind::WaitSecond:
        window.lineTimer(ExecutionWindow::nextLine(line))->setInterval(row.operand);
        return Outcome::GoOn;
    case Kind::Beep:
        platform::Beep::sound();
        return Outcome::GoOn;
    case Kind::EndProgram:
        if (window.variant() == Variant::Runner)
            platform::ProcessEnd::now(0);
        window.close();
        return Outcome::WindowClosed;
    case Kind::HidePicture:
        window.pictureDisplay()->setVisible(false);
        return Outcome::GoOn;
    case Kind::ClearDisplay:
        window.displayLabel()->setText(QString());
        return Outcome::GoOn;
    case Kind::ShowCharacter:
        window.displayLabel()->setText(QString(QChar::fromLatin1(shownCharacter(row))));
        return Outcome::GoOn;
    case Kind::ShowJumpButton:
        window.jumpButton(row.operand)->setVisible(true);
        return Outcome::GoOn;
    case Kind::HideJumpButton:
        window.jumpButton(row.operand)->setVisible(false);
        return Outcome::GoOn;
    case Kind::ShowPicture:
        showPicture(window, row.operand);
        return Outcome::GoOn;
    }
    return Outcome::GoOn;
}

} // namespace pemo::execution
