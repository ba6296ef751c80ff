#pragma once
// The profile store as JSON: settings, palette, profiles and every used button.
#include <QJsonObject>

namespace core {

struct Store;
QJsonObject storeToJson(const Store& store);

}  // namespace core
