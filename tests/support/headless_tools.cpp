// The person and the faults, each a hook of the running start. A start of the
// backend begins with no hooks, so nothing a test set here outlives the start
// it was set in.
#include "tests/support/headless_tools.h"

#include <deque>
#include <utility>

#include "platform/headless/headless_hooks.h"

namespace {

// Whoever sits at the screen: the steps still to take, then the handler.
struct Person {
    std::deque<std::function<void()>> script;
    IdleHandler idle;
};

Person& ThePerson() {
    static Person person;
    return person;
}

UINT RefusedTemplate = 0;

bool PersonActs() {
    Person& person = ThePerson();
    if (!person.script.empty()) {
        std::function<void()> step = std::move(person.script.front());
        person.script.pop_front();
        step();
        return true;
    }
    return person.idle && person.idle();
}

// The person of the running start; null before the backend started. A new
// start seats a new person, who knows nothing of the steps of an earlier one.
Person* SeatPerson() {
    HeadlessHooks* hooks = HeadlessHooksOfThisStart();
    if (hooks == nullptr) return nullptr;
    if (hooks->personActs != PersonActs) {
        ThePerson() = Person{};
        hooks->personActs = PersonActs;
    }
    return &ThePerson();
}

bool Refuses() { return true; }

bool RefusesTemplate(UINT templateId) { return templateId == RefusedTemplate; }

}  // namespace

void HeadlessSetIdleHandler(IdleHandler handler) {
    if (Person* person = SeatPerson()) person->idle = std::move(handler);
}

void HeadlessScript(std::vector<std::function<void()>> steps) {
    Person* person = SeatPerson();
    if (person == nullptr) return;
    for (auto& step : steps) person->script.push_back(std::move(step));
}

void HeadlessFailChoosePixelFormat(bool fail) {
    if (HeadlessHooks* hooks = HeadlessHooksOfThisStart()) hooks->refusesPixelFormats = fail ? Refuses : nullptr;
}

void HeadlessFailSetPixelFormat(bool fail) {
    if (HeadlessHooks* hooks = HeadlessHooksOfThisStart()) hooks->refusesToSetPixelFormat = fail ? Refuses : nullptr;
}

void HeadlessSetDotsPerInch(int dotsPerInch) {
    if (HeadlessHooks* hooks = HeadlessHooksOfThisStart()) hooks->dotsPerInch = dotsPerInch;
}

void HeadlessFailDialogCreation(UINT templateId) {
    HeadlessHooks* hooks = HeadlessHooksOfThisStart();
    if (hooks == nullptr) return;
    RefusedTemplate = templateId;
    hooks->refusesDialog = templateId != 0 ? RefusesTemplate : nullptr;
}
