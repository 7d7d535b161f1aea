#pragma once

#include <array>
#include <string_view>

#include "game/core/engine_types.h"
#include "game/core/layers.h"

namespace game {

class AirplaneMaps;
class BloodController;
class CameraMove;
class Character;
class ControlManager;
class ControlSettings;
class GunsManager;
class HealthManager;
class ManageDialog;
class ManageMission;
class ManageObject;
class ManageQuality;
class PoliceMissionManager;
class RankManager;
class ShootingTraining;
class TerrainTexture;
class ToastManager;
class VehicleManager;

/// Where the game is as a whole. The three reserved steps are tested for but never entered.
enum class GameStepEnum {
  Init = 0,
  Playing = 1,
  Paused = 3,
  Shop = 4,
  Ready = 5,
  Lost = 6,
  ReservedStart = 7,
  LoadingMission = 8,
  Won = 9,
  ReservedResult = 10,
  ReservedChoice = 11,
  Selection = 12,
  Guns = 13,
  Avatar = 14,
  Debrief = 15,
  LowFps = 33,
  Rank = 44
};
enum class MissionStepEnum { None, Running, Ended, Loading };
enum class QualityEnum { Low = -1, Medium, High };
enum class PadModeEnum { Tilt, Buttons, Wheel };
enum class HeliActionEnum { Camera, Docker, Water, Fire, Photo };
/// Which of the enter and leave buttons shows. `Unknown` makes the next status redraw them.
enum class GetInOutStatusEnum { Unknown = -1, None, GetIn, GetOut, JumpOut };

/// The registry through which every part of the game meets: settings, progress, the game's state and the live
/// managers. It lasts as long as the process; `Reset` holds the default of every field.
struct Config {
  enum class PlayerControlEnum { Car, Character, Airplane, Helicopter, Boat, None };
  enum class VehicleTypeEnum { Airplane, Car, Heli, Boat };
  enum class AircraftEnum {
    Default,
    Cesna,
    B600,
    B777,
    CanadairWater,
    Pipper,
    Aero,
    P180,
    PLZ104,
    CL415,
    CesnaWater,
    A6M2Water,
    PipperWater,
    A380,
    B747,
    KingB200,
    G100,
    Hawk,
    F14
  };
  enum class CarEnum {
    Default = 100,
    AudiA8,
    Cabriolet,
    DSegment,
    FerrariSF90,
    FordCrown,
    Hummer,
    Lamborghini,
    Rock,
    Pickup,
    Sky,
    Van,
    Zubra,
    Dodge
  };
  enum class HeliEnum {
    Default = 200,
    Ecureuil,
    Eurocopter,
    Bell412,
    Hughes,
    Dolphin,
    Apache,
    Mi8,
    SuperCobra,
    Bell206,
    SeaKing,
    Police1,
    R22,
    DolphinPolice,
    BellUH1,
    V22Osprey
  };
  enum class BoatEnum {
    Default = 300,
    JetskiSeadoo,
    JetskiRXT230,
    ZodiacOpen7,
    ZodiacPro6,
    ZodiacMedline,
    VedetteD34,
    VedetteLeader,
    YachtPrestige,
    OffshoreX12,
    OffshorePro
  };
  enum class GroundEnum { None, Ground, Water };
  enum class MissionTypeEnum {
    Timeleft,
    Stars,
    ChecklistStar,
    ChecklistSatisfaction,
    BucketStar,
    ChecklistFollow,
    ChecklistRings,
    RazmotteStar,
    DockerStar,
    TimeleftStar,
    Race,
    Rockets,
    CheckpointCar,
    Gangster,
    CarFollow,
    AirplaneFollow,
    ReschSpeed,
    Turret
  };
  enum class RespawnEnum {
    Init,
    RetryMission,
    NextMission,
    SpecificMission,
    ClosestPoliceStation,
    WasPoliceStation,
    Default
  };
  enum class PoliceMissionType { Arrest, GoA, StopGangster };
  enum class PoliceMissionStopGangster { None, BankGangster, HostageGangster, TrafficGangster };
  enum class ArrestStatusType { None, Wait, Run };
  enum class UnlockTypeEnum { PreUnlocked, Star, Cash, Time, AdsReward, ShootingScore };
  enum class WeaponEnum {
    None,
    Glock,
    Colt,
    Magnum,
    Deagle,
    M24Snipe,
    Dragunov,
    Awp,
    Remington,
    Sp12,
    Negev,
    Famas,
    Aks,
    Scar,
    M4A1,
    Ak47,
    Mac10,
    Mp5,
    Uzi,
    M72,
    CarlGustav,
    He1,
    Smoke1,
    ColorDefault,
    ColorBlue,
    ColorRed,
    ColorWhite
  };
  enum class WeaponTypeEnum { None, Pistol, Rifle, Snipe, Shotgun, Bazooka, Grenade, Forbidden };
  enum class WeaponTypeUIEnum { None, Pistol, Shotgun, SMG, SmallRifle, Rifle, Snipe, LMG, Bazooka };
  enum class WeatherEnum { Foggy, LightRain, LightSnow, PartlyCloudy, MostlyCloudy, Sunny, MostlyClear, PartlyCloudy2 };

  static constexpr int NbMission = 20;  // the story's missions; side missions follow them in the world's list
  static constexpr int NbStars = 150;   // three for each story mission, and the hidden ones
  static constexpr int NbHiddenStars = 90;
  static constexpr float TwoPi = 6.2831855f;
  static constexpr float ActiveWaitCoroutineHz = 0.5f;  // seconds between two polls of a waiting routine
  static constexpr std::array<const char*, 4> AllChecklist = {
      "Close <color=orange>Doors</color>", "Fasten <color=orange>Seatbelt</color>", "打开<color=orange>灯光</color>",
      "<color=orange>起落架</color>关闭"};
  static constexpr std::array<const char*, 1> AllChecklistHeli = {"打开<color=orange>灯光</color>"};

  // Settings.
  static inline bool muteAll;
  static inline PadModeEnum PadMode;
  static inline QualityEnum Quality;
  static inline bool leftHand_Vehicle;
  static inline bool leftHand_Character;
  static inline bool greenBlood;
  static inline bool AimHelper;
  static inline bool KIDSMODE;  // hostages cannot be hurt
  static inline bool enableReturnToMenuInterstitial;
  static inline bool enableStartupInterstitial;

  // Progress and statistics. Whoever changes one also stores it.
  static inline int STARS;
  static inline int COINS;
  static inline int RANK;  // points
  static inline int HIGHESTRANK;
  static inline float StatDistance;    // kilometres
  static inline float StatTimeflight;  // seconds

  // The state of play.
  static inline GameStepEnum Step;
  static inline GameStepEnum LastStep;  // what the pause, shop and rank screens return to
  static inline MissionStepEnum MissionStep;
  static inline PlayerControlEnum PlayerControl;
  static inline bool LostDirectShow;  // the next lost screen opens without its delay
  static inline bool isRestarting;    // the world's first respawn is running
  static inline bool PauseBecauseInterstitial;
  static inline float AudioTime;     // seconds into the music
  static inline int nbMissionJouer;  // result screens closed in this run
  static inline int nbMissionMenu;   // visits of the main menu in this run
  static inline bool MenuOnce;
  static inline int PubHz;  // an interstitial is due every this many results
  static inline bool isInitailzed;
  static inline Event<> OnInitializationComplete;

  // Device, screen and distance culling.
  static inline int ScreenWidth;  // pixels, at start-up
  static inline int ScreenHeight;
  static inline float WidthRatio;  // the screen's width over 1280
  static inline bool lowMemoryDevice;
  static inline float ObjectDistance;  // metres
  static inline float MediumDistance;
  static inline float LargeDistance;
  static inline float ExtraDistance;
  static inline bool refreshObjectQuality;  // a culling pass is running
  static inline float refreshObjectQualityCount;
  static inline bool refreshObjectsForceFullRefresh;
  static inline bool checkLowFps;

  // Developer switches.
  static inline bool DEBUG;
  static inline bool debugPoliceStationSpawn;
  static inline bool FPS_SHOW;
  static inline bool debugForceLowMemory;

  // Each manager stores itself here when it is created.
  static inline Ref<ManageDialog> MyManageDialog;
  static inline Ref<AirplaneMaps> MyAirplaneMaps;
  static inline Ref<ManageMission> myMissionManager;
  static inline Ref<PoliceMissionManager> MyMissionPolice;
  static inline Ref<ToastManager> myToast;
  static inline Ref<SoundSource> MyAudioClic;
  static inline Ref<RankManager> MyRankManager;
  static inline Ref<ControlManager> MyControl;
  static inline Ref<ControlSettings> MyControlSetting;
  static inline Ref<Character> MyCharacter;
  static inline Ref<Node> MyCharacterGO;
  static inline Ref<BloodController> MyBlood;
  static inline Ref<CameraMove> MyCamera;
  static inline Ref<VehicleManager> MyVehicleManager;
  static inline Ref<GunsManager> MyGunsManager;
  static inline Ref<HealthManager> MyHealth;
  static inline Ref<ShootingTraining> MyShootingTraining;
  static inline Ref<ManageQuality> MyQuality;
  static inline Ref<ManageObject> MyManageObject;
  static inline Ref<TerrainTexture> MyTerrain;

  /// Megabytes of system memory.
  static int GetDeviceMemory();
  static bool IsLowMemoryDevice();

  /// True while the player is in the world with no screen in front of it.
  static bool IsPlayingOrReady() { return Step == GameStepEnum::Playing || Step == GameStepEnum::Ready; }

  /// Gives every field its default, as at the start of the process.
  static void Reset();
};

/// The member's name, as it appears in preference keys.
std::string_view NameOf(Config::WeaponEnum weapon);
std::string_view NameOf(Config::WeaponTypeUIEnum category);

/// Plays the buttons' shared click, if it has been created.
void PlayClick();

}  // namespace game
