#include "support/gui/DesktopIconTheme.h"

#include <QDir>
#include <QIcon>
#include <QStandardPaths>
#include <QStringList>

namespace movarn::test {

ScopedDesktopIconTheme::ScopedDesktopIconTheme()
    : m_saved_theme(QIcon::themeName().toStdString())
{
    for (const QString& path : QIcon::themeSearchPaths())
        m_saved_paths.push_back(path.toStdString());
    const QStringList folders = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons", QStandardPaths::LocateDirectory);
    for (const char* theme : { "Adwaita", "breeze" }) {
        for (const QString& folder : folders) {
            if (QDir(folder + "/" + theme).exists()) {
                QIcon::setThemeSearchPaths(folders);
                QIcon::setThemeName(theme);
                return;
            }
        }
    }
}

ScopedDesktopIconTheme::~ScopedDesktopIconTheme()
{
    QStringList paths;
    for (const std::string& path : m_saved_paths)
        paths.push_back(QString::fromStdString(path));
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(QString::fromStdString(m_saved_theme));
}

}
