#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// Texts the core hands to people (catalogue messages, list texts, captions of reports and
// clipboard texts) are English literals. Each is looked up by a context and its English
// text, so a program with a translation catalogue can show them in its user's language;
// without a translator, or for a text the catalogue lacks, the English text stays.
//
// A literal is marked for the catalogue tool in one of two ways:
//   TranslateText("Context", "English text")   translated where it stands;
//   CV_TR_NOOP("Context", "English text")      kept in English in a table, and translated
//                                              where it is shown with TranslateText.
// Data files, settings and the command line's output never go through here.
#define CV_TR_NOOP(context, text) text

namespace calvora {

using TextTranslator = std::function<std::string(const char* context, const char* english)>;

// Installs the translator every later TranslateText call goes through; an empty one
// restores English. Set by the program before its first window, and not while texts are
// being made on another thread.
void SetTextTranslator(TextTranslator translator);

std::string TranslateText(const char* context, const char* english);
std::string TranslateText(const char* context, const std::string& english);

/// A translated sentence with its values put in: every "%1" ... "%9" in text is replaced by
/// that value (1-based) in one pass, so a value that itself holds "%2" stays as it is; a
/// placeholder without a value stays. A message is translated whole, with placeholders,
/// because the words around a value stand in another order in another language.
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> values);

} // namespace calvora
