// The one-pass name index must find exactly what a search for every name finds: the
// dispatch chains depend on it for every command text the cache has not seen.
#include "engine/DispatchTable.h"

#include <QString>
#include <gtest/gtest.h>

using namespace engine;

TEST(NameIndex, FindsWhatASearchForEveryChainNameFinds)
{
    const NameIndex index = firstChainNameIndex();
    const auto& chain = firstChainNames();
    const char* texts[] = {
        "LOOP.START.VAL 9999",
        "VAR.SET CLIP.OFF",                    // a chain name inside the parameter
        "xxIE.yy",                             // the shortest name, inside a word
        "BTCH.DIVERT>CLIP.OFF",
        "APP.TOFRONT.SWAP",                    // a name that contains another
        "DAT.DAY2DAT.DAY2",                    // the same name twice
        "é CLIP.TXT.SET ü",                    // characters beyond ASCII around a name
        "",
        "B",
    };
    for (const char* raw : texts) {
        const QString text = QString::fromUtf8(raw);
        std::vector<int> expected;
        for (int row = 0; row < static_cast<int>(chain.size()); ++row)
            if (text.contains(QLatin1String(chain[row].name))
                || (*chain[row].alternative && text.contains(QLatin1String(chain[row].alternative))))
                expected.push_back(row);
        std::vector<int> found;
        index.find(text, found);
        EXPECT_EQ(found, expected) << raw;
    }
}
