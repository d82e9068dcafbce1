// kovra-demo-notas: gives the demo database's authorised notes their signed XML and writes
// the tax authority's seed of them (see NotasDemo.h). The database is reached through
// libpq's environment (PGHOST, PGPORT, PGUSER) as an administrator; the certificate's
// password is read from a file, never from the command line. XML-FOLDER is the NF-e
// component's folder of the recipients' files.
//   kovra-demo-notas DATABASE CERTIFICATE PASSWORD-FILE SCHEMAS SEED-FILE XML-FOLDER
#include "NotasDemo.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <stdexcept>

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  QTextStream erro(stderr);
  if (a.size() != 7) {
    erro << "uso: kovra-demo-notas BANCO CERTIFICADO ARQUIVO-DA-SENHA ESQUEMAS SEMENTE PASTA-XML\n";
    return 2;
  }
  QFile senha(a[3]);
  if (!senha.open(QIODevice::ReadOnly)) {
    erro << "kovra-demo-notas: a senha do certificado não pôde ser lida (" << a[3] << ")\n";
    return 1;
  }
  PGconn *c = PQconnectdb(("dbname=" + a[1]).toUtf8().constData());
  if (PQstatus(c) != CONNECTION_OK) {
    erro << "kovra-demo-notas: " << PQerrorMessage(c);
    PQfinish(c);
    return 1;
  }
  try {
    const int feitas = AssinaNotasDemo(c, a[2], QString::fromUtf8(senha.readAll()).trimmed(), a[4]);
    const std::vector<TNotaDemo> notas = NotasDemoAutorizadas(c);
    GravaSementeAutoridade(notas, a[5]);
    GravaXmlDestinatario(notas, a[6]);
    if (feitas) QTextStream(stdout) << "kovra-demo-notas: " << feitas << " notas assinadas\n";
  } catch (const std::exception &e) {
    erro << "kovra-demo-notas: " << e.what() << "\n";
    PQfinish(c);
    return 1;
  }
  PQfinish(c);
  return 0;
}
