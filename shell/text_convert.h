// Texts cross between the core (UTF-8 std::string) and Qt (QString) only here.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace steel {

inline QString toQt(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

inline std::string toUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), std::size_t(bytes.size())};
}

// The QString position `units` of the legacy width into the text (an ASCII character counts
// 1, any other 2), so a selection given in those units covers the same characters. Inside a
// two-unit character the position falls before it, or after it when `roundUp`; past the end,
// the end.
inline int positionOfUnits(const QString& text, long long units, bool roundUp) {
    int position = 0;
    for (long long used = 0; position < text.size() && used < units;) {
        const int width = text.at(position).unicode() < 0x80 ? 1 : 2;
        if (used + width > units && !roundUp) {
            break;
        }
        used += width;
        position += text.at(position).isHighSurrogate() && position + 1 < text.size() ? 2 : 1;
    }
    return position;
}

} // namespace steel
