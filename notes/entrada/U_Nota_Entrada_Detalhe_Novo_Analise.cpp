// The analysis of an incoming invoice's divergences on "Conferência": sending them to the
// purchasing console and undoing it, re-validating them, the panel of the release workflow
// (which locks the screen while a request is not approved) and the checks a release runs.
#include "C_FormKit.h"
#include "U_Consulta_Divergencia_Baixar.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"

#include <Dialogs.h>

namespace {

// The button has one handler and two roles: its caption names what the next click will do, and
// MostraAnaliseEnviada swaps the two texts.
const char *const EnviarAnalise = "Enviar para Análise";
const char *const DesfazerEnvio = "Desfazer Envio";

}  // namespace

// Builds the query, its data source, both panels and the button handlers once. Nothing is opened
// here: verificaWorkflow later opens qryWorkflow for the current note and picks which panel shows.
// The words the DECODE yields are more than display text, because verificaWorkflow compares them
// literally to lock the screen; changing one here means changing it there.
void TF_Nota_Entrada_Detalhe_Novo::CriaAnalise() {
  // the latest request first: it is the one that rules the screen
  qryWorkflow->SQL()->SetText(
      "SELECT W.ID_APROVACAO_DIVERG_WORKFLOW, W.DATA, W.USUARIO, W.JUSTIFICATIVA,\n"
      "  DECODE(W.SITUACAO, 'R', 'Reprovado', 'A', 'Aprovado', 'V', 'Vistado', 'Pendente') SITUACAO\n"
      "  FROM KOVRA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW W\n"
      " WHERE W.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      " ORDER BY W.ID_APROVACAO_DIVERG_WORKFLOW DESC");
  auto *fonteWorkflow = CriaFonteLeitura(this, "DS_Workflow", qryWorkflow);
  // under the tab's buttons, in its right column: a row of two fields, then a row of the rest
  const auto painel = [this](const QString &nome, const QString &titulo) {
    auto *g = CreateControl<TGroupBox>(this, pnlBotoesConferencia, nome);
    g->SetCaption(titulo);
    g->SetAlign(alBottom);
    g->SetHeight(112);
    return g;
  };
  const auto campo = [this](TWinControl *pai, TDataSource *fonte, const QString &nome, const QString &rotulo,
                            const QString &dado, int x, int y, int w) {
    // The label sits at y and its field 20 pixels lower, so the second row, with y = 62, has its
    // fields at 82 inside a panel 112 high.
    CriaRotulo(this, pai, "Label_" + nome, rotulo, x, y, w);
    auto *t = CriaTextoDados(this, pai, nome, fonte, dado, x, y + 20, w);
    return t;
  };
  pnlBaixaDivergencia = painel("pnlBaixaDivergencia", " Baixa das Divergências ");
  // Both rows end at the same right edge: 146 + 134 = 280 here, and 6 + 274 = 280 for the
  // justification below.
  campo(pnlBaixaDivergencia, Fonte(), "dbDataBaixaDivergencia", "Data", "DATA_BAIXA_DIVERGENCIA", 6, 16, 134);
  campo(pnlBaixaDivergencia, Fonte(), "dbUsuarioBaixaDivergencia", "Usuário", "USUARIO_BAIXA_DIVERGENCIA", 146, 16, 134);
  campo(pnlBaixaDivergencia, Fonte(), "dbJustificativaBaixaDivergencia", "Justificativa", "JUSTIFICATIVA_BAIXA_DIVERGEN",
        6, 62, 274);
  pnlWorkflow = painel("pnlWorkflow", " Aprovação das Advertências (Workflow) ");
  campo(pnlWorkflow, fonteWorkflow, "dbDataWorkflow", "Data", "DATA", 6, 16, 134);
  campo(pnlWorkflow, fonteWorkflow, "dbUsuarioWorkflow", "Usuário", "USUARIO", 146, 16, 134);
  dbSituacaoWorkflow = campo(pnlWorkflow, fonteWorkflow, "dbSituacaoWorkflow", "Situação", "SITUACAO", 6, 62, 100);
  dbSituacaoWorkflow->Font()->SetStyle(fsBold);
  campo(pnlWorkflow, fonteWorkflow, "dbJustificativaWorkflow", "Justificativa", "JUSTIFICATIVA", 112, 62, 168);
  // Hidden until verificaWorkflow has read the company's parameter.
  pnlWorkflow->SetVisible(false);
  btnReabrirDivergencias->OnClick = [this](TComponent *s) { b_reabrirClick(s); };
  btnEnviarAnalise->OnClick = [this](TComponent *s) { b_EnviarAnaliseClick(s); };
}

// Changes just the flag and the caption, not the database. The flag decides which branch the next
// click takes, so it has to follow the update that makes it true.
void TF_Nota_Entrada_Detalhe_Novo::MostraAnaliseEnviada(bool Enviada) {
  AnaliseEnviada = Enviada;
  btnEnviarAnalise->SetCaption(Enviada ? DesfazerEnvio : EnviarAnalise);
}

// Toggles between sending and undoing. Each branch confirms, updates the note's row, flips the
// flag, reloads the note and then locks or unlocks the screen. Abort raises a silent exception, so
// a refusal leaves before anything is written.
void TF_Nota_Entrada_Detalhe_Novo::b_EnviarAnaliseClick(TComponent *) {
  const double nota = Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  if (!AnaliseEnviada) {
    if (MessageDlg("Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?", mtConfirmation,
                   mbYesNo) != mrYes)
      Abort();
    // In an UPDATE the right-hand sides read the row as it was, so the old letter is saved before
    // being replaced: a note in 'D' ends with SITUACAO_ANTERIOR 'D' and SITUACAO 'O'.
    NovaConsulta("update KOVRA_MAT.NOTA_ENTRADA set SITUACAO_ANTERIOR = SITUACAO, SITUACAO = 'O' "
                 "where sequencial_nota_entrada = :id_nota_entrada",
                 {{"id_nota_entrada", nota}})
        ->ExecSQL();
    MostraAnaliseEnviada(true);
    RecarregaNota();
    ativaDesativaTela(false);
    habilitaTelaAnalise(false);
  } else {
    if (MessageDlg("Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para Análise?",
                   mtConfirmation, mbYesNo) != mrYes)
      Abort();
    // One divergence with a SITUACAO other than 'P' is enough to refuse the undo; a null one
    // counts as 'P', still untouched.
    if (ExisteLinha("SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = :N "
                    "AND NVL(SITUACAO, 'P') <> 'P'",
                    {{"N", nota}})) {
      MessageDlg("É necessário desfazer a Resolução no Console de Divergências Compras Suprimentos antes de Desfazer o "
                 "Envio!",
                 mtError, {mbOK});
      Abort();
    }
    // Puts back the letter saved when sending: 'O' with a previous 'D' becomes 'D' again.
    NovaConsulta("update KOVRA_MAT.NOTA_ENTRADA set SITUACAO = SITUACAO_ANTERIOR, SITUACAO_ANTERIOR = '' "
                 "where sequencial_nota_entrada = :id_nota_entrada",
                 {{"id_nota_entrada", nota}})
        ->ExecSQL();
    MostraAnaliseEnviada(false);
    RecarregaNota();
    habilitaTelaAnalise(true);
    ativaDesativaTela(true);
  }
  MostraNotaAberta(true);
}

// Chooses the panel by the company's FORMA_BAIXAR_DIVERGENCIA, where null counts as 0 and means no
// workflow, then opens or locks the controls by the latest request. Each path ends in
// ExibeChaveAcesso: the loops below set edit fields wholesale, and running it last lets the key
// field's own rule win.
void TF_Nota_Entrada_Detalhe_Novo::verificaWorkflow() {
  const bool workflow = RetornaCampo("KOVRA_MAT.NOTA_ENTRADA_PARAMETROS", "NVL(FORMA_BAIXAR_DIVERGENCIA, 0)",
                                     "CODIGO_EMPRESA", "", Nota("CODIGO_EMPRESA")->AsFloat())
                            .toInt() != 0;
  // 1
  if (!workflow) {
    btnReabrirDivergencias->SetEnabled(false);
    btnReabrirDivergencias->SetVisible(false);
    ReabrirDivergencias1->SetEnabled(false);
    pnlBaixaDivergencia->SetVisible(true);
    pnlWorkflow->SetVisible(false);
    ExibeChaveAcesso();
    return;
  }
  // 2
  btnReabrirDivergencias->SetVisible(true);
  pnlBaixaDivergencia->SetVisible(false);
  pnlWorkflow->SetVisible(true);
  // Opened before the NotaAberta test, so the panel has its request even when the note is not
  // open; the locking further down applies to an open note.
  AbreDaNota(qryWorkflow);
  if (!NotaAberta) {
    btnReabrirDivergencias->SetEnabled(false);
    ExibeChaveAcesso();
    return;
  }
  // 3
  const QString situacao = qryWorkflow->IsEmpty() ? QString() : qryWorkflow->FieldByName("SITUACAO")->AsString().trimmed();
  const bool nova = Inserindo();
  // TDBDateEdit is left out on purpose of this test: the locking branch adds it explicitly, while
  // the branch without a request gives the two dates a rule of their own.
  const auto edicao = [](TComponent *c) {
    return dynamic_cast<TDBEdit *>(c) || dynamic_cast<TDBLookupComboBox *>(c) || dynamic_cast<TDBMemo *>(c) ||
           dynamic_cast<TDBRadioGroup *>(c) || dynamic_cast<TComboBox *>(c) || dynamic_cast<TEdit *>(c);
  };
  // Since the DECODE falls back to "Pendente", an unknown or null letter locks too. "Aprovado"
  // enters neither branch, so the controls keep the state they already had.
  if (situacao == "Reprovado" || situacao == "Pendente" || situacao == "Vistado") {
    for (int i = 0; i < ComponentCount(); ++i) {
      TComponent *c = Components(i);
      if (edicao(c) || dynamic_cast<TDBDateEdit *>(c)) {
        // The unchecked cast holds because the classes tested above descend from TWinControl; a
        // class added to the test must do so as well.
        auto *w = static_cast<TWinControl *>(c);
        w->SetEnabled(false);
        w->SetColor(clBtnFace);
      } else if (auto *b = dynamic_cast<TSpeedButton *>(c)) {
        b->SetEnabled(b == B_Novo || b == B_Grava || b == B_Sair);
      } else if (auto *b = dynamic_cast<TButton *>(c)) {
        // Reopening is the way out of a locked note, so its button is the one TButton left
        // enabled.
        b->SetEnabled(b == btnReabrirDivergencias);
      }
    }
  } else if (situacao.isEmpty()) {
    // Controls in the first list are skipped by the loop and keep their state; those in the second
    // are disabled. The remaining edit controls are opened.
    const std::initializer_list<TControl *> guardam = {DBEdit5, DBEdit28, DBEdit6, DBEdit31, DBEdtCNPJPessoa, DBEdit1,
                                                       DBEdit26};
    const std::initializer_list<TControl *> fechados = {DBEdit4, DBEdit_Documento, DBEdit_NumeroComplemento, DBEdit32,
                                                        DBEdit2, DBEdit3};
    const auto em = [](std::initializer_list<TControl *> lista, TComponent *c) {
      return std::find(lista.begin(), lista.end(), dynamic_cast<TControl *>(c)) != lista.end();
    };
    for (int i = 0; i < ComponentCount(); ++i) {
      TComponent *c = Components(i);
      if (!edicao(c) || em(guardam, c)) continue;
      auto *w = static_cast<TWinControl *>(c);
      w->SetEnabled(!em(fechados, c));
      w->SetColor(clWindow);
    }
    // These two are in the skipped list, so a new note has to open them explicitly.
    if (nova) {
      DBEdit1->SetEnabled(true);
      DBEdtCNPJPessoa->SetEnabled(true);
    }
    for (TDBDateEdit *d : {DBDateEdit1, dbDataEmissao}) {
      d->SetEnabled(nova);
      d->SetColor(nova ? clWindow : clBtnFace);
    }
    btnReabrirDivergencias->SetEnabled(false);
    btnEnviarAnalise->SetEnabled(true);
    const QString letra = Situacao();
    // 'D' allows it in either case, 'V' just on a note already stored: with 'V' while inserting,
    // the button stays disabled.
    btnBaixarDivergencias->SetEnabled(letra == "D" || (letra == "V" && !nova));
  }
  // 4
  ExibeChaveAcesso();
}

// Validates the note again in the database, then lets verificaWorkflow reopen the request and
// apply the controls afresh.
void TF_Nota_Entrada_Detalhe_Novo::b_reabrirClick(TComponent *) {
  ExecutaNaNota("KOVRA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA",
                Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  verificaWorkflow();
}

// Validates first so that the divergences read are current, then stops the caller with Abort if
// one of type 'O' remains. Type 'A' is not looked at here; verificaAdvertencia handles it.
void TF_Nota_Entrada_Detalhe_Novo::verificaAdvertenciaObrigatoria() {
  const double nota = Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  ExecutaNaNota("KOVRA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA", nota);
  if (ExisteLinha("SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND TIPO = 'O'",
                  {{"N", nota}})) {
    MessageDlg("É necessário resolver todas as divergências do tipo \"Obrigatório!\"", mtInformation, {mbOK});
    Abort();
  }
}

// After a fresh validation, type 'O' aborts, and a note without type 'A' returns with nothing to
// request. Otherwise the user's justification becomes a new request. Cancelling the form returns
// normally, with nothing stored.
void TF_Nota_Entrada_Detalhe_Novo::verificaAdvertencia() {
  const double nota = Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  ExecutaNaNota("KOVRA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA", nota);
  const auto existe = [nota](const char *tipo) {
    return ExisteLinha("SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND TIPO = :T",
                       {{"N", nota}, {"T", tipo}});
  };
  if (existe("O")) {
    MessageDlg("Para baixar divergências pelo workflow é necessário resolver todas as divergências do tipo "
               "\"Obrigatório!\"",
               mtInformation, {mbOK});
    Abort();
  }
  if (!existe("A")) return;
  auto justificativa = CreateScopedForm<TF_Consulta_Divergencia_Baixar>(this);
  if (justificativa->ShowModal() != mrOk) return;
  // The record must be in edit or insert state before a field is assigned.
  if (!Editando() && !Inserindo()) MainTable->Edit();
  Nota("JUSTIFICATIVA_BAIXA_DIVERGEN")->SetAsString(justificativa->Memo1->Text());
  // the request and the note's justification are stored together
  TDatabase *banco = Q_Titulo_Pagar->Database();
  banco->StartTransaction();
  try {
    // 'P' comes back from the query in CriaAnalise as "Pendente", so the next verificaWorkflow
    // locks the screen.
    NovaConsulta("INSERT INTO KOVRA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW (ID_APROVACAO_DIVERG_WORKFLOW,\n"
                 "  SEQUENCIAL_NOTA_ENTRADA, DATA, USUARIO, SITUACAO, JUSTIFICATIVA)\n"
                 "VALUES (KOVRA_MAT.SQ_APROVACAO_DIVERG_WORKFLOW.NEXTVAL, :N, :DATA, :U, 'P', :J)",
                 {{"N", nota},
                  {"DATA", DateTimeToQDateTime(RetornaDataHoraServidor())},
                  {"U", RetornaUsuario()},
                  {"J", justificativa->Memo1->Text()}})
        ->ExecSQL();
    Grava();
    // Tested because the transaction may already have ended by the time Grava returns; the
    // rollback below has the same guard.
    if (banco->InTransaction()) banco->Commit();
  } catch (...) {
    if (banco->InTransaction()) banco->Rollback();
    throw;
  }
  MainTable->Edit();
}
