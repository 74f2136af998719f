#include "editor/dialogs/WindowSizeDialog.h"

#include "editor/dialogs/DialogParts.h"
#include "editor/window/EditorWindow.h"
#include "platform/Notices.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace pemo::editor {

namespace {
struct SizeChoice
{
    const char* caption;
    const char* sizeCode;
    const char* message;
    int top;
};

// The sign between the numbers is the multiplication sign U+00D7.
constexpr SizeChoice Choices[] = {
    {"7500×4500", "8", "7500×4500に設定しました。", 960},
    {"8500×6500", "16", "8500×6500に設定しました。", 1560},
    {"最大", "24", "最大に設定しました。", 2160},
};
} // namespace

WindowSizeDialog::WindowSizeDialog()
{
    setObjectName(QStringLiteral("Form8"));
    DialogParts::makeDialog(this, QStringLiteral("フォームの大きさ"), {3885, 2460, 4005, 3015},
                            DialogParts::Background::Dialog);
    DialogParts::addLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("実行時のフォームの大きさを設定します。以下の３種類から選んでください。"),
        {120, 0, 3735, 735}, DialogParts::Background::Dialog);
    for (int i = 0; i < 3; ++i) {
        const SizeChoice& choice = Choices[i];
        QPushButton* button =
            DialogParts::addButton(this, QStringLiteral("Command%1").arg(i + 1),
                                   QString::fromUtf8(choice.caption), {840, choice.top, 2175, 495});
        connect(button, &QPushButton::clicked, this, [this, choice] {
            choose(QString::fromUtf8(choice.sizeCode), QString::fromUtf8(choice.message));
        });
        m_buttons[i] = button;
    }
    setTabOrder(m_buttons[0], m_buttons[1]);
    setTabOrder(m_buttons[1], m_buttons[2]);
    m_buttons[0]->setFocus();
}

void WindowSizeDialog::choose(const QString& sizeCode, const QString& message)
{
    // An editor window the user has closed takes no size: the write is
    // dropped, and the dialog tells and closes as usual.
    if (EditorWindow* editor = EditorWindow::current())
        editor->sizeCode()->setText(sizeCode);
    QPointer<WindowSizeDialog> self(this);
    platform::Notices::inform(message);
    if (self)
        self->close();
}

} // namespace pemo::editor
