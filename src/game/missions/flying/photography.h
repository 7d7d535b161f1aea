#pragma once

#include "engine/audio/sound.h"
#include "game/missions/checkpoints.h"

namespace game {

class CtrlButton;
class CtrlPadXY;
class RadarFlash;
class SoldierManager;

/// An enemy to photograph.
struct TargetPhotoOne {
  Ref<Node> t;
  bool photoTaken = false;

  Vec3 AimPoint() const { return t->Position() + Vec3::Up * 1.6f; }
};

/// A place to photograph from, good for a few photos.
class HeliPhotoSpot : public Component {
 public:
  int PhotoTaken = 3;  // photos left
  std::vector<Ref<Node>> Anim;
  Ref<Node> TargetInit;  // what the camera turns to when it opens here

  void ShowAnim(bool yes);
  void SetPhotoTake();

 private:
  void OnTriggerEnter(const Collider& other) override;
  void OnTriggerExit(const Collider& other) override;

  int NbPart = 0;
  bool once = true;
};

/// The camera under the helicopter, with its own screen. It locks on the enemy nearest to its line of sight.
class PhotoSystem : public Component {
 public:
  using PhotoCallback = std::function<void()>;

  std::vector<TargetPhotoOne> AllTargets;
  Ref<Camera> myCamera;
  Ref<Node> myCameraPivot, myCanvas, RedTarget, TutoPhoto, TutoClose;
  Ref<RadarFlash> myFlash;
  Ref<CtrlPadXY> ctrlMove, ctrlZoom;
  Ref<CtrlButton> ctrlPhoto;
  Ref<SoundSource> audioTurn, audioZoom, audioClic;
  Sound audioTurn1, audioTurn2;                                 // the motor's loop and its stop
  Vec2 audioTurnRange{0.8f, 1.4f}, audioZoomRange{0.9f, 1.2f};  // pitches
  float UpSpeed = 10, TurnSpeed = 10, ZoomSpeed = 1;            // degrees per second
  Vec2 UpRange{20, 100}, ZoomRange{30, 60};                     // degrees
  float angleUp = 0;                                            // grows downwards; it has to start inside `UpRange`

  bool PhotoOn = false, TargetOK = false;
  int TutoShown = 0, audioTurnStep = 0;
  TargetPhotoOne* CurrentTarget = nullptr;

  void OpenPhotoMode(PhotoCallback onPhoto, PhotoCallback onEnd, Ref<HeliPhotoSpot> spot);
  void ClosePhotoMode();
  void OnClickPhoto(bool on);
  void SearchNearestTarget();

 private:
  void OnStart() override;
  void OnDestroy() override;
  void OnFrame() override;
  Routine PhotoTaken();
  void SwitchView(bool photo);
  void Mark(float angle);
  void Zoom(float input);
  void Turn(Vec2 input);

  PhotoCallback myPhotoCallback, myEndCallback;
};

/// Fly the gates to the hideout (step 0), photograph every enemy (1), and land (2).
class TutorialHeliPhoto : public CheckpointRun {
 public:
  Ref<PhotoSystem> myPhotoSystem;
  Ref<SoldierManager> MySoldiers;
  std::vector<Ref<HeliPhotoSpot>> AllPhotoSpot;
  Ref<Node> DestinationLandCopter, ArrowLandCopter, ArrowNextSpot;
  int NbTotalPhoto = 0;

  int MissionStep = 0, NbPhoto = 0, NbTotalSpots = 2;
  Ref<HeliPhotoSpot> CurrentPhotoSpot;

  void EventEndMissionCopter(bool yes) { IsInEndTrigger = yes; }
  void PhotoGetInSpot(HeliPhotoSpot& spot, bool showMsg);
  void PhotoGetEndSpot();
  Ref<Node> FindNearPhotoSpot() const;

 private:
  static constexpr Text msgIntro = "我们需要敌人的<color=lime>航拍照片</color>来<color=orange>收集证据</color>";
  static constexpr Text msg1 = "准备好了吗？首先点击<color=orange>开始按钮</color>。";
  static constexpr Text msg2 = "现在使用<color=orange>油门</color>和<color=orange>控制杆</color>起飞。";
  static constexpr Text msg3 = "通过<color=orange>检查点</color>，然后转到<color=lime>隐藏处</color>";
  static constexpr Text msgSpot = "前往<color=lime>指定地点</color>拍照";
  static constexpr Text msgPhoto = "<color=lime>很棒</color>，现在更改为<color=orange>相机模式</color>";
  static constexpr Text msgPhotoSearch = "<color=lime>找到</color>一个敌人，瞄准他们";
  static constexpr Text msgPhotoSpotEnd = "这里已经没有敌人了。<color=lime>更换地点</color>";
  static constexpr Text msgLand = "你身上有斑点。退出。前往<color=lime>降落在</color>直升机停机坪上。";
  static constexpr Text msgOK = "<color=lime>太好了</color>，我们有一张每个敌人的<color=orange>照片</color>。";
  static constexpr Text msg10 = "<color=lime>太棒了！</color>";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnCourseDone() override;
  void OnWin() override;
  void OnStop() override;
  void OnActionBT(bool on);
  void CheckpointOK();
  void ModePhotoBT();
  void ModePhotoEndBT();
  void TakePhotoBT();
  void PhotosOK();
  void ShowCount() const;
};

}  // namespace game
