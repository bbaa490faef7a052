#pragma once

namespace plat::media {

// ALSA tells each failure to open a card on standard error ("ALSA lib confmisc.c:... cannot find
// card '0'"), eight lines on a machine without sound. Called before SDL or GStreamer opens ALSA,
// this sends them nowhere: the program says in its own words what it does without sound.
void keepAlsaOffStandardError();

} // namespace plat::media
