// Draws Lumarek's pictures and writes them as PNG files.
//
// Usage: lumarek_draw_pictures <output directory>
//
// Every picture is drawn here with QPainter; nothing is loaded from disk and
// no font is used, so the output is the same on every machine.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRectF>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Small deterministic pseudo-random generator, so that every run draws the
// very same pixels.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : state_(seed) {}
    double next() // in [0, 1)
    {
        state_ = state_ * 1664525u + 1013904223u;
        return double(state_ >> 8) / double(1u << 24);
    }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t state_;
};

// A picture designed on a `w` × `h` grid, drawn by `paint` at `scale` times that
// size, smoothed, on a transparent layer.
QImage drawOnGrid(int w, int h, int scale, void (*paint)(QPainter&))
{
    QImage layer(w * scale, h * scale, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    paint(p);
    p.end();
    return layer;
}

// Sets `outline` as the pen and, as the brush, a shade that runs from `first` at
// `from` to `last` at `to`.
void outlineAndShade(QPainter& p, const QPen& outline, QPointF from, const QColor& first, QPointF to,
                     const QColor& last)
{
    QLinearGradient shade(from, to);
    shade.setColorAt(0.0, first);
    shade.setColorAt(1.0, last);
    p.setPen(outline);
    p.setBrush(shade);
}

// ---------------------------------------------------------------- logo ----

// The logo, designed on an 82 × 72 grid.
void paintLogo(QPainter& p)
{
    // The tray, seen from above at an angle: a parallelogram with some depth.
    const QPointF tFrontLeft(3, 58), tFrontRight(57, 68), tBackRight(79, 50), tBackLeft(26, 42);
    const QPointF depth(0, 3.5);

    // Side walls of the tray (the thickness of the case).
    QPolygonF front{tFrontLeft, tFrontRight, tFrontRight + depth, tFrontLeft + depth};
    QPolygonF side{tFrontRight, tBackRight, tBackRight + depth, tFrontRight + depth};
    p.setPen(QPen(QColor(70, 74, 92), 0.8));
    p.setBrush(QColor(128, 132, 150));
    p.drawPolygon(front);
    p.setBrush(QColor(98, 102, 122));
    p.drawPolygon(side);

    // The lid, swung up from the back edge of the tray. It is pale, clear
    // plastic; the back wall shows through it a little.
    const QPointF lTopLeft(31, 10), lTopRight(79, 18);
    QPolygonF lid{tBackLeft, tBackRight, lTopRight, lTopLeft};
    outlineAndShade(p, QPen(QColor(92, 104, 128), 1.0), lTopLeft, QColor(246, 250, 255), tBackRight,
                    QColor(200, 214, 230));
    p.drawPolygon(lid);

    // The navy insert held inside the right half of the lid.
    auto onLid = [&](double u, double v) { // u across, v from hinge to top
        const QPointF bottom = tBackLeft + (tBackRight - tBackLeft) * u;
        const QPointF top = lTopLeft + (lTopRight - lTopLeft) * u;
        return bottom + (top - bottom) * v;
    };
    QPolygonF insert{onLid(0.50, 0.10), onLid(0.93, 0.10), onLid(0.93, 0.90), onLid(0.50, 0.90)};
    p.setPen(QPen(QColor(10, 16, 60), 0.8));
    p.setBrush(QColor(24, 36, 104));
    p.drawPolygon(insert);
    // A few light lines of print on the insert.
    p.setPen(QPen(QColor(150, 166, 220), 1.0));
    for (double v : {0.68, 0.55}) p.drawLine(onLid(0.58, v), onLid(0.84, v));
    // Reflection across the lid.
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.6));
    p.drawLine(onLid(0.08, 0.30), onLid(0.32, 0.85));
    p.drawLine(onLid(0.16, 0.25), onLid(0.30, 0.55));

    // The tray floor.
    QPolygonF tray{tFrontLeft, tFrontRight, tBackRight, tBackLeft};
    outlineAndShade(p, QPen(QColor(70, 74, 92), 1.0), tBackLeft, QColor(176, 182, 200), tFrontRight,
                    QColor(218, 222, 234));
    p.drawPolygon(tray);

    // The disc: a salmon-pink ellipse lying in the tray, with its hole.
    p.save();
    p.translate(41, 55);
    p.rotate(12);
    p.scale(1.0, 0.42);
    QRadialGradient discShade(QPointF(-6, -8), 26);
    discShade.setColorAt(0.0, QColor(255, 200, 186));
    discShade.setColorAt(0.6, QColor(250, 150, 130));
    discShade.setColorAt(1.0, QColor(214, 106, 92));
    p.setPen(QPen(QColor(150, 64, 56), 1.2));
    p.setBrush(discShade);
    p.drawEllipse(QPointF(0, 0), 22, 22);
    p.setPen(QPen(QColor(255, 226, 214), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-15, -15, 30, 30), 100 * 16, 70 * 16);
    p.setPen(QPen(QColor(150, 64, 56), 1.2));
    p.setBrush(QColor(200, 204, 218));
    p.drawEllipse(QPointF(0, 0), 5, 5);
    p.restore();
}

// --------------------------------------------------------------- start ----

// The START picture, on a 17 × 16 grid.
void paintStart(QPainter& p)
{
    const QPointF centre(8.5, 8.0);
    const double radius = 6.35;
    QRadialGradient shade(centre, radius, QPointF(6.2, 5.6));
    shade.setColorAt(0.0, QColor(255, 255, 250));
    shade.setColorAt(0.25, QColor(214, 208, 190));
    shade.setColorAt(0.75, QColor(150, 144, 126));
    shade.setColorAt(1.0, QColor(96, 92, 80));
    p.setPen(QPen(QColor(84, 80, 70), 0.6));
    p.setBrush(shade);
    p.drawEllipse(centre, radius, radius);
}

// ---------------------------------------------------------------- icon ----

// The icon is designed on a 32 × 32 grid and painted at any size by scaling
// the painter, so every size is drawn, not resampled.
QImage drawIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // Flat colours from the classic 16-colour palette; the small sizes stay
    // crisp, the large ones get smooth edges.
    p.setRenderHint(QPainter::Antialiasing, size > 32);
    p.scale(size / 32.0, size / 32.0);

    const QColor blue(0, 0, 255), navy(0, 0, 128), darkRed(128, 0, 0), red(255, 0, 0), black(0, 0, 0);

    // The letter F.
    QPainterPath f;
    f.moveTo(2, 4);
    f.lineTo(15, 4);
    f.lineTo(15, 8);
    f.lineTo(7, 8);
    f.lineTo(7, 14);
    f.lineTo(13, 14);
    f.lineTo(13, 18);
    f.lineTo(7, 18);
    f.lineTo(7, 28);
    f.lineTo(2, 28);
    f.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(navy);
    p.drawPath(f.translated(1, 1));
    p.setBrush(blue);
    p.drawPath(f);

    // The arrow rising from the ball to the upper right.
    const QPointF from(22, 21), tip(30, 3);
    p.setPen(QPen(black, 1.6, Qt::SolidLine, Qt::FlatCap));
    const QPointF dir = (tip - from) / std::hypot(tip.x() - from.x(), tip.y() - from.y());
    const QPointF normal(-dir.y(), dir.x());
    p.drawLine(from, tip - dir * 4.0);
    p.setPen(Qt::NoPen);
    p.setBrush(black);
    p.drawPolygon(QPolygonF{tip, tip - dir * 6.0 + normal * 2.8, tip - dir * 6.0 - normal * 2.8});

    // The ball; at the smallest size a black rim would leave no red inside.
    if (size > 16)
        p.setPen(QPen(black, 1.0));
    else
        p.setPen(Qt::NoPen);
    p.setBrush(darkRed);
    p.drawEllipse(QRectF(17, 19, 11, 11));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawRect(QRectF(19.5, 21.5, 2.5, 2.5));
    p.end();
    return img;
}

// --------------------------------------------------------- certificate ----

QColor grey(int v, int alpha = 255) { return QColor(v, v, v, alpha); }

// One hand-lettered letter: strokes given in a unit box, mapped into the box
// on the certificate with a little wobble, so it looks drawn by hand.
struct Stroke {
    std::vector<QPointF> points; // polyline, or cubic segments when curved
    bool curved = false;
};

QPainterPath letterPath(const std::vector<Stroke>& strokes, const QRectF& box, Lcg& rng)
{
    auto map = [&](QPointF u) {
        return QPointF(box.left() + u.x() * box.width() + rng.range(-0.5, 0.5),
                       box.top() + u.y() * box.height() + rng.range(-0.5, 0.5));
    };
    QPainterPath path;
    for (const Stroke& s : strokes) {
        path.moveTo(map(s.points.front()));
        if (s.curved) {
            for (std::size_t i = 1; i + 2 < s.points.size(); i += 3)
                path.cubicTo(map(s.points[i]), map(s.points[i + 1]), map(s.points[i + 2]));
        } else {
            for (std::size_t i = 1; i < s.points.size(); ++i) path.lineTo(map(s.points[i]));
        }
    }
    return path;
}

void drawDyplom(QPainter& p)
{
    // Letters in unit boxes (0..1 across and down).
    const std::vector<Stroke> D{{{{0, 0}, {0, 1}}}, {{{0, 0}, {1.25, -0.02}, {1.25, 1.02}, {0, 1}}, true}};
    const std::vector<Stroke> Y{{{{0, 0}, {0.5, 0.5}, {1, 0}}}, {{{0.5, 0.5}, {0.5, 1}}}};
    const std::vector<Stroke> P{{{{0, 1}, {0, 0}}}, {{{0, 0}, {1.3, 0}, {1.3, 0.55}, {0, 0.55}}, true}};
    const std::vector<Stroke> L{{{{0, 0}, {0, 1}, {1, 1}}}};
    const std::vector<Stroke> O{{{{0.5, 0}, {1.17, 0}, {1.17, 1}, {0.5, 1}, {-0.17, 1}, {-0.17, 0}, {0.5, 0}}, true}};
    const std::vector<Stroke> M{{{{0, 1}, {0.06, 0}, {0.5, 0.72}, {0.94, 0}, {1, 1}}}};

    struct Placed {
        const std::vector<Stroke>* strokes;
        double width;
    };
    const Placed word[] = {{&D, 19}, {&Y, 22}, {&P, 17}, {&L, 16}, {&O, 23}, {&M, 26}};

    const double pen = 5.0;
    const double left = 44.0, right = 186.0, top = 49.0, bottom = 87.0;
    double lettersWidth = 0;
    for (const Placed& pl : word) lettersWidth += pl.width;
    const double gap = (right - left - lettersWidth) / 5.0;

    Lcg rng(20240611u);
    QPainterPath all;
    double x = left;
    for (const Placed& pl : word) {
        // The pen is round, so the stroke centre line stays half a pen inside.
        const QRectF box(x + pen / 2, top + pen / 2, pl.width - pen, bottom - top - pen);
        all.addPath(letterPath(*pl.strokes, box, rng));
        x += pl.width + gap;
    }
    const QPen letterPen(Qt::white, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.save();
    p.setBrush(Qt::NoBrush);
    // A soft shadow makes the white letters stand out from the light drips.
    p.setPen(QPen(grey(110, 110), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(all.translated(1.2, 1.4));
    p.setPen(letterPen);
    p.drawPath(all);
    p.restore();
}

QPainterPath bellJar(double left, double right, double bottom, double top)
{
    const double w = right - left;
    QPainterPath path;
    path.moveTo(left, bottom);
    path.lineTo(left, top + w * 0.45);
    path.cubicTo(left, top - w * 0.02, right, top - w * 0.02, right, top + w * 0.45);
    path.lineTo(right, bottom);
    return path;
}

void drawGlass(QPainter& p, double left, double right, double bottom, double top)
{
    const double w = right - left;
    const QPainterPath jar = bellJar(left, right, bottom, top);
    const double knobR = w * 0.07;
    const QPointF knob((left + right) / 2, top + w * 0.11 - knobR);

    // Faint glass body.
    QLinearGradient body(left, 0, right, 0);
    body.setColorAt(0.0, grey(255, 70));
    body.setColorAt(0.35, grey(255, 20));
    body.setColorAt(1.0, grey(255, 55));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    QPainterPath closed = jar;
    closed.closeSubpath();
    p.drawPath(closed);

    // Outline with a lit edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grey(96), 1.4));
    p.drawPath(jar);
    p.setPen(QPen(grey(250, 220), 1.0));
    p.drawPath(jar.translated(1.2, 0.8));

    // Knob on top.
    p.setPen(QPen(grey(96), 1.2));
    p.setBrush(grey(226, 200));
    p.drawEllipse(knob, knobR, knobR);

    // Highlight strip down the left side.
    QPainterPath shine;
    shine.moveTo(left + w * 0.14, bottom - 6);
    shine.lineTo(left + w * 0.14, top + w * 0.45);
    shine.quadTo(left + w * 0.16, top + w * 0.18, left + w * 0.34, top + w * 0.09);
    p.setPen(QPen(grey(255, 200), w * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(shine);

    // The bottom rim.
    p.setPen(QPen(grey(96), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(left, bottom - w * 0.06, w, w * 0.12), 180 * 16, 180 * 16);
}

void drawApparatus(QPainter& p)
{
    const double cx = 333;

    // Round base plate: a flat disc with a visible edge.
    const QRectF plateTop(cx - 56, 142, 112, 16);
    p.setPen(QPen(grey(60), 1.0));
    p.setBrush(grey(88));
    p.drawEllipse(plateTop.translated(0, 4));
    p.drawRect(QRectF(plateTop.left(), plateTop.center().y(), plateTop.width(), 4));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(plateTop.left() + 0.6, plateTop.center().y() - 1, plateTop.width() - 1.2, 5));
    outlineAndShade(p, QPen(grey(70), 1.0), plateTop.topLeft(), grey(176), plateTop.bottomRight(), grey(124));
    p.drawEllipse(plateTop);

    // The short cylindrical weight.
    const double wl = cx - 11, wr = cx + 11, wTop = 128, wBottom = 149;
    QLinearGradient metal(wl, 0, wr, 0);
    metal.setColorAt(0.0, grey(70));
    metal.setColorAt(0.3, grey(150));
    metal.setColorAt(1.0, grey(50));
    p.setPen(QPen(grey(40), 1.0));
    p.setBrush(metal);
    QPainterPath cylinder;
    cylinder.moveTo(wl, wTop);
    cylinder.lineTo(wl, wBottom);
    cylinder.arcTo(QRectF(wl, wBottom - 3, wr - wl, 6), 180, 180);
    cylinder.lineTo(wr, wTop);
    cylinder.closeSubpath();
    p.drawPath(cylinder);
    p.setBrush(grey(168));
    p.drawEllipse(QRectF(wl, wTop - 3, wr - wl, 6));

    // The smaller jar over the weight, then the large jar over everything.
    drawGlass(p, cx - 25, cx + 25, 150, 88);
    drawGlass(p, cx - 44, cx + 44, 150, 26);
}

void drawDrips(QPainter& p, int width)
{
    const QColor band = grey(222);
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    // Top band with an uneven lower edge.
    Lcg rng(77u);
    QPainterPath edge;
    edge.moveTo(0, 0);
    edge.lineTo(width, 0);
    edge.lineTo(width, 18);
    for (double x = width; x > 0; x -= 9) edge.lineTo(x, rng.range(16, 22));
    edge.lineTo(0, 20);
    edge.closeSubpath();
    p.drawPath(edge);

    // Drips: each a narrow run widening into a rounded drop, some long, most
    // short; the longest reach about a third of the height.
    double x = 8;
    while (x < width - 8) {
        const double w = rng.range(3.0, 9.0);
        const double r = rng.next();
        const double length = r < 0.3 ? rng.range(50, 74) : r < 0.65 ? rng.range(24, 48) : rng.range(5, 20);
        const double y0 = 16;
        const double yEnd = y0 + length;
        QPainterPath drip;
        drip.moveTo(x - w * 0.9, y0);
        drip.cubicTo(x - w * 0.35, y0 + 4, x - w * 0.35, yEnd - w * 0.8, x - w * 0.48, yEnd - w * 0.3);
        drip.cubicTo(x - w * 0.5, yEnd + w * 0.35, x + w * 0.5, yEnd + w * 0.35, x + w * 0.48, yEnd - w * 0.3);
        drip.cubicTo(x + w * 0.35, yEnd - w * 0.8, x + w * 0.35, y0 + 4, x + w * 0.9, y0);
        drip.closeSubpath();
        QLinearGradient fade(0, y0, 0, yEnd + w);
        fade.setColorAt(0.0, band);
        fade.setColorAt(1.0, grey(208));
        p.setBrush(fade);
        p.drawPath(drip);
        x += w + rng.range(4, 15);
    }
}

// The certificate picture is designed on a 401 × 269 grid and drawn at the size
// it has on paper: it fills half the width and a quarter of the height of an A4
// or Letter page, and at these pixels it reaches the paper at 300 pixels per inch
// or more on both (A4: 323 × 307, Letter: 315 × 326).
constexpr int kCertificateWidth = 1337;
constexpr int kCertificateHeight = 897;

QImage drawCertificate()
{
    const int w = 401, h = 269;
    QImage img(kCertificateWidth, kCertificateHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(kCertificateWidth) / w, double(kCertificateHeight) / h);

    QLinearGradient field(0, 0, 0, h);
    field.setColorAt(0.0, grey(0x9F));
    field.setColorAt(1.0, grey(0xC8));
    p.fillRect(QRectF(0, 0, w, h), field);

    drawDrips(p, w);
    drawApparatus(p);
    drawDyplom(p);

    // Frame: a mid-grey border two grid pixels wide and a white line just inside it.
    p.setRenderHint(QPainter::Antialiasing, false);
    const auto ring = [&](double inset, double width, const QColor& colour) {
        const QRectF outer(inset, inset, w - 2 * inset, h - 2 * inset);
        p.fillRect(QRectF(outer.left(), outer.top(), outer.width(), width), colour);
        p.fillRect(QRectF(outer.left(), outer.bottom() - width, outer.width(), width), colour);
        p.fillRect(QRectF(outer.left(), outer.top(), width, outer.height()), colour);
        p.fillRect(QRectF(outer.right() - width, outer.top(), width, outer.height()), colour);
    };
    ring(0, 2, grey(0x80));
    ring(4, 1, Qt::white);
    p.end();
    return img.convertToFormat(QImage::Format_Grayscale8);
}

bool save(const QImage& img, const QDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists()) {
        std::fprintf(stderr, "no such directory: %s\n", argv[1]);
        return 2;
    }
    bool ok = true;
    // The pictures shown on screen come at 1×, 2× and 4× (the "@2x" and "@4x"
    // files), so a scaled screen gets a drawing made for it, up to a classroom
    // board's four device pixels a pixel of the window. They are transparent where the
    // drawing does not reach and partly so along its smoothed edges, so that
    // whatever lies beneath shows through; the PNG files keep the alpha channel
    // (unpremultiplied, as PNG has it).
    for (const int scale : {1, 2, 4}) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        ok &= save(drawOnGrid(82, 72, scale, paintLogo), dir, "logo" + suffix + ".png");
        ok &= save(drawOnGrid(17, 16, scale, paintStart), dir, "start" + suffix + ".png");
    }
    const QImage icon32 = drawIcon(32);
    ok &= save(icon32, dir, "icon.png");
    ok &= save(drawIcon(64), dir, "icon@2x.png");
    ok &= save(icon32, dir, "icon-32.png");
    ok &= save(drawIcon(16), dir, "icon-16.png");
    ok &= save(drawIcon(48), dir, "icon-48.png");
    ok &= save(drawIcon(128), dir, "icon-128.png");
    ok &= save(drawCertificate(), dir, "certificate.png");
    return ok ? 0 : 1;
}
