#include "editor/window/CommandControls.h"

#include "editor/window/EditorCommands.h"
#include "editor/window/EditorWindow.h"
#include "editor/window/ToolbarPictures.h"
#include "platform/Twips.h"

#include <QMenuBar>
#include <QPushButton>
#include <functional>

namespace pemo::editor {

namespace {

using Picture = ToolbarPictures::Picture;

// The toolbar's commands, numbered like their buttons (Command1..Command8).
enum class Command
{
    New = 1,
    Save = 2,
    Open = 3,
    Run = 4,
    Stop = 5,
    Open2 = 6,
    Save2 = 7,
    Help = 8,
};

struct ButtonDesign
{
    Command command;
    int left; // twips
    const char* toolTip;
    Picture picture;
};

// In screen order; within a group the buttons stand 480 apart, the groups
// (new, save, save 2 | open, open 2 | run, stop | help) 105 further.
constexpr ButtonDesign Buttons[] = {
    {Command::New, 0, "新規作成", Picture::NewPages},
    {Command::Save, 480, "保存", Picture::Floppy},
    {Command::Save2, 960, "保存2", Picture::TiltedFloppy},
    {Command::Open, 1560, "開く", Picture::OpenFolder},
    {Command::Open2, 2040, "開く2", Picture::FolderSheet},
    {Command::Run, 2640, "実行", Picture::RunButton},
    {Command::Stop, 3120, "停止", Picture::Stop},
    {Command::Help, 3720, "ヘルプ", Picture::HelpBubble},
};

// What a command does; its toolbar button and its menu item run this.
std::function<void()> commandOf(EditorWindow& window, Command command)
{
    switch (command) {
    case Command::New:
        return [] { EditorCommands::newCommand(); };
    case Command::Save:
        return [&window] { EditorCommands::saveCommand(window, 1); };
    case Command::Open:
        return [] { EditorCommands::openCommand(1); };
    case Command::Run:
        return [&window] { EditorCommands::runCommand(window); };
    case Command::Stop:
        return [] { EditorCommands::stopCommand(); };
    case Command::Open2:
        return [] { EditorCommands::openCommand(2); };
    case Command::Save2:
        return [&window] { EditorCommands::saveCommand(window, 2); };
    case Command::Help:
        return [] { EditorCommands::helpCommand(); };
    }
    return {};
}

QMenu* addMenu(EditorWindow& window, const char* name, const char* title)
{
    QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(title));
    menu->setObjectName(QLatin1String(name));
    return menu;
}

void addItem(EditorWindow& window, QMenu* menu, const char* name, const char* caption,
             std::function<void()> command)
{
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setObjectName(QLatin1String(name));
    QObject::connect(item, &QAction::triggered, &window, std::move(command));
}

void addSeparator(QMenu* menu, const char* name)
{
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

} // namespace

std::array<QAbstractButton*, 8> CommandControls::buildToolbar(EditorWindow& window, QWidget* client)
{
    std::array<QAbstractButton*, 8> byNumber{};
    for (const ButtonDesign& design : Buttons) {
        auto* button = new QPushButton(client);
        const int number = int(design.command);
        button->setObjectName(QStringLiteral("Command%1").arg(number));
        button->setGeometry(platform::pxRect(design.left, 0, 495, 495));
        button->setIcon(ToolbarPictures::icon(design.picture));
        button->setIconSize(QSize(32, 32));
        button->setToolTip(QString::fromUtf8(design.toolTip));
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, &window, commandOf(window, design.command));
        byNumber[number - 1] = button;
    }
    return byNumber;
}

void CommandControls::buildMenus(EditorWindow& window)
{
    QMenu* file = addMenu(window, "fairu", "ファイル");
    addItem(window, file, "sinki", "新規作成", commandOf(window, Command::New));
    addSeparator(file, "linee");
    addItem(window, file, "hozon", "保存", commandOf(window, Command::Save));
    addItem(window, file, "mnuhozon", "保存2", commandOf(window, Command::Save2));
    addItem(window, file, "hiraku", "開く", commandOf(window, Command::Open));
    addItem(window, file, "mnuhiraku2", "開く2", commandOf(window, Command::Open2));
    addSeparator(file, "raaaa");
    addItem(window, file, "syuuryou", "終了", [] { EditorCommands::exitCommand(); });

    QMenu* run = addMenu(window, "mnuzikou", "実行");
    addItem(window, run, "mnuzikouda", "実行", commandOf(window, Command::Run));
    addItem(window, run, "mnuteisi", "停止", commandOf(window, Command::Stop));

    QMenu* settings = addMenu(window, "mnusettei", "設定");
    addItem(window, settings, "mnuookisa", "フォームの大きさ",
            [] { EditorCommands::windowSizeCommand(); });

    QMenu* help = addMenu(window, "mnuhelpsa", "ヘルプ");
    addItem(window, help, "mnudsda", "バージョン情報", [] { EditorCommands::versionCommand(); });
    addItem(window, help, "mnudssd", "ヘルプ", commandOf(window, Command::Help));
}

} // namespace pemo::editor
