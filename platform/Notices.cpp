#include "platform/Notices.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>

namespace pemo::platform {

namespace {
constexpr int MinimumWidth = 240;

std::function<void(const QString&)>& handler()
{
    static std::function<void(const QString&)> h;
    return h;
}
} // namespace

const QString& Notices::title()
{
    static const QString text = QStringLiteral("velquarro pemo2.0");
    return text;
}

void Notices::inform(const QString& text)
{
    if (handler()) {
        handler()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, title(), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("notice"));
    box.button(QMessageBox::Ok)->setIcon(QIcon()); // a plain OK, no picture on it
    // Wide enough for its title bar to show the whole title.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(MinimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}

void Notices::informLater(const QString& text)
{
    if (handler()) {
        handler()(text);
        return;
    }
    QTimer::singleShot(0, [text] { inform(text); });
}

void Notices::setHandler(std::function<void(const QString&)> h)
{
    handler() = std::move(h);
}

} // namespace pemo::platform
