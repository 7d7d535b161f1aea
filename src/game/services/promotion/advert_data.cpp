/*
 * Writes and reads advert records in the binary object format of .NET, using class names and
 * layouts that are fixed here. `VisitMembers` is the shared description of each record: the writer
 * takes names, types and order from it, and the reader uses it to look members up by name.
 * `Writer` puts out an object with references to its lists and queues those for later. `Reader`
 * first parses the entire stream into generic objects and only then copies the expected records
 * out, so references may point forwards. A stream that breaks a rule is refused as a whole.
 */
#include "game/services/promotion/advert_data.h"

#include <deque>
#include <functional>
#include <map>

#include "engine/math/text.h"

namespace game {
namespace {

// The numbers that the format gives its records and types.
enum Record : std::uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  ObjectString = 6,
  BinaryArray = 7,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  Library = 12,
  FewNulls = 13,
  ManyNulls = 14,
};
enum BinaryType : std::uint8_t { Primitive = 0, String = 1, SystemClass = 3, Class = 4 };
enum PrimitiveType : std::uint8_t { NoPrimitive = 0, Boolean = 1, Char = 3, Int32 = 8, Int64 = 9 };

constexpr std::string_view LibraryName = "Bluelight, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view RootClass = "ZAV_Manager+AdJsonFileData", SlotClass = "ZAV_Manager+AdSlotData",
                           AdvertClass = "ZAV_Manager+AdData";
constexpr std::string_view ListPrefix = "System.Collections.Generic.List`1[[";
// The root and the library take the first two ids, so numbering for everything else starts at 3.
constexpr int RootId = 1, LibraryId = 2;

/// Calls `visit(name, field)` for each member, in the stream's order.
template <class Data, class Visit>
void VisitMembers(Data& data, Visit visit) {
  using Plain = std::remove_const_t<Data>;
  // Changing a name, type or position here changes the stream that is written. The reader also
  // refuses a stream that lacks one of these names, so a new member makes older streams
  // unreadable.
  if constexpr (std::is_same_v<Plain, AdJsonFileData>) {
    visit("slotInts", data.slotInts);
  } else if constexpr (std::is_same_v<Plain, AdSlotData>) {
    visit("slotInt", data.slotInt);
    visit("advert", data.advert);
    visit("lastSlotId", data.lastSlotId);
    visit("lastBackscreenId", data.lastBackscreenId);
  } else {
    visit("adUniqueId", data.adUniqueId);
    visit("slotChar", data.slotChar);
    visit("fileName", data.fileName);
    visit("hasAnimatedImage", data.hasAnimatedImage);
    visit("isTextureFileCached", data.isTextureFileCached);
    visit("isTextureReady", data.isTextureReady);
    visit("isInstalled", data.isInstalled);
    visit("isSelf", data.isSelf);
    visit("isActive", data.isActive);
    visit("isDownloading", data.isDownloading);
    visit("lastUpdated", data.lastUpdated);
    visit("newUpdateTime", data.newUpdateTime);
    visit("imgUrl", data.imgUrl);
    visit("adUrl", data.adUrl);
    visit("packageName", data.packageName);
    visit("adTextureId", data.adTextureId);
  }
}

template <class T>
constexpr std::string_view ClassOf = std::is_same_v<T, AdData>
                                         ? AdvertClass
                                         : (std::is_same_v<T, AdSlotData> ? SlotClass : RootClass);
// Picks the stored type by size: integers of four bytes become `Int32` and the remaining ones
// `Int64`, after bool and `char16_t` have been singled out.
template <class T>
constexpr PrimitiveType PrimitiveOf = std::is_same_v<T, bool>
                                          ? Boolean
                                          : (std::is_same_v<T, char16_t> ? Char : (sizeof(T) == 4 ? Int32 : Int64));

// `primitive` counts only for type `Primitive`, and `className` only for `SystemClass` and
// `Class`.
struct Member {
  std::string name;
  BinaryType type = Primitive;
  PrimitiveType primitive = NoPrimitive;
  std::string className{};
};

// Good for one stream, since the ids, the described classes and the output belong to it. Queued
// work refers to the caller's data, which must stay unchanged until `Write` returns.
class Writer {
 public:
  std::string Write(const AdJsonFileData& root) {
    Byte(Header);
    // The first number tells the reader which object is the root, and the reader insists that the
    // last two are 1 and 0.
    for (const int value : {RootId, -1, 1, 0}) Int(value);
    Byte(Library);
    Int(LibraryId);
    Text(LibraryName);
    WriteObject(RootId, root);
    // Running an entry may queue more at the back, which does not move the front one in a deque.
    // It is popped only after it has returned, because it must not be destroyed while it runs.
    for (; !pending.empty(); pending.pop_front()) pending.front()();
    Byte(MessageEnd);
    return std::move(bytes);
  }

 private:
  void Byte(std::uint8_t value) { bytes += static_cast<char>(value); }
  // Writes the lowest byte first: 258 in four bytes becomes 2, 1, 0, 0.
  void Number(std::int64_t value, int size) {
    for (int i = 0; i < size; ++i) Byte(static_cast<std::uint8_t>(value >> 8 * i));
  }
  void Int(std::int64_t value) { Number(value, 4); }
  void Text(std::string_view text) {
    std::size_t length = text.size();
    // The length goes out seven bits at a time, lowest first, with the top bit set on all bytes
    // but the last. For 300 that is 0xAC, then 0x02. It counts bytes, not letters.
    for (; length >= 0x80; length >>= 7) Byte(static_cast<std::uint8_t>(length | 0x80));
    Byte(static_cast<std::uint8_t>(length));
    bytes += text;
  }

  /// Refers to an object that is written later, by `write(id)`.
  void Defer(std::function<void(int)> write) {
    Byte(MemberReference);
    Int(++lastId);
    // The id is copied into the entry, because `lastId` moves on before the entry runs. For a root
    // with two slots the list gets 3, its array 4 and the slots 5 and 6.
    pending.push_back([write, id = lastId] { write(id); });
  }

  /// The first object of a class describes it; later ones point to that first one.
  void BeginObject(int id, const std::string& className, const std::vector<Member>& members) {
    // `try_emplace` stores the id only for a new class name; otherwise `first` leads to the id of
    // the object that described the class.
    const auto [first, isNew] = described.try_emplace(className, id);
    const bool isSystem = className.starts_with(ListPrefix);
    Byte(!isNew ? ClassWithId : (isSystem ? SystemClassWithMembersAndTypes : ClassWithMembersAndTypes));
    Int(id);
    if (!isNew) return Int(first->second);
    Text(className);
    Int(std::ssize(members));
    for (const Member& member : members) Text(member.name);
    // All the types come first and their details follow in a second pass, in the same order. A
    // string member has no details.
    for (const Member& member : members) Byte(member.type);
    for (const Member& member : members) {
      if (member.type == Primitive) Byte(member.primitive);
      if (member.type == SystemClass || member.type == Class) Text(member.className);
      if (member.type == Class) Int(LibraryId);
    }
    // A system class belongs to no library of ours, so its record ends without a library id; the
    // reader makes the same distinction.
    if (!isSystem) Int(LibraryId);
  }

  static std::string ListOf(std::string_view item) {
    return engine::Format("{}{}, {}]]", ListPrefix, item, LibraryName);
  }

  template <class Data>
  void WriteObject(int id, const Data& data) {
    std::vector<Member> members;
    VisitMembers(data, [&]<class T>(const char* name, const T&) {
      if constexpr (std::is_integral_v<T>) {
        members.push_back({name, Primitive, PrimitiveOf<T>});
      } else if constexpr (std::is_same_v<T, std::string>) {
        members.push_back({name, String});
      } else {
        members.push_back({name, SystemClass, NoPrimitive, ListOf(ClassOf<typename T::value_type>)});
      }
    });
    // The members are visited twice, first for the description and then for the values, so both
    // have the same order.
    BeginObject(id, std::string(ClassOf<Data>), members);
    VisitMembers(data, [&](const char*, const auto& field) { WriteField(field); });
  }

  void WriteField(std::integral auto value) { Number(value, sizeof value); }
  // Preferred over the integral template for `char16_t`. The format stores a character as UTF-8,
  // so it may take one to three bytes instead of a fixed two.
  void WriteField(char16_t letter) { bytes += engine::ToUtf8(letter); }
  void WriteField(const std::string& text) {
    Byte(ObjectString);
    // Texts are written in place and are not shared: equal texts each get their own id. An empty
    // text is a string of length 0, not a null.
    Int(++lastId);
    Text(text);
  }
  template <class Item>
  void WriteField(const std::vector<Item>& list) {
    Defer([this, &list](int id) {
      BeginObject(id, ListOf(ClassOf<Item>),
                  {{"_items", Class, NoPrimitive, std::string(ClassOf<Item>) + "[]"},
                   {"_size", Primitive, Int32},
                   {"_version", Primitive, Int32}});
      Defer([this, &list](int arrayId) { WriteArray(arrayId, list); });
      // Fills `_size` and then `_version` with the same number; the reader looks at `_size` only.
      Int(std::ssize(list));
      Int(std::ssize(list));
    });
  }

  template <class Item>
  void WriteArray(int id, const std::vector<Item>& list) {
    constexpr std::uint8_t OneDimension = 0;
    // Rounds up to a multiple of four, so 5 items give 8 places and 0 give none. The spare places
    // are filled with nulls below, and `_size` tells how many count.
    const std::size_t capacity = (list.size() + 3) / 4 * 4;
    Byte(BinaryArray);
    Int(id);
    Byte(OneDimension);
    Int(1);
    Int(static_cast<std::int64_t>(capacity));
    Byte(Class);
    Text(ClassOf<Item>);
    Int(LibraryId);
    for (const Item& item : list) Defer([this, &item](int itemId) { WriteObject(itemId, item); });
    for (std::size_t spare = list.size(); spare < capacity; ++spare) Byte(ObjectNull);
  }

  std::string bytes;
  int lastId = LibraryId;
  std::map<std::string, int> described;
  std::deque<std::function<void()>> pending;
};

/// Parses the stream into plain objects, then picks the records out of them. Nothing in the stream chooses a type.
class Reader {
 public:
  struct Malformed {};

  // Keeps views into the stream, which must outlive the reader. The extracted data holds its own
  // copies.
  explicit Reader(std::string_view stream) : rest(stream) {}

  AdJsonFileData Read() {
    Require(Byte() == Header);
    const int root = Int();
    Int();
    Require(Int() == 1 && Int() == 0);
    while (Require(!rest.empty()), rest[0] != MessageEnd) ReadRecord(0);
    AdJsonFileData data;
    // Comes after the entire stream has been parsed, because an object is usually referred to
    // before it is defined.
    Extract({NoPrimitive, root}, data);
    return data;
  }

 private:
  static constexpr int MostMembers = 32, MostItems = 1024, MostDepth = 8;
  static constexpr std::size_t MostObjects = 16384;
  /// An object may be referred to many times over; this bounds what a small stream can unfold into.
  static constexpr std::size_t MostExtractedBytes = 16 << 20;

  /// A primitive, or without a type the id of an object; id 0 is null.
  struct Value {
    PrimitiveType type = NoPrimitive;
    std::int64_t number = 0;
  };
  struct Layout {
    std::string className;
    std::vector<Member> members;
  };
  // For a class, `values` runs parallel to the members of `layout`; for an array it holds the
  // elements and `layout` stays null. `text` is used by strings only.
  struct Object {
    Record kind;
    std::shared_ptr<const Layout> layout{};
    std::vector<Value> values{};
    std::string_view text{};
  };

  static void Require(bool holds) {
    if (!holds) throw Malformed{};
  }
  std::string_view Take(std::size_t count) {
    // Every read of the stream passes through here, so a stream that is cut short ends in
    // `Malformed` and not in a read past its end.
    Require(count <= rest.size());
    return std::exchange(rest, rest.substr(count)).substr(0, count);
  }
  std::uint64_t Number(int size) {
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i) value |= std::uint64_t{static_cast<std::uint8_t>(Take(1)[0])} << 8 * i;
    return value;
  }
  std::uint8_t Byte() { return static_cast<std::uint8_t>(Number(1)); }
  // The cast restores the sign: four bytes of 0xFF give -1.
  int Int() { return static_cast<std::int32_t>(Number(4)); }
  int Count(int most) {
    const int count = Int();
    Require(count >= 0 && count <= most);
    return count;
  }
  std::string_view Text() {
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
      const std::uint8_t part = Byte();
      // Allows at most five bytes for a length. 0xAC, 0x02 gives 44 + 2 * 128 = 300, and `Take`
      // then refuses a length beyond what is left.
      Require(shift <= 28);
      length |= std::size_t{part & 0x7fu} << shift;
      if (part < 0x80) return Take(length);
    }
  }

  Value ReadPrimitive(PrimitiveType type) {
    if (type == Boolean) return {type, Byte() != 0};
    if (type == Int32) return {type, Int()};
    if (type == Int64) return {type, static_cast<std::int64_t>(Number(8))};
    Require(type == Char && !rest.empty());
    std::size_t length = 0;
    // The width of a character is known only after decoding, so it is decoded first and its bytes
    // are taken afterwards.
    const char32_t letter = engine::NextCodePoint(rest, length);
    Take(length);
    return {type, letter};
  }

  void ReadTypeDetails(Member& member) {
    Require(member.type == Primitive || member.type == String || member.type == SystemClass || member.type == Class);
    if (member.type == Primitive) member.primitive = static_cast<PrimitiveType>(Byte());
    // The class name and the library id are read only to move past them; the checks that count are
    // made on the layout's own name during extraction.
    if (member.type == SystemClass || member.type == Class) Text();
    if (member.type == Class) Int();
  }

  std::shared_ptr<const Layout> ReadLayout(bool hasLibrary) {
    Layout layout{std::string(Text()), {}};
    layout.members.resize(Count(MostMembers));
    for (Member& member : layout.members) member.name = Text();
    for (Member& member : layout.members) member.type = static_cast<BinaryType>(Byte());
    for (Member& member : layout.members) ReadTypeDetails(member);
    if (hasLibrary) Int();
    return std::make_shared<Layout>(std::move(layout));
  }

  Object& Define(int id, Record kind) {
    const auto [entry, isNew] = objects.try_emplace(id, Object{kind});
    // Id 0 stands for null, so no object may claim it, and an id may be defined once only. The map
    // does not move its entries, so the returned reference stays valid while nested records add
    // more.
    Require(id != 0 && isNew && objects.size() <= MostObjects);
    return entry->second;
  }

  void ReadMembers(Object& object, std::shared_ptr<const Layout> layout, int depth) {
    // The layout is null if a `ClassWithId` record points to a string, an array or itself.
    Require(layout != nullptr);
    object.layout = layout;
    for (const Member& member : layout->members) {
      object.values.push_back(member.type == Primitive ? ReadPrimitive(member.primitive) : ReadRecord(depth + 1));
    }
  }

  void ReadArray(Object& array, int depth) {
    Require(Byte() == 0 && Int() == 1);
    const std::size_t length = Count(MostItems);
    Member item{"", static_cast<BinaryType>(Byte())};
    Require(item.type == Class);
    ReadTypeDetails(item);
    while (array.values.size() < length) {
      Require(!rest.empty());
      if (rest[0] == FewNulls || rest[0] == ManyNulls) {
        // The first `Byte` takes the record's kind, which decides whether the count is one byte or
        // four. With length 8, five items and a run of three nulls fit exactly.
        array.values.resize(array.values.size() + (Byte() == FewNulls ? Byte() : Count(MostItems)));
      } else {
        array.values.push_back(ReadRecord(depth + 1));
      }
    }
    // A run of nulls may overshoot the length, which ends the loop but is refused here.
    Require(array.values.size() == length);
  }

  Value ReadRecord(int depth) {
    Require(depth < MostDepth);
    auto kind = static_cast<Record>(Byte());
    // Library records can stand in front of any object and carry nothing that is needed here.
    for (; kind == Library; kind = static_cast<Record>(Byte())) {
      Int();
      Text();
    }
    // A null has no id, so it must return before the next number is read.
    if (kind == ObjectNull) return {};
    const int id = Int();
    // The target may not have been read yet, so it is looked up by `Find` during extraction.
    if (kind == MemberReference) return {NoPrimitive, id};
    Object& object = Define(id, kind);
    switch (kind) {
      case ObjectString: object.text = Text(); break;
      case BinaryArray: ReadArray(object, depth); break;
      case ClassWithId: ReadMembers(object, Find({NoPrimitive, Int()}).layout, depth); break;
      case SystemClassWithMembersAndTypes:
      case ClassWithMembersAndTypes: ReadMembers(object, ReadLayout(kind == ClassWithMembersAndTypes), depth); break;
      default: throw Malformed{};
    }
    return {NoPrimitive, id};
  }

  const Object& Find(Value reference) const {
    const auto found = objects.find(reference.number);
    // Id 0 is never defined, so a null reference fails here as well.
    Require(reference.type == NoPrimitive && found != objects.end());
    return found->second;
  }

  static Value MemberOf(const Object& object, std::string_view name) {
    const auto& members = object.layout->members;
    const auto found = std::ranges::find(members, name, &Member::name);
    Require(found != members.end());
    return object.values[found - members.begin()];
  }

  template <std::integral T>
  void Extract(Value value, T& field) {
    // The types must match exactly: a stored `Int32` is not accepted for a 64-bit field.
    Require(value.type == PrimitiveOf<T>);
    field = static_cast<T>(value.number);
  }

  void Extract(Value value, std::string& text) {
    // A null text leaves the field as it was.
    if (value.type == NoPrimitive && value.number == 0) return;
    const Object& object = Find(value);
    Require(object.kind == ObjectString && (extracted += object.text.size()) <= MostExtractedBytes);
    text = object.text;
  }

  template <class Item>
  void Extract(Value value, std::vector<Item>& items) {
    const Object& list = Find(value);
    Require(list.layout && list.layout->className.starts_with(ListPrefix));
    const Object& array = Find(MemberOf(list, "_items"));
    int size = 0;
    Extract(MemberOf(list, "_size"), size);
    // The size may be smaller than the array, whose spare nulls are then ignored. A null among the
    // first `size` elements is refused when it is extracted.
    Require(array.kind == BinaryArray && size >= 0 && size <= std::ssize(array.values));
    // Counted before the resize, so an excessive total is refused before its memory is requested.
    Require((extracted += size * sizeof(Item)) <= MostExtractedBytes);
    items.resize(size);
    for (int i = 0; i < size; ++i) Extract(array.values[i], items[i]);
  }

  template <class Data>
  requires std::is_aggregate_v<Data>
  void Extract(Value value, Data& data) {
    const Object& object = Find(value);
    Require(object.layout && object.layout->className == ClassOf<Data>);
    // Goes by the members of the C++ type, so extra members in the stream are ignored. The nesting
    // also follows these types, so objects that refer to each other in a circle cannot make this
    // recurse without end.
    VisitMembers(data, [&](const char* name, auto& field) { Extract(MemberOf(object, name), field); });
  }

  std::string_view rest;
  std::map<std::int64_t, Object> objects;
  std::size_t extracted = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

// Accepts digits, exactly one letter, an optional `_animated` and an optional extension of letters
// and digits, 40 characters at most. So `12a`, `12a.png` and `7b_animated.gif` pass, while
// `a.png`, `12.png` and `12ab.png` do not. A path separator or a second dot cannot pass.
bool IsSafeAdvertFileName(std::string_view name) {
  constexpr std::size_t Longest = 40;
  const auto letter = std::ranges::find_if_not(name, IsDigit);
  // The tests for the ends come before `*letter`, which must not be read when the name is empty or
  // all digits.
  if (name.size() > Longest || letter == name.begin() || letter == name.end() || !IsLetter(*letter)) return false;
  std::string_view rest(letter + 1, name.end());
  if (rest.starts_with("_animated")) rest.remove_prefix(std::string_view("_animated").size());
  return rest.empty() || (rest[0] == '.' && rest.size() > 1 &&
                          std::ranges::all_of(rest.substr(1), [](char c) { return IsDigit(c) || IsLetter(c); }));
}

std::string WriteAdvertStream(const AdJsonFileData& data) { return Writer().Write(data); }

// Gives either the complete data or nothing: the first broken rule abandons the partly filled
// result.
std::optional<AdJsonFileData> ReadAdvertStream(std::string_view stream) {
  try {
    return Reader(stream).Read();
  } catch (const Reader::Malformed&) {
    return std::nullopt;
  }
}

}  // namespace game
