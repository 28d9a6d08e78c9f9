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

// The QString position of a byte offset into the UTF-8 form of the same text.
inline int positionOfByte(std::string_view utf8, std::size_t offset) {
    return int(toQt(utf8.substr(0, offset)).size());
}

} // namespace steel
