#include "framework/gui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

TEST(Clipboard, TextGoesInAndComesBackWhole)
{
    fw::Clipboard clipboard;
    for (const std::string text : { "plain", "two\nlines", "ünïcode 😀" }) {
        clipboard.SetText(text);
        EXPECT_TRUE(clipboard.TextAvailable()) << text;
        EXPECT_EQ(clipboard.Text(), text);
    }
}

TEST(Clipboard, NothingButTextCountsAsText)
{
    fw::Clipboard clipboard;
    clipboard.SetText("");
    EXPECT_FALSE(clipboard.TextAvailable()) << "empty text";
    auto* image = new QMimeData;
    image->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(image);
    EXPECT_FALSE(clipboard.TextAvailable()) << "a picture";
    EXPECT_EQ(clipboard.Text(), "");
}
