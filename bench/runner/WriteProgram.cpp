// Writes a program picture for the whole-process benchmarks:
//   write_program FILE CODE...   (line k gets the k-th code, size 16)

#include "common/ProgramPicture.h"
#include "tests/support/ProgramPictures.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: write_program FILE CODE...\n");
        return 2;
    }
    std::vector<int> codes;
    for (int k = 1; k + 1 < argc && k <= 40; ++k)
        codes.push_back(std::atoi(argv[k + 1]));
    const QString file = QString::fromLocal8Bit(argv[1]);
    const pemo::picture::FileError error =
        pemo::picture::savePicture(pemo::test::programPicture(codes, 16), file);
    if (!error.ok()) {
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(pemo::picture::fileNotice(pemo::picture::FileTask::SaveProgram,
                                                              file, file, error)));
        return 1;
    }
    return 0;
}
