/*
 * Covers three steps of cancelling an NF-e: checking the selected notes, running the cancellation
 * in the database and rereading one note's situation. The steps share no state and report
 * differently: the selection check ends in a silent abort after its warning, the database step
 * throws an Exception with a translated message, and the reread returns false.
 */
#include "U_eDoc_RecusaCancelamento.h"

#include <Dialogs.h>
#include <SysUtils.h>
#include <U_KOVRA.h>

#include <QStringList>

namespace {

// Whether the note came from an order with a goods-return occurrence.
bool VerificaBO(double idNota) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(
      "SELECT 1 FROM KOVRA_MAT.NOTA_SAIDA NS WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"
      " AND NS.SEQUENCIAL_PEDIDO IN (SELECT B.SEQUENCIAL_PEDIDO FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM B)");
  q.ParamByName("ID_NOTA_FISCAL")->SetAsFloat(idNota);
  q.Open();
  return !q.IsEmpty();
}

}  // namespace

// Returns whether a counted note has tipo_documento "1", which makes a reprint possible. Refusals
// wait until the loop is over, so the warning can list all unauthorised numbers together.
bool VerificaSelecaoCancelamentoNFe(TQuery *Selecao, const QString &CampoNumero,
                                    const TImpedimentosCancelamento &Impedimentos) {
  bool reimpressao = false;
  QStringList naoAutorizadas;
  int contadas = 0, scan = 0;
  for (Selecao->First(); !Selecao->Eof(); Selecao->Next()) {
    const QString numero = Selecao->FieldByName(CampoNumero)->AsString();
    // A note with a return occurrence is reported and not counted, so its situation cannot block
    // the others. If all selected notes are such, contadas stays 0 and the clerk is asked to
    // select one.
    if (VerificaBO(Selecao->FieldByName("id_nota_fiscal")->AsFloat())) {
      MessageDlg("Nota fiscal [" + FormatFloat("00000000", numero.toDouble()) +
                     "] \rcontem Ocorrencia de Devolução não podendo ser cancelada!",
                 mtInformation, {mbOK}, 0);
      continue;
    }
    ++contadas;
    if (Selecao->FieldByName("situacao")->AsString() != "A") naoAutorizadas << numero;
    if (Selecao->FieldByName("tipo_documento")->AsString() == "1") reimpressao = true;
    if (Selecao->FieldByName("forma_emissao")->AsInteger() == 3) ++scan;
  }
  // Goes back to the first row before any refusal can leave the function.
  Selecao->First();
  // Abort leaves by exception, so the first condition met is the one warning shown and the order
  // of the checks below is their precedence.
  const auto recusa = [](const QString &texto) {
    MessageDlg(texto, mtWarning, {mbOK}, 0);
    Abort();
  };
  if (!naoAutorizadas.isEmpty())
    recusa("Não é permitido o cancelamento da(s) nota(s) " + naoAutorizadas.join(",") +
           " pois somente é permitido o cancelamento de notas fiscais Autorizadas! ");
  if (contadas == 0) recusa("Atenção! Selecione uma nota para prosseguir! ");
  // The emission mode is asked for just when a note with forma_emissao 3 was counted.
  if (scan > 0 && Impedimentos.formaEmissao() != 3)
    recusa(
        "Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida em "
        "Contigência SCAN ");
  if (Impedimentos.abateFechado)
    recusa(
        "Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. Caso seja "
        "necessário reabra a apuração.!");
  if (Impedimentos.guiaRecolhimento)
    recusa(
        "Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de "
        "Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de prosseguir com o "
        "cancelamento.");
  return reimpressao;
}

void CancelaNFeBanco(const TCancelamentoNFeBanco &c) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("begin\n"
                   "  KOVRA.PKG_KOVRA.SET_USUARIO(USER);\n"
                   "  kovra_nfe.pkg_nota_fiscal.cancelar_nfe(:id_nota_fiscal, :reimprime_nota, :justificativa,\n"
                   "    :data_cancelamento, :motivo_cancelamento, :id_recepcao_fisica, :sequencia_pedido_destino);\n"
                   "end;");
  q.ParamByName("id_nota_fiscal")->SetAsFloat(c.idNota);
  q.ParamByName("reimprime_nota")->SetAsInteger(c.reimprime ? 1 : 0);
  q.ParamByName("justificativa")->SetAsString(c.justificativa);
  q.ParamByName("data_cancelamento")->SetAsDateTime(c.data);
  q.ParamByName("motivo_cancelamento")->SetAsString(c.motivo);
  // The value is sent unless both the note's own id and the chosen one are below 1: 0 and 57 send
  // valor, 0 and 0 send an empty text. The test does not look at valor itself.
  const auto nuloAbaixoDeUm = [&](const char *nome, double valor, double daNota, double escolhido) {
    if (daNota < 1 && escolhido < 1)
      q.ParamByName(nome)->SetAsString("");
    else
      q.ParamByName(nome)->SetAsFloat(valor);
  };
  nuloAbaixoDeUm("id_recepcao_fisica", c.recepcao, c.recepcaoNota, c.recepcaoEscolhida);
  nuloAbaixoDeUm("sequencia_pedido_destino", c.destino, c.destinoNota, c.destinoEscolhido);
  try {
    q.ExecSQL();
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    throw Exception(TraduzMensagemErro(QString::fromUtf8(e.what())));
  }
}

// Reads the situation again from the database, so a change made since the list was loaded counts.
// A note not found has no situation "A" and is refused too. The query stays open on the note's row
// for the caller.
bool NotaImpressaCancelavel(TQuery *Cancelamento, double IdNota) {
  Cancelamento->Close();
  Cancelamento->ParamByName("id_nota_fiscal")->SetAsFloat(IdNota);
  Cancelamento->Open();
  if (Cancelamento->FieldByName("situacao")->AsString() == "A") return true;
  MessageDlg("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!", mtWarning,
             {mbOK}, 0);
  return false;
}
