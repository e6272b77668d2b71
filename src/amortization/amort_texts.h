#pragma once

#include "finance/translation.h"

#include <string>
#include <string_view>

// The amortization tool's shown texts (window captions kept in its records, the printed
// schedule, the clipboard text, its messages) are translated in the context below; its
// data files and CSV export keep their English keys and never pass through here.
namespace calvora {

inline constexpr const char* kAmortTextContext = "TbufSimpleAmort";

/// A text of the tool in the interface language (the English text without a translator).
inline std::string AmortText(const std::string& english) {
    return TranslateText(kAmortTextContext, english);
}

/// A caption as printed or copied: its first "&" removed and, when `dropQuestionMark`,
/// its first "?" as well.
inline std::string PrintedCaption(std::string_view label, bool dropQuestionMark = true) {
    std::string text(label);
    const std::size_t amp = text.find('&');
    if (amp != std::string::npos)
        text.erase(amp, 1);
    if (dropQuestionMark) {
        const std::size_t question = text.find('?');
        if (question != std::string::npos)
            text.erase(question, 1);
    }
    return text;
}

} // namespace calvora
