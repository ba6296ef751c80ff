// The classic build types every character through the keyboard map.
#include "engine/KeySender.h"

engine::SenderKind engine::linkedSenderKind() { return engine::SenderKind::Classic; }
