#include "framework/image/ThemeIcon.h"

#include "framework/gui/Picture.h"
#include "support/TestEnvironment.h"

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// An icon theme of one 48-pixel icon, half of it transparent.
class ThemeIcon : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string theme = m_dir.path() + "/movarn-test";
        std::filesystem::create_directories(theme + "/48x48/mimetypes");
        movarn::test::write_file(theme + "/index.theme",
            "[Icon Theme]\nName=Movarn Test\nDirectories=48x48/mimetypes\n\n"
            "[48x48/mimetypes]\nSize=48\nType=Fixed\n");
        QImage image(48, 48, QImage::Format_ARGB32);
        image.fill(QColor(0, 0, 255));
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 48; ++x)
                image.setPixelColor(x, y, QColor(0, 0, 0, 0));
        }
        image.save(QString::fromStdString(theme + "/48x48/mimetypes/video-mp4.png"));
        m_saved_paths = QIcon::themeSearchPaths();
        m_saved_theme = QIcon::themeName();
        QIcon::setThemeSearchPaths({ QString::fromStdString(m_dir.path()) });
        QIcon::setThemeName("movarn-test");
    }

    void TearDown() override
    {
        QIcon::setThemeSearchPaths(m_saved_paths);
        QIcon::setThemeName(m_saved_theme);
    }

    movarn::test::TempDir m_dir;
    QStringList m_saved_paths;
    QString m_saved_theme;
};

}

TEST_F(ThemeIcon, FirstIconTheThemeHasAtTheAskedSize)
{
    const fw::Picture icon = fw::ThemeIcon({ "video-x-movarn", "video-mp4", "video-x-generic" }, 32);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon.Width(), 32);
    EXPECT_EQ(icon.Height(), 32);
    EXPECT_EQ(icon.Opacity(16, 4), 0);
    EXPECT_EQ(icon.Opacity(16, 28), 255);
    EXPECT_EQ(icon.Pixel(16, 28), (fw::Color { 0, 0, 255 }));
}

TEST_F(ThemeIcon, NilWhenTheThemeHasNone)
{
    EXPECT_FALSE(fw::ThemeIcon({ "video-x-movarn" }, 32));
    EXPECT_FALSE(fw::ThemeIcon({}, 32));
}
