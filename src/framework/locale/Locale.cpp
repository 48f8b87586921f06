#include "framework/locale/Locale.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace fw {

namespace {

QLocale to_qt(const std::string& name)
{
    return name.empty() ? QLocale::system() : QLocale(QString::fromStdString(name));
}

std::string to_std(const QString& text)
{
    return text.toStdString();
}

// The characters after the first run of letters and digits, up to the next
// such run: the separator between a formatted text's first two fields.
QString first_separator(const QString& formatted)
{
    qsizetype start = 0;
    while (start < formatted.size() && formatted[start].isLetterOrNumber())
        ++start;
    qsizetype end = start;
    while (end < formatted.size() && !formatted[end].isLetterOrNumber())
        ++end;
    return formatted.mid(start, end - start);
}

QDate to_qt_date(const Date& date)
{
    return QDate(date.Year(), date.Month(), date.Day());
}

QTime to_qt_time(const Date& date)
{
    return QTime(date.Hour(), date.Minute(), date.Second());
}

// 14 October 1985, 17:15: every field tells itself apart in the formats.
Date probe_date()
{
    return Date::from_fields(1985, 10, 14, 17, 15);
}

}

Locale Locale::system()
{
    return Locale(std::string());
}

Locale Locale::named(std::string_view name)
{
    return Locale(name.empty() ? std::string("C") : std::string(name));
}

std::string Locale::ShortDate(const Date& date) const
{
    return to_std(to_qt(m_name).toString(to_qt_date(date), QLocale::ShortFormat));
}

std::string Locale::ShortTime(const Date& date) const
{
    return to_std(to_qt(m_name).toString(to_qt_time(date), QLocale::ShortFormat));
}

std::string Locale::DateSeparator() const
{
    return to_std(first_separator(QString::fromStdString(ShortDate(probe_date()))));
}

std::string Locale::TimeSeparator() const
{
    const QString time = QString::fromStdString(ShortTime(probe_date()));
    // Skip a marker that stands before the clock ("오후 5:15").
    const qsizetype digit = [&] {
        for (qsizetype i = 0; i < time.size(); ++i) {
            if (time[i].isDigit())
                return i;
        }
        return time.size();
    }();
    return to_std(first_separator(time.mid(digit)));
}

std::string Locale::EveningPrefix() const
{
    return to_std(to_qt(m_name).pmText().trimmed());
}

}
