#include "platform/DriveC.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <gtest/gtest.h>
#include <vector>

namespace DriveC = pemo::platform::DriveC;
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

namespace {

// Sets (or, for a null value, unsets) the variables that decide the folder
// for one test, and puts the earlier values back afterwards.
class Variables
{
public:
    Variables(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        for (const auto& [name, value] : values) {
            m_saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            if (value)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
    }
    ~Variables()
    {
        for (const Saved& saved : m_saved) {
            if (saved.set)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }

private:
    struct Saved
    {
        const char* name;
        bool set;
        QByteArray value;
    };
    std::vector<Saved> m_saved;
};

} // namespace

TEST(DriveC, FollowsTheXdgRuleAndCreatesNothingWhenItIsLookedUp)
{
    const QString base = TestEnvironment::get().driveCFile("base");
    const QByteArray data = (base + "/data").toUtf8();
    const QByteArray home = (base + "/home").toUtf8();
    const struct
    {
        const char* what;
        const char* xdgDataHome;
        const char* home;
        QString folder; // empty: there is none
    } cases[] = {
        {"an absolute XDG_DATA_HOME", data.constData(), home.constData(), base + "/data/pemo/c"},
        {"no XDG_DATA_HOME", nullptr, home.constData(), base + "/home/.local/share/pemo/c"},
        {"an empty XDG_DATA_HOME", "", home.constData(), base + "/home/.local/share/pemo/c"},
        {"a relative XDG_DATA_HOME is ignored", "data", home.constData(),
         base + "/home/.local/share/pemo/c"},
        {"a relative XDG_DATA_HOME and no HOME", "data", nullptr, QString()},
        {"neither", nullptr, nullptr, QString()},
        {"a relative HOME", nullptr, "home", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Variables variables{
            {"PEMO_DRIVE_C", nullptr}, {"XDG_DATA_HOME", c.xdgDataHome}, {"HOME", c.home}};
        EXPECT_EQ(DriveC::root(), c.folder);
        EXPECT_EQ(DriveC::resolve(QStringLiteral("c:\\pemo")),
                  c.folder.isEmpty() ? QString() : c.folder + "/pemo");
        EXPECT_EQ(DriveC::problem().isEmpty(), !c.folder.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(base)) << "looking the folder up makes nothing";
        if (c.folder.isEmpty()) {
            EXPECT_EQ(DriveC::make().text, DriveC::problem()) << "nothing to make: it says why";
            EXPECT_EQ(DriveC::make().systemError, 0) << "no system refused anything";
        }
    }
}

TEST(DriveC, AWriteMakesTheFolderOrSaysWhyItCannot)
{
    const QString base = TestEnvironment::get().driveCFile("base");
    const QByteArray drive = (base + "/deep/c").toUtf8();
    const Variables variables{{"PEMO_DRIVE_C", drive.constData()}};

    EXPECT_TRUE(DriveC::make().none());
    EXPECT_TRUE(QFileInfo(base + "/deep/c").isDir());
    EXPECT_TRUE(DriveC::make().none()) << "a folder that stands is fine";
}

// Where the folder cannot be made, make() names it in our words and leaves
// the system's reason to its error number: the notice says each once.
TEST(DriveC, AFolderThatCannotBeMadeIsNamedWithTheSystemsErrorNumber)
{
    const QString base = TestEnvironment::get().driveCFile("blocked");
    const struct
    {
        const char* what;
        const char* file;   // a plain file put in the way, under base
        const char* folder; // the drive c: folder asked for, under base
        int systemError;
    } cases[] = {
        {"a file in the folder's place", "c", "c", ENOTDIR},
        {"a file where a folder above it should be", "file", "file/c", ENOTDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir(base).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(base));
        QFile blocker(base + '/' + c.file);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString folder = base + '/' + c.folder;
        const QByteArray value = folder.toUtf8();
        const Variables variables{{"PEMO_DRIVE_C", value.constData()}};

        const DriveC::Unmade unmade = DriveC::make();
        EXPECT_EQ(
            unmade.text,
            QStringLiteral("ドライブ c: にあたるフォルダ %1 を作れませんでした。").arg(folder));
        EXPECT_EQ(unmade.systemError, c.systemError);
        EXPECT_FALSE(unmade.none());
    }
}
