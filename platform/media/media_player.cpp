/*
 * Plays one audio file at a time through a GStreamer playbin held in a Pipeline, which setURL
 * builds anew and an empty path destroys. No GStreamer callback is used: poll() drains the bus
 * into Pipeline::handle, which moves the flags and the cached position and duration that the
 * reading members return. A seek asked for before the first preroll is kept and sent on
 * ASYNC_DONE. Mute and volume live on MediaPlayer and are applied again to each new pipeline.
 */
#include "platform/media/media_player.h"
#include "platform/media/gst_runtime.h"
#include "platform/media/mpeg_frame_clipping.h"
#include "platform/media/time_text.h"
#include "platform/system/file_system.h"
#include <algorithm>
#include <cmath>
#include <gst/audio/streamvolume.h>
#include <gst/gst.h>
#include <optional>

namespace plat::media {

namespace {

// playbin's "flags": audio and software volume only, so no video window ever opens.
constexpr unsigned kPlayFlagAudio = 0x02;
constexpr unsigned kPlayFlagSoftVolume = 0x10;

// A text GStreamer already takes as a URI is passed on; a plain path becomes a file URI, and an
// empty result makes setURL mark the media failed.
std::string uriFor(const std::string& path)
{
    if (gst_uri_is_valid(path.c_str()))
        return path;
    GError* error = nullptr;
    gchar* uri = gst_filename_to_uri(path.c_str(), &error);
    if (!uri) {
        g_clear_error(&error);
        return {};
    }
    std::string result(uri);
    g_free(uri);
    return result;
}

// The file's name without its extension, as it is shown (a name that is not UTF-8 in the code page).
std::string displayName(const std::string& path)
{
    auto slash = path.find_last_of('/');
    std::string name = sys::shownFileName(slash == std::string::npos ? path : path.substr(slash + 1));
    // A dot at index 0 is kept, so ".intro" is not emptied, while "a.b.mp3" gives "a.b".
    auto dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        name.erase(dot);
    return name;
}

// GStreamer times are nanoseconds: 1500000000 gives 1.5.
double toSeconds(gint64 nanoseconds) { return double(nanoseconds) / double(GST_SECOND); }

} // namespace

// position is the last answer from GStreamer or the last sought target; duration stays 0 until a
// positive length is known; seeking runs from an accepted flushing seek to its ASYNC_DONE.
struct MediaPlayer::Pipeline {
    GstElement* playbin = nullptr;
    GstBus* bus = nullptr;
    int state = PlayStateStopped;
    bool failed = false;
    bool ended = false;
    bool prerolled = false;
    bool seeking = false;
    std::optional<double> pendingSeek;
    double position = 0;
    double duration = 0;

    ~Pipeline()
    {
        // The element goes to NULL before its last reference is dropped; the bus reference came
        // from gst_element_get_bus.
        if (playbin)
            gst_element_set_state(playbin, GST_STATE_NULL);
        if (bus)
            gst_object_unref(bus);
        if (playbin)
            gst_object_unref(playbin);
    }

    void queryDuration()
    {
        gint64 length = 0;
        // A failed query or a non-positive length keeps the old value.
        if (gst_element_query_duration(playbin, GST_FORMAT_TIME, &length) && length > 0)
            duration = toSeconds(length);
    }

    void queryPosition()
    {
        // Before preroll, mid-seek, stopped or failed, the stored value stands: 0 after a rewind,
        // the target during a seek.
        if (!prerolled || seeking || failed || state == PlayStateStopped)
            return;
        gint64 at = 0;
        if (gst_element_query_position(playbin, GST_FORMAT_TIME, &at) && at >= 0)
            position = duration > 0 ? std::min(toSeconds(at), duration) : toSeconds(at);
    }

    void seekTo(double seconds)
    {
        // Set first, so the target reads at once even if the seek is only queued or refused.
        position = seconds;
        if (!prerolled) {
            pendingSeek = seconds;
            return;
        }
        auto flags = GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
        // FLUSH makes the pipeline preroll again, ending in ASYNC_DONE; 2.5 s is sent as
        // 2500000000 ns.
        if (gst_element_seek_simple(playbin, GST_FORMAT_TIME, flags, gint64(seconds * GST_SECOND)))
            seeking = true;
    }

    // Stopped: paused at the start, still loaded, so the next play starts at once.
    void rewind()
    {
        state = PlayStateStopped;
        // A failed pipeline stays in NULL; otherwise it is paused and sent to 0, queued if not yet
        // prerolled.
        if (failed)
            return;
        gst_element_set_state(playbin, GST_STATE_PAUSED);
        seekTo(0);
    }

    void fail()
    {
        failed = true;
        prerolled = false;
        seeking = false;
        pendingSeek.reset();
        // play, pause and seek refuse a failed pipeline; only a new setURL, with a new Pipeline,
        // clears it.
        state = PlayStateStopped;
        position = 0;
        gst_element_set_state(playbin, GST_STATE_NULL);
    }

    void handle(GstMessage* message)
    {
        switch (GST_MESSAGE_TYPE(message)) {
        case GST_MESSAGE_EOS:
            ended = true;
            rewind();
            break;
        case GST_MESSAGE_ERROR:
            fail();
            break;
        case GST_MESSAGE_ASYNC_DONE:
            // Only the playbin's own ASYNC_DONE counts; it ends the first preroll and each
            // flushing seek, and a queued seek is sent only now.
            if (GST_MESSAGE_SRC(message) != GST_OBJECT(playbin))
                break;
            prerolled = true;
            seeking = false;
            queryDuration();
            if (pendingSeek) {
                double target = *pendingSeek;
                pendingSeek.reset();
                seekTo(target);
            }
            break;
        case GST_MESSAGE_DURATION_CHANGED:
            if (prerolled)
                queryDuration();
            break;
        default:
            break;
        }
    }
};

// SDL_AUDIODRIVER set to dummy or disk picks the silent sink.
MediaPlayer::MediaPlayer() : MediaPlayer(Options{silentAudioWanted()}) {}

MediaPlayer::MediaPlayer(Options options) : m_options(options) {}

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::setURL(const std::string& path)
{
    m_url = path;
    m_name = path.empty() ? std::string() : displayName(path);
    // The old pipeline is destroyed before anything new is built; an empty path leaves nothing
    // loaded.
    m_pipeline.reset();
    if (path.empty())
        return;

    ensureGStreamer();
    auto pipeline = std::make_unique<Pipeline>();
    pipeline->playbin = gst_element_factory_make("playbin", nullptr);
    // Without a playbin the player reads stopped but not failed.
    if (!pipeline->playbin)
        return;
    // Takes the floating reference, so the destructor's unref is the owning one.
    gst_object_ref_sink(pipeline->playbin);
    pipeline->bus = gst_element_get_bus(pipeline->playbin);
    g_object_set(pipeline->playbin, "flags", kPlayFlagAudio | kPlayFlagSoftVolume, nullptr);
    markWhollySkippedFramesAtTheirEnd(pipeline->playbin);
    if (m_options.silentAudio) {
        GstElement* sink = gst_element_factory_make("fakesink", nullptr);
        if (sink) {
            // sync makes the fakesink take sound at real-time pace, so position advances and EOS
            // comes on time.
            g_object_set(sink, "sync", TRUE, nullptr);
            g_object_set(pipeline->playbin, "audio-sink", sink, nullptr);
        }
    }
    // Moved in first, since setMute and setVolume reach the playbin through m_pipeline.
    m_pipeline = std::move(pipeline);
    setMute(m_mute);
    setVolume(m_volume);

    std::string uri = uriFor(path);
    if (uri.empty()) {
        m_pipeline->fail();
        return;
    }
    g_object_set(m_pipeline->playbin, "uri", uri.c_str(), nullptr);
    // PAUSED starts the preroll, usually seen later as ASYNC_DONE in poll.
    if (gst_element_set_state(m_pipeline->playbin, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE)
        m_pipeline->fail();
}

const std::string& MediaPlayer::URL() const
{
    return m_url;
}

void MediaPlayer::poll()
{
    if (!m_pipeline || !m_pipeline->bus)
        return;
    // gst_bus_pop does not wait: the loop ends when the bus is empty.
    while (GstMessage* message = gst_bus_pop(m_pipeline->bus)) {
        m_pipeline->handle(message);
        gst_message_unref(message);
    }
}

int MediaPlayer::playState()
{
    poll();
    return m_pipeline ? m_pipeline->state : PlayStateStopped;
}

void MediaPlayer::play()
{
    poll();
    if (!m_pipeline || m_pipeline->failed)
        return;
    if (gst_element_set_state(m_pipeline->playbin, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        m_pipeline->fail();
        return;
    }
    m_pipeline->ended = false;
    m_pipeline->state = PlayStatePlaying;
}

bool MediaPlayer::mediaFailed()
{
    poll();
    return m_pipeline && m_pipeline->failed;
}

bool MediaPlayer::ended()
{
    poll();
    return m_pipeline && m_pipeline->ended;
}

void MediaPlayer::pause()
{
    poll();
    if (!m_pipeline || m_pipeline->failed)
        return;
    m_pipeline->queryPosition();
    gst_element_set_state(m_pipeline->playbin, GST_STATE_PAUSED);
    m_pipeline->state = PlayStatePaused;
}

void MediaPlayer::stop()
{
    poll();
    if (m_pipeline)
        m_pipeline->rewind();
}

double MediaPlayer::position()
{
    poll();
    if (!m_pipeline)
        return 0;
    m_pipeline->queryPosition();
    return m_pipeline->position;
}

void MediaPlayer::seek(double seconds)
{
    poll();
    if (!m_pipeline || m_pipeline->failed)
        return;
    // NaN, infinity and negatives go to 0; a known duration caps it (500 on a 180 s file seeks
    // 180).
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    if (m_pipeline->duration > 0)
        seconds = std::min(seconds, m_pipeline->duration);
    m_pipeline->seekTo(seconds);
}

double MediaPlayer::duration()
{
    poll();
    if (!m_pipeline)
        return 0;
    // Asked again on each read until known, but not mid-seek.
    if (m_pipeline->prerolled && !m_pipeline->seeking && m_pipeline->duration <= 0)
        m_pipeline->queryDuration();
    return m_pipeline->duration;
}

void MediaPlayer::setMute(bool mute)
{
    m_mute = mute;
    if (m_pipeline && m_pipeline->playbin)
        g_object_set(m_pipeline->playbin, "mute", gboolean(mute), nullptr);
}

void MediaPlayer::setVolume(int volume)
{
    // Kept on the player across files: 150 becomes 100, and 50 is set as 0.5 on the cubic scale.
    m_volume = std::clamp(volume, 0, 100);
    if (m_pipeline && m_pipeline->playbin)
        gst_stream_volume_set_volume(GST_STREAM_VOLUME(m_pipeline->playbin), GST_STREAM_VOLUME_FORMAT_CUBIC,
                                     m_volume / 100.0);
}

// --- the grouped members -------------------------------------------------------------------

void MediaPlayer::Controls::play() { m_player.play(); }
void MediaPlayer::Controls::pause() { m_player.pause(); }
void MediaPlayer::Controls::stop() { m_player.stop(); }
double MediaPlayer::Controls::currentPosition() { return m_player.position(); }
void MediaPlayer::Controls::setCurrentPosition(double seconds) { m_player.seek(seconds); }
std::string MediaPlayer::Controls::currentPositionString() { return minutesSecondsText(m_player.position()); }

std::string MediaPlayer::Media::name() const { return m_player.m_name; }
double MediaPlayer::Media::duration() { return m_player.duration(); }
std::string MediaPlayer::Media::durationString() { return minutesSecondsText(m_player.duration()); }

void MediaPlayer::Settings::setMute(bool mute) { m_player.setMute(mute); }
void MediaPlayer::Settings::setVolume(int volume) { m_player.setVolume(volume); }

// Read back from the pipeline, so that what is reported is what GStreamer plays with.
bool MediaPlayer::Settings::mute() const
{
    const auto& pipeline = m_player.m_pipeline;
    if (!pipeline || !pipeline->playbin)
        return m_player.m_mute;
    gboolean mute = FALSE;
    g_object_get(pipeline->playbin, "mute", &mute, nullptr);
    return mute;
}

int MediaPlayer::Settings::volume() const
{
    const auto& pipeline = m_player.m_pipeline;
    if (!pipeline || !pipeline->playbin)
        return m_player.m_volume;
    double cubic = gst_stream_volume_get_volume(GST_STREAM_VOLUME(pipeline->playbin), GST_STREAM_VOLUME_FORMAT_CUBIC);
    // Rounded to the nearest percent: 0.5 reads 50.
    return int(std::lround(cubic * 100));
}

} // namespace plat::media
