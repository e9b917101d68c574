#pragma once

namespace engine {

class InvDatabase;
class InvItemCategory;

// An authored asset that names database objects and can follow a switch to another database.
class InvDatabaseSwitcher {
public:
    virtual ~InvDatabaseSwitcher() = default;
    virtual bool IsValidForDatabase(const InvDatabase* database) const = 0;
    virtual void ReplaceByDatabaseEquivalents(const InvDatabase& database) = 0;
};

// The database's category of the same name, else of the same ID, else its first category
// (null for a database without categories).
const InvItemCategory* InvMostSimilarCategory(const InvDatabase& database, const InvItemCategory& category);

}  // namespace engine
