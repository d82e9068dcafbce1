// The header of the incoming invoice: company, issuer, model, species and series,
// reception, rural property, requester and currency; the occurrence reports and the
// origin note. Typed values reach the lookups as bound parameters.
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo_Pesquisa.h"

#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal2.h"
#include "C_PesquisaGlobal5.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Novo.h"

#include <Dialogs.h>
#include <Forms.h>
#include <SysUtils.h>

namespace nota_entrada {

// The QVariant's type picks the setter: text as string, QDateTime as date, and the rest, integers
// included, as float. A variant holding no value therefore binds as 0. The SQL text must already
// be set, because the parameters are looked up by name in it.
void Vincula(TQuery *q, const Parametros &parametros) {
  for (const auto &[nome, valor] : parametros) {
    if (valor.typeId() == QMetaType::QString) q->ParamByName(nome)->SetAsString(valor.toString());
    else if (valor.typeId() == QMetaType::QDateTime) q->ParamByName(nome)->SetAsDateTime(valor.toDateTime());
    else q->ParamByName(nome)->SetAsFloat(valor.toDouble());
  }
}

// Runs a search on the shared form F_PesquisaGlobal5. Its query is closed before the text changes,
// and the parameters are bound before Open shows the rows. The result is the value of column
// coluna, counted from 1, of the chosen row; it stays null when nothing is chosen, which callers
// take as a cancel.
QVariant Pesquisa5(const QString &sql, const Parametros &parametros, int coluna, int operador, int campo) {
  TQuery *q = F_PesquisaGlobal5->Query;
  q->Close();
  q->SQL()->SetText(sql);
  Vincula(q, parametros);
  QVariant escolha;
  F_PesquisaGlobal5->Open(sql, coluna, escolha, {}, pgWordSearch, operador, campo);
  return escolha;
}

// Same sequence as Pesquisa5 on F_PesquisaGlobal2, whose Open takes one argument less.
QVariant Pesquisa2(const QString &sql, const Parametros &parametros, int coluna, int operador, int campo) {
  TQuery *q = F_PesquisaGlobal2->Query;
  q->Close();
  q->SQL()->SetText(sql);
  Vincula(q, parametros);
  QVariant escolha;
  F_PesquisaGlobal2->Open(sql, coluna, escolha, pgWordSearch, operador, campo);
  return escolha;
}

// Takes no parameters, so it suits fixed SQL. Column and word search are properties of the shared
// form and are set on each call; otherwise the previous caller's values would remain.
QVariant Pesquisa(const QString &sql, int coluna, bool palavra) {
  F_PesquisaGlobal->Query->Close();
  F_PesquisaGlobal->Query->SQL()->SetText(sql);
  F_PesquisaGlobal->ResultField = coluna;
  F_PesquisaGlobal->WordSearch = palavra;
  QVariant escolha;
  F_PesquisaGlobal->Open(escolha);
  return escolha;
}

// Returns a query that is already bound and open, owned by the caller. It may have no rows, so
// test IsEmpty before reading a field, unless the SQL guarantees a row.
std::unique_ptr<TQuery> Consulta(const QString &sql, const Parametros &parametros) {
  auto q = NovaConsulta(sql);
  Vincula(q.get(), parametros);
  q->Open();
  return q;
}

}  // namespace nota_entrada

using namespace nota_entrada;

namespace {

// The state of the city found through the CEP wins over the one on the property: with a city in SP
// and a property marked MG, UF_CIDADE is SP. The left joins keep the property when the CEP or city
// is unknown, and then MG is used.
const char *const PropriedadeRural =
    "SELECT /*PRG #6753*/ P.*, NVL(C.UF, P.UF) UF_CIDADE FROM KOVRA_VEN.V_PROPRIEDADE_RURAL P\n"
    "  LEFT JOIN KOVRA_FIN.CEP CP ON CP.CEP = P.CEP\n"
    "  LEFT JOIN KOVRA_FIN.CIDADE C ON C.ID_CIDADE = CP.CODIGO_CIDADE\n"
    " WHERE P.ID_PROPRIEDADE_RURAL = :ID";

}  // namespace

// The same three controls serve both kinds of issuer by changing their fields; just the value 1
// selects the customer. DBEdit1's DataField then becomes the screen's record of which kind is in
// use: the exit, search and rural property methods read it, so it must be set before they run.
void TF_Nota_Entrada_Detalhe_Novo::HabilitaFornecedorOuCliente(int Devolucao) {
  const bool cliente = Devolucao == 1;
  Label1->SetCaption(cliente ? "Cliente" : "Fornecedor");
  DBEdit1->SetDataField(cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR");
  DBEdtCNPJPessoa->SetDataField(cliente ? "CGC_CLIENTE" : "CGC_FORNECEDOR");
  dbRazaoSocial->SetDataField(cliente ? "RAZAO_SOCIAL_CLIENTE" : "RAZAO_SOCIAL_FORNECEDOR");
}

// ---- company

void TF_Nota_Entrada_Detalhe_Novo::b_empresaClick(TComponent *) {
  if (DBEdit5->CanFocus()) DBEdit5->SetFocus();
  // Lists just the companies the user has permission for. A code typed by hand bypasses this list,
  // so DBEdit5Exit applies the same condition again.
  Escolhe(DBEdit5, Pesquisa("SELECT CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL \"Razão Social\"\n"
                            "FROM KOVRA_FIS.EMPRESA WHERE KOVRA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1\nORDER BY 1",
                            1, false));
}

// Checks the company code and copies its name, state and country into the note. Outside editing it
// does nothing, as the fields could not be written.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit5Exit(TComponent *) {
  if (!Editando()) return;
  auto q = Consulta("SELECT E.RAZAO_SOCIAL, E.UF, P.CODIGO_PAIS FROM KOVRA_FIS.EMPRESA E\n"
                    "  LEFT JOIN KOVRA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS\n"
                    " WHERE E.CODIGO_EMPRESA = :EMPRESA AND KOVRA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1",
                    {{"EMPRESA", Nota("CODIGO_EMPRESA")->AsFloat()}});
  // A company that does not exist and one the user may not use both give no row, hence the single
  // message for the two cases. The code is cleared and focus returned before Abort stops whatever
  // followed the exit.
  if (q->IsEmpty()) {
    MessageDlg("Empresa não permitida ou não cadastrada!", mtError, {mbOK});
    Nota("CODIGO_EMPRESA")->Clear();
    if (DBEdit5->CanFocus()) DBEdit5->SetFocus();
    Abort();
  }
  Nota("RAZAO_SOCIAL_EMPRESA")->SetValue(q->FieldByName("RAZAO_SOCIAL")->Value());
  Nota("UF_EMPRESA")->SetValue(q->FieldByName("UF")->Value());
  Nota("CODIGO_PAIS")->SetValue(q->FieldByName("CODIGO_PAIS")->Value());
  exibeConsultaChaveAcesso();
  // another company has another list of received notes: the key is looked up again
  if (!Nota("CHAVE_ACESSO_NFE")->AsString().trimmed().isEmpty()) {
    // The remembered key and the error flag are reset before the handler is called directly, so
    // the lookup does not start from the previous company's result.
    v_ChaveAcessoNfe.clear();
    ErroChaveAcessoSefaz = "N";
    DBEdit_ChaveAcessoNFeExit(DBEdit_ChaveAcessoNFe);
  }
}

// ---- issuer

void TF_Nota_Entrada_Detalhe_Novo::b_fornecedorClick(TComponent *) {
  // The search depends on DBEdit1 accepting focus; when it is disabled, just the header's height
  // is recalculated.
  if (DBEdit1->CanFocus()) {
    DBEdit1->SetFocus();
    // Must come after SetFocus, since entering the field runs DBEdit1Enter, which stores the
    // current code here. With "0", picking supplier 120 again on a note that already has 120 is
    // still looked up, instead of being skipped by validaFornecedor as unchanged.
    vCGCFornecedorold = "0";
    const bool cliente = DBEdit1->DataField().toUpper() == "CODIGO_CLIENTE";
    const QVariant codigo = Pesquisa5(
        cliente ? "SELECT E.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\", E.CPF_CNPJ \"CGC\", "
                  "E.FANTASIA \"Fantasia\"\n"
                  "FROM KOVRA_FIN.CLIENTE C JOIN KOVRA_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE ORDER BY 1"
                : "SELECT E.RAZAO_SOCIAL \"Razão Social\", F.CODIGO_FORNECEDOR \"Código\", E.CPF_CNPJ \"CGC\", "
                  "E.FANTASIA \"Fantasia\"\n"
                  "FROM KOVRA_MAT.FORNECEDOR F JOIN KOVRA_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE ORDER BY 1",
        {}, 2);
    if (!codigo.isNull()) {
      // Holds the picked code while the exit handler runs; DBEdit1Exit sets it back to 0 when it
      // finishes.
      codigo_fornecedor_pesquisa_lupa = codigo.toDouble();
      const QVariant achado = cliente
                                  ? RetornaCampo("KOVRA_FIN.CLIENTE", "CODIGO_CLIENTE", "CODIGO_CLIENTE", "", codigo)
                                  : RetornaCampo("KOVRA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR", "CODIGO_FORNECEDOR", "", codigo);
      if (!Editando()) MainTable->Edit();
      // Read before the field is assigned below, because DBEdit1 displays that same field and
      // would already show the new code.
      const QString mostrado = DBEdit1->Text().trimmed();
      Nota(cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR")->SetValue(achado);
      Nota("ID_ENTIDADE")->SetValue(cliente ? RetornaCampo("KOVRA_FIN.CLIENTE", "ID_ENTIDADE", "CODIGO_CLIENTE", "", achado)
                                            : RetornaCampo("KOVRA_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR", "", achado));
      // The origin note belongs to the issuer shown before. With 120 shown, picking 300 clears the
      // origin number and series, while picking 120 again keeps them. A first choice, with nothing
      // shown, also keeps them, as does a hidden origin field.
      if (!achado.isNull() && achado.toString() != mostrado && !mostrado.isEmpty() && dbNFOrigem->Visible()) {
        Application->MessageBox("A Nota Fiscal de origem informada não pertence a esse fornecedor!", "Atenção",
                                MB_YESNO | MB_ICONWARNING);
        DBEdit1Exit(DBEdit1);
        Nota("NOTA_COMPLEMENTO")->Clear();
        Nota("SERIE_COMPLEMENTO")->Clear();
      } else {
        DBEdit1Exit(DBEdit1);
      }
    }
  }
  PosicionaCabecalho();
}

// Remembers the supplier code on entry, so that validaFornecedor can tell on exit whether it
// changed.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Enter(TComponent *) {
  vCGCFornecedorold = Nota("CODIGO_FORNECEDOR")->AsString();
  exibeCamposTransparentes();
}

// The focus test limits this to changes made in the field itself; codes assigned by other methods
// leave the current accounts alone. An account linked to the former issuer is dropped as soon as
// another one is typed, for the modes whose flags are on.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Change(TComponent *) {
  if (!DBEdit1->Focused() || !Editando()) return;
  if (valida_comissao && !Nota("ID_CONTA_CORRENTE_AGENTE")->IsNull()) Nota("ID_CONTA_CORRENTE_AGENTE")->Clear();
  if ((valida_comissao_compra || valida_fechamento_frete_compra) && !Nota("ID_CONTA_CORRENTE_ENTIDADE")->IsNull())
    Nota("ID_CONTA_CORRENTE_ENTIDADE")->Clear();
}

// Validates the issuer left in either the code or the CNPJ field, then lets the rural property
// override the state and suggests a carrier if the issuer changed. Other methods call it directly
// after assigning a code, to fill in the rest of the issuer's data.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Exit(TComponent *Sender) {
  // A local object whose destructor runs on each way out: the early return, the normal end and an
  // Abort raised by the validation. The remembered code, the search code and the hints are thus
  // brought up to date in all three.
  struct Sempre {
    TF_Nota_Entrada_Detalhe_Novo *f;
    ~Sempre() {
      f->vCGCFornecedorold = f->Nota("CODIGO_FORNECEDOR")->AsString();
      f->codigo_fornecedor_pesquisa_lupa = 0;
      f->exibeCamposTransparentes();
    }
  } sempre{this};
  if (!Editando()) return;
  auto *deixado = dynamic_cast<TDBEdit *>(Sender);
  // Code and CNPJ identify the same issuer, so emptying one empties the other. Otherwise a cleared
  // code would leave the old CNPJ on screen beside it.
  TDBEdit *outro = deixado == DBEdtCNPJPessoa ? DBEdit1 : DBEdtCNPJPessoa;
  if (deixado && deixado->Field() && deixado->Field()->AsString().trimmed().isEmpty() && outro->Field())
    outro->Field()->Clear();
  // The validations read ctrl to know whether to search by CNPJ or by code, so it is set before
  // they are called.
  ctrl = dynamic_cast<TWinControl *>(Sender);
  if (DBEdit1->DataField().toUpper() == "CODIGO_CLIENTE") validaCliente();
  else validaFornecedor();
  // Comes after the validation, which writes the issuer's own state into the same field; a rural
  // property's state takes precedence.
  if (!Nota("ID_PROPRIEDADE_RURAL")->IsNull()) {
    auto p = Consulta(PropriedadeRural, {{"ID", Nota("ID_PROPRIEDADE_RURAL")->AsFloat()}});
    if (!p->IsEmpty()) Nota("UF_CLIENTE_FORNECEDOR")->SetValue(p->FieldByName("UF_CIDADE")->Value());
  }
  // Compared with the issuer of the previous exit, so passing through the field without a change
  // does not suggest the carrier again. The old values are updated after the comparison.
  if (Nota("CODIGO_CLIENTE")->Value() != v_codigo_cliente_old ||
      Nota("CODIGO_FORNECEDOR")->Value() != v_codigo_fornecedor_old)
    sugereTransportadora();
  v_codigo_cliente_old = Nota("CODIGO_CLIENTE")->Value();
  v_codigo_fornecedor_old = Nota("CODIGO_FORNECEDOR")->Value();
}

// Finds the supplier by code or CNPJ and fills in its fields, asking the user when several share
// the CNPJ. It then adjusts the property panel and the masks to the supplier found. Contract and
// title data of the former issuer are dropped first.
void TF_Nota_Entrada_Detalhe_Novo::validaFornecedor() {
  if (!Editando()) return;
  const QString codigoTexto = Nota("CODIGO_FORNECEDOR")->AsString();
  // An unchanged code needs no lookup, and returning here keeps the contract and title fields. An
  // empty code reads as 0 and goes on, which is what lets a search by CNPJ alone through.
  if (vCGCFornecedorold == codigoTexto && Nota("CODIGO_FORNECEDOR")->AsFloat() != 0) return;
  for (const char *c : {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "CODIGO_CLIENTE_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR",
                        "UF_CLIENTE_FORNECEDOR", "ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO",
                        "VENCIMENTO_PARCELA"})
    Nota(c)->Clear();
  const bool porCNPJ = ctrl == DBEdtCNPJPessoa || ctrl == edtCNPJTransparente;
  // One statement serves both searches. By CNPJ the code is bound as 0 and the typed CNPJ does the
  // matching; by code, the CNPJ is bound empty.
  auto q = Consulta(" SELECT /*PRG #1754*/ codigo_fornecedor, Razao_Social, CGC, UF, ID_ENTIDADE FROM KOVRA_MAT.FORNECEDOR"
                    "  WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR     OR CGC = :CGC_FORNECEDOR ",
                    {{"CODIGO_FORNECEDOR", porCNPJ ? 0.0 : Nota("CODIGO_FORNECEDOR")->AsFloat()},
                     {"CGC_FORNECEDOR", porCNPJ ? Nota("CGC_FORNECEDOR")->AsString() : QString()}});
  // Must follow the query above: its parameters are read from these fields, and clearing them
  // earlier would lose what was typed. When nothing is found, the supplier simply stays blank.
  for (const char *c : {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR",
                        "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR", "CGC_FORNECEDOR"})
    Nota(c)->Clear();
  if (q->IsEmpty()) return;
  int linhas = 0;
  // Walks the rows to count them, then returns to the first, which the code below reads.
  for (q->First(); !q->Eof(); q->Next()) ++linhas;
  q->First();
  if (linhas == 1) {
    // Any answer other than 1 refuses the supplier. Its fields were already cleared, so the Abort
    // leaves them blank.
    if (RetornaEntidadeAtiva(q->FieldByName("ID_ENTIDADE")->AsFloat()) != 1) {
      MessageDlg("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                 mtError, {mbOK});
      Abort();
    }
    Nota("CODIGO_FORNECEDOR")->SetValue(q->FieldByName("CODIGO_FORNECEDOR")->Value());
    Nota("CODIGO_CLIENTE_FORNECEDOR")->SetValue(q->FieldByName("CODIGO_FORNECEDOR")->Value());
    Nota("RAZAO_SOCIAL_FORNECEDOR")->SetValue(q->FieldByName("RAZAO_SOCIAL")->Value());
    Nota("NOME_CLIENTE_FORNECEDOR")->SetValue(q->FieldByName("RAZAO_SOCIAL")->Value());
    Nota("UF_CLIENTE_FORNECEDOR")->SetValue(q->FieldByName("UF")->Value());
    Nota("CGC_FORNECEDOR")->SetValue(q->FieldByName("CGC")->Value());
    Nota("ID_ENTIDADE")->SetValue(q->FieldByName("ID_ENTIDADE")->Value());
  } else {
    // Several suppliers share this CNPJ, so the user picks one. A cancel gives three nulls, which
    // blank the fields below, and the CNPJ is nulled along with the code.
    const QString cnpj = q->FieldByName("CGC")->AsString();
    auto [codigo, nome, uf] = selecionaFornecedorCNPJ(cnpj);
    Nota("CODIGO_FORNECEDOR")->SetValue(codigo);
    Nota("CODIGO_CLIENTE_FORNECEDOR")->SetValue(codigo);
    Nota("RAZAO_SOCIAL_FORNECEDOR")->SetValue(nome);
    Nota("NOME_CLIENTE_FORNECEDOR")->SetValue(nome);
    Nota("UF_CLIENTE_FORNECEDOR")->SetValue(uf);
    Nota("CGC_FORNECEDOR")->SetValue(codigo.isNull() ? QVariant() : QVariant(cnpj));
  }
  // The left join keeps suppliers without a property, for which MAX gives null. After a cancelled
  // choice the code is empty, no row comes back, and the panel and masks stay as they are.
  auto pais = Consulta("SELECT P.CODIGO_PAIS, E.TIPO_ENTIDADE, MAX(PR.ID_PROPRIEDADE_RURAL) PROPRIEDADE_RURAL\n"
                       "  FROM KOVRA_MAT.FORNECEDOR F\n"
                       "  LEFT JOIN KOVRA_VEN.V_PROPRIEDADE_RURAL PR ON PR.ID_ENTIDADE = F.ID_ENTIDADE\n"
                       "  JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
                       "  LEFT JOIN KOVRA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS\n"
                       " WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR GROUP BY P.CODIGO_PAIS, E.TIPO_ENTIDADE",
                       {{"FORNECEDOR", Nota("CODIGO_FORNECEDOR")->AsFloat()}});
  if (pais->IsEmpty()) return;
  habilitaPropriedadeRural(!pais->FieldByName("PROPRIEDADE_RURAL")->IsNull());
  // The mask asks for three letters, a space, a digit, a letter or digit, and two digits: both ABC
  // 1D23 and ABC 1234 fit. It applies to country code 55; another country leaves the field free.
  DBEdit14->SetEditMask(pais->FieldByName("CODIGO_PAIS")->AsInteger() == 55 ? "LLL 0A00" : "");
  const bool estrangeiro = pais->FieldByName("TIPO_ENTIDADE")->AsString() == "E";
  // The order of the tests matters: the form pointer is checked before its query is touched, and
  // the query must be active before its field is read. A foreign supplier, no open form or a
  // closed query each give an empty mask.
  const QString mascara =
      estrangeiro || !F_Nota_Entrada_Novo
          ? QString()
          : F_Nota_Entrada_Novo->Q_NotaEntradaParametro->Active()
                ? F_Nota_Entrada_Novo->Q_NotaEntradaParametro->FieldByName("MASCARA_NUMERO_DOCUMENTO")->AsString()
                : QString();
  Nota("NOTA_ENTRADA")->SetDisplayFormat(mascara);
  Nota("NOTA_ENTRADA")->SetEditMask(mascara);
}

// Returns code, name and state of the supplier chosen among those with this CNPJ. A cancelled
// search gives three null values; a code whose row cannot be read again gives the code with the
// other two null.
std::tuple<QVariant, QVariant, QVariant> TF_Nota_Entrada_Detalhe_Novo::selecionaFornecedorCNPJ(const QString &CNPJ) {
  const QVariant codigo = Pesquisa5("SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\", "
                                    "ENDERECO \"Endereço\", UF \"UF\"\n"
                                    "FROM KOVRA_MAT.FORNECEDOR WHERE CGC = :CGC ORDER BY 1",
                                    {{"CGC", CNPJ}}, 1, 3, 2);
  if (codigo.isNull()) return {};
  auto f = RetornaCampos("KOVRA_MAT.FORNECEDOR", "RAZAO_SOCIAL, UF", "CODIGO_FORNECEDOR", "", codigo);
  if (!f) return {codigo, QVariant(), QVariant()};
  return {codigo, f->ParamByName("RAZAO_SOCIAL")->Value(), f->ParamByName("UF")->Value()};
}

// The customer's counterpart of validaFornecedor, with differences: it does nothing while
// V_Carrega_CPF_CNPJ is off, it has no test for an unchanged code, and it takes the first row
// found without asking. The supplier's fields are cleared first, since a note has one issuer or
// the other.
void TF_Nota_Entrada_Detalhe_Novo::validaCliente() {
  if (!V_Carrega_CPF_CNPJ) return;
  for (const char *c : {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR",
                        "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR"})
    Nota(c)->Clear();
  const bool porCNPJ = ctrl == DBEdtCNPJPessoa || ctrl == edtCNPJTransparente;
  auto q = Consulta(" SELECT /*PRG #1754*/ codigo_cliente, Razao_Social, UF, cgc, id_entidade FROM KOVRA_FIN.CLIENTE"
                    "   WHERE CODIGO_CLIENTE = :codigo_cliente     OR CGC = :CGC_CLIENTE ",
                    {{"codigo_cliente", porCNPJ ? 0.0 : Nota("CODIGO_CLIENTE")->AsFloat()},
                     {"CGC_CLIENTE", porCNPJ ? Nota("CGC_CLIENTE")->AsString() : QString()}});
  if (!q->IsEmpty()) {
    // Tested before the customer's data is copied, so an inactive one stops here with the typed
    // code still in its field.
    if (RetornaEntidadeAtiva(q->FieldByName("ID_ENTIDADE")->AsFloat()) != 1) {
      MessageDlg("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", mtError,
                 {mbOK});
      Abort();
    }
    Nota("CODIGO_CLIENTE")->SetValue(q->FieldByName("CODIGO_CLIENTE")->Value());
    Nota("CODIGO_CLIENTE_FORNECEDOR")->SetValue(q->FieldByName("CODIGO_CLIENTE")->Value());
    Nota("RAZAO_SOCIAL_CLIENTE")->SetValue(q->FieldByName("RAZAO_SOCIAL")->Value());
    Nota("NOME_CLIENTE_FORNECEDOR")->SetValue(q->FieldByName("RAZAO_SOCIAL")->Value());
    Nota("UF_CLIENTE_FORNECEDOR")->SetValue(q->FieldByName("UF")->Value());
    Nota("CGC_CLIENTE")->SetValue(q->FieldByName("CGC")->Value());
    Nota("ID_ENTIDADE")->SetValue(q->FieldByName("ID_ENTIDADE")->Value());
  } else {
    for (const char *c : {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "NOME_CLIENTE_FORNECEDOR",
                          "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR", "CGC_CLIENTE"})
      Nota(c)->Clear();
  }
  // Runs last because it searches by the customer code, which the lines above either filled in or
  // cleared.
  verificaPropriedadeCliente();
}

// ---- rural property

void TF_Nota_Entrada_Detalhe_Novo::habilitaPropriedadeRural(bool Habilita) {
  // Disabling also drops the property from a note being edited, so an issuer without properties
  // cannot keep the former one's. Outside editing just the controls change.
  if (!Habilita && Editando()) {
    Nota("ID_PROPRIEDADE_RURAL")->Clear();
    Nota("DESC_PROPRIEDADE_RURAL")->Clear();
  }
  pnPropriedadeRural->SetVisible(Habilita);
  DBEdit32->SetEnabled(Habilita);
  DBEdit32->SetReadOnly(!Habilita);
  b_propriedade->SetEnabled(Habilita);
}

void TF_Nota_Entrada_Detalhe_Novo::verificaPropriedadeFornecedor() {
  // MAX without GROUP BY gives one row even when nothing matches, so the field can be read without
  // testing IsEmpty; null means the supplier has no property.
  auto q = Consulta("SELECT MAX(PR.ID_PROPRIEDADE_RURAL) PROPRIEDADE_RURAL FROM KOVRA_MAT.FORNECEDOR F\n"
                    "  JOIN KOVRA_VEN.V_PROPRIEDADE_RURAL PR ON PR.ID_ENTIDADE = F.ID_ENTIDADE\n"
                    " WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR",
                    {{"FORNECEDOR", Nota("CODIGO_FORNECEDOR")->AsFloat()}});
  habilitaPropriedadeRural(!q->FieldByName("PROPRIEDADE_RURAL")->IsNull());
}

// Here a row per property comes back, so having any row is the answer, unlike the aggregate used
// for suppliers.
void TF_Nota_Entrada_Detalhe_Novo::verificaPropriedadeCliente() {
  auto q = Consulta("SELECT /*PRG #6753*/ P.* FROM KOVRA_VEN.V_PROPRIEDADE_RURAL P\n"
                    "  JOIN KOVRA_FIN.CLIENTE C ON C.ID_ENTIDADE = P.ID_ENTIDADE WHERE C.CODIGO_CLIENTE = :CLIENTE",
                    {{"CLIENTE", Nota("CODIGO_CLIENTE")->AsFloat()}});
  habilitaPropriedadeRural(!q->IsEmpty());
}

// Follows the field DBEdit1 is bound to, as HabilitaFornecedorOuCliente left it.
void TF_Nota_Entrada_Detalhe_Novo::verificaPropriedadeRural() {
  if (DBEdit1->DataField().toUpper() != "CODIGO_FORNECEDOR") verificaPropriedadeCliente();
  else verificaPropriedadeFornecedor();
}

// Shows the hint controls over the code and CNPJ fields while the issuer is empty and neither
// field has the focus. Stacking order is changed rather than visibility. Both pairs switch
// together, so entering the code also uncovers the CNPJ field.
void TF_Nota_Entrada_Detalhe_Novo::exibeCamposTransparentes() {
  // The byte array made by toUtf8 lives until the end of the whole expression, so the name passed
  // to Nota is valid during the call.
  const bool vazios = Nota("CODIGO_FORNECEDOR")->IsNull() && Nota("CODIGO_CLIENTE")->IsNull() &&
                      Nota(DBEdtCNPJPessoa->DataField().toUtf8().constData())->AsString().trimmed().isEmpty();
  const bool foco = DBEdit1->Focused() || DBEdtCNPJPessoa->Focused();
  for (auto [hint, edit] : {std::pair<TControl *, TControl *>{edtCodTransparente, DBEdit1},
                            {edtCNPJTransparente, DBEdtCNPJPessoa}}) {
    if (vazios && !foco) {
      hint->BringToFront();
      edit->SendToBack();
    } else {
      edit->BringToFront();
      hint->SendToBack();
    }
  }
  // This queries the database on each call and, while editing, clears the property if the issuer
  // has none.
  verificaPropriedadeRural();
}

// Leaving the property empty clears its description. A property that is found gives its
// description and replaces the issuer's state, just as DBEdit1Exit does after validating.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit32Exit(TComponent *) {
  if (!Editando()) return;
  if (Nota("ID_PROPRIEDADE_RURAL")->IsNull()) {
    Nota("DESC_PROPRIEDADE_RURAL")->Clear();
    return;
  }
  auto p = Consulta(PropriedadeRural, {{"ID", Nota("ID_PROPRIEDADE_RURAL")->AsFloat()}});
  if (p->IsEmpty()) return;
  Nota("UF_CLIENTE_FORNECEDOR")->SetValue(p->FieldByName("UF_CIDADE")->Value());
  Nota("DESC_PROPRIEDADE_RURAL")->SetValue(p->FieldByName("DESCRICAO")->Value());
}

void TF_Nota_Entrada_Detalhe_Novo::b_propriedadeClick(TComponent *) {
  if (DBEdit32->CanFocus()) DBEdit32->SetFocus();
  const bool cliente = DBEdit1->DataField().toUpper() == "CODIGO_CLIENTE";
  // The subquery is one of two fixed texts; the issuer's code travels as a parameter. The list is
  // thus limited to properties of the same entity, and an empty issuer is searched as code 0.
  const QString entidade = cliente ? "(SELECT ID_ENTIDADE FROM KOVRA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :EMISSOR)"
                                   : "(SELECT ID_ENTIDADE FROM KOVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :EMISSOR)";
  Escolhe(DBEdit32, Pesquisa5("SELECT ID_PROPRIEDADE_RURAL \"Código\", INSCRICAO \"Inscrição\", DESCRICAO \"Nome\", "
                              "ENDERECO \"Endereço\"\nFROM KOVRA_VEN.V_PROPRIEDADE_RURAL WHERE ID_ENTIDADE = " +
                                  entidade + "\nORDER BY 3",
                              {{"EMISSOR", Nota(cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR")->AsFloat()}}, 1));
}

// ---- model, series

void TF_Nota_Entrada_Detalhe_Novo::Q_EspecieSerieBeforeOpen(TDataSet *) {
  // Set on each opening, so reopening the query picks up the model the note has at that moment.
  Q_EspecieSerie->ParamByName("CODIGO_MODELO_DOCUMENTO")->SetAsString(Nota("CODIGO_MODELO_DOCUMENTO")->AsString());
}

// Validates the model, then adapts the tabs, carrier and access key to it. It also runs outside
// editing, because the tabs have to follow the note being viewed; podeEscrever guards the writes
// to the record.
void TF_Nota_Entrada_Detalhe_Novo::DBEdtModeloDocumentoExit(TComponent *) {
  const QString modelo = Nota("CODIGO_MODELO_DOCUMENTO")->AsString().trimmed();
  const bool podeEscrever = Editando();
  auto transporte = [](const QString &m) { return m == "57" || m == "63" || m == "67"; };
  if (modelo.isEmpty()) {
    if (podeEscrever) {
      Nota("DESCRICAO_MODELO_DOCUMENTO")->SetAsString("");
      Nota("ID_MODELO_DOCUMENTO_EFD")->Clear();
    }
  } else {
    auto q = Consulta("SELECT /*PRG #1754*/ Descricao, id_modelo_documento_efd FROM KOVRA_fis.modelo_documento_efd"
                      " WHERE CODIGO = :CODIGO",
                      {{"CODIGO", modelo}});
    // The Abort comes before the old model is updated, so the next valid model is still compared
    // with the last valid one.
    if (q->IsEmpty()) {
      if (podeEscrever) {
        Nota("DESCRICAO_MODELO_DOCUMENTO")->SetAsString("");
        Nota("ID_MODELO_DOCUMENTO_EFD")->Clear();
      }
      MessageDlg("Modelo do Documento inválido ou não cadastrado!", mtWarning, {mbOK});
      if (DBEdtModeloDocumento->CanFocus()) DBEdtModeloDocumento->SetFocus();
      Abort();
    }
    if (podeEscrever) {
      Nota("DESCRICAO_MODELO_DOCUMENTO")->SetValue(q->FieldByName("DESCRICAO")->Value());
      Nota("ID_MODELO_DOCUMENTO_EFD")->SetValue(q->FieldByName("ID_MODELO_DOCUMENTO_EFD")->Value());
    }
    exibeAbaEnergia();
    // Done on a change of model only. Going from 57 to 55 hides the transport tab and clears the
    // three freight fields; going from 55 to another model outside the list hides it and clears
    // nothing. With NFeEstorno at 1 the tab is shown for any model.
    if (modelo != v_codigo_modelo_documento_old) {
      if (!transporte(modelo) && NFeEstorno != 1) {
        tbsTransporte->SetTabVisible(false);
        if (transporte(v_codigo_modelo_documento_old) && podeEscrever)
          for (const char *c : {"TIPO_FRETE", "CODIGO_MODALIDADE_TRANSPORTE", "DESCRICAO_MODALIDADE_TRANSP"})
            Nota(c)->Clear();
      } else {
        tbsTransporte->SetTabVisible(true);
        aplicaTransporteCategoria();
      }
      exibePageControlInferior();
    }
    sugereTransportadora();
    // Updated after the comparisons above, which need the previous model.
    v_codigo_modelo_documento_old = modelo;
  }
  ExibeChaveAcesso();
  exibeConsultaChaveAcesso();
  // The key typed under the former model is looked up again, starting from a clean key and error
  // flag. It applies when the two calls above leave the lookup panel visible.
  if (PnConsultaChaveAcesso->Visible() && !Nota("CHAVE_ACESSO_NFE")->AsString().trimmed().isEmpty()) {
    v_ChaveAcessoNfe.clear();
    ErroChaveAcessoSefaz = "N";
    DBEdit_ChaveAcessoNFeExit(DBEdit_ChaveAcessoNFe);
  }
  // Comes after the lookup, which may have set the flag: for models other than 55 the error does
  // not stand.
  if (modelo != "55") ErroChaveAcessoSefaz = "N";
}

// Rewrites the typed series in the number format of the model. With a format of 000, a typed 1 is
// stored as 001. Nothing changes when the species query is closed, the model has no format, or the
// series is empty.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit3Exit(TComponent *) {
  if (!Q_EspecieSerie->Active() || Q_EspecieSerie->FieldByName("FORMATO_SERIE")->IsNull()) return;
  const QString serie = Nota("SERIE")->AsString().trimmed();
  if (serie.isEmpty() || !Editando()) return;
  // Oracle's TO_CHAR reserves a leading position for the sign, giving a space before 001; LTRIM
  // removes it.
  auto q = Consulta("SELECT LTRIM(TO_CHAR(TO_NUMBER(:SERIE), EF.FORMATO_SERIE)) SERIE FROM KOVRA_FIS.MODELO_DOCUMENTO_EFD EF"
                    " WHERE EF.CODIGO = :MODELO",
                    {{"SERIE", serie}, {"MODELO", Nota("CODIGO_MODELO_DOCUMENTO")->AsString()}});
  if (!q->IsEmpty()) Nota("SERIE")->SetValue(q->FieldByName("SERIE")->Value());
}

// The key field is open for the electronic models of notes the company does not issue itself
// (its own note gets its key when it is sent).
void TF_Nota_Entrada_Detalhe_Novo::ExibeChaveAcesso() {
  // The test on IMPRIME_NOTA comes first, so for the company's own notes the model is not read at
  // all.
  const bool eletronico =
      Nota("IMPRIME_NOTA")->AsInteger() != 1 &&
      RetornaCampo("KOVRA_FIS.MODELO_DOCUMENTO_EFD", "NVL(ELETRONICO, 0)", "CODIGO", "",
                   Nota("CODIGO_MODELO_DOCUMENTO")->AsString())
              .toInt() == 1;
  DBEdit_ChaveAcessoNFe->SetEnabled(eletronico);
  DBEdit_ChaveAcessoNFe->SetColor(eletronico ? clWindow : clMenu);
}


namespace {

// The reads of retornaSituacaoNfe and validar_emissao_compra, each made here once for the
// function and for the header save's read-ahead.
std::unique_ptr<TQuery> ConsultaSituacaoNfe(double SequencialNotaEntrada) {
  // Returned unopened, so that it can join a read-ahead first; Primeiro opens it. The inner join
  // gives no row for a note without an electronic invoice.
  return NovaConsulta("SELECT NF.SITUACAO FROM KOVRA_MAT.NOTA_ENTRADA N JOIN KOVRA_NFE.NOTA_FISCAL NF\n"
                      "  ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N",
                      {{"N", SequencialNotaEntrada}});
}

std::unique_ptr<TQuery> ConsultaEmissaoCompra(const QVariant &Categoria) {
  return NovaConsulta("SELECT VALIDAR_EMISSAO_ORDEM_COMPRA FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA WHERE CATEGORIA = :C",
                      {{"C", Categoria}});
}

// The first column of the first row; null without one.
QVariant Primeiro(TQuery &q) {
  // Opens the query itself, so callers hand it over bound but unread.
  q.Open();
  return q.IsEmpty() ? QVariant() : q.Fields(0)->Value();
}

}  // namespace

// Without an electronic invoice, or with a null status, the answer is "D".
QString TF_Nota_Entrada_Detalhe_Novo::retornaSituacaoNfe(TQuery &Lida) {
  const QVariant situacao = Primeiro(Lida);
  return situacao.isNull() ? "D" : situacao.toString();
}

// The temporary query lives until the end of the statement, long enough for the overload to open
// it and copy out its value.
QString TF_Nota_Entrada_Detalhe_Novo::retornaSituacaoNfe(double SequencialNotaEntrada) {
  return retornaSituacaoNfe(*ConsultaSituacaoNfe(SequencialNotaEntrada));
}

// Prepares the two reads of the header save and registers them together in the read-ahead.
// Category and note number are taken from the record now, so it should hold its final values. The
// read-ahead receives plain pointers while the returned struct owns the queries, so the caller
// must keep the struct alive as long as they are in use.
TF_Nota_Entrada_Detalhe_Novo::TLeiturasCabecalho TF_Nota_Entrada_Detalhe_Novo::LeituraGravacaoCabecalho(
    TDatabase::ReadAhead &Leitura) {
  if (!MainTable) return {};  // not yet bound to the browser's note: each reads on its own
  TLeiturasCabecalho l{ConsultaEmissaoCompra(Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()),
                       ConsultaSituacaoNfe(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat())};
  Leitura.Add(l.SituacaoNfe.get());
  Leitura.Add(l.EmissaoCompra.get());
  return l;
}

// ---- reception, requester, currency

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton7Click(TComponent *) {
  // Offers receptions of this company and supplier that no note has used yet. Use is tested in two
  // ways: by the note number and series written on the reception, and by a note that points to the
  // reception.
  Escolhe(DBEdit16,
          Pesquisa5("SELECT R.ID_RECEPCAO_PRODUTO \"Código Recepção\", R.DATA_RECEPCAO \"Data\", R.NUMERO_ROMANEIO \"Nº Romaneio\"\n"
                    "FROM KOVRA_VEN.RECEPCAO_PRODUTO R\n"
                    "WHERE R.CODIGO_EMPRESA = :EMPRESA AND R.ID_ENTIDADE = :ENTIDADE\n"
                    "  AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA N WHERE N.NOTA_ENTRADA = R.NUMERO_NOTA_ENTRADA\n"
                    "                     AND N.SERIE = R.SERIE)\n"
                    "  AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA NE WHERE NE.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO)\n"
                    "ORDER BY 1",
                    {{"EMPRESA", Nota("CODIGO_EMPRESA")->AsFloat()},
                     {"ENTIDADE", RetornaCampo("KOVRA_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR", "",
                                               Nota("CODIGO_FORNECEDOR")->AsFloat())
                                      .toDouble()}},
                    1));
}

// Checks that the reception belongs to the note's company and supplier and is not taken by another
// note. An empty field passes.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit16Exit(TComponent *) {
  if (Nota("ID_RECEPCAO_PRODUTO")->IsNull()) return;
  // An existing note whose reception was not touched skips the test for use by other notes. If
  // note 500 keeps reception 40, VERIFICA_USO is 0; if it changes to 41, it is 1, and another note
  // already pointing to 41 refuses it.
  const bool verificaUso = Inserindo() || (MainTable->State() == dsEdit &&
                                           Nota("ID_RECEPCAO_PRODUTO")->Value() != Nota("ID_RECEPCAO_PRODUTO")->OldValue());
  // Both NOT EXISTS leave out the note itself, which would otherwise count as the user of its own
  // reception.
  auto q = Consulta(
      "SELECT 1 FROM KOVRA_VEN.RECEPCAO_PRODUTO R\n"
      " WHERE R.ID_RECEPCAO_PRODUTO = :RECEPCAO AND R.CODIGO_EMPRESA = :EMPRESA\n"
      "   AND R.ID_ENTIDADE = (SELECT ID_ENTIDADE FROM KOVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :FORNECEDOR)\n"
      "   AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA N WHERE N.NOTA_ENTRADA = R.NUMERO_NOTA_ENTRADA\n"
      "                      AND N.SERIE = R.SERIE AND N.SEQUENCIAL_NOTA_ENTRADA <> :NOTA)\n"
      "   AND (:VERIFICA_USO = 0 OR NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA NE\n"
      "        WHERE NE.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO AND NE.SEQUENCIAL_NOTA_ENTRADA <> :NOTA))",
      {{"RECEPCAO", Nota("ID_RECEPCAO_PRODUTO")->AsFloat()},
       {"EMPRESA", Nota("CODIGO_EMPRESA")->AsFloat()},
       {"FORNECEDOR", Nota("CODIGO_FORNECEDOR")->AsFloat()},
       {"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()},
       {"VERIFICA_USO", verificaUso ? 1.0 : 0.0}});
  if (q->IsEmpty()) {
    MessageDlg("Recepção do Produto não informada no Sistema!", mtWarning, {mbOK});
    if (Editando()) Nota("ID_RECEPCAO_PRODUTO")->Clear();
    if (DBEdit16->CanFocus()) DBEdit16->SetFocus();
    Abort();
  }
}

// An unknown employee code just blanks the name. The name can be non-empty only when f was found,
// so testing it also protects the read of ID_ENTIDADE.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit11Exit(TComponent *) {
  auto f = RetornaCampos("KOVRA_RH.FUNCIONARIO", "NOME, ID_ENTIDADE", "CODIGO_FUNCIONARIO", "",
                         Nota("CODIGO_FUNCIONARIO")->AsFloat());
  const QString nome = f ? f->ParamByName("NOME")->AsString() : QString();
  if (Editando()) Nota("NOME")->SetAsString(nome);
  if (!nome.isEmpty() && RetornaEntidadeAtiva(f->ParamByName("ID_ENTIDADE")->AsFloat()) != 1) {
    MessageDlg("Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
               mtError, {mbOK});
    Abort();
  }
}

void TF_Nota_Entrada_Detalhe_Novo::b_moedaClick(TComponent *) {
  if (DBEdit31->CanFocus()) DBEdit31->SetFocus();
  // The description comes first so that the list is ordered and searched by it, hence the code is
  // result column 2.
  Escolhe(DBEdit31, Pesquisa("SELECT DESCRICAO \"Descrição\", CODIGO_INDICE \"Código\" FROM KOVRA_FIN.INDICE ORDER BY 1",
                             2, false));
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit31Exit(TComponent *) {
  if (!Editando()) return;
  Nota("DESCRICAO_INDICE")->SetValue(
      RetornaCampo("KOVRA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", "", Nota("CODIGO_INDICE")->AsFloat()));
}

// Both a null parameter, through NVL, and a missing company row give "N".
void TF_Nota_Entrada_Detalhe_Novo::retornaRessarcimentoAutomatico(QString &Resultado) {
  const QVariant v = RetornaCampo("KOVRA_MAT.PARAMETRO_MATERIAIS", "NVL(RESSARCIMENTO_AUTOMATICO,'N')", "CODIGO_EMPRESA",
                                  "", Nota("CODIGO_EMPRESA")->AsFloat());
  Resultado = v.isNull() ? "N" : v.toString();
}

// No row and a null value both convert to 0, so the answer is false unless the category holds 1.
bool TF_Nota_Entrada_Detalhe_Novo::validar_emissao_compra(TQuery &Lida) { return Primeiro(Lida).toInt() == 1; }

bool TF_Nota_Entrada_Detalhe_Novo::validar_emissao_compra() {
  // Before the form is bound to a table there is no note to read, so the category stays null.
  const QVariant categoria = MainTable ? Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->Value() : QVariant();
  return validar_emissao_compra(*ConsultaEmissaoCompra(categoria));
}

// The top panel needs 320 with the contract group visible and 220 without, plus the lower panel
// when shown. With the group and a lower panel of 150 it becomes 470. Call it after changing
// either one's visibility.
void TF_Nota_Entrada_Detalhe_Novo::PosicionaCabecalho() {
  pnTopo->SetHeight((grpContratoDespesa->Visible() ? 320 : 220) + (pnlInferior->Visible() ? pnlInferior->Height() : 0));
}

// ---- occurrence reports

bool TF_Nota_Entrada_Detalhe_Novo::existeBOPedidoCartao(double sequencial_nota_entrada) {
  // One linked report whose order is charged by a species of type 'CT' is enough.
  auto q = Consulta(" select 1 bo_pedido_venda_cartao FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
                    "  JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
                    "  JOIN KOVRA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
                    " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND EC.TIPO = 'CT'",
                    {{"NOTA", sequencial_nota_entrada}});
  return !q->IsEmpty();
}

bool TF_Nota_Entrada_Detalhe_Novo::regraFinanceiraVisivel() const { return grpRegraFinanceira->Visible(); }

// Opens the control first and locks it again if a card order is linked, so removing the last such
// report frees the rule. When locked, the value 'R' is written just while editing, but item 0 is
// shown in either case.
void TF_Nota_Entrada_Detalhe_Novo::travaRegraFinanceira() {
  if (!regraFinanceiraVisivel()) return;
  cxDB_RegraFinanceira->SetEnabled(true);
  cxDB_RegraFinanceira->SetReadOnly(false);
  if (existeBOPedidoCartao(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat())) {
    if (Editando()) Nota("REGRA_FINANCEIRA_DEVOLUCAO")->SetAsString("R");
    cxDB_RegraFinanceira->SetItemIndex(0);
    cxDB_RegraFinanceira->SetEnabled(false);
    cxDB_RegraFinanceira->SetReadOnly(true);
  }
}

// Adds a report's items to the note's total, or takes them off when Adiciona is false. The record
// is left in edit state and not saved; that is up to the caller. A report without items changes
// nothing.
void TF_Nota_Entrada_Detalhe_Novo::PreencherDados(bool Adiciona, double BO) {
  // Items in KG, or without a unit, are priced by weight and the others by quantity: 10 kg at
  // 3.333 gives 33.33, rounded per product, price and unit. Grouping by outgoing note matters: an
  // order with two such notes repeats the items once for each, and reading just the first row
  // counts them once.
  auto q = Consulta("SELECT SUM(TOTAL) TOTAL_PRODUTOS, CODIGO_CLIENTE FROM (\n"
                    "  SELECT S.SEQUENCIAL_NOTA_SAIDA, B.SEQUENCIAL_PEDIDO, B.CODIGO_CLIENTE,\n"
                    "         ROUND(SUM(DECODE(NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG'), 'KG', I.PESO, I.QUANTIDADE) * I.VALOR_UNITARIO), 2) TOTAL\n"
                    "    FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
                    "    JOIN KOVRA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I ON I.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
                    "    LEFT JOIN KOVRA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
                    "                                    AND S.CODIGO_CLIENTE = B.CODIGO_CLIENTE\n"
                    "   WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :BO\n"
                    "   GROUP BY S.SEQUENCIAL_NOTA_SAIDA, B.SEQUENCIAL_PEDIDO, B.CODIGO_CLIENTE, I.SEQUENCIAL_PRODUTO,\n"
                    "            I.VALOR_UNITARIO, I.CODIGO_UNIDADE_MEDIDA) T\n"
                    "GROUP BY SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE",
                    {{"BO", BO}});
  if (q->IsEmpty()) return;
  const double total = q->FieldByName("TOTAL_PRODUTOS")->AsFloat();
  if (!Editando()) MainTable->Edit();
  // Q_BO still shows the reports linked before this one, because callers reopen it afterwards. A
  // further report is added to the total, while the first one replaces it and also sets the
  // customer.
  if (Adiciona && !Q_BO->IsEmpty()) {
    Nota("TOTAL_PRODUTOS")->SetAsFloat(Nota("TOTAL_PRODUTOS")->AsFloat() + total);
  } else if (Adiciona) {
    Nota("CODIGO_CLIENTE")->SetValue(q->FieldByName("CODIGO_CLIENTE")->Value());
    // Run by hand, as the code was not typed: it fills in the customer's name, CNPJ and state.
    DBEdit1Exit(DBEdit1);
    if (Nota("DATA_EMISSAO")->IsNull())
      Nota("DATA_EMISSAO")->SetAsDateTime(QDateTime(DateTimeToQDateTime(RetornaDataHoraServidor()).date(), QTime(0, 0)));
    Nota("TOTAL_PRODUTOS")->SetAsFloat(total);
  } else {
    Nota("TOTAL_PRODUTOS")->SetAsFloat(Nota("TOTAL_PRODUTOS")->AsFloat() - total);
  }
  // in cents, as the note keeps them
  Nota("TOTAL_PRODUTOS")->SetAsFloat(qRound64(Nota("TOTAL_PRODUTOS")->AsFloat() * 100) / 100.0);
  Nota("VALOR_TOTAL")->SetAsFloat(Nota("TOTAL_PRODUTOS")->AsFloat());
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton8Click(TComponent *) {
  // Offers reports of the company still without a note, for this customer or for customers whose
  // CGC_MATRIZ equals the note's CNPJ.
  const QVariant bo = Pesquisa5(
      "SELECT O.ID_BOLETIM_OCORRENCIA_DEV \"Número\", O.DATA \"Data\", O.SEQUENCIAL_PEDIDO \"Pedido\",\n"
      "  DECODE(O.GERA_RECEPCAO_FISICA, 1, 'Sim', 'Não') \"Efetuar Devolução Física\", C.CODIGO_CLIENTE \"Código\",\n"
      "  C.RAZAO_SOCIAL \"Cliente\"\n"
      "FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV O JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = O.CODIGO_CLIENTE\n"
      "WHERE O.CODIGO_EMPRESA = :EMPRESA\n"
      "   AND o.nota_entrada = 0\n"
      "  AND O.SEQUENCIAL_NOTA_ENTRADA IS NULL AND O.OPERACAO <> 'R'\n"
      "  AND (O.CODIGO_CLIENTE = :CLIENTE OR C.CGC_MATRIZ = :CGC)\nORDER BY 1",
      {{"EMPRESA", Nota("CODIGO_EMPRESA")->AsFloat()},
       {"CLIENTE", Nota("CODIGO_CLIENTE")->AsFloat()},
       {"CGC", Nota("CGC_CLIENTE")->AsString()}},
      1);
  if (!bo.isNull()) {
    // Leaving DBEdit7 lets its typed text reach the record before the totals are read and changed.
    if (DBEdit7->Focused() && DBEdit29->CanFocus()) DBEdit29->SetFocus();
    // Refuses a report without items before anything is changed, so there is nothing to undo on
    // this path.
    auto itens = Consulta("SELECT 1 FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV b\n"
                          "  JOIN KOVRA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I ON I.ID_BOLETIM_OCORRENCIA_DEV = b.ID_BOLETIM_OCORRENCIA_DEV\n"
                          " WHERE b.ID_BOLETIM_OCORRENCIA_DEV = :BO and b.operacao     <> 'R' ",
                          {{"BO", bo.toDouble()}});
    if (itens->IsEmpty()) {
      MessageDlg("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. ", mtWarning, {mbOK});
      return;
    }
    // Kept for the catch block, which restores both totals if linking fails.
    const QVariant produtos = Nota("TOTAL_PRODUTOS")->Value(), total = Nota("VALOR_TOTAL")->Value();
    const QString marca = v_atualiza_boletim ? ",NOTA_ENTRADA = 1" : "";
    try {
      // Read before Q_BO is reopened. The first report makes the note be saved here, because the
      // UPDATE below writes the note's number into the report and a new note must exist by then.
      const bool primeiro = Q_BO->IsEmpty();
      PreencherDados(true, bo.toDouble());
      if (primeiro) {
        if (!Editando()) MainTable->Edit();
        Grava();
        MainTable->Edit();
      }
      auto u = NovaConsulta("UPDATE KOVRA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = :NOTA" + marca +
                            " WHERE ID_BOLETIM_OCORRENCIA_DEV = :BO  AND BOLETIM_OCORRENCIA_DEV.OPERACAO  <> 'R' ");
      u->ParamByName("NOTA")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
      u->ParamByName("BO")->SetAsFloat(bo.toDouble());
      u->ExecSQL();
      ReabreDataSet(Q_BO);
    } catch (const EAbort &) {
      // An Abort travels on to the caller, without the undo and the error box below.
      throw;
    } catch (const std::exception &e) {
      // Releases the report again and restores the saved totals, reversing the mark in
      // NOTA_ENTRADA when it is in use.
      auto u = NovaConsulta(QString("UPDATE KOVRA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = NULL") +
                            (v_atualiza_boletim ? ",NOTA_ENTRADA = 0" : "") + " WHERE ID_BOLETIM_OCORRENCIA_DEV = :BO");
      u->ParamByName("BO")->SetAsFloat(bo.toDouble());
      u->ExecSQL();
      if (!Editando()) MainTable->Edit();
      Nota("TOTAL_PRODUTOS")->SetValue(produtos);
      Nota("VALOR_TOTAL")->SetValue(total);
      Application->MessageBox("Problemas ao adicionar o B.O.! " + QString::fromUtf8(e.what()), "Erro", MB_OK | MB_ICONERROR);
    }
  }
  // Also reached when the search was cancelled, so the total and the financial rule are refreshed
  // in that case too.
  if (Editando()) Valor_Total(this);
  travaRegraFinanceira();
}

// Unlinks the selected report and takes its items off the total. The button's state is tested too,
// so a call that does not come from a click respects it.
void TF_Nota_Entrada_Detalhe_Novo::SpeedButton9Click(TComponent *) {
  if (!SpeedButton9->Enabled() || Q_BO->IsEmpty()) return;
  if (MessageDlg("Deseja excluir o registro selecionado?", mtConfirmation, mbYesNo) != mrYes) return;
  // Kept in a variable because both statements and the subtraction need the same report.
  const double bo = Q_BO->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->AsFloat();
  try {
    auto u = NovaConsulta(QString("UPDATE KOVRA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = NULL") +
                          (v_atualiza_boletim ? ",NOTA_ENTRADA = 0" : "") + " WHERE ID_BOLETIM_OCORRENCIA_DEV = :BO");
    u->ParamByName("BO")->SetAsFloat(bo);
    u->ExecSQL();
    PreencherDados(false, bo);
  } catch (const std::exception &e) {
    // Links the report to the note again when the unlinking or the subtraction failed, so that it
    // is not released while its value is still in the total.
    auto u = NovaConsulta("UPDATE KOVRA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = :NOTA" +
                          QString(v_atualiza_boletim ? ",NOTA_ENTRADA = 1" : "") + " WHERE ID_BOLETIM_OCORRENCIA_DEV = :BO");
    u->ParamByName("NOTA")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
    u->ParamByName("BO")->SetAsFloat(bo);
    u->ExecSQL();
    Application->MessageBox("Problemas ao excluir o B.O.! " + QString::fromUtf8(e.what()), "Erro", MB_OK | MB_ICONERROR);
  }
  // Reopened after success and failure alike, so the list shows what the database holds; the lock
  // is then decided again from the reports that remain.
  ReabreDataSet(Q_BO);
  travaRegraFinanceira();
}

// ---- origin note

void TF_Nota_Entrada_Detalhe_Novo::b_NF_OrigemClick(TComponent *) {
  if (dbNFOrigem->CanFocus()) dbNFOrigem->SetFocus();
  const bool cliente = DBEdit1->DataField().toUpper() == "CODIGO_CLIENTE";
  const QVariant emissor = Nota(cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR")->Value();
  // Both texts show the same notes of the company and differ in which issuer code has priority.
  // The issuer condition is added only when the note has one; otherwise notes of all issuers are
  // listed.
  const QString sql =
      cliente ? "SELECT N.NOTA_ENTRADA \"N° NF\", N.SERIE \"Série\", NVL(CLI.CODIGO_CLIENTE, F.CODIGO_FORNECEDOR) \"Cliente\",\n"
                "  NVL(CLI.RAZAO_SOCIAL, F.RAZAO_SOCIAL) \"Razão Social\", N.SEQUENCIAL_NOTA_ENTRADA \"Chave NF\"\n"
                "FROM KOVRA_MAT.NOTA_ENTRADA N JOIN KOVRA_MAT.CATEGORIA_NOTA_ENTRADA T ON T.CATEGORIA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
                "  LEFT JOIN KOVRA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
                "  LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
                "WHERE N.CODIGO_EMPRESA = :EMPRESA" +
                    QString(emissor.isNull() ? "" : " AND nvl(cli.CODIGO_CLIENTE,f.CODIGO_FORNECEDOR) = :EMISSOR") +
                    "\nORDER BY 1 DESC"
              : "SELECT N.NOTA_ENTRADA \"N° NF\", N.SERIE \"Série\", NVL(F.CODIGO_FORNECEDOR, CL.CODIGO_CLIENTE) \"Fornecedor\",\n"
                "  NVL(F.RAZAO_SOCIAL, CL.RAZAO_SOCIAL) \"Razão Social\", N.SEQUENCIAL_NOTA_ENTRADA \"Chave NF\", F.CGC \"CGC\"\n"
                "FROM KOVRA_MAT.NOTA_ENTRADA N JOIN KOVRA_MAT.CATEGORIA_NOTA_ENTRADA T ON T.CATEGORIA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
                "  LEFT JOIN KOVRA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
                "  LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
                "WHERE N.CODIGO_EMPRESA = :EMPRESA" +
                    QString(emissor.isNull() ? "" : " AND NVL(f.CODIGO_FORNECEDOR,cl.CODIGO_CLIENTE) = :EMISSOR") +
                    "\nORDER BY 1 DESC";
  Parametros parametros{{"EMPRESA", Nota("CODIGO_EMPRESA")->AsFloat()}};
  // Bound under the same condition that put :EMISSOR into the SQL, since a name missing from the
  // text cannot be bound.
  if (!emissor.isNull()) parametros.push_back({"EMISSOR", emissor.toDouble()});
  // Column 5 is the note's internal key. The visible number would not do, as different issuers and
  // series can repeat it.
  const QVariant chave = Pesquisa5(sql, parametros, 5);
  if (chave.isNull()) return;
  auto origem = Consulta("SELECT N.NOTA_ENTRADA, N.SERIE, N.CODIGO_CLIENTE, NVL(N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE) EMISSOR\n"
                         "  FROM KOVRA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :CHAVE",
                         {{"CHAVE", chave.toDouble()}});
  if (origem->IsEmpty()) return;
  if (!Editando()) MainTable->Edit();
  Nota("NOTA_COMPLEMENTO")->SetValue(origem->FieldByName("NOTA_ENTRADA")->Value());
  Nota("SERIE_COMPLEMENTO")->SetValue(origem->FieldByName("SERIE")->Value());
  // The origin note also defines the issuer, which makes the search useful before one is typed.
  // EMISSOR falls back to the customer code when the origin has no supplier.
  if (cliente) Nota("CODIGO_CLIENTE")->SetValue(origem->FieldByName("CODIGO_CLIENTE")->Value());
  else Nota("CODIGO_FORNECEDOR")->SetValue(origem->FieldByName("EMISSOR")->Value());
  // Completes the issuer's data from the code just assigned. If the supplier is the one already
  // there, validaFornecedor returns early and the contract fields are kept.
  DBEdit1Exit(DBEdit1);
}
