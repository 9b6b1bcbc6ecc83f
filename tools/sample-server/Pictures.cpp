/*
 * Paints small pictures for a kind and a name and returns them as encoded PNG or JPEG bytes. A
 * request passes the checks in render(), then the cache, and only on a miss is the picture drawn
 * and encoded. One table fixes each kind's size and format, and suffix() reads the same table, so
 * file suffix and encoding agree. Colour and text come from the name alone. The cache is changed
 * without a lock, so calls of render() on one object must not overlap.
 */
#include "Pictures.h"

#include <QBuffer>
#include <QColor>
#include <QCryptographicHash>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

namespace {

struct KindInfo
{
    int width;
    int height;
    const char *format;
};

const QHash<QString, KindInfo> &kinds()
{
    // Built once, on the first call, and never changed, so the iterators that callers hold into it
    // stay valid.
    static const QHash<QString, KindInfo> table{
        {QStringLiteral("logo"), {300, 300, "png"}},     {QStringLiteral("icon"), {200, 200, "png"}},
        {QStringLiteral("photo"), {1242, 700, "jpg"}},   {QStringLiteral("thumb"), {350, 350, "jpg"}},
        {QStringLiteral("portrait"), {400, 500, "jpg"}}, {QStringLiteral("cover"), {1242, 700, "jpg"}},
        {QStringLiteral("banner"), {1242, 180, "png"}},  {QStringLiteral("map"), {1242, 500, "png"}},
    };
    return table;
}

QColor colourFor(const QString &name)
{
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5);
    // The first two digest bytes form a number from 0 to 65535, reduced to a hue from 0 to 359:
    // bytes 2 and 0 give 512, hence hue 152. Without the quint8 casts a signed char could make the
    // hue negative.
    const int hue = (quint8(digest.at(0)) * 256 + quint8(digest.at(1))) % 360;
    return QColor::fromHsv(hue, 150, 190);
}

// Splits at hyphens and capitalises each part, so "north-high" gives "North" and "High". Empty
// parts are dropped, so a doubled hyphen adds no blank word.
QStringList words(const QString &name)
{
    QStringList out;
    for (const QString &w : name.split(QLatin1Char('-'), Qt::SkipEmptyParts))
        out << w.left(1).toUpper() + w.mid(1);
    return out;
}

void drawCentredText(QPainter &p, const QRect &area, const QString &text, int pixelSize, bool bold = true)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    p.setFont(font);
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text);
}

QImage draw(const QString &kind, const QString &name, const KindInfo &info)
{
    // Only logos and icons leave their corners unpainted and need an alpha channel; the gradient
    // covers the other kinds completely.
    QImage image(info.width, info.height,
                 kind == QLatin1String("logo") || kind == QLatin1String("icon") ? QImage::Format_ARGB32_Premultiplied
                                                                                : QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it must be filled before shapes are drawn over part
    // of it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = colourFor(name);
    const QRect all = image.rect();
    const QStringList w = words(name);
    QString initials;
    // At most two words count: "north-high-school" gives "NH".
    for (const QString &word : w.mid(0, 2))
        initials += word.left(1);

    if (kind == QLatin1String("logo")) {
        p.setBrush(base);
        p.setPen(QPen(Qt::white, 12));
        // The 12 pixel pen reaches 6 pixels outside the ellipse, so the inset of 8 keeps the ring
        // within the image.
        p.drawEllipse(all.adjusted(8, 8, -8, -8));
        p.setPen(Qt::white);
        drawCentredText(p, all, initials, 120);
    } else if (kind == QLatin1String("icon")) {
        p.setBrush(base);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(all.adjusted(6, 6, -6, -6), 36, 36);
        p.setPen(Qt::white);
        drawCentredText(p, all, initials, 80);
    } else {
        QLinearGradient gradient(all.topLeft(), all.bottomRight());
        gradient.setColorAt(0, base.lighter(130));
        gradient.setColorAt(1, base.darker(160));
        p.fillRect(all, gradient);
        p.setPen(QColor(255, 255, 255, 60));
        if (kind == QLatin1String("map")) {
            for (int x = 0; x < info.width; x += 80)
                p.drawLine(x, 0, x, info.height);
            for (int y = 0; y < info.height; y += 80)
                p.drawLine(0, y, info.width, y);
            p.setBrush(QColor(200, 30, 30));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPoint(info.width / 2, info.height / 2 - 20), 30, 30);
        } else if (kind == QLatin1String("portrait")) {
            p.setBrush(QColor(255, 255, 255, 170));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPoint(info.width / 2, 170), 90, 90);
            // The body starts below the head, which ends at 260, and runs down to 540, past the
            // 500 pixel height, so the image edge cuts it off.
            p.drawRoundedRect(QRect(info.width / 2 - 150, 280, 300, 260), 120, 120);
        } else if (kind == QLatin1String("cover")) {
            QPainterPath play;
            const QPoint c = all.center();
            play.moveTo(c.x() - 60, c.y() - 80);
            play.lineTo(c.x() + 90, c.y());
            play.lineTo(c.x() - 60, c.y() + 80);
            play.closeSubpath();
            p.fillPath(play, QColor(255, 255, 255, 200));
        }
        // The map and portrait branches leave the painter with no pen, and text drawn that way
        // would not show.
        p.setPen(Qt::white);
        const QRect label = kind == QLatin1String("portrait") ? QRect(0, 400, info.width, 100)
                            : kind == QLatin1String("map")    ? QRect(0, info.height - 120, info.width, 100)
                                                              : all.adjusted(20, 20, -20, -20);
        const int size = kind == QLatin1String("banner")     ? 70
                         : kind == QLatin1String("thumb")    ? 44
                         : kind == QLatin1String("portrait") ? 38
                                                             : 64;
        drawCentredText(p, label, w.join(QLatin1Char(' ')), size);
    }
    p.end();
    return image;
}

} // namespace

bool Pictures::isValidName(const QString &name)
{
    // The first character must be a lower-case letter or a digit; up to 63 more may follow,
    // hyphens included. An empty name, a slash, a dot or a capital fails.
    static const QRegularExpression pattern(QStringLiteral("^[a-z0-9][a-z0-9-]{0,63}$"));
    return pattern.match(name).hasMatch();
}

QString Pictures::suffix(const QString &kind)
{
    const auto it = kinds().constFind(kind);
    return it == kinds().cend() ? QString() : QString::fromLatin1(it->format);
}

Pictures::Image Pictures::render(const QString &kind, const QString &name)
{
    const auto info = kinds().constFind(kind);
    if (info == kinds().cend() || !isValidName(name))
        return {};
    // Neither part can contain a slash, so two different pairs never share a key.
    const QString key = kind + QLatin1Char('/') + name;
    const auto cached = m_cache.constFind(key);
    if (cached != m_cache.cend())
        return *cached;

    const QImage image = draw(kind, name, *info);
    Image out;
    // The buffer writes straight into out.bytes, so out has to be declared first and outlive it.
    QBuffer buffer(&out.bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool jpeg = qstrcmp(info->format, "jpg") == 0;
    image.save(&buffer, jpeg ? "JPEG" : "PNG", jpeg ? 80 : -1);
    out.mimeType = jpeg ? "image/jpeg" : "image/png";
    // Bounds memory by dropping everything at once: the cache grows to 501 entries, and the next
    // miss empties it and stores one. Callers hold their own copies, so theirs are unaffected.
    if (m_cache.size() > 500)
        m_cache.clear();
    m_cache.insert(key, out);
    return out;
}
