// The title row's rules: a new title's defaults, the origins while editing, the checks
// before every post, the note link and the business-day due date after it, and the link
// of a stand-alone note's installments when the list closes.
#include "DecimalRound.h"
#include "U_Titulo_Receber_Novo.h"

#include <Dialogs.h>
#include <QLocale>
#include <SysUtils.h>

#include "Recusa.h"
#include "U_KOVRA.h"
#include "U_Titulo_Receber_Novo_Detalhe.h"

// True when the account's group is of type 'R' or 'I'. An unknown code returns no row and counts
// as not being revenue.
bool EmpenhoDeReceita(const QString &Conta) {
  auto grupo = NovaConsulta("SELECT G.TIPO FROM KOVRA_GER.EMPENHO E, KOVRA_GER.GRUPO_EMPENHO G\n"
                            "WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND E.CODIGO_EMPENHO = :CONTA\n"
                            "  AND G.TIPO IN ('R', 'I')");
  grupo->ParamByName("CONTA")->SetAsString(Conta);
  grupo->Open();
  return !grupo->IsEmpty();
}

// Accepts an active financial account without child accounts that belongs to the company itself or
// to one that has it as a branch: if FILIAL lists company 5 as a branch of company 1, a title of
// company 5 may use an account of company 1.
bool ContaContabilDaEmpresa(const QString &Conta, double Empresa) {
  auto valida = NovaConsulta(
      "SELECT 1 FROM KOVRA_GER.EMPENHO E JOIN KOVRA_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO\n"
      "WHERE E.CODIGO_EMPENHO = :CONTA AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
      "  AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN\n"
      "       (SELECT F.CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))\n"
      "  AND KOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CONTA) = 0");
  valida->ParamByName("CONTA")->SetAsString(Conta);
  valida->ParamByName("EMPRESA")->SetAsFloat(Empresa);
  valida->Open();
  return !valida->IsEmpty();
}

// How many days back a stand-alone title may be dated. With no parameter stored the result is 0,
// which turns the choice of date off.
int TF_Titulo_Receber_Novo::DiasEmissaoTituloAvulso() const {
  return RetornaCampo("KOVRA_FIS.PARAMETRO_CONTABIL", "VALOR_N", "NOME", {}, "p$dias_emissao_titulo_avulso").toInt();
}

// The issue date is open only on a new title whose origin starts with D. The parameter is tested
// last, so it is read from the database only when the first two conditions hold.
bool TF_Titulo_Receber_Novo::habilitarDataEmissao(TDataSet *DataSet) const {
  return DataSet->State() == dsInsert && DataSet->FieldByName("ORIGEM")->AsString().startsWith("D") &&
         DiasEmissaoTituloAvulso() > 0;
}

// Gives a new title its defaults before the user types. The key is drawn at once because note
// links and instructions refer to it; a cancelled title leaves a gap in the sequence.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterInsert(TDataSet *) {
  TQuery *t = Q_Titulo_Receber;
  t->FieldByName("CHAVE")->SetAsFloat(RetornaProximoSequencial("KOVRA_FIN.SQ_TITULO_RECEBER"));
  // The company picked in the list's combo wins; with none picked the value is 0 and the user's
  // current company is taken.
  const double escolhida = DBLookupComboBox1->KeyValue().toDouble();
  const double empresa = escolhida != 0 ? escolhida : RetornaEmpresa();
  t->FieldByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
  t->FieldByName("CODIGO_EMPRESA_LOCAL")->SetAsFloat(empresa);
  // The edit's exit handler is run as if the user had left the field. It is skipped while an
  // invoiced note is open, and the list can also insert without an editor.
  if (!Contexto.NotaFaturadaAberta && detalhe) detalhe->DBEdit11Exit(detalhe->DBEdit11);
  // Origin 'D' goes together with MANUAL 1; BeforePost works the pair out again if the origin is
  // changed before saving.
  t->FieldByName("ORIGEM")->SetAsString("D");
  t->FieldByName("MANUAL")->SetAsInteger(1);
  t->FieldByName("SITUACAO_APROVACAO")->SetAsString("P");
  t->FieldByName("DESCRICAO_SITUACAO_APROVACAO")->SetAsString("Pendente");
  t->FieldByName("codigo_indice")->SetValue(
      RetornaCampo("KOVRA_FIS.EMPRESA", "CODIGO_INDICE", "CODIGO_EMPRESA", {}, QString::number(qint64(empresa))));
  t->FieldByName("DATA_EMISSAO")->SetAsDateTime(QDateTime(CurrentDate(), QTime(0, 0)));
  // The default type is the one with the highest code; with an empty table both fields stay blank.
  auto especie = NovaConsulta("SELECT CODIGO_ESPECIE, DESCRICAO FROM KOVRA_FIN.ESPECIE_TITULO\n"
                          "WHERE CODIGO_ESPECIE = (SELECT MAX(CODIGO_ESPECIE) FROM KOVRA_FIN.ESPECIE_TITULO)");
  especie->Open();
  if (!especie->IsEmpty()) {
    t->FieldByName("CODIGO_ESPECIE")->SetValue(especie->FieldByName("CODIGO_ESPECIE")->Value());
    t->FieldByName("Descricao_Especie_Titulo")->SetValue(especie->FieldByName("DESCRICAO")->Value());
  }
  t->FieldByName("VALOR_FECHAMENTO_CAMBIO")->SetAsFloat(0);
  const QVariant nacional = RetornaConfiguracao("MOEDA_NACIONAL");
  if (!nacional.isNull())
    t->FieldByName("CIFRA_MOEDA_NACIONAL")->SetValue(
        RetornaCampo("KOVRA_FIN.INDICE", "CIFRA", "CODIGO_INDICE", {}, nacional.toString()));
  t->FieldByName("NUMERO_TITULO_BANCO")->SetAsString(".");
}

// Closes origins once a title is being edited; nothing here opens them again. It does nothing
// without an editor or while only the selection is changing.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterEdit(TDataSet *) {
  if (!detalhe || vSelecao) return;
  TDBRadioGroup *origem = detalhe->ZoruzoDBRadioGroup1;
  // The upper bound follows the number of items: a group of four closes buttons 2 and 3 only.
  for (int i = 2; i <= 5 && i < origem->Items()->Count(); ++i) origem->Buttons(i)->SetEnabled(false);
  // An invoiced title loses the first two origins as well, and the seventh when the academic
  // module is in use, so its origin can't be moved to those.
  if (detalhe->Visible() && Q_Titulo_Receber->FieldByName("ORIGEM")->AsString() == "F") {
    origem->Buttons(0)->SetEnabled(false);
    origem->Buttons(1)->SetEnabled(false);
    if (RetornaConfiguracao("utiliza_academico").toInt() == 1 && origem->Items()->Count() > 6) origem->Buttons(6)->SetEnabled(false);
  }
}

// Both ends are accepted: with 5 days allowed and today the 20th, dates from the 15th to the 20th
// pass. An empty date is refused too. Once accepted, the field is locked.
void TF_Titulo_Receber_Novo::ValidaDataEmissao() {
  if (!habilitarDataEmissao(Q_Titulo_Receber)) return;
  const int n = DiasEmissaoTituloAvulso();
  const QDate hoje = CurrentDate(), inicio = hoje.addDays(-n);
  const QDate emissao = Q_Titulo_Receber->FieldByName("DATA_EMISSAO")->AsDateTime().date();
  if (emissao.isValid() && emissao >= inicio && emissao <= hoje) {
    detalhe->ZoruzoDBDateTimeEdit1->SetReadOnly(true);
    detalhe->ZoruzoDBDateTimeEdit1->SetColor(clBtnFace);
    return;
  }
  Application->MessageBox("Data de Emissão não permitida!\r Informe uma data entre " + inicio.toString("dd/MM/yyyy") + " e " +
                              hoje.toString("dd/MM/yyyy"),
                          "Atenção", MB_ICONEXCLAMATION);
  Abort();
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforePost(TDataSet *) {
  TQuery *t = Q_Titulo_Receber;
  TField *marca = t->FieldByName("check");
  // A change of the selection alone is no change of the title.
  if (!marca->IsNull() && marca->Value() != marca->OldValue()) vSelecao = true;
  // The flag stays up on purpose: AfterPost needs it to skip its own work, and lowers it.
  if (vSelecao) return;
  // Kept before the checks, since several rules below hold for new titles only.
  const bool inserindo = t->State() == dsInsert;
  // These fields hold whole days. The time is cut off only where there is one, so a date that is
  // already at midnight isn't written again.
  for (const char *c : {"DATA_EMISSAO", "DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO", "DATA_DESCONTO", "DATA_LUCRO_PERDA"})
    if (TField *f = t->FieldByName(c); !f->IsNull() && f->AsDateTime().time() != QTime(0, 0))
      f->SetAsDateTime(QDateTime(f->AsDateTime().date(), QTime(0, 0)));
  // Origin 'D' counts as entered by hand. Later edits keep the value given at insertion.
  if (inserindo) t->FieldByName("MANUAL")->SetAsInteger(t->FieldByName("ORIGEM")->AsString() == "D" ? 1 : 0);
  t->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->SetValue(RetornaCampo(
      "KOVRA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", {}, t->FieldByName("Codigo_Especie")->AsString()));
  // Read again at each post because the company may have changed since the last one, and the
  // obligation to give a cost object depends on it.
  TQuery *parametro = detalhe->Q_Parametro;
  parametro->Close();
  parametro->ParamByName("CODIGO_EMPRESA")->SetAsFloat(t->FieldByName("CODIGO_EMPRESA")->AsFloat());
  parametro->Open();
  const bool objetoObrigatorio = parametro->FieldByName("OBRIGATORIO_OBJETO_CUSTO")->AsInteger() == 1;
  // The stand-alone note adds its own trade bills as invoiced titles, as the outbound-note editor does.
  const bool servindoNota = Contexto.NotaSaidaAberta || (avulsa && Contexto.SequencialNotaAvulsa > 0);
  if (inserindo && !servindoNota && t->FieldByName("Origem")->AsString() == "F")
    Recusa("Não é possível incluir títulos com a Origem Faturamento!");
  const QString cliente = t->FieldByName("CODIGO_CLIENTE")->AsString();
  const QString conta = t->FieldByName("CODIGO_EMPENHO")->AsString();
  // The customer's name describes the title; only without a customer does the account's
  // description take its place.
  t->FieldByName("DESCRICAO_TITULO")->SetValue(
      !cliente.isEmpty() ? RetornaCampo("KOVRA_FIN.Cliente", "Razao_Social", "CODIGO_CLIENTE", {}, cliente)
                         : RetornaCampo("KOVRA_GER.EMPENHO", "Descricao", "CODIGO_EMPENHO", {}, conta));
  const int unificado = detalhe->plano_contas_unificado;
  // The rule is the same in both modes; the unified chart of accounts changes only the wording.
  if (!EmpenhoDeReceita(conta))
    Recusa(unificado == 1 ? "A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"
                          : "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !");
  const bool semObjeto = t->FieldByName("CODIGO_OBJETO_CUSTO")->IsNull();
  if (unificado == 1) {
    // Called for the account being posted before Q_ContaContabil is read, as the checks below rely
    // on that query standing on this account.
    detalhe->verifica_conta_contabil(conta);
    TQuery *cc = detalhe->Q_ContaContabil;
    if (cc->FieldByName("POSSUI_OBJETO_CUSTO")->AsInteger() >= 1) {
      if (inserindo && objetoObrigatorio && t->FieldByName("CODIGO_OBJETO_CUSTO")->IsNull())
        Recusa("Objeto de Custo Obrigatório");
      // The object must be active and linked to this very account; being valid for another account
      // isn't enough.
      auto permitido = NovaConsulta("SELECT 1 FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X, KOVRA_GER.OBJETO_CUSTO O\n"
                                "WHERE O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO AND O.ATIVO = 1\n"
                                "  AND X.CODIGO_CONTA_CONTABIL = :CONTA AND X.CODIGO_OBJETO_CUSTO = :OBJETO");
      permitido->ParamByName("CONTA")->SetAsFloat(cc->FieldByName("CODIGO_CONTA_CONTABIL")->AsFloat());
      permitido->ParamByName("OBJETO")->SetAsFloat(t->FieldByName("CODIGO_OBJETO_CUSTO")->AsFloat());
      permitido->Open();
      if (permitido->IsEmpty())
        Recusa("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ");
    }
    // An account without a cost centre keeps no cost object, so one left over from a previously
    // chosen account is removed instead of refused.
    if (cc->FieldByName("POSSUI_CENTRO_CUSTO")->AsInteger() == 0 && !t->FieldByName("CODIGO_OBJETO_CUSTO")->IsNull())
      t->FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
    if (!conta.isEmpty() && !ContaContabilDaEmpresa(conta, t->FieldByName("CODIGO_EMPRESA")->AsFloat()))
      Recusa("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
             "configurá-la no cadastro de Plano de Contas! ");
  } else if (inserindo && objetoObrigatorio && semObjeto) {
    Recusa("Objeto de Custo Obrigatório");
  }
  // Copied from the collection type at each post, so that it follows a change of
  // ID_ESPECIE_COBRANCA.
  t->FieldByName("TIPO_COBRANCA")->SetValue(RetornaCampo("KOVRA_FIN.especie_cobranca", "TIPO", "ID_ESPECIE_COBRANCA", {},
                                                         t->FieldByName("ID_ESPECIE_COBRANCA")->AsString()));
  detalhe->ValidaContaCorrente();
  detalhe->Panel_Correspondente->SetVisible(!t->FieldByName("seq_conta_correspondente")->IsNull());

  // A title that reimburses a supplier advance may not pass the advance.
  const QVariant adiantamento = RetornaCampo("KOVRA_FIN.ADIANTAMENTO_RESARCIMENTO", "ID_ADIANTAMENTO_FORNECEDOR",
                                             "SEQUENCIAL_TITULO_RECEBER", {}, t->FieldByName("CHAVE")->AsString());
  // Most of the block applies only to titles linked to an advance. The id stays in the member
  // until AfterPost sets it back to 0.
  if (!adiantamento.isNull()) {
    id_adiantamento_fornecedor = adiantamento.toDouble();
    // This title is left out of the sum because its stored value may be out of date; the value in
    // the row is added below.
    auto a = NovaConsulta(
        "SELECT ROUND(NVL(A.VALOR_PAGO, 0), 2) VALOR_PAGO,\n"
        "  ROUND(NVL((SELECT SUM(T.VALOR) FROM KOVRA_FIN.ADIANTAMENTO_RESARCIMENTO R, KOVRA_FIN.TITULO_RECEBER T\n"
        "    WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER AND R.ID_ADIANTAMENTO_FORNECEDOR = A.ID_ADIANTAMENTO_FORNECEDOR\n"
        "      AND R.SEQUENCIAL_TITULO_RECEBER <> :TITULO), 0), 2) TOTAL_TITULO,\n"
        "  TO_CHAR(A.DATA_CRIACAO, 'DD/MM/YYYY') DATA_CRIACAO, ROUND(A.VALOR_ADIANTAMENTO, 2) VALOR_ADIANTAMENTO\n"
        "FROM KOVRA_FIN.ADIANTAMENTO_FORNECEDOR A WHERE A.ID_ADIANTAMENTO_FORNECEDOR = :ADIANTAMENTO");
    a->ParamByName("TITULO")->SetAsFloat(t->FieldByName("CHAVE")->AsFloat());
    a->ParamByName("ADIANTAMENTO")->SetAsFloat(id_adiantamento_fornecedor);
    a->Open();
    const double pago = a->FieldByName("VALOR_PAGO")->AsFloat(), outros = a->FieldByName("TOTAL_TITULO")->AsFloat();
    const double total = RoundStored(pago + outros, 2, arMetadePar), limite = a->FieldByName("VALOR_ADIANTAMENTO")->AsFloat();
    const double valor = t->FieldByName("VALOR")->AsFloat();
    // With an advance of 1000, 300 paid and 500 in other titles, a value of 200.00 reaches the
    // limit and passes, while 200.01 is refused. Both sides are rounded to cents so that the
    // residue of double sums can't decide.
    if (RoundStored(valor + total, 2, arMetadePar) > RoundStored(limite, 2, arMetadePar))
      Recusa("Este título pertence a um Adiantamento de Fornecedores do dia " + a->FieldByName("DATA_CRIACAO")->AsString() +
             ".A somatória dos ressarcimentos: " + FormatFloat("####0.00", valor + outros) + " com valor compensado :" +
             FormatFloat("####0.00", pago) + ", ultrapassa o valor do adiantamento:" + FormatFloat("####0.00", limite) +
             ". Por Favor, verifique!");
  }

  // One line per registered party: the title's code and name fields, the table and key to look up,
  // and the word for the message. A null name means the title has no name field to test.
  struct TEntidade {
    const char *codigo, *nome, *tabela, *chave, *papel;
  };
  for (const TEntidade &e : {TEntidade{"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "KOVRA_FIN.Cliente", "CODIGO_CLIENTE", "Cliente"},
                             TEntidade{"CODIGO_CLIENTE_EMITENTE", "EMITENTE", "KOVRA_FIN.Cliente", "CODIGO_CLIENTE", "Emitente"},
                             TEntidade{"CODIGO_REPRESENTANTE", nullptr, "KOVRA_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE", "Agente"}}) {
    TField *codigo = t->FieldByName(e.codigo);
    // A party that isn't filled in isn't checked; neither is a customer or issuer whose name is
    // blank in the row.
    if (codigo->IsNull() || codigo->AsFloat() == 0) continue;
    if (e.nome && t->FieldByName(e.nome)->AsString().isEmpty()) continue;
    // Being active belongs to the entity behind the customer or representative, so its id is
    // fetched first.
    const QVariant entidade = RetornaCampo(e.tabela, "id_entidade", e.chave, {}, codigo->AsString());
    if (RetornaEntidadeAtiva(entidade.toDouble()) == 0)
      Recusa(QString("Atenção! Esse ") + e.papel + " encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
  }
  // Comes after the refusals above because success locks the date field; a title refused earlier
  // still lets the user correct its date.
  ValidaDataEmissao();
  // Titles not born from invoicing take their creator and creation date as approval data, but only
  // where these are blank, so an approval already recorded is kept.
  if (t->FieldByName("ORIGEM")->AsString() != "F") {
    if (t->FieldByName("USUARIO_APROVA")->AsString().isEmpty() && !t->FieldByName("USUARIO_CRIACAO")->IsNull())
      t->FieldByName("USUARIO_APROVA")->SetValue(t->FieldByName("USUARIO_CRIACAO")->Value());
    if (t->FieldByName("DATA_APROVA")->IsNull() && !t->FieldByName("DATA_CRIACAO")->IsNull())
      t->FieldByName("DATA_APROVA")->SetValue(t->FieldByName("DATA_CRIACAO")->Value());
  }
}

// One link row per note and title: the order of an existing one is brought up to date.
void TF_Titulo_Receber_Novo::LigaTituloNota(double Nota, const QVariant &Pedido, bool AtualizaPedido) {
  // The update is tried first and a row is inserted only when it touched none, so posting the
  // title again doesn't add a second link. With ATUALIZA at 0 an existing link keeps its order;
  // the insert writes :PEDIDO in either case.
  auto q = NovaConsulta(
      "BEGIN\n"
      "  UPDATE KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER SET SEQUENCIAL_PEDIDO = DECODE(:ATUALIZA, 1, :PEDIDO, SEQUENCIAL_PEDIDO)\n"
      "   WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA AND SEQUENCIAL_TITULO_RECEBER = :TITULO;\n"
      "  IF SQL%ROWCOUNT = 0 THEN\n"
      "    INSERT INTO KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB, SEQUENCIAL_TITULO_RECEBER,\n"
      "      SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)\n"
      "    VALUES (kovra_fin.sq_relacionamento_titulo_receb.nextval, :TITULO, :PEDIDO, :NOTA);\n"
      "  END IF;\n"
      "END;");
  q->ParamByName("ATUALIZA")->SetAsInteger(AtualizaPedido ? 1 : 0);
  // A missing order has to go in as null: converted to a number it would be 0 and be stored as an
  // order.
  if (Pedido.isNull()) q->ParamByName("PEDIDO")->Clear();
  else q->ParamByName("PEDIDO")->SetAsFloat(Pedido.toDouble());
  q->ParamByName("NOTA")->SetAsFloat(Nota);
  q->ParamByName("TITULO")->SetAsFloat(Q_Titulo_Receber->FieldByName("CHAVE")->AsFloat());
  q->ExecSQL();
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterPost(TDataSet *) {
  // Lowers the selection flag on every way out, the early returns included, so that it covers a
  // single post and the next one is checked in full.
  struct Fim {
    bool &v;
    ~Fim() { v = false; }
  } fim{vSelecao};
  if (vSelecao) return;
  TQuery *t = Q_Titulo_Receber;
  id_adiantamento_fornecedor = 0;
  // A stand-alone note takes precedence over an open invoiced note. Its link carries no order and
  // leaves one already stored alone.
  if (Contexto.NotaFaturadaAberta && !avulsa)
    LigaTituloNota(Contexto.SequencialNotaFaturada, Contexto.SequencialPedidoFaturado, true);
  if (avulsa && Contexto.SequencialNotaAvulsa > 0) LigaTituloNota(Contexto.SequencialNotaAvulsa, {}, false);
  // Where data is replicated, the company of a saved title can no longer be changed in the editor.
  if (RetornaConfiguracao("utiliza_replicacao_dados").toInt() == 1 && !t->FieldByName("CODIGO_EMPRESA")->IsNull()) {
    detalhe->DBEdit30->SetReadOnly(true);
    detalhe->DBEdit30->SetColor(clBtnFace);
    detalhe->b_empresa->SetEnabled(false);
  }
  // Bank and account as just saved become the values that later changes are compared with.
  detalhe->old_banco = t->FieldByName("codigo_banco")->AsFloat();
  detalhe->old_conta = t->FieldByName("sequencial_conta_corrente")->AsFloat();
  if (t->FieldByName("DATA_VENCIMENTO")->IsNull()) return;
  // The next valid due date is worked out by the database for the local company, not the issuing
  // one. The date is sent as day/month/year text.
  auto q = NovaConsulta("SELECT kovra_fin.pkg_financeiro.vencimento_prorrogado(:EMPRESA, :DATA) VENCIMENTO FROM DUAL");
  q->ParamByName("EMPRESA")->SetAsFloat(t->FieldByName("CODIGO_EMPRESA_LOCAL")->AsFloat());
  q->ParamByName("DATA")->SetAsString(t->FieldByName("DATA_VENCIMENTO")->AsDateTime().date().toString("dd/MM/yyyy"));
  q->Open();
  const QDate prorrogado = q->FieldByName("VENCIMENTO")->AsDateTime().date();
  const QDate digitado = t->FieldByName("DATA_VENCIMENTO")->AsDateTime().date();
  // Also ends the second round: the post below runs this handler again, and by then the moved date
  // equals the one returned.
  if (!prorrogado.isValid() || prorrogado == digitado) return;
  // the rule of every title, the notes' too: said, not done behind the clerk's back
  detalhe->AvisoGravacao = "O vencimento " + digitado.toString("dd/MM/yyyy") + " (" +
                           QLocale(QLocale::Portuguese, QLocale::Brazil).dayName(digitado.dayOfWeek()) +
                           ") não é dia útil: o título vence em " + prorrogado.toString("dd/MM/yyyy") + ".";
  // With a due date on Saturday the 6th moved to Monday the 8th, the row is edited and posted once
  // more, through all the checks of BeforePost. The second round compares the 8th with the 8th and
  // stops.
  if (t->State() == dsBrowse) t->Edit();
  t->FieldByName("DATA_VENCIMENTO")->SetAsDateTime(QDateTime(prorrogado, QTime(0, 0)));
  t->Post();
}

void TF_Titulo_Receber_Novo::RelacionaTitulosNota(double Nota, double Pedido, int Chave) {
  // Links to the note each title whose key was put in CLAUSULA_IN under Chave beforehand; an empty
  // group links nothing. Unlike LigaTituloNota, the order of an existing link is replaced every
  // time, and order 0 is stored as null. The COMMIT inside the block also ends whatever else is
  // pending in the same session's transaction.
  auto q = NovaConsulta(
      "BEGIN\n"
      "  FOR R IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = :CHAVE) LOOP\n"
      "    UPDATE KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER SET SEQUENCIAL_PEDIDO = DECODE(:PEDIDO, 0, NULL, :PEDIDO)\n"
      "     WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA AND SEQUENCIAL_TITULO_RECEBER = R.NUMERO;\n"
      "    IF SQL%ROWCOUNT = 0 THEN\n"
      "      INSERT INTO KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB, SEQUENCIAL_TITULO_RECEBER,\n"
      "        SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)\n"
      "      VALUES (kovra_fin.sq_relacionamento_titulo_receb.nextval, R.NUMERO, DECODE(:PEDIDO, 0, NULL, :PEDIDO), :NOTA);\n"
      "    END IF;\n"
      "  END LOOP;\n"
      "  COMMIT;\n"
      "END;");
  q->ParamByName("CHAVE")->SetAsInteger(Chave);
  q->ParamByName("PEDIDO")->SetAsFloat(Pedido);
  q->ParamByName("NOTA")->SetAsFloat(Nota);
  q->ExecSQL();
}
