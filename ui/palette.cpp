/*
 * Resolves the layout's colour descriptions to Qt colours and builds the fixed light palette.
 * LayoutColour reads system colours from the palette the caller passes, going through ThreeDLight
 * for the 3-D light one. Nothing here keeps state; SetTextColour changes the widget it is given.
 */
#include "palette.h"

namespace lumarek {

QColor LayoutColour(const layout::TColour& colour, const QPalette& palette)
{
    switch (colour.System) {
    case layout::TSystemColour::ButtonFace:
        return palette.color(QPalette::Button);
    case layout::TSystemColour::ThreeDLight:
        return ThreeDLight(palette);
    case layout::TSystemColour::WindowText:
        return palette.color(QPalette::WindowText);
    case layout::TSystemColour::None:
        // None marks a fixed colour, so control leaves the switch for the return built from R, G
        // and B.
        break;
    }
    return {colour.R, colour.G, colour.B};
}

QPalette ClassicPalette()
{
    struct Role {
        QPalette::ColorRole role;
        QRgb colour;
    };
    // The entries carry no alpha byte; QColor::fromRgb ignores it and makes each colour opaque.
    static constexpr Role kRoles[] = {
        {QPalette::Window, 0xECE9D8},        {QPalette::Button, 0xECE9D8},      {QPalette::Midlight, 0xF1EFE2},
        {QPalette::Light, 0xFFFFFF},         {QPalette::Dark, 0xACA899},        {QPalette::Shadow, 0x716F64},
        {QPalette::Mid, 0xD8D2BD},           {QPalette::WindowText, 0x000000},  {QPalette::Text, 0x000000},
        {QPalette::ButtonText, 0x000000},    {QPalette::BrightText, 0xFFFFFF},  {QPalette::Base, 0xFFFFFF},
        {QPalette::AlternateBase, 0xF7F6EF}, {QPalette::Highlight, 0x316AC5},   {QPalette::HighlightedText, 0xFFFFFF},
        {QPalette::ToolTipBase, 0xFFFFE1},   {QPalette::ToolTipText, 0x000000}, {QPalette::PlaceholderText, 0x808080},
        {QPalette::Link, 0x0000FF},          {QPalette::LinkVisited, 0x800080},
    };
    QPalette palette;
    // QPalette::All covers the disabled group too, so the greyed texts must be set after this loop
    // or it would overwrite them.
    for (const Role& r : kRoles) palette.setColor(QPalette::All, r.role, QColor::fromRgb(r.colour));
    // Greyed texts of disabled controls.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, QColor::fromRgb(0xACA899));
    }
    return palette;
}

QColor ThreeDLight(const QPalette& palette)
{
    const QColor face = palette.color(QPalette::Button);
    const QColor midlight = palette.color(QPalette::Midlight);
    // In the classic palette the face has lightness (236 + 216) / 2 = 226 and the mid-light about
    // 233, so the mid-light is returned.
    if (midlight.lightness() > face.lightness()) return midlight;
    // Styles that shade their mid-light below the face: halfway to the highlight.
    const QColor light = palette.color(QPalette::Light);
    // Each channel is averaged by integer division: red 236 and 255 give 245.
    return QColor((face.red() + light.red()) / 2, (face.green() + light.green()) / 2, (face.blue() + light.blue()) / 2);
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    // A disabled control keeps the greyed text.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(group, role, colour);
        }
    }
    widget->setPalette(palette);
}

// TShape takes its hatched path for this style, but draws the lines itself and uses only the
// brush's colour.
QBrush HatchBrush(const QColor& colour) { return QBrush(colour, Qt::CrossPattern); }

} // namespace lumarek
