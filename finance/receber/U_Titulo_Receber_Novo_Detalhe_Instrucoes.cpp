// The title editor's "Instruções" tab: the title's collection instructions, their
// checks on entry, change and deletion, and the title read again after each one.
#include "U_Titulo_Receber_Novo_Detalhe.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include "U_KOVRA.h"
#include "U_Titulo_Receber_Novo.h"
#include "U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "U_Titulo_Receber_Novo_Observacao_Instrucao.h"

namespace {

// Trimmed before quoting, so padding around the stored login never shows up between the quotes in
// a refusal message.
QString UsuarioEntreAspas() { return "\"" + RetornaUsuario().trimmed() + "\""; }

}  // namespace

// Builds the tab in code: query with its update statements, grid, buttons, popup, and last the
// dataset events. Nothing is read here; AbreInstrucoes binds the title and opens the query, and
// that first open already finds the handlers in place.
void TF_Titulo_Receber_Novo_Detalhe::CriaAbaInstrucoes() {
  // The left joins keep instructions that have no remittance or return yet, and those null columns
  // later decide whether deletion is offered. The subselects take the user and time of the latest
  // 'V' and 'A' rows; MAX on the user settles two rows with the same time. Aliases such as
  // USERNAME and CODIGO_INSTRUCAO_COBRANCA become field names that the statements below bind by.
  Q_Instrucao = ConsultaNomeada(
      this, "Q_Instrucao",
      "SELECT IT.SEQUENCIAL_INSTRUCAO_RECEBER, IT.SEQUENCIAL_TITULO_RECEBER, IT.ID_INSTRUCAO_COBRANCA CODIGO_INSTRUCAO_COBRANCA,\n"
      "  IT.DATA, IT.DATA_CRIACAO, IT.USUARIO, IT.USUARIO_CRIACAO USERNAME, IT.COMPLEMENTO, IT.OBSERVACAO,\n"
      "  SUBSTR(IT.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR, IT.SITUACAO_APROVACAO, IT.ID_BOLETIM_OCORRENCIA_DEV,\n"
      "  IC.DESCRICAO, IC.NECESSITA_APROVACAO, IC.CAMPO_MODIFICACAO, R.NUMERO_REMESSA, R.DATA_REMESSA,\n"
      "  RT.SEQUENCIAL_RETORNO, RT.DATA_RETORNO,\n"
      "  (SELECT MAX(A.USUARIO) FROM KOVRA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER =\n"
      "    IT.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'V' AND A.DATA = (SELECT MAX(B.DATA) FROM KOVRA_FIN.TITULO_PAGAR_APROVACAO B\n"
      "    WHERE B.SEQUENCIAL_INSTRUCAO_RECEBER = A.SEQUENCIAL_INSTRUCAO_RECEBER AND B.TIPO = 'V')) USUARIO_VISTO,\n"
      "  (SELECT TO_CHAR(MAX(A.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM KOVRA_FIN.TITULO_PAGAR_APROVACAO A\n"
      "    WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'V') DATA_VISTO,\n"
      "  (SELECT MAX(A.USUARIO) FROM KOVRA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER =\n"
      "    IT.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'A' AND A.DATA = (SELECT MAX(B.DATA) FROM KOVRA_FIN.TITULO_PAGAR_APROVACAO B\n"
      "    WHERE B.SEQUENCIAL_INSTRUCAO_RECEBER = A.SEQUENCIAL_INSTRUCAO_RECEBER AND B.TIPO = 'A')) USUARIO_APROVACAO,\n"
      "  (SELECT TO_CHAR(MAX(A.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM KOVRA_FIN.TITULO_PAGAR_APROVACAO A\n"
      "    WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'A') DATA_APROVACAO\n"
      "FROM KOVRA_FIN.INSTRUCAO_TITULO IT\n"
      "  LEFT JOIN KOVRA_FIN.INSTRUCAO_COBRANCA IC ON IC.ID_INSTRUCAO_COBRANCA = IT.ID_INSTRUCAO_COBRANCA\n"
      "  LEFT JOIN KOVRA_FIN.REMESSA R ON R.SEQUENCIAL_REMESSA = IT.SEQUENCIAL_REMESSA\n"
      "  LEFT JOIN KOVRA_FIN.RETORNO RT ON RT.SEQUENCIAL_RETORNO = IT.SEQUENCIAL_RETORNO\n"
      "WHERE IT.SEQUENCIAL_TITULO_RECEBER = :sequencial\n"
      "ORDER BY IT.DATA_CRIACAO, IT.SEQUENCIAL_INSTRUCAO_RECEBER");
  Upd_Instrucao = new TUpdateSQL(this);
  // Parameters are filled from dataset fields of the same name, hence :USERNAME for column
  // USUARIO_CRIACAO and :CODIGO_INSTRUCAO_COBRANCA for ID_INSTRUCAO_COBRANCA. Renaming an alias in
  // the select means renaming it here.
  Upd_Instrucao->InsertSQL()->SetText(
      "INSERT INTO KOVRA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, ID_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER,\n"
      "  DATA, USUARIO, USUARIO_CRIACAO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO)\n"
      "VALUES (:SEQUENCIAL_INSTRUCAO_RECEBER, :CODIGO_INSTRUCAO_COBRANCA, :SEQUENCIAL_TITULO_RECEBER, :DATA, :USUARIO,\n"
      "  :USERNAME, :COMPLEMENTO, :OBSERVACAO, :DATA_CRIACAO)");
  // Only the observation reaches the database on a change; another field edited in the row would
  // be dropped without notice. The OLD_ prefix binds the key as it was read.
  Upd_Instrucao->ModifySQL()->SetText("UPDATE KOVRA_FIN.INSTRUCAO_TITULO SET OBSERVACAO = :OBSERVACAO\n"
                                      "WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :OLD_SEQUENCIAL_INSTRUCAO_RECEBER");
  Upd_Instrucao->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :OLD_SEQUENCIAL_INSTRUCAO_RECEBER");
  // The select joins several tables, so the dataset can't write itself: posts and deletes stay in
  // the cache, and applying them runs the three statements of Upd_Instrucao.
  Q_Instrucao->SetCachedUpdates(true);
  Q_Instrucao->SetUpdateObject(Upd_Instrucao);
  DSQ_Instrucao_Titulo = new TDataSource(this);
  DSQ_Instrucao_Titulo->SetName("DSQ_Instrucao_Titulo");
  DSQ_Instrucao_Titulo->SetDataSet(Q_Instrucao);

  DBGrid2 = CreateControl<TDBGrid>(this, TabInstrucoes, "DBGrid2");
  DBGrid2->SetDataSource(DSQ_Instrucao_Titulo);
  DBGrid2->SetBounds(4, 4, 770, 330);
  DBGrid2->SetReadOnly(true);
  DBGrid2->SetHint("Duplo clique para mostrar a observação");
  DBGrid2->BeginUpdate();
  for (auto [campo, titulo, largura] : std::initializer_list<std::tuple<const char *, const char *, int>>{
           {"SEQUENCIAL_INSTRUCAO_RECEBER", "Chave", 60}, {"DATA", "Data", 100}, {"USERNAME", "Usuário", 80},
           {"CODIGO_INSTRUCAO_COBRANCA", "Instrução", 60}, {"DESCRICAO", "Descrição", 160}, {"COMPLEMENTO", "Complemento", 80},
           {"OBSERVACAO_MOSTRAR", "Observação", 160}, {"NUMERO_REMESSA", "Remessa", 60}, {"SEQUENCIAL_RETORNO", "Retorno", 60},
           {"DATA_REMESSA", "Data Remessa", 80}, {"DATA_RETORNO", "Data Retorno", 80}, {"USUARIO_VISTO", "Usuário Visto", 80},
           {"DATA_VISTO", "Data Visto", 110}, {"USUARIO_APROVACAO", "Usuário Aprovação", 80},
           {"DATA_APROVACAO", "Data Aprovação", 110}, {"DATA_CRIACAO", "Data Criação", 110}})
    DBGrid2->AddColumn(campo, titulo, largura);
  DBGrid2->EndUpdate();
  // Same column and size for each button; tops at 4, 32 and 60 with a height of 24 leave a gap of
  // 4 between them.
  auto botao = [this](const QString &nome, const QString &texto, int y) {
    auto *b = CreateControl<TSpeedButton>(this, TabInstrucoes, nome);
    b->SetCaption(texto);
    b->SetBounds(780, y, 90, 24);
    return b;
  };
  b_add_instrucao = botao("b_add_instrucao", "Adiciona", 4);
  b_mod_Instrucao = botao("b_mod_Instrucao", "Modifica", 32);
  b_del_instrucao = botao("b_del_instrucao", "Exclui", 60);
  PopupInstrucao = CriaPopup(this, "PopupInstrucao");
  Adiciona2 = CriaItem(this, PopupInstrucao, "Adiciona2", "Adiciona", "Ins");
  Exclui2 = CriaItem(this, PopupInstrucao, "Exclui2", "Exclui", "Ctrl+Del");
  // The menu items go through the buttons, so the checks and handlers exist once. The Enabled test
  // matters for the shortcuts too: Ctrl+Del does nothing while Exclui is disabled.
  for (auto [item, b] : {std::pair{Adiciona2, b_add_instrucao}, std::pair{Exclui2, b_del_instrucao}})
    item->OnClick = [b](TComponent *) {
      if (b->Enabled()) b->Click();
    };
  DBGrid2->SetPopupMenu(PopupInstrucao);
  b_add_instrucao->OnClick = [this](TComponent *s) { b_add_instrucaoClick(s); };
  b_mod_Instrucao->OnClick = [this](TComponent *s) { b_mod_InstrucaoClick(s); };
  b_del_instrucao->OnClick = [this](TComponent *s) { b_del_instrucaoClick(s); };
  DBGrid2->OnDblClick = [this](TComponent *s) { DBGrid2DblClick(s); };
  DBGrid2->OnTitleClick = [this](TColumn *c) { OrdenaGridPorColuna(DBGrid2, c); };
  // The scroll handler is called by hand so that the buttons are also right when the title has no
  // instruction. The format is set again on each open, and NN stands for minutes, since MM is the
  // month.
  Q_Instrucao->AfterOpen = [this](TDataSet *d) {
    Q_InstrucaoAfterScroll(d);
    Q_Instrucao->FieldByName("DATA")->SetDisplayFormat("DD/MM/YYYY HH:NN");
  };
  Q_Instrucao->AfterScroll = [this](TDataSet *d) { Q_InstrucaoAfterScroll(d); };
  Q_Instrucao->AfterInsert = [this](TDataSet *d) { Q_InstrucaoAfterInsert(d); };
  Q_Instrucao->BeforePost = [this](TDataSet *d) { Q_InstrucaoBeforePost(d); };
  Q_Instrucao->BeforeDelete = [this](TDataSet *d) { Q_InstrucaoBeforeDelete(d); };
  // The label shows when the title's index differs from the configured national currency: with
  // MOEDA_NACIONAL at 1, a title in index 2 shows it and one in index 1 hides it.
  Q_Instrucao->AfterPost = [this](TDataSet *) {
    Label_CifraNacional1->SetVisible(MainTable->FieldByName("CODIGO_INDICE")->AsFloat() !=
                                     RetornaConfiguracao("MOEDA_NACIONAL").toDouble());
  };
}

// Closing first makes the new key take effect, as an open query would keep the rows of the
// previous title. MainTable must already stand on the title wanted.
void TF_Titulo_Receber_Novo_Detalhe::AbreInstrucoes() {
  Q_Instrucao->Close();
  Q_Instrucao->ParamByName("sequencial")->SetAsFloat(MainTable->FieldByName("CHAVE")->AsFloat());
  Q_Instrucao->Open();
}

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterScroll(TDataSet *) {
  const bool atual = Q_Instrucao->Active() && !Q_Instrucao->IsEmpty();
  // An instruction can be deleted only while it is in no remittance and came from no return;
  // either number being filled disables both the button and the menu item.
  const bool exclui = atual && Q_Instrucao->FieldByName("NUMERO_REMESSA")->IsNull() &&
                      Q_Instrucao->FieldByName("SEQUENCIAL_RETORNO")->IsNull();
  b_del_instrucao->SetEnabled(exclui);
  Exclui2->SetEnabled(exclui);
  // Change stays possible after a remittance, since only the observation is written. It closes
  // when approval is switched on in the configuration, the instruction requires it and its status
  // is already 'A'.
  bool modifica = atual;
  if (atual && RetornaConfiguracao("aprovacao_pagamento").toInt() != 0 &&
      Q_Instrucao->FieldByName("NECESSITA_APROVACAO")->AsInteger() == 1 &&
      Q_Instrucao->FieldByName("SITUACAO_APROVACAO")->AsString() == "A")
    modifica = false;
  b_mod_Instrucao->SetEnabled(modifica);
}

// Fills what the instruction row doesn't ask for. The key comes from the sequence at once, so a
// cancelled entry leaves a gap in the numbering.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterInsert(TDataSet *) {
  TQuery *q = Q_Instrucao;
  q->FieldByName("SEQUENCIAL_INSTRUCAO_RECEBER")->SetAsFloat(RetornaProximoSequencial("kovra_fin.sq_instrucao_titulo"));
  q->FieldByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(MainTable->FieldByName("CHAVE")->AsFloat());
  q->FieldByName("USUARIO")->SetAsInteger(RetornaCodigoUsuario());
  q->FieldByName("USERNAME")->SetAsString(RetornaUsuario().trimmed());
  // The server clock is read once for both dates, so they start equal and don't depend on the
  // workstation. DATA_CRIACAO orders the list and decides which instruction may be deleted first.
  const QDateTime agora = DateTimeToQDateTime(RetornaDataHoraServidor());
  q->FieldByName("DATA")->SetAsDateTime(agora);
  q->FieldByName("DATA_CRIACAO")->SetAsDateTime(agora);
}

// Runs for new and changed rows alike. Each refusal ends in Abort, a silent exception that stops
// the post and leaves the row in edit, so what was typed is kept.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforePost(TDataSet *) {
  TQuery *q = Q_Instrucao;
  // Setting focus on a hidden or disabled control raises an error of its own, which would take the
  // place of the refusal.
  auto foco = [](TWinControl *c) {
    if (c && c->CanFocus()) c->SetFocus();
  };
  // Comes first because the lookup below needs the code.
  if (q->FieldByName("CODIGO_INSTRUCAO_COBRANCA")->IsNull()) {
    MessageDlg("É necessário informar uma instrução de cobrança! Por Favor verifique! .", mtError, {mbOK});
    foco(F_Instrucao->DBEdit1);
    Abort();
  }
  // Permission is asked from the database for the code being posted, so a code typed by hand is
  // checked just like one picked from a list.
  auto c = NovaConsulta("SELECT CAMPO_MODIFICACAO, DESCRICAO, KOVRA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(ID_INSTRUCAO_COBRANCA)\n"
                    "  PERMISSAO_USUARIO FROM KOVRA_FIN.INSTRUCAO_COBRANCA WHERE ID_INSTRUCAO_COBRANCA = :CODIGO");
  c->ParamByName("CODIGO")->SetAsFloat(q->FieldByName("CODIGO_INSTRUCAO_COBRANCA")->AsFloat());
  c->Open();
  if (c->FieldByName("PERMISSAO_USUARIO")->AsInteger() == 0) {
    MessageDlg("Operação não permitida! Usuário: " + UsuarioEntreAspas() + ", não tem permissão na instrução de cobrança: \"" +
                   c->FieldByName("DESCRICAO")->AsString() + "\".  Por favor, verifique",
               mtInformation, {mbOK});
    Abort();
  }
  // Codes marked 'I' change the collection type of the title and are accepted only in the separate
  // instruction program named in the message.
  if (c->FieldByName("CAMPO_MODIFICACAO")->AsString() == "I") {
    Application->MessageBox("ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a partir do "
                            "programa específico para inclusão de instruções -> \"Cadastro de Instruções\"",
                            ".:: Atenção ::.", MB_ICONINFORMATION);
    Abort();
  }
  // The grid column is cut by SUBSTR in the select, so it is refilled here with the same 250
  // characters; otherwise the old text would stay visible until the query is reopened.
  q->FieldByName("OBSERVACAO_MOSTRAR")->SetValue(q->FieldByName("OBSERVACAO")->AsString().left(250));
  if (!q->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->IsNull()) {
    MessageDlg("Esta instrução foi gerada através da uma devolução financeira, utilize este programa (Devolução Financeira) "
               "para efetuar a manutenção da instrução.",
               mtError, {mbOK});
    Abort();
  }
  // The complement is required exactly when its edit can take the focus. The state of the control
  // is the rule: changing when F_Instrucao enables or shows DBEdit2 also changes when this check
  // applies.
  if (F_Instrucao->DBEdit2->CanFocus() && q->FieldByName("COMPLEMENTO")->AsString().isEmpty()) {
    MessageDlg("É necessário preencher o complemento para esta instrução! Por Favor verifique! .", mtError, {mbOK});
    Abort();
  }
}

// Instructions that update the title have to be undone in reverse order, and those born from a
// financial return are not deleted here at all.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforeDelete(TDataSet *) {
  TQuery *q = Q_Instrucao;
  const double codigo = q->FieldByName("CODIGO_INSTRUCAO_COBRANCA")->AsFloat();
  // The code goes through qint64 because a double turned straight into text keeps six digits:
  // 1234567 would become 1.23457e+06 and match no row.
  if (RetornaCampo("KOVRA_FIN.INSTRUCAO_COBRANCA", "ATUALIZA_TITULO", "ID_INSTRUCAO_COBRANCA", {}, QString::number(qint64(codigo)))
          .toInt() == 1) {
    // Only instructions that update the title count. With such ones created at 10:00 and 11:00,
    // ULTIMA is 11:00 and deleting the first is refused; a later one that updates nothing doesn't
    // stand in the way.
    auto u = NovaConsulta("SELECT MAX(IT.DATA_CRIACAO) ULTIMA FROM KOVRA_FIN.INSTRUCAO_TITULO IT, KOVRA_FIN.INSTRUCAO_COBRANCA IC\n"
                      "WHERE IC.ID_INSTRUCAO_COBRANCA = IT.ID_INSTRUCAO_COBRANCA AND IC.ATUALIZA_TITULO = 1\n"
                      "  AND IT.SEQUENCIAL_TITULO_RECEBER = :TITULO");
    u->ParamByName("TITULO")->SetAsFloat(MainTable->FieldByName("CHAVE")->AsFloat());
    u->Open();
    if (u->FieldByName("ULTIMA")->AsDateTime() != q->FieldByName("DATA_CRIACAO")->AsDateTime()) {
      MessageDlg("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
                 "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída.",
                 mtError, {mbOK});
      Abort();
    }
  }
  if (!q->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->IsNull()) {
    MessageDlg("Esta instrução foi gerada através da uma devolução financeira, utilize este programa (Devolução Financeira) "
               "para efetuar a manutenção da instrução.",
               mtError, {mbOK});
    Abort();
  }
}

void TF_Titulo_Receber_Novo_Detalhe::b_add_instrucaoClick(TComponent *) {
  // Pending changes are stored before the instruction is entered, because the title is read again
  // afterwards and the stored values replace those in the row. Altera then reopens the edit that
  // Grava ended.
  if (Editando() && VerificaRegistroAlterado(MainTable)) {
    Grava();
    Altera();
  }
  // Set before each of the three operations, so that the title can be refreshed once the
  // instruction is committed.
  F_Instrucao->OnCommit = [this](int c) { AtualizaTituloAposInstrucao(c); };
  F_Instrucao->NovoRegistro(Q_Instrucao);
  // Looks at the value after the instruction: a title brought down to zero raises the flag, and
  // nothing in this handler lowers it.
  if (MainTable->FieldByName("VALOR_ATUALIZADO")->AsFloat() == 0) gerou_abatimento_integral = true;
  // The two locks are worked out again from the instructions the title now has; a match for "L" or
  // "T" disables the local company or the discount.
  HabilitaEmpresaLocal(!PossuiInstrucaoCampo("L"));
  HabilitaDesconto(!PossuiInstrucaoCampo("T"));
  // The editor expects the title in edit, whatever the instruction row left behind.
  if (!Editando()) MainTable->Edit();
}

// Same course as adding, but the save happens whenever the title is in edit, changed or not. The
// company and discount locks are left alone, since a change writes only the observation.
void TF_Titulo_Receber_Novo_Detalhe::b_mod_InstrucaoClick(TComponent *) {
  if (Editando()) {
    Grava();
    Altera();
  }
  F_Instrucao->OnCommit = [this](int c) { AtualizaTituloAposInstrucao(c); };
  F_Instrucao->AlteraRegistro(Q_Instrucao);
  if (!Editando()) MainTable->Edit();
}

void TF_Titulo_Receber_Novo_Detalhe::b_del_instrucaoClick(TComponent *) {
  // Joining from DUAL returns a row even for a user with no employee record; the permission column
  // is then null, not 1, and deletion is refused. The second column is the user's right on this
  // particular instruction, so both have to be granted.
  auto q = NovaConsulta("SELECT F.PERMITE_EXCLUIR_INSTRUCOES, KOVRA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(:CODIGO) PERMISSAO\n"
                    "FROM DUAL LEFT JOIN KOVRA_RH.FUNCIONARIO F ON F.USERNAME = :USUARIO");
  q->ParamByName("CODIGO")->SetAsFloat(Q_Instrucao->FieldByName("CODIGO_INSTRUCAO_COBRANCA")->AsFloat());
  q->ParamByName("USUARIO")->SetAsString(RetornaUsuario().trimmed());
  q->Open();
  if (q->FieldByName("PERMITE_EXCLUIR_INSTRUCOES")->AsInteger() != 1) {
    MessageDlg("Usuário não possui permissão para excluir a Instrução !", mtInformation, {mbOK});
    return;
  }
  if (q->FieldByName("PERMISSAO")->AsInteger() == 0) {
    MessageDlg("Operação não permitida! Usuário: " + UsuarioEntreAspas() +
                   ", não tem permissão na instrução de cobrança.  Por favor, verifique!",
               mtInformation, {mbOK});
    return;
  }
  F_Instrucao->OnCommit = [this](int c) { AtualizaTituloAposInstrucao(c); };
  F_Instrucao->ExcluiRegistro(Q_Instrucao);
  // The deleted instruction may have been the last one holding a lock, so both are evaluated again
  // and can open here.
  HabilitaEmpresaLocal(!PossuiInstrucaoCampo("L"));
  HabilitaDesconto(!PossuiInstrucaoCampo("T"));
  if (!Editando()) MainTable->Edit();
}

// Without an observation there is nothing to show, so the double click is ignored.
void TF_Titulo_Receber_Novo_Detalhe::DBGrid2DblClick(TComponent *) {
  if (Q_Instrucao->IsEmpty() || Q_Instrucao->FieldByName("OBSERVACAO")->AsString().isEmpty()) return;
  auto *dialogo = CreateForm<TF_Titulo_Receber_Novo_Observacao_Instrucao>(this);
  // The dialog uses the grid's own data source and so shows the current row. Read-only has to be
  // set here, as the dialog doesn't do it itself, and typing could otherwise put the instruction
  // in edit.
  dialogo->DBMemo1->SetDataSource(DSQ_Instrucao_Titulo);
  dialogo->DBMemo1->SetReadOnly(true);
  dialogo->ShowModal();
  dialogo->Release();
}

// Same refresh for callers outside the instruction row; the argument isn't used, so 0 carries no
// meaning.
void TF_Titulo_Receber_Novo_Detalhe::AtualizaTituloReceber() { AtualizaTituloAposInstrucao(0); }

// The row takes the stored title; the only statement its apply runs is a marker row.
void TF_Titulo_Receber_Novo_Detalhe::AtualizaTituloAposInstrucao(int) {
  TQuery *t = Lista->Q_Titulo_Receber;
  TUpdateSQL *upd = Lista->Upd_Titulo_Receber;
  // Keeps the real update statement of the list while another one takes its place.
  const QString modificacao = upd->ModifySQL()->Text();
  // The destructor puts the statement back on every way out, exceptions included; left in place,
  // the marker would make later saves of titles write nothing to the title. It holds a reference,
  // so modificacao must stay declared before it.
  struct Restaura {
    TUpdateSQL *u;
    const QString &texto;
    ~Restaura() { u->ModifySQL()->SetText(texto); }
  } restaura{upd, modificacao};
  // The joined names carry the aliases of the list's fields, since the copy below matches by name.
  // VALOR_ATUALIZADO is computed by the package and so already reflects the instruction just
  // committed.
  auto q = NovaConsulta(
      "SELECT T.*, B.NOME NOME_BANCO, CC.NUMERO_CONTA, CC.NOME NOME_CONTA_CORRENTE, BC.NOME NOME_BANCO_CORRESPONDENTE,\n"
      "  CR.NUMERO_CONTA NUMERO_CONTA_CORRES, CR.NOME NOME_CONTA_CORRES, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,\n"
      "  KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ATUALIZADO\n"
      "FROM KOVRA_FIN.TITULO_RECEBER T\n"
      "  LEFT JOIN KOVRA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO\n"
      "  LEFT JOIN KOVRA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE\n"
      "  LEFT JOIN KOVRA_FIN.BANCO BC ON BC.CODIGO_BANCO = T.BANCO_CORRESPONDENTE\n"
      "  LEFT JOIN KOVRA_FIN.CONTA_CORRENTE CR ON CR.SEQUENCIAL_CONTA_CORRENTE = T.SEQ_CONTA_CORRESPONDENTE\n"
      "  LEFT JOIN KOVRA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
      "WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE");
  q->ParamByName("CHAVE")->SetAsFloat(t->FieldByName("CHAVE")->AsFloat());
  q->Open();
  // A title still being inserted isn't stored yet, so its row is left as typed.
  if (!q->IsEmpty() && t->State() != dsInsert) {
    LimpaClausulaIn(43);
    if (t->State() != dsEdit) t->Edit();
    // Applying a changed row has to run some statement. This one leaves the title's table alone,
    // because the values being copied have just come from it; group 43 is cleared first so that
    // the marker doesn't pile up.
    upd->ModifySQL()->SetText("INSERT INTO KOVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (43, 1)");
    // With vSelecao raised, the list's BeforePost and AfterPost return at once: no checks, no note
    // link, no due date moved. AfterPost lowers the flag itself, which is why the former value is
    // put back after the post.
    const bool selecao = Lista->vSelecao;
    Lista->vSelecao = true;
    // Columns the list doesn't have give a null field and are skipped.
    for (TField *f : q->Fields())
      if (TField *destino = t->FindField(f->FieldName())) destino->SetValue(f->Value());
    t->Post();
    Lista->vSelecao = selecao;
    // Apply runs the marker and CommitUpdates empties the cache, so the refreshed values become
    // the row's old values and the title no longer counts as changed.
    t->ApplyUpdates();
    t->CommitUpdates();
  }
  // Hands the title back in edit, so the user can go on typing.
  if (t->State() == dsBrowse) t->Edit();
}
