/*
 * Moves an order to another company, or undoes such a move, depending on vDesfazer, which is read
 * both when the form is shown and when it is confirmed and so must be set beforehand. The order is
 * the current row of F_DigitacaoPedido's MainTable, read afresh at both moments, so that row must
 * not change in between. Moving is left to a database procedure that commits by itself. Undoing
 * runs here as one transaction: the moved copy is locked, deleted with its dependent rows, and the
 * original is made active again. The form closes only on success.
 */
#include "U_DigitacaoPedidoMover.h"

#include "U_DigitacaoPedido.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <Graphics.h>

TF_DigitacaoPedidoMover *F_DigitacaoPedidoMover = nullptr;

TF_DigitacaoPedidoMover::TF_DigitacaoPedidoMover(TComponent *AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_DigitacaoPedidoMover");
  SetCaption("Mover Pedido");
  SetBounds(0, 0, 560, 330);
  SetPosition(poScreenCenter);
  B_Confirmar = CriaBotao(this, ToolBar1, "B_Confirmar", "&Confirmar", "Confirmar a movimentação do pedido",
                          FamiliaNova);
  GroupBox1 = CreateControl<TGroupBox>(this, this, "GroupBox1");
  GroupBox1->SetCaption("Pedido Origem");
  GroupBox1->SetBounds(8, 60, 540, 176);
  int y = 20;
  // Each entry pairs the addresses of two label members with a name and a caption, so one pass
  // creates both and stores them in the form. Rows are 25 apart, from 20 to 145, which fits the
  // box's height of 176.
  for (auto [rotulo, valor, nome, caption] :
       {std::tuple{&lblEmpresa, &Empresa, "Empresa", "Empresa"}, std::tuple{&lblPedido, &Pedido, "Pedido", "Pedido"},
        std::tuple{&lblAgente, &Agente, "Agente", "Agente"}, std::tuple{&lblCliente, &Cliente, "Cliente", "Cliente"},
        std::tuple{&lblCategoria, &Categoria, "Categoria", "Categoria"},
        std::tuple{&lblTotal, &TotalPedido, "TotalPedido", "Total Pedido"}}) {
    *rotulo = CriaRotulo(this, GroupBox1, QString("lbl") + nome, caption, 12, y, 100);
    *valor = CriaRotulo(this, GroupBox1, nome, {}, 116, y, 410);
    (*valor)->Font()->SetColor(clNavy);
    y += 25;
  }
  lblDestino = CriaRotulo(this, this, "lblDestino", "Empresa Destino", 8, 250, 120);
  ComboEmpresa = CreateControl<TDBLookupComboBox>(this, this, "ComboEmpresa");
  ComboEmpresa->SetBounds(8, 268, 540, 23);
  // Offers the companies permitted to the user, without the order's own. The '09' mask pads the
  // code to two digits and TRIM removes the blank Oracle keeps for the sign, so code 5 shows as
  // "(05)" before the name. The query waits for FormShow, which knows the company to leave out.
  Q_Empresa = ConsultaNomeada(this, "Q_Empresa",
                              "SELECT E.CODIGO_EMPRESA, '(' || TRIM(TO_CHAR(E.CODIGO_EMPRESA, '09')) || ') ' ||"
                              " E.RAZAO_SOCIAL RAZAO_SOCIAL\n"
                              "  FROM KOVRA_FIS.EMPRESA E\n"
                              " WHERE E.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM KOVRA.EMPRESAS_PERMITIDAS)\n"
                              "   AND E.CODIGO_EMPRESA <> :CODIGO_EMPRESA_ORIGEM\n"
                              " ORDER BY 2");
  DS_Empresa = LigaComboEmpresa(this, Q_Empresa, ComboEmpresa);
  B_Confirmar->OnClick = [this](TComponent *s) { B_ConfirmarClick(s); };
}

// Fills the labels from the current order and reopens the company list for it. This happens at
// each showing, so a form used again does not keep the previous order's data.
void TF_DigitacaoPedidoMover::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  // the divider, "&Confirmar", then the exit
  Template_Separator1->SetTag(0);
  B_Confirmar->SetTag(1);
  B_Sair->SetTag(2);
  OrganizaToolBar(ToolBar1);
  TDataSet *p = F_DigitacaoPedido->MainTable;
  const auto campo = [p](const char *c) { return p->FieldByName(c)->AsString(); };
  Empresa->SetCaption(campo("CODIGO_EMPRESA") + " - " +
                      F_DigitacaoPedido->Q_Empresa->FieldByName("RAZAO_SOCIAL")->AsString());
  Pedido->SetCaption(campo("NUMERO_PEDIDO"));
  Agente->SetCaption(campo("CODIGO_ENTIDADE_REPRESENTANTE") + " - " + campo("NOME_FANTASIA_REPRESENTANTE"));
  Cliente->SetCaption(campo("CODIGO_ENTIDADE_CLIENTE") + " - " + campo("NOME_FANTASIA_CLIENTE"));
  Categoria->SetCaption(campo("SEQUENCIAL_CATEGORIA_PEDIDO") + " - " + campo("DESCRICAO_CATEGORIA"));
  // The total is taken as display text, so it looks the same as in the order list.
  TotalPedido->SetCaption(p->FieldByName("VALOR_TOTAL_GRID")->DisplayText());
  Q_Empresa->Close();
  Q_Empresa->ParamByName("CODIGO_EMPRESA_ORIGEM")->SetAsFloat(p->FieldByName("CODIGO_EMPRESA")->AsFloat());
  Q_Empresa->Open();
  // An undo has a single possible destination, the company the order came from, so the combo shows
  // it and is locked.
  if (vDesfazer && !p->FieldByName("CODIGO_EMPRESA_MOVIDO")->IsNull()) {
    ComboEmpresa->SetKeyValue(p->FieldByName("CODIGO_EMPRESA_MOVIDO")->AsInteger());
    ComboEmpresa->SetEnabled(false);
  } else {
    // For a move the first company is proposed. The combo is enabled explicitly because an earlier
    // undo may have locked it.
    Q_Empresa->First();
    ComboEmpresa->SetKeyValue(Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsInteger());
    ComboEmpresa->SetEnabled(true);
  }
}

void TF_DigitacaoPedidoMover::B_ConfirmarClick(TComponent *) {
  TDataSet *p = F_DigitacaoPedido->MainTable;
  const QString numero = p->FieldByName("NUMERO_PEDIDO")->AsString();
  const QString origem = p->FieldByName("CODIGO_EMPRESA")->AsString();
  const QString destino = ComboEmpresa->KeyValue().toString();
  // Without a chosen company there is nothing to confirm.
  if (destino.isEmpty()) return;
  if (!vDesfazer) {
    if (MessageDlg("O Pedido " + numero + " será cancelado na Empresa " + origem + " e será movido para a Empresa " +
                       destino + ". Confirma a operação?",
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
      return;
    // The procedure and its commit go in one block, so no transaction is opened on this side. If
    // the call raises an error, Close is not reached.
    auto q = NovaConsulta(" BEGIN \n   KOVRA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(:SEQUENCIAL_PEDIDO_ORIGEM,"
                          " :CODIGO_EMPRESA_DESTINO); \n   COMMIT;  \n END;       ");
    q->ParamByName("SEQUENCIAL_PEDIDO_ORIGEM")->SetAsFloat(p->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    q->ParamByName("CODIGO_EMPRESA_DESTINO")->SetAsFloat(destino.toDouble());
    q->ExecSQL();
    Close();
    return;
  }
  if (MessageDlg("O Pedido " + numero + " será excluído na Empresa " + origem + " e será reativado para a Empresa " +
                     destino + ". Confirma a operação?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  // A first check on the row as loaded, which can name the load list in its message and spares
  // opening a transaction. It is repeated under lock below.
  if (p->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat() > 0) {
    MessageDlg("Atenção! O pedido " + numero + " está adicionado ao Romaneio " +
                   p->FieldByName("SEQUENCIAL_ROMANEIO")->AsString() +
                   ". Para que seja possível desfazer a transferência de empresa, remova o pedido da carga.",
               mtWarning, {mbOK});
    Abort();
  }
  TDatabase *banco = F_DigitacaoPedido->MainTable->Database();
  // A transaction is started only when none is open on this connection.
  const bool propria = !banco->InTransaction();
  if (propria) banco->StartTransaction();
  try {
    // the moved copy is read again under lock: a load list it joined meanwhile keeps it
    auto trava = NovaConsulta("SELECT SEQUENCIAL_ROMANEIO FROM KOVRA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"
                              " FOR UPDATE");
    trava->ParamByName("PEDIDO")->SetAsFloat(p->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    trava->Open();
    // An empty result means the copy is already gone; a filled load list means it was added to one
    // since the order list was read.
    if (trava->IsEmpty() || !trava->Fields(0)->IsNull()) {
      // Rolled back before the message, so the row lock is not held while the dialog waits for an
      // answer.
      banco->Rollback();
      MessageDlg("Atenção! O pedido " + numero + " foi alterado por outro usuário. Pesquise novamente.", mtWarning,
                 {mbOK});
      Abort();
    }
    // Items and integration rows go before the order they refer to. Only the last statement has an
    // EMPRESA parameter, which is why it is looked up and filled only where found.
    for (const char *sql : {" BEGIN DELETE FROM KOVRA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO; END; ",
                            " BEGIN DELETE FROM KOVRA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = :PEDIDO; END; ",
                            " BEGIN DELETE FROM KOVRA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"
                            " AND CODIGO_EMPRESA = :EMPRESA; END; "}) {
      auto q = NovaConsulta(sql);
      q->ParamByName("PEDIDO")->SetAsFloat(p->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
      if (TParam *e = q->Params().FindParam("EMPRESA")) e->SetAsFloat(origem.toDouble());
      q->ExecSQL();
    }
    // The original is found by its company and the number it shares with the copy. If order 500 of
    // company 1 was moved to company 2, the copy in 2 has just been deleted and 500 in company 1
    // gets back the status kept in SITUACAO_MOVIDO, with its cancellation data cleared.
    auto reativa = NovaConsulta("UPDATE KOVRA_VEN.PEDIDO SET SITUACAO = :SITUACAO, DATA_CANCELAMENTO = NULL,"
                                " SEQUENCIAL_MOTIVO_CANCELAMENTO = NULL"
                                " WHERE CODIGO_EMPRESA = :EMPRESA AND NUMERO_PEDIDO = :NUMERO");
    reativa->ParamByName("SITUACAO")->SetAsString(p->FieldByName("SITUACAO_MOVIDO")->AsString());
    reativa->ParamByName("EMPRESA")->SetAsFloat(p->FieldByName("CODIGO_EMPRESA_MOVIDO")->AsFloat());
    reativa->ParamByName("NUMERO")->SetAsFloat(p->FieldByName("NUMERO_PEDIDO")->AsFloat());
    reativa->ExecSQL();
    if (banco->InTransaction()) banco->Commit();
  } catch (const EAbort &) {
    // The check above has already rolled back and told the user, so this passes on without a
    // second message.
    throw;
  } catch (const std::exception &e) {
    if (banco->InTransaction()) banco->Rollback();
    MessageDlg(TraduzMensagemErro(e.what()), mtError, {mbOK});
    // Leaves the handler before Close, so the form stays open after a failure.
    Abort();
  }
  Close();
}
