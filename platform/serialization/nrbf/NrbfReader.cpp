#include "platform/serialization/nrbf/NrbfReader.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <memory>
#include <new>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "platform/serialization/nrbf/ByteSource.h"
#include "platform/serialization/nrbf/GraphCheck.h"
#include "platform/serialization/nrbf/NrbfFormat.h"

namespace engine::nrbf {
namespace {

constexpr int32_t MAX_RANK = 32;

std::string RecordName(uint8_t code) {
    return "record type " + std::to_string(code);
}

// A place a reference may fill once its target has been read.
struct Slot {
    ClassInstance* instance = nullptr;
    ArrayValue* array = nullptr;
    size_t index = 0;
};

struct Fixup {
    Slot slot;
    int32_t id;
    const TypeSpec* type;
    size_t offset;
};

class ReadSession {
public:
    ReadSession(std::span<const uint8_t> bytes, const ReadOptions& options)
        : src_(bytes), options_(options), copyBudget_(bytes.size() + LIBRARY_COPY_ALLOWANCE) {}
    ReadSession(const ReadSession&) = delete;
    ReadSession& operator=(const ReadSession&) = delete;

    Value Run();
    // Drops every link between the objects read so far, so that a rejected graph, cycles
    // included, is freed without recursion.
    void BreakLinks();

private:
    void ReadHeader();
    uint8_t NextRecordCode();
    void ReadLibrary();
    Value ReadObjectRecord(uint8_t code, size_t depth, bool nested);
    LayoutPtr ReadClassMetadata(uint8_t code, int32_t& objectId);
    Value ReadInstance(int32_t objectId, LayoutPtr layout, size_t depth, bool nested, size_t at);
    Value ReadString();
    Value ReadArraySinglePrimitive(size_t depth);
    Value ReadArraySingle(const TypeSpec& elementType, size_t depth);
    Value ReadBinaryArray(size_t depth);
    Value MakeArrayNode(int32_t id, TypeSpec elementType, BinaryArrayType shape, std::vector<int32_t> lengths,
                        std::vector<int32_t> lowerBounds, size_t count, size_t depth, size_t at);
    void ReadElements(ArrayValue& array, size_t count, size_t depth);
    Value ReadSlotRecord(uint8_t code, const TypeSpec& type, const Slot& slot, size_t depth);
    TypeSpec ReadTypeInfo(BinaryType kind);
    BinaryType ReadBinaryType();
    PrimitiveType ReadPrimitiveType();
    Value ReadPrimitive(PrimitiveType type);
    void CheckPrimitiveRoom(PrimitiveType type, size_t count, size_t at) const;
    std::string LibraryName(int32_t id, size_t at);
    void Register(int32_t id, const Value& value, size_t at);
    // The object of that id, or none.
    const Value* Find(int32_t id);
    // The place of a numbered id in its list (grown to hold it when asked), or none when the id
    // is kept in the map.
    Value* Numbered(int32_t id, bool grow);
    void Charge(size_t count, size_t at);
    void ResolveFixups();

    ByteSource src_;
    const ReadOptions& options_;
    size_t elementsUsed_ = 0;
    size_t copyBudget_;
    int32_t rootId_ = 0;
    // Objects by id. Writers number records 1, 2, 3, ... and the structs written in place -1,
    // -2, -3, ...: such ids index two lists of pages. A page is made only while pages hold no
    // more than four places per object read, so ids scattered by a hostile stream cost no more
    // than the map, where every other id goes. Pages, unlike one list doubling as ids grow, are
    // never moved and never allocated far beyond the ids read.
    static constexpr size_t kPage = 1024;
    using Page = std::unique_ptr<Value[]>;
    std::vector<Page> numbered_[2];  // by id, then by minus the id
    size_t pagesMade_ = 0;
    size_t registered_ = 0;
    std::unordered_map<int32_t, Value> objects_;
    std::unordered_map<int32_t, std::string> libraries_;
    std::unordered_map<int32_t, LayoutPtr> metadata_;
    std::vector<Fixup> fixups_;
    std::vector<InstancePtr> instances_;
    std::vector<ArrayPtr> arrays_;
};

Value ReadSession::Run() {
    ReadHeader();
    for (;;) {
        const size_t at = src_.Offset();
        const uint8_t code = NextRecordCode();
        if (code == static_cast<uint8_t>(RecordType::MessageEnd)) break;
        switch (static_cast<RecordType>(code)) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                ReadObjectRecord(code, 1, false);
                break;
            case RecordType::MethodCall:
            case RecordType::MethodReturn:
                src_.FailAt("remoting method records are not supported", at);
            default:
                src_.FailAt("unexpected " + RecordName(code) + " between objects", at);
        }
    }
    if (!src_.AtEnd()) src_.Fail(std::to_string(src_.Remaining()) + " bytes follow the message end");
    ResolveFixups();

    const Value* root = Find(rootId_);
    if (!root) src_.Fail("the root object " + std::to_string(rootId_) + " is missing");
    std::vector<Value> nodes;
    nodes.reserve(instances_.size() + arrays_.size());
    for (const InstancePtr& instance : instances_) nodes.emplace_back(instance);
    for (const ArrayPtr& array : arrays_) nodes.emplace_back(array);
    const std::string graphError = CheckGraph(nodes, options_.maxDepth);
    if (!graphError.empty()) src_.Fail(graphError);
    return *root;
}

void ReadSession::BreakLinks() {
    for (const InstancePtr& instance : instances_) std::vector<Value>().swap(instance->values);
    for (const ArrayPtr& array : arrays_) std::vector<Value>().swap(array->elements);
}

void ReadSession::ReadHeader() {
    if (src_.U8() != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
        src_.FailAt("the stream does not start with a serialization header", 0);
    }
    rootId_ = src_.I32();
    src_.I32();  // header id: only remoting messages carry headers
    const int32_t major = src_.I32();
    const int32_t minor = src_.I32();
    if (major != MAJOR_VERSION || minor != MINOR_VERSION) {
        src_.Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    }
}

// The next record's type code; library records on the way are read and skipped.
uint8_t ReadSession::NextRecordCode() {
    uint8_t code = src_.U8();
    while (code == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
        ReadLibrary();
        code = src_.U8();
    }
    return code;
}

void ReadSession::ReadLibrary() {
    const size_t at = src_.Offset();
    const int32_t id = src_.I32();
    std::string name = src_.LengthPrefixedString();
    if (!libraries_.emplace(id, std::move(name)).second) {
        src_.FailAt("library id " + std::to_string(id) + " is defined twice", at);
    }
}

Value ReadSession::ReadObjectRecord(uint8_t code, size_t depth, bool nested) {
    const size_t at = src_.Offset() - 1;
    if (depth > options_.maxDepth) {
        src_.FailAt("objects are nested deeper than " + std::to_string(options_.maxDepth) + " levels", at);
    }
    switch (static_cast<RecordType>(code)) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: {
            int32_t objectId = 0;
            LayoutPtr layout = ReadClassMetadata(code, objectId);
            return ReadInstance(objectId, std::move(layout), depth, nested, at);
        }
        case RecordType::BinaryObjectString:
            return ReadString();
        case RecordType::BinaryArray:
            return ReadBinaryArray(depth);
        case RecordType::ArraySinglePrimitive:
            return ReadArraySinglePrimitive(depth);
        case RecordType::ArraySingleObject:
            return ReadArraySingle(TypeSpec::Object(), depth);
        case RecordType::ArraySingleString:
            return ReadArraySingle(TypeSpec::String(), depth);
        default:
            src_.FailAt("unexpected " + RecordName(code), at);
    }
}

LayoutPtr ReadSession::ReadClassMetadata(uint8_t code, int32_t& objectId) {
    const size_t at = src_.Offset() - 1;
    const auto type = static_cast<RecordType>(code);
    objectId = src_.I32();
    if (metadata_.count(objectId)) src_.FailAt("object id " + std::to_string(objectId) + " is used twice", at);
    if (type == RecordType::ClassWithId) {
        const int32_t metadataId = src_.I32();
        const auto found = metadata_.find(metadataId);
        if (found == metadata_.end()) {
            src_.FailAt("class metadata " + std::to_string(metadataId) + " is not defined before its use", at);
        }
        return found->second;
    }

    ClassLayout layout;
    layout.className = src_.LengthPrefixedString();
    const int32_t count = src_.Count("member count");
    // Each member name takes at least one byte.
    if (static_cast<size_t>(count) > src_.Remaining()) src_.FailAt("the member count runs past the stream", at);
    layout.members.resize(static_cast<size_t>(count));
    std::set<std::string_view> names;
    for (MemberInfo& member : layout.members) {
        member.name = src_.LengthPrefixedString();
        if (!names.insert(member.name).second) src_.FailAt("member '" + member.name + "' appears twice", at);
    }
    const bool typed =
        type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
    if (typed) {
        std::vector<BinaryType> kinds(layout.members.size());
        for (BinaryType& kind : kinds) kind = ReadBinaryType();
        for (size_t i = 0; i < kinds.size(); ++i) layout.members[i].type = ReadTypeInfo(kinds[i]);
    }
    // Without member types every value comes as a record of its own, as for object members.
    if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
        const size_t libraryAt = src_.Offset();
        layout.library = LibraryName(src_.I32(), libraryAt);
    }
    if (options_.acceptClass && !options_.acceptClass(layout.className, layout.library)) {
        src_.FailAt("class '" + layout.className + "' is not accepted here", at);
    }
    LayoutPtr shared = std::make_shared<const ClassLayout>(std::move(layout));
    metadata_.emplace(objectId, shared);
    return shared;
}

Value ReadSession::ReadInstance(int32_t objectId, LayoutPtr layout, size_t depth, bool nested, size_t at) {
    const size_t count = layout->members.size();
    // Every member value takes at least one byte.
    if (count > src_.Remaining())
        src_.FailAt("the members of class '" + layout->className + "' run past the stream", at);
    Charge(count, at);
    auto instance = std::make_shared<ClassInstance>();
    instance->layout = std::move(layout);
    instance->isValueType = nested;
    instances_.push_back(instance);
    const Value node(instance);
    Register(objectId, node, at);
    instance->values.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const TypeSpec& type = instance->layout->members[i].type;
        if (type.kind == BinaryType::Primitive) {
            instance->values.push_back(ReadPrimitive(type.primitive));
        } else {
            instance->values.push_back(ReadSlotRecord(NextRecordCode(), type, {instance.get(), nullptr, i}, depth));
        }
    }
    return node;
}

Value ReadSession::ReadString() {
    const size_t at = src_.Offset() - 1;
    const int32_t id = src_.I32();
    const Value node = Value::SharedString(std::make_shared<const std::string>(src_.LengthPrefixedString()));
    Register(id, node, at);
    return node;
}

Value ReadSession::ReadArraySinglePrimitive(size_t depth) {
    const size_t at = src_.Offset() - 1;
    const int32_t id = src_.I32();
    const int32_t length = src_.Count("array length");
    const PrimitiveType type = ReadPrimitiveType();
    const auto count = static_cast<size_t>(length);
    return MakeArrayNode(id, TypeSpec::Primitive(type), BinaryArrayType::Single, {length}, {}, count, depth, at);
}

Value ReadSession::ReadArraySingle(const TypeSpec& elementType, size_t depth) {
    const size_t at = src_.Offset() - 1;
    const int32_t id = src_.I32();
    const int32_t length = src_.Count("array length");
    return MakeArrayNode(id, elementType, BinaryArrayType::Single, {length}, {}, static_cast<size_t>(length), depth,
                         at);
}

Value ReadSession::ReadBinaryArray(size_t depth) {
    const size_t at = src_.Offset() - 1;
    const int32_t id = src_.I32();
    const uint8_t shapeCode = src_.U8();
    if (shapeCode > static_cast<uint8_t>(BinaryArrayType::RectangularOffset)) {
        src_.FailAt("invalid array shape " + std::to_string(shapeCode), at);
    }
    const auto shape = static_cast<BinaryArrayType>(shapeCode);
    const int32_t rank = src_.Count("array rank", 1);
    const bool rectangular = shape == BinaryArrayType::Rectangular || shape == BinaryArrayType::RectangularOffset;
    if (rank > MAX_RANK || (!rectangular && rank != 1)) src_.FailAt("invalid array rank " + std::to_string(rank), at);
    std::vector<int32_t> lengths(static_cast<size_t>(rank));
    int64_t count = 1;
    for (int32_t& length : lengths) {
        length = src_.Count("array length");
        count *= length;
        if (count > std::numeric_limits<int32_t>::max()) src_.FailAt("the array is too large", at);
    }
    std::vector<int32_t> lowerBounds;
    if (HasLowerBounds(shape)) {
        lowerBounds.resize(static_cast<size_t>(rank));
        for (int32_t& bound : lowerBounds) bound = src_.I32();
    }
    TypeSpec elementType = ReadTypeInfo(ReadBinaryType());
    return MakeArrayNode(id, std::move(elementType), shape, std::move(lengths), std::move(lowerBounds),
                         static_cast<size_t>(count), depth, at);
}

Value ReadSession::MakeArrayNode(int32_t id, TypeSpec elementType, BinaryArrayType shape, std::vector<int32_t> lengths,
                                 std::vector<int32_t> lowerBounds, size_t count, size_t depth, size_t at) {
    if (elementType.kind == BinaryType::Primitive) CheckPrimitiveRoom(elementType.primitive, count, at);
    Charge(count, at);
    auto array = std::make_shared<ArrayValue>();
    array->elementType = std::move(elementType);
    array->shape = shape;
    array->lengths = std::move(lengths);
    array->lowerBounds = std::move(lowerBounds);
    arrays_.push_back(array);
    const Value node(array);
    Register(id, node, at);
    // Null runs make an element cost less than a byte, so only primitives reserve in full.
    const bool primitive = array->elementType.kind == BinaryType::Primitive;
    array->elements.reserve(primitive ? count : std::min(count, src_.Remaining()));
    ReadElements(*array, count, depth);
    return node;
}

void ReadSession::ReadElements(ArrayValue& array, size_t count, size_t depth) {
    const TypeSpec& type = array.elementType;
    while (array.elements.size() < count) {
        if (type.kind == BinaryType::Primitive) {
            array.elements.push_back(ReadPrimitive(type.primitive));
            continue;
        }
        const size_t at = src_.Offset();
        const uint8_t code = NextRecordCode();
        size_t nulls = 0;
        if (code == static_cast<uint8_t>(RecordType::ObjectNullMultiple256)) {
            nulls = src_.U8();
        } else if (code == static_cast<uint8_t>(RecordType::ObjectNullMultiple)) {
            nulls = static_cast<size_t>(src_.Count("null count"));
        } else {
            const Slot slot{nullptr, &array, array.elements.size()};
            array.elements.push_back(ReadSlotRecord(code, type, slot, depth));
            continue;
        }
        if (nulls == 0 || nulls > count - array.elements.size()) {
            src_.FailAt("a run of " + std::to_string(nulls) + " nulls does not fit the array", at);
        }
        array.elements.resize(array.elements.size() + nulls);
    }
}

// Reads the record that fills one member or element of a non-primitive type.
Value ReadSession::ReadSlotRecord(uint8_t code, const TypeSpec& type, const Slot& slot, size_t depth) {
    const size_t at = src_.Offset() - 1;
    Value value;
    switch (static_cast<RecordType>(code)) {
        case RecordType::ObjectNull:
            return value;
        case RecordType::MemberReference: {
            const int32_t id = src_.I32();
            fixups_.push_back({slot, id, &type, at});
            return value;
        }
        case RecordType::MemberPrimitiveTyped:
            value = ReadPrimitive(ReadPrimitiveType());
            break;
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            value = ReadObjectRecord(code, depth + 1, true);
            break;
        default:
            src_.FailAt("unexpected " + RecordName(code) + " inside an object", at);
    }
    if (!FitsType(type, value)) src_.FailAt("a value does not match its declared type", at);
    return value;
}

BinaryType ReadSession::ReadBinaryType() {
    const size_t at = src_.Offset();
    const uint8_t code = src_.U8();
    if (code > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
        src_.FailAt("invalid member type code " + std::to_string(code), at);
    }
    return static_cast<BinaryType>(code);
}

TypeSpec ReadSession::ReadTypeInfo(BinaryType kind) {
    switch (kind) {
        case BinaryType::Primitive:
            return TypeSpec::Primitive(ReadPrimitiveType());
        case BinaryType::PrimitiveArray:
            return TypeSpec::PrimitiveArray(ReadPrimitiveType());
        case BinaryType::SystemClass:
            return TypeSpec::SystemClass(src_.LengthPrefixedString());
        case BinaryType::Class: {
            std::string name = src_.LengthPrefixedString();
            const size_t at = src_.Offset();
            return TypeSpec::Class(std::move(name), LibraryName(src_.I32(), at));
        }
        case BinaryType::String:
            return TypeSpec::String();
        case BinaryType::Object:
            return TypeSpec::Object();
        case BinaryType::ObjectArray:
            return TypeSpec::ObjectArray();
        case BinaryType::StringArray:
            return TypeSpec::StringArray();
    }
    return TypeSpec::Object();
}

PrimitiveType ReadSession::ReadPrimitiveType() {
    const size_t at = src_.Offset();
    const uint8_t code = src_.U8();
    if (!IsValuePrimitive(code)) src_.FailAt("invalid primitive type code " + std::to_string(code), at);
    return static_cast<PrimitiveType>(code);
}

void ReadSession::CheckPrimitiveRoom(PrimitiveType type, size_t count, size_t at) const {
    // Variable-length kinds take at least one byte each.
    const auto size = static_cast<size_t>(std::max(FixedPrimitiveSize(type), 1));
    if (count > src_.Remaining() / size) {
        src_.FailAt("an array of " + std::to_string(count) + " elements runs past the stream", at);
    }
}

Value ReadSession::ReadPrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return Value::Boolean(src_.U8() != 0);
        case PrimitiveType::Byte:
            return Value::Byte(src_.U8());
        case PrimitiveType::SByte:
            return Value::SByte(static_cast<int8_t>(src_.U8()));
        case PrimitiveType::Char:
            return Value::Char(src_.Utf8Char());
        case PrimitiveType::Decimal:
            return Value::Decimal(src_.LengthPrefixedString());
        case PrimitiveType::Double:
            return Value::Double(std::bit_cast<double>(src_.U64()));
        case PrimitiveType::Single:
            return Value::Single(std::bit_cast<float>(src_.U32()));
        case PrimitiveType::Int16:
            return Value::Int16(static_cast<int16_t>(src_.U16()));
        case PrimitiveType::UInt16:
            return Value::UInt16(src_.U16());
        case PrimitiveType::Int32:
            return Value::Int32(src_.I32());
        case PrimitiveType::UInt32:
            return Value::UInt32(src_.U32());
        case PrimitiveType::Int64:
            return Value::Int64(static_cast<int64_t>(src_.U64()));
        case PrimitiveType::UInt64:
            return Value::UInt64(src_.U64());
        case PrimitiveType::TimeSpan:
            return Value::TimeSpan(static_cast<int64_t>(src_.U64()));
        case PrimitiveType::DateTime:
            return Value::DateTime(src_.U64());
        case PrimitiveType::Null:
        case PrimitiveType::String:
            break;
    }
    src_.Fail("invalid primitive type");
}

std::string ReadSession::LibraryName(int32_t id, size_t at) {
    const auto found = libraries_.find(id);
    if (found == libraries_.end()) src_.FailAt("library id " + std::to_string(id) + " is not defined", at);
    if (found->second.size() > copyBudget_) src_.FailAt("library names are repeated beyond reason", at);
    copyBudget_ -= found->second.size();
    return found->second;
}

Value* ReadSession::Numbered(int32_t id, bool grow) {
    if (id == 0) return nullptr;
    const size_t index = id > 0 ? static_cast<size_t>(id) : static_cast<size_t>(-static_cast<int64_t>(id));
    std::vector<Page>& pages = numbered_[id > 0 ? 0 : 1];
    const size_t page = index / kPage;
    if (page < pages.size() && pages[page]) return &pages[page][index % kPage];
    if (!grow || (pagesMade_ + 1) * kPage > 4 * (registered_ + kPage)) return nullptr;
    // The page list itself grows only as far as the pages that may be made.
    if (page >= 4 * (registered_ + kPage)) return nullptr;
    if (page >= pages.size()) pages.resize(page + 1);
    pages[page] = std::make_unique<Value[]>(kPage);
    ++pagesMade_;
    return &pages[page][index % kPage];
}

void ReadSession::Register(int32_t id, const Value& value, size_t at) {
    // Every registered object is a string, an instance or an array, so a null entry is a free id.
    ++registered_;
    Value* numbered = Numbered(id, true);
    // An id met before its page was made sits in the map.
    if (numbered ? !numbered->IsNull() || objects_.count(id) > 0 : !objects_.emplace(id, value).second)
        src_.FailAt("object id " + std::to_string(id) + " is used twice", at);
    if (numbered) *numbered = value;
}

const Value* ReadSession::Find(int32_t id) {
    if (const Value* numbered = Numbered(id, false); numbered && !numbered->IsNull()) return numbered;
    const auto found = objects_.find(id);
    return found == objects_.end() ? nullptr : &found->second;
}

void ReadSession::Charge(size_t count, size_t at) {
    if (count > options_.maxElements - elementsUsed_) {
        src_.FailAt("the graph has more than " + std::to_string(options_.maxElements) + " members and elements", at);
    }
    elementsUsed_ += count;
}

void ReadSession::ResolveFixups() {
    for (const Fixup& fixup : fixups_) {
        const Value* target = Find(fixup.id);
        if (!target) src_.FailAt("reference to the missing object id " + std::to_string(fixup.id), fixup.offset);
        if (!FitsType(*fixup.type, *target)) {
            src_.FailAt("object " + std::to_string(fixup.id) + " does not match the type declared where it is used",
                        fixup.offset);
        }
        Value& slot = fixup.slot.instance ? fixup.slot.instance->values[fixup.slot.index]
                                          : fixup.slot.array->elements[fixup.slot.index];
        slot = *target;
    }
}

}  // namespace

ClassFilter AcceptOnly(std::vector<std::pair<std::string, std::string>> classes) {
    auto allowed =
        std::make_shared<const std::set<std::pair<std::string, std::string>>>(classes.begin(), classes.end());
    return [allowed](const std::string& className, const std::string& library) {
        return allowed->count({className, library}) > 0;
    };
}

Result<Value> NrbfReader::Read(std::span<const uint8_t> bytes) const {
    ReadSession session(bytes, options_);
    try {
        return Result<Value>::Ok(session.Run());
    } catch (const FormatError& e) {
        session.BreakLinks();
        return Result<Value>::Fail("invalid NRBF stream at byte " + std::to_string(e.Offset()) + ": " + e.what());
    } catch (const std::bad_alloc&) {
        session.BreakLinks();
        return Result<Value>::Fail("invalid NRBF stream: out of memory");
    } catch (const std::length_error&) {
        session.BreakLinks();
        return Result<Value>::Fail("invalid NRBF stream: out of memory");
    } catch (const std::exception& e) {
        // Only a throwing class filter gets here.
        session.BreakLinks();
        return Result<Value>::Fail(std::string("NRBF stream not read: ") + e.what());
    }
}

}  // namespace engine::nrbf
