#pragma once

#include <QAccessible>

namespace lumarek {

// Gives every widget of class W the accessible interface A (made from a W*). The
// factory is installed once, however often this is called.
template <typename W, typename A>
void InstallAccessibleInterface()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
            if (className != QLatin1String(W::staticMetaObject.className())) return nullptr;
            auto* widget = qobject_cast<W*>(object);
            return widget ? new A(widget) : nullptr;
        });
        return true;
    }();
    (void)installed;
}

} // namespace lumarek
