#include "editor/dialogs/ConfirmNewDialog.h"
#include "editor/file/EncodeTable.h"
#include "editor/file/LineEncodeStep.h"
#include "editor/window/EditorCommands.h"
#include "editor/window/RunWindow.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QPushButton>
#include <map>

using namespace pemo;
using namespace pemo::test;
using editor::EncodeTable;

using EncodeTableTest = EditorFixture;

TEST_F(EncodeTableTest, OneEntryPerCodeInTheCodeTablesOrderColouredByItsValue)
{
    ASSERT_EQ(EncodeTable.size(), 144u);
    for (int i = 0; i < 144; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(EncodeTable[i].value, CodeTable[i].code);
        const QRgb colour = EncodeTable[i].colour();
        EXPECT_EQ(qRed(colour) + 256 * qGreen(colour), EncodeTable[i].value);
        EXPECT_EQ(qBlue(colour), 0);
    }
    const struct
    {
        int place, value, red, green;
    } telling[] = {{1, 8, 8, 0},          {2, 16, 16, 0},       {4, 33, 33, 0},
                   {31, 255, 255, 0},     {32, 2056, 8, 8},     {65, 8508, 60, 33},
                   {112, 19078, 134, 74}, {140, 27400, 8, 107}, {144, 27433, 41, 107}};
    for (const auto& row : telling) {
        SCOPED_TRACE(row.place);
        const auto& entry = EncodeTable[row.place - 1];
        EXPECT_EQ(entry.value, row.value);
        EXPECT_EQ(entry.colour(), qRgb(row.red, row.green, 0));
    }
    for (int absent : {0, 1, 7, 8505, 19018, 27434, 65535}) {
        for (const auto& entry : EncodeTable)
            EXPECT_NE(entry.value, absent);
    }
}

using SaveStep = EditorFixture;

TEST_F(SaveStep, DrawsAtTheCountersColumnAndAdvancesIt)
{
    const struct
    {
        int line;
        const char* text;
        const char* counter;
        int x;            // the column drawn at
        qint64 value;     // the value found there afterwards
        const char* next; // the counter afterwards
    } rows[] = {
        {1, "8", "1", 1, 8, "2"},
        {10, "74", "3", 3, 74, "4"},
        {9, "27433", "9", 9, 27433, "10"},
        {5, " 74", "1", 1, 74, "2"},
        {5, "074", "1", 1, 74, "2"},
        {5, "74.0", "1", 1, 74, "2"},
        {5, "+74", "1", 1, 74, "2"},
        {5, "74.5", "1", 1, 0, "2"}, // a fraction selects nothing
        {5, "0", "1", 1, 0, "2"},    // the design text: no pixel
        {5, "8505", "1", 1, 0, "2"}, // a grid value that is no code
        {5, "-8", "1", 1, 0, "2"},
        {5, "abc", "1", 1, 0, "2"}, // no number: like a number in no table
        {5, "", "1", 1, 0, "2"},
        {5, "8508", "1", 1, 8508, "2"},
        {5, "19078", "1", 1, 19078, "2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " at counter " + row.counter);
        TestEnvironment::get().reset();
        Editor& w = editor();
        w.lineField(row.line)->setText(row.text);
        w.columnCounter()->setText(row.counter);
        const QImage before = w.canvas()->image();
        w.saveTimer(row.line)->setInterval(1);
        tick();
        EXPECT_EQ(canvasValue(w, row.x), row.value);
        EXPECT_EQ(w.columnCounter()->text(), row.next);
        EXPECT_EQ(w.lineField(row.line)->text(), row.text) << "the line stays as typed";
        EXPECT_EQ(armedSaveTimers(w), std::vector<int>{row.line + 1});
        // Nothing else on the canvas changed.
        QImage after = w.canvas()->image();
        after.setPixel(row.x, 1, before.pixel(row.x, 1));
        EXPECT_EQ(after, before);
        EXPECT_EQ(w.programPath()->text(), QStringLiteral("c:\\pemoデータ"));
        EXPECT_EQ(w.sizeCode()->text(), "16");
    }
}

TEST_F(SaveStep, ACounterThatIsNoNumberDrawsNothingAndStaysButTheChainGoesOn)
{
    Editor& w = editor();
    w.lineField(3)->setText("8");
    w.columnCounter()->setText("x");
    const QImage before = w.canvas()->image();
    editor::LineEncodeStep::run(w, 3);
    EXPECT_EQ(w.canvas()->image(), before);
    EXPECT_EQ(w.columnCounter()->text(), "x");
    EXPECT_EQ(armedSaveTimers(w), std::vector<int>{4});
}

TEST_F(SaveStep, AColumnOutsideTheCanvasDrawsNothing)
{
    Editor& w = editor();
    w.lineField(1)->setText("8");
    w.columnCounter()->setText("45");
    const QImage before = w.canvas()->image();
    editor::LineEncodeStep::run(w, 1);
    EXPECT_EQ(w.canvas()->image(), before);
    EXPECT_EQ(w.columnCounter()->text(), "46");
}

using SaveChain = EditorFixture;

namespace {

// Runs `ticks` ticks and gives the program paths written to, in order: an
// armed SaveFinisher writes at the next tick, to the path it finds.
QStringList writesOver(const editor::EditorWindow& w, int ticks)
{
    QStringList writes;
    for (int t = 0; t < ticks; ++t) {
        const QString path = w.programPath()->text();
        const bool finishing = w.finisherTimer()->interval() != 0;
        TestEnvironment::get().advance(1);
        if (finishing)
            writes << path;
    }
    return writes;
}

} // namespace

TEST_F(SaveChain, FortyStepsOnePerTickInLineOrderThenTheMessageThenTheFile)
{
    Editor& w = editor();
    tick(); // the start-up check
    std::vector<QString> lines;
    for (int k = 1; k <= 40; ++k)
        lines.push_back(QString::number(codeAt(3 * k)));
    setLines(w, lines);

    save(w, 1);
    bool fileAtMessage = true;
    QString counterAtMessage;
    int finisherAtMessage = 0;
    std::vector<int> armedAtMessage;
    TestEnvironment::get().whileNoticeOpen = [&](const QString&) {
        fileAtMessage = QFile::exists(slotFile(1));
        counterAtMessage = w.columnCounter()->text();
        finisherAtMessage = w.finisherTimer()->interval();
        armedAtMessage = armedSaveTimers(w);
    };
    for (int k = 1; k <= 40; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(armedSaveTimers(w), std::vector<int>{k}) << "exactly one step armed";
        ASSERT_EQ(w.columnCounter()->text(), QString::number(k)) << "the counter reads k";
        ASSERT_EQ(canvasValue(w, k), 0) << "not drawn before its tick";
        tick();
        ASSERT_EQ(canvasValue(w, k), codeAt(3 * k));
        if (k < 40) {
            ASSERT_TRUE(notices().isEmpty());
        }
    }
    EXPECT_EQ(notices(), QStringList{QStringLiteral("保存しました。")});
    EXPECT_FALSE(fileAtMessage) << "the message shows before the file is written";
    EXPECT_EQ(counterAtMessage, "1");
    EXPECT_EQ(finisherAtMessage, 1);
    EXPECT_TRUE(armedAtMessage.empty());
    EXPECT_FALSE(QFile::exists(slotFile(1)));

    tick();
    const QImage file = slotPicture(1);
    ASSERT_EQ(file.size(), QSize(45, 5));
    for (int k = 1; k <= 40; ++k)
        EXPECT_EQ(picture::colourValue(file, k, 1), codeAt(3 * k)) << k;
    EXPECT_EQ(picture::colourValue(file, 41, 1), 16);
    EXPECT_EQ(w.finisherTimer()->interval(), 0);

    // Written once: nothing writes it again.
    QFile::remove(slotFile(1));
    tick(1000);
    EXPECT_FALSE(QFile::exists(slotFile(1)));
    EXPECT_EQ(notices().size(), 1);
    EXPECT_EQ(platform::Scheduler::instance().armedCount(), 0) << "an idle editor arms nothing";
}

TEST_F(SaveChain, EveryStepHandsOverToTheNextAtTheNextTick)
{
    Editor& w = editor();
    const std::map<int, int> lines = {{2, 8}, {3, 16}, {9, 24}, {10, 33}, {27, 41}, {28, 49}};
    for (const auto& [k, code] : lines)
        w.lineField(k)->setText(QString::number(code));
    save(w, 1);
    for (const auto& [k, code] : lines) {
        SCOPED_TRACE(k);
        tick(k - armedSaveTimers(w).front()); // up to the step of line k
        ASSERT_EQ(armedSaveTimers(w), std::vector<int>{k});
        tick();
        EXPECT_EQ(canvasValue(w, k), code);
        EXPECT_EQ(armedSaveTimers(w), std::vector<int>{k + 1});
    }
    tick(20);
    const QImage file = slotPicture(1);
    for (const auto& [k, code] : lines)
        EXPECT_EQ(picture::colourValue(file, k, 1), code);
}

TEST_F(SaveChain, AllZeroLinesStillRunFortySteps)
{
    Editor& w = editor();
    save(w, 1);
    tick(39);
    EXPECT_EQ(w.columnCounter()->text(), "40");
    EXPECT_TRUE(notices().isEmpty());
    tick();
    EXPECT_EQ(notices(), QStringList{QStringLiteral("保存しました。")});
    EXPECT_EQ(w.columnCounter()->text(), "1");
    tick();
    const QImage file = slotPicture(1);
    for (int x = 0; x < 45; ++x)
        for (int y = 0; y < 5; ++y)
            EXPECT_EQ(picture::colourValue(file, x, y), x == 41 && y == 1 ? 16 : 0)
                << x << "," << y;
}

TEST_F(SaveChain, TwoSavesInARowBothStartAtColumn1)
{
    Editor& w = editor();
    setLines(w, {"8", "16", "24"});
    save(w, 1);
    tick(41);
    save(w, 2);
    EXPECT_EQ(w.columnCounter()->text(), "1");
    tick(41);
    EXPECT_EQ(notices().size(), 2);
    EXPECT_EQ(slotBytes(1), slotBytes(2)) << "the same lines from the same canvas";
    EXPECT_EQ(picture::colourValue(slotPicture(2), 3, 1), 24);
}

TEST_F(SaveChain, ALineIsSavedWithTheTextItHoldsWhenItsStepRuns)
{
    Editor& w = editor();
    setLines(w, {"8", "16", "24", "33", "41"});
    save(w, 1);
    tick(2);                       // lines 1 and 2 are done
    w.lineField(2)->setText("49"); // too late for this save
    w.lineField(5)->setText("57"); // in time
    tick(39);
    const QImage file = slotPicture(1);
    EXPECT_EQ(picture::colourValue(file, 2, 1), 16);
    EXPECT_EQ(picture::colourValue(file, 5, 1), 57);
}

TEST_F(SaveChain, RunDuringASaveCopiesTheLinesAndLeavesTheSaveAlone)
{
    Editor& w = editor();
    setLines(w, {QString::number(codeAt(9)), "8"});
    save(w, 1);
    tick(5);
    editor::EditorCommands::runCommand(w);
    auto* run = editor::RunWindow::current();
    EXPECT_EQ(run->lineBox(1)->text(), QString::number(codeAt(9)));
    EXPECT_EQ(armedSaveTimers(w), std::vector<int>{6});
    EXPECT_EQ(w.columnCounter()->text(), "6");
    tick(36);
    EXPECT_EQ(picture::colourValue(slotPicture(1), 1, 1), codeAt(9));
    EXPECT_EQ(run->displayLabel()->text(), "1");
}

TEST_F(SaveChain, ConfirmedNewProgramDuringASaveWritesNoFileAndShowsNoMessage)
{
    Editor& w = editor();
    setLines(w, {"8"});
    save(w, 2);
    tick(20);
    editor::ConfirmNewDialog::showWindow()->yesButton()->click();
    Editor* fresh = Editor::current();
    ASSERT_NE(fresh, &w);
    EXPECT_EQ(fresh->columnCounter()->text(), "1");
    EXPECT_TRUE(armedSaveTimers(*fresh).empty());
    tick(100);
    EXPECT_FALSE(QFile::exists(slotFile(2)));
    EXPECT_TRUE(notices().isEmpty());

    // A save started in the fresh window begins at column 1.
    fresh->lineField(1)->setText("16");
    save(*fresh, 2);
    tick(41);
    EXPECT_EQ(picture::colourValue(slotPicture(2), 1, 1), 16);
}

TEST_F(SaveChain, ClosingTheEditorDuringASaveOrBeforeTheFinisherWritesNothing)
{
    for (int ticks : {10, 40}) {
        SCOPED_TRACE(ticks);
        TestEnvironment::get().reset();
        Editor& w = editor();
        save(w, 1);
        tick(ticks);
        w.close();
        tick(100);
        EXPECT_FALSE(QFile::exists(slotFile(1)));
    }
}

// A save asked for while a save runs is held and runs once the running save
// has written its file, so each file holds line k at (k, 1).
TEST_F(SaveChain, ASaveAskedDuringASaveRunsAfterTheFirstHasWrittenItsFile)
{
    for (int askedAt : {0, 1, 20, 39, 40}) {
        SCOPED_TRACE(askedAt);
        TestEnvironment::get().reset();
        Editor& w = editor();
        setLines(w, {"8", "16", "24"});
        w.lineField(40)->setText("27433");
        save(w, 1);
        tick(askedAt);
        save(w, 2);
        EXPECT_EQ(w.programPath()->text(), QStringLiteral("c:\\pemoデータ"))
            << "the running save keeps its path";
        EXPECT_EQ(w.fileRequests().heldCount(), 1);
        tick(41 - askedAt - 1);
        ASSERT_FALSE(QFile::exists(slotFile(1)));
        tick();
        ASSERT_TRUE(QFile::exists(slotFile(1))) << "the first save has its tick";
        EXPECT_EQ(w.programPath()->text(), QStringLiteral("c:\\pemoデータ2"))
            << "the held save starts right after";
        EXPECT_EQ(armedSaveTimers(w), std::vector<int>{1});
        EXPECT_FALSE(QFile::exists(slotFile(2)));
        tick(41);
        ASSERT_TRUE(QFile::exists(slotFile(2)));
        for (int slot : {1, 2}) {
            const QImage file = slotPicture(slot);
            EXPECT_EQ(picture::colourValue(file, 1, 1), 8) << slot;
            EXPECT_EQ(picture::colourValue(file, 3, 1), 24) << slot;
            EXPECT_EQ(picture::colourValue(file, 40, 1), 27433) << slot;
            EXPECT_EQ(picture::colourValue(file, 4, 1), 0) << slot;
        }
        EXPECT_EQ(notices().size(), 2) << "one message for each save";
        EXPECT_EQ(w.columnCounter()->text(), "1");
        EXPECT_EQ(platform::Scheduler::instance().armedCount(), 0);
    }
}

TEST_F(SaveChain, SavesHeldOneAfterAnotherRunInTheOrderAsked)
{
    Editor& w = editor();
    w.lineField(1)->setText("8");
    save(w, 1);
    tick(5);
    save(w, 2);
    save(w, 1);
    EXPECT_EQ(w.fileRequests().heldCount(), 2);
    EXPECT_EQ(writesOver(w, 200),
              (QStringList{QStringLiteral("c:\\pemoデータ"), QStringLiteral("c:\\pemoデータ2"),
                           QStringLiteral("c:\\pemoデータ")}));
    EXPECT_EQ(notices().size(), 3);
}

// An open confirmed while a save runs is held until the save has written its
// file: the save writes the program the user saved, then the open reads.
TEST_F(SaveChain, AnOpenConfirmedDuringASaveWaitsForTheFile)
{
    Editor& w = editor();
    putSlotPicture(2, programPicture({4137, 4137, 4137}, 8));
    setLines(w, {"8", "16", "24"});
    save(w, 1);
    tick(10);
    confirmOpen(2);
    EXPECT_EQ(w.openerTimer()->interval(), 0) << "held";
    EXPECT_EQ(w.programPath()->text(), QStringLiteral("c:\\pemoデータ"));
    tick(31);
    ASSERT_TRUE(QFile::exists(slotFile(1)));
    const QImage saved = slotPicture(1);
    EXPECT_EQ(picture::colourValue(saved, 1, 1), 8);
    EXPECT_EQ(picture::colourValue(saved, 3, 1), 24);
    EXPECT_EQ(picture::colourValue(saved, 41, 1), 16);
    EXPECT_EQ(w.programPath()->text(), QStringLiteral("c:\\pemoデータ2"));
    EXPECT_EQ(w.openerTimer()->interval(), 1);
    EXPECT_EQ(w.lineField(1)->text(), "8");
    tick();
    EXPECT_EQ(w.lineField(1)->text(), "4137");
    EXPECT_EQ(w.sizeCode()->text(), "8");
    EXPECT_EQ(w.openerTimer()->interval(), 0);
    EXPECT_EQ(notices().size(), 1);
}

TEST_F(SaveChain, ASaveAskedWhileAnOpenWaitsSavesTheOpenedProgram)
{
    Editor& w = editor();
    putSlotPicture(2, programPicture({4137, 74}));
    confirmOpen(2);
    save(w, 1);
    EXPECT_EQ(w.programPath()->text(), QStringLiteral("c:\\pemoデータ2")) << "held behind the open";
    tick();
    EXPECT_EQ(w.lineField(2)->text(), "74");
    EXPECT_EQ(armedSaveTimers(w), std::vector<int>{1});
    tick(41);
    EXPECT_EQ(slotBytes(1), slotBytes(2));
}

TEST_F(SaveChain, ANewProgramDropsTheHeldRequests)
{
    Editor& w = editor();
    save(w, 1);
    tick(3);
    save(w, 2);
    editor::ConfirmNewDialog::showWindow()->yesButton()->click();
    Editor* fresh = Editor::current();
    EXPECT_EQ(fresh->fileRequests().heldCount(), 0);
    tick(200);
    EXPECT_FALSE(QFile::exists(slotFile(1)));
    EXPECT_FALSE(QFile::exists(slotFile(2)));
    EXPECT_TRUE(notices().isEmpty());
}

TEST_F(SaveChain, AFailedWriteIsToldWithTheSystemPathAndTheRealFile)
{
    Editor& w = editor();
    w.lineField(1)->setText("8");
    // A folder where the file should be: the picture cannot be written there.
    ASSERT_TRUE(QDir().mkpath(slotFile(1)));
    save(w, 1);
    tick(41);
    ASSERT_EQ(notices().size(), 2);
    EXPECT_EQ(notices()[0], QStringLiteral("保存しました。"));
    const QString told = notices()[1];
    EXPECT_TRUE(told.contains(QStringLiteral("保存されませんでした"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("c:\\pemoデータ"))) << told.toStdString();
    EXPECT_TRUE(told.contains(slotFile(1))) << told.toStdString();
    EXPECT_EQ(w.finisherTimer()->interval(), 0) << "the write is not tried again";
    EXPECT_EQ(canvasValue(w, 1), 8) << "the canvas stays as drawn";
    EXPECT_EQ(canvasValue(w, 41), 16);
    tick(100);
    EXPECT_EQ(notices().size(), 2);

    // The next save to a writable slot goes through.
    save(w, 2);
    tick(41);
    EXPECT_EQ(picture::colourValue(slotPicture(2), 1, 1), 8);
    EXPECT_EQ(notices().size(), 3);
}

// The write of a save fails part of the way, as on a full disk: the file-size
// limit fails it for root too. The slot keeps its earlier file byte for byte,
// the user is told after "保存しました。", and the editor goes on: the held
// save runs and, with room again, writes.
TEST_F(SaveChain, AFailedWriteLeavesTheEarlierFileWholeAndHeldSavesStillRun)
{
    Editor& w = editor();
    w.lineField(1)->setText("8");
    save(w, 1);
    tick(41);
    const QByteArray earlier = slotBytes(1);
    ASSERT_FALSE(earlier.isEmpty());

    w.lineField(1)->setText("16");
    save(w, 1);
    tick(10);
    save(w, 2);
    tick(30);
    ASSERT_EQ(w.finisherTimer()->interval(), 1) << "the write comes at the next tick";
    {
        test::FileSizeLimit full(100); // room for the header, not for the pixels
        ASSERT_TRUE(full.active());
        tick();
    }
    EXPECT_EQ(slotBytes(1), earlier) << "the earlier file is whole";
    EXPECT_EQ(
        QDir(TestEnvironment::get().driveC()).entryList(QDir::Files | QDir::Hidden | QDir::System),
        QStringList{QStringLiteral("pemoデータ")})
        << "no temporary file is left beside it";
    ASSERT_EQ(notices().size(), 3);
    EXPECT_EQ(notices()[1], QStringLiteral("保存しました。"));
    EXPECT_TRUE(notices()[2].startsWith(QStringLiteral("プログラムは保存されませんでした。")))
        << notices()[2].toStdString();
    EXPECT_TRUE(notices()[2].contains(slotFile(1))) << notices()[2].toStdString();
    EXPECT_EQ(w.finisherTimer()->interval(), 0) << "the write is not tried again";
    EXPECT_EQ(canvasValue(w, 1), 16) << "the canvas stays as drawn";
    EXPECT_EQ(armedSaveTimers(w), std::vector<int>{1}) << "the held save starts all the same";

    tick(41);
    EXPECT_EQ(notices().size(), 4);
    EXPECT_EQ(picture::colourValue(slotPicture(2), 1, 1), 16);
    EXPECT_EQ(slotBytes(1), earlier);
}

// A burst of save presses holds at most one save of each slot beside the one
// that runs: each save that writes shows its message, and every file holds
// the program as it stands when its save runs.
TEST_F(SaveChain, ABurstOfSavePressesHoldsOneSaveOfEachSlot)
{
    Editor& w = editor();
    setLines(w, {"8", "16"});
    save(w, 1);
    tick(5);
    for (int press = 0; press < 30; ++press)
        save(w, press % 3 == 2 ? 2 : 1);
    EXPECT_EQ(w.fileRequests().heldCount(), 2);
    w.lineField(2)->setText("24"); // typed while the presses wait
    EXPECT_EQ(writesOver(w, 300),
              (QStringList{QStringLiteral("c:\\pemoデータ"), QStringLiteral("c:\\pemoデータ"),
                           QStringLiteral("c:\\pemoデータ2")}))
        << "in the order first asked";
    EXPECT_EQ(notices(), QStringList(3, QStringLiteral("保存しました。")));
    for (int slot : {1, 2}) {
        EXPECT_EQ(picture::colourValue(slotPicture(slot), 1, 1), 8) << slot;
        EXPECT_EQ(picture::colourValue(slotPicture(slot), 2, 1), 24) << slot;
    }
}

// Opens held behind a save: one of each slot, and a save of the same slot
// held beside them keeps its place.
TEST_F(SaveChain, HeldOpensAreHeldOnceEachAndKeepTheirPlace)
{
    Editor& w = editor();
    putSlotPicture(2, programPicture({4137}));
    setLines(w, {"8"});
    save(w, 1);
    tick(3);
    confirmOpen(2);
    save(w, 1);
    confirmOpen(2);
    save(w, 1);
    EXPECT_EQ(w.fileRequests().heldCount(), 2);
    tick(38);
    EXPECT_EQ(w.openerTimer()->interval(), 1) << "the open comes first, as asked";
    tick();
    EXPECT_EQ(w.lineField(1)->text(), "4137");
    tick(41);
    EXPECT_EQ(picture::colourValue(slotPicture(1), 1, 1), 4137) << "the save after the open";
    EXPECT_EQ(notices().size(), 2);
    EXPECT_EQ(platform::Scheduler::instance().armedCount(), 0);
}

// Saves and opens asked one after another, the first of them on an idle
// editor: "S1" and "S2" save a slot, "O1" and "O2" open one, "+3" lets three
// ticks pass, "L16" types 16 into line 1. Slot 1 holds the program 74, slot 2
// the program 4137, line 1 reads 8. A request is dropped only where an equal
// one on its way gives the same; the slot files at the end show where the
// program of each request has gone.
TEST_F(SaveChain, HeldRequestsLeaveTheSlotsAsIfEachHadRunInTurn)
{
    const struct
    {
        const char* asked;
        int held;     // requests held once all are asked
        qint64 slot1; // line 1 of each slot's file at the end
        qint64 slot2;
        qint64 line1; // line 1 of the editor at the end
        int saves;    // saves written, one message each
    } rows[] = {
        // The open between two saves of slot 1 brings its program there.
        {"S1 S1 O2 S1", 3, 4137, 4137, 4137, 3},
        {"S1 S1 S1 O2 S1 S1", 3, 4137, 4137, 4137, 3},
        {"S1 S1 O2 S2 S1", 4, 4137, 4137, 4137, 4},
        {"O1 S1 O2 S1", 3, 4137, 4137, 4137, 2},
        // The open between two opens of slot 2 does not have the last word.
        {"S1 O2 O1 O2 S1", 4, 4137, 4137, 4137, 2},
        // A save of the other slot between two equal requests changes nothing
        // that they give.
        {"S1 O2 S1 O2 S1", 2, 4137, 4137, 4137, 2},
        {"S2 S1 S2 S1 S2", 2, 8, 8, 8, 3},
        {"S1 O2 S1", 2, 4137, 4137, 4137, 2},
        {"O2 S1", 1, 4137, 4137, 4137, 1},
        // A save that runs has read its first lines: a save asked beside it is
        // held, and a line typed over after its step reaches the slot.
        {"S1 +3 L16 S1", 1, 16, 4137, 16, 2},
        // An open waiting for its tick has read nothing yet.
        {"O2 O2", 0, 74, 4137, 4137, 0},
        {"O1 S2 O1", 1, 74, 74, 74, 1},
        // An open then a save of one slot, and a save then an open of it.
        {"S2 O1 S1 O1", 3, 74, 8, 74, 2},
        {"S1 O2 S2 O2", 3, 8, 4137, 4137, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.asked);
        TestEnvironment::get().reset();
        putSlotPicture(1, programPicture({74}));
        putSlotPicture(2, programPicture({4137}));
        Editor& w = editor();
        w.lineField(1)->setText("8");
        for (const QString& step : QString::fromLatin1(row.asked).split(u' ')) {
            const int number = step.mid(1).toInt();
            switch (step.front().toLatin1()) {
            case 'S':
                save(w, number);
                break;
            case 'O':
                confirmOpen(number);
                break;
            case '+':
                tick(number);
                break;
            case 'L':
                w.lineField(1)->setText(QString::number(number));
                break;
            default:
                FAIL() << "no such step: " << step.toStdString();
            }
        }
        EXPECT_EQ(w.fileRequests().heldCount(), row.held);
        tick(400);
        EXPECT_EQ(picture::colourValue(slotPicture(1), 1, 1), row.slot1);
        EXPECT_EQ(picture::colourValue(slotPicture(2), 1, 1), row.slot2);
        EXPECT_EQ(w.lineField(1)->text(), QString::number(row.line1));
        EXPECT_EQ(notices(), QStringList(row.saves, QStringLiteral("保存しました。")));
        EXPECT_EQ(w.fileRequests().heldCount(), 0);
        EXPECT_EQ(platform::Scheduler::instance().armedCount(), 0);
    }
}
