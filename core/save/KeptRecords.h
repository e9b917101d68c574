#pragma once

#include <string>
#include <utility>
#include <vector>

// The records of the scene restored last that could not be rebuilt there: a kind, template or
// item the content no longer has, or a record that failed while rebuilding. Every store of that
// scene writes them back unchanged after the live ones, so the next save does not erase them
// and a game whose content is repaired finds them again.
template <class R>
class KeptRecords {
public:
    // Restores the scene's records in order, keeping each one that rebuild refuses (returns
    // false for); what was kept for an earlier restore is dropped first.
    template <class Records, class Rebuild>
    void Restore(const std::string& sceneKey, const Records& records, Rebuild&& rebuild) {
        BeginRestore(sceneKey);
        for (const R& record : records)
            if (!rebuild(record)) Keep(record);
    }

    void BeginRestore(const std::string& sceneKey) {
        sceneKey_ = sceneKey;
        records_.clear();
    }
    void Keep(R record) { records_.push_back(std::move(record)); }

    // The records a store of the scene writes after its live ones; none for another scene.
    const std::vector<R>& Of(const std::string& sceneKey) const { return sceneKey == sceneKey_ ? records_ : none_; }

    template <class Written>
    void AppendTo(const std::string& sceneKey, Written& written) const {
        for (const R& record : Of(sceneKey)) written.push_back(record);
    }

    void Clear() {
        sceneKey_.clear();
        records_.clear();
    }

private:
    std::string sceneKey_;
    std::vector<R> records_;
    static inline const std::vector<R> none_{};
};
