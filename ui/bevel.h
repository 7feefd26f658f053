#pragma once

// An etched horizontal line.

#include <QWidget>

namespace lumarek {

// An etched horizontal line: a shadow line with a highlight line beneath it.
class TBevel : public QWidget {
    Q_OBJECT
public:
    explicit TBevel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace lumarek
