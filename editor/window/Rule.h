#pragma once

#include <QWidget>

namespace pemo::editor {

// A horizontal rule: a one-pixel solid line in the platform's line colour.
class Rule final : public QWidget
{
    Q_OBJECT

public:
    Rule(QWidget* parent, const QString& name, QPoint from, int length);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace pemo::editor
