#pragma once
// Connect texts of databases may carry a password (PWD=..., PASSWORD=...): every place
// that shows one shows it masked.
#include <QString>

namespace core {

QString withoutPasswords(const QString& connect);

}  // namespace core
