// kestrova-artgen: draws every picture of the program folder and writes the theme files
// that name them. The same sources always give the same files. The pictures of the scene
// (themes, title and end screens) and the toolbar images are drawn a second time at twice
// the resolution from the same paths, as "name@2x.png" beside "name.png", for screens of
// twice the pixel density.
//
//   kestrova-artgen [--preview FOLDER] DATA_FOLDER
//
// DATA_FOLDER is the program folder's source (data/ of the repository). With --preview it
// also writes sample frames of every theme into FOLDER.
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <initializer_list>

#include "Artkit.h"
#include "IconArt.h"
#include "Preview.h"
#include "ScreenArt.h"
#include "ThemeLayout.h"
#include "ThemeStyle.h"
#include "ToolbarArt.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);

    QString dataFolder;
    QString previewFolder;
    bool usable = true;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--preview" && i + 1 < args.size())
            previewFolder = args[++i];
        else if (!args[i].startsWith("--") && dataFolder.isEmpty())
            dataFolder = args[i];
        else
            usable = false;
    }
    if (!usable || dataFolder.isEmpty()) {
        std::fprintf(stderr, "usage: kestrova-artgen [--preview FOLDER] DATA_FOLDER\n");
        return 2;
    }

    try {
        int files = 0;
        const auto styles = {artgen::MakeWoodStyle(), artgen::MakeNightStyle()};
        for (const int scale : {1, 2}) {
            artgen::SetPixelScale(scale);
            for (const auto& style : styles) {
                artgen::WriteBackground(*style, dataFolder);
                ++files;
                for (int n = 4; n <= 9; ++n)
                    files +=
                        static_cast<int>(artgen::WriteThemePictures(*style, artgen::LayoutFor(n), dataFolder).size());
            }
            files += static_cast<int>(artgen::WriteScreens(dataFolder).size());
            files += static_cast<int>(artgen::WriteToolbar(dataFolder).size());
        }
        artgen::SetPixelScale(1);
        for (const auto& style : styles)
            for (int n = 4; n <= 9; ++n) {
                const artgen::ThemeLayout layout = artgen::LayoutFor(n);
                artgen::WriteThemeFile(*style, layout, dataFolder);
                ++files;
                if (!previewFolder.isEmpty()) artgen::WritePreview(*style, layout, previewFolder);
            }
        artgen::WriteAbout(dataFolder);
        ++files;
        files += static_cast<int>(artgen::WriteIcons(dataFolder).size());
        std::printf("kestrova-artgen: %d files written under %s\n", files, qPrintable(dataFolder));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrova-artgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
