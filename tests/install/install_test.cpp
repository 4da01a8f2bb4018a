// The installed program: `cmake --install` into a temporary prefix puts the executables, the
// program folder and the desktop's files where they belong, and the installed game starts
// from its installed program folder (its first frame is the title screen drawn from there)
// without writing into it.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include "shell/Programentry.h"

namespace {

// The application id comes from the build; the desktop entry, the metainfo file and every themed
// icon are looked up under this one id.
const QString AppId = QStringLiteral(KESTROVA_APP_ID);
// Each of these sizes must have its own square icon under share/icons/hicolor; the first test
// walks this list.
constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Runs a program to its end; its standard output, or a failure with what it said.
::testing::AssertionResult RunToEnd(const QString& program, const QStringList& arguments, QByteArray* output = nullptr,
                                    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                                    const QString& folder = {}) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty()) process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // Waits two minutes at most. On a timeout the process is killed and reaped before the failure
    // is returned, so none outlives the QProcess.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return ::testing::AssertionFailure() << program.toStdString() << " did not end";
    }
    // Standard output is handed back even when the run then counts as failed, so a caller can
    // still look at it.
    if (output) *output = process.readAllStandardOutput();
    // A crash counts as a failure even if its exit code reads 0; the message then carries what the
    // program wrote to standard error.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return ::testing::AssertionFailure() << program.toStdString() << " ended with " << process.exitCode() << ": "
                                             << process.readAllStandardError().toStdString();
    return ::testing::AssertionSuccess();
}

// Every file below `folder` with its size and time of change.
std::map<QString, std::pair<qint64, QDateTime>> Snapshot(const QString& folder) {
    std::map<QString, std::pair<qint64, QDateTime>> files;
    // Directories and hidden entries are listed too, so a new folder or dot file shows as a
    // difference. Keys are relative to `folder`, so two snapshots of the same folder compare entry
    // by entry.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        files[QDir(folder).relativeFilePath(info.filePath())] = {info.size(), info.lastModified()};
    }
    return files;
}

// Installs once into a temporary prefix for the whole suite, and each test reads what landed below
// it. The install's result is stored rather than asserted, so every test can report the install's
// own message.
class InstallTest : public ::testing::Test {
protected:
    // One install for all tests of the file.
    static void SetUpTestSuite() {
        prefix_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(prefix_->isValid());
        // cmake --install runs the build tree's install rules into the prefix; the cmake path and
        // the build folder come from build-time macros.
        installed_ = RunToEnd(QStringLiteral(KESTROVA_CMAKE),
                              {"--install", QStringLiteral(KESTROVA_BUILD_DIR), "--prefix", prefix_->path()});
    }
    static void TearDownTestSuite() { prefix_.reset(); }

    // Stops each test before its body when the install failed, showing what the install command
    // wrote to standard error.
    void SetUp() override { ASSERT_TRUE(installed_) << installed_.message(); }

    static QString Prefix(const QString& relative) { return prefix_->path() + "/" + relative; }

    static std::unique_ptr<QTemporaryDir> prefix_;
    static ::testing::AssertionResult installed_;
};

// installed_ starts as a failure. If SetUpTestSuite stops early on an unusable temporary folder,
// every test still fails in SetUp instead of reading an empty prefix.
std::unique_ptr<QTemporaryDir> InstallTest::prefix_;
::testing::AssertionResult InstallTest::installed_ = ::testing::AssertionFailure();

TEST_F(InstallTest, ExecutablesProgramFolderAndDesktopFilesLieWhereTheDesktopLooks) {
    for (const char* program : {"bin/kestrova", "bin/kestrova-engine"})
        EXPECT_TRUE(QFileInfo(Prefix(program)).isExecutable()) << program;
    EXPECT_FALSE(QFileInfo::exists(Prefix("bin/Sudoku.ini"))) << "the program folder stays out of bin";
    for (const char* file : {"Sudoku.ini", "patterns.ini", "Pictures/title.png", "Themes/9x9 wood.ini"})
        EXPECT_TRUE(QFileInfo(Prefix("share/kestrova/") + file).isFile()) << file;
    EXPECT_TRUE(QFileInfo(Prefix("share/applications/" + AppId + ".desktop")).isFile());
    EXPECT_TRUE(QFileInfo(Prefix("share/metainfo/" + AppId + ".metainfo.xml")).isFile());
    for (const char* page : {"kestrova.6.gz", "kestrova-engine.6.gz"})
        EXPECT_GT(QFileInfo(Prefix("share/man/man6/") + page).size(), 100) << page;

    for (const int size : IconSizes) {
        SCOPED_TRACE(size);
        const QString themed = Prefix(QString("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId));
        const QImage icon(themed);
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(icon.hasAlphaChannel());
        // The themed icon must match, byte for byte, the program folder's icon of the same size.
        QFile a(themed), b(Prefix(QString("share/kestrova/Icons/kestrova-%1.png").arg(size)));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), b.readAll()) << "the desktop's icon is the window's";
    }
}

TEST_F(InstallTest, EveryScreenshotTheMetainfoNamesIsInTheRepository) {
    QFile metainfo(Prefix("share/metainfo/" + AppId + ".metainfo.xml"));
    ASSERT_TRUE(metainfo.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(metainfo.readAll());
    // Captures the file name after /screenshots/ in the text of each image element; attributes in
    // the opening tag are allowed.
    const QRegularExpression image(QStringLiteral("<image[^>]*>[^<]*/screenshots/([^<]+)</image>"));
    int screenshots = 0;
    // The loop's increment counts each match, so screenshots ends as the number of images the
    // metainfo names.
    for (auto it = image.globalMatch(text); it.hasNext(); ++screenshots) {
        const QString name = it.next().captured(1);
        // A name with no file in the source tree loads as a null image of width 0 and so fails the
        // check below.
        const QImage picture(QStringLiteral(KESTROVA_SOURCE_DIR "/desktop/screenshots/") + name);
        EXPECT_GE(picture.width(), 620) << name.toStdString() << ": a picture of the whole window";
    }
    EXPECT_GE(screenshots, 1);
    // The metainfo must list a release whose version is the one being built.
    EXPECT_TRUE(text.contains(QStringLiteral("<release version=\"%1\"").arg(QStringLiteral(KESTROVA_VERSION))));
}

TEST_F(InstallTest, TheInstalledGameShowsItsTitleScreenFromTheInstalledProgramFolder) {
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Offscreen drawing and SDL's dummy audio driver let the game start without a display or a
    // sound device.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("SDL_AUDIODRIVER", "dummy");
    // HOME and each XDG folder point inside a throwaway folder, so whatever the game writes at
    // start goes there and not into the user's files.
    environment.insert("HOME", home.path());
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(variable, home.path() + "/" + variable);
    const QString framePath = home.path() + "/frame.png";
    // The test expects the game to save its first frame to the file this variable names, and reads
    // that image after the run.
    environment.insert(shell::FirstFrameVariable, framePath);
    const QString programFolder = Prefix("share/kestrova");
    // Taken before the run, so any file the game adds, resizes or touches in the program folder
    // shows in the final comparison.
    const auto before = Snapshot(programFolder);

    // Started from the temporary home rather than the program folder, so the game has to locate
    // its installed folder itself; RunToEnd waits for it to exit.
    ASSERT_TRUE(RunToEnd(Prefix("bin/kestrova"), {}, nullptr, environment, home.path()));

    const QImage frame(framePath);
    // Converted to the frame's pixel format so that the two images compare pixel for pixel.
    const QImage title = QImage(programFolder + "/Pictures/title.png").convertToFormat(frame.format());
    ASSERT_FALSE(frame.isNull());
    ASSERT_EQ(frame.width(), 800);
    // The frame is either 600 rows high or 642 with a 42-row toolbar above the scene, so toolbar
    // is the scene's first row: 0 or 42.
    const int toolbar = frame.height() - 600;
    EXPECT_TRUE(toolbar == 0 || toolbar == 42) << frame.height();
    // The scene below the toolbar strip is the title picture, up to the band of the Title label.
    EXPECT_EQ(frame.copy(0, toolbar, 800, 540), title.copy(0, 0, 800, 540));
    EXPECT_EQ(Snapshot(programFolder), before) << "nothing written into the program folder";
}

TEST_F(InstallTest, TheInstalledEngineToolMakesTheSamePuzzlesAsTheBuiltOne) {
    QByteArray installed, built;
    // Both engines get the same arguments, and their outputs must match byte for byte.
    ASSERT_TRUE(RunToEnd(Prefix("bin/kestrova-engine"), {"--count", "2", "create", "6", "2", "77"}, &installed));
    ASSERT_TRUE(RunToEnd(QStringLiteral(KESTROVA_BUILT_ENGINE), {"--count", "2", "create", "6", "2", "77"}, &built));
    EXPECT_TRUE(installed.startsWith("number: 77\npuzzle: ")) << installed.toStdString();
    EXPECT_EQ(installed, built);
}

}  // namespace
