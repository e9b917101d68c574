/*
 * Supplies both sides of the serializer tests: expected byte streams spelled out by hand, and
 * object graphs to feed the writer or to compare after a round trip. A stream grows by chained
 * calls that append to one byte vector, which the test takes at the end of the chain. Written
 * bytes are then compared as hex text or searched for the pattern of a record. Graphs are compared
 * by walking both in step, with a path that grows on the way down so that a failure names its
 * place. The sample save graph comes from nested helpers whose value lists must follow the member
 * order of their layouts.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/serialization/nrbf/Libraries.h"
#include "platform/serialization/nrbf/StringDictionary.h"
#include "platform/serialization/nrbf/Value.h"

namespace nrbf_test {

using namespace engine::nrbf;

// Builds byte streams by hand: hex bytes, little-endian ints and length-prefixed strings.
class Stream {
public:
    // Joins digits in pairs, high nibble first, and skips spaces wherever they stand: "7b 00"
    // appends 123 and 0. The input must hold nothing but hex digits and spaces, in an even number
    // of digits, because a byte is appended only when its second digit arrives.
    Stream& Hex(std::string_view hex) {
        int nibbles = 0;
        uint8_t byte = 0;
        for (const char c : hex) {
            if (c == ' ') continue;
            // Setting bit 0x20 folds 'A'-'F' onto 'a'-'f', so both cases work: 'B' becomes 'b',
            // which gives 1 + 10 = 11.
            const int v = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
            byte = static_cast<uint8_t>((byte << 4) | v);
            if (++nibbles == 2) {
                bytes.push_back(byte);
                nibbles = 0;
                byte = 0;
            }
        }
        return *this;
    }
    Stream& U8(uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    Stream& I32(int32_t v) {
        // The cast to unsigned comes before the shift so that negative values give their two's
        // complement bytes: -1 becomes ff ff ff ff, and 305 becomes 31 01 00 00.
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Stream& Text(std::string_view text) {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    // A length-prefixed string; the tests of the prefix itself spell it out in hex.
    Stream& Lps(std::string_view text) {
        // Seven bits go out per byte, lowest group first, with the top bit set while more follow.
        // A length of 300 gives ac (its low seven bits, 2c, plus 80) and then 300 >> 7 = 02. An
        // empty text skips the loop and gets the single byte 00.
        auto length = static_cast<uint32_t>(text.size());
        while (length >= 0x80) {
            bytes.push_back(static_cast<uint8_t>(length | 0x80));
            length >>= 7;
        }
        bytes.push_back(static_cast<uint8_t>(length));
        return Text(text);
    }
    // Serialization header with root id `root`, no headers, version 1.0.
    Stream& Header(int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    // The id must be the one the writer will hand out at this point, since later class records in
    // the expected stream name the library by it.
    Stream& Library(int32_t id, std::string_view name) { return U8(12).I32(id).Lps(name); }
    Stream& End() { return U8(11); }

    // Public so that a chain can end in `.bytes`. Copy it into a vector of its own, as the tests
    // do: a reference bound to it would dangle once the temporary Stream is gone at the end of the
    // statement.
    std::vector<uint8_t> bytes;
};

// Gives two lowercase digits and a space per byte, the last one included, so {0x7b, 0x00} becomes
// "7b 00 ". Comparing two such strings makes a failed test print readable bytes.
inline std::string Hex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (const uint8_t b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
        out.push_back(' ');
    }
    return out;
}

// The search resumes one byte after the last hit, so overlapping matches count: "aa" is found
// twice in "aaa". A needle with zero bytes in it has to be passed with its length, because a view
// made from a plain literal stops at the first zero.
inline size_t CountOccurrences(const std::vector<uint8_t>& bytes, std::string_view needle) {
    const std::string haystack(bytes.begin(), bytes.end());
    size_t count = 0;
    for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++count;
    return count;
}

// Structural equality of two acyclic graphs, with a message naming the first difference.
inline ::testing::AssertionResult SameGraph(const Value& a, const Value& b, const std::string& path = "root") {
    // Must come first: the cases below switch on the kind of `a` alone and then dereference the
    // same accessor on `b`.
    if (a.GetKind() != b.GetKind()) return ::testing::AssertionFailure() << path << ": kinds differ";
    switch (a.GetKind()) {
        case Value::Kind::Null:
            return ::testing::AssertionSuccess();
        case Value::Kind::String:
            // Compares the texts, not the pointers, so one string shared by two holders equals two
            // separate copies. Tests that care about sharing have to look at the bytes.
            if (*a.AsString() != *b.AsString()) return ::testing::AssertionFailure() << path << ": strings differ";
            return ::testing::AssertionSuccess();
        case Value::Kind::Primitive: {
            // The type of `a` picks the accessor used on both sides below, so the two types have
            // to agree before any value is fetched.
            if (a.GetPrimitiveType() != b.GetPrimitiveType()) {
                return ::testing::AssertionFailure() << path << ": primitive types differ";
            }
            const bool same = [&] {
                switch (a.GetPrimitiveType()) {
                    case PrimitiveType::Boolean:
                        return *a.Get<bool>() == *b.Get<bool>();
                    case PrimitiveType::Byte:
                        return *a.Get<uint8_t>() == *b.Get<uint8_t>();
                    case PrimitiveType::Char:
                        return *a.Get<char16_t>() == *b.Get<char16_t>();
                    case PrimitiveType::Decimal:
                        return *a.Get<DecimalValue>() == *b.Get<DecimalValue>();
                    case PrimitiveType::Double:
                        // Plain floating-point equality: a NaN differs even from itself, while 0.0
                        // and -0.0 count as the same.
                        return *a.Get<double>() == *b.Get<double>();
                    case PrimitiveType::Int16:
                        return *a.Get<int16_t>() == *b.Get<int16_t>();
                    case PrimitiveType::Int32:
                        return *a.Get<int32_t>() == *b.Get<int32_t>();
                    case PrimitiveType::Int64:
                        return *a.Get<int64_t>() == *b.Get<int64_t>();
                    case PrimitiveType::SByte:
                        return *a.Get<int8_t>() == *b.Get<int8_t>();
                    case PrimitiveType::Single:
                        return *a.Get<float>() == *b.Get<float>();
                    case PrimitiveType::TimeSpan:
                        return *a.Get<TimeSpanValue>() == *b.Get<TimeSpanValue>();
                    case PrimitiveType::DateTime:
                        return *a.Get<DateTimeValue>() == *b.Get<DateTimeValue>();
                    case PrimitiveType::UInt16:
                        return *a.Get<uint16_t>() == *b.Get<uint16_t>();
                    case PrimitiveType::UInt32:
                        return *a.Get<uint32_t>() == *b.Get<uint32_t>();
                    case PrimitiveType::UInt64:
                        return *a.Get<uint64_t>() == *b.Get<uint64_t>();
                    // A primitive type without a case above counts as different even when the
                    // values agree, so a newly added type makes a comparison fail until it is
                    // given a case here.
                    default:
                        return false;
                }
            }();
            if (!same) return ::testing::AssertionFailure() << path << ": primitive values differ";
            return ::testing::AssertionSuccess();
        }
        case Value::Kind::Instance: {
            const ClassInstance& x = *a.AsInstance();
            const ClassInstance& y = *b.AsInstance();
            // Compares what the layouts hold, not their addresses, because a graph read back has
            // layouts of its own.
            if (!(*x.layout == *y.layout)) return ::testing::AssertionFailure() << path << ": class layouts differ";
            if (x.isValueType != y.isValueType)
                return ::testing::AssertionFailure() << path << ": value-type flags differ";
            // The loop below indexes the values of `y` with the count of `x`, so the counts have
            // to match first.
            if (x.values.size() != y.values.size())
                return ::testing::AssertionFailure() << path << ": member counts differ";
            for (size_t i = 0; i < x.values.size(); ++i) {
                // Extends the path with the member name, so a difference in the label of a nested
                // object reads "root.child.label: strings differ". The first failure is passed up
                // unchanged.
                auto r = SameGraph(x.values[i], y.values[i], path + "." + x.layout->members[i].name);
                if (!r) return r;
            }
            return ::testing::AssertionSuccess();
        }
        case Value::Kind::Array: {
            const ArrayValue& x = *a.AsArray();
            const ArrayValue& y = *b.AsArray();
            // Lower bounds and lengths take part too: arrays with the same elements but another
            // shape or starting index are different. The element count is checked here because the
            // loop below indexes both sides.
            if (!(x.elementType == y.elementType) || x.shape != y.shape || x.lengths != y.lengths ||
                x.lowerBounds != y.lowerBounds || x.elements.size() != y.elements.size()) {
                return ::testing::AssertionFailure() << path << ": array shapes differ";
            }
            for (size_t i = 0; i < x.elements.size(); ++i) {
                auto r = SameGraph(x.elements[i], y.elements[i], path + "[" + std::to_string(i) + "]");
                if (!r) return r;
            }
            return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure() << path << ": unknown kind";
}

// A graph of the save file's shape: GameSave -> GameObjectSave -> SceneSave with its maps and
// money record, a null saver entry and scenes whose maps are absent.
struct SaveShape {
    static TypeSpec GameClass(const std::string& name) { return TypeSpec::Class(name, std::string(GAME_LIBRARY)); }
    static TypeSpec Money() { return GameClass("CurrencyOwnerSaver+CurrencyOwnerSaveData"); }
    static TypeSpec IdAmount() { return TypeSpec::Class("InvIdAmountRecord", std::string(INVENTORY_LIBRARY)); }
    // The array as a member's declared type, under its "[]" name. The array value itself is built
    // with the element type from IdAmount().
    static TypeSpec IdAmountArray() { return TypeSpec::Class("InvIdAmountRecord[]", std::string(INVENTORY_LIBRARY)); }

    // Built on the first call and shared by the scenes after that. Values are matched to members
    // by position, so a change of order here has to be repeated in FilledScene and EmptyScene.
    static LayoutPtr SceneSaveLayout() {
        static const LayoutPtr layout =
            MakeLayout("SceneSave", std::string(GAME_LIBRARY),
                       {{"boolDictionary", StringDictionaryType(TypeSpec::Primitive(PrimitiveType::Boolean))},
                        {"stringDictionary", StringDictionaryType(TypeSpec::String())},
                        {"intDictionary", StringDictionaryType(TypeSpec::Primitive(PrimitiveType::Int32))},
                        {"intArrayDictionary", StringDictionaryType(TypeSpec::PrimitiveArray(PrimitiveType::Int32))},
                        {"currencyOwnerSaveData", Money()}});
        return layout;
    }

    // With `absent` set, `amounts` is ignored and the array member stays null. An empty `amounts`
    // without it gives an array of length zero, which is a different graph.
    static InstancePtr MoneyRecord(const std::vector<std::pair<uint32_t, int32_t>>& amounts, bool absent) {
        Value array;
        if (!absent) {
            static const LayoutPtr record = MakeLayout("InvIdAmountRecord", std::string(INVENTORY_LIBRARY),
                                                       {{"ID", TypeSpec::Primitive(PrimitiveType::UInt32)},
                                                        {"Amount", TypeSpec::Primitive(PrimitiveType::Int32)},
                                                        {"name", TypeSpec::String()}});
            std::vector<Value> elements;
            for (const auto& [id, amount] : amounts) {
                elements.emplace_back(
                    MakeInstance(record, {Value::UInt32(id), Value::Int32(amount), Value::String("")}, true));
            }
            array = MakeArray(IdAmount(), std::move(elements));
        }
        static const LayoutPtr money = MakeLayout("CurrencyOwnerSaver+CurrencyOwnerSaveData", std::string(GAME_LIBRARY),
                                                  {{"CurrencyAmounts", IdAmountArray()}});
        return MakeInstance(money, {array}, true);
    }

    // The seed makes scenes differ while keeping their structure: seed 1 gives isFirstTime false,
    // "cells:1", day 1, negative -2 and position {1, 2, -3}. The "shared" text is the same for
    // each seed, so a graph with several scenes repeats a string.
    static InstancePtr FilledScene(int seed) {
        std::vector<DictionaryEntry> flags = {{"isFirstTime", Value::Boolean(seed % 2 == 0)},
                                              {"open", Value::Boolean(true)}};
        std::vector<DictionaryEntry> texts = {{"gridData", Value::String("cells:" + std::to_string(seed))},
                                              {"shared", Value::String("same text in every scene")}};
        std::vector<DictionaryEntry> numbers = {{"day", Value::Int32(seed)}, {"negative", Value::Int32(-seed - 1)}};
        std::vector<DictionaryEntry> lists = {{"position", Value(MakeInt32Array({seed, 2, -3}))},
                                              {"empty", Value(MakeInt32Array({}))}};
        return MakeInstance(
            SceneSaveLayout(),
            {Value(MakeStringDictionary(TypeSpec::Primitive(PrimitiveType::Boolean), std::move(flags))),
             Value(MakeStringDictionary(TypeSpec::String(), std::move(texts))),
             Value(MakeStringDictionary(TypeSpec::Primitive(PrimitiveType::Int32), std::move(numbers))),
             Value(MakeStringDictionary(TypeSpec::PrimitiveArray(PrimitiveType::Int32), std::move(lists))),
             Value(MoneyRecord({{7u, 120}, {8u, 3}}, false))});
    }

    // The four maps are null, but the money record is still an instance; just the array inside it
    // is null.
    static InstancePtr EmptyScene() {
        return MakeInstance(SceneSaveLayout(), {Value(), Value(), Value(), Value(), Value(MoneyRecord({}, true))});
    }

    // An empty list of scenes gives a dictionary without entries, not a null member.
    static InstancePtr GameObject(std::vector<DictionaryEntry> scenes) {
        static const LayoutPtr layout = MakeLayout("GameObjectSave", std::string(GAME_LIBRARY),
                                                   {{"sceneData", StringDictionaryType(GameClass("SceneSave"))}});
        return MakeInstance(layout, {Value(MakeStringDictionary(GameClass("SceneSave"), std::move(scenes)))});
    }

    // Puts four kinds of saver side by side: one filled and one empty scene, a null entry, two
    // filled scenes, and an object with no scenes. Seeds 1 to 3 keep the filled scenes distinct.
    static Value Build() {
        std::vector<DictionaryEntry> savers;
        savers.push_back(
            {"6f1c2b7e-3d4a-4f5b-8c9d-0e1f2a3b4c5d",
             Value(GameObject({{"Scene1_Farm", Value(FilledScene(1))}, {"PersistentScene", Value(EmptyScene())}}))});
        savers.push_back({"a0b1c2d3-e4f5-4a6b-9c8d-7e6f5a4b3c2d", Value()});
        savers.push_back(
            {"11111111-2222-4333-8444-555555555555",
             Value(GameObject({{"Scene2_Field", Value(FilledScene(2))}, {"Scene3_Cabin", Value(FilledScene(3))}}))});
        savers.push_back({"99999999-8888-4777-a666-555555555555", Value(GameObject({}))});
        static const LayoutPtr root =
            MakeLayout("GameSave", std::string(GAME_LIBRARY),
                       {{"gameObjectData", StringDictionaryType(GameClass("GameObjectSave"))}});
        return Value(MakeInstance(root, {Value(MakeStringDictionary(GameClass("GameObjectSave"), std::move(savers)))}));
    }
};

}  // namespace nrbf_test
