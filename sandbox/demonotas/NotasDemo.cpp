#include "NotasDemo.h"

#include "spdNFe.h"
#include "XmlSchema.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringList>
#include <memory>
#include <stdexcept>

namespace {

using Resultado = std::unique_ptr<PGresult, decltype(&PQclear)>;

Resultado Executa(PGconn *c, const char *sql, const std::vector<QByteArray> &valores = {}) {
  std::vector<const char *> p;
  for (const QByteArray &v : valores) p.push_back(v.constData());
  Resultado r(PQexecParams(c, sql, int(p.size()), nullptr, p.data(), nullptr, nullptr, 0), PQclear);
  if (PQresultStatus(r.get()) != PGRES_COMMAND_OK && PQresultStatus(r.get()) != PGRES_TUPLES_OK)
    throw std::runtime_error(std::string("notas de demonstração: ") + PQresultErrorMessage(r.get()));
  return r;
}

// The notes to make, with what their XML carries.
const char *const Notas = R"(
SELECT n.id_nota_fiscal, n.chave_acesso, n.situacao, n.numero, n.numero_protocolo,
       to_char(n.data_criacao, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00',
       to_char(coalesce(n.data_autorizacao, n.data_criacao) + 1.0/1440, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00',
       round(n.valor_total * 100)::bigint, e.razao_social, e.nome_fantasia,
       regexp_replace(coalesce(e.inscricao_estadual, ''), '\D', '', 'g'),
       coalesce(d.razao_social, f.razao_social, ''), regexp_replace(coalesce(d.cpf_cnpj, f.cgc, ''), '\D', '', 'g'),
       coalesce(d.uf, 'GO'), coalesce(d.e_mail, ''), coalesce(e.uf, 'GO'), coalesce(e.logradouro, ''),
       coalesce(e.numero_endereco, 'S/N'), coalesce(e.bairro, ''), regexp_replace(coalesce(e.cep, ''), '\D', '', 'g')
  FROM kovra_nfe.nota_fiscal n
  JOIN kovra_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
  LEFT JOIN kovra_ven.entidade d ON d.id_entidade = n.id_entidade_dest
  LEFT JOIN kovra_mat.nota_saida ns ON ns.sequencial_nota_saida = n.sequencial_nota_saida
  LEFT JOIN kovra_mat.fornecedor f ON f.codigo_fornecedor = ns.codigo_fornecedor AND d.id_entidade IS NULL
 WHERE n.id_nota_fiscal BETWEEN 80000 AND 80999 AND n.modelo::text = '55' AND n.situacao IN ('A', 'C')
   AND n.chave_acesso IS NOT NULL AND n.numero_protocolo IS NOT NULL
   AND coalesce(n.arquivo_nfe, '') NOT LIKE '%<Signature%'
 ORDER BY n.id_nota_fiscal
   FOR UPDATE OF n)";

QString Valor(qint64 centavos) { return QString("%1.%2").arg(centavos / 100).arg(centavos % 100, 2, 10, QChar('0')); }
qint64 Percentual(qint64 centavos, int centesimos) { return (centavos * centesimos + 5000) / 10000; }

// A party's town: the capital of its state (Rio Verde for Goiás, where the plant is).
QString Municipio(const QString &uf, QString &nome) {
  static const QHash<QString, std::pair<QString, QString>> capitais{
      {"SP", {"3550308", "SAO PAULO"}}, {"RJ", {"3304557", "RIO DE JANEIRO"}}, {"PA", {"1501402", "BELEM"}},
      {"MT", {"5103403", "CUIABA"}},    {"GO", {"5218805", "RIO VERDE"}}};
  const auto m = capitais.value(uf, capitais.value("GO"));
  nome = m.second;
  return m.first;
}

// The note's TX2, as the invoicing run writes it for the engine: one item of the note's value.
QString Tx2(PGresult *r, int i) {
  auto v = [r, i](int c) { return QString::fromUtf8(PQgetvalue(r, i, c)); };
  const QString chave = v(1), uf = v(13), ufEmitente = v(15);
  const qint64 total = v(7).toLongLong();
  const bool interna = uf == ufEmitente;
  QString cidade, cidadeEmitente;
  const QString municipio = Municipio(uf, cidade), municipioEmitente = Municipio(ufEmitente, cidadeEmitente);
  const QString doc = v(12);
  QStringList t{"INCLUIR",
                "versao_A02=4.00",
                "ID_A03=NFe" + chave,
                "cUF_B02=" + chave.left(2),
                "cNF_B03=" + chave.mid(35, 8),
                "natOp_B04=VENDA DE PRODUÇÃO DO ESTABELECIMENTO",
                "mod_B06=55",
                "serie_B07=" + QString::number(chave.mid(22, 3).toInt()),
                "nNF_B08=" + v(3),
                "dhEmi_B09=" + v(5),
                "dhSaiEnt_B10=" + v(5),
                "tpNF_B11=1",
                QString("idDest_B11a=") + (interna ? "1" : "2"),
                "cMunFG_B12=" + municipioEmitente,
                "tpImp_B21=1",
                "tpEmis_B22=" + chave.mid(34, 1),
                "cDV_B23=" + chave.right(1),
                "tpAmb_B24=2",
                "finNFe_B25=1",
                "indFinal_B25a=0",
                "indPres_B25b=9",
                "indIntermed_b25c=0",
                "procEmi_B26=0",
                "verProc_B27=KOVRA 1.0",
                "CNPJ_C02=" + chave.mid(6, 14),
                "xNome_C03=" + v(8),
                "xFant_C04=" + v(9),
                "xLgr_C06=" + v(16),
                "nro_C07=" + v(17),
                "xBairro_C09=" + v(18),
                "cMun_C10=" + municipioEmitente,
                "xMun_C11=" + cidadeEmitente,
                "UF_C12=" + ufEmitente,
                "CEP_C13=" + v(19),
                "cPais_C14=1058",
                "xPais_C15=BRASIL",
                "IE_C17=" + v(10),
                "CRT_C21=3",
                (doc.size() == 11 ? "CPF_E03=" : "CNPJ_E02=") + doc,
                // in homologation the authority takes no other recipient's name
                "xNome_E04=NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL",
                "xLgr_E06=AVENIDA CENTRAL",
                "nro_E07=100",
                "xBairro_E09=CENTRO",
                "cMun_E10=" + municipio,
                "xMun_E11=" + cidade,
                "UF_E12=" + uf,
                "cPais_E14=1058",
                "xPais_E15=BRASIL",
                "indIEDest_E16a=9"};
  if (!v(14).isEmpty()) t << "email_E19=" + v(14);
  const qint64 icms = Percentual(total, 1200), pis = Percentual(total, 165), cofins = Percentual(total, 760);
  t << "vBC_W03=" + Valor(total) << "vICMS_W04=" + Valor(icms) << "vICMSDeson_W04a=0.00" << "vFCP_W04h=0.00"
    << "vBCST_W05=0.00" << "vST_W06=0.00" << "vFCPST_W06a=0.00" << "vFCPSTRet_W06b=0.00"
    << "vProd_W07=" + Valor(total) << "vFrete_W08=0.00" << "vSeg_W09=0.00" << "vDesc_W10=0.00" << "vII_W11=0.00"
    << "vIPI_W12=0.00" << "vIPIDevol_W12a=0.00" << "vPIS_W13=" + Valor(pis) << "vCOFINS_W14=" + Valor(cofins)
    << "vOutro_W15=0.00" << "vNF_W16=" + Valor(total) << "vTotTrib_W16a=0" << "modFrete_X02=0"
    << "infCpl_Z03=Nota " + v(3) + " de demonstração" << "INCLUIRITEM" << "nItem_H02=1" << "cProd_I02=1001"
    << "cEAN_I03=SEM GTIN" << "xProd_I04=CARNE BOVINA CONGELADA - DIANTEIRO" << "NCM_I05=02023000"
    << QString("CFOP_I08=") + (interna ? "5101" : "6101") << "uCom_I09=UN" << "qCom_I10=1.0000"
    << "vUnCom_I10a=" + Valor(total) << "vProd_I11=" + Valor(total) << "cEANTrib_I12=SEM GTIN" << "uTrib_I13=UN"
    << "qTrib_I14=1.0000" << "vUnTrib_I14a=" + Valor(total) << "indTot_I17b=1" << "vTotTrib_M02=0" << "orig_N11=0"
    << "CST_N12=00" << "modBC_N13=3" << "vBC_N15=" + Valor(total) << "pICMS_N16=12.0000"
    << "vICMS_N17=" + Valor(icms) << "cEnq_O06=999" << "CST_O09=53" << "CST_Q06=01" << "vBC_Q07=" + Valor(total)
    << "pPis_Q08=1.6500" << "vPIS_Q09=" + Valor(pis) << "CST_S06=01" << "vBC_S07=" + Valor(total)
    << "pcofins_S08=7.6000" << "vcofins_S11=" + Valor(cofins) << "SALVARITEM" << "INCLUIRPARTE=YA" << "TPAG_YA02=15"
    << "VPAG_YA03=" + Valor(total) << "SALVARPARTE=YA" << "SALVAR";
  return t.join("\r\n");
}

QString Entre(const QString &texto, const QString &de, const QString &ate) {
  const int i = texto.indexOf(de);
  if (i < 0) return {};
  const int j = texto.indexOf(ate, i + de.size());
  return j < 0 ? QString() : texto.mid(i + de.size(), j - i - de.size());
}

}  // namespace

int AssinaNotasDemo(PGconn *admin, const QString &certificado, const QString &senha, const QString &esquemas) {
  TspdNFe nfe;
  nfe.SetDiretorioEsquemas(esquemas);
  nfe.SetCaminhoCertificado(certificado);
  nfe.SetSenhaCertificado(senha);
  int feitas = 0;
  Executa(admin, "BEGIN");
  try {
    const Resultado r = Executa(admin, Notas);
    for (int i = 0; i < PQntuples(r.get()); ++i) {
      const QString chave = QString::fromUtf8(PQgetvalue(r.get(), i, 1));
      const QString assinada = nfe.AssinarNota(nfe.ConverterLoteParaXml(Tx2(r.get(), i)));
      const QString protNFe =
          "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>KOVRA-SANDBOX</verAplic><chNFe>" + chave +
          "</chNFe><dhRecbto>" + QString::fromUtf8(PQgetvalue(r.get(), i, 6)) + "</dhRecbto><nProt>" +
          QString::fromUtf8(PQgetvalue(r.get(), i, 4)) + "</nProt><digVal>" +
          Entre(assinada, "<DigestValue>", "</DigestValue>") +
          "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>";
      const QString nfeProc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                  "versao=\"4.00\">" + assinada + protNFe + "</nfeProc>";
      const QStringList erros = ValidateXml(nfeProc.toUtf8(), esquemas + "/nfe/procNFe_v4.00.xsd");
      if (!erros.isEmpty())
        throw std::runtime_error(("notas de demonstração: a nota " + chave + " não segue o esquema: " + erros.first())
                                     .toStdString());
      Executa(admin, "UPDATE kovra_nfe.nota_fiscal SET arquivo_nfe = $1 WHERE id_nota_fiscal = $2",
              {nfeProc.toUtf8(), QByteArray(PQgetvalue(r.get(), i, 0))});
      ++feitas;
    }
    // what the administrator wrote is the authority's: the notes stay authorised documents
    Executa(admin, "SELECT kovra.registra_documentos_autorizados()");
    Executa(admin, "COMMIT");
  } catch (...) {
    PQclear(PQexec(admin, "ROLLBACK"));
    throw;
  }
  return feitas;
}

std::vector<TNotaDemo> NotasDemoAutorizadas(PGconn *admin) {
  const Resultado r = Executa(admin, R"(
SELECT chave_acesso, CASE situacao WHEN 'C' THEN '101' ELSE '100' END, numero_protocolo, arquivo_nfe
  FROM kovra_nfe.nota_fiscal
 WHERE id_nota_fiscal BETWEEN 80000 AND 80999 AND modelo::text = '55' AND situacao IN ('A', 'C')
   AND arquivo_nfe LIKE '%<Signature%' AND arquivo_nfe LIKE '%</protNFe>%'
 ORDER BY id_nota_fiscal)");
  std::vector<TNotaDemo> notas;
  for (int i = 0; i < PQntuples(r.get()); ++i) {
    const QString xml = QString::fromUtf8(PQgetvalue(r.get(), i, 3));
    notas.push_back({QString::fromUtf8(PQgetvalue(r.get(), i, 0)), QString::fromUtf8(PQgetvalue(r.get(), i, 1)),
                     QString::fromUtf8(PQgetvalue(r.get(), i, 2)), Entre(xml, "<dhRecbto>", "</dhRecbto>"),
                     "<protNFe" + Entre(xml, "<protNFe", "</protNFe>") + "</protNFe>", xml});
  }
  return notas;
}

void GravaSementeAutoridade(const std::vector<TNotaDemo> &notas, const QString &arquivo) {
  QJsonObject semente;
  for (const TNotaDemo &n : notas)
    semente[n.Chave] = QJsonObject{
        {"state", n.Estado}, {"protocol", n.Protocolo}, {"received", n.Recebimento}, {"protXml", n.ProtNFe}};
  QSaveFile f(arquivo);
  const std::string erro = ("notas de demonstração: " + arquivo + " não pôde ser gravado").toStdString();
  if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error(erro);
  f.write(QJsonDocument(QJsonObject{{"notes", semente}}).toJson());
  if (!f.commit()) throw std::runtime_error(erro);
}

void GravaXmlDestinatario(const std::vector<TNotaDemo> &notas, const QString &pasta) {
  QDir().mkpath(pasta);
  for (const TNotaDemo &n : notas) {
    QSaveFile f(QDir(pasta).filePath(n.Chave + "-nfe.xml"));
    if (!f.open(QIODevice::WriteOnly) || f.write(n.NfeProc.toUtf8()) < 0 || !f.commit())
      throw std::runtime_error(("notas de demonstração: " + f.fileName() + " não pôde ser gravado").toStdString());
  }
}
