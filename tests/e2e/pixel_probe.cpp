// Counts the pixels of one colour in a picture file (all of it, or a rectangle), for the
// end-to-end tests that look at what is on screen.
//
//   pixel_probe FILE.png #RRGGBB [X Y WIDTH HEIGHT]
#include <QColor>
#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 3 && argc != 7) {
        std::fprintf(stderr, "usage: pixel_probe FILE #RRGGBB [X Y WIDTH HEIGHT]\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    const QColor colour(QString::fromLatin1(argv[2]));
    if (image.isNull() || !colour.isValid()) {
        std::fprintf(stderr, "pixel_probe: cannot read %s or %s\n", argv[1], argv[2]);
        return 2;
    }
    QRect area = image.rect();
    if (argc == 7)
        area = QRect(atoi(argv[3]), atoi(argv[4]), atoi(argv[5]), atoi(argv[6])).intersected(image.rect());
    long count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour.rgb() & 0xFFFFFF);
    std::printf("%ld\n", count);
    return 0;
}
