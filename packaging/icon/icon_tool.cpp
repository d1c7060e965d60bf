// Build-time helper for the program's icon: scales the pixel design to the
// other sizes a desktop asks for without blurring it, writes the Windows icon
// file, and checks that the files made earlier still match the design.
//
//   icon_tool scale SRC.png SIZE OUT.png      nearest-neighbour scale
//   icon_tool ico SRC.png OUT.ico SIZE...     Windows icon with these sizes
//   icon_tool check-scaled SRC.png SIZE FILE.png
//   icon_tool check-ico SRC.png FILE.ico SIZE...
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "icon_tool: %s\n", qPrintable(message));
    return 1;
}

bool load(const QString& path, QImage& image, QString& error) {
    QImageReader reader(path);
    image = reader.read();
    if (image.isNull()) {
        error = path + ": " + reader.errorString();
        return false;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    return true;
}

QImage scaled(const QImage& src, int size) {
    // FastTransformation samples the nearest source pixel: every pixel of the
    // result is a pixel of the design, no new in-between colours.
    return src.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation).convertToFormat(QImage::Format_ARGB32);
}

bool parseSize(const QString& text, int& size) {
    bool ok = false;
    size = text.toInt(&ok);
    return ok && size > 0 && size <= 256;
}

void putU16(QByteArray& out, std::uint16_t v) {
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>(v >> 8));
}

void putU32(QByteArray& out, std::uint32_t v) {
    putU16(out, static_cast<std::uint16_t>(v & 0xffff));
    putU16(out, static_cast<std::uint16_t>(v >> 16));
}

// One icon image as Windows has read it since the first versions: a 32-bit
// BGRA bitmap, bottom row first, followed by a 1-bit transparency mask. PNG
// entries would be smaller but older resource compilers and loaders refuse
// them below 256 pixels.
QByteArray dibEntry(const QImage& img) {
    const int w = img.width();
    const int h = img.height();
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray out;
    putU32(out, 40);  // header size
    putU32(out, static_cast<std::uint32_t>(w));
    putU32(out, static_cast<std::uint32_t>(2 * h));  // colour rows + mask rows
    putU16(out, 1);                                  // planes
    putU16(out, 32);                                 // bits per pixel
    putU32(out, 0);                                  // no compression
    putU32(out, static_cast<std::uint32_t>(w * h * 4 + maskStride * h));
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const QRgb p = img.pixel(x, y);
            out.append(static_cast<char>(qBlue(p)));
            out.append(static_cast<char>(qGreen(p)));
            out.append(static_cast<char>(qRed(p)));
            out.append(static_cast<char>(qAlpha(p)));
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < w; ++x) {
            if (qAlpha(img.pixel(x, y)) == 0) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    return out;
}

QByteArray icoFile(const QList<QImage>& images) {
    QByteArray dir;
    QByteArray data;
    putU16(dir, 0);
    putU16(dir, 1);  // icon, not cursor
    putU16(dir, static_cast<std::uint16_t>(images.size()));
    const auto firstOffset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (const QImage& img : images) {
        const QByteArray entry = dibEntry(img);
        dir.append(static_cast<char>(img.width() & 0xff));  // 0 means 256
        dir.append(static_cast<char>(img.height() & 0xff));
        dir.append('\0');  // no palette
        dir.append('\0');
        putU16(dir, 1);
        putU16(dir, 32);
        putU32(dir, static_cast<std::uint32_t>(entry.size()));
        putU32(dir, firstOffset + static_cast<std::uint32_t>(data.size()));
        data.append(entry);
    }
    return dir + data;
}

// Fully transparent pixels compare equal whatever colour they carry.
bool samePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAlpha(p) == 0 && qAlpha(q) == 0) continue;
            if (p != q) return false;
        }
    }
    return true;
}

int scaleCommand(const QStringList& args) {
    int size = 0;
    if (args.size() != 3 || !parseSize(args[1], size)) return fail("usage: scale SRC.png SIZE OUT.png");
    QImage src;
    QString error;
    if (!load(args[0], src, error)) return fail(error);
    if (!scaled(src, size).save(args[2], "PNG")) return fail("cannot write " + args[2]);
    return 0;
}

bool parseSizes(const QStringList& args, qsizetype from, QList<int>& sizes) {
    for (qsizetype i = from; i < args.size(); ++i) {
        int size = 0;
        if (!parseSize(args[i], size)) return false;
        sizes.append(size);
    }
    return !sizes.isEmpty();
}

int icoCommand(const QStringList& args) {
    QList<int> sizes;
    if (args.size() < 3 || !parseSizes(args, 2, sizes)) return fail("usage: ico SRC.png OUT.ico SIZE...");
    QImage src;
    QString error;
    if (!load(args[0], src, error)) return fail(error);
    QList<QImage> images;
    for (int size : sizes) images.append(scaled(src, size));
    QFile out(args[1]);
    if (!out.open(QIODevice::WriteOnly) || out.write(icoFile(images)) < 0 || !out.flush())
        return fail("cannot write " + args[1]);
    return 0;
}

int checkScaledCommand(const QStringList& args) {
    int size = 0;
    if (args.size() != 3 || !parseSize(args[1], size)) return fail("usage: check-scaled SRC.png SIZE FILE.png");
    QImage src;
    QImage img;
    QString error;
    if (!load(args[0], src, error) || !load(args[2], img, error)) return fail(error);
    if (img.width() != size || img.height() != size)
        return fail(QString("%1 is %2x%3, not %4x%4").arg(args[2]).arg(img.width()).arg(img.height()).arg(size));
    QSet<QRgb> design;
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) design.insert(src.pixel(x, y));
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (!design.contains(img.pixel(x, y)))
                return fail(QString("%1: pixel (%2,%3) is #%4, a colour the design does not have")
                                .arg(args[2])
                                .arg(x)
                                .arg(y)
                                .arg(img.pixel(x, y), 8, 16, QChar('0')));
        }
    }
    return 0;
}

int checkIcoCommand(const QStringList& args) {
    QList<int> sizes;
    if (args.size() < 3 || !parseSizes(args, 2, sizes)) return fail("usage: check-ico SRC.png FILE.ico SIZE...");
    QImage src;
    QString error;
    if (!load(args[0], src, error)) return fail(error);
    QImageReader reader(args[1], "ico");
    if (reader.imageCount() != sizes.size())
        return fail(QString("%1 holds %2 images, expected %3").arg(args[1]).arg(reader.imageCount()).arg(sizes.size()));
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        if (!reader.jumpToImage(static_cast<int>(i)))
            return fail(QString("%1: cannot read image %2").arg(args[1]).arg(i));
        const QImage img = reader.read().convertToFormat(QImage::Format_ARGB32);
        if (!samePixels(img, scaled(src, sizes[i])))
            return fail(QString("%1: the %2-pixel image differs from %3; run the "
                                "kestrova-update-ico target and commit the result")
                            .arg(args[1])
                            .arg(sizes[i])
                            .arg(args[0]));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // An application object lets the image reader find the ICO plugin.
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) return fail("usage: icon_tool scale|ico|check-scaled|check-ico ...");
    const QString command = args.takeFirst();
    if (command == "scale") return scaleCommand(args);
    if (command == "ico") return icoCommand(args);
    if (command == "check-scaled") return checkScaledCommand(args);
    if (command == "check-ico") return checkIcoCommand(args);
    return fail("unknown command " + command);
}
