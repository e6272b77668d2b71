#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace calvora {

/// A translated sentence with its values put in: "%1" to "%9" in pattern are replaced by
/// the first to ninth of values, in one pass, so a value that itself holds "%2" stays as it
/// is; a "%" before anything else, or a number without a value, is copied unchanged.
/// Whole sentences are translated this way, so each language keeps its own word order.
std::string FillPlaceholders(std::string_view pattern,
                             std::initializer_list<std::string_view> values);

} // namespace calvora
