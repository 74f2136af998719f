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

struct ButtonDesign
{
    int number; // Command<number>
    int left;   // twips
    const char* toolTip;
    Picture picture;
};

// In screen order; within a group the buttons stand 480 apart, the groups
// (new, save, save 2 | open, open 2 | run, stop | help) 105 further.
constexpr ButtonDesign Buttons[] = {
    {1, 0, "新規作成", Picture::NewPages},    {2, 480, "保存", Picture::Floppy},
    {7, 960, "保存2", Picture::TiltedFloppy}, {3, 1560, "開く", Picture::OpenFolder},
    {6, 2040, "開く2", Picture::FolderSheet}, {4, 2640, "実行", Picture::RunButton},
    {5, 3120, "停止", Picture::Stop},         {8, 3720, "ヘルプ", Picture::HelpBubble},
};

// The command of toolbar button n; the menu items use the same functions.
std::function<void()> commandOf(EditorWindow& window, int number)
{
    switch (number) {
    case 1:
        return [] { EditorCommands::newCommand(); };
    case 2:
        return [&window] { EditorCommands::saveCommand(window, 1); };
    case 3:
        return [] { EditorCommands::openCommand(1); };
    case 4:
        return [&window] { EditorCommands::runCommand(window); };
    case 5:
        return [] { EditorCommands::stopCommand(); };
    case 6:
        return [] { EditorCommands::openCommand(2); };
    case 7:
        return [&window] { EditorCommands::saveCommand(window, 2); };
    default:
        return [] { EditorCommands::helpCommand(); };
    }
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
        button->setObjectName(QStringLiteral("Command%1").arg(design.number));
        button->setGeometry(platform::pxRect(design.left, 0, 495, 495));
        button->setIcon(ToolbarPictures::icon(design.picture));
        button->setIconSize(QSize(32, 32));
        button->setToolTip(QString::fromUtf8(design.toolTip));
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, &window, commandOf(window, design.number));
        byNumber[design.number - 1] = button;
    }
    return byNumber;
}

void CommandControls::buildMenus(EditorWindow& window)
{
    QMenu* file = addMenu(window, "fairu", "ファイル");
    addItem(window, file, "sinki", "新規作成", commandOf(window, 1));
    addSeparator(file, "linee");
    addItem(window, file, "hozon", "保存", commandOf(window, 2));
    addItem(window, file, "mnuhozon", "保存2", commandOf(window, 7));
    addItem(window, file, "hiraku", "開く", commandOf(window, 3));
    addItem(window, file, "mnuhiraku2", "開く2", commandOf(window, 6));
    addSeparator(file, "raaaa");
    addItem(window, file, "syuuryou", "終了", [] { EditorCommands::exitCommand(); });

    QMenu* run = addMenu(window, "mnuzikou", "実行");
    addItem(window, run, "mnuzikouda", "実行", commandOf(window, 4));
    addItem(window, run, "mnuteisi", "停止", commandOf(window, 5));

    QMenu* settings = addMenu(window, "mnusettei", "設定");
    addItem(window, settings, "mnuookisa", "フォームの大きさ",
            [] { EditorCommands::windowSizeCommand(); });

    QMenu* help = addMenu(window, "mnuhelpsa", "ヘルプ");
    addItem(window, help, "mnudsda", "バージョン情報", [] { EditorCommands::versionCommand(); });
    addItem(window, help, "mnudssd", "ヘルプ", commandOf(window, 8));
}

} // namespace pemo::editor
