#include "engine/TextScrambler.h"

#include "core/TextCodec.h"

#include <QByteArrayView>
#include <QScopeGuard>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace engine {

namespace {

// Overwrites a buffer that held secret text, then releases it. A buffer shared with
// another copy is only released: writing to it would first copy the secret once more.
template <typename Buffer>
void wipe(Buffer& buffer)
{
    if (!buffer.isEmpty() && buffer.isDetached()) {
        volatile char* bytes = reinterpret_cast<char*>(buffer.data());
        const qsizetype count = buffer.size() * qsizetype(sizeof(*buffer.data()));
        for (qsizetype i = 0; i < count; ++i)
            bytes[i] = 0;
    }
    buffer.clear();
}

// Windows-1252 is the code page scrambled texts were always made in, so texts from older
// copies still decrypt. Characters it lacks would be lost; a frame holding one is
// scrambled as UTF-8 instead.
enum class Charset { Windows1252, Utf8 };

// The Windows-1252 byte of a character, or -1 when the code page lacks it.
int windows1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // 0x80..0x9F is the only range that differs from Latin-1; the reader's table serves.
    static const QString high = [] {
        QByteArray bytes(32, Qt::Uninitialized);
        for (int i = 0; i < 32; ++i)
            bytes[i] = char(0x80 + i);
        return core::decodeWindows1252(bytes);
    }();
    const qsizetype index = high.indexOf(QChar(c));
    return index < 0 ? -1 : int(0x80 + index);
}

// The bytes of a text in the charset; nothing when Windows-1252 lacks one of its characters.
std::optional<QByteArray> encode(const QString& text, Charset charset)
{
    if (charset == Charset::Utf8)
        return text.toUtf8();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = windows1252Byte(text[i].unicode());
        if (b < 0) {
            wipe(bytes);
            return std::nullopt;
        }
        bytes[i] = char(b);
    }
    return bytes;
}

// UTF-8 frames always hold a multi-byte sequence (they are only made for characters
// outside Windows-1252), so such bytes are read as UTF-8 and all others as Windows-1252.
bool readsAsUtf8(const QByteArray& bytes)
{
    const bool highByte = std::any_of(bytes.begin(), bytes.end(),
                                      [](char b) { return static_cast<unsigned char>(b) >= 0x80; });
    return highByte && QByteArrayView(bytes).isValidUtf8();
}

// "NN" + password + text. NN is the last two digits of the password's byte count in the
// charset: its character count for Windows-1252, the length of its UTF-8 form for UTF-8.
bool buildFrame(const QString& password, const QString& text, Charset charset, QByteArray& frame)
{
    wipe(frame);
    std::optional<QByteArray> pass = encode(password, charset);
    const std::optional<QByteArray> body = encode(text, charset);
    const auto wipePass = qScopeGuard([&] {
        if (pass)
            wipe(*pass);
    });
    if (!pass || !body)
        return false;
    frame.reserve(2 + pass->size() + body->size());
    frame.append(char('0' + pass->size() / 10 % 10)).append(char('0' + pass->size() % 10));
    frame.append(*pass).append(*body);
    return true;
}

// The decimal codes of the password's bytes one after the other ("AB" gives "6566"): its
// Windows-1252 codes, or its UTF-8 bytes when that code page cannot hold it. Depends on the
// password alone, so decryption can build it before it knows the frame's charset.
QByteArray keyStream(const QString& password)
{
    std::optional<QByteArray> bytes = encode(password, Charset::Windows1252);
    if (!bytes)
        bytes = password.toUtf8();
    QByteArray key;
    key.reserve(bytes->size() * 3);
    for (const char b : *bytes)
        key.append(QByteArray::number(static_cast<unsigned char>(b)));
    wipe(*bytes);
    return key;
}

// Exclusive-or of each byte with the next key-stream digit's code, the key used
// cyclically. Its own inverse.
QByteArray applyKey(const QByteArray& bytes, const QString& password)
{
    QByteArray key = keyStream(password);
    const auto wipeKey = qScopeGuard([&] { wipe(key); });
    QByteArray out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = char(bytes[i] ^ key[i % key.size()]);
    return out;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// Pairs of hex digits (either case); nothing when the text is not made of them.
std::optional<QByteArray> fromHex(const QString& text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    QByteArray bytes(text.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const int high = hexValue(text[2 * i]);
        const int low = hexValue(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes[i] = char(high * 16 + low);
    }
    return bytes;
}

QString decode(const QByteArray& bytes, Charset charset)
{
    if (charset == Charset::Windows1252)
        return core::decodeWindows1252(bytes);
    // A byte-order mark that begins the text is part of it, not a marker to drop.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(bytes);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

TextScrambler::TextScrambler(RunUi& ui, std::function<QString(int)> languageText)
    : ui_(ui), languageText_(std::move(languageText))
{
}

TextScrambler::~TextScrambler() { forgetPassword(); }

void TextScrambler::forgetPassword() { wipe(password_); }

void TextScrambler::AskPassword(int step)
{
    QString answer = ui_.inputText(languageText_(step == 0 ? 437 : 438), QString(), true);
    const auto wipeAnswer = qScopeGuard([&] { wipe(answer); });
    if (step == 0) {
        if (!answer.isEmpty() && answer != RunUi::kCancelled) {
            forgetPassword();
            password_ = QString(answer.constData(), answer.size());  // our own copy, to wipe
        }
    } else if (answer != password_) {
        forgetPassword();
    }
}

QString TextScrambler::CryptText(const QString& text, Direction direction)
{
    if (text.isEmpty())
        return kCryptError;
    std::optional<QByteArray> scrambled;
    if (direction == Direction::Decrypt) {
        // Not scrambled text at all: no reason to ask for the password or to doubt it.
        scrambled = fromHex(text);
        if (!scrambled)
            return kCryptError;
    }
    if (!hasPassword()) {
        AskPassword(0);
        if (!hasPassword())
            return kCryptError;
        if (direction == Direction::Encrypt) {
            AskPassword(1);
            if (!hasPassword())
                return kCryptError;
        }
    }
    return direction == Direction::Encrypt ? encrypt(text) : decrypt(*scrambled);
}

QString TextScrambler::encrypt(const QString& text) const
{
    // A Windows-1252 frame that would read as UTF-8 (such as "Ã¤") goes as UTF-8 too, so
    // decryption never mistakes one charset for the other.
    QByteArray frame;
    const auto wipeFrame = qScopeGuard([&] { wipe(frame); });
    if (!buildFrame(password_, text, Charset::Windows1252, frame) || readsAsUtf8(frame))
        buildFrame(password_, text, Charset::Utf8, frame);

    const QByteArray scrambled = applyKey(frame, password_);
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    QString hex;
    hex.reserve(scrambled.size() * 2);
    for (const char b : scrambled) {
        const auto value = static_cast<unsigned char>(b);
        hex.append(QLatin1Char(kHexDigits[value >> 4])).append(QLatin1Char(kHexDigits[value & 15]));
    }
    return hex;
}

QString TextScrambler::decrypt(const QByteArray& scrambled)
{
    QByteArray frame = applyKey(scrambled, password_);
    const auto wipeFrame = qScopeGuard([&] { wipe(frame); });
    const Charset charset = readsAsUtf8(frame) ? Charset::Utf8 : Charset::Windows1252;
    std::optional<QByteArray> pass = encode(password_, charset);
    const auto wipePass = qScopeGuard([&] {
        if (pass)
            wipe(*pass);
    });

    // The frame names the length of the password it was made with and holds a copy of it;
    // anything but an exact copy of ours means another password (or a 100+ character one,
    // whose length no longer fits the two digits).
    const bool hasLength = frame.size() >= 2 && isDigit(frame[0]) && isDigit(frame[1]);
    const qsizetype length = hasLength ? (frame[0] - '0') * 10 + (frame[1] - '0') : -1;
    if (!pass || length != pass->size() || frame.size() < 2 + length
        || QByteArrayView(frame).sliced(2, length) != QByteArrayView(*pass)) {
        forgetPassword();
        return kCryptError;
    }
    return decode(frame.sliced(2 + length), charset);
}

}  // namespace engine
