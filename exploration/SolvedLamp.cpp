/*
 * Looks up the named flag once in start, then copies its value onto the two objects at each
 * update; if the lookup fails, member_ stays null and update does nothing.
 */
#include "exploration/SolvedLamp.h"

#include "platform/Diagnostics.h"
#include "platform/GameObject.h"

namespace ff {

void SolvedLamp::start() {
  const SaveData::FieldInfo* field = SaveData::findField(flag);
  if (field == nullptr || field->type != SaveData::FieldType::Bool) {
    reportProblem("SolvedLamp on \"" + gameObject().name() + "\": no flag \"" + flag +
                  "\" in the progress record");
    return;
  }
  member_ = field->boolMember;
  update();
}

void SolvedLamp::update() {
  if (member_ == nullptr) return;
  const bool on = SaveData::Instance().*member_;
  // setActive runs only when the state has to change.
  if (lit != nullptr && lit->activeSelf() != on) lit->setActive(on);
  if (unlit != nullptr && unlit->activeSelf() == on) unlit->setActive(!on);
}

}  // namespace ff
