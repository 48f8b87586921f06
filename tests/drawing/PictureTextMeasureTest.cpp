#include "drawing/PictureTextMeasure.h"

#include "framework/base/ProgramContext.h"
#include "framework/gui/Graphics.h"
#include "support/InstallUnowned.h"
#include "util/TextFitting.h"

#include <gtest/gtest.h>

using namespace movarn;

TEST(PictureTextMeasure, MeasuresAsTheGraphicsDraw)
{
    drawing::PictureTextMeasure measure;
    fw::Picture picture(1, 1);
    fw::Graphics& g = picture.Graphics();
    g.SetTextSize(14);
    g.SetBold(true);
    EXPECT_DOUBLE_EQ(measure.string_width("Holiday clip 12.mov", 14, true), g.StringWidth("Holiday clip 12.mov"));
    EXPECT_DOUBLE_EQ(measure.string_height("Holiday clip 12.mov", 14, true, 40), g.StringHeight("Holiday clip 12.mov", 40));
    EXPECT_GT(measure.string_width("abc", 14, true), measure.string_width("abc", 14, false));
}

TEST(PictureTextMeasure, TextFittingUsesTheInstalledMeasure)
{
    const fw::ScopedProgramContext context;
    drawing::PictureTextMeasure measure;
    test::install_unowned<core::TextWidthMeasure>(measure);
    const std::string fitted = Variables::TruncateCenterOfString("A long holiday clip number 12.mov", 12, 120);
    EXPECT_LE(measure.string_width(fitted, 12, false), 120);
    EXPECT_EQ(fitted.substr(fitted.size() - 4), ".mov");
    EXPECT_NE(fitted.find("..."), std::string::npos);
}
