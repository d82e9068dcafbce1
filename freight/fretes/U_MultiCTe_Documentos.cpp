// "Resolve": the NF-e files handed over and linked, the CT-e and MDF-e of the cargo brought
// back, each new authorised CT-e put in the recipient-manifest list and imported unattended;
// "Cancela" and its query; "Visualizar" and "Imprimir" of the stored PDFs.
#include "U_MultiCTe.h"
#include "SysConst.h"
#include "U_MultiCTeMotivoCancelamento.h"

#include <Dialogs.h>
#include <Forms.h>
#include <SupplierDocument.h>
#include <spdNFe.h>
#include <SysUtils.h>

#include "CTe.h"
#include "Cargas.h"
#include "MDFe.h"
#include "NFe.h"
#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Mapeamento.h"
#include "U_Nota_Entrada_Novo.h"
#include "U_RegraImpostoEntrada.h"

#include <QDir>
#include <QFile>
#include <pugixml.hpp>

namespace WS = ::Dominio::ObjetosDeValor::WebService::Carga;
namespace ENFe = ::Dominio::ObjetosDeValor::Embarcador::NFe;
namespace EE = ::Dominio::ObjetosDeValor::Embarcador::Enumeradores;
namespace DE = ::Dominio::Enumeradores;

namespace {

// Reduces the service's CT-e status to the one letter kept in CTE_SITUACAO. "A" has a consequence:
// the import loop of "Resolve" takes in a CT-e with that letter and passes over the rest. A status
// not listed becomes "P", so a new value of the enumeration is stored but not imported.
QString SituacaoCTe(EE::SituacaoCTeSefaz s) {
  switch (s) {
  case EE::SituacaoCTeSefaz::Autorizada: return "A";
  case EE::SituacaoCTeSefaz::Cancelada:
  case EE::SituacaoCTeSefaz::Inutilizada:
  case EE::SituacaoCTeSefaz::AnuladoGerencialmente: return "C";
  case EE::SituacaoCTeSefaz::Denegada: return "G";
  case EE::SituacaoCTeSefaz::Rejeitada:
  case EE::SituacaoCTeSefaz::Anulado: return "R";
  case EE::SituacaoCTeSefaz::Enviada: return "T";
  case EE::SituacaoCTeSefaz::EmDigitacao: return "I";
  default: return "P";
  }
}

// The letter for MDFE_SITUACAO, with its own table: a closed MDF-e still counts as "A", and a
// rejected one shares "D" with one being typed, where a rejected CT-e gets "R". The two functions
// are therefore not interchangeable.
QString SituacaoMDFe(DE::StatusMDFe s) {
  switch (s) {
  case DE::StatusMDFe::Autorizado:
  case DE::StatusMDFe::Encerrado: return "A";
  case DE::StatusMDFe::Cancelado: return "C";
  case DE::StatusMDFe::EmDigitacao:
  case DE::StatusMDFe::Rejeicao: return "D";
  default: return "P";
  }
}

// A date and time of the service in the module's format; a text it cannot read fails.
QDateTime DataServico(const QString &texto) {
  // The whole text must match a format, so the order runs from the longest to the shortest:
  // "05/03/2024 14:30" fails the first for want of seconds and is read by the second. A date alone
  // gives midnight. An empty text matches none and ends in the exception.
  for (const char *formato : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy"}) {
    const QDateTime d = QDateTime::fromString(texto.trimmed(), formato);
    if (d.isValid()) return d;
  }
  throw Exception(SysConst::InvalidDateTime(texto));
}

// The module's own Exception carries its text as a QString; other exceptions only have what(),
// which is read as UTF-8. Catching std::exception and passing it here covers both.
QString Msg(const std::exception &e) {
  if (auto *x = dynamic_cast<const Exception *>(&e)) return x->Message();
  return QString::fromUtf8(e.what());
}

// SOAP 1.2 is switched on in two places, the converter that writes the envelope and the web node
// that sends it, and the two must agree. The same pointer comes back, so the call can wrap the
// service's factory directly.
template <class I> std::shared_ptr<I> Soap12(std::shared_ptr<I> servico) {
  servico->RIO().ConverterOptions.soSOAP12 = true;
  servico->RIO().HTTPWebNode.UseSOAP12 = true;
  return servico;
}

// A reply page is stored whole or not at all.
void NaTransacao(TDatabase *db, const std::function<void()> &grava) {
  // Commit stands inside the try, so a commit that fails is rolled back as well. The exception
  // goes on to the caller, which must not take the page as stored.
  db->StartTransaction();
  try {
    grava();
    db->Commit();
  } catch (...) {
    db->Rollback();
    throw;
  }
}

// The retrieval ends with the locate in every case.
struct LocalizaAoFim {
  // Declared at the top of a retrieval, so its destructor runs last, after the transaction has
  // been committed or rolled back and also when the service call throws. An exception of the
  // locate is swallowed here because one leaving a destructor would end the program.
  TF_MultiCTe *t;
  ~LocalizaAoFim() {
    try {
      t->B_LocalizaClick(t);
    } catch (...) {
    }
  }
};

// Builds the message of a success log entry: code 200 with an empty message gives "200 -
// Integração realizada com sucesso!", and a message from the service takes the place of that
// default.
QString Sucesso(int codigo, const QString &mensagem) {
  return QString::number(codigo) + " - " + (mensagem.isEmpty() ? QString("Integração realizada com sucesso!") : mensagem);
}

}  // namespace

// ---- NF-e hand-over and link

std::unique_ptr<ENFe::TokenNF> TF_MultiCTe::EnviaArquivoXMLNFe(double Pedido, double IdNotaFiscal) {
  // Hands over one invoice's XML and returns the token that IntegraNotaFiscal needs to link it to
  // its order. An invoice without a stored file throws before the service is called, and a reply
  // without a token is refused by ConfereRetorno.
  auto nota = NovaConsulta("SELECT ARQUIVO_NFE, NUMERO NUMERO_DOCUMENTO FROM KOVRA_NFE.NOTA_FISCAL\n"
                           "WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL",
                           {{"ID_NOTA_FISCAL", IdNotaFiscal}});
  nota->Open();
  const QString numero = nota->FieldByName("NUMERO_DOCUMENTO")->AsString();
  if (nota->FieldByName("ARQUIVO_NFE")->IsNull())
    throw Exception("Não encontrado o Arquivo XML para a NFe: " + numero);
  // the text as UTF-16 code units, low byte first, without a byte-order mark
  const QString texto = nota->FieldByName("ARQUIVO_NFE")->AsString();
  // Two bytes per code unit, hence the size times 2: "<" goes out as 3C 00. QByteArray copies the
  // data, so the buffer does not depend on texto afterwards.
  const QByteArray arquivo(reinterpret_cast<const char *>(texto.utf16()), texto.size() * 2);
  auto servico = Soap12(GetINFe(false, RetornaEnderecoServico(1), CriaHTTPRIO()));
  const auto retorno = servico->EnviarArquivoXMLNFe(arquivo);
  const QString chave = FloatToStr(IdNotaFiscal);
  const QString identificador = "EnviarArquivoXMLNFe: Romaneio(" + Romaneio() + ") Nota Fiscal(" + numero + ")";
  // The check comes before the token is built, so an empty Objeto never reaches the link step.
  ConfereRetorno("EnviarArquivoXMLNFe", retorno->CodigoMensagem(), retorno->Mensagem(),
                 retorno->Objeto_Specified() && !retorno->Objeto().isEmpty(), chave, identificador);
  auto token = std::make_unique<ENFe::TokenNF>();
  token->SetToken(retorno->Objeto());
  token->SetTipoNotaFiscalIntegrada(EE::TipoNotaFiscalIntegrada::Faturamento);
  // A reply with code 500 that got through the check still yields its token for the link, but
  // writes no success entry and leaves TOKEN_NF as it was.
  if (retorno->CodigoMensagem() == 500) return token;
  GravaLogIntegracaoMultiCTE("EnviarArquivoXMLNFe", chave, FXMLResponse, FXMLRequest, false,
                             Sucesso(retorno->CodigoMensagem(), retorno->Mensagem()), identificador);
  exibirLog("Envio do XML da NFe: " + numero + " realizado com sucesso!", clGreen);
  GravaItemMultiCTe(Pedido, {{"TOKEN_NF", retorno->Objeto()}});
  return token;
}

// Second half of the hand-over: ties the token to the order inside the cargo. ProtocoloCarga and
// ProtocoloPedido are two different numbers of the service, whereas Pedido is the local order
// number, used for the log key and the item row.
void TF_MultiCTe::IntegraNotaFiscal(int ProtocoloCarga, int ProtocoloPedido, const ENFe::TokenNF &Token, double Pedido) {
  WS::Protocolos protocolos;
  protocolos.SetprotocoloIntegracaoCarga(ProtocoloCarga);
  protocolos.SetprotocoloIntegracaoPedido(ProtocoloPedido);
  auto servico = Soap12(GetINFe(false, RetornaEnderecoServico(1), CriaHTTPRIO()));
  // The service's list takes non-const pointers, hence the cast. The list owns nothing: protocolos
  // lives on this stack and the token belongs to the caller, and both outlive the call.
  const auto retorno = servico->IntegrarNotasFiscais(&protocolos, {const_cast<ENFe::TokenNF *>(&Token)});
  const QString pedido = FloatToStr(Pedido);
  const QString identificador = "IntegrarNotasFiscais: Romaneio(" + Romaneio() + ") Pedido(" + pedido +
                                ") Protocolo Integracao (" + QString::number(ProtocoloPedido) + ")";
  // This reply carries no Objeto that is read here, so true is passed and the code alone decides.
  ConfereRetorno("IntegrarNotasFiscais", retorno->CodigoMensagem(), retorno->Mensagem(), true, pedido, identificador);
  GravaLogIntegracaoMultiCTE("IntegrarNotasFiscais", pedido, FXMLResponse, FXMLRequest, false,
                             Sucesso(retorno->CodigoMensagem(), retorno->Mensagem()), identificador);
  exibirLog("Token NFe integrado com sucesso!", clGreen);
  // Written last, after the service has confirmed the link. "Resolve" skips a note whose INTEGRADO
  // is not 0, so a failure at an earlier step leaves the note to be handed over again next time.
  GravaItemMultiCTe(Pedido, {{"INTEGRADO", 1}});
}

// ---- documents of the cargo

void TF_MultiCTe::BuscaCTesCarga() {
  // Must stay the first statement: from here on, each way out, including a refused reply, ends
  // with the locate.
  const LocalizaAoFim fim{this};
  exibirLog("Iniciando Busca de CTEs por Carga.", clBlack);
  exibirLog("", clBlack);
  const int protocolo = Q_Romaneio->FieldByName("PROTOCOLO_INTEGRACAO")->AsInteger();
  auto servico = Soap12(GetICTe(false, RetornaEnderecoServico(2), CriaHTTPRIO()));
  // One page is requested, from record 0 and with as many records as the load list has notes: 5
  // notes ask for up to 5 CT-e. Q_NotasFiscais must therefore be open at this point.
  const auto retorno =
      servico->BuscarCTesPorCarga(protocolo, EE::TipoDocumentoRetorno::Todos, 0, Q_NotasFiscais->RecordCount());
  const QString identificador =
      "BuscarCTesPorCarga: Romaneio(" + Romaneio() + ") Protocolo Integracao (" + QString::number(protocolo) + ")";
  ConfereRetorno("BuscarCTesPorCarga", retorno->CodigoMensagem(), retorno->Mensagem(), retorno->Objeto() != nullptr,
                 Romaneio(), identificador);
  // Emptied after the check, so a refused reply could still be logged in full, while the success
  // entry keeps the request but not the reply with its documents.
  FXMLResponse.clear();
  GravaLogIntegracaoMultiCTE("BuscarCTesPorCarga", Romaneio(), FXMLResponse, FXMLRequest, false,
                             Sucesso(retorno->CodigoMensagem(), retorno->Mensagem()), identificador);
  exibirLog("Busca de CTEs por Carga realizada com sucesso!", clGreen);
  exibirLog("", clBlack);
  const auto itens = retorno->Objeto()->Itens();
  // A negative count is raised to 0 before the cast, since -1 as size_t would be a huge number and
  // lift the limit. The loop then stops at the smaller of the two counts: 3 items with a total of
  // 2 store 2.
  const size_t total = size_t(std::max(0, retorno->Objeto()->NumeroTotalDeRegistro()));
  // One transaction for the page: if the third CT-e has a date that DataServico cannot read, the
  // first two are undone as well.
  NaTransacao(Q_Romaneio->Database(), [&] {
    for (size_t i = 0; i < itens.size() && i < total; ++i) {
      const auto *c = itens[i];
      const auto pedidos = c->ProtocolosDePedidos();
      if (pedidos.isEmpty()) continue;  // no order to store it on
      auto q = NovaConsulta(
          "UPDATE KOVRA_VEN.ITEM_MULTICTE SET CTE_NUMERO = :CTE_NUMERO, CTE_SERIE = :CTE_SERIE,\n"
          "  CTE_CHAVE_ACESSO = :CTE_CHAVE_ACESSO, CTE_DATA_EMISSAO = :CTE_DATA_EMISSAO, CTE_SITUACAO = :CTE_SITUACAO,\n"
          "  CTE_XML = :CTE_XML, CTE_PDF = :CTE_PDF\n"
          "WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO");
      q->ParamByName("CTE_NUMERO")->SetAsInteger(c->Numero());
      q->ParamByName("CTE_SERIE")->SetAsString(QString::number(c->Serie()));
      q->ParamByName("CTE_CHAVE_ACESSO")->SetAsString(c->Chave());
      // Only the day is kept: with a null QTime the QDateTime starts at midnight, so "05/03/2024
      // 14:30" is stored as 05/03/2024 00:00.
      q->ParamByName("CTE_DATA_EMISSAO")->SetAsDateTime(QDateTime(DataServico(c->DataEmissao()).date(), QTime()));
      q->ParamByName("CTE_SITUACAO")->SetAsString(SituacaoCTe(c->SituacaoCTeSefaz()));
      q->ParamByName("CTE_XML")->SetAsMemo(c->XML());
      // The PDF arrives as Base64 text and is stored as the decoded bytes, which SalvaPDFDocumento
      // later tests for the PDF signature.
      q->ParamByName("CTE_PDF")->SetAsBlob(QByteArray::fromBase64(c->PDF().toLatin1()));
      // Item rows are found by the protocol of the order, here the first one the CT-e lists, and
      // not by the protocol of the cargo held in the variable protocolo.
      q->ParamByName("PROTOCOLO_INTEGRACAO")->SetAsInteger(pedidos.first());
      q->ExecSQL();
    }
  });
}

// Follows the same steps as BuscaCTesCarga, but the result belongs to the cargo as a whole: it
// goes to ROMANEIO_MULTICTE and not to the item rows. Only the PDF is requested, so no XML is
// stored.
void TF_MultiCTe::BuscaMDFesCarga() {
  const LocalizaAoFim fim{this};
  exibirLog("Iniciando Busca de MDFes por Carga.", clBlack);
  exibirLog("", clBlack);
  const int protocolo = Q_Romaneio->FieldByName("PROTOCOLO_INTEGRACAO")->AsInteger();
  auto servico = Soap12(GetIMDFe(false, RetornaEnderecoServico(3), CriaHTTPRIO()));
  const auto retorno =
      servico->BuscarMDFesPorCarga(protocolo, EE::TipoDocumentoRetorno::PDF, 0, Q_NotasFiscais->RecordCount());
  const QString identificador =
      "BuscarMDFesPorCarga: Romaneio(" + Romaneio() + ") Protocolo Integracao (" + QString::number(protocolo) + ")";
  ConfereRetorno("BuscarMDFesPorCarga", retorno->CodigoMensagem(), retorno->Mensagem(), retorno->Objeto() != nullptr,
                 Romaneio(), identificador);
  // As with the CT-e, the reply is dropped from the success entry once the check has passed.
  FXMLResponse.clear();
  GravaLogIntegracaoMultiCTE("BuscarMDFesPorCarga", Romaneio(), FXMLResponse, FXMLRequest, false,
                             Sucesso(retorno->CodigoMensagem(), retorno->Mensagem()), identificador);
  exibirLog("Busca de MDFes por Carga realizada com sucesso!", clGreen);
  exibirLog("", clBlack);
  const auto itens = retorno->Objeto()->Itens();
  const size_t total = size_t(std::max(0, retorno->Objeto()->NumeroTotalDeRegistro()));
  NaTransacao(Q_Romaneio->Database(), [&] {
    for (size_t i = 0; i < itens.size() && i < total; ++i) {
      const auto *m = itens[i];
      auto q = NovaConsulta(
          "UPDATE KOVRA_VEN.ROMANEIO_MULTICTE SET MDFE_NUMERO = :MDFE_NUMERO, MDFE_SERIE = :MDFE_SERIE,\n"
          "  MDFE_CHAVE_ACESSO = :MDFE_CHAVE_ACESSO, MDFE_DATA_EMISSAO = :MDFE_DATA_EMISSAO,\n"
          "  MDFE_SITUACAO = :MDFE_SITUACAO, MDFE_PDF = :MDFE_PDF\n"
          "WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO");
      q->ParamByName("MDFE_NUMERO")->SetAsInteger(m->Numero());
      q->ParamByName("MDFE_SERIE")->SetAsString(QString::number(m->Serie()));
      q->ParamByName("MDFE_CHAVE_ACESSO")->SetAsString(m->Chave());
      q->ParamByName("MDFE_DATA_EMISSAO")->SetAsDateTime(QDateTime(DataServico(m->DataEmissao()).date(), QTime()));
      q->ParamByName("MDFE_SITUACAO")->SetAsString(SituacaoMDFe(m->StatusMDFe()));
      q->ParamByName("MDFE_PDF")->SetAsBlob(QByteArray::fromBase64(m->PDF().toLatin1()));
      // The protocol of the cargo, the same number the search was made with; in this table the
      // column PROTOCOLO_INTEGRACAO identifies the cargo, in ITEM_MULTICTE the order.
      q->ParamByName("PROTOCOLO_INTEGRACAO")->SetAsInteger(protocolo);
      q->ExecSQL();
    }
  });
}

// ---- resolve

QString TF_MultiCTe::ValidaParametrosImportacao() {
  if (!VerificaImpostoEntradaAutomatico())
    return "É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte";
  const QVariant inicio = RetornaInicioImpostoEntradaAutomatico();
  // Days are compared without the time, so a CT-e issued on the very day the tax rules took effect
  // is accepted.
  if (Q_NotasFiscais->FieldByName("CTE_DATA_EMISSAO")->AsDateTime().date() < inicio.toDateTime().date())
    return "Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático";
  Q_ParametroMultiCte->Close();
  Q_ParametroMultiCte->ParamByName("CODIGO_EMPRESA")->SetAsFloat(Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat());
  Q_ParametroMultiCte->Open();
  // A company without a parameter row gets category 0 and is refused just below, so the later
  // field reads always have a row. The category is set again on each call, and one from another
  // company does not linger.
  id_categoria_MultiCTe = Q_ParametroMultiCte->IsEmpty() ? 0 : Q_ParametroMultiCte->FieldByName("MULTICTE_CATEGORIA")->AsFloat();
  const QString onde = "\rVerifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> ";
  if (id_categoria_MultiCTe == 0)
    return "Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!" + onde +
           "\"Categoria CTe\".";
  if (Q_ParametroMultiCte->FieldByName("MULTICTE_CONTA_CONTABIL")->AsFloat() == 0)
    return "Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!" + onde +
           "Distribuição Financeira -> \"Conta Contábil\".";
  // The cost object is required only when POSSUI_CENTRO_CUSTO is 1; otherwise a 0 there is
  // accepted.
  if (Q_ParametroMultiCte->FieldByName("POSSUI_CENTRO_CUSTO")->AsInteger() == 1 &&
      Q_ParametroMultiCte->FieldByName("MULTICTE_OBJETO_CUSTO")->AsFloat() == 0)
    return "Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!" + onde +
           "Distribuição Financeira -> \"Objeto de Custo\".";
  return {};
}

// Runs in two stages. The first exchanges data with the service and turns a failure into a log
// line; the second imports the authorised CT-e already in the notes' rows, and runs even if the
// first failed. The closing block then updates the cargo's situation.
void TF_MultiCTe::btnResolveNFeClick(TComponent *) {
  if (!btnResolveNFe->Enabled()) return;
  ExecutaAcao(
      [&] {
        try {
          // "E" means a cancellation was requested and is not yet decided. While that holds,
          // neither files nor documents are exchanged, and only the state of the cancellation is
          // asked for.
          if (Q_Romaneio->FieldByName("SITUACAO_CANCELAMENTO")->AsString() != "E") {
            // Reopened so that SITUACAO and INTEGRADO are the stored values of this moment; they
            // decide which notes are sent.
            Q_NotasFiscais->Close();
            Q_NotasFiscais->Open();
            for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
              const QString s = Q_NotasFiscais->FieldByName("SITUACAO")->AsString();
              // Sent are notes in situation "A" or "T" that are not linked yet. Repeating
              // "Resolve" therefore does not send a linked note again.
              if ((s != "A" && s != "T") || Q_NotasFiscais->FieldByName("INTEGRADO")->AsInteger() != 0) continue;
              // The row's values are copied before the first call, since both steps write to the
              // item row and the second still needs the protocols.
              const double pedido = Q_NotasFiscais->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
              const int carga = Q_NotasFiscais->FieldByName("PROTOCOLO_INTEGRACAO_CARGA")->AsInteger();
              const int ordem = Q_NotasFiscais->FieldByName("PROTOCOLO_INTEGRACAO")->AsInteger();
              // The token must exist before the link. If either step throws, the loop ends: the
              // remaining notes and both searches wait for the next "Resolve", while notes already
              // linked keep their mark.
              const auto token = EnviaArquivoXMLNFe(pedido, Q_NotasFiscais->FieldByName("ID_NOTA_FISCAL")->AsFloat());
              IntegraNotaFiscal(carga, ordem, *token, pedido);
            }
            // The searches come after the links. The CT-e page is committed on its own, so a
            // failing MDF-e search does not undo it.
            BuscaCTesCarga();
            BuscaMDFesCarga();
          } else {
            ConsultaCancelamentoCarga(Q_Romaneio->FieldByName("PROTOCOLO_INTEGRACAO")->AsInteger());
          }
        } catch (const std::exception &e) {
          exibirLog("", clBlack);
          exibirLog("Erro ao resolver a Carga. (\r\n" + Msg(e) + "\r\n)", clRed);
        }
        // the CT-e import, over the CT-e stored so far
        for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
          const QString s = Q_NotasFiscais->FieldByName("SITUACAO")->AsString();
          // Both documents must qualify: the note in "A" or "T", and its CT-e authorised, which
          // SituacaoCTe stores as "A".
          if ((s != "A" && s != "T") || Q_NotasFiscais->FieldByName("CTE_SITUACAO")->AsString() != "A") continue;
          const int protocolo = Q_NotasFiscais->FieldByName("PROTOCOLO_INTEGRACAO")->AsInteger();
          const QString chave = Q_NotasFiscais->FieldByName("CTE_CHAVE_ACESSO")->AsString();
          // Two nested blocks: the inner one reports a failed import to the clerk and records it.
          // The outer one catches what lies outside it, such as a failure of the lookup by key or
          // of the inner handler. Either way the loop goes on to the next CT-e.
          try {
            // A key already in the manifest list is passed over, which keeps a repeated "Resolve"
            // from importing the same CT-e twice.
            if (ExisteLinha("SELECT 1 FROM KOVRA_FIS.MDE_CONSULTARETORNO WHERE CHAVE = :CHAVE", {{"CHAVE", chave}}))
              continue;
            try {
              exibirLog("Iniciando importação da Nota Fiscal de Entrada.", clBlack);
              exibirLog("", clBlack);
              // An empty message is recorded before the attempt; the failure paths below record
              // theirs over the same protocol, that of the order.
              GravaLogErroMultiCTE(protocolo, "");
              const QString recusa = ValidaParametrosImportacao();
              if (!recusa.isEmpty()) {
                // the clerk sees the reason, not a silent end
                GravaLogErroMultiCTE(protocolo, recusa);
                exibirLog("Houveram inconsistências na importação da Nota Fiscal de Entrada.", clRed);
                exibirLog(recusa, clRed);
                exibirLog("", clBlack);
                // A refusal ends the whole loop, not just this CT-e. The ones after it have no
                // manifest row yet, so a later "Resolve" comes to them again.
                break;
              }
              // the manifest row only once the settings let the CT-e in: a later "Resolve" takes
              // in a CT-e refused for the settings, as they stand then
              NovaConsulta(
                  "INSERT INTO KOVRA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CHAVE, CODIGO_EMPRESA, DHEMI,\n"
                  "  TIPO_CONSULTA, SERIE, NNF, SITUACAO_NFE, VALOR_TOTAL, CNPJ_EMITENTE, NOME_EMITENTE,\n"
                  "  CIENCIAOPERACAO_CONFIRMADA, XML_DOWNLOAD, XML_EXPORTADO, ARQUIVO_XML_INVALIDO, CHAVE_IMPORTADAMANUAL,\n"
                  "  WEBSERVICE_RETORNO, DATA_HORA_CRIACAO)\n"
                  "VALUES (KOVRA_FIS.SQ_MDECONSULTARETORNO.NEXTVAL, :CHAVE, :CODIGO_EMPRESA, :DHEMI, 'CTE', :SERIE, :NNF,\n"
                  "  :SITUACAO_NFE, :VALOR_TOTAL, :CNPJ_EMITENTE, :NOME_EMITENTE, 'S', 'S', 'S', 0, 'N',\n"
                  "  'Inserção Multi Cte', SYSDATE)",
                  {{"CHAVE", chave},
                   {"CODIGO_EMPRESA", Q_NotasFiscais->FieldByName("CODIGO_EMPRESA")->AsFloat()},
                   {"DHEMI", Q_NotasFiscais->FieldByName("CTE_DATA_EMISSAO")->AsDateTime()},
                   {"SERIE", Q_NotasFiscais->FieldByName("CTE_SERIE")->AsString()},
                   {"NNF", Q_NotasFiscais->FieldByName("CTE_NUMERO")->AsString()},
                   {"SITUACAO_NFE", Q_NotasFiscais->FieldByName("CTE_SITUACAO")->AsString()},
                   {"VALOR_TOTAL", Q_NotasFiscais->FieldByName("VALOR_TOTAL")->AsFloat()},
                   {"CNPJ_EMITENTE", Q_Remetente->FieldByName("CNPJ_CPF")->AsString()},
                   {"NOME_EMITENTE", Q_Remetente->FieldByName("RAZAO_SOCIAL")->AsString()}})
                  ->ExecSQL();
              ImportaXmlMultiCTE(Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat(), chave,
                                 Q_NotasFiscais->FieldByName("NUMERO_DOCUMENTO")->AsString());
              exibirLog("Nota Fiscal de Entrada importada com sucesso.", clGreen);
              exibirLog("", clBlack);
            } catch (const std::exception &e) {
              GravaLogErroMultiCTE(protocolo, Msg(e));
              exibirLog("Houveram inconsistências na importação da Nota Fiscal de Entrada.", clRed);
              exibirLog("", clBlack);
            }
          } catch (const std::exception &e) {
            GravaLogErroMultiCTE(protocolo, Msg(e));
          }
        }
      },
      [&] { AtualizaSituacaoCarga(Q_Romaneio->FieldByName("PROTOCOLO_INTEGRACAO")->AsInteger()); });
}

// ---- the CT-e as an incoming invoice

QString TF_MultiCTe::RetornaVersaoXML(const QString &Texto, const QString &) {
  pugi::xml_document doc;
  // The first call's temporary lives until the end of the full expression, and load_buffer parses
  // a copy of its own, so the nodes stay valid afterwards.
  if (!doc.load_buffer(Texto.toUtf8().constData(), size_t(Texto.toUtf8().size())))
    throw Exception("XML do CTe inválido.");
  pugi::xml_node proc = doc.document_element();
  // The version is taken from the root element. Without the attribute pugixml returns an empty
  // text and not an error, and the import then takes the branch for versions other than 3.00 and
  // 4.00.
  return QString::fromUtf8(proc.attribute("versao").value());
}

// Brings one stored CT-e in through the incoming-invoice window without a clerk. It relies on the
// caller for two things: Q_NotasFiscais stands on the CT-e's row, and ValidaParametrosImportacao
// has just succeeded. Failures leave as exceptions, which the "Resolve" loop records.
void TF_MultiCTe::ImportaXmlMultiCTE(const QVariant &CodigoEmpresa, const QString &ChaveAcesso, const QString &) {
  Q_ParametrosEDoc->Close();
  Q_ParametrosEDoc->ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa.toDouble());
  Q_ParametrosEDoc->Open();
  const int protocolo = Q_NotasFiscais->FieldByName("PROTOCOLO_INTEGRACAO")->AsInteger();
  // Read from the table by item id rather than from the notes' dataset; a null or empty text
  // counts as a missing file.
  const QVariant texto = RetornaCampo("KOVRA_VEN.ITEM_MULTICTE", "CTE_XML", "ID_ITEM_MULTICTE", "",
                                      Q_NotasFiscais->FieldByName("ID_ITEM_MULTICTE")->AsFloat());
  if (texto.isNull() || texto.toString().isEmpty()) {
    // no file to import: a failure of the import, not its success
    const QString mensagem = "Erro ao importar XML do CTe: Chave de Acesso: " + ChaveAcesso + " não encontrada!";
    GravaLogErroMultiCTE(protocolo, mensagem);
    throw Exception(mensagem);
  }
  const QString versao = RetornaVersaoXML(texto.toString(), "CTE");
  const double empresa = CodigoEmpresa.toDouble();
  // the checked reader refuses what it would refuse a clerk
  TSupplierDocument documento;
  // Loading comes before the window is made and the global handler replaced, so a refused document
  // leaves nothing to restore. The reader's error is rethrown with its cause and the access key,
  // since the log is where the clerk learns which CT-e failed.
  try {
    documento = TSupplierDocument::Load(texto.toString().toUtf8(), ChaveAcesso,
                                        CriaComponenteNFe(int(empresa))->DocumentosFornecedores());
  } catch (const ESupplierDocumentError &e) {
    throw Exception("Erro ao importar XML: " + e.Cause() + " - Chave de Acesso: " + ChaveAcesso);
  }
  // Saves the application's exception handler when built and undoes the global changes when the
  // method ends, normally or by an exception. It must be declared before the window is made and
  // the handler is set. The pointer is tested because making the window can itself fail, and
  // cleared so that nobody uses the freed window.
  struct Restaura {
    decltype(Application->OnException) tratador = Application->OnException;
    ~Restaura() {
      Application->OnException = tratador;
      if (F_Nota_Entrada_Novo) F_Nota_Entrada_Novo->Free();
      F_Nota_Entrada_Novo = nullptr;
      vImportacaoAutomaticaMultiCTe = false;
    }
  } restaura;
  // created as the clerk's browser is (its OnCreate makes the header whose closing the import runs)
  F_Nota_Entrada_Novo = CreateForm<TF_Nota_Entrada_Novo>(this);
  // While the import runs, exceptions that reach the application go to NotificarErroMultiCTE, as
  // there is no clerk to answer a message. It is set before FormShow, so errors from showing the
  // window are covered too.
  Application->OnException = [this](TComponent *Sender, const Exception &E) { NotificarErroMultiCTE(Sender, E); };
  F_Nota_Entrada_Novo->FormShow(F_Nota_Entrada_Novo);
  // The same flag shapes the delivery and selects the mapping below, so the two cannot differ:
  // "3.00" and "4.00" give gmV3, while "2.00" or an empty version gives gmV2.
  const bool v3 = versao == "3.00" || versao == "4.00";
  const TEntregaMapeamento entrega = EntregaCTeMultiCTe(
      empresa, Q_ParametrosEDoc->FieldByName("UF")->AsString(), ChaveAcesso, documento,
      Q_NotasFiscais->FieldByName("CTE_DATA_EMISSAO")->AsDateTime(),
      DateTimeToQDateTime(RetornaDataHoraServidor()).date(), id_categoria_MultiCTe, Q_ParametroMultiCte, v3);
  // Raised only for the delivery itself, after everything that prepares it; Restaura lowers it
  // again even if the delivery throws.
  vImportacaoAutomaticaMultiCTe = true;
  EntregaMapeamento(v3 ? gmV3 : gmV2, entrega);
}

// ---- cancellation

void TF_MultiCTe::btnCancelaNFeClick(TComponent *) {
  if (!btnCancelaNFe->Enabled()) return;
  ExecutaAcao(
      [&] {
        const int protocolo = Q_Romaneio->FieldByName("PROTOCOLO_INTEGRACAO")->AsInteger();
        std::unique_ptr<TF_MultiCTeMotivoCancelamento> dialogo(new TF_MultiCTeMotivoCancelamento(this));
        if (dialogo->ShowModal() != mrOk) return;
        // The text is copied while the dialog still exists; the unique_ptr frees it at the end of
        // the action.
        const QString motivo = dialogo->edtMotivo->Text();
        try {
          SolicitaCancelamentoCarga(protocolo, motivo, RetornaUsuario());
        } catch (const std::exception &e) {
          exibirLog("", clBlack);
          exibirLog("Erro no cancelamento da Carga. (\r\n" + Msg(e) + "\r\n)", clRed);
        }
      },
      [&] { AtualizaSituacaoCarga(Q_Romaneio->FieldByName("PROTOCOLO_INTEGRACAO")->AsInteger()); });
}

// Requests the cancellation and then asks at once how it stands, since acceptance of the request
// is not yet the cancellation itself.
void TF_MultiCTe::SolicitaCancelamentoCarga(int Protocolo, const QString &Motivo, const QString &Usuario) {
  exibirLog("Iniciando o Cancelamento da Carga.", clBlack);
  auto servico = Soap12(GetICargas(false, RetornaEnderecoServico(0), CriaHTTPRIO()));
  const auto retorno = servico->SolicitarCancelamentoDaCarga(Protocolo, Motivo, Usuario);
  const QString identificador = "SolicitarCancelamentoDaCarga: Romaneio(" + Romaneio() + ") Protocolo Integracao (" +
                                QString::number(Protocolo) + ")";
  ConfereRetorno("SolicitarCancelamentoDaCarga", retorno->CodigoMensagem(), retorno->Mensagem(), true, Romaneio(),
                 identificador);
  GravaLogIntegracaoMultiCTE("SolicitarCancelamentoDaCarga", Romaneio(), FXMLResponse, FXMLRequest, false,
                             Sucesso(retorno->CodigoMensagem(), retorno->Mensagem()), identificador);
  exibirLog("Cancelamento de Carga realizada com sucesso!", clGreen);
  exibirLog("", clBlack);
  // Stored before the query on purpose: if the query fails, the row already says "E", and the next
  // "Resolve" asks for the outcome instead of fetching documents.
  GravaRomaneioMultiCTe({{"SITUACAO_CANCELAMENTO", "E"}});
  ConsultaCancelamentoCarga(Protocolo);
}

// Reached both right after a request and from "Resolve" while the row holds "E". It copies the
// service's view of the cancellation to the cargo row.
void TF_MultiCTe::ConsultaCancelamentoCarga(int Protocolo) {
  exibirLog("Iniciando a Consulta do Cancelamento da Carga.", clBlack);
  auto servico = Soap12(GetICargas(false, RetornaEnderecoServico(0), CriaHTTPRIO()));
  const auto retorno = servico->ConsultarDetalhesCancelamentoDaCarga(Protocolo);
  const QString identificador = "ConsultarDetalhesCancelamentoDaCarga: Romaneio(" + Romaneio() +
                                ") Protocolo Integracao (" + QString::number(Protocolo) + ")";
  ConfereRetorno("ConsultarDetalhesCancelamentoDaCarga", retorno->CodigoMensagem(), retorno->Mensagem(),
                 retorno->Objeto() != nullptr, Romaneio(), identificador);
  const auto *c = retorno->Objeto();
  QVariant data;
  // An empty date leaves the variant null, as a pending cancellation may have none. A date that
  // cannot be read throws here, before the success entry and before the row is touched.
  if (!c->DataCancelamento().trimmed().isEmpty()) data = DataServico(c->DataCancelamento());
  GravaLogIntegracaoMultiCTE("ConsultarDetalhesCancelamentoDaCarga", Romaneio(), FXMLResponse, FXMLRequest, false,
                             Sucesso(retorno->CodigoMensagem(), retorno->Mensagem()), identificador);
  exibirLog("Consulta do Cancelamento de Carga realizada com sucesso!", clGreen);
  exibirLog("", clBlack);
  // Starts from "E", so an answer that is neither cancelled nor rejected keeps the cargo pending
  // and the next "Resolve" asks again. "C" and "R" end that, and "Resolve" goes back to handing
  // over files and searching for documents.
  QString situacao = "E", rejeicao;
  switch (c->SituacaoCancelamento()) {
  case EE::RetornoSolicitacaoCancelamento::Cancelada: situacao = "C"; break;
  case EE::RetornoSolicitacaoCancelamento::CancelamentoRejeitado:
    situacao = "R";
    rejeicao = c->MotivoRejeicaoCancelamento();
    break;
  default: break;
  }
  GravaRomaneioMultiCTe({{"DATA_CANCELAMENTO", data},
                         {"USUARIO_CANCELAMENTO", c->UsuarioERP()},
                         {"MOTIVO_CANCELAMENTO", c->MotivoCancelamento()},
                         {"SITUACAO_CANCELAMENTO", situacao},
                         {"MOTIVO_REJEICAO_CANCELAMENTO", rejeicao}});
}

// ---- PDF output

int TF_MultiCTe::ContaCTesSelecionados() {
  int n = 0;
  for (int row = 0; row < viewNotas->RowCount(); ++row)
    if (viewNotas->RowValue(row, viewNotas->ColumnByFieldName("SEL")).toInt() == 1) ++n;
  return n;
}

// Writes one stored PDF to the temporary directory and returns its path. An empty path means there
// is nothing to use, either no row or no PDF, and the caller goes on; a missing library or a
// failed write throws.
QString TF_MultiCTe::SalvaPDFDocumento(double Id, bool CTe) {
  try {
    // If either library cannot be loaded, an installation is tried. Whatever goes wrong there is
    // replaced by one message telling the clerk whom to call.
    if (!VerificaDLLCarregavel("PDFSplitMerge.DLL") || !VerificaDLLCarregavel("pdfkit.dll")) InstalaPDFSplitMerge(false);
  } catch (...) {
    throw Exception("É necessário Registrar as Dlls PDFSplitMerge.DLL e pdfkit.dll! Por favor, contacte o Setor de T.I. ");
  }
  // Both queries give their columns the same names, ARQUIVO and NOME, so the rest serves either
  // document. The id is that of the item for a CT-e and that of the cargo row for an MDF-e.
  auto q = NovaConsulta(CTe ? "SELECT CTE_PDF ARQUIVO, 'CTe_' || CTE_NUMERO NOME FROM KOVRA_VEN.ITEM_MULTICTE\n"
                              "WHERE ID_ITEM_MULTICTE = :ID"
                            : "SELECT MDFE_PDF ARQUIVO, 'MDFe_' || MDFE_NUMERO NOME FROM KOVRA_VEN.ROMANEIO_MULTICTE\n"
                              "WHERE ID_ROMANEIO_MULTICTE = :ID",
                        {{"ID", Id}});
  q->Open();
  if (q->IsEmpty()) return {};
  const QByteArray pdf = q->FieldByName("ARQUIVO")->AsBytes();
  const QString nome = q->FieldByName("NOME")->AsString().trimmed() + ".PDF";
  // the merge takes only what is a PDF; what is not is named and left out
  if (!pdf.startsWith("%PDF")) {
    exibirLog("O arquivo " + nome + " não é um PDF e foi ignorado.", clRed);
    return {};
  }
  const QString caminho = RetornaDiretorioTemporario() + nome;
  QFile f(caminho);
  // Truncate replaces a file left by an earlier run: CT-e 1234 is written to CTe_1234.PDF each
  // time. A short write counts as a failure, and the file is closed when f goes out of scope,
  // before the merge opens it.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(pdf) != pdf.size())
    throw Exception("Falha ao gravar o arquivo PDF. " + f.errorString());
  return caminho;
}

// Collects the files, merges them into one and prints or opens that one. The CT-e come from the
// rows marked in the grid; the MDF-e belongs to the cargo, so the marks play no part.
void TF_MultiCTe::ProcessaPDFs(bool Imprime, bool CTe) {
  QStringList arquivos;
  if (CTe) {
    if (ContaCTesSelecionados() == 0)
      throw Exception("Não foi selecionado nenhum CTe para está operação. Por favor selecione ao menos um CTe");
    TColumn *sel = viewNotas->ColumnByFieldName("SEL");
    for (int row = 0; row < viewNotas->RowCount(); ++row) {
      if (viewNotas->RowValue(row, sel).toInt() != 1) continue;
      // A grid row and a dataset record need not have the same position, so the grid's row is
      // translated to its record number before the fields are read.
      Q_NotasFiscais->SetRecNo(viewNotas->RowRecNo(row));
      // Marked notes without a CT-e number are passed over; if all marked notes are like that, the
      // list stays empty and the message below appears.
      if (!(Q_NotasFiscais->FieldByName("CTE_NUMERO")->AsFloat() > 0)) continue;
      const QString a = SalvaPDFDocumento(Q_NotasFiscais->FieldByName("ID_ITEM_MULTICTE")->AsFloat(), true);
      if (!a.isEmpty()) arquivos << a;
    }
  } else {
    const QString a = SalvaPDFDocumento(Q_Romaneio->FieldByName("ID_ROMANEIO_MULTICTE")->AsFloat(), false);
    if (!a.isEmpty()) arquivos << a;
  }
  if (arquivos.isEmpty()) throw Exception("Nenhum arquivo pdf foi gerado.");
  // The merge runs for a single file as well, so printing and viewing always work on Merge.pdf; an
  // empty name means it produced nothing.
  const QString unido = MesclaPDFs(arquivos, "Merge.pdf");
  if (unido.isEmpty()) throw Exception("Nenhum arquivo pdf foi gerado.");
  if (Imprime)
    ImprimeArquivo(unido);
  else
    AbreArquivo(unido);
}

namespace {
// Shared frame of the four PDF buttons. ProcessaPDFs is private and this is a free function, so
// the members pass it in as a lambda. The prefix must end with an open parenthesis, which is
// closed after the error text.
void Pdf(TF_MultiCTe *t, TButton *b, bool imprime, bool cte, const QString &prefixo,
         const std::function<void(bool, bool)> &processa) {
  if (!b->Enabled()) return;
  try {
    processa(imprime, cte);
  } catch (const std::exception &e) {
    t->exibirLog("", clBlack);
    t->exibirLog(prefixo + "\r\n" + Msg(e) + "\r\n)", clRed);
  }
}
}  // namespace

// The two flags after the button are print and CT-e, in that order: false, true opens the merged
// CT-e on screen.
void TF_MultiCTe::btnVisualizaCTeClick(TComponent *) {
  Pdf(this, btnVisualizaCTe, false, true, "Erro ao Visualizar CTe. (", [this](bool i, bool c) { ProcessaPDFs(i, c); });
}
void TF_MultiCTe::btnImprimeCTeClick(TComponent *) {
  Pdf(this, btnImprimeCTe, true, true, "Erro ao Imprimir CTe. (", [this](bool i, bool c) { ProcessaPDFs(i, c); });
}
void TF_MultiCTe::btnVisualizaMDFeClick(TComponent *) {
  Pdf(this, btnVisualizaMDFe, false, false, "Erro ao Visualizar MDFe. (", [this](bool i, bool c) { ProcessaPDFs(i, c); });
}
// true, false prints the cargo's MDF-e.
void TF_MultiCTe::btnImprimeMDFeClick(TComponent *) {
  Pdf(this, btnImprimeMDFe, true, false, "Erro ao Imprimir MDFe. (", [this](bool i, bool c) { ProcessaPDFs(i, c); });
}
