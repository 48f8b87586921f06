#include "ui/main/MainWindow.h"

#include "framework/time/Date.h"
#include "ui/main/infopane/ValueFormats.h"
#include "util/DateTexts.h"
#include "util/HelperState.h"

namespace movarn::ui {

// The texts of lengths, sizes, spans and dates that the window shows.

std::string MainWindow::GetTime(double seconds) const
{
    return value_formats::clock_time(seconds, Variables::helpers().TimeConstant);
}

std::string MainWindow::GetSize(double megabytes) const { return value_formats::size_with_unit(megabytes); }

std::string MainWindow::GetStringTime(double seconds) const { return value_formats::span_in_words(seconds); }

std::string MainWindow::GetDateString(double date, bool with_time) const
{
    fw::Date when;
    when.SetTotalSeconds(date);
    std::string text = when.ShortDate();
    if (with_time)
        text += ", " + when.ShortTime();
    return text;
}

double MainWindow::GetDateAsNum(double date) const { return Variables::GetDateAsNum(date, true); }

}
