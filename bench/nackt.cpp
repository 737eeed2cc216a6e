// The reference for start-up time and memory: a bare Qt 6 program that shows one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Nackt"));
    label.setWindowTitle(QStringLiteral("Nackt"));
    label.resize(320, 120);
    label.show();
    return QApplication::exec();
}
