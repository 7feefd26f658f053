#pragma once

// An embossed text: a pair of labels.

#include <QLabel>
#include <QString>

namespace lumarek {

// Two labels that show one text embossed: the light copy 2 px right of and
// below the dark one. Every change goes to both.
class TEmbossedPair {
public:
    TEmbossedPair() = default;
    // The light copy is left out for assistive technology, so the text is read once.
    TEmbossedPair(QLabel* light, QLabel* dark);

    void SetText(const QString& text);
    QString Text() const;
    void SetVisible(bool visible);

private:
    QLabel* light_ = nullptr;
    QLabel* dark_ = nullptr;
};

} // namespace lumarek
