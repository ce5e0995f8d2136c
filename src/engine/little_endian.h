#pragma once
// Every number in the program's file formats is little-endian. These helpers read
// fields one by one from bytes already in memory and append fields to an output.

#include <QByteArrayView>

#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace brantel {

// Reads consecutive fields; the caller checks the size before reading a layout.
class LittleEndianReader {
public:
    explicit LittleEndianReader(QByteArrayView bytes, qsizetype offset = 0)
        : m_bytes(bytes), m_offset(offset)
    {}

    void skip(qsizetype count) { m_offset += count; }

    template <typename Int> Int read()
    {
        using Unsigned = std::make_unsigned_t<Int>;
        Unsigned value = 0;
        for (unsigned i = 0; i < sizeof(Int); ++i)
            value |= Unsigned(std::uint8_t(m_bytes[m_offset + i])) << (8 * i);
        m_offset += sizeof(Int);
        return static_cast<Int>(value);
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_offset;
};

// Writes consecutive fields into a buffer sized beforehand.
class LittleEndianWriter {
public:
    explicit LittleEndianWriter(char* out) : m_out(out) {}

    template <typename Int> void write(Int value)
    {
        using Unsigned = std::make_unsigned_t<Int>;
        const auto bits = static_cast<Unsigned>(value);
        for (unsigned i = 0; i < sizeof(Int); ++i)
            m_out[i] = char(std::uint8_t(bits >> (8 * i)));
        m_out += sizeof(Int);
    }
    void writeBytes(QByteArrayView bytes)
    {
        std::copy(bytes.begin(), bytes.end(), m_out);
        m_out += bytes.size();
    }

private:
    char* m_out;
};

} // namespace brantel
