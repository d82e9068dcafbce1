// The order editor's other parties: the logged-in agent's defaults, the sales team an agent
// belongs to, the client's commercial section, the return note an order refers to and the
// note number a Paraguayan order reserves.
#include "U_DigitacaoPedidoDetalhe.h"

#include "C_PesquisaGlobal5.h"
#include "U_DigitacaoPedido.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

// ---- the logged-in agent --------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::AplicaRepresentanteConectado() {
  // Order of work: find the agent behind the database login, store three member fields from the
  // result, then fill or clear the agent columns of a new order, and lastly set the locks on the
  // agent edit and its search button. AgentePodeMudar reads two of those members, so they must be
  // set before it is called.
  TQuery *m = MainTable;
  // USER is the Oracle session user, so the match is made on the database login. Both joins are
  // inner: an agent with no FUNCIONARIO row carrying this username is treated as no agent at all.
  auto q = NovaConsulta("SELECT E.CODIGO_ENTIDADE, R.CODIGO_REPRESENTANTE, R.TIPO_AGENTE, E.FANTASIA, R.VENDA_PADRAO\n"
                        "  FROM KOVRA_FIN.REPRESENTANTE R JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE\n"
                        "  JOIN KOVRA_RH.FUNCIONARIO F ON F.ID_ENTIDADE = E.ID_ENTIDADE WHERE F.USERNAME = USER");
  q->Open();
  vRepresentanteDigitando = !q->IsEmpty();
  vCodigoRepresentanteConectado = vRepresentanteDigitando ? q->FieldByName("CODIGO_ENTIDADE")->AsFloat() : 0;
  vTipoRepresentante = vRepresentanteDigitando ? q->FieldByName("TIPO_AGENTE")->AsString() : QString();
  const bool novo = m->State() == dsInsert;
  const QString condicao = m->FieldByName("CONDICAO_PEDIDO")->AsString();
  // A closed order matches neither lock branch below, so the agent edit and button keep the state
  // they already had.
  const bool aberto = condicao != "FATURADO" && condicao != "CANCELADO" &&
                      m->FieldByName("PEDIDO_REFATURADO")->AsInteger() != 1;
  if (vRepresentanteDigitando) {
    if (novo) {
      m->FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->SetValue(q->FieldByName("CODIGO_ENTIDADE")->Value());
      m->FieldByName("CODIGO_REPRESENTANTE")->SetValue(q->FieldByName("CODIGO_REPRESENTANTE")->Value());
      m->FieldByName("NOME_FANTASIA_REPRESENTANTE")->SetValue(q->FieldByName("FANTASIA")->Value());
      m->FieldByName("FORMA_PEDIDO")->SetValue(q->FieldByName("VENDA_PADRAO")->Value());
      Agente_OK = true;
      // A team already on the order is kept; the default is looked up only when the field is blank
      // or holds just spaces.
      if (vFiltro_digitacao_pedido == "E" && m->FieldByName("CODIGO_EQUIPE_VENDA")->AsString().trimmed().isEmpty()) {
        const QString equipe = buscaEquipeVendaPadrao(q->FieldByName("CODIGO_REPRESENTANTE")->AsFloat());
        if (!equipe.isEmpty()) {
          m->FieldByName("CODIGO_EQUIPE_VENDA")->SetAsString(equipe);
          // Setting the field from code does not fire the edit's exit event, so the handler is
          // called by hand to process the team as if the user had typed it.
          dbEquipeVendaExit(dbEquipeVenda);
        }
      }
    }
    // This applies to saved orders as well as new ones. With type S or G the edit and the button
    // stay usable; with another type, all three calls lock them.
    if (vFiltro_digitacao_pedido == "E" && aberto) {
      const bool muda = AgentePodeMudar();
      Trava(DBEdit1, !muda);
      DBEdit1->SetReadOnly(!muda);
      b_representante->SetEnabled(muda);
    }
  } else {
    // A user who is no agent has no defaults to offer, so a new order starts with these columns
    // null and the agent must be chosen. Saved orders keep theirs.
    if (novo) {
      for (const char *c : {"CODIGO_ENTIDADE_REPRESENTANTE", "CODIGO_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE",
                            "FORMA_PEDIDO"})
        m->FieldByName(c)->Clear();
    }
    if (aberto) {
      Trava(DBEdit1, false);
      DBEdit1->SetReadOnly(false);
      b_representante->SetEnabled(true);
    }
  }
}

bool TF_DigitacaoPedidoDetalhe::AgentePodeMudar() const {
  return !vRepresentanteDigitando || vTipoRepresentante == "S" || vTipoRepresentante == "G";
}

// Returns the team only when exactly one qualifies, and an empty string for none or several. A
// team must list the current user in EQUIPE_VENDA_USUARIO and, unless the parameter is 0, have the
// agent as a member.
QString TF_DigitacaoPedidoDetalhe::buscaEquipeVendaPadrao(double CodigoRepresentante) {
  // DISTINCT matters because the result is judged by its row count. With parameter 0, a single
  // team of five members joins to five rows, which would otherwise look like five teams and give
  // no default.
  auto q = NovaConsulta("SELECT DISTINCT EV.CODIGO_EQUIPE_VENDA FROM KOVRA_VEN.EQUIPE_VENDA EV\n"
                        "  JOIN KOVRA_VEN.EQUIPE_VENDA_MEMBRO M ON M.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA\n"
                        "  JOIN KOVRA_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA"
                        " AND U.USERNAME = USER\n"
                        " WHERE (:REPRESENTANTE = 0 OR M.CODIGO_REPRESENTANTE = :REPRESENTANTE)");
  q->ParamByName("REPRESENTANTE")->SetAsFloat(CodigoRepresentante);
  q->Open();
  // an agent of two of the user's teams has no default
  return q->RecordCount() == 1 ? q->FieldByName("CODIGO_EQUIPE_VENDA")->AsString() : QString();
}

// ---- commercial section --------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::b_secaoClick(TComponent *) {
  // The client code goes into the SQL text, so it is cast to qint64 first. QString::arg would
  // write the double 1234567 as 1.23457e+06 and the filter would miss the client.
  Pesquisa(DBEdit9,
           QString("SELECT SC.DESCRICAO \"Descrição\", SC.ID_SECAO_COMERCIAL \"Código\" FROM KOVRA_VEN.SECAO_COMERCIAL SC\n"
                   " WHERE EXISTS (SELECT 1 FROM KOVRA_VEN.SECAO_COMERCIAL_CLIENTE SCC"
                   " WHERE SCC.ID_SECAO_COMERCIAL = SC.ID_SECAO_COMERCIAL AND SCC.CODIGO_CLIENTE = %1) ORDER BY 1")
               .arg(qint64(MainTable->FieldByName("CODIGO_CLIENTE")->AsFloat())),
           2, 1, 1);
}

void TF_DigitacaoPedidoDetalhe::DBEdit9Exit(TComponent *) {
  TQuery *m = MainTable;
  if (sair || !Editando() || m->FieldByName("ID_SECAO_COMERCIAL")->IsNull() || !VerificaRegistroAlterado(m)) return;
  // The inner join accepts a section only if it is linked to this client. The price table is a
  // left join, so a section without one is still found, and its null number and description then
  // replace those on the order.
  auto q = NovaConsulta("SELECT SC.DESCRICAO, T.NUMERO_TABELA, T.DESCRICAO DESCRICAO_TABELA\n"
                        "  FROM KOVRA_VEN.SECAO_COMERCIAL SC JOIN KOVRA_VEN.SECAO_COMERCIAL_CLIENTE SCC"
                        " ON SCC.ID_SECAO_COMERCIAL = SC.ID_SECAO_COMERCIAL\n"
                        "  LEFT JOIN KOVRA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = SCC.SEQUENCIAL_TABELA_PRECO\n"
                        " WHERE SCC.ID_SECAO_COMERCIAL = :SECAO AND SCC.CODIGO_CLIENTE = :CLIENTE");
  q->ParamByName("SECAO")->SetAsFloat(m->FieldByName("ID_SECAO_COMERCIAL")->AsFloat());
  q->ParamByName("CLIENTE")->SetAsFloat(m->FieldByName("CODIGO_CLIENTE")->AsFloat());
  q->Open();
  // A section not linked to the client changes nothing: the description, price table and both
  // flags stay as they were.
  if (q->IsEmpty()) return;
  m->FieldByName("DESCRICAO_SECAO_COMERCIAL")->SetValue(q->FieldByName("DESCRICAO")->Value());
  m->FieldByName("NUMERO_TABELA")->SetValue(q->FieldByName("NUMERO_TABELA")->Value());
  m->FieldByName("DESCRICAO_TABELA_PRECO")->SetValue(q->FieldByName("DESCRICAO_TABELA")->Value());
  Secao_OK = TabelaPreco_OK = true;
}

// ---- the return note ------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::AbreNotaDevolucao() {
  // A new order, or one without a note, hides the panel and counts as confirmed, so the flag holds
  // nothing up. A saved order with a note shows the panel and starts unconfirmed.
  const bool nota = MainTable->State() != dsInsert && !MainTable->FieldByName("NOTA_DEVOLUCAO")->IsNull();
  pnlNotaDevolucao->SetVisible(nota);
  // the note must be confirmed again by leaving its edit
  NotaDevolucao_Ok = !nota;
}

void TF_DigitacaoPedidoDetalhe::b_nota_devClick(TComponent *) {
  // The list is limited to the order's company, not to its client; the client is checked in
  // DBNotaDevolucaoExit.
  Pesquisa(DBNotaDevolucao,
           QString("SELECT T.SEQUENCIAL_NOTA_ENTRADA \"Chave\", T.ESPECIE \"Espécie\", T.SERIE \"Série\","
                   " T.NOTA_ENTRADA \"Documento\", T.DATA_EMISSAO \"Data Emissão\", T.DATA_ENTRADA \"Data Entrada\","
                   " C.CODIGO_CLIENTE \"Código Cliente\", C.RAZAO_SOCIAL \"Razão Social\", C.CGC \"CNPJ\"\n"
                   "  FROM KOVRA_MAT.NOTA_ENTRADA T JOIN KOVRA_MAT.CATEGORIA_NOTA_ENTRADA CN"
                   " ON CN.CATEGORIA = T.SEQUENCIAL_CATEGORIA_ENTRADA\n"
                   "  JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
                   " WHERE NVL(T.SITUACAO, ' ') NOT IN ('F', 'C') AND NVL(CN.SOLICITAR_BOLETIM_OCORRENCIA, 0) = 1"
                   " AND T.CODIGO_EMPRESA = %1 ORDER BY T.DATA_ENTRADA DESC")
               .arg(qint64(MainTable->FieldByName("CODIGO_EMPRESA")->AsFloat())),
           1, 3, 4);
}

void TF_DigitacaoPedidoDetalhe::DBNotaDevolucaoExit(TComponent *) {
  TQuery *m = MainTable;
  if (sair || !Editando() || m->FieldByName("NOTA_DEVOLUCAO")->AsFloat() == 0) return;
  // Repeats the search's status and category conditions, since a number can also be typed
  // directly, and adds the client. NVL is needed because NULL NOT IN ('F', 'C') is not true in
  // SQL, which would drop notes with no status.
  auto q = NovaConsulta("SELECT 'Nota: ' || TO_CHAR(T.NOTA_ENTRADA) || ' Série: ' || T.SERIE DESC_ENTRADA_DEV,"
                        " T.NOTA_ENTRADA\n"
                        "  FROM KOVRA_MAT.NOTA_ENTRADA T JOIN KOVRA_MAT.CATEGORIA_NOTA_ENTRADA CN"
                        " ON CN.CATEGORIA = T.SEQUENCIAL_CATEGORIA_ENTRADA\n"
                        " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND NVL(T.SITUACAO, ' ') NOT IN ('F', 'C')"
                        " AND NVL(CN.SOLICITAR_BOLETIM_OCORRENCIA, 0) = 1 AND T.CODIGO_CLIENTE = :CLIENTE");
  q->ParamByName("NOTA")->SetAsFloat(m->FieldByName("NOTA_DEVOLUCAO")->AsFloat());
  q->ParamByName("CLIENTE")->SetAsFloat(m->FieldByName("CODIGO_CLIENTE")->AsFloat());
  q->Open();
  if (q->IsEmpty()) {
    // The flag is cleared before Abort, which raises a silent exception: nothing after it runs, so
    // the descriptions are not copied and the automatic items are not started.
    NotaDevolucao_Ok = false;
    MessageDlg("Atenção! Nota de Devolução não está aberta ou não pertence ao cliente informado neste pedido! Por "
               "favor Verifique!",
               mtError, {mbOK});
    Abort();
  }
  m->FieldByName("DESC_ENTRADA_DEV")->SetValue(q->FieldByName("DESC_ENTRADA_DEV")->Value());
  m->FieldByName("NRO_NOTA_DEV")->SetValue(q->FieldByName("NOTA_ENTRADA")->Value());
  NotaDevolucao_Ok = true;
  IniciaItensAutomatico();
}

// ---- the reserved note number ---------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::VerificaNumeracaoReservada() {
  // elsewhere the panel keeps the state the screen opened with
  if (RetornaConfiguracao("CODIGO_PAIS_EMPRESA").toString() != "5860") return;
  // The panel shows only when the order's category has the flag at 1. A null flag is read as 0 and
  // hides it.
  pnlNumeroReservado->SetVisible(RetornaCampo("KOVRA_VEN.CATEGORIA_PEDIDO", "NVL(UTILIZA_NUMERACAO_NF_RESERVADA, 0)",
                                              "SEQUENCIAL_CATEGORIA_PEDIDO", {},
                                              MainTable->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsString())
                                     .toInt() == 1);
}
