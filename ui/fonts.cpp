/*
 * LayoutFont decodes the family name through LayoutText, then ClassicFont sets size and style and
 * finishes with WithStandIn.
 */
#include "fonts.h"

#include <QStringList>

namespace lumarek {

QFont WithStandIn(QFont font)
{
    // Replaces the whole family list, so any further fallbacks the font carried are dropped.
    font.setFamilies({font.family(), QLatin1String(kStandInFamily)});
    return font;
}

QFont ClassicFont(const QString& family, int pixels, bool bold, bool italic, bool underline)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return WithStandIn(font);
}

QString LayoutText(std::string_view text)
{
    // The length is passed because a string_view need not be null-terminated.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont LayoutFont(const layout::TFont& font)
{
    return ClassicFont(LayoutText(font.Family), font.Pixels, font.Bold, font.Italic, font.Underline);
}

} // namespace lumarek
