#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/nrbf/Result.h"
#include "platform/serialization/nrbf/Value.h"

namespace engine::nrbf {

// The default equality comparer .NET's Dictionary<string, T> serializes as its "Comparer".
inline constexpr std::string_view STRING_COMPARER_CLASS =
    "System.Collections.Generic.GenericEqualityComparer`1[[System.String, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

// "System.Collections.Generic.Dictionary`2[[System.String, mscorlib, ...],[<value type>]]"
std::string StringDictionaryClassName(const TypeSpec& valueType);
// "System.Collections.Generic.KeyValuePair`2[[System.String, mscorlib, ...],[<value type>]]"
std::string StringKeyValuePairClassName(const TypeSpec& valueType);
// The declared type of a member that holds such a dictionary.
TypeSpec StringDictionaryType(const TypeSpec& valueType);

struct DictionaryEntry {
    std::string key;
    Value value;
};

// A Dictionary<string, V> in its serialized form: "Version", "Comparer", "HashSize" and, when the
// dictionary has allocated storage (it has held an entry), "KeyValuePairs" with the entries in
// order. Version and HashSize are what .NET's dictionary holds after adding the entries one by one.
InstancePtr MakeStringDictionary(const TypeSpec& valueType, std::vector<DictionaryEntry> entries);
InstancePtr MakeStringDictionary(const TypeSpec& valueType, std::vector<DictionaryEntry> entries,
                                 bool storageAllocated);

// The layouts every Dictionary<string, V> of one value type is written with; built once.
struct StringDictionaryLayouts {
    TypeSpec valueType;
    LayoutPtr pair;
    TypeSpec pairType;
    TypeSpec pairArrayType;
    LayoutPtr empty;   // without "KeyValuePairs"
    LayoutPtr filled;  // with it
};
const StringDictionaryLayouts& LayoutsOfStringDictionary(const TypeSpec& valueType);

// The one default comparer every dictionary of a graph shares, as the runtime's singleton is.
InstancePtr StringComparer();

// The bucket count of .NET's dictionary after `count` additions to an empty one.
int32_t DictionaryHashSize(size_t count);

// The entries of a serialized Dictionary<string, V>, in stored order. A dictionary written
// without "KeyValuePairs" is empty; a null or repeated key is an error. Version, HashSize and
// the comparer are not looked at.
Result<std::vector<DictionaryEntry>> ReadStringDictionary(const Value& dictionary);

}  // namespace engine::nrbf
