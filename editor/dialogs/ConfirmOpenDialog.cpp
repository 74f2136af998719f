#include "editor/dialogs/ConfirmOpenDialog.h"

#include "common/Numbers.h"
#include "editor/dialogs/DialogParts.h"
#include "editor/window/EditorWindow.h"
#include "platform/Beep.h"
#include "platform/FixedWindows.h"
#include "platform/Twips.h"

#include <QLineEdit>
#include <QPushButton>

namespace pemo::editor {

ConfirmOpenDialog::ConfirmOpenDialog()
{
    setObjectName(QStringLiteral("Form9"));
    DialogParts::makeDialog(this, QStringLiteral("確認"), {3885, 2280, 4080, 1620},
                            DialogParts::Background::TitleBarText);
    DialogParts::addLabel(this, QStringLiteral("Label1"),
                          QStringLiteral("エディタ上のデータが削除されます。よろしいですか？"),
                          {240, 120, 3615, 495}, DialogParts::Background::TitleBarText);
    m_yes = DialogParts::addButton(this, QStringLiteral("Command2"), QStringLiteral("はい"),
                                   {480, 840, 1095, 495});
    m_no = DialogParts::addButton(this, QStringLiteral("Command1"), QStringLiteral("いいえ"),
                                  {2160, 840, 1095, 495});
    m_slot = new QLineEdit(QStringLiteral("Text1"), this);
    m_slot->setObjectName(QStringLiteral("Text1"));
    m_slot->setGeometry(platform::pxRect(3480, 960, 375, 270));
    m_slot->setVisible(false);
    m_slot->setFocusPolicy(Qt::NoFocus);

    // "いいえ" comes first, so the dialog opens with the focus on it.
    setTabOrder(m_no, m_yes);
    m_no->setFocus();
    connect(m_yes, &QPushButton::clicked, this, &ConfirmOpenDialog::confirm);
    connect(m_no, &QPushButton::clicked, this, &QWidget::close);

    // Load: the dialog beeps when it is created, not when it comes to the
    // front again.
    platform::Beep::sound();
}

ConfirmOpenDialog* ConfirmOpenDialog::showForSlot(const QString& slotNumber)
{
    ConfirmOpenDialog* dialog = ensureWindow();
    dialog->m_slot->setText(slotNumber);
    platform::showInFront(dialog);
    return dialog;
}

void ConfirmOpenDialog::confirm()
{
    // The slot field is read once, then tested against 1 and against 2, each
    // test on its own; any other value leaves the dialog open. An editor
    // window the user has closed opens nothing: the request is dropped and
    // the dialog closes as usual.
    const QString text = m_slot->text();
    const auto number = readNumber(text);
    for (int slotNumber : {1, 2}) {
        if (number && *number == slotNumber) {
            if (EditorWindow* editor = EditorWindow::current())
                editor->fileRequests().ask(FileRequests::Kind::Open, slotNumber);
            close();
        }
    }
}

} // namespace pemo::editor
