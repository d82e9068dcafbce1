/*
 * Gives Delphi's text-file calls on top of QFile and carries out one form of print command. The
 * file calls go in the order AssignFile, Rewrite, Writeln, CloseFile: the first maps the path
 * through CaminhoLocal, and each line passes through EncodeCp1252 on its way out. WinExec maps its
 * file the same way and hands it to printers::SendRawFile. It leaves the command and any error
 * text in two strings shared by the whole process, which WinExecUltimoComando and WinExecErro read
 * back.
 */
#include "TextFile.h"

#include <Printers.h>
#include <SysUtils.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Built on first use and returned by reference, so WinExec can assign to it; no lock guards it
// between threads.
QString &UltimoErro() {
  static QString erro;
  return erro;
}
QString &UltimoComando() {
  static QString comando;
  return comando;
}

// The characters 0x80-0x9F of code page 1252 (0 where the code page has none).
const char16_t Cp1252Alto[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                 0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

// The path comes out absolute and cleaned, without a final slash unless it is the root itself;
// ExpandFileName relies on this when it compares prefixes. The variable is read anew at each call.
QString PastaDriveC() {
  const QString pasta = qEnvironmentVariable("KOVRA_DRIVE_C");
  return QDir::cleanPath(QDir(pasta.isEmpty() ? QDir::currentPath() : pasta).absolutePath());
}

QString CaminhoLocal(const QString &Caminho) {
  // The separator after the colon is optional, so "C:Dup.txt" and "C:\Dup.txt" lead to the same
  // file.
  static const QRegularExpression driveC(QStringLiteral("^[cC]:[\\\\/]?"));
  const QRegularExpressionMatch m = driveC.match(Caminho);
  if (!m.hasMatch()) return Caminho;
  // Windows names are the same in any case: an existing entry of another case is the one meant.
  QString local = PastaDriveC();
  // Each part is resolved against the folder found so far: if only "notas" exists,
  // "C:\NOTAS\Dup.txt" goes on inside "notas". A part that matches nothing keeps its spelling, so
  // a new file can still be named.
  for (const QString &parte : Caminho.mid(m.capturedLength()).split(QRegularExpression("[\\\\/]"), Qt::SkipEmptyParts)) {
    QString nome = parte;
    if (!QFileInfo::exists(local + '/' + parte))
      for (const QString &entrada : QDir(local).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (entrada.compare(parte, Qt::CaseInsensitive) == 0) nome = entrada;
    local = QDir::cleanPath(local + '/' + nome);
  }
  return local;
}

QString ExpandFileName(const QString &Nome) {
  const QString local = QDir::cleanPath(QDir::current().absoluteFilePath(CaminhoLocal(Nome)));
  const QString raiz = PastaDriveC();
  if (local == raiz || local.startsWith(raiz + '/')) {
    QString resto = local.mid(raiz.size());
    if (resto.startsWith('/')) resto.remove(0, 1);
    return QStringLiteral("C:\\") + resto.replace('/', '\\');
  }
  return local;
}

QString ExtractFileDrive(const QString &Caminho) {
  if (Caminho.size() >= 2 && Caminho[1] == ':' && Caminho[0].isLetter()) return Caminho.left(2);
  return QString();
}

QByteArray EncodeCp1252(const QString &Texto) {
  QByteArray saida;
  saida.reserve(Texto.size());
  for (QChar c : Texto) {
    const char16_t u = c.unicode();
    // Outside 0x80-0x9F the code page equals Latin-1, so the code is the byte. Other characters
    // are looked up in the table, where the position plus 0x80 is the byte: the euro sign, at
    // position 0, gives 0x80.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      saida += char(u);
      continue;
    }
    char b = '?';
    for (int i = 0; i < 32; ++i)
      if (Cp1252Alto[i] && Cp1252Alto[i] == u) b = char(0x80 + i);
    saida += b;
  }
  return saida;
}

void AssignFile(QFile &F, const QString &Nome) {
  // QFile refuses a new name while it is open.
  if (F.isOpen()) F.close();
  F.setFileName(CaminhoLocal(Nome));
}

void Rewrite(QFile &F) {
  if (F.isOpen()) F.close();
  if (!F.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw Exception(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(F.fileName(), F.errorString()));
}

void Writeln(QFile &F, const QString &Linha) {
  const QByteArray bytes = EncodeCp1252(Linha) + "\r\n";
  if (!F.isOpen() || F.write(bytes) != bytes.size())
    throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(F.fileName(), F.errorString()));
}

void CloseFile(QFile &F) {
  if (!F.isOpen()) return;
  // QFile buffers its writes, so a full disk may show only here; close() returns nothing, hence
  // the separate flush. The file is closed before the exception is raised.
  const bool gravado = F.flush();
  F.close();
  if (!gravado) throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1").arg(F.fileName()));
}

QString WinExecErro() { return UltimoErro(); }
QString WinExecUltimoComando() { return UltimoComando(); }

// In "command.com /c type C:\Dup.txt > LPT1" the second capture is the file and the third the
// port. Neither may contain a blank, so a path with spaces is answered with 11. The window
// argument is ignored.
unsigned WinExec(const QString &CmdLine, int) {
  static const QRegularExpression forma(QStringLiteral("^command\\.com /([A-Za-z]) type (\\S+) > (\\S+)$"),
                                        QRegularExpression::CaseInsensitiveOption);
  UltimoErro().clear();
  // Recorded before any test, so a refused command can be read back too.
  UltimoComando() = CmdLine;
  const QRegularExpressionMatch m = forma.match(CmdLine.trimmed());
  if (!m.hasMatch()) {
    UltimoErro() = QStringLiteral("Comando de impressão não aceito: %1").arg(CmdLine);
    return 11;
  }
  const QString arquivo = m.captured(2), porta = m.captured(3);
  const QString local = CaminhoLocal(arquivo);
  if (!QFileInfo(local).isFile()) {
    UltimoErro() = QStringLiteral("O arquivo %1 não existe").arg(arquivo);
    return 2;
  }
  try {
    // headless (the text printer's KOVRA_PRINT_TO): the port is a file of that name in the folder
    const QString pasta = qEnvironmentVariable("KOVRA_PRINT_TO");
    printers::SendRawFile(QFileInfo(local).absoluteFilePath(), pasta.isEmpty() ? porta : QDir(pasta).absoluteFilePath(porta));
  } catch (const EPrinterError &e) {
    UltimoErro() = QStringLiteral("A porta %1 não aceitou o arquivo %2: %3").arg(porta, arquivo, e.Message());
    return 5;
  }
  return 33;
}
