/*
 * Keeps a takeable object visible exactly while the progress flags say it is there. start turns
 * the flag names into member pointers, update matches the layer to them, and Take sets the item's
 * flag, refreshes the bar and saves. One bad name leaves ready_ false, which stops both.
 */
#include "inventory/LooseItem.h"

#include "exploration/SetLayerRecursively.h"
#include "inventory/ItemListCameraController.h"
#include "platform/AudioManager.h"
#include "platform/Diagnostics.h"
#include "platform/GameObject.h"
#include "shell/SoundKeys.h"

namespace ff {

namespace {

// Only ever clears ok, so one failure survives later successes.
bool SaveData::*boolField(const std::string& name, const GameObject& where, bool* ok) {
  const SaveData::FieldInfo* field = SaveData::findField(name);
  if (field == nullptr || field->type != SaveData::FieldType::Bool) {
    reportProblem("LooseItem on \"" + where.name() + "\": no flag \"" + name + "\" in the progress record");
    *ok = false;
    return nullptr;
  }
  return field->boolMember;
}

}  // namespace

void LooseItem::start() {
  bool ok = true;
  item_ = boolField(item, gameObject(), &ok);
  if (!after.empty()) after_ = boolField(after, gameObject(), &ok);
  for (const std::string& flag : goneWhen) gone_.push_back(boolField(flag, gameObject(), &ok));
  for (const std::string& flag : goneWhenAll) goneAll_.push_back(boolField(flag, gameObject(), &ok));
  ready_ = ok;
  // Sets the right layer at once instead of at the next update.
  update();
}

// Needs ready_, since item_ may otherwise be null.
bool LooseItem::there() const {
  const SaveData& save = SaveData::Instance();
  if (after_ != nullptr && !(save.*after_)) return false;
  if (save.*item_) return false;
  for (bool SaveData::*flag : gone_)
    if (save.*flag) return false;
  // An empty list must not count as "all set", which would hide the object.
  if (goneAll_.empty()) return true;
  for (bool SaveData::*flag : goneAll_)
    if (!(save.*flag)) return true;
  return false;
}

void LooseItem::update() {
  if (!ready_) return;
  // Compared with the object's own layer, not with what was last set: a room shown again as a whole
  // must not bring back a coin that has been taken.
  const int layer = there() ? SetLayerRecursively::kShownLayer : SetLayerRecursively::kHiddenLayer;
  if (gameObject().layer() != layer) SetLayerRecursively::Apply(&gameObject(), layer);
}

void LooseItem::Take() {
  if (!ready_ || subcamera == nullptr || !subcamera->activeInHierarchy() || !there()) return;
  SaveData& save = SaveData::Instance();
  save.*item_ = true;
  audio().playSE(sound::GetItem, 1, 0, 1);
  SetLayerRecursively::Hide(&gameObject());
  if (ItemListCameraController* bar = ItemListCameraController::instance) bar->RefreshItemList();
  // Comes last, after the flag is set.
  save.Save();
}

}  // namespace ff
