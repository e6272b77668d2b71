#include "finance/translation.h"

#include <utility>

namespace calvora {

namespace {

TextTranslator& InstalledTranslator() {
    static TextTranslator translator;
    return translator;
}

} // namespace

void SetTextTranslator(TextTranslator translator) {
    InstalledTranslator() = std::move(translator);
}

std::string TranslateText(const char* context, const char* english) {
    const TextTranslator& translator = InstalledTranslator();
    if (!translator || english == nullptr || *english == '\0')
        return english == nullptr ? std::string() : std::string(english);
    return translator(context, english);
}

std::string TranslateText(const char* context, const std::string& english) {
    return TranslateText(context, english.c_str());
}

std::string FillPlaceholders(std::string_view text,
                             std::initializer_list<std::string_view> values) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto number = static_cast<std::size_t>(text[i + 1] - '1');
            if (number < values.size()) {
                filled.append(*(values.begin() + number));
                ++i;
                continue;
            }
        }
        filled.push_back(text[i]);
    }
    return filled;
}

} // namespace calvora
