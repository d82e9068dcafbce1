/*
 * Builds signed sample fiscal documents from database rows and writes the files that hand them on.
 * A row becomes TX2 text, a fiscal component turns that into XML and signs it, ProcAutorizado
 * wraps it with a protocol, and Autorizado checks the result against a schema. AssinaNotasDemo
 * stores the company's own documents in the database, so it has to run before NotasDemoAutorizadas
 * and GravaConhecimentosDemo, which select only stored XML that is signed and has a protocol.
 * AssinaDocumentosRecebidos does the same for suppliers' documents but also returns them as
 * TNotaDemo values, which the Grava functions turn into JSON seeds or XML files. The statements
 * and the code that reads their rows are tied together by column position alone, so a column added
 * or moved in one must be followed in the other.
 */
#include "NotasDemo.h"

#include "Certificate.h"
#include "XmlSignature.h"
#include "spdNFe.h"
#include "XmlSchema.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using Resultado = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Runs one statement with text parameters, leaving their types to the server, and returns a result
// that frees itself. Any status other than a completed command or a set of rows becomes an
// exception, which is what lets the callers' catch blocks roll back.
Resultado Executa(PGconn *c, const char *sql, const std::vector<QByteArray> &valores = {}) {
  std::vector<const char *> p;
  // Only pointers are gathered here; the bytes stay owned by valores, which outlives the call. An
  // empty QByteArray gives a pointer to an empty string, so it reaches the server as empty text
  // and not as NULL.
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
       coalesce(e.numero_endereco, 'S/N'), coalesce(e.bairro, ''), regexp_replace(coalesce(e.cep, ''), '\D', '', 'g'),
       n.modelo::text,
       regexp_replace(coalesce((SELECT min(a.inscricao_estadual) FROM kovra_ven.entidade_endereco a
                                 WHERE a.id_entidade = d.id_entidade), ''), '\D', '', 'g')
  FROM kovra_nfe.nota_fiscal n
  JOIN kovra_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
  LEFT JOIN kovra_ven.entidade d ON d.id_entidade = n.id_entidade_dest
  LEFT JOIN kovra_mat.nota_saida ns ON ns.sequencial_nota_saida = n.sequencial_nota_saida
  LEFT JOIN kovra_mat.fornecedor f ON f.codigo_fornecedor = ns.codigo_fornecedor AND d.id_entidade IS NULL
 WHERE n.id_nota_fiscal BETWEEN 80000 AND 80999 AND n.modelo::text IN ('55', '65') AND n.situacao IN ('A', 'C')
   AND n.chave_acesso IS NOT NULL AND n.numero_protocolo IS NOT NULL
   AND coalesce(n.arquivo_nfe, '') NOT LIKE '%<Signature%'
 ORDER BY n.id_nota_fiscal
   FOR UPDATE OF n)";

// Writes cents as a decimal with a point and two digits, without going through floating point:
// 12345 gives 123.45 and 5 gives 0.05. It expects an amount that is not negative.
QString Valor(qint64 centavos) { return QString("%1.%2").arg(centavos / 100).arg(centavos % 100, 2, 10, QChar('0')); }
// The rate is in hundredths of a percent, so 1200 means 12%. Adding 5000 before the division
// rounds half a cent up: 333 cents at 1200 is 399600, plus 5000 is 404600, which divides to 40
// cents.
qint64 Percentual(qint64 centavos, int centesimos) { return (centavos * centesimos + 5000) / 10000; }

// A party's town: the capital of its state (Rio Verde for Goiás, where the plant is).
QString Municipio(const QString &uf, QString &nome) {
  // Code and name are kept as one pair so that the returned code and the name written to nome
  // agree. A state that is not in the table, or an empty one, gets the GO entry.
  static const QHash<QString, std::pair<QString, QString>> capitais{
      {"SP", {"3550308", "SAO PAULO"}}, {"RJ", {"3304557", "RIO DE JANEIRO"}}, {"PA", {"1501402", "BELEM"}},
      {"MT", {"5103403", "CUIABA"}},    {"GO", {"5218805", "RIO VERDE"}}};
  const auto m = capitais.value(uf, capitais.value("GO"));
  nome = m.second;
  return m.first;
}

// The note's TX2, as the invoicing run writes it for the engine: one item of the note's value.
// A supplier's note bills it (cobr) in two instalments, at 30 and 60 days from its emission.
QString Tx2(PGresult *r, int i, bool cobranca = false) {
  // Reads a column as text; a NULL comes out as an empty string. The numbers used below are
  // positions in both Notas and NotasRecebidas, so columns 0 to 21 must mean the same in the two
  // statements.
  auto v = [r, i](int c) { return QString::fromUtf8(PQgetvalue(r, i, c)); };
  const QString chave = v(1), uf = v(13), ufEmitente = v(15);
  const qint64 total = v(7).toLongLong();
  QString cidade, cidadeEmitente;
  const QString municipio = Municipio(uf, cidade), municipioEmitente = Municipio(ufEmitente, cidadeEmitente);
  const QString doc = v(12);
  // An NFC-e goes to a consumer at the counter: printed on the receipt, nothing carried, a sale
  // inside the state whatever state the buyer lives in.
  const bool nfce = v(20) == "65";
  // This one flag chooses both idDest and, further down, the item's CFOP, so the two cannot
  // disagree. A plant in GO selling an NF-e to SP gets 2 and 6101; a sale within GO, or any NFC-e,
  // gets 1 and 5101.
  const bool interna = nfce || uf == ufEmitente;
  // State, series, random code, emission type, check digit and issuer's CNPJ are cut out of the
  // 44-digit access key rather than read from other columns, so the fields repeat what the key
  // says. Counting from 0, the CNPJ is at 6, the series at 22, the emission type at 34 and the
  // code at 35. The series passes through toInt to lose its leading zeros: 001 becomes 1.
  QStringList t{"INCLUIR",
                "versao_A02=4.00",
                "ID_A03=NFe" + chave,
                "cUF_B02=" + chave.left(2),
                "cNF_B03=" + chave.mid(35, 8),
                "natOp_B04=VENDA DE PRODUÇÃO DO ESTABELECIMENTO",
                "mod_B06=" + v(20),
                "serie_B07=" + QString::number(chave.mid(22, 3).toInt()),
                "nNF_B08=" + v(3),
                "dhEmi_B09=" + v(5)};
  // An NFC-e has no departure time, in keeping with nothing being carried.
  if (!nfce) t << "dhSaiEnt_B10=" + v(5);
  // The issuer's address comes from the row, but the town comes from Municipio, so it depends only
  // on the issuer's state.
  t << "tpNF_B11=1" << QString("idDest_B11a=") + (interna ? "1" : "2") << "cMunFG_B12=" + municipioEmitente
    << QString("tpImp_B21=") + (nfce ? "4" : "1") << "tpEmis_B22=" + chave.mid(34, 1) << "cDV_B23=" + chave.right(1)
    << "tpAmb_B24=2" << "finNFe_B25=1" << QString("indFinal_B25a=") + (nfce ? "1" : "0")
    << QString("indPres_B25b=") + (nfce ? "1" : "9") << "indIntermed_b25c=0" << "procEmi_B26=0"
    << "verProc_B27=KOVRA 1.0" << "CNPJ_C02=" + chave.mid(6, 14) << "xNome_C03=" + v(8) << "xFant_C04=" + v(9)
    << "xLgr_C06=" + v(16) << "nro_C07=" + v(17) << "xBairro_C09=" + v(18) << "cMun_C10=" + municipioEmitente
    << "xMun_C11=" + cidadeEmitente << "UF_C12=" + ufEmitente << "CEP_C13=" + v(19) << "cPais_C14=1058"
    << "xPais_C15=BRASIL" << "IE_C17=" + v(10) << "CRT_C21=3"
    << (doc.size() == 11 ? "CPF_E03=" : "CNPJ_E02=") + doc
    // in homologation the authority takes no other recipient's name
    << "xNome_E04=NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
  // Only an NF-e carries the recipient's address. Street, number and district are fixed text; town
  // and state follow the customer's state.
  if (!nfce)
    t << "xLgr_E06=AVENIDA CENTRAL" << "nro_E07=100" << "xBairro_E09=CENTRO" << "cMun_E10=" + municipio
      << "xMun_E11=" + cidade << "UF_E12=" + uf << "cPais_E14=1058" << "xPais_E15=BRASIL";
  // the recipient's registration as his rows have it: a buyer without one is an exempt
  // contributor (2); only the counter's consumer, a final consumer, is no contributor (9)
  const QString ieDestinatario = nfce ? QString() : v(21);
  if (!ieDestinatario.isEmpty()) t << "indIEDest_E16a=1" << "IE_E17=" + ieDestinatario;
  else t << QString("indIEDest_E16a=") + (nfce ? "9" : "2");
  // The e-mail entry is left out altogether when the row has none, instead of being written with
  // an empty value.
  if (!v(14).isEmpty()) t << "email_E19=" + v(14);
  // The taxes are worked out once and used for the totals here and for the single item below, so
  // totals and item match to the cent. A total of 1000.00 gives 120.00, 16.50 and 76.00. The rates
  // also appear as text in the item (pICMS_N16, pPis_Q08, pcofins_S08), so changing one means
  // changing both places.
  const qint64 icms = Percentual(total, 1200), pis = Percentual(total, 165), cofins = Percentual(total, 760);
  // The note's value equals the product's value: discount, freight and the other additions are
  // zero, and ICMS, PIS and COFINS are not added on top.
  t << "vBC_W03=" + Valor(total) << "vICMS_W04=" + Valor(icms) << "vICMSDeson_W04a=0.00" << "vFCP_W04h=0.00"
    << "vBCST_W05=0.00" << "vST_W06=0.00" << "vFCPST_W06a=0.00" << "vFCPSTRet_W06b=0.00"
    << "vProd_W07=" + Valor(total) << "vFrete_W08=0.00" << "vSeg_W09=0.00" << "vDesc_W10=0.00" << "vII_W11=0.00"
    << "vIPI_W12=0.00" << "vIPIDevol_W12a=0.00" << "vPIS_W13=" + Valor(pis) << "vCOFINS_W14=" + Valor(cofins)
    << "vOutro_W15=0.00" << "vNF_W16=" + Valor(total) << "vTotTrib_W16a=0"
    << QString("modFrete_X02=") + (nfce ? "9" : "0")
    << "infCpl_Z03=Nota " + v(3) + " de demonstração";
  if (cobranca) {
    // The first ten characters of the emission time are its date; the time of day and the offset
    // play no part in the due dates.
    const QDate emissao = QDate::fromString(v(5).left(10), "yyyy-MM-dd");
    // Integer division rounds the first instalment down and the second takes what is left, so that
    // the two add up to the net value. A total of 100.01 is split into 50.00 and 50.01.
    const qint64 primeira = total / 2;
    // The invoice's own figures go in a block of their own, ahead of one block for each
    // instalment.
    t << "INCLUIRCOBRANCA" << "nFat_Y03=" + v(3) << "vOrig_Y04=" + Valor(total) << "vDesc_Y05=0.00"
      << "vLiq_Y06=" + Valor(total) << "SALVARCOBRANCA";
    // The counter gives the three-digit number (001, 002) and the term of 30 or 60 days, counted
    // in calendar days and not in months.
    for (int d = 1; d <= 2; ++d)
      t << "INCLUIRCOBRANCA" << QString("nDup_Y08=%1").arg(d, 3, 10, QChar('0'))
        << "dVenc_Y09=" + emissao.addDays(30 * d).toString("yyyy-MM-dd")
        << "vDup_Y10=" + Valor(d == 1 ? primeira : total - primeira) << "SALVARCOBRANCA";
  }
  // With a quantity of 1 the unit price is the whole total, and the payment at the end covers the
  // same amount. A second item would need the totals above to become sums.
  t << "INCLUIRITEM" << "nItem_H02=1" << "cProd_I02=1001"
    << "cEAN_I03=SEM GTIN" << "xProd_I04=CARNE BOVINA CONGELADA - DIANTEIRO" << "NCM_I05=02023000"
    << QString("CFOP_I08=") + (interna ? "5101" : "6101") << "uCom_I09=UN" << "qCom_I10=1.0000"
    << "vUnCom_I10a=" + Valor(total) << "vProd_I11=" + Valor(total) << "cEANTrib_I12=SEM GTIN" << "uTrib_I13=UN"
    << "qTrib_I14=1.0000" << "vUnTrib_I14a=" + Valor(total) << "indTot_I17b=1" << "vTotTrib_M02=0" << "orig_N11=0"
    << "CST_N12=00" << "modBC_N13=3" << "vBC_N15=" + Valor(total) << "pICMS_N16=12.0000"
    << "vICMS_N17=" + Valor(icms) << "cEnq_O06=999" << "CST_O09=53" << "CST_Q06=01" << "vBC_Q07=" + Valor(total)
    << "pPis_Q08=1.6500" << "vPIS_Q09=" + Valor(pis) << "CST_S06=01" << "vBC_S07=" + Valor(total)
    << "pcofins_S08=7.6000" << "vcofins_S11=" + Valor(cofins) << "SALVARITEM" << "INCLUIRPARTE=YA" << QString("TPAG_YA02=") + (nfce ? "01" : "15")
    << "VPAG_YA03=" + Valor(total) << "SALVARPARTE=YA" << "SALVAR";
  return t.join("\r\n");
}

// The CT-e of the freight of a note, the plant its own carrier: sender and payer the plant,
// recipient the note's customer.
const char *const Conhecimentos = R"(
SELECT c.id_cte, c.chave_acesso, c.numero_documento, c.numero_protocolo,
       to_char(n.data_criacao + 1.0/48, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00',
       to_char(n.data_criacao + 1.0/48 + 1.0/1440, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00',
       round(ns.frete * 100)::bigint, round(ns.valor_total * 100)::bigint, n.chave_acesso, e.razao_social,
       regexp_replace(coalesce(e.inscricao_estadual, ''), '\D', '', 'g'), coalesce(d.razao_social, ''),
       regexp_replace(coalesce(d.cpf_cnpj, ''), '\D', '', 'g'), coalesce(d.uf, 'GO'), coalesce(e.uf, 'GO'),
       coalesce(e.logradouro, ''), coalesce(e.numero_endereco, 'S/N'), coalesce(e.bairro, ''),
       regexp_replace(coalesce(e.cep, ''), '\D', '', 'g')
  FROM kovra_fis.cte c
  JOIN kovra_mat.nota_saida ns ON ns.sequencial_nota_saida = c.sequencial_nota_saida
  JOIN kovra_nfe.nota_fiscal n ON n.id_nota_fiscal = ns.id_nota_fiscal
  JOIN kovra_fis.empresa e ON e.codigo_empresa = c.codigo_empresa
  JOIN kovra_ven.entidade d ON d.id_entidade = n.id_entidade_dest
 WHERE c.id_cte BETWEEN 80000 AND 80999 AND c.situacao = 'A' AND c.chave_acesso IS NOT NULL
   AND c.numero_protocolo IS NOT NULL AND coalesce(c.arquivo_cte, '') NOT LIKE '%<Signature%'
 ORDER BY c.id_cte
   FOR UPDATE OF c)";

// The CT-e of a demo row: the plant its own carrier and the sender.
TConhecimentoDemo ConhecimentoDaLinha(PGresult *r, int i) {
  // Reads columns 0 to 18, which Conhecimentos and ConhecimentosRecebidos both supply in this
  // order. Whatever the latter adds after them is read by Tx2CTeRecebido and
  // AssinaDocumentosRecebidos.
  auto v = [r, i](int c) { return QString::fromUtf8(PQgetvalue(r, i, c)); };
  TConhecimentoDemo c;
  c.Chave = v(1);
  c.Numero = v(2);
  c.Emissao = v(4);
  c.Frete = v(6).toLongLong();
  c.ValorCarga = v(7).toLongLong();
  c.ChaveNFe = v(8);
  // The issuer's CNPJ comes from the key, as in Tx2, so the document and its key name the same
  // issuer.
  c.EmitenteCnpj = c.Chave.mid(6, 14);
  c.EmitenteNome = v(9);
  c.EmitenteIE = v(10);
  c.DestinatarioNome = v(11);
  c.DestinatarioDoc = v(12);
  c.DestinatarioUF = v(13);
  c.EmitenteUF = v(14);
  c.Logradouro = v(15);
  c.NumeroEndereco = v(16);
  c.Bairro = v(17);
  c.Cep = v(18);
  return c;
}

// The sender's fields are not filled in here; with RemetenteCnpj empty, Tx2Conhecimento puts the
// issuer in the sender's place.
QString Tx2CTe(PGresult *r, int i) { return Tx2Conhecimento(ConhecimentoDaLinha(r, i)); }

// Returns what lies between the first de and the first ate after it, without the two markers. If
// either is missing the result is empty, which a caller cannot tell from markers with nothing
// between them. It is a plain text search, so de may be just the beginning of a tag, leaving the
// attributes in the result.
QString Entre(const QString &texto, const QString &de, const QString &ate) {
  const int i = texto.indexOf(de);
  if (i < 0) return {};
  const int j = texto.indexOf(ate, i + de.size());
  return j < 0 ? QString() : texto.mid(i + de.size(), j - i - de.size());
}

// A kind of demo document: its statement (id and key first, then the columns named here), its
// proc's element and schema, and where it is stored.
struct TTipoDemo {
  // Consulta is run only by GravaDocumentos; the received documents have their own statements but
  // still use the other members. Esquema is a path below the schema directory. Grava takes the XML
  // as $1 and the row's id as $2.
  const char *Tipo, *Consulta, *Proc, *Namespace, *Esquema, *Grava;
  // These two are column positions, not values: where the row holds the time of receipt and the
  // protocol number.
  int Recebimento, Protocolo;
};

// In Notas and in NotasRecebidas, column 6 is the time of receipt and column 4 the protocol.
// AssinaDocumentosRecebidos recognises the kind by the address of these constants, so it must be
// given them and not copies.
const TTipoDemo NotaDemo{"NFe", Notas, "nfeProc", "http://www.portalfiscal.inf.br/nfe", "/nfe/procNFe_v4.00.xsd",
                         "UPDATE kovra_nfe.nota_fiscal SET arquivo_nfe = $1 WHERE id_nota_fiscal = $2", 6, 4};
// The CT-e statements have no situation column near the front, so receipt and protocol sit one
// place earlier, at 5 and 3.
const TTipoDemo ConhecimentoDemo{"CTe", Conhecimentos, "cteProc", "http://www.portalfiscal.inf.br/cte",
                                 "/cte/procCTe_v4.00.xsd", "UPDATE kovra_fis.cte SET arquivo_cte = $1 WHERE id_cte = $2",
                                 5, 3};

// The signed document of the row in its proc with the authority's protocol, checked against
// its schema; authorised, or cancelled after it (situacao).
TNotaDemo Autorizado(const TTipoDemo &t, PGresult *r, int i, const QString &assinado, const QString &esquemas,
                     const QString &situacao = {}, const QString &versao = "4.00") {
  // Works on one row and touches no database, so the caller decides where the result goes. Both
  // the stored and the received documents pass through here.
  auto v = [r, i](int c) { return QString::fromUtf8(PQgetvalue(r, i, c)); };
  const QString chave = v(1);
  const QString proc = ProcAutorizado(t.Tipo, versao, chave, assinado, v(t.Recebimento), v(t.Protocolo));
  // Cuts the protocol element back out of the finished text: from its last opening tag up to the
  // closing tag of the proc. Searching from the end finds the one appended after the signed
  // document.
  const QString prot = proc.mid(proc.lastIndexOf("<prot" + QString(t.Tipo))).section("</" + QString(t.Proc) + ">", 0, 0);
  // an older layout's proc has no schema of its own kept: its note is checked alone; a retired
  // CT-e layout has no package kept at all, and is read as it stands
  const QStringList erros = versao == "4.00"       ? ValidateXml(proc.toUtf8(), esquemas + t.Esquema)
                            : QString(t.Tipo) == "CTe" ? QStringList()
                                                     : ValidateXml(assinado.toUtf8(), esquemas + "/nfe/nfe_v" + versao + ".xsd");
  // Only the first schema error goes into the message. The exception reaches the caller's catch
  // block, so one bad document undoes the whole run.
  if (!erros.isEmpty())
    throw std::runtime_error(
        ("notas de demonstração: o documento " + chave + " não segue o esquema: " + erros.first()).toStdString());
  // The values are matched to the members of TNotaDemo by position. A cancelled document gets
  // state 101 here, while the protocol inside its XML still says 100, as it was authorised before
  // it was cancelled.
  return {chave, situacao == "CANCELADA" ? "101" : "100", v(t.Protocolo), v(t.Recebimento), prot, proc, assinado};
}

// Each document of the kind, signed by assina, in its proc with the authority's protocol,
// checked against its schema and stored; how many.
int GravaDocumentos(PGconn *admin, const TTipoDemo &t, const QString &esquemas,
                    const std::function<QString(PGresult *, int)> &assina) {
  // The statements lock their rows with FOR UPDATE, so this has to run inside the caller's
  // transaction for the locks to last until the documents are stored. They also skip rows whose
  // XML already has a signature, so a second run signs only what is new.
  const Resultado r = Executa(admin, t.Consulta);
  // The result is already held in full by the client, so the updates inside the loop do not change
  // which rows it visits.
  for (int i = 0; i < PQntuples(r.get()); ++i) {
    const TNotaDemo d = Autorizado(t, r.get(), i, assina(r.get(), i), esquemas);
    // The id goes back as the text it was read as, and the server converts it to the column's
    // type.
    Executa(admin, t.Grava, {d.NfeProc.toUtf8(), PQgetvalue(r.get(), i, 0)});
  }
  return PQntuples(r.get());
}

}  // namespace

// Serves both the company's own CT-e and the received ones; the caller's choices arrive through
// the sender's fields and Fatura. The references below point into c, so nothing is copied.
QString Tx2Conhecimento(const TConhecimentoDemo &c) {
  const QString &chave = c.Chave, &uf = c.DestinatarioUF, &ufEmitente = c.EmitenteUF, &doc = c.DestinatarioDoc;
  QString cidade, cidadeEmitente;
  const QString municipio = Municipio(uf, cidade), municipioEmitente = Municipio(ufEmitente, cidadeEmitente);
  // One test on RemetenteCnpj decides all three values, so the sender is wholly the issuer or
  // wholly the party given, never a mixture of the two.
  const QString remetente = c.RemetenteCnpj.isEmpty() ? c.EmitenteCnpj : c.RemetenteCnpj;
  const QString ieRemetente = c.RemetenteCnpj.isEmpty() ? c.EmitenteIE : c.RemetenteIE;
  const QString nomeRemetente = c.RemetenteCnpj.isEmpty() ? c.EmitenteNome : c.RemetenteNome;
  // As in Tx2, the coded fields are cut from the access key. The journey runs from the issuer's
  // town to the recipient's, and the same comparison of states picks the CFOP: GO to GO gives
  // 5353, GO to SP gives 6353. The freight is both the price and the tax base, so 500.00 of
  // freight carries 60.00 of ICMS; the text 12.00 and the 1200 passed to Percentual must change
  // together.
  QStringList t{
      "incluirenviCTe", "idLote=1", "versao=4.00", "salvarenviCTe", "Formato=tx2", "incluirCTe",
      "versao_2=4.00", "id_3=CTe" + chave, "cUF_5=" + chave.left(2), "cCT_6=" + chave.mid(35, 8),
      QString("CFOP_7=") + (uf == ufEmitente ? "5353" : "6353"), "natOp_8=PRESTACAO DE SERVICO DE TRANSPORTE",
      "mod_10=57", "serie_11=" + QString::number(chave.mid(22, 3).toInt()), "nCT_12=" + c.Numero, "dhEmi_13=" + c.Emissao,
      "tpImp_14=1", "tpEmis_15=" + chave.mid(34, 1), "cDV_16=" + chave.right(1), "tpAmb_17=2", "tpCTE_18=0",
      "procEmi_19=0", "verProc_20=KOVRA 1.0", "cMunEnv_672=" + municipioEmitente, "xMunEnv_673=" + cidadeEmitente,
      "UFEnv_674=" + ufEmitente, "modal_25=01", "tpServ_26=0", "cMunIni_27=" + municipioEmitente,
      "xMunIni_28=" + cidadeEmitente, "UFIni_29=" + ufEmitente, "cMunFim_30=" + municipio, "xMunFim_31=" + cidade,
      "UFFim_32=" + uf, "retira_33=1", "indIEToma_1406=1", "toma_36=0",
      "cnpj_95=" + c.EmitenteCnpj, "ie_96=" + c.EmitenteIE, "xNome_97=" + c.EmitenteNome, "xLgr_100=" + c.Logradouro,
      "nro_101=" + c.NumeroEndereco, "xBairro_103=" + c.Bairro, "cMun_104=" + municipioEmitente,
      "xMun_105=" + cidadeEmitente, "cep_106=" + c.Cep, "uf_107=" + ufEmitente, "CRT_1573=3",
      "cnpj_112=" + remetente, "ie_114=" + ieRemetente, "xNome_115=" + nomeRemetente, "xLgr_119=" + c.Logradouro,
      "nro_120=" + c.NumeroEndereco, "xBairro_122=" + c.Bairro, "cMun_123=" + municipioEmitente,
      "xMun_124=" + cidadeEmitente, "CEP_125=" + c.Cep, "uf_126=" + ufEmitente, "cPais_127=1058", "xPais_128=BRASIL",
      (doc.size() == 11 ? "cpf_200=" : "cnpj_199=") + doc, "xNome_202=" + c.DestinatarioNome, "xLgr_206=AVENIDA CENTRAL",
      "nro_207=100", "xBairro_209=CENTRO", "cMun_210=" + municipio, "xMun_211=" + cidade, "uf_213=" + uf,
      "vTPrest_228=" + Valor(c.Frete), "vRec_229=" + Valor(c.Frete), "cst_609=00", "vBC_610=" + Valor(c.Frete),
      "pICMS_611=12.00", "vICMS_612=" + Valor(Percentual(c.Frete, 1200)), "vCarga_671=" + Valor(c.ValorCarga),
      "proPred_271=CARNE BOVINA CONGELADA", "versaoModal_636=4.00"};
  // The invoice takes the CT-e's own number and bills the whole freight, with no discount and no
  // instalments.
  if (c.Fatura) t << "nfat_637=" + c.Numero << "vOrig_638=" + Valor(c.Frete) << "vLiq_640=" + Valor(c.Frete);
  // The linked NF-e, the price component and the cargo quantity follow as blocks of their own
  // after the main one is closed. There is a single component, so its value has to equal the price
  // of the service given above.
  t << QStringList{"rntrc_305=12345678", "salvarCTe",
      "incluirInfNFe", "chave_156=" + c.ChaveNFe, "salvarInfNFe",
      "incluirComp", "xNome_231=FRETE PESO", "vComp_232=" + Valor(c.Frete), "salvarComp",
      "incluirinfQ", "cUnid_274=01", "tpMed_275=PESO BRUTO", "qCarga_276=1000.0000", "salvarinfQ"};
  return t.join("\r\n");
}

// Pure text assembly: it neither signs nor validates. The values are inserted without XML
// escaping, so they must contain no markup characters; assinado must come without an XML
// declaration, because one is written in front of it here.
QString ProcAutorizado(const QString &tipo, const QString &versao, const QString &chave, const QString &assinado,
                       const QString &recebimento, const QString &protocolo) {
  // The element and the namespace both derive from tipo in lower case, so NFe gives nfeProc and
  // CTe gives cteProc. The protocol's tags use tipo as given, which makes its capitals matter.
  const QString proc = tipo.toLower() + "Proc";
  // Each name begins with the article that completes the reason text after its final d:
  // "Autorizado o uso d" plus "o CT-e" reads "Autorizado o uso do CT-e".
  const QString nome = tipo == "CTe" ? "o CT-e" : tipo == "MDFe" ? "o MDF-e" : "a NF-e";
  // The protocol repeats the first digest found in the signed document, which ties it to that
  // exact content. It therefore has to be built after signing; a document without a digest would
  // give an empty digVal.
  const QString prot =
      "<prot" + tipo + " versao=\"" + versao + "\"><infProt><tpAmb>2</tpAmb><verAplic>KOVRA-SANDBOX</verAplic><ch" + tipo +
      ">" + chave + "</ch" + tipo + "><dhRecbto>" + recebimento + "</dhRecbto><nProt>" + protocolo + "</nProt><digVal>" +
      Entre(assinado, "<DigestValue>", "</DigestValue>") + "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso d" +
      nome + "</xMotivo></infProt></prot" + tipo + ">";
  // Only the header goes through arg. The signed document is joined on afterwards, so a percent
  // sign followed by a digit inside it cannot be taken for a placeholder.
  return QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1 xmlns=\"http://www.portalfiscal.inf.br/%2\" versao=\"%3\">")
             .arg(proc, tipo.toLower(), versao) +
         assinado + prot + "</" + proc + ">";
}

int AssinaNotasDemo(PGconn *admin, const QString &certificado, const QString &senha, const QString &esquemas,
                    const QString &configNfce) {
  TspdNFe nfe;
  TspdNFCe nfce;
  TspdCTe cte;
  // the NFC-e's QR code and its token (the CSC) come from the NFC-e component's settings
  nfce.LoadConfig(configNfce);
  // The three components are set up alike through their common base. This comes after the NFC-e
  // settings are loaded, so the directory, certificate and password passed in are set last.
  for (TspdFiscalComponent *c : std::initializer_list<TspdFiscalComponent *>{&nfe, &nfce, &cte}) {
    c->SetDiretorioEsquemas(esquemas);
    c->SetCaminhoCertificado(certificado);
    c->SetSenhaCertificado(senha);
  }
  int feitas = 0;
  // Notes, CT-e and the final registration share one transaction: either all of them are stored or
  // none is. It also keeps the row locks taken by the two statements until the end.
  Executa(admin, "BEGIN");
  try {
    // Column 20 is the model: 65 goes to the NFC-e component and the rest to the NF-e one. Both
    // are used through TspdNFe, so the steps of converting and signing are the same.
    feitas += GravaDocumentos(admin, NotaDemo, esquemas, [&](PGresult *r, int i) {
      TspdNFe &componente = QByteArray(PQgetvalue(r, i, 20)) == "65" ? nfce : nfe;
      return componente.AssinarNota(componente.ConverterLoteParaXml(Tx2(r, i)));
    });
    feitas += GravaDocumentos(admin, ConhecimentoDemo, esquemas,
                              [&](PGresult *r, int i) { return cte.AssinarCT(cte.GerarXMLporTX(Tx2CTe(r, i))); });
    // what the administrator wrote is the authority's: the documents stay authorised
    Executa(admin, "SELECT kovra.registra_documentos_autorizados()");
    Executa(admin, "COMMIT");
  } catch (...) {
    // The rollback calls PQexec directly because Executa could throw here and replace the error
    // that matters. Its result is discarded, and the original exception then goes on to the
    // caller.
    PQclear(PQexec(admin, "ROLLBACK"));
    throw;
  }
  // Counts notes and CT-e together, and only those signed in this run, so a repeated run with
  // nothing new returns 0.
  return feitas;
}

// Rebuilds the records from the stored XML rather than from signing, so it also finds the notes of
// earlier runs. A row whose XML lacks a signature or a protocol is passed over in silence.
std::vector<TNotaDemo> NotasDemoAutorizadas(PGconn *admin) {
  const Resultado r = Executa(admin, R"(
SELECT chave_acesso, CASE situacao WHEN 'C' THEN '101' ELSE '100' END, numero_protocolo, arquivo_nfe, id_nota_fiscal
  FROM kovra_nfe.nota_fiscal
 WHERE id_nota_fiscal BETWEEN 80000 AND 80999 AND modelo::text IN ('55', '65') AND situacao IN ('A', 'C')
   AND arquivo_nfe LIKE '%<Signature%' AND arquivo_nfe LIKE '%</protNFe>%'
 ORDER BY id_nota_fiscal)");
  std::vector<TNotaDemo> notas;
  for (int i = 0; i < PQntuples(r.get()); ++i) {
    const QString xml = QString::fromUtf8(PQgetvalue(r.get(), i, 3));
    // Entre drops the markers it searched for, so the start and end of the protocol element are
    // put back around what it returns; the version attribute is part of the text between them.
    // Documento is not given, and GravaSementeAutoridade then writes no document for these notes.
    notas.push_back({QString::fromUtf8(PQgetvalue(r.get(), i, 0)), QString::fromUtf8(PQgetvalue(r.get(), i, 1)),
                     QString::fromUtf8(PQgetvalue(r.get(), i, 2)), Entre(xml, "<dhRecbto>", "</dhRecbto>"),
                     "<protNFe" + Entre(xml, "<protNFe", "</protNFe>") + "</protNFe>", xml});
    // the letters the note's rows say the authority registered
    const Resultado cartas = Executa(admin, R"(
SELECT sequencial_evento::text, texto_correcao, numero_protocolo,
       to_char(data_registro_evento, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00'
  FROM kovra_nfe.nota_fiscal_cce
 WHERE id_nota_fiscal = $1 AND numero_protocolo IS NOT NULL
 ORDER BY sequencial_evento)", {QByteArray(PQgetvalue(r.get(), i, 4))});
    // The four texts are sequence, correction, protocol and time of registration.
    // GravaSementeAutoridade reads them by these positions.
    for (int j = 0; j < PQntuples(cartas.get()); ++j)
      notas.back().Cartas.append({QString::fromUtf8(PQgetvalue(cartas.get(), j, 0)),
                                  QString::fromUtf8(PQgetvalue(cartas.get(), j, 1)),
                                  QString::fromUtf8(PQgetvalue(cartas.get(), j, 2)),
                                  QString::fromUtf8(PQgetvalue(cartas.get(), j, 3))});
  }
  return notas;
}

// Writes one JSON object with the notes under their access keys, so if a key occurs twice the
// later note replaces the earlier one.
void GravaSementeAutoridade(const std::vector<TNotaDemo> &notas, const QString &arquivo) {
  QJsonObject semente;
  for (const TNotaDemo &n : notas) {
    QJsonObject nota{{"state", n.Estado}, {"protocol", n.Protocolo}, {"received", n.Recebimento}, {"protXml", n.ProtNFe}};
    // The document, the manifests and the letters are written only when there are some; a reader
    // of the file must accept that these members may be missing.
    if (!n.Documento.isEmpty()) nota["document"] = n.Documento;
    QJsonArray manifestos;
    for (const auto &[tipo, protocolo] : n.Manifestos)
      manifestos.append(QJsonObject{{"type", tipo}, {"protocol", protocolo}});
    if (!manifestos.isEmpty()) nota["manifests"] = manifestos;
    QJsonArray cartas;
    // The value function returns an empty string for a position that is not there, so a shorter
    // list gives empty members instead of failing.
    for (const QStringList &c : n.Cartas)
      cartas.append(QJsonObject{{"sequence", c.value(0)}, {"text", c.value(1)}, {"protocol", c.value(2)},
                                {"registered", c.value(3)}});
    if (!cartas.isEmpty()) nota["letters"] = cartas;
    semente[n.Chave] = nota;
  }
  // QSaveFile writes to a temporary file and puts it in place only at commit, so a failure part of
  // the way leaves an earlier file as it was.
  QSaveFile f(arquivo);
  const std::string erro = ("notas de demonstração: " + arquivo + " não pôde ser gravado").toStdString();
  if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error(erro);
  // The result of write needs no check of its own: QSaveFile remembers a write error and commit
  // then returns false.
  f.write(QJsonDocument(QJsonObject{{"notes", semente}}).toJson());
  if (!f.commit()) throw std::runtime_error(erro);
}

// Takes four fixed notes of company 2, and only while they are authorised with a key and a
// protocol; one that does not qualify is simply absent from the list. The server builds each
// note's letters as a JSON array in a single column, which avoids a second statement for each
// note.
void GravaSementeGerenciador(PGconn *admin, const QString &arquivo) {
  std::unique_ptr<PGresult, void (*)(PGresult *)> r(
      PQexec(admin, "SELECT n.numero::text, n.chave_acesso, n.numero_protocolo,"
                    "  (SELECT json_agg(json_build_object('sequencia', c.sequencial_evento::text, 'correcao',"
                    "          c.texto_correcao, 'protocolo', c.numero_protocolo, 'dataHora',"
                    "          to_char(c.data_registro_evento, 'YYYY-MM-DD\"T\"HH24:MI:SS') || '-03:00')"
                    "          ORDER BY c.sequencial_evento)::text"
                    "     FROM kovra_nfe.nota_fiscal_cce c"
                    "    WHERE c.id_nota_fiscal = n.id_nota_fiscal AND c.numero_protocolo IS NOT NULL)"
                    " FROM kovra_nfe.nota_fiscal n"
                    " WHERE n.codigo_empresa = 2 AND n.id_nota_fiscal IN (27300, 27301, 80101, 80103) AND n.situacao = 'A'"
                    "   AND n.chave_acesso IS NOT NULL AND n.numero_protocolo IS NOT NULL ORDER BY n.id_nota_fiscal"),
      PQclear);
  if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
    throw std::runtime_error(std::string("notas de demonstração: ") + PQresultErrorMessage(r.get()));
  QJsonArray notas;
  for (int i = 0; i < PQntuples(r.get()); ++i) {
    // Number, key and protocol are all written as JSON strings, so no digits or leading zeros are
    // lost.
    QJsonObject nota{{"numero", PQgetvalue(r.get(), i, 0)}, {"chave", PQgetvalue(r.get(), i, 1)},
                     {"protocolo", PQgetvalue(r.get(), i, 2)}};
    // the correction letters the manager registered for the note
    if (!PQgetisnull(r.get(), i, 3)) nota["cartas"] = QJsonDocument::fromJson(PQgetvalue(r.get(), i, 3)).array();
    // The list keeps the order of the note ids that the statement asked for.
    notas.append(nota);
  }
  QSaveFile f(arquivo);
  const std::string erro = ("notas de demonstração: " + arquivo + " não pôde ser gravado").toStdString();
  if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error(erro);
  f.write(QJsonDocument(QJsonObject{{"nfe", notas}}).toJson());
  if (!f.commit()) throw std::runtime_error(erro);
}

namespace {

// Creates the folder with any missing parents and replaces a file of the same name. The result of
// mkpath is not looked at, since a folder that could not be made shows up as a failure to open the
// file.
void GravaNaPasta(const QString &pasta, const QString &nome, const QString &xml) {
  QDir().mkpath(pasta);
  QSaveFile f(QDir(pasta).filePath(nome));
  // The tests run in order and stop at the first failure, so commit is reached only after a
  // complete write.
  if (!f.open(QIODevice::WriteOnly) || f.write(xml.toUtf8()) < 0 || !f.commit())
    throw std::runtime_error(("notas de demonstração: " + f.fileName() + " não pôde ser gravado").toStdString());
}

}  // namespace

void GravaXmlDestinatario(const std::vector<TNotaDemo> &notas, const QString &pasta) {
  // The access key makes each file name unique to its note, so writing the same notes again
  // replaces their files instead of adding more.
  for (const TNotaDemo &n : notas) GravaNaPasta(pasta, n.Chave + "-nfe.xml", n.NfeProc);
}

void GravaConhecimentosDemo(PGconn *admin, const QString &pasta) {
  // Only an authorised CT-e whose stored XML has both a signature and a protocol is exported.
  const Resultado r = Executa(admin, R"(
SELECT chave_acesso, arquivo_cte FROM kovra_fis.cte
 WHERE id_cte BETWEEN 80000 AND 80999 AND situacao = 'A' AND arquivo_cte LIKE '%<Signature%'
   AND arquivo_cte LIKE '%</protCTe>%'
 ORDER BY id_cte)");
  for (int i = 0; i < PQntuples(r.get()); ++i)
    GravaNaPasta(pasta, QString::fromUtf8(PQgetvalue(r.get(), i, 0)) + "-cte.xml",
                 QString::fromUtf8(PQgetvalue(r.get(), i, 1)));
}

namespace {

// The list rows of the demo's received documents, from the demo's suppliers (the first one its
// own carrier too), in the columns of Tx2 (NF-e) and of Tx2CTe (CT-e: its recipient the company,
// its cargo the company's first listed note), then the company's registration, the row's state
// and whether its XML came down.
const char *const NotasRecebidas = R"(
SELECT m.id_mdeconsultaretorno, m.chave, m.situacao_nfe, m.nnf,
       '152' || to_char(m.dhemi, 'YY') || lpad(m.id_mdeconsultaretorno::text, 10, '0'),
       to_char(m.dhemi, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00',
       to_char(m.dhemi + 1.0/1440, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00',
       round(m.valor_total * 100)::bigint, coalesce(f.razao_social, 'AGROPECUARIA SERRA AZUL LTDA'),
       coalesce(f.fantasia, 'SERRA AZUL'), '104455667',
       e.razao_social, regexp_replace(e.cnpj, '\D', '', 'g'), coalesce(e.uf, 'GO'), '', 'GO', 'RODOVIA GO-174',
       'KM 12', 'ZONA RURAL', '75901970', '55', regexp_replace(coalesce(e.inscricao_estadual, ''), '\D', '', 'g'),
       m.situacao_nfe, m.xml_download
  FROM kovra_fis.mde_consultaretorno m
  JOIN kovra_fis.empresa e ON e.codigo_empresa = m.codigo_empresa
  -- the issuer named as the demo entity of the key's CNPJ
  LEFT JOIN LATERAL (SELECT n.razao_social, n.fantasia FROM kovra_ven.entidade n
                      WHERE regexp_replace(n.cpf_cnpj, '\D', '', 'g') = substr(m.chave, 7, 14)
                      ORDER BY n.id_entidade LIMIT 1) f ON true
 WHERE (m.id_mdeconsultaretorno BETWEEN 101000 AND 101999 OR m.id_mdeconsultaretorno BETWEEN 110000 AND 110999
        OR m.id_mdeconsultaretorno BETWEEN 111000 AND 111999)
   AND m.tipo_consulta = 'NFE' AND m.situacao_nfe IN ('AUTORIZADA', 'CANCELADA') AND length(m.chave) = 44
 ORDER BY m.id_mdeconsultaretorno)";
// Columns 0 to 18 follow Conhecimentos; then come the company's registration, the state, the
// download mark and whether the freight is billed, which holds for ids 111000 to 111999. The
// protocol has 15 digits: 352, the year's two and the id padded to ten. The cargo is put at 50
// times the freight: for 100.00 the factor 5000 gives 500000 cents, or 5000.00.
const char *const ConhecimentosRecebidos = R"(
SELECT m.id_mdeconsultaretorno, m.chave, m.nnf,
       '352' || to_char(m.dhemi, 'YY') || lpad(m.id_mdeconsultaretorno::text, 10, '0'),
       to_char(m.dhemi, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00',
       to_char(m.dhemi + 1.0/1440, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00',
       round(m.valor_total * 100)::bigint, round(m.valor_total * 5000)::bigint,
       (SELECT min(n.chave) FROM kovra_fis.mde_consultaretorno n
         WHERE n.id_mdeconsultaretorno BETWEEN 101000 AND 101999 AND n.tipo_consulta = 'NFE'
           AND n.codigo_empresa = m.codigo_empresa),
       coalesce(f.razao_social, 'AGROPECUARIA SERRA AZUL LTDA'), '104455667', e.razao_social,
       regexp_replace(e.cnpj, '\D', '', 'g'), coalesce(e.uf, 'GO'), 'GO', 'RODOVIA GO-174', 'KM 12', 'ZONA RURAL',
       '75901970', regexp_replace(coalesce(e.inscricao_estadual, ''), '\D', '', 'g'), m.situacao_nfe, m.xml_download,
       m.id_mdeconsultaretorno BETWEEN 111000 AND 111999
  FROM kovra_fis.mde_consultaretorno m
  JOIN kovra_fis.empresa e ON e.codigo_empresa = m.codigo_empresa
  LEFT JOIN LATERAL (SELECT n.razao_social FROM kovra_ven.entidade n
                      WHERE regexp_replace(n.cpf_cnpj, '\D', '', 'g') = substr(m.chave, 7, 14)
                      ORDER BY n.id_entidade LIMIT 1) f ON true
 WHERE (m.id_mdeconsultaretorno BETWEEN 101000 AND 101999 OR m.id_mdeconsultaretorno BETWEEN 111000 AND 111999)
   AND m.tipo_consulta = 'CTE'
   AND m.situacao_nfe IN ('AUTORIZADA', 'CANCELADA') AND length(m.chave) = 44
 ORDER BY m.id_mdeconsultaretorno)";

// The events the desk recorded for a key (the manifest run records only those the authority
// accepted), by the authority's event type, with the protocol its reply carried.
const char *const ManifestosRegistrados = R"(
SELECT CASE codigo_evento WHEN '1' THEN '210200' WHEN '2' THEN '210210' WHEN '3' THEN '210220'
                          WHEN '4' THEN '210240' WHEN 'X' THEN '610110' ELSE '610111' END,
       coalesce(substring(webservice_retorno FROM '<nProt>([0-9]+)</nProt>'), '')
  FROM kovra_nfe.historico_manifesto
 WHERE chave_acesso = $1 AND codigo_evento IN ('1', '2', '3', '4', 'X', 'CX')
 ORDER BY id_historico_manifesto)";

// The notes of a supplier still on the layout 3.10: the branch's loaded by hand, and the list
// rows 111000-111999 the plant fetches by key.
bool NoLeiaute310(const QByteArray &id) { return id == "101022" || (id.toInt() >= 111000 && id.toInt() <= 111999); }

// The supplier's note whose XML bills nothing: it is paid by its category's plan.
bool SemCobranca(const QByteArray &id) { return id == "101006"; }

// The distributor's CT-e that its older system still issues in the layout 2.00.
bool EmitidoNoLeiaute200(const QByteArray &id) { return id == "111014"; }

// A CT-e 4.00 written in the layout 2.00: its version, and the taker under 2.00's name, signed
// again.
QString ConhecimentoNoLeiaute200(const QString &cte400, const TA1Certificate &certificado) {
  QString t = cte400;
  // The captured group keeps the tag up to the attribute, so only the version of infCte changes.
  // Other version attributes, such as that of the transport mode, stay at 4.00.
  t.replace(QRegularExpression("(<infCte[^>]*versao=)\"4.00\""), "\\1\"2.00\"");
  // The pattern's dot does not match a line break, so the taker's element has to stand on one line
  // to be renamed.
  t.replace(QRegularExpression("<toma3>(.*)</toma3>"), "<toma03>\\1</toma03>");
  // Signing comes last because the digest covers everything in infCte; an edit after it would make
  // the signature invalid.
  return QString::fromUtf8(SignXml(t.toUtf8(), "infCte", certificado));
}

// The company takes the carrier's service: it stands as the sender (the taker of toma 0).
QString Tx2CTeRecebido(PGresult *r, int i) {
  auto v = [r, i](int c) { return QString::fromUtf8(PQgetvalue(r, i, c)); };
  TConhecimentoDemo c = ConhecimentoDaLinha(r, i);
  // The company already stands as the recipient in columns 11 and 12; the same name and CNPJ are
  // used again for the sender, with the registration from column 19.
  c.RemetenteCnpj = v(12);
  c.RemetenteIE = v(19);
  c.RemetenteNome = v(11);
  // PostgreSQL returns a boolean as the text t or f.
  c.Fatura = v(22) == "t";
  return Tx2Conhecimento(c);
}

}  // namespace

// Unlike GravaDocumentos, this has no filter for rows already done: each run signs all the listed
// documents again and returns them all, while the inserts and updates below leave XML that is
// already stored untouched.
std::vector<TNotaDemo> AssinaDocumentosRecebidos(PGconn *admin, const QString &certificado, const QString &senha,
                                                 const QString &esquemas) {
  TspdNFe nfe;
  TspdCTe cte;
  for (TspdFiscalComponent *c : std::initializer_list<TspdFiscalComponent *>{&nfe, &cte}) {
    c->SetDiretorioEsquemas(esquemas);
    c->SetCaminhoCertificado(certificado);
    c->SetSenhaCertificado(senha);
  }
  // The components hold the certificate for their own signing; this separate copy is for SignXml,
  // which signs again the documents rewritten in an older layout.
  const auto a1 = TA1Certificate::Load(certificado, senha);
  std::vector<TNotaDemo> feitos;
  Executa(admin, "BEGIN");
  try {
    for (const TTipoDemo *t : {&NotaDemo, &ConhecimentoDemo}) {
      const bool ehCte = t == &ConhecimentoDemo;
      // Uses the statements for received documents in place of the Consulta of the kind; the rest
      // of t still applies because the leading columns agree.
      const Resultado r = Executa(admin, ehCte ? ConhecimentosRecebidos : NotasRecebidas);
      // The state and the download mark come after the columns the TX2 builders read, and those
      // end at different places: 22 and 23 for a note, 20 and 21 for a CT-e.
      const int situacao = ehCte ? 20 : 22, baixado = ehCte ? 21 : 23;
      for (int i = 0; i < PQntuples(r.get()); ++i) {
        const QByteArray linha = PQgetvalue(r.get(), i, 0);
        // A received note is billed in two instalments unless SemCobranca names its row; a CT-e's
        // billing is decided by its statement.
        QString assinado = ehCte ? cte.AssinarCT(cte.GerarXMLporTX(Tx2CTeRecebido(r.get(), i)))
                                 : nfe.AssinarNota(nfe.ConverterLoteParaXml(Tx2(r.get(), i, !SemCobranca(linha))));
        // A document of an older layout is first made and signed as 4.00, because that is what the
        // builders produce, and is then rewritten and signed again.
        const bool antiga = ehCte ? EmitidoNoLeiaute200(linha) : NoLeiaute310(linha);
        if (antiga)
          assinado = ehCte ? ConhecimentoNoLeiaute200(assinado, *a1)
                           : QString::fromUtf8(NotaNoLeiaute310(assinado.toUtf8(), *a1));
        // The version passed here goes into the proc's header and also decides how Autorizado
        // validates: the 4.00 proc schema, the 3.10 note alone, or no validation for a CT-e 2.00.
        TNotaDemo d = Autorizado(*t, r.get(), i, assinado, esquemas, QString::fromUtf8(PQgetvalue(r.get(), i, situacao)),
                                 !antiga ? "4.00" : ehCte ? "2.00" : "3.10");
        // The manifests are looked up by access key, as the history is not tied to the list row's
        // id.
        const Resultado m = Executa(admin, ManifestosRegistrados, {d.Chave.toUtf8()});
        for (int j = 0; j < PQntuples(m.get()); ++j)
          d.Manifestos.append({QString::fromUtf8(PQgetvalue(m.get(), j, 0)), QString::fromUtf8(PQgetvalue(m.get(), j, 1))});
        feitos.push_back(d);
        const QByteArray id = PQgetvalue(r.get(), i, 0), xml = d.NfeProc.toUtf8(), chave = d.Chave.toUtf8();
        // what came down (or was loaded by hand) is kept as the desk stored it
        if (QByteArray(PQgetvalue(r.get(), i, baixado)) == "S")
          Executa(admin,
                  "INSERT INTO kovra_fis.mde_xmlnfe (id_xmlnfe, chave, arquivo_xml, id_mdeconsultaretorno, tipo_consulta)"
                  " VALUES ($1, $2, $3, $1, $4) ON CONFLICT (chave) DO NOTHING",
                  {id, chave, xml, ehCte ? "CTE" : "NFE"});
        // Fills in the CT-e's XML wherever these tables mention its key and have none yet. A table
        // name cannot be a parameter, so it is joined into the text from the two constants here;
        // the XML and the key are still passed as parameters.
        if (ehCte)
          for (const char *tabela : {"kovra_ven.item_multicte", "kovra_ven.multicte_complementar"})
            Executa(admin, (QString("UPDATE ") + tabela +
                            " SET cte_xml = $1 WHERE cte_chave_acesso = $2 AND cte_xml IS NULL")
                               .toUtf8()
                               .constData(),
                    {xml, chave});
      }
    }
    Executa(admin, "COMMIT");
  } catch (...) {
    // Calls PQexec directly so that a failed rollback cannot hide the first error. The documents
    // collected so far are lost with the exception, so a caller never receives records whose rows
    // were undone.
    PQclear(PQexec(admin, "ROLLBACK"));
    throw;
  }
  return feitos;
}

void GravaConhecimentosAnteriores(const std::vector<TNotaDemo> &documentos, const QString &pasta) {
  // Recognises a 2.00 document by the exact header that ProcAutorizado writes, so a change there
  // in spacing or attribute order would make this select nothing.
  for (const TNotaDemo &d : documentos)
    if (d.NfeProc.contains("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\">"))
      GravaNaPasta(pasta, d.Chave + "-cte.xml", d.NfeProc);
}

// Accepts a bare note or one already in its proc: the replacements for the proc and the protocol
// do nothing when those elements are absent. It works on text and expects the compact form without
// spaces between elements.
QByteArray NotaNoLeiaute310(const QByteArray &nfe400, const TA1Certificate &certificado) {
  QString t = QString::fromUtf8(nfe400);
  t.replace(QRegularExpression("(<infNFe[^>]*versao=)\"4.00\""), "\\1\"3.10\"");
  t.replace("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">",
            "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"3.10\">");
  t.replace("<protNFe versao=\"4.00\">", "<protNFe versao=\"3.10\">");
  // Layout 3.10 has the payment indicator right after the nature of the operation and has no
  // intermediary indicator, so one is inserted and the other removed.
  t.replace("</natOp>", "</natOp><indPag>1</indPag>").replace("<indIntermed>0</indIntermed>", "");
  t.replace("<cEAN>SEM GTIN</cEAN>", "<cEAN></cEAN>").replace("<cEANTrib>SEM GTIN</cEANTrib>", "<cEANTrib></cEANTrib>");
  // The closing tag must repeat the captured name, so vFCP does not match the start of vFCPST.
  // Only elements holding plain text are removed, never one with children.
  t.remove(QRegularExpression("<(vFCP|vFCPST|vFCPSTRet|vIPIDevol|pST|vICMSSubstituto)>[^<]*</\\1>"));
  // The zero discount goes only where the net value follows it directly, as in the invoice block;
  // the vDesc among the note's totals stays.
  t.remove(QRegularExpression("<infRespTec>.*</infRespTec>")).replace("<vDesc>0.00</vDesc><vLiq>", "<vLiq>");
  // In 3.10 the payment has no inner detPag. The amount is kept and the means becomes 99; the
  // pattern fits only a payment with a single detPag that holds just the means and the amount.
  t.replace(QRegularExpression("<pag><detPag><tPag>[^<]*</tPag><vPag>([^<]*)</vPag></detPag></pag>"),
            "<pag><tPag>99</tPag><vPag>\\1</vPag></pag>");
  // The signature must come after all the edits, since it covers the content of infNFe.
  return SignXml(t.toUtf8(), "infNFe", certificado);
}
