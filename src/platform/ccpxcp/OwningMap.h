#pragma once
// A std::map of pointers that owns what they point to: the map deletes its objects when it is
// destroyed, cleared or assigned, and a copy holds clones (T::clone(), for the record classes
// that have one). It is a std::map, so a pointer to it converts to a pointer to
// std::map<K, T*> for readers; erasing an entry through the std::map interface hands the
// object back to the caller without deleting it.

#include <map>
#include <memory>
#include <type_traits>

namespace ccp_xcp {

template <class K, class T>
class OwningMap : public std::map<K, T*> {
    static_assert(std::has_virtual_destructor_v<T>, "objects are deleted through the map's pointer type");

public:
    using Map = std::map<K, T*>;

    OwningMap() = default;
    // Delegates first, so that the destructor frees the clones made so far when one fails.
    OwningMap(const OwningMap& other) : OwningMap() { mergeClones(other); }
    OwningMap(OwningMap&& other) noexcept : Map(std::move(other)) { other.Map::clear(); }
    OwningMap& operator=(const OwningMap& other) {
        if (this != &other) {
            OwningMap copy(other);
            swap(copy);
        }
        return *this;
    }
    OwningMap& operator=(OwningMap&& other) noexcept {
        if (this != &other) {
            clear();
            Map::swap(other);
        }
        return *this;
    }
    ~OwningMap() { clear(); }

    void swap(OwningMap& other) noexcept { Map::swap(other); }

    // Deletes every object and empties the map.
    void clear() noexcept {
        for (auto& entry : *this) delete entry.second;
        Map::clear();
    }

    // Stores object under key; an earlier object of that key is deleted. The map owns object
    // from the call on, also when storing fails.
    void store(const K& key, T* object) {
        std::unique_ptr<T> owned(object);
        auto it = this->find(key);
        if (it == this->end()) {
            this->emplace(key, object);
        } else if (it->second != object) {
            delete it->second;
            it->second = object;
        }
        owned.release();
    }

    // Stores a clone of every object of other under its key, replacing objects of the same key
    // (a null entry stays null).
    void mergeClones(const Map& other) {
        for (const auto& entry : other) store(entry.first, entry.second ? entry.second->clone() : nullptr);
    }
};

}  // namespace ccp_xcp
