#pragma once

#include <string>
#include <string_view>

#include "core/save/GameSave.h"
#include "platform/serialization/nrbf/Libraries.h"
#include "platform/serialization/nrbf/NrbfReader.h"
#include "platform/serialization/nrbf/StringDictionary.h"
#include "platform/serialization/nrbf/TypeSpec.h"
#include "platform/serialization/nrbf/Value.h"

// The classes of the save file, shared by its writer and its readers.
namespace savefile {

using engine::nrbf::ClassFilter;
using engine::nrbf::GAME_LIBRARY;
using engine::nrbf::INVENTORY_LIBRARY;
using engine::nrbf::LayoutPtr;
using engine::nrbf::MakeLayout;
using engine::nrbf::MSCORLIB;
using engine::nrbf::PrimitiveType;
using engine::nrbf::StringDictionaryClassName;
using engine::nrbf::StringDictionaryType;
using engine::nrbf::TypeSpec;

constexpr std::string_view GAME_SAVE = "GameSave";
constexpr std::string_view GAME_OBJECT_SAVE = "GameObjectSave";
constexpr std::string_view SCENE_SAVE = "SceneSave";
constexpr std::string_view MONEY = CurrencyOwnerSaveData::TypeName;
constexpr std::string_view ID_AMOUNT = engine::InvIdAmountRecord::TypeName;

// The declared types and layouts of the records, as .NET describes the game's classes.
struct SaveTypes {
    TypeSpec boolean = TypeSpec::Primitive(PrimitiveType::Boolean);
    TypeSpec text = TypeSpec::String();
    TypeSpec int32 = TypeSpec::Primitive(PrimitiveType::Int32);
    TypeSpec intArray = TypeSpec::PrimitiveArray(PrimitiveType::Int32);
    TypeSpec gameObject = TypeSpec::Class(std::string(GAME_OBJECT_SAVE), std::string(GAME_LIBRARY));
    TypeSpec scene = TypeSpec::Class(std::string(SCENE_SAVE), std::string(GAME_LIBRARY));
    TypeSpec money = TypeSpec::Class(std::string(MONEY), std::string(GAME_LIBRARY));
    TypeSpec idAmount = TypeSpec::Class(std::string(ID_AMOUNT), std::string(INVENTORY_LIBRARY));
    TypeSpec idAmountArray = TypeSpec::Class(std::string(ID_AMOUNT) + "[]", std::string(INVENTORY_LIBRARY));

    // Class names of the dictionaries, to check each map holds the kind its member declares.
    std::string boolMap = StringDictionaryClassName(boolean);
    std::string textMap = StringDictionaryClassName(text);
    std::string intMap = StringDictionaryClassName(int32);
    std::string intArrayMap = StringDictionaryClassName(intArray);
    std::string gameObjectMap = StringDictionaryClassName(gameObject);
    std::string sceneMap = StringDictionaryClassName(scene);

    LayoutPtr gameSaveLayout = MakeLayout(std::string(GAME_SAVE), std::string(GAME_LIBRARY),
                                          {{"gameObjectData", StringDictionaryType(gameObject)}});
    LayoutPtr gameObjectLayout = MakeLayout(std::string(GAME_OBJECT_SAVE), std::string(GAME_LIBRARY),
                                            {{"sceneData", StringDictionaryType(scene)}});
    LayoutPtr sceneLayout = MakeLayout(std::string(SCENE_SAVE), std::string(GAME_LIBRARY),
                                       {{"boolDictionary", StringDictionaryType(boolean)},
                                        {"stringDictionary", StringDictionaryType(text)},
                                        {"intDictionary", StringDictionaryType(int32)},
                                        {"intArrayDictionary", StringDictionaryType(intArray)},
                                        {"currencyOwnerSaveData", money}});
    LayoutPtr moneyLayout =
        MakeLayout(std::string(MONEY), std::string(GAME_LIBRARY), {{"CurrencyAmounts", idAmountArray}});
    LayoutPtr idAmountLayout = MakeLayout(std::string(ID_AMOUNT), std::string(INVENTORY_LIBRARY),
                                          {{"ID", TypeSpec::Primitive(PrimitiveType::UInt32)},
                                           {"Amount", TypeSpec::Primitive(PrimitiveType::Int32)},
                                           {"name", TypeSpec::String()}});

    // Every class a save file may name: the records, and the maps' own types for exactly the
    // value types the records declare. The system types are taken as system classes and also
    // under an explicit mscorlib library record, the form runtimes without mscorlib write.
    ClassFilter Whitelist() const;
};

const SaveTypes& Types();

}  // namespace savefile
