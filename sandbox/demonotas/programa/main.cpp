// kovra-demo-notas: gives the demo database's authorised notes their signed XML and writes
// the tax authority's seed of them (see NotasDemo.h). The database is reached through
// libpq's environment (PGHOST, PGPORT, PGUSER) as an administrator; the certificate's
// password is read from a file, never from the command line. XML-FOLDER is the NF-e and CT-e
// components' folder of the recipients' files (its cte-recebidos: the carriers' older CT-e
// files); NFCE-SETTINGS the NFC-e component's settings file (nfceConfig.ini), which holds the
// QR code's token. The demo supplier's certificate and
// its password file sign the documents it sent to the companies (AssinaDocumentosRecebidos),
// which the seed carries too. The demo carrier's certificate and its password file sign the
// documents of the demo's resolved MultiCTe load lists (EmiteCargasDemo), which the
// transport-management stand-in takes from TRANSPORT-SEED-FILE at its start; the document
// manager's stand-in takes the branch's notes it authorised from MANAGER-SEED-FILE.
//   kovra-demo-notas DATABASE CERTIFICATE PASSWORD-FILE SCHEMAS SEED-FILE XML-FOLDER NFCE-SETTINGS
//                    SUPPLIER-CERTIFICATE SUPPLIER-PASSWORD-FILE CARRIER-CERTIFICATE CARRIER-PASSWORD-FILE
//                    TRANSPORT-SEED-FILE MANAGER-SEED-FILE
#include "FakeTransportServices.h"
#include "NotasDemo.h"

#include <QGuiApplication>
#include <QFile>
#include <QTextStream>
#include <stdexcept>

int main(int argc, char **argv) {
  // the carrier's DACTE and DAMDFE are drawn, which takes fonts: a GUI application without a screen
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList a = app.arguments();
  QTextStream erro(stderr);
  if (a.size() != 14) {
    erro << "uso: kovra-demo-notas BANCO CERTIFICADO ARQUIVO-DA-SENHA ESQUEMAS SEMENTE PASTA-XML CONFIGURACAO-NFCE"
            " CERTIFICADO-DO-FORNECEDOR ARQUIVO-DA-SENHA-DO-FORNECEDOR CERTIFICADO-DA-TRANSPORTADORA"
            " ARQUIVO-DA-SENHA-DA-TRANSPORTADORA SEMENTE-DO-TRANSPORTE SEMENTE-DO-GERENCIADOR\n";
    return 2;
  }
  QFile senha(a[3]), senhaFornecedor(a[9]), senhaTransportadora(a[11]);
  for (QFile *f : {&senha, &senhaFornecedor, &senhaTransportadora})
    if (!f->open(QIODevice::ReadOnly)) {
      erro << "kovra-demo-notas: a senha do certificado não pôde ser lida (" << f->fileName() << ")\n";
      return 1;
    }
  PGconn *c = PQconnectdb(("dbname=" + a[1]).toUtf8().constData());
  if (PQstatus(c) != CONNECTION_OK) {
    erro << "kovra-demo-notas: " << PQerrorMessage(c);
    PQfinish(c);
    return 1;
  }
  try {
    const int feitas = AssinaNotasDemo(c, a[2], QString::fromUtf8(senha.readAll()).trimmed(), a[4], a[7]);
    std::vector<TNotaDemo> notas = NotasDemoAutorizadas(c);
    GravaXmlDestinatario(notas, a[6]);
    for (TNotaDemo &n : AssinaDocumentosRecebidos(c, a[8], QString::fromUtf8(senhaFornecedor.readAll()).trimmed(), a[4]))
      notas.push_back(n);
    GravaSementeAutoridade(notas, a[5]);
    GravaConhecimentosAnteriores(notas, a[6] + "/cte-recebidos");
    GravaConhecimentosDemo(c, a[6]);
    const auto cargas =
        EmiteCargasDemo(c, {a[4], a[10], QString::fromUtf8(senhaTransportadora.readAll()).trimmed()});
    if (!cargas.empty()) FakeTransportServices::GravaSemente(cargas, a[12]);
    GravaSementeGerenciador(c, a[13]);
    if (feitas) QTextStream(stdout) << "kovra-demo-notas: " << feitas << " documentos assinados\n";
  } catch (const std::exception &e) {
    erro << "kovra-demo-notas: " << e.what() << "\n";
    PQfinish(c);
    return 1;
  }
  PQfinish(c);
  return 0;
}
