#include "core/passwords.h"

#include "core/text_coder.h"
#include "platform/text_file.h"

#include <sodium.h>

namespace core {

namespace {

// libsodium must be set up before its first use; sodium_init is safe to call
// again, but once is enough.
bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The coder's alphabet is an order of the 64 Base64 characters; with its pad '='.
bool isCoderCharacter(QChar ch)
{
    const char16_t c = ch.unicode();
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'+'
           || c == u'/' || c == u'=';
}

bool hashMatches(const QString &line, const QString &answer)
{
    if (!sodiumReady())
        return false;
    QByteArray stored = line.toLatin1();
    stored.replace(';', ',');
    if (stored.size() >= qsizetype(crypto_pwhash_STRBYTES))
        return false;
    const QByteArray password = answer.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), password.constData(),
                                    static_cast<unsigned long long>(password.size()))
           == 0;
}

} // namespace

std::optional<QString> readPasswordLine(const QString &path)
{
    platform::FieldReader reader = platform::FieldReader::open(path, MaxPasswordFileBytes);
    if (!reader.exists() || reader.atEnd())
        return std::nullopt;
    return reader.nextField();
}

std::optional<QString> passwordLine(const QString &password)
{
    if (password.isEmpty())
        return QString();
    if (!sodiumReady())
        return std::nullopt;
    const QByteArray bytes = password.toUtf8();
    char hashed[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hashed, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return std::nullopt;
    QString line = QString::fromLatin1(hashed);
    line.replace(QLatin1Char(','), QLatin1Char(';'));
    return line;
}

bool isHashedPasswordLine(const QString &line)
{
    return !line.isEmpty() && !isCoderCharacter(line.front());
}

bool passwordMatches(const QString &line, const QString &answer)
{
    if (line.isEmpty())
        return answer.isEmpty();
    if (isHashedPasswordLine(line))
        return hashMatches(line, answer);
    // A code that does not decode is damaged, not the empty password.
    const QString decoded = Decode_Text(line);
    return !decoded.isEmpty() && decoded == answer;
}

bool writePasswordFile(const QString &path, const QString &password)
{
    const std::optional<QString> line = passwordLine(password);
    if (!line || !platform::writeLines(path, {*line}))
        return false;
    // Read it back: a write that failed late (a full disk) must not pass for
    // a kept password.
    return readPasswordLine(path) == line;
}

} // namespace core
