/*
 * Plays the mixer's voices through OpenAL on a fixed set of channels. Each `Update` chooses the
 * loudest audible voices, retunes the channels that already play one of them, frees the others and
 * then starts the newcomers. The mixer must have advanced the voices first, since gain, pitch and
 * time are read from them as they stand. A clip is rendered once on a worker, and its buffer is
 * kept for as long as the backend lives.
 */
#include "engine/audio/speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>

#include <cstdlib>
#include <future>

#include "engine/audio/mixer.h"

namespace engine {
namespace {

constexpr std::size_t ChannelCount = 48;
// About 50 decibels below full volume.
constexpr float Inaudible = 0.003f;
/// A clip is mixed on a worker when first heard. One that takes longer than this joins in when it is ready.
constexpr std::chrono::milliseconds MixingPatience(2);

void SayNothing(const char*, int, const char*, int, const char*, ...) {}

/// A machine without a sound card is told so by one warning of ours, not by the sound libraries' own lines.
void QuietenSoundLibraries() {
  // Has to happen before a device is opened. The final 0 leaves a value that the user has already
  // set.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  using Handler = decltype(&SayNothing);
  // The handle is kept open, and is null on a system without ALSA, where there is nothing to
  // quieten.
  static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  if (const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
    setHandler(SayNothing);
}

}  // namespace

// Owns the device, the context and all that was made in them.
struct Speakers::Backend {
  struct Buffer {
    ALuint name = 0;
    // Valid only from the start of rendering until the samples are fetched; `name` is 0 until
    // then.
    std::future<std::vector<float>> samples;
  };
  struct Channel {
    ALuint name = 0;
    std::shared_ptr<Mixer::Voice> voice;
    // The voice's `seeks` when it was started here. A difference means that the voice has jumped
    // since.
    int seeks = 0;
  };

  static std::unique_ptr<Speakers> Start(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    auto backend = std::make_unique<Backend>();
    // Handed over first, so that the destructor closes the device if the context fails.
    backend->device = device;
    backend->context = alcCreateContext(device, attributes);
    if (!backend->context || !alcMakeContextCurrent(backend->context)) return nullptr;
    // The mixer has already applied the distance.
    alDistanceModel(AL_NONE);
    backend->channels.resize(ChannelCount);
    for (Channel& channel : backend->channels) {
      alGenSources(1, &channel.name);
      // Positions are given relative to the ears, so the OpenAL listener itself is left unmoved.
      alSourcei(channel.name, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    return std::unique_ptr<Speakers>(new Speakers(std::move(backend)));
  }

  ~Backend() {
    // Sources go before buffers, since a buffer attached to a source cannot be deleted. Both need
    // the context to be current, so it is released only afterwards. A clip still being rendered
    // has buffer name 0, which OpenAL ignores.
    for (const Channel& channel : channels) alDeleteSources(1, &channel.name);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
  }

  /// 0 while the clip is still being mixed.
  ALuint BufferOf(const Sound& clip) {
    // The key shares ownership of the clip, so its address cannot pass to another clip while the
    // buffer is cached.
    Buffer& buffer = buffers[clip];
    if (buffer.name) return buffer.name;
    if (!buffer.samples.valid()) {
      buffer.samples = std::async(std::launch::async, [clip] { return clip->Render(); });
      // Only the first request waits; later ones just look whether the samples are ready.
      buffer.samples.wait_for(MixingPatience);
    }
    if (buffer.samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return 0;
    const std::vector<float> samples = buffer.samples.get();
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, AL_FORMAT_MONO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), SoundClip::SampleRate);
    return buffer.name;
  }

  static void Free(Channel& channel) {
    alSourceStop(channel.name);
    // Detaching the buffer is allowed only once the source has stopped.
    alSourcei(channel.name, AL_BUFFER, 0);
    channel.voice.reset();
  }

  static void Tune(const Channel& channel, const Pose& ears) {
    const Mixer::Voice& voice = *channel.voice;
    const Vec3 from = voice.spatial ? ears.ToLocal(voice.position) : Vec3::Zero;
    alSourcef(channel.name, AL_GAIN, voice.gain);
    alSourcef(channel.name, AL_PITCH, voice.pitch);
    alSourcei(channel.name, AL_LOOPING, voice.loops);
    // The engine faces +Z and OpenAL faces -Z: a sound 3 metres ahead goes in at z = -3. A flat
    // sound sits at the ears.
    alSource3f(channel.name, AL_POSITION, from.x, from.y, -from.z);
  }

  void Take(const std::shared_ptr<Mixer::Voice>& voice, const Pose& ears) {
    const auto channel = std::ranges::find(channels, nullptr, &Channel::voice);
    const ALuint buffer = BufferOf(voice->clip);
    // A voice whose clip is not ready gets no channel, so the next `Update` tries it again if it
    // is still among the loudest.
    if (channel == channels.end() || !buffer) return;
    channel->voice = voice;
    channel->seeks = voice->seeks;
    alSourcei(channel->name, AL_BUFFER, static_cast<ALint>(buffer));
    Tune(*channel, ears);
    // A sound that began in this frame keeps its attack.
    constexpr float JustBegun = 0.12f;
    // The mixer has already advanced a new voice by a frame: at 0.016 seconds it starts from 0,
    // while one at 0.5 joins in at 0.5.
    alSourcef(channel->name, AL_SEC_OFFSET, voice->time < JustBegun ? 0 : voice->time);
    alSourcePlay(channel->name);
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::vector<Channel> channels;
  std::unordered_map<Sound, Buffer> buffers;
};

Speakers::Speakers(std::unique_ptr<Backend> backend) : backend(std::move(backend)) {}
Speakers::~Speakers() = default;

std::unique_ptr<Speakers> Speakers::Open() {
  QuietenSoundLibraries();
  return Backend::Start(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<Speakers> Speakers::OpenLoopback() {
  constexpr ALCint Attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                   ALC_STEREO_SOFT,
                                   ALC_FORMAT_TYPE_SOFT,
                                   ALC_FLOAT_SOFT,
                                   ALC_FREQUENCY,
                                   SoundClip::SampleRate,
                                   0};
  return Backend::Start(alcLoopbackOpenDeviceSOFT(nullptr), Attributes);
}

void Speakers::Update() {
  const Mixer& mixer = World<Mixer>();
  std::vector<std::shared_ptr<Mixer::Voice>> audible;
  for (const auto& voice : mixer.voices) {
    if (!voice->ended && !voice->held && voice->time >= 0 && voice->gain > Inaudible) audible.push_back(voice);
  }
  // A stable sort keeps equally loud voices in the same order from frame to frame, so they don't
  // take channels from each other.
  std::ranges::stable_sort(audible, std::greater{}, &Mixer::Voice::gain);
  audible.resize(std::min(audible.size(), ChannelCount));

  for (Backend::Channel& channel : backend->channels) {
    if (!channel.voice) continue;
    // The test of `seeks` must come first: after a jump the voice stays in `audible`, its channel
    // is freed and `Take` restarts it at the new time. Erasing a voice marks it as served.
    if (channel.seeks == channel.voice->seeks && std::erase(audible, channel.voice) > 0) {
      Backend::Tune(channel, mixer.ears);
    } else {
      Backend::Free(channel);
    }
  }
  // What is left and what was kept add up to at most `ChannelCount`, so a free channel exists for
  // each.
  for (const auto& voice : audible) backend->Take(voice, mixer.ears);
}

void Speakers::Hush() { std::ranges::for_each(backend->channels, Backend::Free); }

std::vector<float> Speakers::Record(float seconds) {
  // A frame holds a left and a right sample: half a second is 11025 frames and 22050 floats.
  const int frames = RoundToInt(seconds * SoundClip::SampleRate);
  std::vector<float> samples(2 * frames);
  alcRenderSamplesSOFT(backend->device, samples.data(), frames);
  return samples;
}

}  // namespace engine
