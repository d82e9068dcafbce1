/*
 * Compresses a buffer to gzip in one pass and returns it as base64.
 */
#include "Gzip.h"

#include <zlib.h>

QByteArray PackDocZip(const QByteArray &data) {
  z_stream z{};
  deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);  // 16: gzip framing
  // The worst-case size lets one Z_FINISH call end the stream; total_out then trims the buffer.
  QByteArray out(int(deflateBound(&z, uLong(data.size()))) + 32, '\0');
  z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
  z.avail_in = uInt(data.size());
  z.next_out = reinterpret_cast<Bytef *>(out.data());
  z.avail_out = uInt(out.size());
  deflate(&z, Z_FINISH);
  out.resize(int(z.total_out));
  deflateEnd(&z);
  return out.toBase64();
}
