#pragma once

// Ogg Vorbis clips of a sine tone, made in the test so that it needs no file: for the host's
// voices and for the library's sound player and resource sets.

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace test_support {

// Rate and quality of the library's clips; the host's tests ask for their own.
constexpr int kRate = 22050;
constexpr float kQuality = 0.1f;

inline std::vector<uint8_t> SineOgg(double seconds, double frequency = 440, int rate = kRate,
                                    float quality = kQuality) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  vorbis_encode_init_vbr(&vi, 1, rate, quality);
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1);
  std::vector<uint8_t> out;
  auto write = [&out](const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  };
  ogg_packet header, comments, code;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &code);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &code);
  ogg_page page;
  while (ogg_stream_flush(&os, &page)) write(page);
  const int frames = static_cast<int>(seconds * rate);
  constexpr int kChunk = 1024;
  for (int done = 0;; done += kChunk) {
    const int n = std::min(kChunk, frames - done);
    if (n <= 0) {
      vorbis_analysis_wrote(&vd, 0);  // the end of the stream
    } else {
      float** buffer = vorbis_analysis_buffer(&vd, n);
      for (int i = 0; i < n; ++i) {
        buffer[0][i] = 0.5f * static_cast<float>(
                                  std::sin(2 * std::numbers::pi * frequency * (done + i) / rate));
      }
      vorbis_analysis_wrote(&vd, n);
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page)) write(page);
      }
    }
    if (n <= 0) break;
  }
  while (ogg_stream_flush(&os, &page)) write(page);
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

}  // namespace test_support
