/*
 * Runs two tables against the word-character functions: one classifies single code points, the
 * other strips UTF-8 text down to its word characters. The second depends on the first for what
 * stays, and adds the rules for bytes that form no valid code point.
 */
#include <gtest/gtest.h>

#include "core/constants/WordCharacters.h"

namespace BrindleMark {
namespace {

// Rows sit at the edges of the rule: a non-spacing mark counts as a word character while a spacing
// mark does not, and a decimal digit counts while superscript two and a roman numeral do not. A
// value past U+10FFFF must give false.
TEST(WordCharactersTest, ClassifiesLettersDigitsMarksAndConnectors) {
    struct Case {
        char32_t codePoint;
        bool word;
        const char* what;
    };
    const Case cases[] = {
        {U'0', true, "digit"},
        {U'9', true, "digit"},
        {U'_', true, "underscore"},
        {U'a', true, "latin small"},
        {U'Z', true, "latin capital"},
        {U'\u00AA', true, "feminine ordinal, a letter"},
        {U'\u0401', true, "cyrillic capital io"},
        {U'\u044F', true, "cyrillic small ya"},
        {U'\u0301', true, "combining acute, non-spacing mark"},
        {U'\u0660', true, "arabic-indic digit zero"},
        {U'\u203F', true, "undertie, connector punctuation"},
        {U'\uFF3F', true, "fullwidth low line"},
        {U'\u4E00', true, "CJK ideograph"},
        {U'\U00010400', true, "deseret capital, outside the BMP"},
        {U'\0', false, "NUL"},
        {U' ', false, "space"},
        {U'-', false, "hyphen"},
        {U'\'', false, "apostrophe"},
        {U'`', false, "grave, between the two ASCII letter ranges"},
        {U'\u00A0', false, "no-break space"},
        {U'\u00B2', false, "superscript two, not a decimal digit"},
        {U'\u0903', false, "devanagari visarga, a spacing mark"},
        {U'\u2160', false, "roman numeral one, a letter number"},
        {U'\u200C', false, "zero-width non-joiner"},
        {U'\U0001F34E', false, "emoji"},
        {U'\U0010FFFF', false, "last code point"},
        {static_cast<char32_t>(0x110000), false, "past the last code point"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsWordCharacter(c.codePoint), c.word) << c.what;
    }
}

// Malformed bytes are dropped without taking their neighbours along. In the cut-short emoji three
// of four bytes are present, and the y that follows must survive instead of being read as the
// fourth. F4 90 would start a value above U+10FFFF, and E0 80 AF spells U+002F in too many bytes.
TEST(WordCharactersTest, RemovesWholeCodePointsAndInvalidBytes) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"", ""},
        {"a b-c", "abc"},
        {"я\xE2\x80\x94ё", "яё"},      // em dash between Cyrillic letters
        {"x\xF0\x9F\x8D\x8Ey", "xy"},  // emoji, four bytes
        {"x\xF0\x9F\x8Dy", "xy"},      // the same, cut short
        {"x\x80\xBFy", "xy"},          // stray continuation bytes
        {"x\xF4\x90\x80\x80y", "xy"},  // beyond U+10FFFF
        {"x\xE0\x80\xAFy", "xy"},      // overlong three-byte form
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RemoveNonWordCharacters(c.text), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace BrindleMark
