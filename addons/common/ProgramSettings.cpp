#include "common/ProgramSettings.h"

#include "core/ConfigFile.h"
#include "core/SideFiles.h"
#include "core/Startup.h"

#include <QFileInfo>

namespace addons {

namespace {

// A full configuration of ten profiles is a few megabytes; anything far larger is not one.
constexpr qint64 kMaxConfigurationBytes = 64 * 1024 * 1024;

}  // namespace

std::unique_ptr<core::Session> readProgramSettings(const QString& home)
{
    auto session = std::make_unique<core::Session>(home);
    if (QFileInfo(session->defaultConfigPath()).size() > kMaxConfigurationBytes)
        return nullptr;
    core::LoadLanguageTable(*session);
    if (!core::ReadConfiguration(*session, false))
        return nullptr;
    core::readColors(*session);
    return session;
}

Language programLanguage(const core::Session* settings)
{
    return settings && settings->store.settings.Language == 1 ? Language::German : Language::English;
}

}  // namespace addons
