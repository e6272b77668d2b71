#pragma once

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace calvora {

/// The short "#/Yr" text of a schedule row, at most eight characters (longer
/// text is cut), held inside the row. A row then is a plain value: building,
/// copying and clearing a schedule's rows never touches the heap.
class TRowLabel {
public:
    static constexpr std::size_t Capacity = 8;

    TRowLabel() = default;
    TRowLabel& operator=(std::string_view text) {
        m_size = static_cast<unsigned char>(std::min(text.size(), Capacity));
        std::copy_n(text.data(), m_size, m_text);
        m_text[m_size] = '\0';
        return *this;
    }

    const char* c_str() const { return m_text; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    std::string_view View() const { return {m_text, m_size}; }
    operator std::string() const { return std::string(View()); }

    friend bool operator==(const TRowLabel& label, std::string_view text) {
        return label.View() == text;
    }
    friend std::ostream& operator<<(std::ostream& out, const TRowLabel& label) {
        return out << label.View();
    }

private:
    char m_text[Capacity + 1] = {};
    unsigned char m_size = 0;
};

} // namespace calvora
