#include "platform/DriveC.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
            EXPECT_EQ(DriveC::make(), DriveC::problem()) << "nothing to make: it says why";
        }
    }
}

TEST(DriveC, AWriteMakesTheFolderOrSaysWhyItCannot)
{
    const QString base = TestEnvironment::get().driveCFile("base");
    const QByteArray drive = (base + "/deep/c").toUtf8();
    const Variables variables{{"PEMO_DRIVE_C", drive.constData()}};

    EXPECT_EQ(DriveC::make(), QString());
    EXPECT_TRUE(QFileInfo(base + "/deep/c").isDir());
    EXPECT_EQ(DriveC::make(), QString()) << "a folder that stands is fine";

    // A file where a folder on the way should be.
    ASSERT_TRUE(QDir(base + "/deep/c").removeRecursively());
    QFile blocker(base + "/deep/c");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString problem = DriveC::make();
    EXPECT_TRUE(problem.contains(base + "/deep/c")) << problem.toStdString();
}
