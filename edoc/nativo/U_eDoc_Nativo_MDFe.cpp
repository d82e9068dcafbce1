// The MDF-e side of the component manager: the writers of a manifest's situation and the
// result lines of its replies.
#include "DBTables.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_eDoc_CTeComum.h"
#include "U_eDoc_Nativo.h"

namespace {

// Binds the id for statements that have no other parameter. The id is captured by value, so the
// returned function stays valid after this one has ended.
std::function<void(TQuery &)> SoMDFe(double idMdfe) {
  return [idMdfe](TQuery &q) { q.ParamByName("id_mdfe")->SetAsFloat(idMdfe); };
}

}  // namespace

double TF_eDoc_Nativo::retornaNumeroLoteMDFe() { return RetornaProximoSequencial("kovra_fis.sq_mdfe_numero_lote"); }

// Three writes in a fixed order: emission form, numeric code, access key. The key function
// receives just the id and so works from what is stored, which means the earlier values must be in
// place first.
void TF_eDoc_Nativo::setarFormaEmissaoMDFe(TMDFe &mdfe, int forma, const QString &motivo) {
  // The case expressions have no else, so form 1 clears the contingency date and reason, while
  // form 2 stores the server's date and the given text.
  gravaDocumento("Problemas ao setar a forma de Emissão do MDFe! ",
                 // The manifest's contingency is code 2: its date and reason are kept as for any other.
                 "update kovra_fis.mdfe set forma_emissao = :forma,"
                 " contingencia_data = case when :forma <> 1 then sysdate end,"
                 " contingencia_justificativa = case when :forma <> 1 then :motivo end where id_mdfe = :id_mdfe",
                 [&](TQuery &q) {
                   q.ParamByName("forma")->SetAsInteger(forma);
                   q.ParamByName("motivo")->SetAsString(motivo);
                   q.ParamByName("id_mdfe")->SetAsFloat(mdfe.id_mdfe);
                 });
  // The key carries the emission form: it is built again with the new one, around a random
  // numeric code drawn once.
  gravaDocumento("Problemas ao setar a forma de Emissão do MDFe! ",
                 "update kovra_fis.mdfe set codigo_numerico = nvl(codigo_numerico,"
                 " kovra.codigo_numerico_chave(numero_mdfe)) where id_mdfe = :id_mdfe",
                 SoMDFe(mdfe.id_mdfe));
  // If the function returns null, nvl keeps the key already stored instead of blanking it.
  gravaDocumento("Problemas ao setar a forma de Emissão do MDFe! ",
                 "update kovra_fis.mdfe set chave_acesso = nvl(kovra_fis.chave_acesso_mdfe(id_mdfe), chave_acesso)"
                 " where id_mdfe = :id_mdfe",
                 SoMDFe(mdfe.id_mdfe));
  // Any form other than 1 becomes CONTINGENCIA, the exact text that exibirRetornoMDFe compares
  // against.
  mdfe.descricaoFormaEmissao = forma == 1 ? "NORMAL" : "CONTINGENCIA";
}

bool TF_eDoc_Nativo::validaUF(const QString &uf) { return UFValida(uf); }

// Also records the database user who is sending the manifest.
void TF_eDoc_Nativo::setarSituacaoMDFeProcessamento(double idMdfe) {
  gravaDocumento("Problemas ao setar a MDFe em processamento",
                 "update kovra_fis.mdfe set situacao = 'P', usuario_transmissao = trim(user) where id_mdfe = :id_mdfe",
                 SoMDFe(idMdfe));
}

// The date arrives as text and must be day/month/year with a 24-hour time, or to_date raises an
// error. The id comes from the result itself, so id_documento has to be filled beforehand.
void TF_eDoc_Nativo::setarSituacaoMDFeAutorizado(const TRetornoManager &resultado) {
  gravaDocumento("Problemas ao setar a MDFe para Autorizada",
                 "update kovra_fis.mdfe set situacao = 'A', data_autorizacao = to_date(:data, 'dd/MM/YYYY HH24:MI:ss'),"
                 " numero_protocolo = :protocolo where id_mdfe = :id_mdfe",
                 [&](TQuery &q) {
                   q.ParamByName("data")->SetAsString(resultado.dataAutorizacao);
                   q.ParamByName("protocolo")->SetAsString(resultado.protocolo);
                   q.ParamByName("id_mdfe")->SetAsFloat(resultado.id_documento);
                 });
}

// Writes the letter alone: nothing else of the reply is stored for a denied manifest.
void TF_eDoc_Nativo::setarSituacaoMDFeDenegado(double idMdfe) {
  gravaDocumento({}, "update kovra_fis.mdfe set situacao = 'G' where id_mdfe = :id_mdfe", SoMDFe(idMdfe));
}

// Besides reopening the manifest, this puts the emission form back to 1, the normal one.
void TF_eDoc_Nativo::setarSituacaoMDFeDigitacao(double idMdfe) {
  gravaDocumento("Problemas ao setar a MDFe em digitação",
                 "update kovra_fis.mdfe set situacao = 'D', forma_emissao = 1 where id_mdfe = :id_mdfe", SoMDFe(idMdfe));
}

void TF_eDoc_Nativo::setarSituacaoMDFeEncerrado(const TRetornoManager &resultado) {
  // Repeats the test made by atualizaSituacaoMDFe, so a direct call with another result changes
  // nothing.
  if (resultado.situacao != "E") return;
  // Closing has its own date and protocol columns, so the authorization protocol stays as it was.
  gravaDocumento("Problemas ao setar a MDFe para Encerrada",
                 "update kovra_fis.mdfe set situacao = 'E',"
                 " data_encerramento = to_date(:data_encerramento, 'dd/MM/YYYY HH24:MI:ss'),"
                 " numero_protocolo_encerramento = :numero_protocolo, usuario_encerramento = user"
                 " where id_mdfe = :id_mdfe",
                 [&](TQuery &q) {
                   q.ParamByName("data_encerramento")->SetAsString(resultado.dataEncerramento);
                   q.ParamByName("numero_protocolo")->SetAsString(resultado.protocoloEncerramento);
                   q.ParamByName("id_mdfe")->SetAsFloat(resultado.id_documento);
                 });
}

// The first parameter has no name because the key is not used; the row is found by id.
void TF_eDoc_Nativo::setarSituacaoMDFeCancelado(const QString &, const QStringList &xml, const QString &dataCancelamento,
                                                double idMdfe) {
  // Replication mode is switched on just for this update and switched off on both ways out; the
  // handler then raises again, so the error is not lost. Oracle treats an empty string as null, so
  // with no XML lines nvl keeps the cancellation XML already stored.
  gravaDocumento("Problemas ao setar a MDFe Cancelado",
                 "begin kovra.pkg_rpl.enable_replication_mode;"
                 " update kovra_fis.mdfe set situacao = 'C', usuario_cancelamento = user,"
                 " xml_cancelamento = nvl(:xml, xml_cancelamento),"
                 " data_cancelamento = to_date(:data, 'DD/MM/YYYY HH24:MI:SS') where id_mdfe = :id_mdfe;"
                 " kovra.pkg_rpl.disable_replication_mode;"
                 " exception when others then kovra.pkg_rpl.disable_replication_mode; raise; end;",
                 [&](TQuery &q) {
                   q.ParamByName("xml")->SetAsString(xml.join("\n"));
                   q.ParamByName("data")->SetAsString(dataCancelamento);
                   q.ParamByName("id_mdfe")->SetAsFloat(idMdfe);
                 });
}

void TF_eDoc_Nativo::gravarXMLMDFe(double idMdfe, const QStringList &xml) {
  // An empty list returns early, which keeps a reply without XML from overwriting the stored one.
  if (xml.isEmpty()) return;
  gravaDocumento("Problemas ao setar o XML no MDFe!",
                 "update kovra_fis.mdfe set arquivo_mdfe = :xml where id_mdfe = :id_mdfe", [&](TQuery &q) {
                   q.ParamByName("xml")->SetAsString(xml.join("\n"));
                   q.ParamByName("id_mdfe")->SetAsFloat(idMdfe);
                 });
}

// Chooses the writer by the situation letter. 'D' reopens the manifest only when digitacao is
// true; with false, and for letters not listed, the stored situation is left untouched.
void TF_eDoc_Nativo::atualizaSituacaoMDFe(const TRetornoManager &resultado, bool digitacao) {
  const QString &letra = resultado.situacao;
  const double id = resultado.id_documento;
  if (letra == "E")
    setarSituacaoMDFeEncerrado(resultado);
  else if (letra == "A")
    setarSituacaoMDFeAutorizado(resultado);
  else if (letra == "G")
    setarSituacaoMDFeDenegado(id);
  else if (letra == "C")
    setarSituacaoMDFeCancelado(resultado.chaveAcesso, resultado.XML, resultado.dataCancelamento, id);
  else if (letra == "P")
    setarSituacaoMDFeProcessamento(id);
  else if (letra == "D" && digitacao)
    setarSituacaoMDFeDigitacao(id);
}

// Chooses the wording and colour of the result line: green for accepted states, red for 'D', 'G'
// and a normal 'P', black for any letter not listed.
void TF_eDoc_Nativo::exibirRetornoMDFe(const TRetornoManager &resultado) {
  const QString &letra = resultado.situacao;
  const QString inicio = "MDFe: " + resultado.numero_documento + " : Resultado: ";
  const QString codigo = inicio + resultado.codigoRetorno.trimmed() + "  " + resultado.descricaoRetorno;
  // Must be tested before the plain 'P' below. A 'P' issued as CONTINGENCIA is shown in green
  // without its return code, while a 'P' issued as NORMAL falls through to red with the code.
  if (letra == "C" || (letra == "P" && resultado.descricaoFormaEmissao == "CONTINGENCIA"))
    exibirLog(inicio + resultado.descricaoRetorno, clGreen);
  else if (letra == "P" || letra == "D" || letra == "G")
    exibirLog(codigo, clRed);
  else if (letra == "A" || letra == "E")
    exibirLog(codigo, clGreen);
  else
    exibirLog(codigo, clBlack);
}
