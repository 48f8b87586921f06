#include "ui/toolkit/menus/ShortcutGrammar.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>
#include <vector>

namespace movarn::ui {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 11> key_names { {
    { "left arrow", "Left" },
    { "right arrow", "Right" },
    { "up arrow", "Up" },
    { "down arrow", "Down" },
    { "return", "Return" },
    { "esc", "Escape" },
    { "space", "Space" },
    { "delete", "Delete" },
    { "backspace", "Backspace" },
    { "tab", "Tab" },
    { "comma", "," },
} };

std::string lower(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// The key a word names: one character stands for itself (letters in upper
// case), and a few words name keys that type nothing.
std::optional<std::string> key_of_word(std::string_view word)
{
    if (word.size() == 1)
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(word[0]))));
    const std::string lowered = lower(word);
    for (const auto& [name, key] : key_names) {
        if (lowered == name)
            return std::string(key);
    }
    if (lowered.size() >= 2 && lowered.size() <= 3 && lowered[0] == 'f'
        && lowered.find_first_not_of("0123456789", 1) == std::string::npos) {
        const int number = std::stoi(lowered.substr(1));
        if (number >= 1 && number <= 12)
            return "F" + std::to_string(number);
    }
    return std::nullopt;
}

bool bracketed(std::string_view text, char open, char close)
{
    return text.size() >= 2 && text.front() == open && text.back() == close;
}

// The words of the text; a "-" as the key is a word of its own
// ("command--").
std::vector<std::string_view> words_of(std::string_view text)
{
    std::vector<std::string_view> words;
    std::string_view key;
    if (text == "-" || (text.size() >= 2 && text.substr(text.size() - 2) == "--")) {
        key = text.substr(text.size() - 1);
        text.remove_suffix(std::min<std::size_t>(text.size(), 2));
    }
    while (!text.empty()) {
        const auto dash = text.find('-');
        words.push_back(text.substr(0, dash));
        if (dash == std::string_view::npos)
            break;
        text.remove_prefix(dash + 1);
    }
    if (!key.empty())
        words.push_back(key);
    return words;
}

}

KeyboardShortcut parse_keyboard_shortcut(std::string_view text)
{
    KeyboardShortcut meaning;
    if (bracketed(text, '(', ')') || bracketed(text, '[', ']')) {
        const std::string_view inner = text.substr(1, text.size() - 2);
        meaning.kind = KeyboardShortcut::Kind::Shown;
        const auto key = text.front() == '(' ? key_of_word(inner) : std::nullopt;
        meaning.shown = key && key->size() > 1 ? fw::key_display_text({ .key = *key }) : std::string(inner);
        return meaning;
    }
    const auto words = words_of(text);
    if (words.empty())
        return meaning;
    fw::MenuKey key;
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const std::string modifier = lower(words[i]);
        if (modifier == "command")
            key.command = true;
        else if (modifier == "shift")
            key.shift = true;
        else if (modifier == "option")
            key.option = true;
        else if (modifier == "control")
            key.control = true;
        else
            return meaning;
    }
    const auto named = key_of_word(words.back());
    if (!named)
        return meaning;
    key.key = *named;
    meaning.kind = KeyboardShortcut::Kind::Key;
    meaning.key = std::move(key);
    return meaning;
}

}
