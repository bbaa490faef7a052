/*
 * Hooks the playbin's element-setup signal so that each mpg123audiodec sink pad gets a buffer
 * probe; the probe uses mpegSamplesPerFrame to tell a frame clipped whole at its start and moves
 * that clip to the frame's end.
 */
#include "platform/media/mpeg_frame_clipping.h"
#include <gst/audio/audio.h>
#include <gst/gst.h>
#include <cstring>

namespace plat::media {

unsigned mpegSamplesPerFrame(const unsigned char header[4])
{
    if (header[0] != 0xFF || (header[1] & 0xE0) != 0xE0)
        return 0;
    const unsigned version = (header[1] >> 3) & 3; // 0: MPEG-2.5, 1: reserved, 2: MPEG-2, 3: MPEG-1
    const unsigned layer = (header[1] >> 1) & 3; // 1: layer III, 2: layer II, 3: layer I, 0: reserved
    if (version == 1 || layer == 0)
        return 0;
    if (layer == 3)
        return 384;
    // Header bytes FF FB are MPEG-1 layer III, 1152 samples; FF F3 are MPEG-2 layer III, 576.
    if (layer == 2 || version == 3)
        return 1152;
    return 576;
}

namespace {

GstPadProbeReturn moveWholeFrameClipToTheEnd(GstPad*, GstPadProbeInfo* info, gpointer)
{
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    const GstAudioClippingMeta* meta = gst_buffer_get_audio_clipping_meta(buffer);
    if (!meta || meta->format != GST_FORMAT_DEFAULT || meta->start == 0)
        return GST_PAD_PROBE_OK;
    unsigned char header[4];
    if (gst_buffer_extract(buffer, 0, header, sizeof header) != sizeof header)
        return GST_PAD_PROBE_OK;
    const guint64 samples = mpegSamplesPerFrame(header);
    // Only a frame whose clips cover all its samples changes: start 576 on a 576-sample frame
    // becomes start 0, end 576.
    if (samples == 0 || meta->start + meta->end < samples)
        return GST_PAD_PROBE_OK;
    // Making it writable may copy the buffer, so the probe's data is replaced and the meta looked
    // up again.
    buffer = gst_buffer_make_writable(buffer);
    GST_PAD_PROBE_INFO_DATA(info) = buffer;
    GstAudioClippingMeta* writable = gst_buffer_get_audio_clipping_meta(buffer);
    writable->start = 0;
    writable->end = samples;
    return GST_PAD_PROBE_OK;
}

void onElementSetup(GstElement*, GstElement* element, gpointer)
{
    GstElementFactory* factory = gst_element_get_factory(element);
    // Other elements get no probe; the pad reference is dropped once the probe is added.
    if (!factory || std::strcmp(GST_OBJECT_NAME(factory), "mpg123audiodec") != 0)
        return;
    if (GstPad* sink = gst_element_get_static_pad(element, "sink")) {
        gst_pad_add_probe(sink, GST_PAD_PROBE_TYPE_BUFFER, moveWholeFrameClipToTheEnd, nullptr, nullptr);
        gst_object_unref(sink);
    }
}

} // namespace

void markWhollySkippedFramesAtTheirEnd(GstElement* playbin)
{
    g_signal_connect(playbin, "element-setup", G_CALLBACK(onElementSetup), nullptr);
}

} // namespace plat::media
