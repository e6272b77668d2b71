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

} // namespace calvora
