#pragma once

// The windows' fonts: the classic faces with a stand-in behind them.

#include "layout.h"

#include <QFont>
#include <QString>

#include <string_view>

namespace lumarek {

// The family that stands in for "MS Sans Serif" and "Arial" wherever they are
// missing: Liberation Sans, which has Arial's widths, the ones the layout is
// measured with. Both windows and the certificate ask for it behind their own.
inline constexpr char kStandInFamily[] = "Liberation Sans";

// The given family with the stand-in behind it.
QFont WithStandIn(QFont font);

// A font of the given family, with the stand-in behind it, `pixels` high.
QFont ClassicFont(const QString& family, int pixels, bool bold = false, bool italic = false, bool underline = false);

// A text of the windows' layout (UTF-8).
QString LayoutText(std::string_view text);

// A font of the windows' layout, with its stand-in where the classic face is missing.
QFont LayoutFont(const layout::TFont& font);

} // namespace lumarek
