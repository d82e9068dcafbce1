// The delivery dates of an order split into child orders.
#include "U_DigitacaoPedidoDetalheDistribuicaoFilho.h"

#include "C_FormKit.h"
#include "U_Datamodule_Library.h"
#include "U_DigitacaoPedidoDetalhe.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

// Edits the list of delivery dates of one order and, on confirmation, assigns them to the columns
// of the order's distribution rows. Showing the form opens a transaction that stays open for the
// visit: dates added, changed or deleted are written to the database at once but remain pending in
// it. Confirming resets the distribution columns and commits them together with the dates, while
// leaving any other way rolls everything back. emVisita tells the cleanup that this transaction is
// the form's to undo.
TF_DigitacaoPedidoDetalheDistribuicaoFilho *F_DigitacaoPedidoDetalheDistribuicaoFilho = nullptr;

namespace {
// One date takes one column of the distribution row, so this is also the limit of dates per order;
// the message in B_AdicionaClick spells the number out and has to change with it.
const int Colunas = TF_DigitacaoPedidoDetalhe::ColunasDistribuicao;
}

TF_DigitacaoPedidoDetalheDistribuicaoFilho::TF_DigitacaoPedidoDetalheDistribuicaoFilho(TComponent *AOwner)
    : TF_Single_Form5(AOwner) {
  SetName("F_DigitacaoPedidoDetalheDistribuicaoFilho");
  SetCaption("Distribuição Pedidos Filhos - Entregas");
  SetBounds(0, 0, 720, 420);
  SetPosition(poScreenCenter);
  B_Adiciona = CriaBotao(this, ToolBar1, "B_Adiciona", "&Adiciona", "Adicionar Entrega", FamiliaNova);
  B_Altera = CriaBotao(this, ToolBar1, "B_Altera", "A&ltera", "Alterar Entrega", FamiliaNova);
  B_Exclui = CriaBotao(this, ToolBar1, "B_Exclui", "&Exclui", "Excluir Entrega", FamiliaNova);
  B_Confirma = CriaBotao(this, ToolBar1, "B_Confirma", "&Confirma", "Confirmar Entregas", FamiliaNova);
  Q_Entregas = ConsultaNomeada(
      this, "Q_Entregas",
      "SELECT E.ID_PEDIDO_DISTR_REDE_ENTREGA, E.SEQUENCIAL_PEDIDO, E.DATA_ENTREGA, P.CODIGO_CLIENTE,\n"
      " SUBSTR(KOVRA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(P.CODIGO_CLIENTE, P.CODIGO_EMPRESA), 1, 60) NOME_CLIENTE,\n"
      " ROW_NUMBER() OVER (ORDER BY E.DATA_ENTREGA) ORDEM_ENTREGA, COUNT(*) OVER () MAIOR_ENTREGA\n"
      "  FROM KOVRA_VEN.PEDIDO_DISTRIB_REDE_ENTREGA E JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = E.SEQUENCIAL_PEDIDO\n"
      " WHERE E.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO ORDER BY E.DATA_ENTREGA");
  // The query joins the order and computes window functions, so edits are cached and written
  // through the three statements of UPD_Entregas, which touch the delivery table alone.
  Q_Entregas->SetCachedUpdates(true);
  UPD_Entregas = new TUpdateSQL(this);
  UPD_Entregas->SetName("UPD_Entregas");
  UPD_Entregas->InsertSQL()->SetText(
      "INSERT INTO KOVRA_VEN.PEDIDO_DISTRIB_REDE_ENTREGA (ID_PEDIDO_DISTR_REDE_ENTREGA, SEQUENCIAL_PEDIDO,"
      " DATA_ENTREGA) VALUES (:ID_PEDIDO_DISTR_REDE_ENTREGA, :SEQUENCIAL_PEDIDO, :DATA_ENTREGA)");
  UPD_Entregas->ModifySQL()->SetText("UPDATE KOVRA_VEN.PEDIDO_DISTRIB_REDE_ENTREGA SET DATA_ENTREGA = :DATA_ENTREGA"
                                     " WHERE ID_PEDIDO_DISTR_REDE_ENTREGA = :OLD_ID_PEDIDO_DISTR_REDE_ENTREGA");
  UPD_Entregas->DeleteSQL()->SetText("DELETE FROM KOVRA_VEN.PEDIDO_DISTRIB_REDE_ENTREGA"
                                     " WHERE ID_PEDIDO_DISTR_REDE_ENTREGA = :OLD_ID_PEDIDO_DISTR_REDE_ENTREGA");
  Q_Entregas->SetUpdateObject(UPD_Entregas);
  Q_Entregas->AfterInsert = [this](TDataSet *) { Q_EntregasAfterInsert(); };
  Q_Entregas->BeforePost = [this](TDataSet *) { Q_EntregasBeforePost(); };
  Q_Entregas->AfterPost = [this](TDataSet *) { Q_EntregasAfterPost(); };
  DS_Entregas = new TDataSource(this);
  DS_Entregas->SetName("DS_Entregas");
  DS_Entregas->SetDataSet(Q_Entregas);
  cxGridEntregas = CreateControl<TDBGrid>(this, this, "cxGridEntregas");
  cxGridEntregas->SetAlign(alClient);
  cxGridEntregas->SetDataSource(DS_Entregas);
  // Only the date can be typed; the position, client and name are derived by the query.
  for (auto [campo, titulo, largura] : {std::tuple{"ORDEM_ENTREGA", "Entrega", 70}, {"CODIGO_CLIENTE", "Cliente", 80},
                                        {"NOME_CLIENTE", "Razão Social", 340}, {"DATA_ENTREGA", "Data Entrega", 110}})
    cxGridEntregas->AddColumn(campo, QString::fromUtf8(titulo), largura)->SetReadOnly(QString(campo) != "DATA_ENTREGA");
  B_Adiciona->OnClick = [this](TComponent *s) { B_AdicionaClick(s); };
  B_Altera->OnClick = [this](TComponent *s) { B_AlteraClick(s); };
  B_Exclui->OnClick = [this](TComponent *s) { B_ExcluiClick(s); };
  B_Confirma->OnClick = [this](TComponent *s) { B_ConfirmaClick(s); };
}

TF_DigitacaoPedidoDetalheDistribuicaoFilho::~TF_DigitacaoPedidoDetalheDistribuicaoFilho() { Desfaz(); }

// Runs from several exits and may run twice: once emVisita is cleared, a second call does nothing
// and leaves a transaction opened elsewhere alone.
void TF_DigitacaoPedidoDetalheDistribuicaoFilho::Desfaz() {
  TDatabase *db = DataModule_Library->Database1;
  if (emVisita && db->InTransaction()) db->Rollback();
  emVisita = false;
}

void TF_DigitacaoPedidoDetalheDistribuicaoFilho::AbreEntregas() {
  Q_Entregas->Close();
  Q_Entregas->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(FSequencialPedido);
  Q_Entregas->Open();
  Q_Entregas->FieldByName("DATA_ENTREGA")->SetDisplayFormat("dd/mm/yyyy");
}

void TF_DigitacaoPedidoDetalheDistribuicaoFilho::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  AbreEntregas();
  // Must precede the first edit, since each posted date is applied immediately and could not be
  // undone without it.
  DataModule_Library->Database1->StartTransaction();
  emVisita = true;
}

void TF_DigitacaoPedidoDetalheDistribuicaoFilho::B_AdicionaClick(TComponent *) {
  if (Q_Entregas->RecordCount() >= Colunas) {
    MessageDlg("Atenção! É permitido gerar no máximo 50 entregas por pedido", mtError, {mbOK});
    Abort();
  }
  Q_Entregas->Append();
}

void TF_DigitacaoPedidoDetalheDistribuicaoFilho::B_AlteraClick(TComponent *) {
  // Edit on an empty dataset would start an insert, so the button does nothing when there are no
  // dates.
  if (!Q_Entregas->IsEmpty()) Q_Entregas->Edit();
}

void TF_DigitacaoPedidoDetalheDistribuicaoFilho::B_ExcluiClick(TComponent *) {
  if (Q_Entregas->IsEmpty() || MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  Q_Entregas->Delete();
  // ApplyUpdates runs the DELETE inside the visit's transaction and CommitUpdates merely empties
  // the cache; neither commits to the database. Reopening then renumbers the rows: with the second
  // of three dates deleted, the third becomes delivery 2.
  Q_Entregas->ApplyUpdates();
  Q_Entregas->CommitUpdates();
  AbreEntregas();
}

void TF_DigitacaoPedidoDetalheDistribuicaoFilho::Q_EntregasAfterInsert() {
  const int maior = Q_Entregas->RecordCount() > 1 ? Q_Entregas->RecordCount() - 1 : 0;
  // The key is taken at insertion because the duplicate check in BeforePost already compares
  // against it.
  Q_Entregas->FieldByName("ID_PEDIDO_DISTR_REDE_ENTREGA")
      ->SetAsFloat(RetornaProximoSequencial("KOVRA_VEN.SQ_PEDIDO_DISTR_REDE_ENTREGA"));
  Q_Entregas->FieldByName("SEQUENCIAL_PEDIDO")->SetAsFloat(FSequencialPedido);
  // The client, name and position are not in the INSERT; they fill the grid until the reopening
  // after the post reads them from the query.
  Q_Entregas->FieldByName("CODIGO_CLIENTE")->SetAsFloat(FCodigoCliente);
  Q_Entregas->FieldByName("NOME_CLIENTE")->SetAsString(FNomeCliente);
  Q_Entregas->FieldByName("ORDEM_ENTREGA")->SetAsInteger(maior + 1);
}

void TF_DigitacaoPedidoDetalheDistribuicaoFilho::Q_EntregasBeforePost() {
  TField *data = Q_Entregas->FieldByName("DATA_ENTREGA");
  if (data->IsNull()) {
    MessageDlg("Atenção é obrigatório informar a Data de Entrega", mtError, {mbOK});
    Abort();
  }
  // The time of day is dropped, so a delivery on the issue date itself passes: for an order issued
  // on 10/03, 10/03 is accepted and 09/03 refused.
  const QDate dia = data->AsDateTime().date();
  const QString texto = dia.toString("dd/MM/yyyy");
  if (dia < FDataEmissaoPedido) {
    MessageDlg("Atenção! A Data de Entrega " + texto + " não pode ser menor que a data de Emissão " +
                   FDataEmissaoPedido.toString("dd/MM/yyyy") + ".",
               mtError, {mbOK});
    Abort();
  }
  // The row's own key is excluded, otherwise saving an existing date unchanged would be refused as
  // its own duplicate.
  if (ExisteLinha("SELECT 1 FROM KOVRA_VEN.PEDIDO_DISTRIB_REDE_ENTREGA WHERE SEQUENCIAL_PEDIDO = :P"
                  " AND TRUNC(DATA_ENTREGA) = TRUNC(:D) AND ID_PEDIDO_DISTR_REDE_ENTREGA <> :ID",
                  {{"P", FSequencialPedido},
                   {"D", QVariant(data->AsDateTime())},
                   {"ID", Q_Entregas->FieldByName("ID_PEDIDO_DISTR_REDE_ENTREGA")->AsFloat()}})) {
    MessageDlg("Atenção! A Data de Entrega " + texto + " já foi cadastrada. Por favor verifique.", mtError, {mbOK});
    Abort();
  }
}

void TF_DigitacaoPedidoDetalheDistribuicaoFilho::Q_EntregasAfterPost() {
  Q_Entregas->ApplyUpdates();
  Q_Entregas->CommitUpdates();
  // Reopening puts the new date in its chronological place, which may shift the positions of the
  // later ones.
  AbreEntregas();
}

void TF_DigitacaoPedidoDetalheDistribuicaoFilho::B_ConfirmaClick(TComponent *) {
  // A date still being typed goes through the BeforePost checks first; if one aborts, the
  // confirmation ends here with the transaction still open.
  if (Q_Entregas->State() == dsEdit || Q_Entregas->State() == dsInsert) Q_Entregas->Post();
  TDatabase *db = DataModule_Library->Database1;
  if (FPossuiDistribuicao &&
      MessageDlg("O Pedido já possui quantidades distribução para algumas datas de entregas. Deseja prosseguir? \r\n"
                 "Este processo irá limpar as quantidades anteriores.",
                 mtConfirmation, {mbYes, mbNo}) != mrYes) {
    // Answering no discards the date changes of the whole visit, not just the clearing of
    // quantities.
    Desfaz();
    Close();
    return;
  }
  // the k-th date owns column k, emptied of its quantities; the columns past the last
  // date are cleared; all of it with the dates, in the visit's one transaction
  AbreEntregas();
  const int datas = Q_Entregas->RecordCount();
  QStringList colunas;
  for (int n = 1; n <= Colunas; ++n)
    colunas << QString("CODIGO_CLIENTE_%1 = %2, QUANTIDADE_%1 = NULL").arg(n).arg(n <= datas ? ":CLIENTE" : "NULL");
  // A failed confirmation has rolled back the visit's transaction and left the form open, so a new
  // attempt starts its own.
  if (!db->InTransaction()) db->StartTransaction();
  emVisita = true;
  try {
    TF_DigitacaoPedidoDetalhe::TravaDistribuicao(FSequencialPedido);
    // The UPDATE below reaches existing rows only, so items without a distribution row need theirs
    // first.
    TF_DigitacaoPedidoDetalhe::InsereLinhasDistribuicao(FSequencialPedido);
    auto distribui = NovaConsulta("UPDATE KOVRA_VEN.PEDIDO_DISTRIBUICAO_REDE SET " + colunas.join(", ") +
                                  " WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT I.SEQUENCIAL_ITEM_PEDIDO"
                                  " FROM KOVRA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = :P)");
    // Without dates the statement contains no :CLIENTE parameter to set.
    if (datas > 0) distribui->ParamByName("CLIENTE")->SetAsFloat(FCodigoCliente);
    distribui->ParamByName("P")->SetAsFloat(FSequencialPedido);
    distribui->ExecSQL();
    db->Commit();
    // Cleared after the commit so that the destructor has nothing left to roll back.
    emVisita = false;
  } catch (...) {
    Desfaz();
    throw;
  }
  Close();
}

void TF_DigitacaoPedidoDetalheDistribuicaoFilho::B_SairClick(TComponent *Sender) {
  // Undone before the inherited exit, so the pending dates are dropped whatever that does next.
  Desfaz();
  TF_Single_Form5::B_SairClick(Sender);
}
