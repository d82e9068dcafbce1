// The reservation dialogs' common frame: candidates, search, ticks and the writing.
#include "U_DigitacaoPedidoDetalheReserva.h"

#include "C_FormKit.h"
#include "U_Datamodule_Library.h"
#include "U_DigitacaoPedidoDetalhe.h"
#include "U_DigitacaoPedidoDetalheProduto.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

// Builds a search dialog over candidate rows and writes the ticked ones in one database
// transaction. A subclass supplies the statement, the captions and the column to search; its save
// handler hands Reserva a writer that walks Q_Selecao and fills a query. Ticks are edits on a
// dataset with cached updates, so they live in Q_Selecao until a new search reopens it. Each
// search starts again from SQL_Original, which is captured before any condition is added.
TF_DigitacaoPedidoDetalheReserva::TF_DigitacaoPedidoDetalheReserva(TF_DigitacaoPedidoDetalheProduto *AOwner,
                                                                   const QString &nome, const QString &titulo,
                                                                   const QString &pesquisa, const QString &sql,
                                                                   const QString &campoPesquisa)
    : TF_DetailGrid5(AOwner), Produto(AOwner), campoPesquisa(campoPesquisa) {
  SetName(nome);
  SetCaption(titulo);
  SetBounds(0, 0, 900, 520);
  B_Novo->SetVisible(false);
  B_Grava->SetCaption("&Reservar");
  Q_Selecao = ConsultaNomeada(this, "Q_Selecao", sql);
  Q_Selecao->SetCachedUpdates(true);
  SQL_Original = Q_Selecao->SQL()->Text();
  DS_Selecao = new TDataSource(this);
  DS_Selecao->SetName("DS_Selecao");
  DS_Selecao->SetDataSet(Q_Selecao);
  pnlPesquisa = CreateControl<TPanel>(this, this, "pnlPesquisa");
  pnlPesquisa->SetAlign(alTop);
  pnlPesquisa->SetHeight(40);
  pnlPesquisa->SetBevelOuter(bvNone);
  Word_Search = CreateControl<TEdit>(this, pnlPesquisa, "Word_Search");
  Word_Search->SetBounds(8, 9, 200, 22);
  auto botao = [this](const QString &n, const QString &c, int x, int w) {
    auto *b = CreateControl<TSpeedButton>(this, pnlPesquisa, n);
    b->SetCaption(c);
    b->SetBounds(x, 7, w, 26);
    return b;
  };
  B_Pesquisa = botao("B_Pesquisa", pesquisa, 214, 130);
  b_SelecionarTodos = botao("b_SelecionarTodos", "Selecionar Todos", 360, 120);
  b_DesmarcarTodos = botao("b_DesmarcarTodos", "Desmarcar Todos", 486, 120);
  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_Selecao);
  B_Pesquisa->OnClick = [this](TComponent *s) { B_PesquisaClick(s); };
  b_SelecionarTodos->OnClick = [this](TComponent *) { MarcaSelecao(1); };
  b_DesmarcarTodos->OnClick = [this](TComponent *) { MarcaSelecao(0); };
  Word_Search->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_RETURN) B_Pesquisa->Click();
  };
}

// Replaces the inherited key handling with nothing, so the base frame's reaction to a key press
// does not run here. Enter in the search box is served by that box's own OnKeyDown.
void TF_DigitacaoPedidoDetalheReserva::FormKeyPress(TComponent *, QChar &) {}

void TF_DigitacaoPedidoDetalheReserva::B_PesquisaClick(TComponent *) {
  Q_Selecao->Close();
  QString sql = SQL_Original;
  const QString texto = Word_Search->Text().trimmed();
  // the typed text is bound, never part of the statement
  if (!texto.isEmpty()) sql += " WHERE " + campoPesquisa + " LIKE :PESQUISA";
  // Parameters are bound after SetText because the parameter list comes from the new text. A typed
  // 12 binds %12% and so also finds 3120. The order, oldest production first, is also the order in
  // which the writers walk the rows.
  Q_Selecao->SQL()->SetText(sql + "\n ORDER BY DATA_PRODUCAO, ENDERECO_DESCRICAO");
  if (!texto.isEmpty()) Q_Selecao->ParamByName("PESQUISA")->SetAsString("%" + Word_Search->Text() + "%");
  Q_Selecao->ParamByName("SEQUENCIAL_PRODUTO")
      ->SetAsFloat(Produto->Detalhe->Q_Item_Pedido->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat());
  Q_Selecao->Open();
}

void TF_DigitacaoPedidoDetalheReserva::MarcaSelecao(int Valor) {
  if (!Q_Selecao->Active()) return;
  Q_Selecao->DisableControls();
  Q_Selecao->First();
  while (!Q_Selecao->Eof()) {
    Q_Selecao->Edit();
    Q_Selecao->FieldByName("SELECIONADO")->SetAsInteger(Valor);
    Q_Selecao->Post();
    Q_Selecao->Next();
  }
  Q_Selecao->First();
  Q_Selecao->EnableControls();
}

bool TF_DigitacaoPedidoDetalheReserva::Reserva(const QString &recusa,
                                               const std::function<void(TQuery *, QString &)> &escreve) {
  TDatabase *db = DataModule_Library->Database1;
  QString atual;
  db->StartTransaction();
  try {
    // The row lock lasts until the commit or rollback, so a second session reserving for the same
    // item waits here. It must be taken before `escreve` runs, since a writer may read what the
    // item already has.
    auto trava = NovaConsulta("SELECT 1 FROM KOVRA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM FOR UPDATE");
    trava->ParamByName("ITEM")->SetAsFloat(
        Produto->Detalhe->Q_Item_Pedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
    trava->Open();
    auto insere = NovaConsulta({});
    // The destructor gives the grid back on both ways out. On an exception it runs while the stack
    // unwinds, before the catch body, so the controls work again when the message shows and the
    // search is repeated.
    struct TSemTela {
      TQuery *q;
      ~TSemTela() {
        q->First();
        q->EnableControls();
      }
    } semTela{Q_Selecao};
    Q_Selecao->DisableControls();
    escreve(insere.get(), atual);
    db->Commit();
    return true;
  } catch (const EDBEngineError &e) {
    if (db->InTransaction()) db->Rollback();
    // 23505 is the SQLSTATE of a unique violation. `atual` is declared outside the try so the key
    // of the failing row can still be read here; other database errors go on to the caller after
    // the rollback.
    if (e.SQLState() != "23505") throw;
    MessageDlg(recusa.arg(atual), mtWarning, {mbOK});
    B_Pesquisa->Click();
    return false;
  } catch (...) {
    if (db->InTransaction()) db->Rollback();
    throw;
  }
}
