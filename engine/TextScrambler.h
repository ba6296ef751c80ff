#pragma once
// Password scrambling of macro and clipboard texts: a keyed exclusive-or that hides a text
// from casual reading (not strong encryption). The scrambled form is upper-case hex, two
// digits per byte of the frame "NN" + password + text, NN being the password's length.
#include "engine/RunUi.h"

#include <QString>

#include <functional>

namespace engine {

class TextScrambler {
public:
    enum class Direction { Encrypt, Decrypt };
    static inline const QString kCryptError = QStringLiteral("/ERROR/");

    // languageText gives the user-interface text of a number (437: password, 438: confirm).
    TextScrambler(RunUi& ui, std::function<QString(int)> languageText);
    ~TextScrambler();
    TextScrambler(const TextScrambler&) = delete;
    TextScrambler& operator=(const TextScrambler&) = delete;

    // The scrambled or plain text, or kCryptError. Asks for the password when none is
    // remembered (and for a confirmation when encrypting). A decryption that finds another
    // password in the text forgets the remembered one, so the next call asks again.
    QString CryptText(const QString& text, Direction direction);
    // Step 0: a non-empty, not cancelled answer becomes the password. Step 1: the answer
    // must repeat the password, else the password is forgotten.
    void AskPassword(int step);

    bool hasPassword() const { return !password_.isEmpty(); }
    // Overwrites the password in memory before releasing it.
    void forgetPassword();

private:
    QString encrypt(const QString& text) const;
    QString decrypt(const QByteArray& scrambled);

    RunUi& ui_;
    std::function<QString(int)> languageText_;
    QString password_;  // held in memory only: never saved, never logged
};

}  // namespace engine
