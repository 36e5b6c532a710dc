#pragma once

#include "data/records/Items.h"
#include "data/records/Numbers.h"
#include "data/xml/NumberText.h"
#include "engine/geometry/Vec2.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class TiXmlElement;

/// A view of one element of a configuration file, with the value syntax that all the files share.
///
/// An absent element reads as one without attributes or children, and an absent attribute as its fallback.
/// A value with the wrong count of numbers fails the whole document. From then on lists read as empty and no
/// record is added to a table, so a loader is a plain description with no error handling of its own.
class XmlElement {
public:
    XmlElement(const TiXmlElement* element, std::string& error);

    bool Exists() const { return m_pElement != nullptr; }
    bool Has(const char* attribute) const { return Find(attribute) != nullptr; }
    XmlElement Child(const char* name) const;
    XmlElement Next(const char* name = nullptr) const; ///< The next sibling; without a name, of any.
    std::vector<XmlElement> Children(const char* name) const;

    bool Failed() const { return !m_pError->empty(); }
    /// Fails the document, unless `holds`. The first failure is the one reported.
    bool Require(bool holds, const char* what) const;

    std::string Text(const char* attribute) const;
    int Int(const char* attribute, int fallback = 0) const;
    float Real(const char* attribute, float fallback = 0) const;
    int Truncated(const char* attribute) const;         ///< "2.9" is 2.
    std::vector<int> Ints(const char* attribute) const; ///< "1,2,3", any count.
    NumberGroups Groups(const char* attribute) const;   ///< "1,2|3", any counts.
    TwoNumber Pair(const char* attribute) const { return Tuple<TwoNumber, 2>(attribute); }
    TwoNumber LeadingPair(const char* attribute) const; ///< As Pair, but further numbers are ignored.
    engine::Vec2 Point(const char* attribute) const;    ///< A pair of whole numbers.
    ItemList Items(const char* attribute) const { return Tuples<sItemOutInfo, 3>(attribute); }
    ItemList WeightedItems(const char* attribute) const { return Tuples<sItemOutInfo, 4>(attribute); }

    /// Exactly Width numbers.
    template <class Record, std::size_t Width>
    Record Tuple(const char* attribute, Record fallback = {}) const
    {
        const std::vector<int> numbers = Ints(attribute);
        if (!Has(attribute) || !Require(numbers.size() == Width, attribute))
            return fallback;
        return RecordFrom<Record, Width>(numbers.data());
    }

    /// As Tuple, but another count is no failure.
    template <class Record, std::size_t Width>
    Record TupleOr(const char* attribute, Record fallback) const
    {
        const std::vector<int> numbers = Ints(attribute);
        return numbers.size() == Width ? RecordFrom<Record, Width>(numbers.data()) : fallback;
    }

    /// Entries of exactly Width numbers, separated by bars.
    template <class Record, std::size_t Width>
    std::vector<Record> Tuples(const char* attribute) const
    {
        return TuplesIn<Record, Width>(Text(attribute), attribute);
    }

    /// As Tuples, for a piece of the attribute's text.
    template <class Record, std::size_t Width>
    std::vector<Record> TuplesIn(const std::string& piece, const char* attribute) const
    {
        std::vector<Record> records;
        for (const std::string& entry : SplitAt(piece, '|')) {
            const std::vector<int> numbers = ToInts(entry);
            if (!Require(numbers.size() == Width, attribute))
                break;
            records.push_back(RecordFrom<Record, Width>(numbers.data()));
        }
        return records;
    }

    /// Appends `read(child)` for each child of that name.
    template <class Record, class Read>
    void Append(const char* name, std::vector<Record>& list, Read read) const
    {
        for (const XmlElement& child : Children(name)) {
            Record record = read(child);
            if (Failed())
                return;
            list.push_back(std::move(record));
        }
    }

    /// `read(child)` for each child of that name.
    template <class Read>
    auto List(const char* name, Read read) const
    {
        std::vector<decltype(read(*this))> list;
        Append(name, list, read);
        return list;
    }

    /// Adds `read(child)` under the child's `key` attribute for each child of that name. The first of a key wins.
    template <class Record, class Read>
    void Insert(const char* name, const char* key, std::map<int, Record>& table, Read read) const
    {
        for (const XmlElement& child : Children(name)) {
            Record record = read(child);
            if (Failed())
                return;
            table.try_emplace(child.Int(key), std::move(record));
        }
    }

    /// As Insert, into a new table.
    template <class Read>
    auto Table(const char* name, const char* key, Read read) const
    {
        std::map<int, decltype(read(*this))> table;
        Insert(name, key, table, read);
        return table;
    }

private:
    const char* Find(const char* attribute) const;

    const TiXmlElement* m_pElement;
    std::string* m_pError;
};

/// What came of reading a document: true when all went well.
struct XmlResult {
    std::string Error;

    explicit operator bool() const { return Error.empty(); }
};

/// Parses the text and hands its root element, whatever its name, to `read`. Malformed XML is not read at all.
XmlResult ReadXml(std::string_view text, const std::function<void(XmlElement)>& read);
