#pragma once
// The command names of both dispatch chains, as data.
#include <QHash>
#include <QLatin1StringView>
#include <QStringView>
#include <cstdint>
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

// Which of a fixed list of ASCII names occur in a text, found in one pass over the text
// instead of one search per name (a text the dispatch cache has not seen yet is looked
// up against some two hundred names). Ids are the caller's; several names may share one.
class NameIndex {
public:
    void add(int id, const char* name);
    // The ids of the names that occur anywhere in `text`, each once, in ascending order.
    void find(QStringView text, std::vector<int>& ids) const;

private:
    struct Entry {
        int id;
        QLatin1StringView name;
    };
    // By the name's first two characters (names are at least two long).
    QHash<uint16_t, std::vector<Entry>> byStart_;
};

// The first chain's names and alternatives, each under its row in the chain.
NameIndex firstChainNameIndex();

}  // namespace engine
