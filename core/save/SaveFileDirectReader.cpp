/*
 * Reads a binary save stream into a GameSave in one forward pass, without an object graph in
 * between, and returns null when the stream departs from the expected shape. Objects refer to each
 * other by id ahead of their records: Expecting marks an id Pending with the kind wanted and the
 * address to fill, and ReadReferred later claims the id and fills that address. Entries, amounts
 * and money come inline and are only registered. The addresses point into the save being built, so
 * an address inside a map is taken after the map's last Add. Run succeeds only once no id is
 * pending.
 */
#include "core/save/SaveFileDirectReader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/save/SaveFileTypes.h"
#include "platform/serialization/nrbf/ByteSource.h"
#include "platform/serialization/nrbf/NrbfFormat.h"
#include "platform/serialization/nrbf/StringDictionary.h"
#include "platform/serialization/nrbf/Utf8.h"

namespace savefile {
namespace {

using namespace engine::nrbf;

// The stream is not of the shape read here: the graph reader decides about it.
struct NotDirect {};

// Unwinds to ReadSaveDirectly; the partly filled save is freed on the way, as Run still owns it.
[[noreturn]] void GiveUp() {
    throw NotDirect{};
}

// The longest chain of objects the shape holds: the save, its map, the map's entries, an entry,
// a saver, its map, entries, an entry, a scene, one of its maps, entries, an entry, a number list.
constexpr size_t DEEPEST = 13;

// The value kinds of the maps a save holds.
enum class Held : uint8_t { Saver, Scene, Bool, Text, Int, IntList };
constexpr Held ALL_HELD[] = {Held::Saver, Held::Scene, Held::Bool, Held::Text, Held::Int, Held::IntList};

// The classes the shape is made of.
enum class Shape : uint8_t { Root, Saver, Scene, Money, Amount, Comparer, EmptyMap, FilledMap, Entry };

struct Known {
    Shape shape;
    Held held = Held::Saver;  // maps and entries only
};

// What a reference must turn out to be once its record comes.
enum class Expect : uint8_t { Nothing, Root, Saver, Scene, Comparer, Map, Entries, Amounts, IntList };

struct KnownLayouts {
    std::vector<std::pair<LayoutPtr, Known>> layouts;
    std::string entryClass[std::size(ALL_HELD)];  // the class name of each map's entries

    // Six single classes plus three layouts for each of the six value kinds make 24 entries. The
    // held value stored with a map layout is what later keeps, say, a number map from being read
    // as a text map.
    KnownLayouts() {
        const SaveTypes& t = Types();
        layouts = {{t.gameSaveLayout, {Shape::Root}},   {t.gameObjectLayout, {Shape::Saver}},
                   {t.sceneLayout, {Shape::Scene}},     {t.moneyLayout, {Shape::Money}},
                   {t.idAmountLayout, {Shape::Amount}}, {StringComparer()->layout, {Shape::Comparer}}};
        for (const Held held : ALL_HELD) {
            const StringDictionaryLayouts& map = LayoutsOfStringDictionary(ValueType(held));
            layouts.push_back({map.empty, {Shape::EmptyMap, held}});
            layouts.push_back({map.filled, {Shape::FilledMap, held}});
            layouts.push_back({map.pair, {Shape::Entry, held}});
            entryClass[static_cast<size_t>(held)] = map.pairType.className;
        }
    }

    static const TypeSpec& ValueType(Held held) {
        const SaveTypes& t = Types();
        switch (held) {
            case Held::Saver:
                return t.gameObject;
            case Held::Scene:
                return t.scene;
            case Held::Bool:
                return t.boolean;
            case Held::Text:
                return t.text;
            case Held::Int:
                return t.int32;
            case Held::IntList:
                break;
        }
        return t.intArray;
    }
};

const KnownLayouts& Layouts() {
    // Built on first use and shared by all later sessions; nothing changes it afterwards.
    static const KnownLayouts known;
    return known;
}

// One object id of the stream.
struct IdSlot {
    // Free means no reference or record has used the id, Pending that a reference waits for its
    // record, Done that the record has been met, Text that the id names a string.
    enum class State : uint8_t { Free, Pending, Done, Text };
    State state = State::Free;
    Expect expect = Expect::Nothing;
    Held held = Held::Saver;
    bool hasLayout = false;  // a class record with its members, which later records may name
    Known layout{Shape::Root};
    void* target = nullptr;  // where a pending object goes
    std::string_view text;   // a text's value
};

// Holds the state of one read and is run once. Its text views point into the given bytes or into
// cleaned_, and options_ is a reference, so bytes and options must outlive it.
class Session {
public:
    Session(std::span<const uint8_t> bytes, const ReadOptions& options)
        : src_(bytes), options_(options), copyBudget_(bytes.size() + LIBRARY_COPY_ALLOWANCE) {}

    std::unique_ptr<GameSave> Run();

private:
    using Code = RecordType;

    void ReadHeader();
    uint8_t NextRecordCode();
    Known ReadClassHeader(uint8_t code, int32_t& id);
    TypeSpec ReadTypeInfo(uint8_t kind);
    std::string LibraryName(int32_t id);
    void ReadReferred(uint8_t code);
    void ReadRoot(GameSave& save);
    void ReadSaver(GameObjectSave& saver);
    void ReadScene(SceneSave& scene);
    void ReadMoney(uint8_t code, CurrencyOwnerSaveData& money);
    void ReadMap(bool filled, Held held, void* map);
    size_t ReadSingleArrayLength();
    void ReadEntries(Held held, void* map);
    template <class V>
    void ReadEntriesOf(engine::Dictionary<std::string, V>& map, Held held, size_t count);
    void ReadAmounts(std::vector<engine::InvIdAmountRecord>& amounts);
    void ReadIntList(std::vector<int32_t>& list);
    // A reference member: the id referred to, or none for null.
    std::optional<int32_t> Reference();
    // A text member: its record, a reference to a text read before, or none for null.
    std::optional<std::string_view> TextMember();
    std::string_view Clean(std::string_view bytes);

    IdSlot& SlotOf(int32_t id);
    const IdSlot* FindSlot(int32_t id) const;
    void Expecting(int32_t id, Expect expect, Held held, void* target);
    void ComparerReference(int32_t id);
    IdSlot Claim(int32_t id);
    void Register(int32_t id);
    void Charge(size_t count);

    ByteSource src_;
    const ReadOptions& options_;
    size_t copyBudget_;
    size_t elementsUsed_ = 0;
    int32_t rootId_ = 0;
    // Ids by value, then by minus the value; writers number objects 1, 2, 3, ... and -1, -2, ...
    std::vector<IdSlot> ids_[2];
    size_t idsUsed_ = 0;
    size_t pending_ = 0;
    std::unordered_map<int32_t, std::string> libraries_;
    // Texts whose ill-formed UTF-8 was replaced; a deque never moves what it holds.
    std::deque<std::string> cleaned_;
    struct Deferred {
        std::string_view key;
        int32_t id;
    };
    // One list serves all maps: ReadEntriesOf never runs inside itself, because nested maps are
    // read later from their own records.
    std::vector<Deferred> deferred_;
};

std::unique_ptr<GameSave> Session::Run() {
    // Depth is not counted while reading, so a limit that the full shape could exceed is refused
    // up front.
    if (options_.maxDepth < DEEPEST) GiveUp();
    auto save = std::make_unique<GameSave>();
    ReadHeader();
    Expecting(rootId_, Expect::Root, Held::Saver, save.get());
    for (;;) {
        const uint8_t code = NextRecordCode();
        if (code == static_cast<uint8_t>(Code::MessageEnd)) break;
        ReadReferred(code);
    }
    // Bytes after the end record, or a reference whose object never came, mean that the save is
    // not complete as read here.
    if (!src_.AtEnd() || pending_ != 0) GiveUp();
    return save;
}

void Session::ReadHeader() {
    if (src_.U8() != static_cast<uint8_t>(Code::SerializedStreamHeader)) GiveUp();
    rootId_ = src_.I32();
    src_.I32();
    const int32_t major = src_.I32();
    const int32_t minor = src_.I32();
    if (major != MAJOR_VERSION || minor != MINOR_VERSION) GiveUp();
}

// Library records may stand in front of any record, so they are collected here and the code of the
// first other record is returned. A library id given twice gives up.
uint8_t Session::NextRecordCode() {
    uint8_t code = src_.U8();
    while (code == static_cast<uint8_t>(Code::BinaryLibrary)) {
        const int32_t id = src_.I32();
        if (!libraries_.emplace(id, src_.LengthPrefixedString()).second) GiveUp();
        code = src_.U8();
    }
    return code;
}

// Yields the role of the object whose class record begins here and leaves the stream at its first
// member value. A record with full metadata must equal a known layout exactly; a ClassWithId
// record borrows the layout of an earlier object.
Known Session::ReadClassHeader(uint8_t code, int32_t& id) {
    const auto type = static_cast<Code>(code);
    // An id given twice is refused when the record is claimed or registered.
    id = src_.I32();
    if (type == Code::ClassWithId) {
        const IdSlot* metadata = FindSlot(src_.I32());
        if (!metadata || !metadata->hasLayout) GiveUp();
        return metadata->layout;
    }
    if (type != Code::SystemClassWithMembersAndTypes && type != Code::ClassWithMembersAndTypes) GiveUp();
    ClassLayout layout;
    layout.className = src_.LengthPrefixedString();
    const int32_t count = src_.Count("member count");
    // Each name takes at least its length byte, so a count above the bytes left is refused before
    // memory is set aside for it.
    if (static_cast<size_t>(count) > src_.Remaining()) GiveUp();
    layout.members.resize(static_cast<size_t>(count));
    // The format lists all names, then all kinds, then the extra type details, hence three passes.
    for (MemberInfo& member : layout.members) member.name = src_.LengthPrefixedString();
    std::vector<uint8_t> kinds(layout.members.size());
    for (uint8_t& kind : kinds) kind = src_.U8();
    for (size_t i = 0; i < kinds.size(); ++i) layout.members[i].type = ReadTypeInfo(kinds[i]);
    if (type == Code::ClassWithMembersAndTypes) layout.library = LibraryName(src_.I32());
    if (options_.acceptClass && !options_.acceptClass(layout.className, layout.library)) GiveUp();
    for (const auto& [known, what] : Layouts().layouts) {
        if (*known == layout) {
            // The role stays with the id, so that later ClassWithId records can name it; the
            // slot's state is left to Claim or Register.
            IdSlot& slot = SlotOf(id);
            slot.hasLayout = true;
            slot.layout = what;
            return what;
        }
    }
    GiveUp();
}

TypeSpec Session::ReadTypeInfo(uint8_t kind) {
    const auto primitive = [&] {
        const uint8_t code = src_.U8();
        if (!IsValuePrimitive(code)) GiveUp();
        return static_cast<PrimitiveType>(code);
    };
    switch (static_cast<BinaryType>(kind)) {
        case BinaryType::Primitive:
            return TypeSpec::Primitive(primitive());
        case BinaryType::PrimitiveArray:
            return TypeSpec::PrimitiveArray(primitive());
        case BinaryType::SystemClass:
            return TypeSpec::SystemClass(src_.LengthPrefixedString());
        case BinaryType::Class: {
            // Read in its own statement because the name precedes the library id in the stream,
            // and the order in which arguments are evaluated is not fixed.
            std::string name = src_.LengthPrefixedString();
            return TypeSpec::Class(std::move(name), LibraryName(src_.I32()));
        }
        case BinaryType::String:
            return TypeSpec::String();
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
            break;
    }
    // No member of the shape is declared so.
    GiveUp();
}

// Each lookup copies the name and takes its length from copyBudget_, so a short file cannot repeat
// a long name without limit. Three members naming a library of 100 characters cost 300.
std::string Session::LibraryName(int32_t id) {
    const auto found = libraries_.find(id);
    if (found == libraries_.end() || found->second.size() > copyBudget_) GiveUp();
    copyBudget_ -= found->second.size();
    return found->second;
}

void Session::ReadReferred(uint8_t code) {
    switch (static_cast<Code>(code)) {
        case Code::ClassWithId:
        case Code::SystemClassWithMembersAndTypes:
        case Code::ClassWithMembersAndTypes: {
            int32_t id = 0;
            const Known known = ReadClassHeader(code, id);
            // A copy of the slot, since reading the members may grow the table. What the reference
            // wanted picks the target type, and the class read must agree before target is cast.
            const IdSlot claimed = Claim(id);
            switch (claimed.expect) {
                case Expect::Root:
                    if (known.shape != Shape::Root) GiveUp();
                    return ReadRoot(*static_cast<GameSave*>(claimed.target));
                case Expect::Saver:
                    if (known.shape != Shape::Saver) GiveUp();
                    return ReadSaver(*static_cast<GameObjectSave*>(claimed.target));
                case Expect::Scene:
                    if (known.shape != Shape::Scene) GiveUp();
                    return ReadScene(*static_cast<SceneSave*>(claimed.target));
                case Expect::Comparer:
                    if (known.shape != Shape::Comparer) GiveUp();
                    return;
                case Expect::Map:
                    if ((known.shape != Shape::EmptyMap && known.shape != Shape::FilledMap) ||
                        known.held != claimed.held) {
                        GiveUp();
                    }
                    return ReadMap(known.shape == Shape::FilledMap, claimed.held, claimed.target);
                default:
                    GiveUp();
            }
        }
        case Code::BinaryArray: {
            const IdSlot claimed = Claim(src_.I32());
            if (claimed.expect == Expect::Entries) return ReadEntries(claimed.held, claimed.target);
            if (claimed.expect == Expect::Amounts)
                return ReadAmounts(*static_cast<std::vector<engine::InvIdAmountRecord>*>(claimed.target));
            GiveUp();
        }
        case Code::ArraySinglePrimitive: {
            const IdSlot claimed = Claim(src_.I32());
            if (claimed.expect != Expect::IntList) GiveUp();
            return ReadIntList(*static_cast<std::vector<int32_t>*>(claimed.target));
        }
        default:
            GiveUp();
    }
}

void Session::ReadRoot(GameSave& save) {
    Charge(1);
    if (const auto id = Reference()) Expecting(*id, Expect::Map, Held::Saver, &save.gameObjectData);
}

void Session::ReadSaver(GameObjectSave& saver) {
    Charge(1);
    if (const auto id = Reference()) Expecting(*id, Expect::Map, Held::Scene, &saver.sceneData);
}

void Session::ReadScene(SceneSave& scene) {
    // One for each member: four maps and the money.
    Charge(5);
    // The order of these reads is the member order of the matched layout. emplace creates the map
    // before its record comes, so a reference to an empty map differs from null, which leaves the
    // optional unset.
    if (const auto id = Reference()) Expecting(*id, Expect::Map, Held::Bool, &scene.boolDictionary.emplace());
    if (const auto id = Reference()) Expecting(*id, Expect::Map, Held::Text, &scene.stringDictionary.emplace());
    if (const auto id = Reference()) Expecting(*id, Expect::Map, Held::Int, &scene.intDictionary.emplace());
    if (const auto id = Reference()) Expecting(*id, Expect::Map, Held::IntList, &scene.intArrayDictionary.emplace());
    const uint8_t code = NextRecordCode();
    if (code != static_cast<uint8_t>(Code::ObjectNull)) ReadMoney(code, scene.currencyOwnerSaveData);
}

// Written in place inside its scene.
void Session::ReadMoney(uint8_t code, CurrencyOwnerSaveData& money) {
    const auto type = static_cast<Code>(code);
    if (type != Code::ClassWithId && type != Code::SystemClassWithMembersAndTypes &&
        type != Code::ClassWithMembersAndTypes) {
        GiveUp();
    }
    int32_t id = 0;
    if (ReadClassHeader(code, id).shape != Shape::Money) GiveUp();
    Register(id);
    Charge(1);
    if (const auto list = Reference()) Expecting(*list, Expect::Amounts, Held::Saver, &money.CurrencyAmounts.emplace());
}

void Session::ReadMap(bool filled, Held held, void* map) {
    // Version, comparer and bucket count, plus the entries reference that only a filled map has.
    Charge(filled ? 4 : 3);
    src_.I32();  // version
    const uint8_t comparer = NextRecordCode();
    if (comparer == static_cast<uint8_t>(Code::MemberReference)) {
        ComparerReference(src_.I32());
    } else if (comparer != static_cast<uint8_t>(Code::ObjectNull)) {
        GiveUp();
    }
    src_.I32();  // bucket count
    if (!filled) return;
    // The entries arrive in an array record of their own, so the map's address and value kind are
    // handed on to that id.
    if (const auto id = Reference()) Expecting(*id, Expect::Entries, held, map);
}

size_t Session::ReadSingleArrayLength() {
    // Only one-dimensional arrays without lower bounds have this kind, so the length follows the
    // rank directly.
    if (src_.U8() != static_cast<uint8_t>(BinaryArrayType::Single)) GiveUp();
    if (src_.Count("array rank", 1) != 1) GiveUp();
    return static_cast<size_t>(src_.Count("array length"));
}

void Session::ReadEntries(Held held, void* map) {
    const size_t count = ReadSingleArrayLength();
    if (src_.U8() != static_cast<uint8_t>(BinaryType::SystemClass)) GiveUp();
    if (src_.LengthPrefixedBytes() != Layouts().entryClass[static_cast<size_t>(held)]) GiveUp();
    Charge(count);
    // Every entry is a record of its own, of a byte at least.
    if (count > src_.Remaining()) GiveUp();
    // held was stored together with this pointer and checked against the map's class, which is
    // what makes each cast match the real map type.
    switch (held) {
        case Held::Saver:
            return ReadEntriesOf(*static_cast<decltype(GameSave::gameObjectData)*>(map), held, count);
        case Held::Scene:
            return ReadEntriesOf(*static_cast<decltype(GameObjectSave::sceneData)*>(map), held, count);
        case Held::Bool:
            return ReadEntriesOf(*static_cast<SceneSave::BoolMap*>(map), held, count);
        case Held::Text:
            return ReadEntriesOf(*static_cast<SceneSave::StringMap*>(map), held, count);
        case Held::Int:
            return ReadEntriesOf(*static_cast<SceneSave::IntMap*>(map), held, count);
        case Held::IntList:
            return ReadEntriesOf(*static_cast<SceneSave::IntArrayMap*>(map), held, count);
    }
}

template <class V>
void Session::ReadEntriesOf(engine::Dictionary<std::string, V>& map, Held held, size_t count) {
    deferred_.clear();
    for (size_t i = 0; i < count; ++i) {
        const uint8_t code = NextRecordCode();
        const auto type = static_cast<Code>(code);
        if (type != Code::ClassWithId && type != Code::SystemClassWithMembersAndTypes) GiveUp();
        int32_t id = 0;
        const Known known = ReadClassHeader(code, id);
        if (known.shape != Shape::Entry || known.held != held) GiveUp();
        Register(id);
        Charge(2);
        const std::optional<std::string_view> key = TextMember();
        if (!key) GiveUp();
        V value{};
        if constexpr (std::is_same_v<V, bool>) {
            value = src_.U8() != 0;
        } else if constexpr (std::is_same_v<V, int32_t>) {
            value = src_.I32();
        } else if constexpr (std::is_same_v<V, std::string>) {
            // A null text is stored as an empty string.
            if (const auto text = TextMember()) value.assign(text->data(), text->size());
        } else if constexpr (std::is_same_v<V, std::shared_ptr<GameObjectSave>>) {
            if (const auto saver = Reference()) {
                value = std::make_shared<GameObjectSave>();
                // The saver lives on the heap, so its address holds when the pointer is moved into
                // the map; no deferral is needed.
                Expecting(*saver, Expect::Saver, held, value.get());
            }
        } else {
            // Scenes and number lists are found again once the map holds them all.
            if (const auto ref = Reference()) deferred_.push_back({*key, *ref});
        }
        if (!map.Add(std::string(*key), std::move(value))) GiveUp();
    }
    // A map that held entries keeps its storage once they are gone; the file tells the two apart.
    if (count == 0) {
        map.Add(std::string(), V{});
        map.Remove(std::string());
    }
    constexpr Expect expect = std::is_same_v<V, SceneSave> ? Expect::Scene : Expect::IntList;
    // No Add follows, so the addresses Find gives stay good until the scenes and lists are filled.
    for (const Deferred& later : deferred_) Expecting(later.id, expect, held, map.Find(std::string(later.key)));
    deferred_.clear();
}

void Session::ReadAmounts(std::vector<engine::InvIdAmountRecord>& amounts) {
    const size_t count = ReadSingleArrayLength();
    if (src_.U8() != static_cast<uint8_t>(BinaryType::Class)) GiveUp();
    if (src_.LengthPrefixedBytes() != ID_AMOUNT) GiveUp();
    if (LibraryName(src_.I32()) != INVENTORY_LIBRARY) GiveUp();
    Charge(count);
    // The array's size is bounded by the bytes left before reserve runs, as each amount needs a
    // byte at least.
    if (count > src_.Remaining()) GiveUp();
    amounts.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t code = NextRecordCode();
        const auto type = static_cast<Code>(code);
        if (type != Code::ClassWithId && type != Code::ClassWithMembersAndTypes) GiveUp();
        int32_t id = 0;
        if (ReadClassHeader(code, id).shape != Shape::Amount) GiveUp();
        Register(id);
        Charge(3);
        engine::InvIdAmountRecord& amount = amounts.emplace_back();
        amount.ID = src_.U32();
        amount.Amount = src_.I32();
        if (const auto name = TextMember()) amount.name.assign(name->data(), name->size());
    }
}

void Session::ReadIntList(std::vector<int32_t>& list) {
    const auto count = static_cast<size_t>(src_.Count("array length"));
    if (src_.U8() != static_cast<uint8_t>(PrimitiveType::Int32)) GiveUp();
    // Dividing the bytes left avoids an overflow that multiplying count could cause: 10 bytes left
    // admit 2 numbers.
    if (count > src_.Remaining() / sizeof(int32_t)) GiveUp();
    Charge(count);
    const std::string_view bytes = src_.Bytes(count * sizeof(int32_t));
    list.resize(count);
    if constexpr (std::endian::native == std::endian::little) {
        // An empty vector may have no storage, and memcpy must not get a null pointer even for
        // zero bytes.
        if (count) std::memcpy(list.data(), bytes.data(), bytes.size());
    } else {
        for (size_t i = 0; i < count; ++i) {
            uint32_t v = 0;
            // Builds the number from its highest byte down: the bytes 44, 1, 0, 0 give 1 * 256 +
            // 44 = 300.
            for (size_t b = 4; b-- > 0;) v = (v << 8) | static_cast<uint8_t>(bytes[4 * i + b]);
            list[i] = static_cast<int32_t>(v);
        }
    }
}

// Only a null or a reference fits here; an object written in place gives up. The id is not looked
// up yet, so its record may still be to come.
std::optional<int32_t> Session::Reference() {
    const uint8_t code = NextRecordCode();
    if (code == static_cast<uint8_t>(Code::ObjectNull)) return std::nullopt;
    if (code != static_cast<uint8_t>(Code::MemberReference)) GiveUp();
    return src_.I32();
}

// A reference works only for a text already read, since the value is needed at once as a key or
// copied value. The view stays valid for the session.
std::optional<std::string_view> Session::TextMember() {
    const uint8_t code = NextRecordCode();
    if (code == static_cast<uint8_t>(Code::ObjectNull)) return std::nullopt;
    if (code == static_cast<uint8_t>(Code::MemberReference)) {
        const IdSlot& slot = SlotOf(src_.I32());
        if (slot.state != IdSlot::State::Text) GiveUp();
        return slot.text;
    }
    if (code != static_cast<uint8_t>(Code::BinaryObjectString)) GiveUp();
    const int32_t id = src_.I32();
    const std::string_view text = Clean(src_.LengthPrefixedBytes());
    IdSlot& slot = SlotOf(id);
    if (slot.state != IdSlot::State::Free) GiveUp();
    slot.state = IdSlot::State::Text;
    slot.text = text;
    ++idsUsed_;
    return text;
}

// Valid text is passed on without a copy; the replaced text needs storage that outlives this call,
// which cleaned_ gives.
std::string_view Session::Clean(std::string_view bytes) {
    if (IsValidUtf8(bytes)) return bytes;
    return cleaned_.emplace_back(SanitizeUtf8(bytes));
}

// Ids 5 and -5 use index 5 of separate tables. The call may enlarge a table, so a slot reference
// obtained earlier must not be used afterwards.
IdSlot& Session::SlotOf(int32_t id) {
    // Widened before negation, because the lowest int32_t has no positive counterpart.
    const size_t index = id >= 0 ? static_cast<size_t>(id) : static_cast<size_t>(-static_cast<int64_t>(id));
    std::vector<IdSlot>& slots = ids_[id >= 0 ? 0 : 1];
    if (index >= slots.size()) {
        // Writers number objects densely; ids scattered far beyond the objects met are left to
        // the graph reader, so they cost no memory here.
        const size_t bound = 2 * (idsUsed_ + 1024);
        if (index > bound) GiveUp();
        // Doubles the table to keep growth rare, capped at bound + 1 slots, which still has room
        // for index.
        slots.resize(std::min(std::max(index + 1, 2 * slots.size()), bound + 1));
    }
    return slots[index];
}

// Looks without growing the table, so an id never met costs nothing and comes back null or as a
// slot without a layout.
const IdSlot* Session::FindSlot(int32_t id) const {
    const size_t index = id >= 0 ? static_cast<size_t>(id) : static_cast<size_t>(-static_cast<int64_t>(id));
    const std::vector<IdSlot>& slots = ids_[id >= 0 ? 0 : 1];
    return index < slots.size() ? &slots[index] : nullptr;
}

// Requires a Free id, so an object referred to twice, or one already read in place, gives up and
// is left to the graph reader.
void Session::Expecting(int32_t id, Expect expect, Held held, void* target) {
    IdSlot& slot = SlotOf(id);
    if (slot.state != IdSlot::State::Free) GiveUp();
    slot.state = IdSlot::State::Pending;
    slot.expect = expect;
    slot.held = held;
    slot.target = target;
    ++pending_;
    ++idsUsed_;
}

// Every map of a file refers to the one comparer.
void Session::ComparerReference(int32_t id) {
    IdSlot& slot = SlotOf(id);
    if (slot.state == IdSlot::State::Free) return Expecting(id, Expect::Comparer, Held::Saver, nullptr);
    // Pending and Done both pass, since later maps may refer to the comparer before or after its
    // record.
    if (slot.expect != Expect::Comparer || slot.state == IdSlot::State::Text) GiveUp();
}

// Accepts each id once: Done afterwards makes a second record with the same id give up.
IdSlot Session::Claim(int32_t id) {
    IdSlot& slot = SlotOf(id);
    if (slot.state != IdSlot::State::Pending) GiveUp();
    slot.state = IdSlot::State::Done;
    --pending_;
    return slot;
}

// For objects written in place, whose destination is already known, so nothing has to wait. An id
// that is already taken or awaited gives up.
void Session::Register(int32_t id) {
    IdSlot& slot = SlotOf(id);
    if (slot.state != IdSlot::State::Free) GiveUp();
    slot.state = IdSlot::State::Done;
    ++idsUsed_;
}

// elementsUsed_ never passes maxElements, so the subtraction cannot wrap. With a limit of 10 and 8
// used, a count of 3 exceeds the 2 left.
void Session::Charge(size_t count) {
    if (count > options_.maxElements - elementsUsed_) GiveUp();
    elementsUsed_ += count;
}

}  // namespace

std::unique_ptr<GameSave> ReadSaveDirectly(std::span<const uint8_t> bytes, const ReadOptions& options) {
    try {
        Session session(bytes, options);
        // Texts were copied into the save, so it depends on neither the session nor bytes.
        return session.Run();
    } catch (const NotDirect&) {
    } catch (const std::exception&) {
        // A malformed stream, memory running out or a throwing class filter: the graph reader
        // gives the error.
    }
    return nullptr;
}

}  // namespace savefile
