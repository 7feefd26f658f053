#pragma once

// The push buttons of the main window.

#include <QIcon>
#include <QPushButton>
#include <QSize>
#include <QString>

namespace lumarek {

// A push button that is pressed by Enter as well as by Space, and is never a
// default button. It may carry a picture left of its caption.
class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    TBitBtn(QWidget* parent, const QString& caption);
    void SetGlyph(const QIcon& glyph, const QSize& size);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace lumarek
