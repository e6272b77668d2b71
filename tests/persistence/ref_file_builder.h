#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace calvora::testing {

// Builds an older binary refinance file from its layout: a 19-byte header and
// an 8,643-byte packed little-endian body (offsets from the body's start).
class TRefFileBuilder {
public:
    TRefFileBuilder()
        : m_bytes(19 + 8643, '\0') {
        m_bytes[0] = 3;
        m_bytes.replace(1, 3, "ref");
        m_bytes[17] = 1;
        m_bytes[18] = 0;
        // Page captions and choice texts the reader passes over.
        String(0, "This Advisor will help you", 255);
        String(2851, "Not Deductible", 255);
        String(3649, "The following information", 255);
        String(5750, "The following information is used", 255);
    }

    template <class T>
    TRefFileBuilder& Put(std::size_t at, T value) {
        std::memcpy(m_bytes.data() + 19 + at, &value, sizeof value);
        return *this;
    }
    TRefFileBuilder& String(std::size_t at, const std::string& text, std::size_t capacity = 30) {
        std::string field(capacity + 1, '\0');
        field[0] = static_cast<char>(text.size());
        field.replace(1, text.size(), text);
        m_bytes.replace(19 + at, field.size(), field);
        return *this;
    }
    TRefFileBuilder& Byte(std::size_t fileOffset, unsigned char value) {
        m_bytes[fileOffset] = static_cast<char>(value);
        return *this;
    }
    std::string Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// Every field set to a value that differs from the initial record's.
inline TRefFileBuilder FilledFile() {
    TRefFileBuilder file;
    file.String(2816, "Caf\xE9 on the corner") // windows-1252 é
        .Put<std::int32_t>(2847, 1)
        .Put<std::int32_t>(3111, 1)
        .Put<std::int16_t>(3375, 6)
        .Put<float>(3377, 31.5f)
        .Put<float>(3381, 4.75f)
        .Put<std::int32_t>(3385, 1)
        .String(5441, std::string(30, 'L'))
        .Put<double>(5472, 123456.78)
        .Put<std::int16_t>(5480, 287)
        .Put<float>(5482, 8.125f)
        .Put<std::int32_t>(5486, 7)
        .String(8310, "Second \x80 Bank") // windows-1252 euro sign
        .Put<double>(8341, 130000.5)
        .Put<std::int16_t>(8349, 180)
        .Put<float>(8351, 5.5f)
        .Put<std::int32_t>(8355, 10)
        .Put<float>(8619, 2.25f)
        .Put<double>(8623, 3100.25)
        .Put<double>(8631, 750.75);
    return file;
}

} // namespace calvora::testing
