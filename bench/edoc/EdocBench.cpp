// The document manager's consult replies through the delimited reader against a
// plain split, and a round trip through the manager's wire against raw
// libcurl, both to the stand-in of the server.
#include "FakeManagerEdoc.h"
#include "RatioReporter.h"
#include "U_ControleTipoDocumento.h"

#include <curl/curl.h>

#include <QCoreApplication>

namespace {

// 1,000 lines of 13 fields, the last an XML field of about 2 KB.
const QString &Resposta() {
  // Built on the first call and then reused, so later iterations do not pay for making the text.
  static const QString resposta = [] {
    // Holds neither "|" nor a line break, so it stays one field and one line when the reply is
    // split.
    const QString xml = "<![CDATA[<nfeProc>" + QString(2000, 'x') + "</nfeProc>\\linedelimiter]]>";
    QStringList linhas;
    for (int i = 0; i < 1000; ++i)
      linhas << QString("1512600000%1|5226121122233300026255001000000%2|100|Autorizado o uso da NF-e|AUTORIZADA|1|"
                        "a@b.com|||%3|1||")
                        .arg(i, 5, 10, QChar('0')).arg(i, 13, 10, QChar('0')).arg(i) + xml;
    return linhas.join("\r\n");
  }();
  return resposta;
}

void BM_LeitorDelimitado(benchmark::State &state) {
  for (auto _ : state) {
    qsizetype total = 0;
    for (const QString &linha : Resposta().split("\r\n")) {
      // Every call receives the whole line again, while the plain split cuts it up once.
      total += TConexaoManagerEdoc::CampoDelimitado(linha, "|", 2).size() + TConexaoManagerEdoc::CampoDelimitado(linha, "|", 5).size();
      total += TConexaoManagerEdoc::XmlRetorno(TConexaoManagerEdoc::CampoDelimitado(linha, "|", 13), "</nfeProc>").size();
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_LeitorDelimitado)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SplitSimples(benchmark::State &state) {
  for (auto _ : state) {
    qsizetype total = 0;
    for (const QString &linha : Resposta().split("\r\n")) {
      const QStringList campos = linha.split('|');
      // Indexes 1, 4 and 12 are the fields that the delimited reader numbers 2, 5 and 13.
      total += campos[1].size() + campos[4].size() + campos[12].size();
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_SplitSimples)->Repetitions(5)->ReportAggregatesOnly(true);

// Started on first use and shared by both round-trip benchmarks, so they talk to the same server.
FakeManagerEdoc *Servidor() {
  static FakeManagerEdoc servidor;
  return &servidor;
}
// Carries the same company number, group and user that BM_IdHTTP1 passes to Configura.
const char *const Cookie = "Cookie: ManagerAPIWeb=cnpj=11222333000262&grupo=FRIGOVALE&usuario=demo&senha=demo;";

void BM_IdHTTP1(benchmark::State &state) {
  TConexaoManagerEdoc conexao;
  // Configured once outside the loop, so only Get is timed.
  conexao.Configura({"127.0.0.1", QString::number(Servidor()->Port()), "11222333000262", "FRIGOVALE", "demo", "demo", "|"});
  for (auto _ : state) benchmark::DoNotOptimize(conexao.Get("/ManagerAPIWeb/nfe/status"));
}
BENCHMARK(BM_IdHTTP1)->Repetitions(5)->ReportAggregatesOnly(true);

// libcurl may deliver one reply in several pieces, so each is appended. Returning anything other
// than the size received would make it abort the transfer.
size_t Acumula(char *dados, size_t tamanho, size_t n, void *destino) {
  static_cast<std::string *>(destino)->append(dados, tamanho * n);
  return tamanho * n;
}

void BM_LibcurlDireto(benchmark::State &state) {
  // One handle serves all the iterations, which lets libcurl keep the connection open between
  // requests.
  CURL *curl = curl_easy_init();
  curl_slist *cabecalhos = curl_slist_append(nullptr, Cookie);
  cabecalhos = curl_slist_append(cabecalhos, "Accept: */*");
  const QByteArray url = (Servidor()->BaseURL() + "/ManagerAPIWeb/nfe/status").toUtf8();
  std::string corpo;
  curl_easy_setopt(curl, CURLOPT_URL, url.constData());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, cabecalhos);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Acumula);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &corpo);
  for (auto _ : state) {
    // Acumula only appends, so without this the replies would pile up from one iteration to the
    // next.
    corpo.clear();
    curl_easy_perform(curl);
    benchmark::DoNotOptimize(corpo);
  }
  // libcurl does not copy the header list, so it can be freed only after the last request.
  curl_slist_free_all(cabecalhos);
  curl_easy_cleanup(curl);
}
BENCHMARK(BM_LibcurlDireto)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_LeitorDelimitado", "BM_SplitSimples", 1.5);
  reporter.PrintRatio("BM_IdHTTP1", "BM_LibcurlDireto", 1.5);
  return 0;
}
