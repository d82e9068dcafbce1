// Choosing the stores of a network order.
#include "U_DigitacaoPedidoDetalhesRedeLojas.h"

#include "C_FormKit.h"
#include "U_Datamodule_Library.h"
#include "U_DigitacaoPedidoDetalhe.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

// Lets the user tick which stores of the client's network share an order, and stores the choice as
// numbered client columns in the distribution rows of its items. FormShow loads the stores with
// their present column, the tick handler keeps qtdeAdicionada within the limit, and confirming
// compares each tick with its initial state. Ticks stay in the query until GravaLojasSelecionadas
// writes them in one transaction. The form reads the order from Detalhe, which must be on a saved
// order when it is shown.
TF_DigitacaoPedidoDetalhesRedeLojas *F_DigitacaoPedidoDetalhesRedeLojas = nullptr;

namespace {

// Shared with the order editor so both agree on the number of columns. The refusal messages carry
// the number 50 as text and have to be changed along with it.
const int Colunas = TF_DigitacaoPedidoDetalhe::ColunasDistribuicao;

// The column of the order's distribution that holds the store, if any.
QString SQLColunaLoja() {
  QStringList casos;
  // Adds one branch per column; for n = 2 it reads WHEN D.CODIGO_CLIENTE_2 = C.CODIGO_CLIENTE THEN
  // 2. The alias C belongs to the enclosing query, so the text works only inside one that names
  // the client table C.
  for (int n = 1; n <= Colunas; ++n) casos << QString("WHEN D.CODIGO_CLIENTE_%1 = C.CODIGO_CLIENTE THEN %1").arg(n);
  // MIN gives the lowest column that holds the store in any item of the order, and null when none
  // does.
  return "(SELECT MIN(CASE " + casos.join(" ") +
         " END) FROM KOVRA_VEN.PEDIDO_DISTRIBUICAO_REDE D JOIN KOVRA_VEN.ITEM_PEDIDO I"
         " ON I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";
}

// Stores belong together when their CGC_MATRIZ matches, or their own CGC where that is null, so
// the order's client is listed as well. SELECIONADO and OLD_SELECAO start equal, and the second
// keeps the initial state for comparison. The newest history entry gives the blocking state; a
// store without history counts as unblocked.
QString SQLRedesLojas() {
  return "SELECT T.*, DECODE(T.COLUNA, NULL, 0, 1) SELECIONADO, DECODE(T.COLUNA, NULL, 0, 1) OLD_SELECAO,\n"
         " COUNT(T.COLUNA) OVER () QTDE_ADICIONADA,"
         " DECODE(T.SITUACAO_CLIENTE, 'B', 'Bloqueado', 'Desbloqueado') DESC_SIT_CLIENTE\n"
         "  FROM (SELECT C.CODIGO_CLIENTE, C.CGC, C.NOME_FANTAZIA, C.RAZAO_SOCIAL, " +
         SQLColunaLoja() +
         " COLUNA,\n"
         "        NVL((SELECT H.TIPO FROM KOVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE H"
         " WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
         "              ORDER BY TRUNC(H.DATA) DESC, H.ID_HISTORICO_BLOQUEIO DESC FETCH FIRST 1 ROWS ONLY), 'D')"
         " SITUACAO_CLIENTE\n"
         "          FROM KOVRA_FIN.CLIENTE C, KOVRA_FIN.CLIENTE M\n"
         "         WHERE M.CODIGO_CLIENTE = :CODIGO_CLIENTE AND NVL(C.CGC_MATRIZ, C.CGC) = NVL(M.CGC_MATRIZ, M.CGC)) T\n"
         " ORDER BY T.COLUNA NULLS LAST, T.RAZAO_SOCIAL, T.CODIGO_CLIENTE";
}

}  // namespace

TF_DigitacaoPedidoDetalhesRedeLojas::TF_DigitacaoPedidoDetalhesRedeLojas(TF_DigitacaoPedidoDetalhe *AOwner)
    : TF_Single_Form5(AOwner), Detalhe(AOwner) {
  SetName("F_DigitacaoPedidoDetalhesRedeLojas");
  SetCaption("Redes Lojas");
  SetBounds(0, 0, 900, 480);
  SetPosition(poScreenCenter);
  B_Adicionar = CriaBotao(this, ToolBar1, "B_Adicionar", "&Confirmar", "Adicionar Lojas Selecionadas", FamiliaNova);
  Q_RedesLojas = ConsultaNomeada(this, "Q_RedesLojas", SQLRedesLojas());
  // Ticks are kept in memory only. SELECIONADO is a computed column with no table behind it, so
  // GravaLojasSelecionadas has to translate the ticks into updates.
  Q_RedesLojas->SetCachedUpdates(true);
  DS_RedesLojas = new TDataSource(this);
  DS_RedesLojas->SetName("DS_RedesLojas");
  DS_RedesLojas->SetDataSet(Q_RedesLojas);
  cxGridRedesLojasDBTV = CreateControl<TDBGrid>(this, this, "cxGridRedesLojasDBTV");
  cxGridRedesLojasDBTV->SetAlign(alClient);
  cxGridRedesLojasDBTV->SetDataSource(DS_RedesLojas);
  TColumn *marca = cxGridRedesLojasDBTV->AddColumn("SELECIONADO", "", 28);
  marca->SetCheckBox("1", "0");
  // Counts at each tick, so the limit is enforced while choosing and not only on confirming.
  marca->Properties()->OnChange = [this](TComponent *s) { cxGridRedesLojasDBTVSELECIONADOPropertiesChange(s); };
  for (auto [campo, titulo, largura] : {std::tuple{"CODIGO_CLIENTE", "Código", 70}, {"CGC", "CNPJ", 130},
                                        {"NOME_FANTAZIA", "Fantasia", 220}, {"RAZAO_SOCIAL", "Razão Social", 280},
                                        {"DESC_SIT_CLIENTE", "Situação", 100}})
    cxGridRedesLojasDBTV->AddColumn(campo, QString::fromUtf8(titulo), largura)->SetReadOnly(true);
  // a blocked store in red, the current row in white on dark blue
  cxGridRedesLojasDBTV->OnDrawColumnCell = [this](TComponent *, const TRect &Rect, int DataCol, TColumn *Column,
                                                  TGridDrawState State) {
    TCanvas *tela = cxGridRedesLojasDBTV->Canvas();
    // Tested first, so a blocked store on the current row is drawn white; red on the dark blue
    // would be hard to read.
    if (State & gdSelected) {
      tela->Brush()->SetColor(RGB(10, 36, 106));
      tela->Font()->SetColor(clWhite);
    } else {
      tela->Font()->SetColor(Q_RedesLojas->FieldByName("SITUACAO_CLIENTE")->AsString() == "B" ? clRed : clBlack);
    }
    // Called last because it draws with the colours just set on the canvas.
    cxGridRedesLojasDBTV->DefaultDrawColumnCell(Rect, DataCol, Column, State);
  };
  B_Adicionar->OnClick = [this](TComponent *s) { B_AdicionarClick(s); };
}

void TF_DigitacaoPedidoDetalhesRedeLojas::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  // The tags are set before OrganizaToolBar runs and number the buttons 0, 1 and 2.
  Template_Separator1->SetTag(0);
  B_Adicionar->SetTag(1);
  B_Sair->SetTag(2);
  OrganizaToolBar(ToolBar1);
  TQuery *m = Detalhe->MainTable;
  // Closed first so that each showing reads the order's distribution afresh with the new
  // parameters.
  Q_RedesLojas->Close();
  Q_RedesLojas->ParamByName("CODIGO_CLIENTE")->SetAsFloat(m->FieldByName("CODIGO_CLIENTE")->AsFloat());
  Q_RedesLojas->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  Q_RedesLojas->Open();
  // The count is a window total repeated on every row, so the first row is enough.
  qtdeAdicionada = Q_RedesLojas->IsEmpty() ? 0 : Q_RedesLojas->FieldByName("QTDE_ADICIONADA")->AsInteger();
}

// Runs with the new value already in the field. The counter changes only for accepted ticks, which
// keeps it equal to the number of ticked stores.
void TF_DigitacaoPedidoDetalhesRedeLojas::cxGridRedesLojasDBTVSELECIONADOPropertiesChange(TComponent *) {
  TField *selecionado = Q_RedesLojas->FieldByName("SELECIONADO");
  if (selecionado->AsInteger() != 1) {
    --qtdeAdicionada;
    return;
  }
  QString recusa;
  if (Q_RedesLojas->FieldByName("SITUACAO_CLIENTE")->AsString() == "B")
    recusa = "ATENÇÃO! O Cliente está Bloqueado. Por favor verifique.";
  else if (qtdeAdicionada + 1 > Colunas)
    recusa = "ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique.";
  if (!recusa.isEmpty()) {
    // The tick is taken back before the message appears. The counter has not been raised yet, so
    // it needs no correction.
    selecionado->SetAsInteger(0);
    MessageDlg(recusa, mtError, {mbOK});
    return;
  }
  ++qtdeAdicionada;
}

// Saving comes first: if it throws, the form is not closed and the ticks are still there.
void TF_DigitacaoPedidoDetalhesRedeLojas::B_AdicionarClick(TComponent *) {
  GravaLojasSelecionadas();
  B_SairClick(B_Sair);
}

void TF_DigitacaoPedidoDetalhesRedeLojas::GravaLojasSelecionadas() {
  // A tick still being edited is posted, so the last click counts too.
  if (Q_RedesLojas->State() == dsEdit) Q_RedesLojas->Post();
  const double pedido = Detalhe->MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
  // Limits the delete, the select and the updates to the items of one order; each statement that
  // uses it must bind P.
  const QString doPedido = " WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM"
                           " KOVRA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = :P)";
  // the whole choice is written at once: a failure leaves the distribution as it was
  TF_DigitacaoPedidoDetalhe::EmTransacao(DataModule_Library->Database1, [&] {
    // Called before the columns are read, since the free places found below must still hold when
    // they are written.
    TF_DigitacaoPedidoDetalhe::TravaDistribuicao(pedido);
    // No store left means no distribution: the rows are deleted with their quantities and the
    // column work is skipped.
    if (qtdeAdicionada <= 0) {
      auto apaga = NovaConsulta("DELETE FROM KOVRA_VEN.PEDIDO_DISTRIBUICAO_REDE" + doPedido);
      apaga->ParamByName("P")->SetAsFloat(pedido);
      apaga->ExecSQL();
      return;
    }
    // Comes before the updates, which can only change rows that already exist.
    TF_DigitacaoPedidoDetalhe::InsereLinhasDistribuicao(pedido);
    // the columns as the database holds them now, the stores that leave first
    auto colunas = NovaConsulta("SELECT " + [] {
      QStringList c;
      // MAX ignores nulls, so a column counts as taken if any item of the order has a store in it.
      for (int n = 1; n <= Colunas; ++n) c << QString("MAX(D.CODIGO_CLIENTE_%1) C%1").arg(n);
      return c.join(", ");
    }() + " FROM KOVRA_VEN.PEDIDO_DISTRIBUICAO_REDE D" + doPedido);
    colunas->ParamByName("P")->SetAsFloat(pedido);
    colunas->Open();
    // One element more than there are columns, so that the index is the column number; element 0
    // is unused and a value of 0 marks a free column.
    QVector<double> loja(Colunas + 1, 0);
    for (int n = 1; n <= Colunas; ++n) loja[n] = colunas->FieldByName("C" + QString::number(n))->AsFloat();
    // Changes the column in all the order's rows and clears its quantity, which belonged to the
    // store that held it before. The array is updated too, or a freed column would still look
    // taken.
    const auto escreve = [&](int n, const QVariant &cliente) {
      auto altera = NovaConsulta(QString("UPDATE KOVRA_VEN.PEDIDO_DISTRIBUICAO_REDE SET CODIGO_CLIENTE_%1 = :C,"
                                         " QUANTIDADE_%1 = NULL")
                                     .arg(n) +
                                 doPedido);
      DefineParametro(altera.get(), "C", cliente);
      altera->ParamByName("P")->SetAsFloat(pedido);
      altera->ExecSQL();
      loja[n] = cliente.isNull() ? 0 : cliente.toDouble();
    };
    QList<double> novas;
    for (Q_RedesLojas->First(); !Q_RedesLojas->Eof(); Q_RedesLojas->Next()) {
      // A store whose tick did not change is not written at all, and so keeps its column and
      // quantities.
      const int antes = Q_RedesLojas->FieldByName("OLD_SELECAO")->AsInteger(),
                agora = Q_RedesLojas->FieldByName("SELECIONADO")->AsInteger();
      const double cliente = Q_RedesLojas->FieldByName("CODIGO_CLIENTE")->AsFloat();
      if (antes == 1 && agora == 0) {
        for (int n = 1; n <= Colunas; ++n)
          if (loja[n] == cliente) escreve(n, QVariant());
      } else if (antes == 0 && agora == 1) {
        // Only collected here, so that all departing stores free their columns first. With stores
        // in columns 1 to 3, if the second leaves and another arrives, the new one takes column 2.
        novas << cliente;
      }
    }
    // a new store takes the first column no store holds
    for (double cliente : novas) {
      int livre = 1;
      while (livre <= Colunas && loja[livre] != 0) ++livre;
      // Can be reached although the ticks were counted, because the columns are read again here
      // and may have been filled since the form was shown.
      if (livre > Colunas)
        throw Exception("ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique.");
      escreve(livre, cliente);
    }
  });
}
