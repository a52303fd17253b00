/*
 * Connects the resource record to the shared store by a key, its messages and a JSON reader and
 * writer. The seed hook also locks each converter and empties its payments.
 */
#include "game/foundation/stores/ResourceItemSO.h"

#include "engine/storage/Prefs.h"

namespace fairgrove {

ResourceItemSO::ResourceItemSO()
    : DataStore({.key = PLAYER_RESOURCE_KEY,
                 .loaded = "Loaded Player Resources Data: ",
                 .parsed = "✅ Parsed JSON into PlayerResources inside SO",
                 .missing = "No saved Player Resources Data found!",
                 .saved = "Saved Player Resources: "}) {}

void ResourceItemSO::Read(std::string_view json, Parse parse) { ReadInto(playerResources, json, parse); }

std::string ResourceItemSO::Write() { return ToJson(playerResources); }

void ResourceItemSO::FixUpSeed() {
    for (ConverterResources& converter : playerResources.converters) {
        converter.isUnlocked = false;
        converter.isPaid.clear();
    }
    // These keys live in Prefs, apart from the record, so resetting the converters above would
    // leave them in place.
    for (const char* key :
         {"ArcadeMachine_Token_To_Ticket_Converter", "ResourceConverter_Metal_To_Electronics",
          "ResourceConverter_Metal_To_NutsBolts", "ResourceConverter_Wood_To_Token"}) {
        Prefs::DeleteKey(key);
    }
}

}  // namespace fairgrove
