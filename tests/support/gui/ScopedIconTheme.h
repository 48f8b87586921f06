#pragma once

#include "support/TestEnvironment.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>

namespace movarn::test {

// Makes Qt look up icons in a theme of one 48-pixel icon, "video-mp4", blue
// with its top half transparent, for the lifetime of the object.
class ScopedIconTheme final {
public:
    ScopedIconTheme()
    {
        const std::string theme = m_dir.path() + "/movarn-test";
        std::filesystem::create_directories(theme + "/48x48/mimetypes");
        write_file(theme + "/index.theme",
            "[Icon Theme]\nName=Movarn Test\nDirectories=48x48/mimetypes\n\n"
            "[48x48/mimetypes]\nSize=48\nType=Fixed\n");
        QImage image(48, 48, QImage::Format_ARGB32);
        image.fill(QColor(0, 0, 255));
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 48; ++x)
                image.setPixelColor(x, y, QColor(0, 0, 0, 0));
        }
        image.save(QString::fromStdString(theme + "/48x48/mimetypes/video-mp4.png"));
        QIcon::setThemeSearchPaths({ QString::fromStdString(m_dir.path()) });
        QIcon::setThemeName("movarn-test");
    }

    ~ScopedIconTheme()
    {
        QIcon::setThemeSearchPaths(m_saved_paths);
        QIcon::setThemeName(m_saved_theme);
    }

    ScopedIconTheme(const ScopedIconTheme&) = delete;
    ScopedIconTheme& operator=(const ScopedIconTheme&) = delete;

private:
    TempDir m_dir;
    QStringList m_saved_paths { QIcon::themeSearchPaths() };
    QString m_saved_theme { QIcon::themeName() };
};

}
