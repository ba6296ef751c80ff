// The Vista build pastes the accented Latin-1 characters through the clipboard.
#include "engine/KeySender.h"

engine::SenderKind engine::linkedSenderKind() { return engine::SenderKind::Vista; }
