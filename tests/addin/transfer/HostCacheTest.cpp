// The answers that the write keeps of the host's searches, so that it asks once for each key.

#include <string>
#include <utility>
#include <vector>

#include "addin/host/F6500_host_records.h"
#include "platform/rtl/Exceptions.h"
#include "tests/support/Testing.h"

namespace F6500 {
namespace {

using CKey = std::pair<UnicodeString, std::int64_t>;

/// Answers a key by its text and number, and notes every question.
struct CHost {
    std::vector<CKey> asked;

    std::string Answer(GHostCache<CKey, std::string>& cache, const CKey& key) {
        return cache.Get(key, [&] {
            asked.push_back(key);
            return AnsiString(key.first).c_str() + std::to_string(key.second);
        });
    }
};

TEST(HostCache, AnswersEachKeyWithItsOwnAnswerAndAsksOnce) {
    // Keys that fall before, between and after those known, and keys that share a text or a number with one.
    const CKey order[] = {{u"D-5", 1}, {u"D-1", 1}, {u"D-9", 1}, {u"D-5", 2}, {u"D-5", 0},
                          {u"D-1", 1}, {u"D-5", 1}, {u"D-9", 1}, {u"D-5", 2}, {u"", 1}};
    GHostCache<CKey, std::string> cache;
    CHost host;
    for (const CKey& key : order) {
        EXPECT_EQ(host.Answer(cache, key), AnsiString(key.first).c_str() + std::to_string(key.second));
    }
    EXPECT_THAT(host.asked, testing::ElementsAre(CKey{u"D-5", 1}, CKey{u"D-1", 1}, CKey{u"D-9", 1}, CKey{u"D-5", 2},
                                                 CKey{u"D-5", 0}, CKey{u"", 1}));
}

TEST(HostCache, KeepsARefusalButNotAQuestionThatRaised) {
    GIdCache<UnicodeString> cache;
    int questions = 0;
    const auto refuse = [&] {
        ++questions;
        return std::int64_t{0};
    };
    EXPECT_EQ(cache.Get(u"Acme", refuse), 0);
    EXPECT_EQ(cache.Get(u"Acme", refuse), 0);
    EXPECT_EQ(questions, 1);

    EXPECT_THROW(cache.Get(u"Bolt", [&]() -> std::int64_t { throw Exception(u"host gone"); }), Exception);
    EXPECT_EQ(cache.Get(u"Bolt", [] { return std::int64_t{7}; }), 7);
}

}  // namespace
}  // namespace F6500
