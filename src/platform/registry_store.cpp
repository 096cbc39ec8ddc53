/*
 * Carries out each registry call as a whole-file operation: the key path is split into names, the
 * file is loaded and parsed into a tree, the tree is searched or edited, and a real change is
 * serialised and written back whole. The tree lives only for that one call, so a store object
 * holds just its file path and the outcome of its last change. Escaping and unescaping must stay
 * in step, since parsing has to read back exactly what serialising wrote.
 */
#include "platform/registry_store.h"

#include "platform/text_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

namespace platform {

namespace {

struct Value {
    QString name;
    QString text;
};

struct Key {
    QString path;                 // as first spelled
    std::vector<Value> values;    // in the order they were first set
};

// The whole store as read from its file, keyed by the case-folded path.
using Tree = std::map<QString, Key>;

QStringList namesOf(const QString &keyPath)
{
    // Skipping empty parts makes "A\\B\" and "A\B" the same key. A path of backslashes alone gives
    // an empty list, which callers must catch before makeKey.
    return keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

QString folded(const QString &text)
{
    return text.toCaseFolded();
}

bool needsEscape(QChar c, bool valueName)
{
    const char16_t u = c.unicode();
    if (u < 0x20 || u == 0x7F || u == u'%')
        return true;
    // A raw "=" would end the name early, and a leading "[" or "#" would turn the value line into
    // a key line or a comment. Texts need none of this because they follow the first "=".
    return valueName && (u == u'=' || u == u'[' || u == u'#');
}

QString escaped(const QString &text, bool valueName = false)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Every escaped character is at most 0x7F, so two hex digits always suffice: a line feed
        // becomes "%0A" and "%" becomes "%25".
        if (needsEscape(c, valueName))
            out += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    return out;
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// A "%" not followed by two hex digits stays as it is.
QString unescaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so "50%" stays as it is, while "%3D" gives 3 * 16
        // + 13 = 61, the "=" sign.
        if (text[i] == u'%' && i + 2 < text.size()) {
            const int high = hexDigit(text[i + 1]);
            const int low = hexDigit(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += QChar(char16_t(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// The key of the path, with the keys above it, made where missing.
Key &makeKey(Tree &tree, const QStringList &names)
{
    QString path;
    Key *key = nullptr;
    // For "A\B" this visits "A", then "A\B", and returns the last. The names must not be empty, or
    // the null pointer would be dereferenced.
    for (const QString &name : names) {
        if (!path.isEmpty())
            path += QLatin1Char('\\');
        path += name;
        // An existing entry is left untouched, so its first spelling survives. Map entries do not
        // move when others are added, so the pointer taken below stays good.
        auto [at, added] = tree.try_emplace(folded(path));
        if (added)
            at->second.path = path;
        key = &at->second;
    }
    return *key;
}

Key *findKey(Tree &tree, const QStringList &names)
{
    const auto at = tree.find(folded(names.join(QLatin1Char('\\'))));
    return at == tree.end() ? nullptr : &at->second;
}

Value *findValue(Key &key, const QString &name)
{
    // The pointer handed back is good only until a value is added to this key, as the vector may
    // then move its elements.
    for (Value &value : key.values)
        if (value.name.compare(name, Qt::CaseInsensitive) == 0)
            return &value;
    return nullptr;
}

// A value set again under another case keeps its first spelling.
void setIn(Key &key, const QString &name, const QString &text)
{
    if (Value *value = findValue(key, name))
        value->text = text;
    else
        key.values.push_back({name, text});
}

Tree parse(const QByteArray &bytes)
{
    Tree tree;
    Key *current = nullptr;
    for (QByteArray &line : bytes.split('\n')) {
        // Accepts CR LF files too. A carriage return that belongs to a text is not lost, being
        // stored as "%0D".
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.front() == '#')
            continue;
        const QString text = QString::fromUtf8(line);
        if (text.front() == u'[') {
            // The last "]" is taken because key names may hold one unescaped: "[A]B]" names the
            // key "A]B".
            const qsizetype close = text.lastIndexOf(u']');
            const QStringList names = close > 0 ? namesOf(unescaped(QStringView(text).sliced(1, close - 1)))
                                                : QStringList();
            // A key line without usable names clears the current key, so the values below it are
            // dropped instead of landing in the previous key.
            current = names.isEmpty() ? nullptr : &makeKey(tree, names);
            continue;
        }
        // The split comes before unescaping, so an "=" written as "%3D" inside a name does not end
        // it.
        const qsizetype equals = text.indexOf(u'=');
        if (current && equals >= 0)
            setIn(*current, unescaped(QStringView(text).left(equals)),
                  unescaped(QStringView(text).sliced(equals + 1)));
    }
    return tree;
}

struct Loaded {
    Tree tree;
    bool cutByCap = false;  // the file holds more than was read
};

Loaded load(const QString &path)
{
    bool cut = false;
    std::optional<QByteArray> bytes = readBytes(path, MaxRegistryBytes, &cut);
    if (!bytes)
        return {};
    // Cut off at the cap: the last line may be torn, so it counts as absent.
    if (cut) {
        // For "A=1\nB=2" the last break is at 3, so 4 bytes stay and "B=2" goes; with no break at
        // all nothing stays.
        const qsizetype lastBreak = bytes->lastIndexOf('\n');
        bytes->truncate(lastBreak < 0 ? 0 : lastBreak + 1);
    }
    return {parse(*bytes), cut};
}

QByteArray serialise(const Tree &tree)
{
    QString out = QStringLiteral("# lumiket registry values\n");
    // Keys come out in the order of their folded paths, values in the order they were first set.
    // Comments and skipped lines were not kept by parsing, so a rewrite drops them.
    for (const auto &[unused, key] : tree) {
        out += QLatin1Char('[') + escaped(key.path) + QStringLiteral("]\n");
        for (const Value &value : key.values)
            out += escaped(value.name, true) + QLatin1Char('=') + escaped(value.text) + QLatin1Char('\n');
    }
    return out.toUtf8();
}

bool save(const QString &path, const Tree &tree)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writeBytes(path, serialise(tree));
}

} // namespace

QByteArray rewrittenRegistryText(const QByteArray &fileBytes)
{
    return serialise(parse(fileBytes));
}

RegistryStore::RegistryStore(QString filePath)
    : filePath_(std::move(filePath))
{
}

RegistryStore::RegistryStore()
    : RegistryStore(defaultPath())
{
}

QString RegistryStore::defaultPath()
{
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/lumiket/registry.txt");
}

bool RegistryStore::report(Failure failure)
{
    lastFailure_ = failure;
    return failure == Failure::None;
}

bool RegistryStore::createKey(const QString &keyPath)
{
    const QStringList names = namesOf(keyPath);
    if (names.isEmpty())
        return report(Failure::NoKey);
    Loaded loaded = load(filePath_);
    if (loaded.cutByCap)
        return report(Failure::TooLarge);
    Tree &tree = loaded.tree;
    // makeKey only ever adds, so an unchanged size means that every key was already there and the
    // file need not be written.
    const std::size_t before = tree.size();
    makeKey(tree, names);
    if (tree.size() != before && !save(filePath_, tree))
        return report(Failure::WriteFailed);
    return report(Failure::None);
}

bool RegistryStore::setValue(const QString &keyPath, const QString &name, const QString &text)
{
    const QStringList names = namesOf(keyPath);
    if (names.isEmpty())
        return report(Failure::NoKey);
    Loaded loaded = load(filePath_);
    // Checked first: the key may lie past the cap.
    if (loaded.cutByCap)
        return report(Failure::TooLarge);
    Tree &tree = loaded.tree;
    // A single name is a root and is made on demand; a longer path must already exist, so
    // createKey has to come first.
    Key *key = names.size() == 1 ? &makeKey(tree, names) : findKey(tree, names);
    if (!key)
        return report(Failure::NoKey);
    // An equal text, compared with regard to case, counts as success without touching the file.
    if (const Value *old = findValue(*key, name); old && old->text == text)
        return report(Failure::None);
    setIn(*key, name, text);
    if (!save(filePath_, tree))
        return report(Failure::WriteFailed);
    return report(Failure::None);
}

std::optional<QString> RegistryStore::value(const QString &keyPath, const QString &name) const
{
    const QStringList names = namesOf(keyPath);
    if (names.isEmpty())
        return std::nullopt;
    // The cap flag is ignored here, and lastFailure keeps telling of the last change, not of this
    // read.
    Tree tree = load(filePath_).tree;
    Key *key = findKey(tree, names);
    const Value *found = key ? findValue(*key, name) : nullptr;
    if (!found)
        return std::nullopt;
    return found->text;
}

} // namespace platform
