#include "editor/window/EditorWindow.h"

#include "editor/file/LineEncodeStep.h"
#include "editor/file/ProgramCanvas.h"
#include "editor/file/ProgramOpener.h"
#include "editor/file/SaveChainEnd.h"
#include "editor/file/SaveFinisher.h"
#include "editor/help/Artwork.h"
#include "editor/startup/ColourModeDialog.h"
#include "editor/window/CommandControls.h"
#include "editor/window/Rule.h"
#include "platform/FixedWindows.h"
#include "platform/Timer.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

namespace pemo::editor {

using platform::pxRect;

namespace {

// A box of the editor's state: placed outside the client area, hidden and
// out of the keyboard's reach, so only the handlers change it.
QLineEdit* stateBox(QWidget* client, const char* boxName, const QString& text, QRect place)
{
    auto* box = new QLineEdit(text, client);
    box->setObjectName(QLatin1String(boxName));
    box->setGeometry(place);
    box->setFocusPolicy(Qt::NoFocus);
    box->setVisible(false);
    return box;
}

} // namespace

EditorWindow::EditorWindow()
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("VELQUARRO   PEMO2.0"));
    // The application's icon is this window's and the execution window's
    // only; the tool windows have none.
    setWindowIcon(Artwork::applicationIcon());
    platform::makeFixedWindow(this);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    platform::useTitleBarTextBackground(client);
    setCentralWidget(client);

    // The rules lie beneath everything else, so the toolbar buttons cover them.
    new Rule(client, QStringLiteral("Line1"), QPoint(0, 0), platform::px(4560));
    new Rule(client, QStringLiteral("Line2"), QPoint(0, platform::px(480)), platform::px(5280));
    buildLines(client);
    m_buttons = CommandControls::buildToolbar(*this, client);
    CommandControls::buildMenus(*this);
    buildStateControls(client);
    buildTimers();
    placeWindow();
    orderTabs();
    platform::endWithClose(this);

    load();
    m_lines[0]->setFocus();
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::buildLines(QWidget* client)
{
    for (int n = 1; n <= 40; ++n) {
        const int column = n <= 20 ? 0 : 1;
        const int row = (n - 1) % 20;
        const int top = 720 + 240 * row;

        auto* field = new QLineEdit(QStringLiteral("0"), client);
        field->setObjectName(platform::controlName("Text", n));
        field->setGeometry(pxRect(360 + 2280 * column, top, 1575, 270));
        m_lines[n - 1] = field;

        // Every label ends 15 twips inside the left edge of its field.
        const int labelLeft = n <= 9 ? 240 : (n <= 20 ? 120 : 2400);
        const int labelWidth = n <= 9 ? 135 : 255;
        auto* label = new QLabel(QString::number(n), client);
        label->setObjectName(platform::controlName("Label", n));
        label->setGeometry(pxRect(labelLeft, top, labelWidth, 255));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        platform::useTitleBarTextBackground(label);
        m_labels[n - 1] = label;
    }
    // A field lies over the one above it where they overlap, as laid out.
    for (QLineEdit* field : m_lines)
        field->raise();
}

void EditorWindow::buildStateControls(QWidget* client)
{
    m_columnCounter =
        stateBox(client, "Text41", QStringLiteral("1"), pxRect(5160, 9000, 1215, 270));
    m_programPath =
        stateBox(client, "Text42", QStringLiteral("c:\\pemoデータ"), pxRect(2760, 6840, 1455, 270));
    m_sizeCode = stateBox(client, "Text43", QStringLiteral("16"), pxRect(1320, 5880, 1215, 270));
    m_canvas = new ProgramCanvas(client);
    m_canvas->move(platform::px(5520), platform::px(7560));
    m_canvas->setVisible(false);
}

void EditorWindow::buildTimers()
{
    for (int k = 1; k <= 40; ++k) {
        auto* timer = new platform::Timer(this, platform::controlName("Timer", k), 0);
        if (k < 40)
            timer->setHandler([this, k] { LineEncodeStep::run(*this, k); });
        else
            timer->setHandler([this] { SaveChainEnd::run(*this); });
        m_saveTimers[k - 1] = timer;
    }
    // The only timer armed at design: the colour-mode check at the first tick.
    m_startTimer = new platform::Timer(this, QStringLiteral("Timer41"), 1);
    m_startTimer->setHandler([this] {
        ColourModeDialog::showWindow();
        m_startTimer->setInterval(0);
    });
    m_finisherTimer = new platform::Timer(this, QStringLiteral("Timer42"), 0);
    m_finisherTimer->setHandler([this] { SaveFinisher::run(*this); });
    m_openerTimer = new platform::Timer(this, QStringLiteral("Timer43"), 0);
    m_openerTimer->setHandler([this] { ProgramOpener::run(*this); });
}

void EditorWindow::placeWindow()
{
    // The client area of 4440 x 5685 twips has its top-left corner at
    // (3705, 2625) on the screen; the menu bar lies above it.
    const QRect client = pxRect(3705, 2625, 4440, 5685);
    const int menuHeight = menuBar()->sizeHint().height();
    const QRect window(client.x(), client.y() - menuHeight, client.width(),
                       client.height() + menuHeight);
    setFixedSize(window.size());
    setGeometry(window);
}

void EditorWindow::orderTabs()
{
    // Lines 1 to 40, then the toolbar buttons by number, then line 1 again;
    // the state controls take no focus.
    QList<QWidget*> order(m_lines.begin(), m_lines.end());
    for (QAbstractButton* button : m_buttons)
        order << button;
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void EditorWindow::load()
{
    // Form2.Load: the canvas turns black before anything can draw on it.
    m_canvas->setBackColour(QColor(0, 0, 0));
}

} // namespace pemo::editor
