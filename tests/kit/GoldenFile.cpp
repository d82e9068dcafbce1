#include "GoldenFile.h"

#include <QFile>
#include <QStringConverter>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The lines of a file as shown: UTF-8 where it is, else Latin-1 (the fiscal texts of some
// services); a line ends at "\n", "\r\n" or a lone "\r".
QStringList Linhas(const QByteArray &bytes) {
  auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString texto = decoder.decode(bytes);
  if (decoder.hasError()) texto = QString::fromLatin1(bytes);
  texto.replace("\r\n", "\n").replace('\r', '\n');
  QStringList linhas;
  for (const QString &linha : texto.split('\n')) {
    // a document on one line (the fiscal XML) is shown an element a line
    if (linha.size() > 160 && linha.contains("><")) linhas += QString(linha).replace("><", ">\n<").split('\n');
    else linhas += linha;
  }
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  return linhas;
}

// One line of the diff: ' ' alike, '-' only in the golden, '+' only in what was made.
struct Passo {
  char tipo;
  int linha;  // in the golden (for '+': the golden line it comes before)
  QString texto;
};

// The steps from a to b: the common head and tail apart, a longest common subsequence of
// the middle (the middle of a page or a message is short); a middle too long for that is
// shown as replaced whole.
std::vector<Passo> Passos(const QStringList &a, const QStringList &b) {
  const int n = a.size(), m = b.size();
  int inicio = 0;
  while (inicio < n && inicio < m && a[inicio] == b[inicio]) ++inicio;
  int fim = 0;
  while (fim < n - inicio && fim < m - inicio && a[n - 1 - fim] == b[m - 1 - fim]) ++fim;
  std::vector<Passo> passos;
  for (int i = 0; i < inicio; ++i) passos.push_back({' ', i + 1, a[i]});
  const int na = n - inicio - fim, nb = m - inicio - fim;
  if (qint64(na) * nb > 4'000'000) {
    for (int i = 0; i < na; ++i) passos.push_back({'-', inicio + i + 1, a[inicio + i]});
    for (int j = 0; j < nb; ++j) passos.push_back({'+', inicio + na + 1, b[inicio + j]});
  } else {
    // comum[i][j]: the longest common subsequence of a's middle from i and b's from j
    std::vector<std::vector<int>> comum(na + 1, std::vector<int>(nb + 1, 0));
    for (int i = na - 1; i >= 0; --i)
      for (int j = nb - 1; j >= 0; --j)
        comum[i][j] = a[inicio + i] == b[inicio + j] ? comum[i + 1][j + 1] + 1 : std::max(comum[i + 1][j], comum[i][j + 1]);
    int i = 0, j = 0;
    while (i < na || j < nb) {
      if (i < na && j < nb && a[inicio + i] == b[inicio + j]) {
        passos.push_back({' ', inicio + i + 1, a[inicio + i]});
        ++i, ++j;
      } else if (i < na && (j == nb || comum[i + 1][j] >= comum[i][j + 1])) {
        passos.push_back({'-', inicio + i + 1, a[inicio + i]});  // the golden's line first
        ++i;
      } else {
        passos.push_back({'+', inicio + i + 1, b[inicio + j]});
        ++j;
      }
    }
  }
  for (int i = n - fim; i < n; ++i) passos.push_back({' ', i + 1, a[i]});
  return passos;
}

}  // namespace

QString DiffLines(const QByteArray &Golden, const QByteArray &Made) {
  if (Golden == Made) return {};
  const QStringList a = Linhas(Golden), b = Linhas(Made);
  if (a == b) return "the lines are alike; the files differ in their line ends or the last newline\n";
  const std::vector<Passo> passos = Passos(a, b);
  constexpr int contexto = 2, limite = 80;
  std::vector<bool> mostra(passos.size(), false);
  for (size_t k = 0; k < passos.size(); ++k)
    if (passos[k].tipo != ' ')
      for (size_t c = k >= contexto ? k - contexto : 0; c <= std::min(passos.size() - 1, k + contexto); ++c) mostra[c] = true;
  QString diff;
  int escritas = 0, diferentes = 0;
  for (const Passo &p : passos) diferentes += p.tipo != ' ';
  int mostradas = 0;
  for (size_t k = 0; k < passos.size(); ++k) {
    if (!mostra[k]) continue;
    if (k == 0 || !mostra[k - 1]) diff += QString("@@ golden line %1 @@\n").arg(passos[k].linha);
    if (escritas++ == limite) {
      diff += QString("… and %1 more differing lines\n").arg(diferentes - mostradas);
      break;
    }
    mostradas += passos[k].tipo != ' ';
    diff += QChar(passos[k].tipo) + QString(' ') + passos[k].texto + '\n';
  }
  return diff;
}

void ExpectGoldenFile(const QString &Path, const QByteArray &Made, std::source_location Where) {
  QFile file(Path);
  if (qEnvironmentVariableIsSet("KOVRA_UPDATE_GOLDEN")) {
    if (!file.open(QIODevice::WriteOnly)) ADD_FAILURE_AT(Where.file_name(), Where.line()) << "cannot write " << Path.toStdString();
    else file.write(Made);
    return;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE_AT(Where.file_name(), Where.line())
        << "no golden file " << Path.toStdString() << " (KOVRA_UPDATE_GOLDEN=1 writes it from this run)";
    return;
  }
  const QString diff = DiffLines(file.readAll(), Made);
  if (diff.isEmpty()) return;
  ADD_FAILURE_AT(Where.file_name(), Where.line())
      << "what the test made differs from the golden file " << Path.toStdString()
      << "\n(- golden, + made; after a deliberate change KOVRA_UPDATE_GOLDEN=1 rewrites it)\n"
      << diff.toStdString();
}
