#pragma once
// A slip PDF read back as a clerk's scanner reads it: the bar code against the typed line.
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

inline QString Executa(const QString &programa, const QStringList &args) {
  QProcess p;
  p.start(programa, args);
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The 44 digits of the bar code a typed line stands for.
inline QString CodigoDaLinha(const QString &linha) {
  QString d;
  for (const QChar c : linha)
    if (c.isDigit()) d += c;
  if (d.size() != 47) return {};
  return d.mid(0, 4) + d.mid(32, 1) + d.mid(33, 14) + d.mid(4, 5) + d.mid(10, 10) + d.mid(21, 10);
}

// The bar code of a slip's first page, rendered at 300 dpi into the file's folder.
inline QString CodigoLido(const QString &pdf) {
  Executa("pdftoppm", {"-r", "300", "-png", "-singlefile", pdf, pdf + "-lido"});
  return Executa("zbarimg", {"--raw", "-q", "-Sdisable", "-Si25.enable", pdf + "-lido.png"});
}

// The bar codes of every page of a PDF of slips, page by page.
inline QStringList CodigosLidos(const QString &pdf) {
  Executa("pdftoppm", {"-r", "300", "-png", pdf, pdf + "-lido"});
  QStringList paginas;
  for (int p = 1;; ++p) {
    QString imagem;
    for (int largura = 1; largura <= 3 && imagem.isEmpty(); ++largura) {
      const QString nome = QString("%1-lido-%2.png").arg(pdf).arg(p, largura, 10, QChar('0'));
      if (QFileInfo::exists(nome)) imagem = nome;
    }
    if (imagem.isEmpty()) return paginas;
    paginas << Executa("zbarimg", {"--raw", "-q", "-Sdisable", "-Si25.enable", imagem});
  }
}
