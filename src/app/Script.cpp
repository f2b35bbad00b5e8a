/*
 * Plays a JSON script of timed events into the engine: pointer, touch and scroll input, taps on
 * named objects, drags, state dumps, screenshots and quitting. Each event type is a pair of
 * functions kept in m_kinds, one that checks the event's data and one that runs it. Load checks
 * the whole script and sorts it by time before accepting it, so the run functions read their
 * fields without checking them again. Update, called with the current time, runs the events that
 * are due and then moves the drags in progress. A bad script makes Load fail with a message, while
 * a problem during the run is noted in m_runErrors and the script goes on.
 */
#include "app/Script.h"

#include <algorithm>
#include <cmath>

#include "app/StateDump.h"
#include "app/TapTarget.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/JsonDepth.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"

namespace app {

using nlohmann::json;

namespace {

// Not-a-number must be refused here: it is neither below a minimum nor above a maximum, so the
// comparisons in NeedNumber would let it through.
bool IsNumber(const json& j) { return j.is_number() && std::isfinite(j.get<double>()); }

bool IsCoordinate(const json& j) {
    return IsNumberIn(j, -kScriptMaxCoordinate, kScriptMaxCoordinate);
}

// ReadPoint indexes both entries and relies on the exact size checked here.
bool IsPair(const json& j) {
    return j.is_array() && j.size() == 2 && IsCoordinate(j[0]) && IsCoordinate(j[1]);
}

// The checks share one convention: an empty result means the data is fine, otherwise it is the end
// of a sentence that Load begins with the event's number and type. `contains` comes first because
// reading a missing key of a const json object is undefined.
std::string NeedString(const json& data, const char* field) {
    if (!data.contains(field) || !data[field].is_string() || data[field].get<std::string>().empty())
        return std::string("needs \"") + field + "\" (a non-empty string)";
    return {};
}

// A file to write: named, and nothing but a regular file standing there.
std::string NeedOutputFile(const json& data) {
    std::string err = NeedString(data, "file");
    if (err.empty()) {
        const std::string file = data["file"].get<std::string>();
        // Asked when the script is loaded, so an unusable file name stops it before the first
        // event and not halfway through the run.
        if (std::string problem = eng::OutputFileProblem(file); !problem.empty())
            err = "cannot write \"" + file + "\": " + problem;
    }
    return err;
}

// Both bounds are allowed. std::to_string writes six decimals, so the message for a drag's
// duration reads "from 0.000000 to 3600.000000".
std::string NeedNumber(const json& data, const char* field, double min, double max) {
    if (!data.contains(field) || !IsNumber(data[field]) || data[field].get<double>() < min ||
        data[field].get<double>() > max)
        return std::string("needs \"") + field + "\" (a number from " + std::to_string(min) +
               " to " + std::to_string(max) + ")";
    return {};
}

}  // namespace

bool IsNumberIn(const json& j, double min, double max) {
    return IsNumber(j) && j.get<double>() >= min && j.get<double>() <= max;
}

// A number written as 3.0 is refused, since the parser stores it as floating point.
bool IsWholeNumberIn(const json& j, int64_t min, int64_t max) {
    if (!j.is_number_integer()) return false;
    // A large unsigned value would turn negative in the conversion below: 18446744073709551615
    // would become -1 and could pass the range test.
    if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        return false;
    const int64_t v = j.get<int64_t>();
    return v >= min && v <= max;
}

// With a null `field` the point is in the event itself; otherwise it is in the object of that
// name, as with a drag's "from" and "to".
std::string CheckPoint(const json& object, const char* field) {
    const json* p = &object;
    if (field) {
        if (!object.contains(field) || !object[field].is_object())
            return std::string("needs \"") + field + "\": {\"screen\": [x, y]} or {\"world\": [x, y]}";
        p = &object[field];
    }
    bool screen = p->contains("screen") && IsPair((*p)["screen"]);
    bool world = p->contains("world") && IsPair((*p)["world"]);
    // Equal means both or neither, and both cases are refused. Only well-formed pairs count:
    // "screen": [10, 20] beside "world": "x" gives true and false, and is accepted as a screen
    // point.
    if (screen == world)
        return std::string("needs ") + (field ? std::string("\"") + field + "\" with " : "") +
               "exactly one of \"screen\": [x, y] or \"world\": [x, y] (each from -1000000 to "
               "1000000)";
    return {};
}

// Needs data that CheckPoint has accepted with the same `field`; it reads the entries without
// testing that they exist.
ScriptPoint ReadPoint(const json& object, const char* field) {
    const json& p = field ? object[field] : object;
    ScriptPoint out;
    // The same choice as CheckPoint: a junk "world" beside a good "screen" is not the point.
    out.world = p.contains("world") && IsPair(p["world"]);
    const json& v = out.world ? p["world"] : p["screen"];
    out.value = {v[0].get<float>(), v[1].get<float>()};
    return out;
}

// Keeps a reference to the engine and a pointer to its input, so the engine must outlive the
// player. The built-in types are ready at once; other types must be registered before a script
// that uses them is loaded.
ScriptPlayer::ScriptPlayer(eng::Engine& engine) : m_engine(engine), m_input(&engine.input) {
    RegisterEngineKinds();
}

// A second registration under the same name replaces the first. Update looks the type up again
// when an event runs, so a replacement also applies to events already loaded.
void ScriptPlayer::RegisterKind(const std::string& type, ScriptEventKind kind) {
    m_kinds[type] = std::move(kind);
}

// World points are converted when the event runs, not when it is loaded, so they follow the view
// as it is at that moment.
eng::Vec2 ScriptPlayer::ToScreen(const ScriptPoint& p) const {
    return p.world ? m_engine.renderer->WorldToScreen(p.value) : p.value;
}

// The index is the event's place in the script, counted from 0, not its place in time order.
void ScriptPlayer::ReportError(const ScriptEvent& e, const std::string& what) {
    m_runErrors.push_back("script event " + std::to_string(e.index) + " (" + e.type + "): " + what);
}

void ScriptPlayer::RegisterEngineKinds() {
    auto point = [](const json& d) { return CheckPoint(d, nullptr); };
    RegisterKind("pointer_down", {point, [](const ScriptEvent& e, ScriptPlayer& p) {
                     p.input().MouseDown(p.ToScreen(ReadPoint(e.data, nullptr)));
                 }});
    RegisterKind("pointer_move", {point, [](const ScriptEvent& e, ScriptPlayer& p) {
                     p.input().MouseMove(p.ToScreen(ReadPoint(e.data, nullptr)));
                 }});
    RegisterKind("pointer_up", {point, [](const ScriptEvent& e, ScriptPlayer& p) {
                     p.input().MouseUp(p.ToScreen(ReadPoint(e.data, nullptr)));
                 }});
    auto finger = [](const json& d) {
        if (!d.contains("finger") || !IsWholeNumberIn(d["finger"], INT64_MIN, INT64_MAX))
            return std::string("needs \"finger\" (a whole number from -9223372036854775808 to "
                               "9223372036854775807)");
        return CheckPoint(d, nullptr);
    };
    // Makes the run function for one of the three touch events from the Input method it feeds. The
    // method pointer is captured by value because the function is kept in m_kinds after this one
    // returns.
    auto fingerRun = [](void (eng::Input::*feed)(int64_t, eng::Vec2)) {
        return [feed](const ScriptEvent& e, ScriptPlayer& p) {
            (p.input().*feed)(e.data["finger"].get<int64_t>(),
                                     p.ToScreen(ReadPoint(e.data, nullptr)));
        };
    };
    RegisterKind("touch_down", {finger, fingerRun(&eng::Input::FingerDown)});
    RegisterKind("touch_move", {finger, fingerRun(&eng::Input::FingerMove)});
    RegisterKind("touch_up", {finger, fingerRun(&eng::Input::FingerUp)});
    RegisterKind("tap", {[](const json& d) { return NeedString(d, "target"); },
                         [](const ScriptEvent& e, ScriptPlayer& p) {
                             std::string name = e.data["target"].get<std::string>();
                             eng::GameObject* obj = p.engine().world.Find(name);
                             // An object that exists but is inactive, such as a button in a closed
                             // panel, is reported just like a missing one.
                             if (!obj || !obj->activeInHierarchy()) {
                                 p.ReportError(e, "no active object named \"" + name + "\"");
                                 return;
                             }
                             // A finger must be able to reach it.
                             std::string why;
                             auto at = TapPoint(p.engine(), *obj, &why);
                             if (!at) {
                                 p.ReportError(e, "cannot tap: " + why);
                                 return;
                             }
                             // Press and release go in together at the same point, with no time
                             // passing between them.
                             p.input().MouseDown(*at);
                             p.input().MouseUp(*at);
                         }});
    RegisterKind("drag",
                 {[](const json& d) {
                      // The first problem found is the one reported; later checks are skipped.
                      std::string err = CheckPoint(d, "from");
                      if (err.empty()) err = CheckPoint(d, "to");
                      if (err.empty()) err = NeedNumber(d, "duration", 0, 3600);
                      if (err.empty() && d.contains("release") && !d["release"].is_boolean())
                          err = "needs \"release\" to be true or false, when given";
                      return err;
                  },
                  [](const ScriptEvent& e, ScriptPlayer& p) {
                      const bool release = e.data.value("release", true);
                      // Both ends are turned into screen points once, at the start, so a view that
                      // moves meanwhile does not bend the drag. It starts at the event's own time,
                      // not at the time of this update, so a late frame does not make it end
                      // later.
                      p.StartDrag(p.ToScreen(ReadPoint(e.data, "from")),
                                  p.ToScreen(ReadPoint(e.data, "to")), e.at,
                                  e.data["duration"].get<double>(), release);
                  }});
    RegisterKind("scroll", {[](const json& d) { return NeedNumber(d, "steps", -100, 100); },
                            [](const ScriptEvent& e, ScriptPlayer& p) {
                                p.input().Scroll(e.data["steps"].get<float>());
                            }});
    RegisterKind("dump", {NeedOutputFile,
                          [](const ScriptEvent& e, ScriptPlayer& p) {
                              std::string err;
                              if (!WriteStateDump(p.engine(), e.data["file"].get<std::string>(), &err))
                                  p.ReportError(e, err);
                          }});
    RegisterKind("screenshot", {NeedOutputFile,
                                [](const ScriptEvent& e, ScriptPlayer& p) {
                                    std::string err;
                                    // Draws first, so the picture shows what the events before
                                    // this one have changed.
                                    p.engine().Render();
                                    if (!p.engine().renderer->SaveScreenshot(
                                            e.data["file"].get<std::string>(), &err))
                                        p.ReportError(e, err);
                                }});
    // Only asks to quit: the loop in Update still runs the other events that are due.
    RegisterKind("quit", {[](const json&) { return std::string(); },
                          [](const ScriptEvent&, ScriptPlayer& p) { p.RequestQuit(); }});
}

bool ScriptPlayer::Load(const std::string& text, const std::string& fileName, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = fileName + ": " + what;
        return false;
    };
    // Checked before parsing: every event is copied, and a copy recurses once per level.
    if (eng::JsonDepth(text, kScriptMaxDepth) > kScriptMaxDepth)
        return fail("nested more than " + std::to_string(kScriptMaxDepth) + " deep");
    // The last argument turns exceptions off: bad text gives a discarded value, tested on the next
    // line.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return fail("not valid JSON");
    // Two shapes are accepted: a bare list of events, or an object whose "events" holds the list.
    const json* list = &doc;
    if (doc.is_object()) {
        if (!doc.contains("events")) return fail("an object script needs an \"events\" list");
        list = &doc["events"];
    }
    if (!list->is_array()) return fail("a script is a list of events");
    std::vector<ScriptEvent> events;
    int index = 0;
    for (const json& item : *list) {
        std::string where = "event " + std::to_string(index);
        if (!item.is_object()) return fail(where + " is not an object");
        if (!item.contains("at") || !IsNumber(item["at"]) || item["at"].get<double>() < 0)
            return fail(where + " needs \"at\" (seconds from the start, 0 or more)");
        if (!item.contains("type") || !item["type"].is_string())
            return fail(where + " needs \"type\" (a string)");
        std::string type = item["type"].get<std::string>();
        auto kind = m_kinds.find(type);
        if (kind == m_kinds.end()) return fail(where + " has an unknown type \"" + type + "\"");
        std::string err = kind->second.check(item);
        if (!err.empty()) return fail(where + " (" + type + ") " + err);
        // The event keeps a copy of its data, since `doc` is gone once Load returns.
        events.push_back({item["at"].get<double>(), type, item, index});
        ++index;
    }
    // Stable, so events at the same time keep the order they were written in, as a press and
    // release at one moment need. Times 2, 0.5, 2 run as events 1, 0, 2.
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; });
    // Reached only when the whole script is good; a failed load leaves the earlier events and
    // position as they were.
    m_events = std::move(events);
    m_next = 0;
    return true;
}

// Sends no input itself: the press comes from MoveDrag, later in the same Update when an event
// started the drag.
void ScriptPlayer::StartDrag(eng::Vec2 from, eng::Vec2 to, double start, double duration,
                             bool release) {
    m_drags.push_back({from, to, start, duration, release});
}

void ScriptPlayer::Update(double now) {
    // The small margin makes up for rounding in a clock summed from steps: ten steps of 0.1 give
    // slightly less than 1, and an event at 1 must still run then.
    while (m_next < m_events.size() && m_events[m_next].at <= now + 1e-9) {
        // `e` refers into m_events, so a run function must not load another script.
        const ScriptEvent& e = m_events[m_next++];
        m_kinds[e.type].run(e, *this);
    }
    // One pass that keeps the running drags in order: erasing each finished one where it stands
    // would move every later one, which many drags ending at one moment make quadratic.
    size_t kept = 0;
    // With drags A, B and C where B has ended, A stays in place 0, C moves to place 1 and the list
    // is cut to 2.
    for (Drag& d : m_drags) {
        if (!MoveDrag(d, now)) m_drags[kept++] = d;
    }
    m_drags.resize(kept);
}

// Moves one drag on to time `now` and returns true once it is over and can be dropped.
bool ScriptPlayer::MoveDrag(Drag& d, double now) {
    // A duration of 0 counts as complete and avoids dividing by zero. Otherwise a drag from 1
    // lasting 2 is halfway at 2: (2 - 1) / 2 = 0.5.
    double t = d.duration > 0 ? (now - d.start) / d.duration : 1.0;
    // An event may run a hair before its time, through the margin in Update, so t can be slightly
    // negative as well as above 1.
    t = std::clamp(t, 0.0, 1.0);
    eng::Vec2 at = eng::Lerp(d.from, d.to, static_cast<float>(t));
    // The first call presses at the starting point, wherever the drag should be by now; moves
    // begin with the next call.
    if (!d.pressed) {
        m_input->MouseDown(d.from);
        d.pressed = true;
    } else {
        m_input->MouseMove(at);
    }
    // The second test keeps a drag of duration 0 that was started exactly at `now`: t is already
    // 1, but it stays for another Update, which moves it to the end and lets go.
    if (t < 1.0 || now <= d.start) return false;
    // Without a release the pointer stays down at the end, for a later pointer_up to lift.
    if (d.release) m_input->MouseUp(d.to);
    return true;
}

// A drag outlasts the event that started it, so an empty event queue alone does not end the
// script.
bool ScriptPlayer::finished() const { return m_next >= m_events.size() && m_drags.empty(); }

}  // namespace app
