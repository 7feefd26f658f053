#include "embossed_pair.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace lumarek {

namespace {

const char* const kShadowProperty = "lumarekEmbossShadow";

// The light copy of an embossed text: there for the eye only.
class TShadowAccessible : public QAccessibleWidget {
public:
    explicit TShadowAccessible(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface* ShadowAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("QLabel") && object->property(kShadowProperty).toBool()) {
        return new TShadowAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

} // namespace

TEmbossedPair::TEmbossedPair(QLabel* light, QLabel* dark) : light_(light), dark_(dark)
{
    static const bool installed = [] {
        QAccessible::installFactory(ShadowAccessible);
        return true;
    }();
    (void)installed;
    light_->setProperty(kShadowProperty, true);
    // An interface made for the label before it was marked (while assistive
    // technology was already listening) is dropped, so the next one is ours.
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(light_);
    if (existing && !dynamic_cast<TShadowAccessible*>(existing)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
    }
}

void TEmbossedPair::SetText(const QString& text)
{
    for (QLabel* label : {light_, dark_}) {
        label->setText(text);
        label->resize(label->sizeHint());
    }
}

QString TEmbossedPair::Text() const { return dark_->text(); }

void TEmbossedPair::SetVisible(bool visible)
{
    light_->setVisible(visible);
    dark_->setVisible(visible);
}

} // namespace lumarek
