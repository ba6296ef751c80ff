#pragma once
// The address that APP.OPEN.URL opens from a copied text.
#include <QString>

namespace commands {

// The text without surrounding blanks; "http://" in front when it names no scheme (no
// ":"); and a group "[a-b]" (a "[", then a "-", then a "]") replaced by its first
// alternative: "shop.example/[en-de]/" gives "http://shop.example/en/".
QString addressFromCopiedText(const QString& text);

}  // namespace commands
