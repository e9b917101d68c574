#include "platform/serialization/nrbf/StringDictionary.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_set>

namespace engine::nrbf {
namespace {

constexpr std::string_view DICTIONARY_PREFIX = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view PAIR_PREFIX = "System.Collections.Generic.KeyValuePair`2";

std::string GenericName(std::string_view prefix, const TypeSpec& valueType) {
    return std::string(prefix) + "[[" + QualifiedName(TypeSpec::String()) + "],[" + QualifiedName(valueType) + "]]";
}

// The runtime's table of bucket counts; beyond it, the next prime not of the form 101k + 1.
constexpr std::array<int32_t, 72> PRIMES = {
    3,      7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,    163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,   1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,  14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631, 130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897, 1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

bool IsPrime(int64_t n) {
    if (n < 2) return false;
    if (n % 2 == 0) return n == 2;
    for (int64_t d = 3; d * d <= n; d += 2) {
        if (n % d == 0) return false;
    }
    return true;
}

int64_t GetPrime(int64_t minimum) {
    for (const int32_t p : PRIMES) {
        if (p >= minimum) return p;
    }
    for (int64_t n = minimum | 1; n < std::numeric_limits<int32_t>::max(); n += 2) {
        if (IsPrime(n) && (n - 1) % 101 != 0) return n;
    }
    return minimum;
}

}  // namespace

const StringDictionaryLayouts& LayoutsOfStringDictionary(const TypeSpec& valueType) {
    // A save holds thousands of dictionaries.
    static std::mutex lock;
    static std::vector<std::unique_ptr<StringDictionaryLayouts>> known;
    std::lock_guard guard(lock);
    for (const auto& layouts : known)
        if (layouts->valueType == valueType) return *layouts;
    auto layouts = std::make_unique<StringDictionaryLayouts>();
    layouts->valueType = valueType;
    const std::string pairName = GenericName(PAIR_PREFIX, valueType);
    layouts->pair = MakeLayout(pairName, "", {{"key", TypeSpec::String()}, {"value", valueType}});
    layouts->pairType = TypeSpec::SystemClass(pairName);
    layouts->pairArrayType = TypeSpec::SystemClass(pairName + "[]");
    std::vector<MemberInfo> members = {
        {"Version", TypeSpec::Primitive(PrimitiveType::Int32)},
        {"Comparer", TypeSpec::SystemClass(std::string(STRING_COMPARER_CLASS))},
        {"HashSize", TypeSpec::Primitive(PrimitiveType::Int32)},
    };
    const std::string dictionaryName = GenericName(DICTIONARY_PREFIX, valueType);
    layouts->empty = MakeLayout(dictionaryName, "", members);
    members.push_back({"KeyValuePairs", layouts->pairArrayType});
    layouts->filled = MakeLayout(dictionaryName, "", std::move(members));
    known.push_back(std::move(layouts));
    return *known.back();
}

std::string StringDictionaryClassName(const TypeSpec& valueType) {
    return GenericName(DICTIONARY_PREFIX, valueType);
}

std::string StringKeyValuePairClassName(const TypeSpec& valueType) {
    return GenericName(PAIR_PREFIX, valueType);
}

TypeSpec StringDictionaryType(const TypeSpec& valueType) {
    return TypeSpec::SystemClass(StringDictionaryClassName(valueType));
}

int32_t DictionaryHashSize(size_t count) {
    if (count == 0) return 0;
    int64_t size = GetPrime(0);
    for (size_t held = 0; held < count; ++held) {
        if (static_cast<int64_t>(held) == size) size = GetPrime(2 * size);
    }
    return static_cast<int32_t>(size);
}

InstancePtr StringComparer() {
    static const InstancePtr comparer = InstanceBuilder(std::string(STRING_COMPARER_CLASS), "").Build();
    return comparer;
}

InstancePtr MakeStringDictionary(const TypeSpec& valueType, std::vector<DictionaryEntry> entries) {
    const bool allocated = !entries.empty();
    return MakeStringDictionary(valueType, std::move(entries), allocated);
}

InstancePtr MakeStringDictionary(const TypeSpec& valueType, std::vector<DictionaryEntry> entries,
                                 bool storageAllocated) {
    const StringDictionaryLayouts& layouts = LayoutsOfStringDictionary(valueType);
    const int32_t version = static_cast<int32_t>(entries.size());
    std::vector<Value> values;
    values.reserve(4);
    values.push_back(Value::Int32(version));
    values.emplace_back(StringComparer());
    values.push_back(Value::Int32(storageAllocated ? std::max(DictionaryHashSize(entries.size()), 3) : 0));
    if (!storageAllocated) return MakeInstance(layouts.empty, std::move(values));
    std::vector<Value> pairs;
    pairs.reserve(entries.size());
    for (DictionaryEntry& entry : entries) {
        std::vector<Value> pair;
        pair.reserve(2);
        pair.push_back(Value::String(std::move(entry.key)));
        pair.push_back(std::move(entry.value));
        pairs.emplace_back(MakeInstance(layouts.pair, std::move(pair), true));
    }
    values.emplace_back(MakeArray(layouts.pairType, std::move(pairs)));
    return MakeInstance(layouts.filled, std::move(values));
}

Result<std::vector<DictionaryEntry>> ReadStringDictionary(const Value& dictionary) {
    using R = Result<std::vector<DictionaryEntry>>;
    const ClassInstance* instance = dictionary.AsInstance();
    const std::string expectedPrefix = std::string(DICTIONARY_PREFIX) + "[[System.String,";
    if (!instance || !instance->ClassName().starts_with(expectedPrefix)) {
        return R::Fail("not a dictionary with text keys");
    }
    std::vector<DictionaryEntry> entries;
    const Value* pairs = instance->Get("KeyValuePairs");
    if (!pairs || pairs->IsNull()) return R::Ok(std::move(entries));
    const ArrayValue* array = pairs->AsArray();
    if (!array) return R::Fail("a dictionary's entries are not an array");
    entries.reserve(array->elements.size());
    // Most dictionaries of a save hold a handful of entries: those are checked without a set.
    constexpr size_t FEW = 8;
    std::unordered_set<std::string_view> seen;
    const auto repeated = [&](const std::string& key) {
        if (array->elements.size() > FEW) return !seen.insert(key).second;
        return std::any_of(entries.begin(), entries.end(), [&](const DictionaryEntry& e) { return e.key == key; });
    };
    for (const Value& element : array->elements) {
        const ClassInstance* pair = element.AsInstance();
        const Value* key = pair ? pair->Get("key") : nullptr;
        const Value* value = pair ? pair->Get("value") : nullptr;
        if (!key || !value) return R::Fail("a dictionary entry is not a key/value pair");
        const std::string* text = key->AsString();
        if (!text) return R::Fail("a dictionary key is not a string");
        if (repeated(*text)) return R::Fail("the dictionary key '" + *text + "' appears twice");
        entries.push_back({*text, *value});
    }
    return R::Ok(std::move(entries));
}

}  // namespace engine::nrbf
