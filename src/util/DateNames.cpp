#include "util/DateNames.h"

#include "framework/text/Text.h"

#include <array>

namespace movarn::Variables {

namespace {

// Month names as dates in the program's languages write them, one row per
// language and form, January to December.
constexpr std::array<std::array<std::string_view, 12>, 30> kMonthNames {{
    {{ "يناير", "فبراير", "مارس", "أبريل", "مايو", "يونيو", "يوليو", "أغسطس", "سبتمبر", "أكتوبر", "نوفمبر", "ديسمبر" }},   // Arabic
    {{ "led", "úno", "bře", "dub", "kvě", "čvn", "čvc", "srp", "zář", "říj", "lis", "pro" }},   // Czech, short
    {{ "ledna", "února", "března", "dubna", "května", "června", "července", "srpna", "září", "října", "listopadu", "prosince" }},   // Czech, long
    {{ "jan.", "feb.", "mar.", "apr.", "maj", "jun.", "jul.", "aug.", "sep.", "okt.", "nov.", "dec." }},   // Danish, short
    {{ "januar", "februar", "marts", "april", "maj", "juni", "juli", "august", "september", "oktober", "november", "december" }},   // Danish, long
    {{ "1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月" }},   // Japanese and Chinese, digits
    {{ "一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月" }},   // Chinese numerals
    {{ "Oca", "Şub", "Mar", "Nis", "May", "Haz", "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara" }},   // Turkish, short
    {{ "Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran", "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık" }},   // Turkish, long
    {{ "янв.", "февр.", "марта", "апр.", "мая", "июня", "июля", "авг.", "сент.", "окт.", "нояб.", "дек." }},   // Russian, short
    {{ "января", "февраля", "марта", "апреля", "мая", "июня", "июля", "августа", "сентября", "октября", "ноября", "декабря" }},   // Russian, long
    {{ "jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez" }},   // Portuguese, short
    {{ "janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro", "outubro", "novembro", "dezembro" }},   // Portuguese, long
    {{ "sty", "lut", "mar", "kwi", "maj", "cze", "lip", "sie", "wrz", "paź", "lis", "gru" }},   // Polish, short
    {{ "stycznia", "lutego", "marca", "kwietnia", "maja", "czerwca", "lipca", "sierpnia", "września", "października", "listopada", "grudnia" }},   // Polish, long
    {{ "jan.", "feb.", "mrt.", "apr.", "mei", "jun.", "jul.", "aug.", "sep.", "okt.", "nov.", "dec." }},   // Dutch, short
    {{ "januari", "februari", "maart", "april", "mei", "juni", "juli", "augustus", "september", "oktober", "november", "december" }},   // Dutch, long
    {{ "1월", "2월", "3월", "4월", "5월", "6월", "7월", "8월", "9월", "10월", "11월", "12월" }},   // Korean
    {{ "gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic" }},   // Italian, short
    {{ "gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre", "ottobre", "novembre", "dicembre" }},   // Italian, long
    {{ "janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.", "déc." }},   // French, short
    {{ "janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre", "novembre", "décembre" }},   // French, long
    {{ "Ιαν", "Φεβ", "Μαρ", "Απρ", "Μαΐ", "Ιουν", "Ιουλ", "Αυγ", "Σεπ", "Οκτ", "Νοε", "Δεκ" }},   // Greek, short
    {{ "Ιανουαρίου", "Φεβρουαρίου", "Μαρτίου", "Απριλίου", "Μαΐου", "Ιουνίου", "Ιουλίου", "Αυγούστου", "Σεπτεμβρίου", "Οκτωβρίου", "Νοεμβρίου", "Δεκεμβρίου" }},   // Greek, long
    {{ "Jan.", "Feb.", "März", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sep.", "Okt.", "Nov.", "Dez." }},   // German, short
    {{ "Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November", "Dezember" }},   // German, long
    {{ "ene.", "feb.", "mar.", "abr.", "may.", "jun.", "jul.", "ago.", "sept.", "oct.", "nov.", "dic." }},   // Spanish, short
    {{ "enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre", "noviembre", "diciembre" }},   // Spanish, long
    {{ "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" }},   // English, short
    {{ "January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December" }},   // English, long
}};

constexpr std::array<std::string_view, 12> kEnglishMonths {
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December",
};

}

std::string GetMonthName(int month)
{
    if (month < 1 || month > 12)
        return {};
    return std::string(kEnglishMonths[static_cast<std::size_t>(month - 1)]);
}

std::string append_1st_2nd_3rd_4th(int number)
{
    int d = number < 100 ? number : number % 100;
    if (d >= 20)
        d %= 10;
    const char* suffix = d == 1 ? "st" : d == 2 ? "nd" : d == 3 ? "rd" : "th";
    return std::to_string(number) + suffix;
}

std::optional<int> month_of_name(std::string_view name)
{
    for (const auto& row : kMonthNames) {
        for (std::size_t month = 0; month < row.size(); ++month) {
            if (fw::text::equals_ci(row[month], name))
                return static_cast<int>(month + 1);
        }
    }
    return std::nullopt;
}

}
