#include "editor/dialogs/ConfirmNewDialog.h"

#include "editor/dialogs/DialogParts.h"
#include "editor/window/EditorWindow.h"

#include <QPushButton>

namespace pemo::editor {

ConfirmNewDialog::ConfirmNewDialog()
{
    setObjectName(QStringLiteral("Form3"));
    DialogParts::makeDialog(this, QStringLiteral("新規作成"), {3885, 2280, 2775, 1560},
                            DialogParts::Background::TitleBarText);
    DialogParts::addLabel(this, QStringLiteral("Label1"),
                          QStringLiteral("新規作成してもいいですか。"), {360, 120, 2175, 255},
                          DialogParts::Background::TitleBarText);
    m_yes = DialogParts::addButton(this, QStringLiteral("Command1"), QStringLiteral("はい"),
                                   {480, 840, 855, 255});
    m_no = DialogParts::addButton(this, QStringLiteral("Command2"), QStringLiteral("いいえ"),
                                  {1440, 840, 855, 255});
    setTabOrder(m_yes, m_no);
    m_yes->setFocus();
    connect(m_yes, &QPushButton::clicked, this, &ConfirmNewDialog::confirm);
    connect(m_no, &QPushButton::clicked, this, &QWidget::close);
}

void ConfirmNewDialog::confirm()
{
    // The editor window goes with everything it holds, a save or an open
    // under way included; the window shown after it is a fresh one.
    close();
    if (EditorWindow* editor = EditorWindow::current())
        editor->close();
    EditorWindow::showWindow();
}

} // namespace pemo::editor
