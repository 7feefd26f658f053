#pragma once

#include <QDialog>

// The About window.
class TFO_programie : public QDialog {
    Q_OBJECT
public:
    explicit TFO_programie(QWidget* parent = nullptr);
};
