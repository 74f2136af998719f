#include "platform/Notices.h"

#include <QMessageBox>
#include <QTimer>

namespace pemo::platform {

namespace {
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
