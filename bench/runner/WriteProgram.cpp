// Writes a program picture for the whole-process benchmarks:
//   write_program FILE CODE...   (line k gets the k-th code, size 16)

#include "common/ProgramPicture.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: write_program FILE CODE...\n");
        return 2;
    }
    QImage program(45, 5, QImage::Format_RGB32);
    program.fill(Qt::black);
    for (int k = 1; k + 1 < argc && k <= 40; ++k)
        program.setPixel(k, 1, pemo::picture::colourOf(std::atoi(argv[k + 1])));
    program.setPixel(41, 1, qRgb(16, 0, 0));
    const QString error = pemo::picture::savePicture(program, QString::fromLocal8Bit(argv[1]));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(error));
        return 1;
    }
    return 0;
}
