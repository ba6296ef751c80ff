#pragma once
// The command names of both dispatch chains, as data.
#include <vector>

namespace engine {

enum class MatchRule {
    Plain,       // the name occurs anywhere in the command text
    NotWithAsk,  // ... and the command text does not contain "ASK"
    OnlyInLoop,  // ... and a loop is active
};

struct ChainName {
    const char* name;
    const char* alternative;  // a second name selecting the same handler, or ""
    int alias;                // an alias row whose commands this handler also takes, or 0
    MatchRule rule;
};

const std::vector<ChainName>& firstChainNames();
const std::vector<const char*>& secondChainNames();

}  // namespace engine
