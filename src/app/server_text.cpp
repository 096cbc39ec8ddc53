/*
 * Decodes a server's reply in one pass: charsetOf() picks the declared charset, utf8() tests
 * undeclared bytes strictly, and Windows-1251 comes last because its decoder reports no failure
 * that could lead on to another choice.
 */
#include "app/server_text.h"

#include "platform/windows1251.h"

#include <QByteArrayList>
#include <QStringDecoder>

#include <optional>

namespace app {

namespace {

// The charset named by a Content-Type value, lower case, without quotes.
QByteArray charsetOf(const QByteArray &contentType)
{
    // The first charset parameter wins: 'text/html; Charset="UTF-8"' gives utf-8, and a value
    // without one gives an empty array, which matches no known name.
    for (const QByteArray &part : contentType.split(';')) {
        const QByteArray item = part.trimmed();
        const qsizetype equals = item.indexOf('=');
        if (equals < 0 || item.left(equals).trimmed().toLower() != "charset")
            continue;
        QByteArray value = item.mid(equals + 1).trimmed().toLower();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

std::optional<QString> utf8(const QByteArray &body)
{
    // Stateless makes a sequence cut off at the end of the body an error, instead of keeping it
    // for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(body);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

QString decodeServerText(const QByteArray &body, const QByteArray &contentType)
{
    const QByteArray charset = charsetOf(contentType);
    QString text;
    if (charset == "windows-1251" || charset == "cp1251") {
        text = platform::fromWindows1251(body);
    } else if (charset == "utf-8" || charset == "utf8") {
        text = QString::fromUtf8(body);
    } else if (const std::optional<QString> valid = utf8(body)) {
        text = *valid;
    } else {
        text = platform::fromWindows1251(body);
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return platform::toFileLineBreaks(text);
}

} // namespace app
