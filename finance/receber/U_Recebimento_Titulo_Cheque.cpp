/*
 * Settles the staged titles with cheques: each title gets a settlement row, linked to every cheque
 * entered. The dialog works directly on the settlement screen's two lists, Q_Recebimento_Titulo
 * and Q_Cheque_Pre, and changes them through two detail dialogs it owns. Their saves stay inside
 * trabalho, which IniciaTrabalho opens, B_OKClick confirms, and cancelling or closing drops. OK
 * requires the titles' net sum to equal the cheques' sum. With operacao_cheque other than "N" the
 * dialog only changes existing entries and writes no new settlement rows.
 */
#include "U_Recebimento_Titulo_Cheque.h"

#include "C_FormKit.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Recebimento_Titulo_Banco.h"
#include "U_Recebimento_Titulo_Banco_Detalhe.h"
#include "U_Recebimento_Titulo_Cheque_Detalhe.h"

#include <Dialogs.h>
#include <SysUtils.h>

TF_Recebimento_Titulo_Cheque *F_Recebimento_Titulo_Cheque = nullptr;

// Needs the settlement screen to exist: the cheque grid is bound to its DS_Cheque_Pre, and the
// title group comes from the bank dialog's shared CriaTitulos.
TF_Recebimento_Titulo_Cheque::TF_Recebimento_Titulo_Cheque(TComponent *AOwner) : TFilter(AOwner) {
  SetName("F_Recebimento_Titulo_Cheque");
  SetCaption("Detalhes Recebimento");
  SetBorderIcons(0);
  SetBounds(0, 0, 660, 560);
  F_Recebimento_Titulo_Cheque = this;
  TF_Recebimento_Titulo *tela = F_Recebimento_Titulo;
  auto botao = [this](TWinControl *pai, const QString &nome, const QString &caption, int x, int y, int w) {
    return TF_Recebimento_Titulo::CriaBotaoEm(this, pai, nome, caption, x, y, w);
  };
  auto rotulo = [this](TWinControl *pai, const QString &nome, const QString &texto, int x, int y, int w) {
    return CriaRotulo(this, pai, nome, texto, x, y, w);
  };

  TF_Recebimento_Titulo_Banco::CriaTitulos(this, "Valor", 640, 180, GroupBox1, DBGrid1, PopupMenu1, Modifica1, Exclui1,
                                           b_modifica, b_exclui);
  rotulo(GroupBox1, "Label_Total", "Total a Receber", 380, 150, 110);
  // Sums the work table in the database, not the rows on screen, so the handlers that change
  // titles close and open it again.
  Q_Total = ConsultaNomeada(this, "Q_Total", "SELECT SUM(VALOR_LIQUIDO) TOTAL FROM WORK_RECEBIMENTO");
  DS_Total = TF_Recebimento_Titulo::CriaFonte(this, Q_Total, "DS_Total");
  DBText1 = CreateControl<TDBText>(this, GroupBox1, "DBText1");
  DBText1->SetDataSource(DS_Total);
  DBText1->SetDataField("TOTAL");
  DBText1->SetAlignment(taRightJustify);
  DBText1->SetBounds(496, 150, 132, 18);

  rotulo(this, "Label_Conta", "Conta", 8, 232, 60);
  Edit3 = TF_Recebimento_Titulo::CriaEdit(this, this, "Edit3", 8, 250, 100);
  b_conta = botao(this, "b_conta", "...", 110, 249, 24);
  Label12 = rotulo(this, "Label12", "", 140, 253, 220);
  Label6 = rotulo(this, "Label6", "", 370, 232, 40);
  Label22 = rotulo(this, "Label22", "", 414, 232, 230);
  Label16 = rotulo(this, "Label16", "", 370, 253, 40);
  Label11 = rotulo(this, "Label11", "", 414, 253, 230);

  GroupBox2 = CreateControl<TGroupBox>(this, this, "GroupBox2");
  GroupBox2->SetCaption("Cheques");
  GroupBox2->SetBounds(8, 282, 640, 230);
  DBGrid2 = CriaGradeLeitura(this, GroupBox2, "DBGrid2", tela->DS_Cheque_Pre,
                             {{"CODIGO_BANCO", "Banco", 60},
                              {"CODIGO_AGENCIA", "Agência", 70},
                              {"NUMERO_CONTA", "Conta", 90},
                              {"NUMERO_CHEQUE", "Cheque", 80},
                              {"CLIENTE", "Sacado", 190},
                              {"VALOR", "Valor", 90}});
  DBGrid2->SetBounds(8, 20, 620, 170);
  PopupMenu2 = CriaPopup(this, "PopupMenu2");
  Adiciona1 = CriaItem(this, PopupMenu2, "Adiciona1", "&Adiciona", "Ins");
  Modifica2 = CriaItem(this, PopupMenu2, "Modifica2", "&Modifica", "Enter");
  Exclui2 = CriaItem(this, PopupMenu2, "Exclui2", "&Exclui", "Ctrl+Del");
  DBGrid2->SetPopupMenu(PopupMenu2);
  SpeedButton1 = botao(GroupBox2, "SpeedButton1", "Adiciona", 8, 196, 90);
  SpeedButton2 = botao(GroupBox2, "SpeedButton2", "Modifica", 104, 196, 90);
  SpeedButton3 = botao(GroupBox2, "SpeedButton3", "Exclui", 200, 196, 90);
  rotulo(GroupBox2, "Label_TotalCheque", "Total dos Cheques", 380, 200, 110);
  lbTotalCheque = rotulo(GroupBox2, "lbTotalCheque", "0,00", 496, 200, 132);
  lbTotalCheque->SetAlignment(taRightJustify);
  Q_Sequence = ConsultaNomeada(this, "Q_Sequence", "select kovra_fin.sq_recebimento_titulo_cheque.nextval sequence from dual");

  OnCreate = [this](TComponent *s) { FormCreate(s); };
  OnShow = [this](TComponent *s) { FormShow(s); };
  OnClose = [this](TComponent *s, TCloseAction &a) { FormClose(s, a); };
  // Only OK and Cancela leave the dialog.
  OnKeyDown = [](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F4) Key = 0;
  };
  b_modifica->OnClick = [this](TComponent *s) { b_modificaClick(s); };
  b_exclui->OnClick = [this](TComponent *s) { b_excluiClick(s); };
  SpeedButton1->OnClick = [this](TComponent *s) { SpeedButton1Click(s); };
  // The menu item and its shortcut stay available when the button is disabled, so the state is
  // tested here; otherwise Ins would get round RegraUmCheque. "Modifica" needs no such test
  // because SpeedButton2 is never disabled in this dialog.
  Adiciona1->OnClick = [this](TComponent *) {
    if (SpeedButton1->Enabled()) SpeedButton1->Click();
  };
  SpeedButton2->OnClick = [this](TComponent *s) { SpeedButton2Click(s); };
  Modifica2->OnClick = [this](TComponent *) { SpeedButton2->Click(); };
  DBGrid2->OnDblClick = [this](TComponent *) { SpeedButton2->Click(); };
  SpeedButton3->OnClick = [this](TComponent *s) { SpeedButton3Click(s); };
  Exclui2->OnClick = [this](TComponent *) {
    if (SpeedButton3->Enabled()) SpeedButton3->Click();
  };
  b_conta->OnClick = [this](TComponent *s) { b_contaClick(s); };
  Edit3->OnExit = [this](TComponent *s) { Edit3Exit(s); };
  Edit3->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3 && b_conta->Enabled()) b_conta->Click();
  };
  // The field is created when the query opens, so its format has to be set again after each
  // opening.
  Q_Total->AfterOpen = [](TDataSet *d) { d->FieldByName("TOTAL")->SetDisplayFormat(",0.00"); };
}

TF_Recebimento_Titulo_Cheque::~TF_Recebimento_Titulo_Cheque() {
  trabalho.reset();
  // Cleared only while it still points at this instance, which a newer dialog may have replaced.
  if (F_Recebimento_Titulo_Cheque == this) F_Recebimento_Titulo_Cheque = nullptr;
}

// The two details are owned by this form and reached later through the global pointers their
// constructors set, so no handler may use them before this has run.
void TF_Recebimento_Titulo_Cheque::FormCreate(TComponent *) {
  // Their saves stay in this dialog's work until its OK.
  (new TF_Recebimento_Titulo_Banco_Detalhe(this))->ConfirmaTransacao = false;
  (new TF_Recebimento_Titulo_Cheque_Detalhe(this))->ConfirmaTransacao = false;
}

void TF_Recebimento_Titulo_Cheque::IniciaTrabalho() {
  // Does nothing while a work is already open, so each handler can call it first without losing
  // earlier entries. After OK or a cancel has released the work, the next call begins a new one.
  if (!trabalho) trabalho = std::make_unique<TF_Recebimento_Titulo::TGravacao>(F_Recebimento_Titulo->devolucao);
}

void TF_Recebimento_Titulo_Cheque::FormShow(TComponent *) {
  // Cheques and titles can be added or removed only in entry mode "N"; otherwise they can only be
  // modified.
  const bool novo = operacao_cheque == "N";
  for (TControl *c : std::initializer_list<TControl *>{SpeedButton1, SpeedButton3, b_exclui}) c->SetEnabled(novo);
  // Opened before the clerk can change anything, so that even the first change can be undone by
  // cancelling.
  IniciaTrabalho();
  Q_Total->Close();
  Q_Total->Open();
  Valor_Total_Cheque();
  // The outer join keeps the settlement type's row even when it has no account: the permission can
  // still be read and the number comes back empty.
  auto q = NovaConsulta("SELECT C.NUMERO_CONTA, T.PERMITE_ALTERAR_CONTA\n"
                        "  FROM KOVRA_FIN.TIPO_BAIXA T, KOVRA_FIN.CONTA_CORRENTE C\n"
                        " WHERE C.SEQUENCIAL_CONTA_CORRENTE(+) = T.SEQUENCIAL_CONTA_CORRENTE\n"
                        "   AND T.CODIGO_TIPO_BAIXA = :codigo_tipo_baixa");
  q->ParamByName("codigo_tipo_baixa")->SetAsFloat(F_Recebimento_Titulo->TipoBaixa());
  q->Open();
  // An empty permission reads as 0 and locks the account.
  const bool alteraConta = q->FieldByName("PERMITE_ALTERAR_CONTA")->AsInteger() != 0;
  Edit3->SetText(q->FieldByName("NUMERO_CONTA")->AsString());
  Edit3->SetReadOnly(!alteraConta);
  Edit3->SetColor(alteraConta ? clWindow : clBtnFace);
  b_conta->SetEnabled(alteraConta);
  // The check raises EAbort for a missing or invalid account even when silent; letting it through
  // would interrupt the showing of the dialog.
  try {
    Edit3Exit(nullptr);
  } catch (const EAbort &) {
    // no account proposed: the clerk chooses one
  }
}

// After OK the work is already released and this does nothing; on another way out it drops what
// was not confirmed.
void TF_Recebimento_Titulo_Cheque::FormClose(TComponent *, TCloseAction &) { trabalho.reset(); }

// The labels are filled before the test, so an invalid number also clears the name, bank and
// agency of the previous one. A refusal returns the focus to the edit and raises EAbort, which
// stops the caller; the message appears only with a Sender.
void TF_Recebimento_Titulo_Cheque::Edit3Exit(TComponent *Sender) {
  auto q = TF_Recebimento_Titulo_Banco::Conta(Edit3->Text());
  TF_Recebimento_Titulo_Banco::MostraConta(q.get(), Label12, Label6, Label22, Label16, Label11);
  if (q->IsEmpty()) {
    if (Sender) MessageDlg("Número de Conta Corrente Inválido !", mtError, {mbOK});
    FocaControle(Edit3);
    Abort();
  }
}

void TF_Recebimento_Titulo_Cheque::b_contaClick(TComponent *) {
  const QVariant resultado = TF_Recebimento_Titulo_Banco::PesquisaConta(true);
  if (resultado.isNull()) return;
  Edit3->SetText(resultado.toString());
  // Passes a sender so that a refusal is shown, as it is when the edit is left.
  Edit3Exit(b_conta);
}

// Adds up the rows of the open list and returns to the row the clerk was on. A closed or empty
// list gives zero, and the test also avoids moving through a closed query, which would raise an
// exception. With Brazilian separators, cheques of 1000.50 and 350 show as 1.350,50.
void TF_Recebimento_Titulo_Cheque::Valor_Total_Cheque() {
  TQuery *c = F_Recebimento_Titulo->Q_Cheque_Pre;
  double total = 0;
  if (c->Active() && !c->IsEmpty()) {
    const TBookmark atual = c->GetBookmark();
    for (c->First(); !c->Eof(); c->Next()) total += c->FieldByName("VALOR")->AsFloat();
    c->GotoBookmark(atual);
  }
  lbTotalCheque->SetCaption(FormatFloat(",0.00", total));
}

// Several titles are paid with one cheque, one title with as many as the clerk enters.
void TF_Recebimento_Titulo_Cheque::RegraUmCheque() {
  // Three titles with one cheque disable "Adiciona"; three titles with no cheque, or one title
  // with two cheques, leave it enabled. Both counts matter, so it runs after a cheque is added or
  // removed and after a title is removed.
  TQuery *titulos = F_Recebimento_Titulo->Q_Recebimento_Titulo, *cheques = F_Recebimento_Titulo->Q_Cheque_Pre;
  SpeedButton1->SetEnabled(!(titulos->RecordCount() > 1 && !cheques->IsEmpty()));
}

void TF_Recebimento_Titulo_Cheque::SpeedButton1Click(TComponent *) {
  IniciaTrabalho();
  operacao = "N";
  TQuery *cheques = F_Recebimento_Titulo->Q_Cheque_Pre;
  // True only while the list has no cheque, and read before NovoRegistro adds one.
  F_Recebimento_Titulo_Cheque_Detalhe->mostra_valor = cheques->IsEmpty();
  F_Recebimento_Titulo_Cheque_Detalhe->NovoRegistro(cheques);
  RegraUmCheque();
  Valor_Total_Cheque();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton2Click(TComponent *) {
  TQuery *cheques = F_Recebimento_Titulo->Q_Cheque_Pre;
  if (cheques->IsEmpty()) return;
  IniciaTrabalho();
  operacao = "A";
  // Outside entry mode the detail must not offer a new cheque either, in step with the buttons set
  // in FormShow.
  F_Recebimento_Titulo_Cheque_Detalhe->B_Novo->SetEnabled(operacao_cheque == "N");
  F_Recebimento_Titulo_Cheque_Detalhe->AlteraRegistro(cheques);
  Valor_Total_Cheque();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton3Click(TComponent *) {
  TQuery *cheques = F_Recebimento_Titulo->Q_Cheque_Pre;
  if (cheques->IsEmpty()) return;
  IniciaTrabalho();
  F_Recebimento_Titulo_Cheque_Detalhe->ExcluiRegistro(cheques);
  // Removing the only cheque of several titles makes "Adiciona" available again.
  RegraUmCheque();
  Valor_Total_Cheque();
}

void TF_Recebimento_Titulo_Cheque::b_modificaClick(TComponent *) {
  TQuery *titulos = F_Recebimento_Titulo->Q_Recebimento_Titulo;
  if (titulos->IsEmpty()) return;
  IniciaTrabalho();
  F_Recebimento_Titulo_Banco_Detalhe->AlteraRegistro(titulos);
  // An open query keeps its old result; reopening it picks up the net value just changed.
  Q_Total->Close();
  Q_Total->Open();
}

void TF_Recebimento_Titulo_Cheque::b_excluiClick(TComponent *) {
  TQuery *titulos = F_Recebimento_Titulo->Q_Recebimento_Titulo;
  if (titulos->IsEmpty()) return;
  IniciaTrabalho();
  F_Recebimento_Titulo_Banco_Detalhe->ExcluiRegistro(titulos);
  Q_Total->Close();
  Q_Total->Open();
  // Going from two titles to one lifts the limit of a single cheque.
  RegraUmCheque();
}

void TF_Recebimento_Titulo_Cheque::B_OKClick(TComponent *Sender) {
  TF_Recebimento_Titulo *tela = F_Recebimento_Titulo;
  TQuery *titulos = tela->Q_Recebimento_Titulo, *cheques = tela->Q_Cheque_Pre;
  // Runs through the whole list and leaves it on its first row.
  auto soma = [](TQuery *q, const char *campo) {
    double total = 0;
    for (q->First(); !q->Eof(); q->Next()) total += q->FieldByName(campo)->AsFloat();
    q->First();
    return total;
  };
  // Compares the sums as text with two decimals, because sums of doubles carry tiny differences:
  // 0.1 + 0.2 is not exactly 0.3, yet both give 0.30. A mismatch leaves the dialog open with its
  // work intact, so the clerk can correct the values.
  if (FormatFloat(",##0.00", soma(titulos, "VALOR_LIQUIDO")) != FormatFloat(",##0.00", soma(cheques, "VALOR"))) {
    MessageDlg("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\rProcessamento Cancelado.",
               mtWarning, {mbOK});
    return;
  }
  // The work is dereferenced below even when nothing was changed, so it must exist by now.
  IniciaTrabalho();
  if (operacao_cheque == "N") {
    TF_Recebimento_Titulo::TGravacao escrita(true);  // this OK's rows, undone together when one fails
    // Pairs each title with its gross value, while the check above compared the net ones.
    QList<QPair<double, double>> abertos;
    for (titulos->First(); !titulos->Eof(); titulos->Next())
      abertos << qMakePair(titulos->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat(),
                           titulos->FieldByName("VALOR_BRUTO")->AsFloat());
    titulos->First();
    // Comes before the first write of this OK, so a title refused here leaves no row of it behind.
    TF_Recebimento_Titulo::TravaTitulosAbertos(abertos);
    // Sends the list's cached changes to the database, then empties the cache so they are not sent
    // again.
    titulos->ApplyUpdates();
    titulos->CommitUpdates();
    auto recebimento = NovaConsulta(
        "INSERT INTO KOVRA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_TITULO_RECEBER,\n"
        "  CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1,\n"
        "  DESCONTO2, DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2)\n"
        "VALUES (:ID_RECEBIMENTO_TITULO_CHEQUE, :SEQUENCIAL_TITULO_RECEBER, :CONTA_ACRESCIMO1, :CODIGO_TIPO_BAIXA,\n"
        "  :VALOR_BRUTO, :VALOR_LIQUIDO, :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, :DATA,\n"
        "  :CONTA_ACRESCIMO2, :CONTA_DESCONTO1, :CONTA_DESCONTO2)");
    // The link takes its own key inside the SQL, but the settlement's key is fetched beforehand
    // because each link has to repeat it.
    auto vinculo = NovaConsulta("INSERT INTO KOVRA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_LINK_RECEBIMENTO_CHEQUE,\n"
                                "  ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE)\n"
                                "VALUES (KOVRA_FIN.SQ_LINK_RECEBIMENTO_CHEQUE.NEXTVAL, :ID_RECEBIMENTO_TITULO_CHEQUE,\n"
                                "  :SEQUENCIAL_CHEQUE_PRE)");
    // One title with three cheques gives one settlement row and three links; three titles with one
    // cheque give three rows and three links.
    for (titulos->First(); !titulos->Eof(); titulos->Next()) {
      // Each opening draws a new sequence number; without it all titles would share one key.
      Q_Sequence->Close();
      Q_Sequence->Open();
      const double id = Q_Sequence->FieldByName("SEQUENCE")->AsFloat();
      TF_Recebimento_Titulo::ParametrosRecebimento(recebimento.get(), titulos,
                                                   {"SEQUENCIAL_TITULO_RECEBER", "CODIGO_TIPO_BAIXA", "VALOR_BRUTO",
                                                    "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1",
                                                    "DESCONTO2"});
      // The key is not a column of the title list, so it is set apart from the copied parameters,
      // before the insert.
      recebimento->ParamByName("ID_RECEBIMENTO_TITULO_CHEQUE")->SetAsFloat(id);
      recebimento->ExecSQL();
      // Starts again from the first cheque for each title, since the previous title left the list
      // at its end. The links follow the row they refer to.
      for (cheques->First(); !cheques->Eof(); cheques->Next()) {
        vinculo->ParamByName("ID_RECEBIMENTO_TITULO_CHEQUE")->SetAsFloat(id);
        vinculo->ParamByName("SEQUENCIAL_CHEQUE_PRE")->SetAsFloat(cheques->FieldByName("SEQUENCIAL_CHEQUE_PRE")->AsFloat());
        vinculo->ExecSQL();
      }
    }
    // The inner unit is confirmed before trabalho, which surrounds it.
    escrita.Confirma();
  }
  trabalho->Confirma();
  // Released at once, so that FormClose finds nothing left to drop; the screen reads its data
  // again only after the confirmation.
  trabalho.reset();
  tela->Reativa_Sql();
  TFilter::B_OKClick(Sender);
}

void TF_Recebimento_Titulo_Cheque::B_CancelaClick(TComponent *Sender) {
  TFilter::B_CancelaClick(Sender);
  // The work is dropped before the lists are reset, so database and screen both return to the
  // state before the dialog.
  trabalho.reset();
  Cancelar_Operacao();
}

// What this dialog entered went with its work: the lists forget it too.
void TF_Recebimento_Titulo_Cheque::Cancelar_Operacao() {
  TF_Recebimento_Titulo *tela = F_Recebimento_Titulo;
  // Discards the changes still cached in both lists. Only the cheque list is closed; the titles
  // stay open for the settlement screen.
  tela->Q_Recebimento_Titulo->CancelUpdates();
  tela->Q_Cheque_Pre->CancelUpdates();
  tela->Q_Cheque_Pre->Close();
}
