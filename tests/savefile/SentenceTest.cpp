// Sentences told in English and in another language: what fills a placeholder is put in once and
// never read again, whatever it holds.
#include "Sentence.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A language of its own for the test: the patterns it knows with their parts the other way round.
class Shouted : public Phrasing {
public:
    // Answers only for the "Test" context and only for patterns in its table; any other context or
    // unknown pattern comes back unchanged, which the last two cases rely on.
    std::string translated(const char *context, const char *pattern) const override {
        const std::map<std::string, std::string> known = {
            {"%1: %2", "%2 <- %1"},
            {"the name is taken", "NAME TAKEN"},
            {"the file has %1 names", "%1 NAMES"},
        };
        const auto found = known.find(pattern);
        return std::string(context) == "Test" && found != known.end() ? found->second : pattern;
    }
};

TEST(Sentence, FillsItsPlaceholdersOnceInEitherLanguage) {
    // arg() is called on this const sentence in two cases, so each case builds its own filled
    // sentence from it and the shared pattern stays unfilled.
    const Sentence described = ROSMER_SENTENCE("Test", "%1: %2");
    const struct {
        const char *name;
        Sentence sentence;
        std::string english;
        std::string translated;
    } cases[] = {
        {"plain", ROSMER_SENTENCE("Test", "the name is taken"), "the name is taken", "NAME TAKEN"},
        {"a number", ROSMER_SENTENCE("Test", "the file has %1 names").arg("3"), "the file has 3 names",
         "3 NAMES"},
        {"nested, each part translated",
         described.arg("/saves/a.qel").arg(ROSMER_SENTENCE("Test", "the name is taken")),
         "/saves/a.qel: the name is taken", "NAME TAKEN <- /saves/a.qel"},
        {"an argument holding placeholders stays as it is", described.arg("~/%2 and %1").arg("%1%%2"),
         "~/%2 and %1: %1%%2", "%1%%2 <- ~/%2 and %1"},
        {"a placeholder without an argument stays", ROSMER_SENTENCE("Test", "%1: %2").arg("only"), "only: %2",
         "%2 <- only"},
        {"a percent sign at the end", ROSMER_SENTENCE("Test", "100%").arg("x"), "100%", "100%"},
        {"verbatim words are never translated", Sentence("the name is taken"), "the name is taken",
         "the name is taken"},
        {"another context is not this one's", ROSMER_SENTENCE("Other", "the name is taken"),
         "the name is taken", "the name is taken"},
    };
    // Each case is read twice: text() with no phrasing gives the English, text(Shouted()) the
    // translated form, in which a nested sentence is translated too and the two placeholders
    // change places.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.sentence.text(), c.english);
        // A fresh Shouted is passed for each read, so the translation depends only on context and
        // pattern, never on earlier calls.
        EXPECT_EQ(c.sentence.text(Shouted()), c.translated);
    }
}

TEST(Sentence, EqualByWordsNotByWhereTheyAreKept) {
    const std::string pattern = "%1: %2";
    // One pattern comes from a literal through the macro, the other from a std::string's buffer,
    // so equality must compare the words, not where the pointers lead.
    EXPECT_EQ(ROSMER_SENTENCE("Test", "%1: %2").arg("a"), Sentence("Test", pattern.c_str()).arg("a"));
    EXPECT_NE(ROSMER_SENTENCE("Test", "%1: %2").arg("a"), ROSMER_SENTENCE("Test", "%1: %2").arg("b"));
    // Same words but one has a context and the other is verbatim; they must differ, so the context
    // takes part in the comparison.
    EXPECT_NE(ROSMER_SENTENCE("Test", "x"), Sentence("x"));
}

} // namespace
