// Notes per second from TX2 text to the signed NF-e XML on one core (goal: 200 or
// more), with the rate of the RSA-SHA1 signature alone measured in the same run:
// the counter "x_signature_alone" is the first rate over the second.
#include "BenchNFe.h"
#include "spdNFe.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <openssl/evp.h>

namespace {

TBenchCertificate &Cert() {
  static TBenchCertificate c;
  return c;
}

// RSA-SHA1 signatures per second over a SignedInfo-sized text, with the same key.
double SignaturesAlonePerSecond() {
  static const double rate = [] {
    auto cert = TA1Certificate::Load(Cert().file, "bench");
    const QByteArray data(600, 'x');
    int count = 0;
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(500)) {
      EVP_MD_CTX *ctx = EVP_MD_CTX_new();
      unsigned char sig[512];
      size_t len = sizeof sig;
      EVP_DigestSignInit(ctx, nullptr, EVP_sha1(), nullptr, static_cast<EVP_PKEY *>(cert->EvpKey()));
      EVP_DigestSign(ctx, sig, &len, reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()));
      EVP_MD_CTX_free(ctx);
      ++count;
    }
    return count / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }();
  return rate;
}

void BM_Tx2ToSignedNFe(benchmark::State &state) {
  TspdNFe nfe;
  nfe.SetDiretorioEsquemas(QString(KOVRA_SCHEMA_DIR));
  nfe.SetCaminhoCertificado(Cert().file);
  nfe.SetSenhaCertificado("bench");
  int number = 1;
  for (auto _ : state) benchmark::DoNotOptimize(nfe.AssinarNota(nfe.ConverterLoteParaXml(BenchNFeTx2(number++))));
  state.counters["notes_per_second"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
  const double alone = SignaturesAlonePerSecond();
  state.counters["signatures_alone_per_second"] = alone;
  state.counters["x_signature_alone"] =
      benchmark::Counter(1.0 / alone, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Tx2ToSignedNFe)->Unit(benchmark::kMillisecond);

}  // namespace
