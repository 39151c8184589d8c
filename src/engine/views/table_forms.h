#pragma once
// The short forms level tables are written in: scene rows, strip captions by group and drop rules.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/views/view_tables.h"

namespace engine {

// The scenes of a level as its tables list them: main1..main<last>, each hiding its hot-spots and
// pictures once a condition holds (a close-up emptied, an item taken), and the scene each close-up
// returns to, from groups of close-up numbers.

// Paths of a scene hidden while `when` holds.
struct SceneHide {
  std::vector<std::string> paths{};
  std::string when{};
};
inline SceneHide hide(std::string path, std::string when) {
  return {{std::move(path)}, std::move(when)};
}
// A hot-spot and what goes with it (the item lying there, its board), hidden together.
inline SceneHide hideAll(std::vector<std::string> paths, std::string when) {
  return {std::move(paths), std::move(when)};
}
// The hides of each scene by its number.
using SceneHides = std::map<int, std::vector<SceneHide>>;

// Where the items lying in a close-up stand among its hidden paths: before the close-up, or after it
// (for tables that list the close-up first).
enum class LyingOrder { ItemsFirst, CloseUpFirst };

// The hides of scenes written close-up by close-up ({zoom, condition}): each hot-spot hidden while its
// condition holds, in the scene of its group, together with the item lying in it ("obj<item>",
// first unless `order` says otherwise) and the scene's copy of its clip (`copy(zoom)`, last) where
// `copies` lists one for that scene. Each scene keeps the table's order; a close-up in no group is a
// fault of the tables (std::out_of_range naming it).
SceneHides hidesByCloseUp(const std::vector<std::pair<int, std::string>>& when,
                          const std::map<int, std::vector<int>>& groups,
                          const std::vector<std::pair<int, int>>& lying = {},
                          const std::map<int, std::vector<int>>& copies = {},
                          const std::function<std::string(int zoom)>& copy = {},
                          LyingOrder order = LyingOrder::ItemsFirst);

// One row of kind Scene per main<s>, s = 1..last in order, each with the hides of s: one `hideWhen`
// per path, in the table's order.
std::vector<ViewRow> sceneRows(int last, const SceneHides& hides);

// "main<s>" for "zoom<z>" when z is in the group of scene s; "" for any other label.
std::string sceneOf(const std::map<int, std::vector<int>>& groups, const std::string& closeUp);

// The item views iner1..iner<count> (kind Item), each setting the flags `seen` gives it on every
// sight ({view number, flag}).
std::vector<ViewRow> itemRows(int count, const std::vector<std::pair<int, std::string>>& seen = {});

// A socket target: the clip `target` on `view`, solved under `solvedFlag` once every socket is
// filled, waiting at `waitAt` and played from `playFrom`; its sockets and the rest are set on the
// row returned.
SocketTarget socketTarget(const std::string& view, const std::string& target, const std::string& solvedFlag,
                          At waitAt, At playFrom);
// The condition that every socket of `t` is filled (a clip done once its set is complete).
std::string allFilled(const SocketTarget& t);

// `path` on view row `r` shown while `flag` is set and hidden while it is not (a socket showing
// its item, a set's piece once taken).
void showWhile(ViewRow& r, const std::string& path, const std::string& flag);

// first..last, for the close-up numbers of a table.
std::vector<int> numbers(int first, int last);

// Strip captions by item picture frame (index 0 ""), written by caption: each caption with the
// frames that show it.
struct CaptionGroup {
  std::vector<int> frames;
  const char* caption;
};
std::vector<std::string> captionsByGroup(int items, const std::vector<CaptionGroup>& groups);

// A drop rule: `items` dropped on `target` while it stands at `waitAt` set `flag` and play it from
// `playFrom`; the rest of the rule is set on the row returned.
DropRule dropRule(const std::string& view, std::vector<int> items, const std::string& flag,
                  const std::string& target, At waitAt, At playFrom);

// The sockets of a board in a row: socket k takes item k of `items` (or, with `anyItem`, any item
// the target accepts), sets `flag(item k)` and shows `<clip>k` when filled.
std::vector<Socket> socketsOf(const std::vector<int>& items, bool anyItem,
                              const std::function<std::string(int item)>& flag, const std::string& clip);

// A target whose sockets h1..h<n> stand for items: socket j is set as "i<flagItems[j]>_hit".
// Without `anyOf` each socket takes only its own item; with it, any of those items fills the
// lowest empty socket. Its socket clips play to their end, completion locks input, and its copies
// on other views stand under its name; the rest is set on the row returned.
SocketTarget itemSockets(const std::string& view, const std::string& target,
                         const std::vector<int>& flagItems, std::vector<int> anyOf = {});

}  // namespace engine
