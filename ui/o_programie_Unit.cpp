#include "o_programie_Unit.h"

TFO_programie::TFO_programie(QWidget* parent) : QDialog(parent) { setWindowTitle(QStringLiteral("O programie")); }
