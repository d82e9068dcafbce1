// The payable titles of the incoming invoice on "Fin&anceiro": which buttons a title allows
// and the unlinking of advance and contract titles the note did not create.
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Novo.h"
#include "U_Titulo_Pagar_Nota_Entrada.h"

#include <Dialogs.h>

void TF_Nota_Entrada_Detalhe_Novo::CriaTitulos() {
  Q_Titulo_Pagar->AfterScroll = [this](TDataSet *) { Q_Titulo_PagarAfterScroll(); };
  btnDelTitulo->OnClick = [this](TComponent *s) { b_exclui_vencimentoClick(s); };
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_PagarAfterScroll() {
  if (Situacao() == "F") return;
  if (F_Nota_Entrada_Novo && F_Nota_Entrada_Novo->v_AprovacaoTituloPagar) {
    btnAltTitulo->SetEnabled(false);
    btnDelTitulo->SetEnabled(false);
    return;
  }
  const bool livre = !Q_Titulo_Pagar->IsEmpty() && v_credito_icms_ativo_permanente != 1;
  btnAltTitulo->SetEnabled(livre);
  // a withheld tax's title goes with its tax, never alone
  btnDelTitulo->SetEnabled(livre && Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")->IsNull());
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_vencimentoClick(TComponent *) {
  if (!btnDelTitulo->Enabled() || !Q_Titulo_Pagar->Active() || Q_Titulo_Pagar->IsEmpty()) return;
  const QString origem = Q_Titulo_Pagar->FieldByName("ORIGEM")->AsString();
  if (origem != "A" && origem != "T") {
    // the note's own title goes through the payables' delete; its retained taxes' dates follow
    const QVariant tributacao = Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")->Value();
    const QVariant empresa = Q_Titulo_Pagar->FieldByName("CODIGO_EMPRESA")->Value();
    if (!ExcluiTituloPagarNotaEntrada(Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat()))
      MessageDlg("Usuário não possui direitos para excluir este vencimento !", mtInformation, {mbOK});
    NovaConsulta("BEGIN KOVRA_FIN.PKG_TITULO_PAGAR.ATUALIZAIMPOSTOTITULODATAPGTO(:NOTA, :TRIBUTACAO, :EMPRESA); COMMIT; END;",
                 {{"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}, {"TRIBUTACAO", tributacao}, {"EMPRESA", empresa}})
        ->ExecSQL();
    AbreDaNota(Q_Titulo_Pagar);
    habilitaDesabilitaCampos();
    return;
  }
  if (origem == "A" &&
      MessageDlg("Deseja DESVINCULAR o título de adiantamento da Nota?", mtConfirmation, mbYesNo) != mrYes)
    return;
  const double titulo = Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
  const double nota = Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  // the title leaves the note and its link together
  TDatabase *banco = Q_Titulo_Pagar->Database();
  banco->StartTransaction();
  try {
    NovaConsulta("UPDATE KOVRA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                 {{"T", titulo}})
        ->ExecSQL();
    NovaConsulta("DELETE FROM KOVRA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND SEQUENCIAL_TITULO_PAGAR = :T",
                 {{"N", nota}, {"T", titulo}})
        ->ExecSQL();
    banco->Commit();
  } catch (...) {
    if (banco->InTransaction()) banco->Rollback();
    throw;
  }
  AbreDaNota(Q_Titulo_Pagar);
  if (!Q_Titulo_Pagar->IsEmpty()) btnDelTitulo->SetEnabled(v_credito_icms_ativo_permanente != 1);
  if (tbsTituloReceberCompensados->TabVisible()) AbreDaNota(Q_Titulo_Compensacao);
}
