#include "runner/RunnerLoader.h"

#include "common/ProgramPicture.h"
#include "execution/DrivePicture.h"
#include "execution/ExecutionWindow.h"
#include "execution/PictureDisplay.h"
#include "platform/Notices.h"
#include "platform/ProcessEnd.h"
#include "platform/Scheduler.h"
#include "platform/Timer.h"

#include <cstdio>

namespace pemo::runner {

using execution::ExecutionWindow;

namespace {

// Reads the program picture named by `pathBox` into the picture display and
// the decoded values into the line store and size field. Tells the user and
// returns false when it cannot be read; nothing is written then.
bool readProgram(ExecutionWindow& window, const QString& systemPath)
{
    QString file;
    const picture::LoadResult loaded = execution::loadDrivePicture(systemPath, file);
    if (!loaded.ok()) {
        // The runner ends after telling: nothing of it runs, and no timer
        // ticks, while the notice waits.
        platform::Scheduler::instance().disarmAll();
        const QString text =
            picture::fileNotice(picture::FileTask::RunProgram, systemPath, file, loaded.error);
        std::fprintf(stderr, "pemorun: %s\n", qUtf8Printable(text));
        platform::Notices::inform(text);
        return false;
    }
    window.pictureDisplay()->setPicture(loaded.image);
    const picture::DecodedProgram program = picture::decode(loaded.image);
    for (int k = 1; k <= picture::LineCount; ++k)
        window.lineBox(k)->setText(program.lines[k - 1]);
    window.sizeField()->setText(program.sizeCode);
    return true;
}

} // namespace

bool RunnerLoader::loadStep(ExecutionWindow& window)
{
    window.pictureDisplay()->setBackColour(Qt::black);
    return readProgram(window, window.loadPathBox()->text());
}

void RunnerLoader::attachStartStep(ExecutionWindow& window)
{
    window.startTimer()->setHandler([&window] {
        if (!readProgram(window, window.startPathBox()->text()))
            platform::ProcessEnd::now(UnreadableProgram);
        window.startTimer()->setInterval(0);
        window.lineTimer(1)->setInterval(1);
    });
}

} // namespace pemo::runner
