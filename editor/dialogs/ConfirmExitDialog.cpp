#include "editor/dialogs/ConfirmExitDialog.h"

#include "editor/dialogs/DialogParts.h"
#include "platform/ProcessEnd.h"

#include <QPushButton>

namespace pemo::editor {

ConfirmExitDialog::ConfirmExitDialog()
{
    setObjectName(QStringLiteral("Form4"));
    DialogParts::makeDialog(this, QStringLiteral("終了"), {3885, 2280, 2220, 1290},
                            DialogParts::Background::TitleBarText);
    // The label's box reaches past the client area's right edge.
    DialogParts::addLabel(this, QStringLiteral("Label1"), QStringLiteral("PEMO2.0を終了しますか？"),
                          {120, 120, 3255, 375}, DialogParts::Background::TitleBarText);
    m_yes = DialogParts::addButton(this, QStringLiteral("Command1"), QStringLiteral("はい"),
                                   {240, 840, 735, 255});
    m_no = DialogParts::addButton(this, QStringLiteral("Command2"), QStringLiteral("いいえ"),
                                  {1080, 840, 735, 255});
    setTabOrder(m_yes, m_no);
    m_yes->setFocus();
    connect(m_yes, &QPushButton::clicked, this, platform::ProcessEnd::slot(0));
    connect(m_no, &QPushButton::clicked, this, &QWidget::close);
}

} // namespace pemo::editor
