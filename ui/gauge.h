#pragma once

// The pie gauge of the score.

#include <QString>
#include <QWidget>

namespace lumarek {

// A pie gauge: the share of its range reached by its progress, as a sector
// from twelve o'clock clockwise, with the per cent written in inverted colours.
class TGauge : public QWidget {
    Q_OBJECT
public:
    explicit TGauge(QWidget* parent);

    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    int Progress() const { return progress_; }
    // Sets the range and the progress; the progress is kept within the range.
    void SetValues(int minimum, int maximum, int progress);
    // 100 × (progress − minimum) ÷ (maximum − minimum), truncated; 0 for an empty range.
    int PercentDone() const;
    QString PercentText() const;

    // Exposes gauges to assistive technology as a progress bar with a value.
    static void InstallAccessibility();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int minimum_ = 0;
    int maximum_ = 100;
    int progress_ = 0;
};

} // namespace lumarek
