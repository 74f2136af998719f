#include "execution/ExecutionWindow.h"

#include "execution/LineStep.h"
#include "execution/PictureDisplay.h"
#include "platform/FixedWindows.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "platform/WindowFrame.h"

#include <QPainter>
#include <QWindow>

namespace pemo::execution {

using platform::pxRect;

namespace {

// Where the line box of line k stands, in twips: two columns, lines 1, 2,
// 21 and 22 a little apart at the top.
QPoint lineBoxPlace(int k)
{
    if (k <= 2)
        return {3600, 7080 + 240 * (k - 1)};
    if (k <= 20)
        return {3480, 7200 + 240 * (k - 3)};
    if (k <= 22)
        return {5880, 7080 + 240 * (k - 21)};
    return {5760, 7200 + 240 * (k - 23)};
}

int lineLabelLeft(int k)
{
    if (k <= 2)
        return 3480;
    if (k <= 9)
        return 3360;
    if (k <= 20)
        return 3240;
    if (k <= 22)
        return 5640;
    return 5520;
}

constexpr int BackgroundPictureWidth = 44;
constexpr int BackgroundPictureHeight = 45;

} // namespace

ExecutionWindow::ExecutionWindow(Variant variant, const QIcon& icon) : m_variant(variant)
{
    const bool runner = variant == Variant::Runner;
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(runner ? QString() : QStringLiteral("pemo2,0   プログラム実行画面"));
    platform::makeFixedWindow(this);
    setWindowIcon(icon);
    if (runner)
        platform::placeFixedWindow(this, 3885, 2340, 7785, 7740);
    else
        platform::placeFixedWindow(this, 3885, 2340, 10545, 9810);
    if (!runner)
        platform::useTitleBarTextBackground(this);
    platform::endWithClose(this);
    // The outer size is kept whatever frame the window manager gives the
    // window, and whenever it gives it.
    platform::WindowFrame::follow(this, [this] { applyOuterSize(); });

    buildControls();
    buildTimers();
    if (runner)
        buildRunnerControls();
    setTabOrder();
    m_lines[39]->setFocus();
}

ExecutionWindow::~ExecutionWindow() = default;

bool ExecutionWindow::firstPictureProblem(const QString& systemPath)
{
    if (m_toldPictures.contains(systemPath))
        return false;
    m_toldPictures.insert(systemPath);
    return true;
}

void ExecutionWindow::buildControls()
{
    const bool runner = m_variant == Variant::Runner;

    // Layering from the bottom: the display label, the picture above it, the
    // jump buttons above both, so a large picture never hides a button.
    m_displayLabel = new QLabel(this);
    m_displayLabel->setObjectName(QStringLiteral("Label41"));
    m_displayLabel->setGeometry(pxRect(1440, 240, 5895, 1215));
    QFont big = m_displayLabel->font();
    big.setPixelSize(72);
    big.setBold(true);
    m_displayLabel->setFont(big);
    m_displayLabel->setAlignment(Qt::AlignCenter);
    if (!runner)
        platform::useTitleBarTextBackground(m_displayLabel);

    m_pictureDisplay = new PictureDisplay(this);
    m_pictureDisplay->setGeometry(pxRect(0, 0, 735, 135));
    m_pictureDisplay->setBackColour(platform::titleBarTextColour());
    m_pictureDisplay->setVisible(runner);

    buildJumpButtons();
    buildLineStore();
}

void ExecutionWindow::buildJumpButtons()
{
    for (int k = 1; k <= 40; ++k) {
        const int row = (k - 1) / 10;
        const int column = (k - 1) % 10;
        auto* button = new QPushButton(QString::number(k), this);
        button->setObjectName(platform::controlName("Command", k));
        button->setGeometry(pxRect(1440 + 600 * column, 2760 + 360 * row, 615, 375));
        button->setVisible(false);
        button->setAutoDefault(false);
        // JumpToLine k: line k runs at the next tick; nothing else changes.
        connect(button, &QPushButton::clicked, this, [this, k] { lineTimer(k)->setInterval(1); });
        m_jumpButtons[k - 1] = button;
    }
}

void ExecutionWindow::buildLineStore()
{
    for (int k = 1; k <= 40; ++k) {
        // Only the boxes and labels of lines 20 and 40 are not hidden; they lie
        // below the client area and show only in a tall maximised window.
        const bool shown = k == 20 || k == 40;
        const QPoint place = lineBoxPlace(k);
        auto* box = new QLineEdit(QStringLiteral("0"), this);
        box->setObjectName(platform::controlName("Text", k));
        box->setGeometry(pxRect(place.x(), place.y(), 1575, 270));
        box->setVisible(shown);
        m_lines[k - 1] = box;

        auto* label = new QLabel(QString::number(k), this);
        label->setObjectName(platform::controlName("Label", k));
        label->setGeometry(pxRect(lineLabelLeft(k), place.y(), k <= 9 ? 135 : 255, 255));
        label->setVisible(shown);
    }
    for (int j = 1; j <= 20; ++j) {
        auto* box = new QLineEdit(QStringLiteral("c:\\%1.bmp").arg(j), this);
        box->setObjectName(platform::controlName("Text", 40 + j));
        box->setVisible(false);
        m_paths[j - 1] = box;
    }
    m_sizeField = new QLineEdit(QStringLiteral("16"), this);
    m_sizeField->setObjectName(QStringLiteral("Text61"));
    m_sizeField->setGeometry(pxRect(480, 1920, 855, 375));
    m_sizeField->setVisible(false);
}

void ExecutionWindow::buildTimers()
{
    for (int k = 1; k <= 40; ++k) {
        // In the editor line 1 is armed by the design, so it runs at the first
        // tick after the window has been created and filled.
        const int design = k == 1 && m_variant == Variant::Editor ? 1 : 0;
        auto* timer = new platform::Timer(this, platform::controlName("Timer", k), design);
        timer->setHandler([this, k] { LineExecuteStep::run(*this, k); });
        m_lineTimers[k - 1] = timer;
    }
}

void ExecutionWindow::buildRunnerControls()
{
    m_startTimer = new platform::Timer(this, QStringLiteral("Timer41"), 1);
    m_loadPathBox = new QLineEdit(QStringLiteral("c:\\pemo"), this);
    m_loadPathBox->setObjectName(QStringLiteral("Text62"));
    m_loadPathBox->setGeometry(pxRect(7920, 6480, 1215, 270));
    m_loadPathBox->setVisible(false);
    m_startPathBox = new QLineEdit(QStringLiteral("c:\\pemo"), this);
    m_startPathBox->setObjectName(QStringLiteral("Text63"));
    m_startPathBox->setGeometry(pxRect(120, 3000, 735, 270));
    m_startPathBox->setVisible(false);
}

void ExecutionWindow::setTabOrder()
{
    // Lines 40 down to 1, the jump buttons 1 to 40, the display label, the
    // path boxes, the size field, the picture display. Hidden controls and
    // labels take no focus, so what counts is line 40, line 20, the visible
    // buttons and the picture while it shows.
    QList<QWidget*> order;
    for (int k = 40; k >= 1; --k)
        order << m_lines[k - 1];
    for (QPushButton* button : m_jumpButtons)
        order << button;
    for (QLineEdit* path : m_paths)
        order << path;
    order << m_sizeField << m_pictureDisplay;
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void ExecutionWindow::setOuterSize(int widthTwips, int heightTwips)
{
    if (isMaximized())
        return;
    m_outerSize = QSize(platform::px(widthTwips), platform::px(heightTwips));
    applyOuterSize();
}

void ExecutionWindow::maximise()
{
    if (m_normalSize.isEmpty())
        m_normalSize = minimumSize();
    // Window managers maximise only a window that says it can be maximised,
    // and one that can take another size than its fixed one.
    offerMaximise(true);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void ExecutionWindow::takeFixedSizeAgain()
{
    setFixedSize(m_normalSize);
    m_normalSize = QSize();
    m_maximisedOnScreen = false;
    offerMaximise(false);
}

void ExecutionWindow::offerMaximise(bool offered)
{
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowMaximizeButtonHint, offered);
    if (flags == windowFlags())
        return;
    // Told to the window system as it stands: setting the widget's flags
    // would take the window off the screen and show it anew.
    overrideWindowFlags(flags);
    if (QWindow* handle = windowHandle())
        handle->setFlags(flags);
}

void ExecutionWindow::applyOuterSize()
{
    if (m_outerSize.isEmpty() || isMaximized() || !m_normalSize.isEmpty())
        return;
    const QMargins margins = platform::WindowFrame::of(this);
    m_appliedFrame = margins;
    const QSize client =
        m_outerSize - QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    if (minimumHeight() != client.height() || maximumHeight() != client.height())
        setFixedHeight(client.height());
    if (minimumWidth() != client.width() || maximumWidth() != client.width())
        setFixedWidth(client.width());
    // Some window managers resize even a window of fixed size when told to;
    // the size set here is the one that holds.
    if (size() != client)
        resize(client);
}

void ExecutionWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Left maximised by the program itself.
    if (event->type() == QEvent::WindowStateChange && !event->spontaneous() && !isMaximized() &&
        !m_normalSize.isEmpty())
        takeFixedSizeAgain();
}

bool ExecutionWindow::eventFilter(QObject* watched, QEvent* event)
{
    // What the window system reports of the window's state. A window just
    // shown is often reported as not maximised before the window manager has
    // acted on the request to maximise it: only a window that has been seen
    // maximised on the screen is restored when it is reported normal.
    if (watched == windowHandle() && event->type() == QEvent::WindowStateChange &&
        !m_normalSize.isEmpty()) {
        if (windowHandle()->windowStates() & Qt::WindowMaximized)
            m_maximisedOnScreen = true;
        else if (m_maximisedOnScreen)
            takeFixedSizeAgain();
    }
    return QWidget::eventFilter(watched, event);
}

void ExecutionWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (windowHandle())
        windowHandle()->installEventFilter(this); // once: a second install only moves it first
    // The runner's window has no caption. Given an empty title, the toolkit
    // would show the program's name instead, so its title bar gets a blank.
    if (m_variant == Variant::Runner && windowHandle())
        windowHandle()->setTitle(QStringLiteral(" "));
}

void ExecutionWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Painted, so the window manager may have framed the window: if its
    // frame is not the one the outer size was worked out with, set the size
    // again. (Where the window manager tells its frames, a new frame is
    // followed as soon as it is told.)
    if (!m_outerSize.isEmpty() && platform::WindowFrame::of(this) != m_appliedFrame)
        QMetaObject::invokeMethod(this, &ExecutionWindow::applyOuterSize, Qt::QueuedConnection);
    if (m_variant == Variant::Editor) {
        // The window's background picture: plain white, 44 x 45 pixels.
        QPainter painter(this);
        painter.fillRect(0, 0, BackgroundPictureWidth, BackgroundPictureHeight, Qt::white);
    }
}

} // namespace pemo::execution
