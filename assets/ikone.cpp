// Build step: one size of the program's icon, scaled from the one source picture.
//   ventrel_ikone <source.png> <target.png> <pixels>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("usage: ventrel_ikone <source.png> <target.png> <pixels>\n", stderr);
        return 2;
    }
    const QImage quelle(QString::fromLocal8Bit(argv[1]));
    const int groesse = QString::fromLocal8Bit(argv[3]).toInt();
    if (quelle.isNull() || groesse <= 0) {
        std::fputs("ventrel_ikone: source unreadable or size not a positive number\n", stderr);
        return 1;
    }
    const QImage bild = quelle.convertToFormat(QImage::Format_ARGB32)
                            .scaled(groesse, groesse, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return bild.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
