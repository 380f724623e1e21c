#include "puzzles/LockBehaviours.h"
#include "exploration/Elevator.h"
#include "platform/Collider.h"
#include "platform/Mesh.h"
#include "platform/Registry.h"
#include "platform/TextMesh.h"
#include "puzzles/BoxFormCDial.h"
#include "puzzles/BoxFormCDial2.h"
#include "puzzles/BoxFormCPanel.h"
#include "puzzles/BoxFormCPanel2.h"
#include "puzzles/BoxFormNDial.h"
#include "puzzles/BoxFormNDial1.h"
#include "puzzles/BoxFormNDial2.h"
#include "puzzles/BoxFormNDial3.h"
#include "puzzles/BoxFormNPanel.h"
#include "puzzles/BoxFormNPanel1.h"
#include "puzzles/BoxFormNPanel2.h"
#include "puzzles/BoxFormNPanel3.h"
#include "puzzles/BoxFormPButton.h"
#include "puzzles/BoxFormPButton4.h"
#include "puzzles/BoxFormPButton9.h"
#include "puzzles/BoxFormPPanel.h"
#include "puzzles/BoxFormPPanel4.h"
#include "puzzles/BoxFormPPanel9.h"
#include "puzzles/CharacterInputDial.h"
#include "puzzles/CharacterInputPanel.h"
#include "puzzles/ColorDial.h"
#include "puzzles/ColorPanel.h"
#include "puzzles/NumberDial.h"
#include "puzzles/NumberPanel.h"
#include "puzzles/PositionDial.h"
#include "puzzles/PositionPanel.h"
#include "puzzles/Push25Button.h"
#include "puzzles/Push25Panel.h"
#include "puzzles/RotationDial.h"
#include "puzzles/RotationPanel.h"

namespace ff {

namespace {

// Registers one class; fields that the class inherits from its shared base are registered on it too.
template <class T>
class Entry {
 public:
  Entry(Registry& registry, std::string name) : builder_(registry.add<T>(std::move(name))) {}
  template <class M, class Owner>
  Entry& field(std::string name, M Owner::*member) {
    static_assert(std::is_base_of_v<Owner, T>);
    builder_.field(std::move(name), static_cast<M T::*>(member));
    return *this;
  }
  template <class Fn>
  Entry& op(std::string name, Fn fn) {
    builder_.op(std::move(name), fn);
    return *this;
  }

 private:
  ClassBuilder<T> builder_;
};

template <class T>
Entry<T> add(Registry& registry, std::string name) {
  return Entry<T>(registry, std::move(name));
}

}  // namespace

// The dial locks and push-button panels: each class with its scene fields and its operations, in one table.
namespace {
void table(Registry& r) {
  // ---- dial locks: each lock's dial, then its panel -------------------------------------------------
  add<BoxFormCDial>(r, "BoxFormCDial")
      .field("subCamera", &BoxFormCDial::subCamera)
      .field("material", &BoxFormCDial::material)
      .field("Collider", &BoxFormCDial::Collider)
      .field("Panel", &BoxFormCDial::Panel)
      .op("ChangeColor", &BoxFormCDial::ChangeColor);
  add<BoxFormCPanel>(r, "BoxFormCPanel")
      .field("correctAnswer", &BoxFormCPanel::correctAnswer)
      .field("colorDials", &BoxFormCPanel::colorDials)
      .field("subcamera", &BoxFormCPanel::subcamera)
      .field("lidTransform", &BoxFormCPanel::lidTransform)
      .op("Clear", &BoxFormCPanel::Clear)
      .op("Open", &BoxFormCPanel::Open);

  add<BoxFormCDial2>(r, "BoxFormCDial2")
      .field("subCamera", &BoxFormCDial2::subCamera)
      .field("material", &BoxFormCDial2::material)
      .field("Collider", &BoxFormCDial2::Collider)
      .field("Panel", &BoxFormCDial2::Panel)
      .op("ChangeColor", &BoxFormCDial2::ChangeColor);
  add<BoxFormCPanel2>(r, "BoxFormCPanel2")
      .field("correctAnswer", &BoxFormCPanel2::correctAnswer)
      .field("colorDials", &BoxFormCPanel2::colorDials)
      .field("subcamera", &BoxFormCPanel2::subcamera)
      .field("lidTransform", &BoxFormCPanel2::lidTransform)
      .op("Clear", &BoxFormCPanel2::Clear)
      .op("Open", &BoxFormCPanel2::Open);

  add<BoxFormNDial>(r, "BoxFormNDial")
      .field("subCamera", &BoxFormNDial::subCamera)
      .field("numberText", &BoxFormNDial::numberText)
      .field("Collider", &BoxFormNDial::Collider)
      .field("Panel", &BoxFormNDial::Panel)
      .op("ChangeNumber", &BoxFormNDial::ChangeNumber);
  add<BoxFormNPanel>(r, "BoxFormNPanel")
      .field("correctAnswer", &BoxFormNPanel::correctAnswer)
      .field("numberDials", &BoxFormNPanel::numberDials)
      .field("subcamera", &BoxFormNPanel::subcamera)
      .field("elevatorView", &BoxFormNPanel::elevatorView)
      .op("Clear", &BoxFormNPanel::Clear)
      .op("On", &BoxFormNPanel::On);

  add<BoxFormNDial1>(r, "BoxFormNDial1")
      .field("subCamera", &BoxFormNDial1::subCamera)
      .field("numberText", &BoxFormNDial1::numberText)
      .field("Collider", &BoxFormNDial1::Collider)
      .field("Panel", &BoxFormNDial1::Panel)
      .op("ChangeNumber", &BoxFormNDial1::ChangeNumber);
  add<BoxFormNPanel1>(r, "BoxFormNPanel1")
      .field("correctAnswer", &BoxFormNPanel1::correctAnswer)
      .field("numberDials", &BoxFormNPanel1::numberDials)
      .field("subcamera", &BoxFormNPanel1::subcamera)
      .field("lidTransform", &BoxFormNPanel1::lidTransform)
      .op("Clear", &BoxFormNPanel1::Clear)
      .op("Open", &BoxFormNPanel1::Open);

  add<BoxFormNDial2>(r, "BoxFormNDial2")
      .field("subCamera", &BoxFormNDial2::subCamera)
      .field("numberText", &BoxFormNDial2::numberText)
      .field("Collider", &BoxFormNDial2::Collider)
      .field("Panel", &BoxFormNDial2::Panel)
      .op("ChangeNumber", &BoxFormNDial2::ChangeNumber);
  add<BoxFormNPanel2>(r, "BoxFormNPanel2")
      .field("correctAnswer", &BoxFormNPanel2::correctAnswer)
      .field("numberDials", &BoxFormNPanel2::numberDials)
      .field("subcamera", &BoxFormNPanel2::subcamera)
      .field("lid", &BoxFormNPanel2::lid)
      .field("ice", &BoxFormNPanel2::ice)
      .op("Clear", &BoxFormNPanel2::Clear)
      .op("Open", &BoxFormNPanel2::Open)
      .op("ColliderOn", &BoxFormNPanel2::ColliderOn);

  add<BoxFormNDial3>(r, "BoxFormNDial3")
      .field("subCamera", &BoxFormNDial3::subCamera)
      .field("numberText", &BoxFormNDial3::numberText)
      .field("Collider", &BoxFormNDial3::Collider)
      .field("Panel", &BoxFormNDial3::Panel)
      .op("ChangeNumber", &BoxFormNDial3::ChangeNumber);
  add<BoxFormNPanel3>(r, "BoxFormNPanel3")
      .field("correctAnswer", &BoxFormNPanel3::correctAnswer)
      .field("numberDials", &BoxFormNPanel3::numberDials)
      .field("subcamera", &BoxFormNPanel3::subcamera)
      .field("shutter", &BoxFormNPanel3::shutter)
      .op("Clear", &BoxFormNPanel3::Clear)
      .op("Open", &BoxFormNPanel3::Open);

  add<ColorDial>(r, "ColorDial")
      .field("subCamera", &ColorDial::subCamera)
      .field("material", &ColorDial::material)
      .field("Collider", &ColorDial::Collider)
      .op("ChangeColor", &ColorDial::ChangeColor);
  add<ColorPanel>(r, "ColorPanel")
      .field("correctAnswer", &ColorPanel::correctAnswer)
      .field("colorDials", &ColorPanel::colorDials);

  add<NumberDial>(r, "NumberDial")
      .field("subCamera", &NumberDial::subCamera)
      .field("numberText", &NumberDial::numberText)
      .field("Collider", &NumberDial::Collider)
      .op("ChangeNumber", &NumberDial::ChangeNumber);
  add<NumberPanel>(r, "NumberPanel")
      .field("correctAnswer", &NumberPanel::correctAnswer)
      .field("numberDials", &NumberPanel::numberDials);

  add<CharacterInputDial>(r, "CharacterInputDial")
      .field("subCamera", &CharacterInputDial::subCamera)
      .field("text", &CharacterInputDial::text)
      .field("panel", &CharacterInputDial::panel)
      .op("ChangeCharacter", &CharacterInputDial::ChangeCharacter);
  add<CharacterInputPanel>(r, "CharacterInputPanel")
      .field("answer", &CharacterInputPanel::answer)
      .field("text", &CharacterInputPanel::text)
      .field("dialCollider", &CharacterInputPanel::dialCollider)
      .field("subcamera", &CharacterInputPanel::subcamera)
      .field("marimba", &CharacterInputPanel::marimba)
      .op("Clear", &CharacterInputPanel::Clear)
      .op("Open", &CharacterInputPanel::Open);

  add<PositionDial>(r, "PositionDial")
      .field("subCamera", &PositionDial::subCamera)
      .field("number", &PositionDial::number)
      .field("button", &PositionDial::button)
      .field("vector3", &PositionDial::vector3)
      .field("positionPanel", &PositionDial::positionPanel)
      .op("Move", &PositionDial::Move);
  add<PositionPanel>(r, "PositionPanel")
      .field("correctAnswer", &PositionPanel::correctAnswer)
      .field("positionDials", &PositionPanel::positionDials)
      .field("subcamera", &PositionPanel::subcamera)
      .field("openLid", &PositionPanel::openLid)
      .op("Clear", &PositionPanel::Clear)
      .op("Open", &PositionPanel::Open);

  add<RotationDial>(r, "RotationDial")
      .field("subCamera", &RotationDial::subCamera)
      .field("rot", &RotationDial::rot)
      .field("rotObject", &RotationDial::rotObject)
      .field("boxCollider", &RotationDial::boxCollider)
      .field("panel", &RotationDial::panel)
      .field("ans", &RotationDial::ans)
      .op("Rot", &RotationDial::Rot);
  add<RotationPanel>(r, "RotationPanel")
      .field("correctAnswer", &RotationPanel::correctAnswer)
      .field("rotationDials", &RotationPanel::rotationDials)
      .field("subCamera", &RotationPanel::subCamera)
      .field("choushin", &RotationPanel::choushin)
      .field("item", &RotationPanel::item)
      .field("blockPanel", &RotationPanel::blockPanel)
      .op("Clear", &RotationPanel::Clear)
      .op("Clear1", &RotationPanel::Clear1);

  // ---- push-button panels: each box's button, then its panel ----------------------------------------
  add<BoxFormPButton>(r, "BoxFormPButton")
      .field("button", &BoxFormPButton::button)
      .field("Collider", &BoxFormPButton::Collider)
      .field("x", &BoxFormPButton::x)
      .field("y", &BoxFormPButton::y)
      .field("z", &BoxFormPButton::z)
      .field("Ly", &BoxFormPButton::Ly)
      .field("Panel", &BoxFormPButton::Panel)
      .field("subCamera", &BoxFormPButton::subCamera)
      .field("lit", &BoxFormPButton::lit)
      .op("Down", &BoxFormPButton::Down)
      .op("Up", &BoxFormPButton::Up);
  add<BoxFormPPanel>(r, "BoxFormPPanel")
      .field("correctAnswer", &BoxFormPPanel::correctAnswer)
      .field("pushButtons", &BoxFormPPanel::pushButtons)
      .field("subcamera", &BoxFormPPanel::subcamera)
      .field("lidTransform", &BoxFormPPanel::lidTransform)
      .op("Clear", &BoxFormPPanel::Clear)
      .op("Open", &BoxFormPPanel::Open);

  add<BoxFormPButton4>(r, "BoxFormPButton4")
      .field("button", &BoxFormPButton4::button)
      .field("Collider", &BoxFormPButton4::Collider)
      .field("x", &BoxFormPButton4::x)
      .field("y", &BoxFormPButton4::y)
      .field("z", &BoxFormPButton4::z)
      .field("Ly", &BoxFormPButton4::Ly)
      .field("Panel", &BoxFormPButton4::Panel)
      .field("subCamera", &BoxFormPButton4::subCamera)
      .field("lit", &BoxFormPButton4::lit)
      .op("Down", &BoxFormPButton4::Down)
      .op("Up", &BoxFormPButton4::Up);
  add<BoxFormPPanel4>(r, "BoxFormPPanel4")
      .field("correctAnswer", &BoxFormPPanel4::correctAnswer)
      .field("pushButtons", &BoxFormPPanel4::pushButtons)
      .field("subcamera", &BoxFormPPanel4::subcamera)
      .field("lidTransform", &BoxFormPPanel4::lidTransform)
      .op("Clear", &BoxFormPPanel4::Clear)
      .op("Open", &BoxFormPPanel4::Open);

  add<BoxFormPButton9>(r, "BoxFormPButton9")
      .field("button", &BoxFormPButton9::button)
      .field("Collider", &BoxFormPButton9::Collider)
      .field("x", &BoxFormPButton9::x)
      .field("y", &BoxFormPButton9::y)
      .field("z", &BoxFormPButton9::z)
      .field("Ly", &BoxFormPButton9::Ly)
      .field("Panel", &BoxFormPButton9::Panel)
      .field("subCamera", &BoxFormPButton9::subCamera)
      .field("lit", &BoxFormPButton9::lit)
      .op("Down", &BoxFormPButton9::Down)
      .op("Up", &BoxFormPButton9::Up);
  add<BoxFormPPanel9>(r, "BoxFormPPanel9")
      .field("correctAnswer", &BoxFormPPanel9::correctAnswer)
      .field("pushButtons", &BoxFormPPanel9::pushButtons)
      .field("subcamera", &BoxFormPPanel9::subcamera)
      .field("lidTransform", &BoxFormPPanel9::lidTransform)
      .op("Clear", &BoxFormPPanel9::Clear)
      .op("Open", &BoxFormPPanel9::Open);

  add<Push25Button>(r, "Push25Button")
      .field("subCamera", &Push25Button::subCamera)
      .field("button", &Push25Button::button)
      .field("bc", &Push25Button::bc)
      .field("panel", &Push25Button::panel)
      .field("aaa", &Push25Button::aaa)
      .op("P25Button", &Push25Button::P25Button)
      .op("ChangeMaterial", &Push25Button::ChangeMaterial);
  add<Push25Panel>(r, "Push25Panel")
      .field("correctAnswer", &Push25Panel::correctAnswer)
      .field("push25Buttons", &Push25Panel::push25Buttons)
      .field("on", &Push25Panel::on)
      .field("off", &Push25Panel::off)
      .field("elevator", &Push25Panel::elevator)
      .op("Clear", &Push25Panel::Clear);
}

}  // namespace

// Once per registry, however often it is asked for.
void registerLockBehaviours(Registry& registry) {
  registry.once(&table);
}

}  // namespace ff
