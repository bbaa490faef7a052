#pragma once

typedef struct _GstElement GstElement;

namespace plat::media {

// Debian 12's mpg123 decoder mishandles an MPEG audio frame that the parser marks as wholly
// skipped at the start of a stream (the encoder's delay covers the frame, as in many MP3s at
// 24 kHz or less): it asks for an output buffer of no bytes, GStreamer prints a
// "size > 0" assertion on standard error, and the frame is dropped all the same. On its way
// into the playbin's mpg123 decoder such a frame is marked as wholly skipped at its end
// instead, which the decoder drops quietly: the samples played are the same.
void markWhollySkippedFramesAtTheirEnd(GstElement* playbin);

// Samples in the MPEG audio frame whose four header bytes are given; 0 when they are no header.
unsigned mpegSamplesPerFrame(const unsigned char header[4]);

} // namespace plat::media
