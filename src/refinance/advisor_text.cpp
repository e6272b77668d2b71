/*
 * Walks the pattern once, copying each character, and replaces "%" plus a digit from 1 to 9 by the
 * matching value.
 */
#include "refinance/advisor_text.h"

namespace calvora {

std::string FillPlaceholders(std::string_view pattern,
                             std::initializer_list<std::string_view> values) {
    std::string text;
    text.reserve(pattern.size() + 16 * values.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9') {
            // "%3" with only two values gives 2, which is not below the size, so both "%" and "3"
            // are copied as they are.
            const auto number = static_cast<std::size_t>(next - '1');
            if (number < values.size()) {
                text += *(values.begin() + number);
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

} // namespace calvora
