/*
 * Binds the dial locks and push-button panels to the names that scenes use for them. The table
 * first describes the shared bases, then adds the concrete classes, which either name a base as
 * parent and list just their extras or spell out all their entries. A dial and its panel are
 * registered apart; what joins them in play are the fields bound here, such as a dial's Panel and
 * a panel's colorDials. The table is handed to the registry as a function, and the registry
 * decides whether to run it.
 */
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

// The dial locks and push-button panels: each class with its scene fields and its operations, in one
// table. The numbered variants of a lock are classes of their own; each names the shared base whose
// fields and operations it takes, registered once here as a base that scenes cannot place.
void table(Registry& r) {
  // ---- dial locks: the bases of the box locks, then each lock's dial and panel ---------------------
  r.addBase<PaletteDial>("PaletteDial")
      .field("subCamera", &PaletteDial::subCamera)
      .field("material", &PaletteDial::material)
      .field("Collider", &PaletteDial::Collider)
      .field("Panel", &PaletteDial::Panel)
      .op("ChangeColor", &PaletteDial::ChangeColor);
  // Clear is inherited from DialLockPanel and is the check that runs after a dial step, while Open
  // answers a tap on the lid. Both are bound because they are started by different events. Opened
  // has no entry, so it begins as false from its initialiser.
  r.addBase<ColourBoxPanel>("ColourBoxPanel")
      .field("correctAnswer", &ColourBoxPanel::correctAnswer)
      .field("colorDials", &ColourBoxPanel::colorDials)
      .field("subcamera", &ColourBoxPanel::subcamera)
      .field("lidTransform", &ColourBoxPanel::lidTransform)
      .op("Clear", &ColourBoxPanel::Clear)
      .op("Open", &ColourBoxPanel::Open);
  // The digit itself, number, has no entry here; its initialiser starts it at 0. The bound
  // numberText is the label that shows it.
  r.addBase<DigitDial>("DigitDial")
      .field("subCamera", &DigitDial::subCamera)
      .field("numberText", &DigitDial::numberText)
      .field("Collider", &DigitDial::Collider)
      .field("Panel", &DigitDial::Panel)
      .op("ChangeNumber", &DigitDial::ChangeNumber);
  // DigitLockPanel leaves reward pure virtual, so no object of this class can exist. It has to be
  // registered as a base, and the four panels below supply the reward.
  r.addBase<DigitLockPanel>("DigitLockPanel")
      .field("correctAnswer", &DigitLockPanel::correctAnswer)
      .field("numberDials", &DigitLockPanel::numberDials)
      .field("subcamera", &DigitLockPanel::subcamera)
      .op("Clear", &DigitLockPanel::Clear);

  // The numbered colour dials add no entries. They differ in the rules their constructors pass to
  // CyclicDial, such as the top value, so a field added to PaletteDial's list serves both.
  r.add<BoxFormCDial>("BoxFormCDial").parent<PaletteDial>();
  r.add<BoxFormCPanel>("BoxFormCPanel").parent<ColourBoxPanel>();
  r.add<BoxFormCDial2>("BoxFormCDial2").parent<PaletteDial>();
  r.add<BoxFormCPanel2>("BoxFormCPanel2").parent<ColourBoxPanel>();

  r.add<BoxFormNDial>("BoxFormNDial").parent<DigitDial>();
  // On is the step that follows one second after the solve. The first step, reward, is protected
  // and cannot be named here; it is reached through the inherited Clear.
  r.add<BoxFormNPanel>("BoxFormNPanel")
      .parent<DigitLockPanel>()
      .field("elevatorView", &BoxFormNPanel::elevatorView)
      .op("On", &BoxFormNPanel::On);
  r.add<BoxFormNDial1>("BoxFormNDial1").parent<DigitDial>();
  // lidTransform is listed here because DigitLockPanel has no lid, unlike ColourBoxPanel, whose
  // base entries already include one.
  r.add<BoxFormNPanel1>("BoxFormNPanel1")
      .parent<DigitLockPanel>()
      .field("lidTransform", &BoxFormNPanel1::lidTransform)
      .op("Open", &BoxFormNPanel1::Open);
  r.add<BoxFormNDial2>("BoxFormNDial2").parent<DigitDial>();
  // The two operations are timed steps after the solve: Open runs at 1.0 s and ColliderOn 0.1 s
  // later, at 1.1 s. Keep them apart, as they are separate moments of the same reward.
  r.add<BoxFormNPanel2>("BoxFormNPanel2")
      .parent<DigitLockPanel>()
      .field("lid", &BoxFormNPanel2::lid)
      .field("ice", &BoxFormNPanel2::ice)
      .op("Open", &BoxFormNPanel2::Open)
      .op("ColliderOn", &BoxFormNPanel2::ColliderOn);
  r.add<BoxFormNDial3>("BoxFormNDial3").parent<DigitDial>();
  // Open is a Routine here, not a void method as in BoxFormNPanel1 and BoxFormNPanel2, since the
  // shutter moves in a sequence.
  r.add<BoxFormNPanel3>("BoxFormNPanel3")
      .parent<DigitLockPanel>()
      .field("shutter", &BoxFormNPanel3::shutter)
      .op("Open", &BoxFormNPanel3::Open);

  // Takes no parent although it is a PaletteDial, and repeats the entries it needs. Panel is left
  // out: this dial is polled, so its panel watches the row and the dial has no panel to call.
  r.add<ColorDial>("ColorDial")
      .field("subCamera", &ColorDial::subCamera)
      .field("material", &ColorDial::material)
      .field("Collider", &ColorDial::Collider)
      .op("ChangeColor", &ColorDial::ChangeColor);
  // No operation is bound, because update checks the row in each frame and no dial step has to
  // call Clear.
  r.add<ColorPanel>("ColorPanel")
      .field("correctAnswer", &ColorPanel::correctAnswer)
      .field("colorDials", &ColorPanel::colorDials);

  r.add<NumberDial>("NumberDial")
      .field("subCamera", &NumberDial::subCamera)
      .field("numberText", &NumberDial::numberText)
      .field("Collider", &NumberDial::Collider)
      .op("ChangeNumber", &NumberDial::ChangeNumber);
  // Bound in the same way as ColorPanel, with an answer and a row of dials but no operation;
  // NumberDial likewise lists no Panel.
  r.add<NumberPanel>("NumberPanel")
      .field("correctAnswer", &NumberPanel::correctAnswer)
      .field("numberDials", &NumberPanel::numberDials);

  // This dial derives straight from LockDial, so it has no Collider field to bind: tapCollider
  // finds the box collider on the dial's own object. Its state is the letter in text, which a tap
  // moves on, for example from O to T or from Z back to A.
  r.add<CharacterInputDial>("CharacterInputDial")
      .field("subCamera", &CharacterInputDial::subCamera)
      .field("text", &CharacterInputDial::text)
      .field("panel", &CharacterInputDial::panel)
      .op("ChangeCharacter", &CharacterInputDial::ChangeCharacter);
  // The panel refers to labels and colliders, not to the dials themselves: text is what gets
  // compared with answer, and dialCollider is what the solve switches off. Open follows one second
  // after the solve.
  r.add<CharacterInputPanel>("CharacterInputPanel")
      .field("answer", &CharacterInputPanel::answer)
      .field("text", &CharacterInputPanel::text)
      .field("dialCollider", &CharacterInputPanel::dialCollider)
      .field("subcamera", &CharacterInputPanel::subcamera)
      .field("marimba", &CharacterInputPanel::marimba)
      .op("Clear", &CharacterInputPanel::Clear)
      .op("Open", &CharacterInputPanel::Open);

  r.add<PositionDial>("PositionDial")
      .field("subCamera", &PositionDial::subCamera)
      .field("number", &PositionDial::number)
      .field("button", &PositionDial::button)
      .field("vector3", &PositionDial::vector3)
      .field("positionPanel", &PositionDial::positionPanel)
      .op("Move", &PositionDial::Move);
  // openLid is a field here and Open is the operation, so the two names must not be confused when
  // binding a tap.
  r.add<PositionPanel>("PositionPanel")
      .field("correctAnswer", &PositionPanel::correctAnswer)
      .field("positionDials", &PositionPanel::positionDials)
      .field("subcamera", &PositionPanel::subcamera)
      .field("openLid", &PositionPanel::openLid)
      .op("Clear", &PositionPanel::Clear)
      .op("Open", &PositionPanel::Open);

  // The field rot and the operation Rot differ in case alone, so their spelling has to be kept
  // exactly.
  r.add<RotationDial>("RotationDial")
      .field("subCamera", &RotationDial::subCamera)
      .field("rot", &RotationDial::rot)
      .field("rotObject", &RotationDial::rotObject)
      .field("boxCollider", &RotationDial::boxCollider)
      .field("panel", &RotationDial::panel)
      .field("ans", &RotationDial::ans)
      .op("Rot", &RotationDial::Rot);
  // Clear and Clear1 are two separate operations under names of their own. The close-up is spelt
  // subCamera here but subcamera in PositionPanel, each string following its member.
  r.add<RotationPanel>("RotationPanel")
      .field("correctAnswer", &RotationPanel::correctAnswer)
      .field("rotationDials", &RotationPanel::rotationDials)
      .field("subCamera", &RotationPanel::subCamera)
      .field("choushin", &RotationPanel::choushin)
      .field("item", &RotationPanel::item)
      .field("blockPanel", &RotationPanel::blockPanel)
      .op("Clear", &RotationPanel::Clear)
      .op("Clear1", &RotationPanel::Clear1);

  // ---- push-button panels: the bases of the latching boxes, then each box's button and panel --------
  r.addBase<LatchingButton>("LatchingButton")
      .field("button", &LatchingButton::button)
      .field("Collider", &LatchingButton::Collider)
      .field("x", &LatchingButton::x)
      .field("y", &LatchingButton::y)
      .field("z", &LatchingButton::z)
      .field("Ly", &LatchingButton::Ly)
      .field("Panel", &LatchingButton::Panel)
      .field("subCamera", &LatchingButton::subCamera)
      .field("lit", &LatchingButton::lit)
      .op("Down", &LatchingButton::Down)
      .op("Up", &LatchingButton::Up);
  // Clear and Open are separate operations because the solve does not open the lid by itself; that
  // takes a further tap.
  r.addBase<LatchingPanel>("LatchingPanel")
      .field("correctAnswer", &LatchingPanel::correctAnswer)
      .field("pushButtons", &LatchingPanel::pushButtons)
      .field("subcamera", &LatchingPanel::subcamera)
      .field("lidTransform", &LatchingPanel::lidTransform)
      .op("Clear", &LatchingPanel::Clear)
      .op("Open", &LatchingPanel::Open);

  // The three latching boxes add nothing to the two bases, so an entry changed in either base
  // changes all three. A field meant for one box belongs on that box's own line.
  r.add<BoxFormPButton>("BoxFormPButton").parent<LatchingButton>();
  r.add<BoxFormPPanel>("BoxFormPPanel").parent<LatchingPanel>();
  r.add<BoxFormPButton4>("BoxFormPButton4").parent<LatchingButton>();
  r.add<BoxFormPPanel4>("BoxFormPPanel4").parent<LatchingPanel>();
  r.add<BoxFormPButton9>("BoxFormPButton9").parent<LatchingButton>();
  r.add<BoxFormPPanel9>("BoxFormPPanel9").parent<LatchingPanel>();

  // This pair names no parent, so changes to the LatchingButton and LatchingPanel lists do not
  // reach it.
  r.add<Push25Button>("Push25Button")
      .field("subCamera", &Push25Button::subCamera)
      .field("button", &Push25Button::button)
      .field("bc", &Push25Button::bc)
      .field("panel", &Push25Button::panel)
      .field("aaa", &Push25Button::aaa)
      .op("P25Button", &Push25Button::P25Button)
      .op("ChangeMaterial", &Push25Button::ChangeMaterial);
  r.add<Push25Panel>("Push25Panel")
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
  // Passes the address of table instead of calling it, which lets the registry skip a repeated
  // request. A direct call would add the classes again.
  registry.once(&table);
}

}  // namespace ff
