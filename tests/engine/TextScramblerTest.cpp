/*
 * Checks TextScrambler's password-based hex encoding. Each Fixture pairs a ScriptedUi, which
 * answers the password prompts from a queue, with a scrambler whose caption lookup returns "text
 * N", so kAsk and kConfirm name the two prompts. Encrypting asks for the password and then for its
 * confirmation. Decrypting asks once, unless a password is remembered from before. The output is
 * uppercase hex: two digits of password length, then the password, then the text bytes, with two
 * hex digits per byte. Wrong passwords, failed entries and malformed hex all give kCryptError; the
 * tests also check whether the password is then kept or forgotten.
 */
#include "engine/TextScrambler.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringDecoder>

using namespace engine;
using Direction = TextScrambler::Direction;

namespace {

// Answers the password dialog from a queue (cancel when empty) and records the captions.
class ScriptedUi : public RunUi {
public:
    // The answers are consumed front to back, one per prompt.
    QStringList answers;
    // Every prompt's caption is recorded in order, so the tests can count how often the password
    // was asked for and which prompt was used.
    QStringList captions;

    QString inputText(const QString& caption, const QString&, bool password) override
    {
        // Every prompt the scrambler makes must be a password entry.
        EXPECT_TRUE(password);
        captions.append(caption);
        // An empty queue answers with cancel, so a prompt the test did not expect fails instead of
        // getting some text.
        return answers.isEmpty() ? kCancelled : answers.takeFirst();
    }
    // The other dialog overrides do nothing and answer with cancel, -1, an empty value or false.
    int chooseFromList(const QString&, const QStringList&, int) override { return -1; }
    QString askCode() override { return {}; }
    Answer messageBox(Icon, const QString&, const QString&, Buttons) override { return Answer::Cancel; }
    int popupMenu(const QStringList&) override { return -1; }
    void showStopWindow() override {}
    void closeStopWindow() override {}
    void showClockWindow(const QString&, const QString&) override {}
    void closeClockWindow() override {}
    void showStepWindow() override {}
    void closeStepWindow() override {}
    StepWindowState stepWindowState() override { return {}; }
    void releaseBreak() override {}
    void setStepText(const QString&, bool) override {}
    void showViewer(const QString&, const QImage&, unsigned) override {}
    bool editVariables(std::array<float, 11>&, int&) override { return false; }
    std::optional<QDateTime> inputDate(const QDateTime&, DateInputMode) override { return std::nullopt; }
    void browseRecords(db::Database&) override {}
    void processEvents() override {}
};

const QString kAsk = QStringLiteral("text 437");
const QString kConfirm = QStringLiteral("text 438");

struct Fixture {
    ScriptedUi ui;
    // The lookup turns a message number into "text N", so a caption shows which message number the
    // scrambler asked for.
    TextScrambler scrambler{ui, [](int number) { return QStringLiteral("text %1").arg(number); }};

    // The answer queue is fixed at construction; each prompt takes the next entry.
    explicit Fixture(QStringList answers = {}) { ui.answers = std::move(answers); }
    QString encrypt(const QString& text) { return scrambler.CryptText(text, Direction::Encrypt); }
    QString decrypt(const QString& text) { return scrambler.CryptText(text, Direction::Decrypt); }
};

// UTF-8 literal to text, a leading byte-order mark kept.
QString u(const char* utf8)
{
    // The BOM flag keeps a leading U+FEFF in the text. The "bom" round-trip case relies on this:
    // its 6 text bytes are 3 for the mark and 3 for "bom".
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8));
}

}  // namespace

// Worked by hand: "AB" gives the key stream "6566"; '0'^'6' = 06, '2'^'5' = 07,
// 'A'^'6' = 77, 'B'^'6' = 74, then the key starts over.
TEST(TextScrambler, KnownVectors)
{
    const struct {
        const char* password;
        const char* text;
        const char* hex;
    } cases[] = {
        {"AB", "x", "060777744E"},        // 'x'^'6' = 4E
        {"a", "b", "09065855"},           // key "97": '0'^'9', '1'^'7', 'a'^'9', 'b'^'7'
        {"AB", "€", "06077774B6"},        // Windows-1252 0x80 ^ '6'
        {"AB", "中", "06077774D28D9B"},   // UTF-8 E4 B8 AD ^ '6' '5' '6'
    };
    for (const auto& c : cases) {
        // Encryption needs the password twice, for entry and confirmation. The decrypting fixture
        // needs it once, and it gets lowercased hex to show that lowercase digits are accepted
        // too.
        Fixture f({u(c.password), u(c.password)});
        EXPECT_EQ(f.encrypt(u(c.text)).toStdString(), c.hex) << c.text;
        Fixture g({u(c.password)});
        EXPECT_EQ(g.decrypt(QString::fromLatin1(c.hex).toLower()).toStdString(), c.text) << c.hex;
    }
}

// Any text comes back; two hex digits per frame byte ("NN" + password + text).
TEST(TextScrambler, RoundTrip)
{
    const struct {
        const char* password;
        const char* text;
        int frameBytes;
    } cases[] = {
        {"AB", "Hello, world", 2 + 2 + 12},
        {"AB", "Grüße ÄÖÜ", 2 + 2 + 9},
        {"pässwörd€", "5 € – „quoted“ …", 2 + 9 + 16},
        {"pässwörd€", "中文", 2 + 13 + 6},             // UTF-8: ä ö 2 bytes, € 3 bytes
        {"密码", "plain", 2 + 6 + 5},
        {"k", "😀 ok", 2 + 1 + 7},
        {"k", "line1\r\nline2\nline3\t!", 2 + 1 + 20},
        {"k", "Ã¤", 2 + 1 + 4},                      // would read as UTF-8 "ä": sent as UTF-8
        {"k", "\xEF\xBB\xBF" "bom", 2 + 1 + 6},
        {"k", "\x01 \xC2\x81", 2 + 1 + 3},             // controls, undefined 0x81 kept
    };
    // The output is whole pairs of uppercase hex digits and nothing else.
    const QRegularExpression upperHex(QStringLiteral("^(?:[0-9A-F]{2})+$"));
    for (const auto& c : cases) {
        const QString text = u(c.text);
        Fixture f({u(c.password), u(c.password)});
        const QString scrambled = f.encrypt(text);
        EXPECT_TRUE(upperHex.match(scrambled).hasMatch()) << c.text;
        // For example, "Hello, world" with password "AB" makes 2 + 2 + 12 = 16 frame bytes, so 32
        // hex characters.
        EXPECT_EQ(scrambled.size(), 2 * c.frameBytes) << c.text;
        // The same fixture decrypts without a new prompt, so the captions stay ask then confirm.
        EXPECT_EQ(f.decrypt(scrambled), text) << c.text;  // remembered password
        EXPECT_EQ(f.ui.captions, QStringList({kAsk, kConfirm}));

        // A fresh scrambler has no password yet and asks exactly once to decrypt.
        Fixture g({u(c.password)});
        EXPECT_EQ(g.decrypt(scrambled), text) << c.text;
        EXPECT_EQ(g.ui.captions, QStringList({kAsk}));
    }
}

TEST(TextScrambler, WrongPasswordIsForgottenAndAskedAgain)
{
    Fixture f({QStringLiteral("secret"), QStringLiteral("secret")});
    const QString scrambled = f.encrypt(QStringLiteral("data"));

    Fixture g({QStringLiteral("Secret"), QStringLiteral("secret")});
    // "Secret" differs from "secret" in case, so decryption fails and the entered password is
    // dropped.
    EXPECT_EQ(g.decrypt(scrambled), TextScrambler::kCryptError);
    EXPECT_FALSE(g.scrambler.hasPassword());
    // Because the wrong password was dropped, the next call asks again, takes "secret" and
    // succeeds; the result is two ask captions.
    EXPECT_EQ(g.decrypt(scrambled), QStringLiteral("data"));
    EXPECT_EQ(g.ui.captions, QStringList({kAsk, kAsk}));
}

// A failed password entry gives the error, leaves no password and asks nothing more.
TEST(TextScrambler, FailedEntry)
{
    const struct {
        QStringList answers;
        QStringList captions;
    } cases[] = {
        {{RunUi::kCancelled}, {kAsk}},
        {{QString()}, {kAsk}},
        {{QStringLiteral("one"), QStringLiteral("One")}, {kAsk, kConfirm}},
        {{QStringLiteral("one"), RunUi::kCancelled}, {kAsk, kConfirm}},
    };
    for (const auto& c : cases) {
        Fixture f(c.answers);
        EXPECT_EQ(f.encrypt(QStringLiteral("text")), TextScrambler::kCryptError);
        EXPECT_FALSE(f.scrambler.hasPassword());
        EXPECT_EQ(f.ui.captions, c.captions) << c.answers.join(u",").toStdString();
    }
    Fixture g({RunUi::kCancelled});
    // When decrypting, a cancelled entry fails after the single ask, with no confirmation step.
    EXPECT_EQ(g.decrypt(QStringLiteral("0607")), TextScrambler::kCryptError);
    EXPECT_EQ(g.ui.captions, QStringList({kAsk}));
}

TEST(TextScrambler, EmptyTextAsksNothing)
{
    Fixture f;
    // Empty text fails before any prompt, in both directions.
    EXPECT_EQ(f.encrypt(QString()), TextScrambler::kCryptError);
    EXPECT_EQ(f.decrypt(QString()), TextScrambler::kCryptError);
    EXPECT_TRUE(f.ui.captions.isEmpty());
}

// Only the last two digits of the password's length are stored.
TEST(TextScrambler, LongPasswords)
{
    // The frame still holds the whole password. For 123 that gives 2 * (2 + 123 + 4) = 258 hex
    // characters, but only "23" is stored as the length. Decryption at 100 or more then fails like
    // a wrong password, and the password is forgotten.
    for (const int length : {99, 100, 123}) {
        const QString password(length, QLatin1Char('p'));
        Fixture f({password, password});
        const QString scrambled = f.encrypt(QStringLiteral("text"));
        EXPECT_EQ(scrambled.size(), 2 * (2 + length + 4));
        EXPECT_EQ(f.decrypt(scrambled), length < 100 ? QStringLiteral("text") : TextScrambler::kCryptError)
            << length;
        EXPECT_EQ(f.scrambler.hasPassword(), length < 100);
    }
}

// Text that is not hex at all fails without asking for or forgetting the password; hex that
// decrypts to no valid frame counts as another password's.
TEST(TextScrambler, MalformedInput)
{
    // Encrypting first makes the scrambler remember "AB". The two captions it records are the only
    // prompts expected in this block.
    Fixture f({QStringLiteral("AB"), QStringLiteral("AB")});
    ASSERT_NE(f.encrypt(QStringLiteral("x")), TextScrambler::kCryptError);
    // Each input fails as text that is not hex: an odd digit count, a 'G', a space, a '-', or
    // characters that are not ASCII.
    for (const char* bad : {"060777744", "06077774G4", "0607 7774", "06077774-1", "ÄÖ"}) {
        EXPECT_EQ(f.decrypt(u(bad)), TextScrambler::kCryptError) << bad;
        EXPECT_TRUE(f.scrambler.hasPassword()) << bad;
    }
    EXPECT_EQ(f.ui.captions.size(), 2);

    Fixture g;
    // A scrambler with no password still rejects "0X" at once, without asking.
    EXPECT_EQ(g.decrypt(QStringLiteral("0X")), TextScrambler::kCryptError);
    EXPECT_TRUE(g.ui.captions.isEmpty());

    // "06" is valid hex but holds only one byte, which cannot be a frame. It counts as another
    // password's text, so the remembered password is forgotten.
    EXPECT_EQ(f.decrypt(QStringLiteral("06")), TextScrambler::kCryptError);
    EXPECT_FALSE(f.scrambler.hasPassword());
}

TEST(TextScrambler, ForgetPassword)
{
    // The third answer, "new", is used only by the explicit AskPassword call after the password is
    // forgotten.
    Fixture f({QStringLiteral("pw"), QStringLiteral("pw"), QStringLiteral("new")});
    f.encrypt(QStringLiteral("a"));
    EXPECT_TRUE(f.scrambler.hasPassword());
    f.scrambler.forgetPassword();
    EXPECT_FALSE(f.scrambler.hasPassword());
    // AskPassword can be called directly; after forgetPassword it prompts again and stores the
    // answer.
    f.scrambler.AskPassword(0);
    EXPECT_TRUE(f.scrambler.hasPassword());
    EXPECT_EQ(f.ui.captions.size(), 3);
}
