/*
 * Sends the XML of a CT-e, or of its cancellation, to the insurer's web service and turns the
 * reply into a TXMLAverbacao. AverbaCTes walks a selection and calls EnviaAverbacaoCTe for each
 * row, which reads the settings with LeConfiguracaoAverbacao, sends the document and has
 * LeRetornoAverbacao parse the answer. The result's tipoRetorno then decides what is logged and
 * whether it is stored. Storing and logging are callbacks of the caller.
 * SelecionaCTeAverbacaoPendente prepares a selection through key list 1, and CriaBotaoAverbacao
 * adds the button that starts the work.
 */
#include "U_AverbacaoSeguro.h"
#include "ComCtrls.h"
#include "DBTables.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "U_KOVRA.h"
#include "U_AverbacaoSeguroATM.h"
#include "XMLDoc.h"

#include <QRegularExpression>

// Just the first matching insurance row, the one with the lowest id_cte_seguro, is used. A row
// found sets retorno to 1 or 0, depending on whether the insurer uses the web service. If none
// matches, the record goes back with its initial values.
TEnvioAverbacao LeConfiguracaoAverbacao(double idCte) {
  TEnvioAverbacao envio;
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(
      "select c.arquivo_cte, c.xml_cancelamento, g.utiliza_web_service, g.codigo_atm, g.usuario_web_service,"
      " kovra.segredo('kovra_fis.seguradora.senha_web_service', g.id_seguradora) senha_web_service from kovra_fis.cte c"
      " join kovra_fis.cte_seguro s on s.id_cte = c.id_cte"
      " join kovra_fis.seguradora g on g.id_seguradora = s.id_seguradora"
      " where c.id_cte = :id_cte and c.tipo_cte = 0 and s.responsavel_seguro = 4"
      " and nvl(s.situacao_averbacao, 'P') <> 'C' order by s.id_cte_seguro");
  q.ParamByName("id_cte")->SetAsFloat(idCte);
  q.Open();
  if (q.IsEmpty()) return envio;
  envio.utilizaWebService = q.FieldByName("utiliza_web_service")->AsInteger() == 1;
  envio.usuario = q.FieldByName("usuario_web_service")->AsString();
  envio.senha = q.FieldByName("senha_web_service")->AsString();
  envio.codAtm = q.FieldByName("codigo_atm")->AsString();
  envio.xmlCte = q.FieldByName("arquivo_cte")->AsString();
  envio.xmlCteCancel = q.FieldByName("xml_cancelamento")->AsString();
  envio.retorno = envio.utilizaWebService ? 1 : 0;
  return envio;
}

namespace {

// Finds the first child element with this name, ignoring case. If there is none the result is an
// empty node, which itself has no children, so Texto can go on down a broken path without a test
// at each step.
pugi::xml_node Filho(pugi::xml_node pai, const char *nome) {
  for (pugi::xml_node n : pai.children())
    if (n.type() == pugi::node_element && QString::fromUtf8(n.name()).compare(nome, Qt::CaseInsensitive) == 0) return n;
  return {};
}

// Follows the path one level at a time from pai; a missing level gives an empty string and no
// error.
QString Texto(pugi::xml_node pai, std::initializer_list<const char *> caminho) {
  pugi::xml_node n = pai;
  for (const char *nome : caminho) n = Filho(n, nome);
  return n ? XMLText(n) : QString();
}

}  // namespace

TXMLAverbacao LeRetornoAverbacao(const QString &retorno) {
  TXMLAverbacao r;
  const QString maiusculo = retorno.toUpper();
  // The kind is decided on the raw text, before parsing. AVERBADO wins over TESTE, and a reply
  // with neither tag counts as an error.
  r.tipoRetorno = maiusculo.contains("<AVERBADO>") ? trAverbado
                  : maiusculo.contains("<TESTE>")  ? trTeste
                                                   : trErroAverbacao;
  r.XML = retorno;
  // The text is already decoded: a declaration naming another character set would mislead the parser.
  QString texto = retorno.trimmed();
  texto.remove(QRegularExpression("^<\\?xml[^>]*\\?>"));
  const auto doc = LoadXMLDocument(texto.toUtf8(), "retorno da averbação");
  // The group must be a direct child of the root element. If it is absent, the fields read from it
  // below simply stay empty.
  const pugi::xml_node tipo =
      Filho(doc->document_element(), r.tipoRetorno == trAverbado ? "AVERBADO" : r.tipoRetorno == trTeste ? "TESTE" : "ERRO");
  r.NumDoc = Texto(tipo, {"NUMDOC"});
  r.SerieDoc = Texto(tipo, {"SERIEDOC"});
  r.FilialDoc = Texto(tipo, {"FILIALDOC"});
  r.CNPJEmissor = Texto(tipo, {"CNPJEMISSOR"});
  if (r.tipoRetorno != trErroAverbacao) {
    r.DataAverbacao = Texto(tipo, {"PROTOCOLO", "DATA"});
    r.HoraAverbacao = Texto(tipo, {"PROTOCOLO", "HORA"});
    r.ProtocoloAverbacao = Texto(tipo, {"PROTOCOLO", "PROTOCOLONUMERO"});
    return r;
  }
  r.CodigoErro = Texto(tipo, {"ERRODETALHE", "CODIGO"});
  r.ValorEnviado = Texto(tipo, {"ERRODETALHE", "VALORENVIADO"});
  r.ValorEsperado = Texto(tipo, {"ERRODETALHE", "VALORESPERADO"});
  r.Limite = Texto(tipo, {"ERRODETALHE", "LIMITE"});
  r.DescCompletaErro = Texto(tipo, {"ERRODETALHE", "DESCCOMPLETA"});
  // Code 001 turns the error into trAverbado, with the protocol read from inside ERRODETALHE,
  // where this kind of reply carries it. CodigoErro and the description stay filled, so callers
  // must go by tipoRetorno.
  if (r.CodigoErro.trimmed() == "001") {
    // Endorsed before: the earlier protocol stands.
    r.DataAverbacao = Texto(tipo, {"ERRODETALHE", "PROTOCOLO", "DATA"});
    r.HoraAverbacao = Texto(tipo, {"ERRODETALHE", "PROTOCOLO", "HORA"});
    r.ProtocoloAverbacao = Texto(tipo, {"ERRODETALHE", "PROTOCOLO", "PROTOCOLONUMERO"});
    r.tipoRetorno = trAverbado;
  }
  return r;
}

// With modo 1 the cancellation XML is sent, with any other value the CT-e itself. Without the web
// service nothing is sent, and the result tells a missing insurer (retorno -1) from one that does
// not use the service.
TXMLAverbacao EnviaAverbacaoCTe(int modo, double idCte) {
  const TEnvioAverbacao envio = LeConfiguracaoAverbacao(idCte);
  TXMLAverbacao r;
  if (!envio.utilizaWebService) {
    r.tipoRetorno = envio.retorno == -1 ? trNaoPossuiSeguradora : trNaoUtilizaWebService;
    return r;
  }
  auto servico = RetornaServicoAverbacao(false, QString(), nullptr);
  const QString resposta =
      servico->averbaCTe20(envio.usuario, envio.senha, envio.codAtm, modo == 1 ? envio.xmlCteCancel : envio.xmlCte);
  return LeRetornoAverbacao(resposta);
}

// The order matters: key list 1 is emptied, then filled from Pendentes, and only then is
// Selecionados reopened, so that a query reading the list sees just these ids. The list must not
// be reused until Selecionados has been read.
TQuery *SelecionaCTeAverbacaoPendente(TQuery *Pendentes, TQuery *Selecionados) {
  LimpaClausulaIn(1);
  Pendentes->Close();
  Pendentes->Open();
  for (; !Pendentes->Eof(); Pendentes->Next()) InsereClausulaIn(1, Pendentes->FieldByName("id_cte")->AsFloat());
  Selecionados->Close();
  Selecionados->Open();
  return Selecionados;
}

// Sends the rows one after another. An exception from the sending, from Grava or from Log leaves
// the loop, so the rows after it are not sent. Grava runs before the result is logged, so a
// success message appears only once storing has returned.
void AverbaCTes(TQuery *Selecao,
                const std::function<void(const TXMLAverbacao &, bool cancelamento, double idCte)> &Grava,
                const std::function<void(const QString &, TColor)> &Log) {
  for (Selecao->First(); !Selecao->Eof(); Selecao->Next()) {
    const bool cancelamento = Selecao->FieldByName("situacao")->AsString() == "C";
    const double idCte = Selecao->FieldByName("id_cte")->AsFloat();
    const TXMLAverbacao r = EnviaAverbacaoCTe(cancelamento ? 1 : 0, idCte);
    QString texto;
    TColor cor = clGreen;
    switch (r.tipoRetorno) {
    case trAverbado:
      texto = "Averbação Seguro. CTe " + r.NumDoc + " " + (cancelamento ? "Cancelamento Averbação" : "Averbado") +
              " com Sucesso! Protocolo Averbação: " + r.ProtocoloAverbacao;
      break;
    case trErroAverbacao:
      cor = clRed;
      // The number comes from the selection here, because an error reply may lack NUMDOC and leave
      // r.NumDoc empty.
      texto = "Averbação Seguro. CTe " + Selecao->FieldByName("numero_documento")->AsString() +
              ". Erro: " + r.CodigoErro + " | " + r.DescCompletaErro;
      break;
    case trTeste:
      texto =
          "Averbação Seguro. CTe " + r.NumDoc + " Averbado com Sucesso! Protocolo Averbação: " + r.ProtocoloAverbacao;
      break;
    case trNaoUtilizaWebService:
    case trNaoPossuiSeguradora:
      // This continues the loop over the CT-es, not the switch, so such a document is neither
      // stored nor logged.
      continue;
    }
    Log("", cor == clRed ? clRed : clBlack);
    Grava(r, cancelamento, idCte);
    Log(texto, cor);
  }
}

// The button gets a panel of its own, docked at the top of the tab and named "pnl" plus Nome. Nome
// must therefore be unique on the form in both shapes.
TButton *CriaBotaoAverbacao(TForm *Form, TTabSheet *Aba, const QString &Nome,
                            const std::function<void(TComponent *)> &Clica) {
  auto *painel = CreateControl<TPanel>(Form, Aba, "pnl" + Nome);
  painel->SetAlign(alTop);
  painel->SetHeight(30);
  auto *b = CreateControl<TButton>(Form, painel, Nome);
  b->SetCaption("Averbar Seguro");
  b->SetBounds(4, 3, 110, 24);
  b->OnClick = Clica;
  return b;
}
