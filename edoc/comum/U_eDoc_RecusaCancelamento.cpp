#include "U_eDoc_RecusaCancelamento.h"

#include <Dialogs.h>
#include <SysUtils.h>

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

bool VerificaSelecaoCancelamentoNFe(TQuery *Selecao, const QString &CampoNumero,
                                    const TImpedimentosCancelamento &Impedimentos) {
  bool reimpressao = false;
  QStringList naoAutorizadas;
  int contadas = 0, scan = 0;
  for (Selecao->First(); !Selecao->Eof(); Selecao->Next()) {
    const QString numero = Selecao->FieldByName(CampoNumero)->AsString();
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
  Selecao->First();
  const auto recusa = [](const QString &texto) {
    MessageDlg(texto, mtWarning, {mbOK}, 0);
    Abort();
  };
  if (!naoAutorizadas.isEmpty())
    recusa("Não é permitido o cancelamento da(s) nota(s) " + naoAutorizadas.join(",") +
           " pois somente é permitido o cancelamento de notas fiscais Autorizadas! ");
  if (contadas == 0) recusa("Atenção! Selecione uma nota para prosseguir! ");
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
