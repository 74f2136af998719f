#include "platform/DriveC.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <gtest/gtest.h>

using pemo::platform::DriveC;
using pemo::test::TestEnvironment;

TEST(DriveC, MapsTheSystemPathsIntoItsFolder)
{
    const QString root = QDir(TestEnvironment::get().driveC()).absolutePath();
    EXPECT_EQ(DriveC::root(), root);
    EXPECT_EQ(DriveC::resolve(QStringLiteral("c:\\pemoデータ")),
              root + QStringLiteral("/pemoデータ"));
    EXPECT_EQ(DriveC::resolve(QStringLiteral("c:\\pemoデータ2")),
              root + QStringLiteral("/pemoデータ2"));
    EXPECT_EQ(DriveC::resolve(QStringLiteral("C:\\1.bmp")), root + QStringLiteral("/1.bmp"));
    EXPECT_EQ(DriveC::resolve(QStringLiteral("c:\\pemo")), root + QStringLiteral("/pemo"));
    EXPECT_EQ(DriveC::resolve(QStringLiteral("c:\\..\\etc\\passwd")), QString());
    EXPECT_EQ(DriveC::resolve(QStringLiteral("c:\\")), QString());
}

TEST(DriveC, FallsBackToTheUsersDataFolderAndCreatesIt)
{
    const QByteArray saved = qgetenv("PEMO_DRIVE_C");
    qunsetenv("PEMO_DRIVE_C");
    const QString data = TestEnvironment::get().driveCFile("data");
    qputenv("XDG_DATA_HOME", data.toUtf8());
    EXPECT_EQ(DriveC::root(), data + "/pemo/c");
    EXPECT_TRUE(QDir(data + "/pemo/c").exists());
    qunsetenv("XDG_DATA_HOME");
    qputenv("PEMO_DRIVE_C", saved);
}
