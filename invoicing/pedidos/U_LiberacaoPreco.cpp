/*
 * Lists the price releases of a company and decides, when a record is saved, whether the release
 * may be written. The free functions at the top hold the rules that the detail form also calls:
 * the table price, the permitted payment conditions and the user's authority over a reduction. The
 * form class below runs the list and owns the detail form, which edits this list's MainTable
 * rather than a copy. New records get their defaults in MainTableAfterInsert, and saves pass
 * through MainTableBeforePost, where a refusal aborts the post. The company box drives both
 * MainTable and Q_Parametros, so both are reopened when it changes.
 */
#include "U_LiberacaoPreco.h"

#include "Biblioteca.h"
#include "ModuleExport.h"
#include "Recusa.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_LiberacaoPrecoDetalhe.h"
#include "U_LiberacaoPrecoProduto.h"
#include "U_Utils.h"

#include <DBGrids.h>
#include <Dialogs.h>
#include <SysUtils.h>

// Points at the list made by the latest ex_liberacao_preco call. FormDestroy clears it only when
// it still refers to the form being destroyed.
TF_LiberacaoPreco *F_LiberacaoPreco = nullptr;

namespace {

// The %1 takes an extra filter and must be filled through arg(), even with an empty text. Column
// aliases matter, because the insert and update statements bind by them: DATA, for instance, is
// DATA_VENCIMENTO. The payment condition is a LEFT JOIN because a release under a "UN" table is
// saved with no condition and would otherwise drop out of the list. The descending order is what
// lets a LIMIT 1 pick the newest release.
const char *const SQLLiberacoes =
    "SELECT /*PRG#295*/ L.CODIGO_CLIENTE, EC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, EC.CPF_CNPJ CGC_CLIENTE,"
    " EC.FANTASIA CLIENTE, EC.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, L.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO,"
    " P.DESCRICAO PRODUTO, L.CODIGO_REPRESENTANTE, ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE,"
    " ER.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE, ER.FANTASIA REPRESENTANTE, L.DATA_VENCIMENTO DATA,"
    " L.PRECO_ANTERIOR, L.PRECO_LIBERADO, L.ID_LIBERACAO_PRECO, L.CODIGO_EMPRESA, L.SEQUENCIAL_TABELA_PRECO,"
    " L.ALTERA_COMISSAO, T.NUMERO_TABELA, T.DESCRICAO TABELA_PRECO, L.SEQUENCIAL_CONDICAO_PAGAMENTO, L.COMISSAO,"
    " CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO CONDICAO_PAGAMENTO, L.USUARIO USUARIO_LIBERACAO,"
    " L.PRECO_CUSTO_ANTERIOR, L.PRECO_CUSTO_LIBERADO, L.ALTERA_PRECO_CUSTO, NVL(L.VENDA_LIBERADA, 1) VENDA_LIBERADA,"
    " L.LIBERADO_PRECO_FORA_ALCADA, L.PESO_MINIMO_LIBERACAO,"
    " NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA, L.REDE, L.SEQUENCIAL_ITEM_PEDIDO\n"
    "  FROM KOVRA_VEN.LIBERACAO_PRECO L\n"
    "  JOIN KOVRA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = L.SEQUENCIAL_TABELA_PRECO\n"
    "  JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = L.CODIGO_CLIENTE\n"
    "  JOIN KOVRA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = L.CODIGO_REPRESENTANTE\n"
    "  JOIN KOVRA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE\n"
    "  JOIN KOVRA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE\n"
    "  JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN KOVRA_VEN.CONDICAO_PAGAMENTO CP"
    " ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = L.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    " WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA %1\n"
    " ORDER BY L.DATA_VENCIMENTO DESC, L.ID_LIBERACAO_PRECO DESC";

// What a new release borrows from the newest one of a company under METODO_C.
const char *const Herdados[] = {"CODIGO_REPRESENTANTE",    "CODIGO_CLIENTE",          "SEQUENCIAL_TABELA_PRECO",
                                "SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_ENTIDADE_REPRESENTANTE", "REPRESENTANTE",
                                "CODIGO_ENTIDADE_CLIENTE", "CLIENTE",                 "NUMERO_TABELA",
                                "TABELA_PRECO",            "CONDICAO_PAGAMENTO",      "CODIGO_CONDICAO_PAGAMENTO"};

}  // namespace

// ---- shared rules ----------------------------------------------------------------------

TPrecoTabela ConsultaPrecoTabela(double SequencialTabela, double SequencialProduto, double SequencialCondicao,
                                 double Quantidade) {
  // With VARIACAO = 1 the price starts from the discounted BASE and adds the value of the first
  // band whose limit the quantity does not pass; otherwise the undiscounted price is used. The
  // condition's increase and discount are then both taken from that same figure, so they do not
  // compound. Example: price 100, 10% allowed discount, quantity 50, FAIXA1 20, FAIXA2 60 and a
  // second band value of -3 give 90 - 3 = 87; an increase of 5% adds 4.35, giving 91.35.
  auto q = NovaConsulta(
      "SELECT /*PRG#295*/ X.PRECO + CASE WHEN NVL(X.ACRESCIMO, 0) <> 0 THEN ROUND(X.PRECO * X.ACRESCIMO / 100,"
      " CAST(NVL(X.PRECISAO, 2) AS INTEGER)) ELSE 0 END - CASE WHEN NVL(X.LIMITE_DESCONTO, 0) <> 0 THEN ROUND(X.PRECO *"
      " X.LIMITE_DESCONTO / 100, CAST(NVL(X.PRECISAO, 2) AS INTEGER)) ELSE 0 END PRECO, X.PRECO_CUSTO, X.VENDA_LIBERADA\n"
      "  FROM (SELECT CASE WHEN B.VARIACAO = 1 THEN\n"
      "          B.BASE + CASE WHEN :UNIDADE <= B.FAIXA1 OR B.FAIXA2 IS NULL THEN NVL(B.VLR_DESCONTO_FAIXA, 0)\n"
      "                        WHEN :UNIDADE <= B.FAIXA2 OR B.FAIXA3 IS NULL THEN NVL(B.VLR_DESCONTO_FAIXA2, 0)\n"
      "                        WHEN :UNIDADE <= B.FAIXA3 OR B.FAIXA4 IS NULL THEN NVL(B.VLR_DESCONTO_FAIXA3, 0)\n"
      "                        WHEN :UNIDADE <= B.FAIXA4 OR B.FAIXA5 IS NULL THEN NVL(B.VLR_DESCONTO_FAIXA4, 0)\n"
      "                        WHEN :UNIDADE <= B.FAIXA5 THEN NVL(B.VLR_DESCONTO_FAIXA5, 0)\n"
      "                        ELSE NVL(B.VLR_DESCONTO_FAIXA6, 0) END\n"
      "          ELSE B.SEM_DESCONTO END PRECO, NVL(B.PRECO_CUSTO, 0) PRECO_CUSTO, NVL(B.VENDA_LIBERADA, 1) VENDA_LIBERADA, TC.ACRESCIMO, TC.PRECISAO,"
      " TC.LIMITE_DESCONTO\n"
      "          FROM (SELECT V.*, NVL(V.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO, NVL(V.PRECO, 0) SEM_DESCONTO,"
      " CASE WHEN NVL(V.PERMITE_DESCONTO, 0) = 1 THEN NVL(V.PRECO, 0) - NVL(V.PRECO, 0) * NVL(V.DESCONTO, 0) / 100"
      " ELSE NVL(V.PRECO, 0) END BASE\n"
      "                  FROM KOVRA_VEN.V_TABELA_PRECO_VARIACAO V\n"
      "                 WHERE V.SEQUENCIAL_TABELA_PRECO = :TABELA AND V.SEQUENCIAL_PRODUTO = :PRODUTO) B\n"
      "          LEFT JOIN KOVRA_VEN.TABELA_PRECO_CONDICAO TC ON TC.SEQUENCIAL_TABELA_PRECO = B.SEQUENCIAL_TABELA_PRECO"
      " AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO) X",
      {{"TABELA", SequencialTabela}, {"PRODUTO", SequencialProduto}, {"CONDICAO", SequencialCondicao},
       {"UNIDADE", Quantidade}});
  q->Open();
  TPrecoTabela r;
  // No row leaves Achou false with zero prices, so callers must test Achou before copying
  // anything. A missing condition row is a different case: the LEFT JOIN keeps the price and just
  // adds no increase or discount.
  if (q->IsEmpty()) return r;
  r.Achou = true;
  r.Preco = q->FieldByName("PRECO")->AsFloat();
  r.PrecoCusto = q->FieldByName("PRECO_CUSTO")->AsFloat();
  r.VendaLiberada = q->FieldByName("VENDA_LIBERADA")->AsInteger();
  return r;
}

// The OR group over TIPO_PRECO is parenthesised and closes the statement, so callers may append a
// further " AND ..." or wrap the text in a subquery. The detail form reads the "Código" and
// "Descrição" aliases by name and also replaces :TABELA and :CLIENTE in the text, so renaming any
// of them breaks it. A table with another price type yields no conditions.
QString SQLCondicoesPermitidas() {
  return "SELECT /*PRG#295*/ CP.CODIGO_CONDICAO_PAGAMENTO \"Código\", CP.DESCRICAO \"Descrição\","
         " CP.SEQUENCIAL_CONDICAO_PAGAMENTO, CS.PRINCIPAL\n"
         "  FROM KOVRA_VEN.CONDICAO_PAGAMENTO CP\n"
         "  JOIN KOVRA_FIN.CONDICAO_SITUACAO CS ON CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
         "  JOIN KOVRA_FIN.CLIENTE C ON C.SEQUENCIAL_SITUACAO_CLIENTE = CS.SEQUENCIAL_SITUACAO_CLIENTE\n"
         "  JOIN KOVRA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = :TABELA\n"
         " WHERE C.CODIGO_CLIENTE = :CLIENTE\n"
         "   AND (T.TIPO_PRECO = 'UN'\n"
         "     OR (T.TIPO_PRECO = 'CA' AND EXISTS (SELECT 1 FROM KOVRA_VEN.TABELA_PRECO_CONDICAO TC"
         " WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
         " AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO))\n"
         "     OR (T.TIPO_PRECO = 'CO' AND EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_PRECO IP"
         " WHERE IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
         " AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO)))";
}

bool CondicaoPermitida(double CodigoCliente, double SequencialTabela, double SequencialCondicao) {
  // Wrapping the lookup's own statement keeps the check and the list offered to the user on one
  // rule. A null condition field arrives here as 0 and passes only if a permitted condition has
  // that key.
  return ExisteLinha("SELECT 1 FROM (" + SQLCondicoesPermitidas() +
                         ") X WHERE X.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO",
                     {{"CLIENTE", CodigoCliente}, {"TABELA", SequencialTabela}, {"CONDICAO", SequencialCondicao}});
}

bool PermiteForaDaAlcada() {
  // The user name is trimmed before it is compared with USERNAME. A result that does not convert
  // to a number becomes 0, which means no permission.
  return RetornaCampo("KOVRA_RH.FUNCIONARIO", "NVL(PERMITE_PREC_FORA_FX_LIBERACAO, 0)", "USERNAME", {},
                      RetornaUsuario().trimmed())
             .toInt() != 0;
}

// Declared [[noreturn]], so callers use it as a guard and write no return after it; the statements
// that follow may rely on the condition having been met.
void RecusaLiberacao(const QString &Texto, TMsgDlgType Tipo, TWinControl *Foco) { Recusa(Texto, Tipo, Foco); }

void GravaEmTransacao(const std::function<void()> &Grava) {
  TDatabase *db = DataModule_Library->Database1;
  // A transaction that is already open is joined, not nested, and the commit or rollback below
  // then ends it together with whatever it held before.
  if (!db->InTransaction()) db->StartTransaction();
  try {
    Grava();
    db->Commit();
  } catch (...) {
    // The state is asked again because a failing Commit may already have ended the transaction.
    // The exception is rethrown so that the caller, too, stops.
    if (db->InTransaction()) db->Rollback();
    throw;
  }
}

TAlcadaLiberacao VerificaAlcada(double PrecoAnterior, double PrecoLiberado, bool PorTipo) {
  TAlcadaLiberacao r;
  // Equal or higher released prices are not reductions and pass without reading the bands: 10.00
  // to 10.00 returns with Permitida true and ForaDaAlcada false. For a released price of zero or
  // more, this test also keeps the division below from meeting a zero.
  if (!(PrecoAnterior > PrecoLiberado)) return r;
  // Both measures are needed because a band may be stated in money or in percent. From 50.00 to
  // 46.00 percentual is 8.00 and valor is 4.00, so a percent band of 0 to 5 fails while a "V" band
  // of 0 to 4.5 covers the reduction.
  const double percentual = ArredondaCasasDecimais(2, (PrecoAnterior - PrecoLiberado) / PrecoAnterior * 100);
  const double valor = ArredondaCasasDecimais(2, PrecoAnterior - PrecoLiberado);
  // The grouped form joins the bands of one kind into a single span and so also covers the gaps
  // between them: with percent bands 0 to 5 and 10 to 15, a reduction of 8 passes when PorTipo is
  // true and fails when it is false.
  const QString faixas = PorTipo
      ? "SELECT MIN(F.PERCENTUAL_MINIMO) PERCENTUAL_MINIMO, MAX(F.PERCENTUAL_MAXIMO) PERCENTUAL_MAXIMO,"
        " F.TIPO_FAIXA\n  FROM KOVRA_VEN.FAIXA_LIBERACAO_PRECO F JOIN KOVRA_VEN.FAIXA_LIBERACAO_PRECO_USER U"
        " ON U.ID_FAIXA_LIBERACAO_PRECO = F.ID_FAIXA_LIBERACAO_PRECO\n WHERE TRIM(U.USUARIO) = TRIM(USER)"
        " GROUP BY F.TIPO_FAIXA ORDER BY 1, 3"
      : "SELECT F.PERCENTUAL_MINIMO, F.PERCENTUAL_MAXIMO, F.TIPO_FAIXA\n"
        "  FROM KOVRA_VEN.FAIXA_LIBERACAO_PRECO F JOIN KOVRA_VEN.FAIXA_LIBERACAO_PRECO_USER U"
        " ON U.ID_FAIXA_LIBERACAO_PRECO = F.ID_FAIXA_LIBERACAO_PRECO\n WHERE TRIM(U.USUARIO) = TRIM(USER)"
        " ORDER BY F.PERCENTUAL_MINIMO, F.ID_FAIXA_LIBERACAO_PRECO";
  auto q = NovaConsulta(faixas);
  q->Open();
  // A user without bands depends wholly on the permission beyond them; the refusal here quotes no
  // amount because there was no band to measure against.
  if (q->IsEmpty()) {
    if (PermiteForaDaAlcada()) {
      r.ForaDaAlcada = true;
    } else {
      r.Permitida = false;
      r.Mensagem = "Usuário não tem permissão para liberação de preço.";
    }
    return r;
  }
  // Keeps the kind of the last band tried, which after the loop chooses whether the refusal is
  // worded in money or in percent.
  bool ultimaEmValor = false;
  for (q->First(); !q->Eof(); q->Next()) {
    ultimaEmValor = q->FieldByName("TIPO_FAIXA")->AsString() == "V";
    const double reducao = ultimaEmValor ? valor : percentual;
    if (q->FieldByName("PERCENTUAL_MINIMO")->AsFloat() <= reducao &&
        reducao <= q->FieldByName("PERCENTUAL_MAXIMO")->AsFloat())
      return r;
  }
  // Asked only after the bands have failed, so ForaDaAlcada marks just the reductions that needed
  // the extra permission.
  if (PermiteForaDaAlcada()) {
    r.ForaDaAlcada = true;
    return r;
  }
  r.Permitida = false;
  r.Mensagem = "Usuário não tem permissão de liberação de preço de " +
               (ultimaEmValor ? FormatFloat("R$ ##,###,##0.0000", PrecoLiberado) : FloatToStr(percentual) + "%");
  return r;
}

// ---- the screen --------------------------------------------------------------------------

TF_LiberacaoPreco::TF_LiberacaoPreco(TComponent *AOwner) : TCF_LiberacaoPreco(AOwner) {
  SetName("F_LiberacaoPreco");
  SetBounds(0, 0, 980, 560);
  B_Filtro->SetVisible(false);
  Filtro1->SetVisible(false);
  // The empty argument removes the %1 marker; without it the marker would reach the database as
  // part of the statement.
  MainTable->SQL()->SetText(QString(SQLLiberacoes).arg(QString()));
  // Parameters are filled from the dataset fields of the same name, hence :DATA for
  // DATA_VENCIMENTO. The user is not a parameter: the database's own USER is written, whatever
  // USUARIO_LIBERACAO shows on the screen. The joined names and descriptions are display fields
  // and are not stored.
  UPD_MainTable->InsertSQL()->SetText(
      "INSERT /*PRG#295*/ INTO KOVRA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_CLIENTE, CODIGO_EMPRESA,"
      " CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO,"
      " PRECO_ANTERIOR, PRECO_LIBERADO, DATA_VENCIMENTO, COMISSAO, ALTERA_COMISSAO, PRECO_CUSTO_ANTERIOR,"
      " PRECO_CUSTO_LIBERADO, ALTERA_PRECO_CUSTO, VENDA_LIBERADA, LIBERADO_PRECO_FORA_ALCADA, PESO_MINIMO_LIBERACAO,"
      " REDE, SEQUENCIAL_ITEM_PEDIDO, USUARIO)\n"
      "VALUES (:ID_LIBERACAO_PRECO, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :CODIGO_REPRESENTANTE,"
      " :SEQUENCIAL_TABELA_PRECO, :SEQUENCIAL_CONDICAO_PAGAMENTO, :SEQUENCIAL_PRODUTO, :PRECO_ANTERIOR,"
      " :PRECO_LIBERADO, :DATA, :COMISSAO, :ALTERA_COMISSAO, :PRECO_CUSTO_ANTERIOR, :PRECO_CUSTO_LIBERADO,"
      " :ALTERA_PRECO_CUSTO, :VENDA_LIBERADA, :LIBERADO_PRECO_FORA_ALCADA, :PESO_MINIMO_LIBERACAO, :REDE,"
      " :SEQUENCIAL_ITEM_PEDIDO, USER)");
  // the releasing user is the one who saved the price now
  UPD_MainTable->ModifySQL()->SetText(
      "UPDATE /*PRG#295*/ KOVRA_VEN.LIBERACAO_PRECO SET PRECO_LIBERADO = :PRECO_LIBERADO,"
      " PRECO_CUSTO_LIBERADO = :PRECO_CUSTO_LIBERADO, ALTERA_PRECO_CUSTO = :ALTERA_PRECO_CUSTO,"
      " ALTERA_COMISSAO = :ALTERA_COMISSAO, COMISSAO = :COMISSAO, VENDA_LIBERADA = :VENDA_LIBERADA,"
      " LIBERADO_PRECO_FORA_ALCADA = :LIBERADO_PRECO_FORA_ALCADA, PESO_MINIMO_LIBERACAO = :PESO_MINIMO_LIBERACAO,"
      " REDE = :REDE, USUARIO = USER\n WHERE ID_LIBERACAO_PRECO = :OLD_ID_LIBERACAO_PRECO");
  // The OLD_ prefix binds the value the key had when the row was read, so the statement reaches
  // the original row.
  UPD_MainTable->DeleteSQL()->SetText(
      "DELETE /*PRG#295*/ FROM KOVRA_VEN.LIBERACAO_PRECO WHERE ID_LIBERACAO_PRECO = :OLD_ID_LIBERACAO_PRECO");

  // The function call limits the box to companies it grants. The label carries the code padded to
  // two digits, so company 3 reads "(03) " followed by its name, and sorting by that text puts 03
  // ahead of 10.
  Q_Empresa = ConsultaNomeada(this, "Q_Empresa",
                              "SELECT E.CODIGO_EMPRESA, '(' || LPAD(E.CODIGO_EMPRESA, 2, '0') || ') ' || E.RAZAO_SOCIAL"
                              " RAZAO_SOCIAL\n  FROM KOVRA_FIS.EMPRESA E WHERE KOVRA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1"
                              " ORDER BY 2");
  // Holds the settings of one company at a time. TABELA_PRECO_DESCENTRALIZADA decides, here and in
  // the detail form, whether a price table must belong to the release's company.
  Q_Parametros = ConsultaNomeada(
      this, "Q_Parametros",
      "SELECT P.UTILIZA_ORDEM_CARREGAMENTO, P.DIAS_MAXIMO_ENTREGA,"
      " NVL(P.TABELA_PRECO_DESCENTRALIZADA, 0) TABELA_PRECO_DESCENTRALIZADA\n"
      "  FROM KOVRA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_PermissaoUsuario = ConsultaNomeada(this, "Q_PermissaoUsuario",
                                       "SELECT NVL(F.PERMITE_PREC_FORA_FX_LIBERACAO, 0) PERMITE_PREC_FORA_FX_LIBERACAO"
                                       " FROM KOVRA_RH.FUNCIONARIO F WHERE F.USERNAME = TRIM(USER)");

  Panel1 = CreateControl<TPanel>(this, this, "Panel1");
  Panel1->SetAlign(alTop);
  Panel1->SetHeight(36);
  Panel1->SetBevelOuter(bvNone);
  Label1 = CriaRotulo(this, Panel1, "Label1", "Empresa", 8, 10, 60);
  DBLookupComboBox1 = CreateControl<TDBLookupComboBox>(this, Panel1, "DBLookupComboBox1");
  DBLookupComboBox1->SetBounds(72, 6, 420, 23);
  DS_Empresa = new TDataSource(this);
  DS_Empresa->SetName("DS_Empresa");
  DS_Empresa->SetDataSet(Q_Empresa);
  DBLookupComboBox1->SetListSource(DS_Empresa);
  DBLookupComboBox1->SetKeyField("CODIGO_EMPRESA");
  DBLookupComboBox1->SetListField("RAZAO_SOCIAL");
  // Reloading hangs on the closing of the drop-down, so moving through the open list does not run
  // the queries for each entry passed.
  DBLookupComboBox1->OnCloseUp = [this](TComponent *s) { DBLookupComboBox1CloseUp(s); };

  Panel2 = CreateControl<TPanel>(this, this, "Panel2");
  Panel2->SetAlign(alBottom);
  Panel2->SetHeight(36);
  Panel2->SetBevelOuter(bvNone);
  SpeedButton1 = CreateControl<TSpeedButton>(this, Panel2, "SpeedButton1");
  SpeedButton1->SetCaption("Planilha de Liberação");
  SpeedButton1->SetBounds(8, 6, 170, 24);
  SpeedButton1->OnClick = [this](TComponent *s) { SpeedButton1Click(s); };

  DBGrid1 = CriaGradeLeitura(this, this, "DBGrid1", DS_MainTable,
                             {{"DATA", "Data", 90},
                              {"CLIENTE", "Cliente", 220},
                              {"PRODUTO", "Produto", 260},
                              {"PRECO_ANTERIOR", "Anterior", 100},
                              {"PRECO_LIBERADO", "Liberado", 100},
                              {"REPRESENTANTE", "Representante", 180}});
  DBGrid1->SetAlign(alClient);
  // The grid is neither B_Novo nor B_Exclui, so Registro treats a double click as a request to
  // change the current row.
  DBGrid1->OnDblClick = [this](TComponent *s) { Registro(s); };
  DBGrid1->OnTitleClick = [this](TColumn *c) { CliqueTitulo(c); };
  Grid = DBGrid1;

  // Both hooks sit on the dataset, not on buttons, so inserts and posts started by the detail form
  // go through them as well.
  MainTable->AfterInsert = [this](TDataSet *d) { MainTableAfterInsert(d); };
  MainTable->BeforePost = [this](TDataSet *d) { MainTableBeforePost(d); };
}

// The box is empty until FormShow gives it a value, and until then RetornaEmpresa supplies the
// company. This is what lets FormCreate open the parameters.
double TF_LiberacaoPreco::EmpresaSelecionada() const {
  return DBLookupComboBox1->KeyValue().isNull() ? RetornaEmpresa() : DBLookupComboBox1->KeyValue().toDouble();
}

void TF_LiberacaoPreco::AbreParametros() {
  // The query is closed first so that it runs again with the new company. Call this whenever the
  // box changes, or the decentralised setting of the previous company stays in force.
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetAsFloat(EmpresaSelecionada());
  Q_Parametros->Open();
}

void TF_LiberacaoPreco::FormCreate(TComponent *Sender) {
  TCF_LiberacaoPreco::FormCreate(Sender);
  // The detail form takes this list as its owner and binds its controls to DS_MainTable in its
  // constructor, so it has to be made after the list's datasets exist.
  Detalhe = F_LiberacaoPrecoDetalhe = CreateForm<TF_LiberacaoPrecoDetalhe>(this);
  Q_Empresa->Open();
  // Opened here as well as in FormShow, so the parameters are available to an instance that is
  // kept hidden.
  AbreParametros();
}

void TF_LiberacaoPreco::FormShow(TComponent *Sender) {
  // Set before the inherited FormShow, so that the parameter has a value if MainTable is opened
  // there. The box is then put back to RetornaEmpresa's company on each show, and the last call
  // loads the list for it.
  MainTable->ParamByName("CODIGO_EMPRESA")->SetAsFloat(RetornaEmpresa());
  TCF_LiberacaoPreco::FormShow(Sender);
  DBLookupComboBox1->SetKeyValue(RetornaEmpresa());
  AbreParametros();
  B_LocalizaClick(B_Localiza);
}

void TF_LiberacaoPreco::FormDestroy(TComponent *Sender) {
  TCF_LiberacaoPreco::FormDestroy(Sender);
  // A later list may have replaced the global with its own editor, so it is cleared only if it is
  // still this one. The comparison has to come before Detalhe is freed and reset.
  if (F_LiberacaoPrecoDetalhe == Detalhe) F_LiberacaoPrecoDetalhe = nullptr;
  if (Detalhe) Detalhe->Free();
  Detalhe = nullptr;
  if (F_LiberacaoPreco == this) F_LiberacaoPreco = nullptr;
}

void TF_LiberacaoPreco::B_LocalizaClick(TComponent *Sender) {
  TCF_LiberacaoPreco::B_LocalizaClick(Sender);
  // A new parameter value has no effect on rows already fetched, so the table is closed, given the
  // company and opened again.
  MainTable->Close();
  MainTable->ParamByName("CODIGO_EMPRESA")->SetAsFloat(EmpresaSelecionada());
  MainTable->Open();
}

void TF_LiberacaoPreco::DBLookupComboBox1CloseUp(TComponent *) {
  B_LocalizaClick(B_Localiza);
  AbreParametros();
}

// These three overrides do not call the inherited handlers; Registro alone decides what happens,
// from the sender it receives.
void TF_LiberacaoPreco::B_NovoClick(TComponent *Sender) { Registro(Sender); }
void TF_LiberacaoPreco::B_AlteraClick(TComponent *Sender) { Registro(Sender); }
void TF_LiberacaoPreco::B_ExcluiClick(TComponent *Sender) { Registro(Sender); }

void TF_LiberacaoPreco::Registro(TComponent *Sender) {
  if (Sender == B_Novo) {
    Detalhe->NovoRegistro(MainTable);
  } else if (Sender == B_Exclui) {
    // The enabled state is tested here too, so a call that does not come from a click on the
    // button still respects it.
    if (B_Exclui->Enabled()) Detalhe->ExcluiRegistro(MainTable, true, 0);
  } else if (!MainTable->IsEmpty()) {
    Detalhe->AlteraRegistro(MainTable);
  }
}

void TF_LiberacaoPreco::B_PrintClick(TComponent *Sender) { TCF_LiberacaoPreco::B_PrintClick(Sender); }

void TF_LiberacaoPreco::SpeedButton1Click(TComponent *) {
  F_LiberacaoPrecoProduto = CreateForm<TF_LiberacaoPrecoProduto>(this);
  // The local guard frees the sheet and clears its global on the way out, also when ShowModal
  // throws.
  struct Libera {
    ~Libera() {
      F_LiberacaoPrecoProduto->Free();
      F_LiberacaoPrecoProduto = nullptr;
    }
  } libera;
  F_LiberacaoPrecoProduto->ShowModal();
  // Reopened with the company parameter unchanged, so releases written from the sheet appear in
  // the list.
  MainTable->Close();
  MainTable->Open();
}

void TF_LiberacaoPreco::MainTableAfterOpen(TDataSet *DataSet) {
  TCF_LiberacaoPreco::MainTableAfterOpen(DataSet);
  // Prices show four decimals and the commission two. This changes the display only; the stored
  // values keep their precision.
  for (const char *c : {"PRECO_ANTERIOR", "PRECO_LIBERADO", "PRECO_CUSTO_ANTERIOR", "PRECO_CUSTO_LIBERADO"})
    MainTable->FieldByName(c)->SetDisplayFormat("##,###,##0.0000");
  MainTable->FieldByName("COMISSAO")->SetDisplayFormat("##,###,##0.00");
}

void TF_LiberacaoPreco::MainTableAfterInsert(TDataSet *) {
  TQuery *m = MainTable;
  // The key is taken when the insert begins, not at the save, so the record can be identified
  // while it is still being filled.
  m->FieldByName("ID_LIBERACAO_PRECO")->SetAsFloat(RetornaProximoSequencial("KOVRA_VEN.SQ_LIBERACAO_PRECO"));
  m->FieldByName("CODIGO_EMPRESA")->SetAsFloat(EmpresaSelecionada());
  // The server's date is used with the time cut off: 15:30 becomes midnight of the same day. As
  // DATA is DATA_VENCIMENTO, a new release is proposed to expire on the day it is made.
  m->FieldByName("DATA")->SetAsDateTime(DateTimeToQDateTime(double(Trunc(RetornaDataHoraServidor()))));
  for (const char *c : {"ALTERA_COMISSAO", "ALTERA_PRECO_CUSTO", "VENDA_LIBERADA", "REDE"})
    m->FieldByName(c)->SetAsInteger(0);
  m->FieldByName("USUARIO_LIBERACAO")->SetAsString(RetornaUsuario());
  if (RetornaConfiguracao("CALCULO_FATURAMENTO").toString() != "METODO_C") return;
  // "Newest" follows the statement's order, latest DATA_VENCIMENTO first and then highest key, not
  // the time of entry. Releases under cancelled tables are passed over so that the new one does
  // not inherit such a table.
  auto ultima = NovaConsulta(QString(SQLLiberacoes).arg("AND NVL(T.CANCELADO, 0) <> 1") + " LIMIT 1",
                             {{"CODIGO_EMPRESA", EmpresaSelecionada()}});
  ultima->Open();
  if (ultima->IsEmpty()) return;
  // The product, the prices and the quantity are not in the list and stay for the user to enter.
  // Null values are copied as null.
  for (const char *c : Herdados) m->FieldByName(c)->SetValue(ultima->FieldByName(c)->Value());
}

// Runs for inserts and changes alike. A refusal leaves by exception, so the record is not posted
// and stays open, keeping the field values already set here. Order matters: PRECO_ANTERIOR must be
// current before the authority is weighed, and the table row must be read before its TIPO_PRECO
// decides about the condition.
void TF_LiberacaoPreco::MainTableBeforePost(TDataSet *) {
  TQuery *m = MainTable;
  auto f = [m](const char *c) { return m->FieldByName(c); };
  TF_LiberacaoPrecoDetalhe *d = Detalhe;
  auto entidadeInativa = [](TField *codigo) {
    // A blank or zero code is not an inactive entity, so it passes this test. Otherwise the code
    // is turned into the entity key that RetornaEntidadeAtiva expects.
    if (codigo->IsNull() || codigo->AsFloat() == 0) return false;
    const QVariant id = RetornaCampo("KOVRA_VEN.ENTIDADE", "ID_ENTIDADE", "CODIGO_ENTIDADE", {}, codigo->AsString());
    return RetornaEntidadeAtiva(id.toDouble()) == 0;
  };
  // 1 - 4 the parties, the product and the price
  if (entidadeInativa(f("CODIGO_ENTIDADE_CLIENTE")))
    RecusaLiberacao("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", mtError);
  if (entidadeInativa(f("CODIGO_ENTIDADE_REPRESENTANTE")))
    RecusaLiberacao("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", mtError);
  if (f("SEQUENCIAL_PRODUTO")->IsNull())
    RecusaLiberacao("Não foi informado o produto. Por favor, verifique!", mtError, d ? d->DBEdit2 : nullptr);
  if (f("PRECO_LIBERADO")->IsNull())
    RecusaLiberacao("Não foi informado o Preço Liberado. Por favor, verifique!", mtError, d ? d->DBEdit4 : nullptr);
  // 7 - 8 the table and its price, read before the authority is weighed against it
  const bool descentralizada = Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
                               Q_Parametros->FieldByName("TABELA_PRECO_DESCENTRALIZADA")->AsInteger() == 1;
  // With DESCENTRALIZADA at 0 the company test is true for any table; at 1 the table must belong
  // to the release's company.
  auto tabela = NovaConsulta(
      "SELECT T.SEQUENCIAL_TABELA_PRECO, T.TIPO_PRECO FROM KOVRA_VEN.TABELA_PRECO T WHERE T.NUMERO_TABELA = :NUMERO"
      " AND (:DESCENTRALIZADA = 0 OR T.CODIGO_EMPRESA = :EMPRESA)",
      {{"NUMERO", f("NUMERO_TABELA")->Value()}, {"DESCENTRALIZADA", descentralizada ? 1 : 0},
       {"EMPRESA", f("CODIGO_EMPRESA")->AsFloat()}});
  tabela->Open();
  if (tabela->IsEmpty())
    RecusaLiberacao("Tabela de Preço não existente ou não permitida para a empresa selecionada! ", mtError);
  const bool variacao = f("VARIACAO_UNIDADE_VENDIDA")->AsInteger() == 1;
  // The prior price is read again for a new record or a changed product or table. An ordinary
  // change keeps the stored one, so the reduction is still measured from the price that applied
  // when the release was made.
  if (m->State() == dsInsert || f("SEQUENCIAL_PRODUTO")->OldValue() != f("SEQUENCIAL_PRODUTO")->Value() ||
      f("SEQUENCIAL_TABELA_PRECO")->OldValue() != f("SEQUENCIAL_TABELA_PRECO")->Value()) {
    // The quantity counts only where the table's price varies with it; otherwise 0 is passed.
    const TPrecoTabela p =
        ConsultaPrecoTabela(f("SEQUENCIAL_TABELA_PRECO")->AsFloat(), f("SEQUENCIAL_PRODUTO")->AsFloat(),
                            f("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat(),
                            variacao ? f("PESO_MINIMO_LIBERACAO")->AsFloat() : 0);
    if (p.Achou) {
      f("PRECO_ANTERIOR")->SetAsFloat(p.Preco);
      f("PRECO_CUSTO_ANTERIOR")->SetAsFloat(p.PrecoCusto);
    }
  }
  // 5 - 6 the user's authority
  f("LIBERADO_PRECO_FORA_ALCADA")->SetAsInteger(0);
  // The flag was just reset, so a mark left by an earlier save does not survive a smaller
  // reduction. PorTipo is false, which means one single band must cover the reduction.
  const TAlcadaLiberacao alcada =
      VerificaAlcada(f("PRECO_ANTERIOR")->AsFloat(), f("PRECO_LIBERADO")->AsFloat(), false);
  if (!alcada.Permitida) RecusaLiberacao(alcada.Mensagem, mtWarning);
  f("USUARIO_LIBERACAO")->SetAsString(RetornaUsuario());
  if (alcada.ForaDaAlcada) f("LIBERADO_PRECO_FORA_ALCADA")->SetAsInteger(1);
  // 9 - 10 the condition and the quantity, also for a covered reduction
  if (tabela->FieldByName("TIPO_PRECO")->AsString() == "UN")
    f("SEQUENCIAL_CONDICAO_PAGAMENTO")->Clear();
  else if (!CondicaoPermitida(f("CODIGO_CLIENTE")->AsFloat(), f("SEQUENCIAL_TABELA_PRECO")->AsFloat(),
                              f("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat()))
    RecusaLiberacao("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !", mtWarning);
  // Written as a negation so that zero, a negative quantity and a null field, which reads as 0,
  // are refused alike.
  if (variacao && !(f("PESO_MINIMO_LIBERACAO")->AsFloat() > 0))
    RecusaLiberacao("A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por favor verifique.",
           mtError);
}

// The entry point for the host program: a nonzero Modal asks for a modal form. The form belongs to
// Application, and each call makes a new one and repoints the global.
KOVRA_EXPORT void ex_liberacao_preco(void *, unsigned char Modal) {
  F_LiberacaoPreco = CreateForm<TF_LiberacaoPreco>(Application);
  ExibeFormulario(F_LiberacaoPreco, Modal != 0);
}
