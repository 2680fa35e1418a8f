#include "UnitsFixture.h"

#include <stdexcept>
#include <string>

namespace unitstest {

using KillListeners = UnitsFixture;

// Two units' lists share one store: entries added, removed and re-added in turn on both stay in
// each list's own order, a removal takes only the first entry of its key, and a handler that
// edits its own list during the firing neither runs a newcomer nor misses a removed neighbour.
TEST_F(KillListeners, ListsSharingOneStoreKeepTheirOrderAndTheirOwnEntries) {
    Build();
    Soldier& a = Spawn(Team::TEAM_RED, *basic, {2, 0, 0});
    Soldier& b = Spawn(Team::TEAM_RED, *basic, {-2, 0, 0});
    std::string told;
    const int keys[5] = {};
    auto add = [&](Unit& u, int k, char mark) { u.OnKilledCallback.Add(&keys[k], [&told, mark](Unit&) { told += mark; }); };
    add(a, 0, '1');
    add(b, 0, 'x');
    add(a, 1, '2');
    add(a, 0, '3');
    add(b, 1, 'y');
    add(a, 2, '4');
    EXPECT_TRUE(a.OnKilledCallback.Remove(&keys[0]));  // the first of two under key 0
    EXPECT_TRUE(a.OnKilledCallback.Remove(&keys[2]));  // the last
    EXPECT_FALSE(a.OnKilledCallback.Remove(&keys[4]));
    add(a, 3, '5');
    EXPECT_EQ(a.OnKilledCallback.count(), 3);
    EXPECT_TRUE(a.OnKilledCallback.Contains(&keys[0]));
    a.OnKilledCallback.Invoke(a);
    EXPECT_EQ(told, "235");
    told.clear();
    b.OnKilledCallback.Invoke(b);
    EXPECT_EQ(told, "xy");

    told.clear();
    a.OnKilledCallback.Set(&keys[0], [&](Unit& dead) {
        told += 'S';
        dead.OnKilledCallback.Remove(&keys[1]);
        add(dead, 2, 'N');
    });
    add(a, 1, 'R');
    a.OnKilledCallback.InvokeAndClear(a);
    EXPECT_EQ(told, "SR") << "the firing runs the entries as they were when it began";
    EXPECT_TRUE(a.OnKilledCallback.empty());
    told.clear();
    b.OnKilledCallback.Invoke(b);
    EXPECT_EQ(told, "xy") << "the other list is untouched";
    b.OnKilledCallback.Clear();
}

// A handler that throws ends its firing; the fired list is left empty, and the entries it gave
// up are reused by other lists without tying the lists together.
TEST_F(KillListeners, AThrowingHandlerLeavesEveryListWhole) {
    Build();
    Soldier& a = Spawn(Team::TEAM_RED, *basic, {2, 0, 0});
    Soldier& b = Spawn(Team::TEAM_RED, *basic, {-2, 0, 0});
    std::string told;
    const int keys[3] = {};
    auto add = [&](Unit& u, int k, char mark) { u.OnKilledCallback.Add(&keys[k], [&told, mark](Unit&) { told += mark; }); };
    a.OnKilledCallback.Add(&keys[0], [](Unit&) { throw std::runtime_error("handler failed"); });
    add(a, 1, 'a');
    add(a, 2, 'b');
    add(b, 0, 'x');
    EXPECT_THROW(a.OnKilledCallback.InvokeAndClear(a), std::runtime_error);
    EXPECT_TRUE(a.OnKilledCallback.empty());
    add(b, 1, 'y');
    add(b, 2, 'z');
    add(a, 1, '1');
    a.OnKilledCallback.InvokeAndClear(a);
    EXPECT_EQ(told, "1");
    told.clear();
    b.OnKilledCallback.InvokeAndClear(b);
    EXPECT_EQ(told, "xyz");
}

}  // namespace unitstest
