// Messages the mail stand-in takes from a client: headers unfolded and decoded, the parts
// of a multipart message split and their transfer encodings undone.
#include "FakeSmtpServer.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  FakeMail mail;
  mail.Data = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
  for (const char *name : {"Subject", "From", "To", "Content-Type"}) mail.Header(name);
  mail.Parts();
  return 0;
}
