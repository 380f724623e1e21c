/*
 * Gives each sound key a compile-time name and holds the volume and pitch numbers used with them.
 * Effect keys start with SE/ and the music key with BGM/; callers pass the constant to playSE or
 * playBGM. A new effect needs both its constant and an entry in kAllEffects, whose size is written
 * out. The row number in kVolumeLevels is the level saved in the progress record, and
 * HomeVolumeButton takes its level count from that table.
 */
#pragma once

#include <array>
#include <string_view>

// Every sound the game plays, by its resource key. Keys are case-sensitive and used exactly as
// written; code names a sound through these constants, never through a string of its own.
namespace ff::sound {

inline constexpr std::string_view balloon_bursting1 = "SE/balloon_bursting1";
inline constexpr std::string_view can_from_a_machine = "SE/can_from_a_machine";
// The character before the 1 is a capital letter O, not a zero, in the key as well as in the name.
inline constexpr std::string_view car_door_O1 = "SE/car_door_O1";
inline constexpr std::string_view ClassroomDoor = "SE/ClassroomDoor";
inline constexpr std::string_view clear = "SE/clear";
inline constexpr std::string_view Click = "SE/Click";
inline constexpr std::string_view Clock = "SE/Clock";
inline constexpr std::string_view ClockTowerCut = "SE/ClockTowerCut";
inline constexpr std::string_view coin_into_a_machine = "SE/coin_into_a_machine";
inline constexpr std::string_view cutting_a_paper = "SE/cutting_a_paper";
// A different key from cutting_a_paper above; the two are not interchangeable.
inline constexpr std::string_view CuttingPaper = "SE/CuttingPaper";
// The key has hyphens, which a C++ name cannot hold, so the constant uses underscores. Copying the
// constant's spelling into the key would name another resource.
inline constexpr std::string_view door_lock_01 = "SE/door-lock-01";
inline constexpr std::string_view door_lock_03Cut = "SE/door-lock-03Cut";
inline constexpr std::string_view EButton = "SE/EButton";
inline constexpr std::string_view EButtonPon = "SE/EButtonPon";
inline constexpr std::string_view Elevator_doors_closing_03 = "SE/Elevator-doors-closing-03";
inline constexpr std::string_view FallGun = "SE/FallGun";
inline constexpr std::string_view GetItem = "SE/GetItem";
inline constexpr std::string_view img11GameClear = "SE/img11GameClear";
inline constexpr std::string_view Insert = "SE/Insert";
inline constexpr std::string_view iron_box_O_Cut = "SE/iron_box_O_Cut";
inline constexpr std::string_view Isu1 = "SE/Isu1";
inline constexpr std::string_view Kettei8 = "SE/Kettei8";
inline constexpr std::string_view Light_bulb_unscrew_01Cut = "SE/Light-bulb-unscrew-01Cut";
inline constexpr std::string_view LockerOpen2 = "SE/LockerOpen2";
inline constexpr std::string_view MarimbaC4 = "SE/MarimbaC4";
inline constexpr std::string_view MarimbaD4 = "SE/MarimbaD4";
inline constexpr std::string_view MarimbaE4 = "SE/MarimbaE4";
inline constexpr std::string_view MarimbaF4 = "SE/MarimbaF4";
inline constexpr std::string_view MarimbaG4 = "SE/MarimbaG4";
// The spaces belong to the key; only the constant's name replaces them with underscores.
inline constexpr std::string_view Metal_Weight_Plate_Dropped = "SE/Metal Weight Plate Dropped";
inline constexpr std::string_view Microwave = "SE/Microwave";
inline constexpr std::string_view MicrowaveClose = "SE/MicrowaveClose";
inline constexpr std::string_view MicrowaveOpen = "SE/MicrowaveOpen";
inline constexpr std::string_view MicrowaveOpen2 = "SE/MicrowaveOpen2";
inline constexpr std::string_view mud = "SE/mud";
inline constexpr std::string_view OpenBox = "SE/OpenBox";
inline constexpr std::string_view OutOfAmmo = "SE/OutOfAmmo";
inline constexpr std::string_view Page2Cut = "SE/Page2Cut";
// The title buttons, the in-game volume and home buttons and the UIClick row of SoundOnly all play
// this key at kScreenButtonPitch, so a new value changes the click of all of them.
inline constexpr std::string_view PButton = "SE/PButton";
inline constexpr std::string_view PeelOff = "SE/PeelOff";
inline constexpr std::string_view polishing1 = "SE/polishing1";
inline constexpr std::string_view Pon = "SE/Pon";
inline constexpr std::string_view Pouring_liquid_into_glass_02 = "SE/Pouring-liquid-into-glass-02";
inline constexpr std::string_view Put = "SE/Put";
inline constexpr std::string_view PutBlock = "SE/PutBlock";
// SoundOnly plays this one key for two cues: CorrugatedBox at pitch 0.5 and Book2 at pitch 1.0.
inline constexpr std::string_view putting_a_book4 = "SE/putting_a_book4";
inline constexpr std::string_view putting_a_box = "SE/putting_a_box";
inline constexpr std::string_view putting_a_CD_case1 = "SE/putting_a_CD_case1";
inline constexpr std::string_view putting1 = "SE/putting1";
inline constexpr std::string_view Remove_Lid_from_Metal_Garbage_Can = "SE/Remove Lid from Metal Garbage Can";
inline constexpr std::string_view SuihankiClose = "SE/SuihankiClose";
// SoundOnly plays it at volume rate 0.2 and pitch 5.0, far from the usual 1.0, so a replacement
// sound has to suit those numbers.
inline constexpr std::string_view Swipe = "SE/Swipe";
inline constexpr std::string_view turning_a_lock1 = "SE/turning_a_lock1";
inline constexpr std::string_view turning_a_lock2 = "SE/turning_a_lock2";
inline constexpr std::string_view wood = "SE/wood";

// The only music track, looped for the whole run.
inline constexpr std::string_view Good_Evening_Sunset_Edit = "BGM/Good_Evening_Sunset_Edit";

// The size must be kept equal to the number of entries. With too many entries the array does not
// compile, but with too few it does, and the remaining places hold empty keys.
inline constexpr std::array<std::string_view, 56> kAllEffects{
    balloon_bursting1,
    can_from_a_machine,
    car_door_O1,
    ClassroomDoor,
    clear,
    Click,
    Clock,
    ClockTowerCut,
    coin_into_a_machine,
    cutting_a_paper,
    CuttingPaper,
    door_lock_01,
    door_lock_03Cut,
    EButton,
    EButtonPon,
    Elevator_doors_closing_03,
    FallGun,
    GetItem,
    img11GameClear,
    Insert,
    iron_box_O_Cut,
    Isu1,
    Kettei8,
    Light_bulb_unscrew_01Cut,
    LockerOpen2,
    MarimbaC4,
    MarimbaD4,
    MarimbaE4,
    MarimbaF4,
    MarimbaG4,
    Metal_Weight_Plate_Dropped,
    Microwave,
    MicrowaveClose,
    MicrowaveOpen,
    MicrowaveOpen2,
    mud,
    OpenBox,
    OutOfAmmo,
    Page2Cut,
    PButton,
    PeelOff,
    polishing1,
    Pon,
    Pouring_liquid_into_glass_02,
    Put,
    PutBlock,
    putting_a_book4,
    putting_a_box,
    putting_a_CD_case1,
    putting1,
    Remove_Lid_from_Metal_Garbage_Can,
    SuihankiClose,
    Swipe,
    turning_a_lock1,
    turning_a_lock2,
    wood,
};

// Volume levels 0 to 4 of the progress record: base volumes of the two channels and the picture of
// the volume button. The effects base is always three times the music base.
struct VolumeLevel {
  float music;
  // Not a fraction of full volume: it passes 1.0 at the two highest levels, with 1.35 at level 3
  // and 1.8 at level 4.
  float effects;
  // HomeVolumeButton shows the strings in its own vol0 to vol4 fields, so a picture renamed here
  // must be renamed there too.
  std::string_view picture;
};
// The index is the saved level, so the order of the rows matters: moving one changes what existing
// save files mean. SaveData accepts volumes 0 to 4 and replaces others with 3, and
// HomeVolumeButton lists five pictures; a change in the number of rows has to be made in those
// places as well.
inline constexpr std::array<VolumeLevel, 5> kVolumeLevels{{
    {0.0f, 0.0f, "vol0"},
    {0.15f, 0.45f, "vol1"},
    {0.3f, 0.9f, "vol2"},
    {0.45f, 1.35f, "vol3"},
    {0.6f, 1.8f, "vol4"},
}};

// Pitches and volume rates that carry a meaning across the game.
inline constexpr float kScreenButtonPitch = 1.3f;  // an on-screen button was pressed
inline constexpr float kSceneButtonPitch = 1.0f;   // a 3D button or dial in a close-up
inline constexpr float kZoomInRate = 0.5f;         // moving into a deeper close-up: rate and pitch
inline constexpr float kZoomInPitch = 0.5f;

}  // namespace ff::sound
