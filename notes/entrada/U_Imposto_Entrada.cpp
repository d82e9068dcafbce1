/*
 * Works out the DIFAL of an incoming item and checks the tax codes entered for it, with the rules
 * and formulas read from the database. The Consulta helpers return unopened queries, so the checks
 * and the read-ahead share the same SQL. A check shows its own message and returns false when it
 * refuses a code. Several checks also enable, lock or zero the editors passed to them, and zeroing
 * leaves the bound record in edit state for the caller to post.
 */
#include "U_Imposto_Entrada.h"

#include "U_KOVRA.h"
#include "U_RegraImpostoEntrada.h"

#include <DBCtrls.h>
#include <DBTables.h>
#include <Dialogs.h>
#include <Forms.h>
#include <SysUtils.h>
#include <System.h>

#include <functional>

namespace {

// Runs a query that yields one number. Liga binds the parameters before the Open, and an empty
// result counts as 0.
double Numero(const QString &Sql, const char *Coluna, const std::function<void(TQuery *)> &Liga) {
  auto q = NovaConsulta(Sql);
  Liga(q.get());
  q->Open();
  return q->IsEmpty() ? 0 : q->FieldByName(Coluna)->AsFloat();
}

}  // namespace

// Picks the form of calculation from three sources in one query, the lowest ORDEM winning: tax
// rules (0 to 7), the exception on the material's fiscal classification (9), then the supplier
// (10). A rule naming nature and classification gets 2 and beats one naming only the nature, which
// gets 4. A 0 in a rule, or in the argument, matches anything, and a missing start or end date
// leaves that side open. CFOP and tax situation filter the rules but don't change their rank.
QString RetornaFormaCalculoDifal(const QString &Situacao, const QString &UfOrigem, const QString &UfDestino,
                                 double Fornecedor, double Material, double CategoriaEntrada, double NaturezaEstabelecimento,
                                 double Enquadramento, double ClassificacaoFiscal, double NaturezaOperacao,
                                 const QDate &Data) {
  auto c = NovaConsulta("SELECT NVL(ATIVA_NOTA_ENTRADA_UNIFICADA, 0) UNIFICADA FROM KOVRA.CONFIG_KOVRA");
  c->Open();
  // VerificaImpostoEntradaAutomatico is asked only when the unified entry is switched on.
  const bool automatico = !c->IsEmpty() && c->FieldByName("UNIFICADA")->AsInteger() > 0 && VerificaImpostoEntradaAutomatico();
  // the rules that set more of nature, classification and fiscal classification come first
  auto q = NovaConsulta(
      "SELECT R.FORMA FROM (\n"
      "  SELECT P.DIFAL_FORMA_CALCULO FORMA,\n"
      "    CASE WHEN NVL(P.NATUREZA_ESTABELECIMENTO, 0) <> 0 AND NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) <> 0\n"
      "              AND NVL(P.ID_CLASSIFICACAO_FISCAL, 0) <> 0 THEN 0\n"
      "         WHEN NVL(P.NATUREZA_ESTABELECIMENTO, 0) <> 0 AND NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) <> 0 THEN 1\n"
      "         WHEN NVL(P.NATUREZA_ESTABELECIMENTO, 0) <> 0 AND NVL(P.ID_CLASSIFICACAO_FISCAL, 0) <> 0 THEN 2\n"
      "         WHEN NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) <> 0 AND NVL(P.ID_CLASSIFICACAO_FISCAL, 0) <> 0 THEN 3\n"
      "         WHEN NVL(P.NATUREZA_ESTABELECIMENTO, 0) <> 0 THEN 4\n"
      "         WHEN NVL(P.ID_CLASSIFICACAO_FISCAL, 0) <> 0 THEN 5\n"
      "         WHEN NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) <> 0 THEN 6 ELSE 7 END ORDEM\n"
      "  FROM KOVRA_FIS.PARAMETRO_IMP_ENT_ICMS P\n"
      "  WHERE :AUTOMATICO = 1 AND P.UF_ORIGEM = :UF_ORIGEM AND P.UF_DESTINO = :UF_DESTINO\n"
      "    AND P.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA\n"
      "    AND (P.DATA_INICIAL IS NULL OR P.DATA_INICIAL <= :DATA) AND (P.DATA_FINAL IS NULL OR P.DATA_FINAL >= :DATA)\n"
      "    AND (NVL(P.NATUREZA_ESTABELECIMENTO, 0) = 0 OR :NATUREZA = 0 OR P.NATUREZA_ESTABELECIMENTO = :NATUREZA)\n"
      "    AND (NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) = 0 OR :ENQUADRAMENTO = 0\n"
      "         OR P.ENQUADRAMENTO_ESTABELECIMENTO = :ENQUADRAMENTO)\n"
      "    AND (NVL(P.ID_CLASSIFICACAO_FISCAL, 0) = 0 OR :CLASSIFICACAO = 0 OR P.ID_CLASSIFICACAO_FISCAL = :CLASSIFICACAO)\n"
      "    AND (NVL(P.CODIGO_NATUREZA_OPERACAO, 0) = 0 OR :CFOP = 0 OR P.CODIGO_NATUREZA_OPERACAO = :CFOP)\n"
      "    AND (NVL(P.CODIGO_SITUACAO_TRIBUTARIA, '0') = '0' OR :SITUACAO = '0'\n"
      "         OR P.CODIGO_SITUACAO_TRIBUTARIA = :SITUACAO)\n"
      "  UNION ALL\n"
      "  SELECT CF.FORMA_CALCULO_DIFAL, 9 FROM KOVRA_MAT.MATERIAL M\n"
      "  JOIN KOVRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL\n"
      "  WHERE M.CODIGO_MATERIAL = :MATERIAL AND CF.POSSUI_EXCECAO_REGRA_DIFAL = 1\n"
      "  UNION ALL\n"
      "  SELECT F.FORMA_CALCULO_DIFAL, 10 FROM KOVRA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR\n"
      ") R ORDER BY R.ORDEM");
  // With 0 here the rule branch returns no rows, and the answer comes from the classification
  // exception or the supplier.
  q->ParamByName("AUTOMATICO")->SetAsInteger(automatico ? 1 : 0);
  q->ParamByName("UF_ORIGEM")->SetAsString(UfOrigem);
  q->ParamByName("UF_DESTINO")->SetAsString(UfDestino);
  q->ParamByName("CATEGORIA")->SetAsFloat(CategoriaEntrada);
  q->ParamByName("DATA")->SetAsDate(Data);
  q->ParamByName("NATUREZA")->SetAsFloat(NaturezaEstabelecimento);
  q->ParamByName("ENQUADRAMENTO")->SetAsFloat(Enquadramento);
  q->ParamByName("CLASSIFICACAO")->SetAsFloat(ClassificacaoFiscal);
  q->ParamByName("CFOP")->SetAsFloat(NaturezaOperacao);
  // The query uses '0' as "not given". A blank situation has to become "0", or it would match only
  // the rules that name no situation.
  q->ParamByName("SITUACAO")->SetAsString(Situacao.trimmed().isEmpty() ? "0" : Situacao.trimmed());
  q->ParamByName("MATERIAL")->SetAsFloat(Material);
  q->ParamByName("FORNECEDOR")->SetAsFloat(Fornecedor);
  q->Open();
  // "U" is the fallback when none of the three sources has a row.
  return q->IsEmpty() ? "U" : q->FieldByName("FORMA")->AsString();
}

// The difference is absolute, so the order of the rates doesn't matter: 18 and 12 give 6, and so
// do 12 and 18.
double CalculaDiferencialAliquota(double Aliquota, double AliquotaOrigem) {
  return Numero("SELECT ABS(NVL(:ALIQUOTA_ICMS, 0) - NVL(:ALIQUOTA_ICMS_ORIGEM, 0)) DIFERENCIAL_ALIQUOTA FROM KOVRA.DUAL",
                "DIFERENCIAL_ALIQUOTA", [&](TQuery *q) {
                  q->ParamByName("ALIQUOTA_ICMS")->SetAsFloat(Aliquota);
                  q->ParamByName("ALIQUOTA_ICMS_ORIGEM")->SetAsFloat(AliquotaOrigem);
                });
}

// The formula lives in the database package; this only binds its arguments. LiberaBase and Base
// are passed together so the package receives both the release flag and the informed base.
double CalculaBaseDifal(const QString &Forma, double ValorMercadoria, double Diferencial, double AliquotaOrigem,
                        double AliquotaInterna, int LiberaBase, double Base) {
  return Numero("SELECT KOVRA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA(:P_FORMA_CALCULO_DIFAL, :P_VALOR_MERCADORIA,\n"
                "  :P_DIFERENCIAL_ALIQUOTA, :P_ALIQUOTA_ESTADO_ORIGEM, :P_ALIQUOTA_ICMS_INTERNO, :P_LIBERA_BASE_DIF_ALIQUOTA,\n"
                "  :P_BASE_DIFERENCIAL_ALIQUOTA) BASE_DIFERENCIAL_ALIQUOTA FROM KOVRA.DUAL",
                "BASE_DIFERENCIAL_ALIQUOTA", [&](TQuery *q) {
                  q->ParamByName("P_FORMA_CALCULO_DIFAL")->SetAsString(Forma);
                  q->ParamByName("P_VALOR_MERCADORIA")->SetAsFloat(ValorMercadoria);
                  q->ParamByName("P_DIFERENCIAL_ALIQUOTA")->SetAsFloat(Diferencial);
                  q->ParamByName("P_ALIQUOTA_ESTADO_ORIGEM")->SetAsFloat(AliquotaOrigem);
                  q->ParamByName("P_ALIQUOTA_ICMS_INTERNO")->SetAsFloat(AliquotaInterna);
                  q->ParamByName("P_LIBERA_BASE_DIF_ALIQUOTA")->SetAsFloat(LiberaBase);
                  q->ParamByName("P_BASE_DIFERENCIAL_ALIQUOTA")->SetAsFloat(Base);
                });
}

// The package takes the arguments in another order than this function: the base comes before the
// differential, and the internal rate before the origin's. Binding by name keeps each value in its
// place, so a new argument must be added in both the SQL and the binding.
double CalculaValorDifal(const QString &Forma, double ValorMercadoria, double Diferencial, double AliquotaOrigem,
                         double AliquotaInterna, double Base) {
  return Numero("SELECT KOVRA_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA(:P_FORMA_CALCULO_DIFAL, :P_VALOR_MERCADORIA,\n"
                "  :P_BASE_DIFERENCIAL_ALIQUOTA, :P_DIFERENCIAL_ALIQUOTA, :P_ALIQUOTA_ICMS_INTERNO,\n"
                "  :P_ALIQUOTA_ESTADO_ORIGEM) VALOR_DIFERENCIAL_ALIQUOTA FROM KOVRA.DUAL",
                "VALOR_DIFERENCIAL_ALIQUOTA", [&](TQuery *q) {
                  q->ParamByName("P_FORMA_CALCULO_DIFAL")->SetAsString(Forma);
                  q->ParamByName("P_VALOR_MERCADORIA")->SetAsFloat(ValorMercadoria);
                  q->ParamByName("P_BASE_DIFERENCIAL_ALIQUOTA")->SetAsFloat(Base);
                  q->ParamByName("P_DIFERENCIAL_ALIQUOTA")->SetAsFloat(Diferencial);
                  q->ParamByName("P_ALIQUOTA_ICMS_INTERNO")->SetAsFloat(AliquotaInterna);
                  q->ParamByName("P_ALIQUOTA_ESTADO_ORIGEM")->SetAsFloat(AliquotaOrigem);
                });
}

// ---- Tax-code checks and the editors' state

namespace {

constexpr TColor Liberado = RGB(255, 255, 174);
constexpr TColor CinzaTexto = RGB(128, 128, 128);

// A missing editor, an unbound one and a null field all read as 0, so the "greater than zero"
// tests below treat them as not filled in.
double ValorDoCampo(TDBEdit *e) {
  TField *f = e ? e->Field() : nullptr;
  return f && !f->IsNull() ? f->AsFloat() : 0;
}

void Zera(TDBEdit *e) {
  TField *f = e ? e->Field() : nullptr;
  if (!f) return;
  TDataSet *d = f->DataSet();
  // Assigning to a field raises unless its dataset is being edited or inserted. The dataset is put
  // in edit here and is not posted.
  if (d && d->State() != dsEdit && d->State() != dsInsert) d->Edit();
  f->SetAsFloat(0);
}

// A computed value the clerk may type over, or one left as worked out.
void PintaValor(TDBEdit *e, bool aberto) {
  if (!e) return;
  e->SetReadOnly(!aberto);
  e->SetColor(aberto ? Liberado : clBtnFace);
  e->Font()->SetColor(aberto ? clBlack : CinzaTexto);
}

// Changes only the enabled state and the colour; callers that close an editor clear its value
// separately with Zera.
void PintaAliquota(TDBEdit *e, bool aberta) {
  if (!e) return;
  e->SetEnabled(aberta);
  e->SetColor(aberta ? clWindow : clMenu);
}

// A release that isn't permitted is also unticked, so callers must run this before they read
// Checked to paint the value. The box must not be null; the callers test it first.
void Caixa(TDBCheckBox *c, bool permitida) {
  c->SetEnabled(permitida);
  if (!permitida) c->SetChecked(false);
}

void Erro(const QString &m) { MessageDlg(m, mtError, {mbOK}); }

// The reads of the checks below, each made in one place: the checks open them, and
// LeituraValidacoesImpostoEntrada adds the same reads to a read-ahead.
std::unique_ptr<TQuery> ConsultaRessarcimentoST(const QString &Categoria) {
  // A category that isn't a number is bound as 0 instead of raising, and the caller reads a
  // missing row as no reimbursement.
  bool ok = false;
  const double categoria = Categoria.trimmed().toDouble(&ok);
  return NovaConsulta("SELECT NVL(RESSARCIMENTO_ST, 0) RESSARCIMENTO_ST FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA"
                      " WHERE CATEGORIA = :CATEGORIA",
                      {{"CATEGORIA", ok ? categoria : 0.0}});
}

std::unique_ptr<TQuery> ConsultaSituacaoICMS(const QString &Situacao) {
  return NovaConsulta("SELECT CODIGO_TIPO_TRIBUTACAO, NVL(DIFERIMENTO, 0) DIFERIMENTO FROM KOVRA_FIS.SITUACAO_TRIBUTARIA"
                      " WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO",
                      {{"CODIGO", Situacao}});
}

// Table and key column for ConsultaSituacaoEntrada. They are spliced into the SQL as identifiers,
// which can't be bound as parameters, so they come from constants and not from input.
const char *const SituacaoIPI[] = {"SITUACAO_TRIBUTARIA_IPI", "CODIGO_SITUACAO_IPI"};
const char *const SituacaoPisCofins[] = {"SITUACAO_TRIBUTARIA_PIS_COFINS", "CODIGO_SITUACAO_PIS_COFINS"};

// DECODE sorts the 'E' row first. When a code has rows for both directions, looking at the first
// row is therefore enough to know whether it is allowed on an entry.
std::unique_ptr<TQuery> ConsultaSituacaoEntrada(const char *const Tabela[2], const QString &Codigo) {
  return NovaConsulta(QString("SELECT OPERACAO, CODIGO_TIPO_TRIBUTACAO, NVL(TRIBUTADO_ALIQUOTA_ZERO, 0) ZERO"
                              " FROM KOVRA_FIS.%1 WHERE %2 = :CODIGO ORDER BY DECODE(OPERACAO, 'E', 0, 1)")
                          .arg(Tabela[0], Tabela[1]),
                      {{"CODIGO", Codigo}});
}

// The situation is combined with the supplier without a join condition between them, so a row
// comes back only when both the supplier and the code exist.
std::unique_ptr<TQuery> ConsultaPessoaFisica(const QString &Situacao, double Fornecedor) {
  return NovaConsulta("SELECT E.TIPO_ENTIDADE, NVL(S.PERMITE_PESSOA_FISICA, 0) PERMITE_PESSOA_FISICA\n"
                      "FROM KOVRA_MAT.FORNECEDOR F JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE,\n"
                      "  KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S\n"
                      "WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR AND S.CODIGO_SITUACAO_PIS_COFINS = :CODIGO",
                      {{"FORNECEDOR", Fornecedor}, {"CODIGO", Situacao}});
}

std::unique_ptr<TQuery> ConsultaCFOP(double CFOP) {
  return NovaConsulta("SELECT OPERACAO FROM KOVRA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CFOP",
                      {{"CFOP", CFOP}});
}

// What differs between the two PIS/COFINS credit checks: the credit table, its link table to the
// CFOP, the link column, and the name used in the message.
struct TCreditoCfop {
  const char *tabela, *ligacao, *coluna, *nome;
};
const TCreditoCfop TipoCredito{"TIPO_CREDITO_PIS_COFINS", "TIPO_CREDITO_CFOP", "CODIGO_TIPO_CREDITO", "Tipo de Crédito"};
const TCreditoCfop BaseCredito{"BASE_CREDITO_PIS_COFINS", "BASE_CREDITO_CFOP", "CODIGO_BASE_CREDITO", "Base de Crédito"};

// A row means that the credit code exists and is linked to this CFOP; an empty result doesn't tell
// which of the two failed.
std::unique_ptr<TQuery> ConsultaCreditoCfop(const TCreditoCfop &Credito, double CFOP, double Codigo) {
  return NovaConsulta(QString("SELECT C.CODIGO_CREDITO \"Código\", C.DESCRICAO \"Descrição\"\n"
                              "FROM KOVRA_FIS.%1 C JOIN KOVRA_FIS.%2 L ON L.%3 = C.CODIGO_CREDITO\n"
                              "WHERE C.CODIGO_CREDITO = :CODIGO AND L.CODIGO_NATUREZA_OPERACAO = :CFOP ORDER BY 1")
                          .arg(Credito.tabela, Credito.ligacao, Credito.coluna),
                      {{"CODIGO", Codigo}, {"CFOP", CFOP}});
}

// The IPI or PIS/COFINS situation of an incoming item (its inbound row first), or null after
// the message naming the tax.
std::unique_ptr<TQuery> SituacaoEntrada(const char *const Tabela[2], const QString &Codigo, const QString &Imposto) {
  auto s = ConsultaSituacaoEntrada(Tabela, Codigo);
  s->Open();
  if (!s->IsEmpty()) return s;
  Erro("Código Situação Tributária de " + Imposto + " não cadastrado. Por Favor verifique!");
  return nullptr;
}

}  // namespace

// The result is always true, since there is nothing to refuse. Without a release checkbox the
// value editor is left as it is.
bool LiberaCampoImposto(TDBEdit *Valor, TDBCheckBox *Libera) {
  if (Libera) PintaValor(Valor, Libera->Checked());
  return true;
}

// Releasing the value makes sense only with a base and a rate: with a base of 1000 and a rate of 0
// the box is disabled and unticked, and the value goes back to read-only.
bool LiberaCampoImpostoComBase(TDBEdit *Base, TDBEdit *Aliquota, TDBEdit *Valor, TDBCheckBox *Libera) {
  if (!Libera) return true;
  const bool permitida = ValorDoCampo(Base) > 0 && ValorDoCampo(Aliquota) > 0;
  Caixa(Libera, permitida);
  PintaValor(Valor, Libera->Checked() && permitida);
  return true;
}

// Checks the ICMS code and sets its editors. Valida asks for the amounts to be checked as well. An
// unknown code returns at once, but a wrong amount only sets the result to false, so the editors
// are still brought into line with the code.
bool ValidaSituacaoTributariaICMS(const QString &Situacao, bool Valida, TDBEdit *Aliquota, double TransferenciaICMS,
                                  TDBEdit *Valor, TDBCheckBox *Libera, const QString &Categoria, double RegimeEspecial) {
  bool resultado = true;
  const bool especial = TransferenciaICMS == 1 || RegimeEspecial == 1;
  auto c = ConsultaRessarcimentoST(Categoria);
  c->Open();
  const int ressarcimento = c->IsEmpty() ? 0 : c->FieldByName("RESSARCIMENTO_ST")->AsInteger();
  auto s = ConsultaSituacaoICMS(Situacao);
  s->Open();
  if (s->IsEmpty()) {
    Erro("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!");
    return false;
  }
  const bool tributado = s->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger() == 1;
  // The amounts are checked only for a taxed code in a category without ST reimbursement. The rate
  // comes first, and the value is looked at only if the rate is positive, so at most one message
  // appears. With DIFERIMENTO set, a rate of 18 and a value of 0 are accepted.
  if (ressarcimento == 0 && Valida && tributado) {
    if (ValorDoCampo(Aliquota) <= 0) {
      Erro("A alíquota de ICMS deve ser maior que zero. Por favor verifique!");
      resultado = false;
    } else if (ValorDoCampo(Valor) <= 0 && s->FieldByName("DIFERIMENTO")->AsFloat() == 0) {
      Erro("O valor de ICMS deve ser maior que zero. Por favor verifique!");
      resultado = false;
    }
  }
  // Situation "090" on a transfer or special regime is the exception: though untaxed, it keeps its
  // rate open and may have its value released.
  const bool transferencia090 = especial && Situacao == "090";
  // In the special cases an untaxed code other than "090" is zeroed even while validating. Outside
  // them zeroing happens only when Valida is false, so a final validation doesn't alter the
  // record.
  if ((!tributado && !Valida && TransferenciaICMS == 0 && RegimeEspecial == 0) || (!tributado && especial && !transferencia090)) {
    PintaAliquota(Aliquota, false);
    Zera(Aliquota);
    Zera(Valor);
  } else {
    PintaAliquota(Aliquota, true);
  }
  if (Libera) {
    const bool liberavel = tributado || transferencia090;
    // Caixa may untick the box, so Checked is read only afterwards.
    Caixa(Libera, liberavel);
    PintaValor(Valor, Libera->Checked() && liberavel);
  }
  return resultado;
}

// Checks the IPI code and, unlike the ICMS check, returns at the first error without touching the
// editors. They are adjusted only once the code and amounts are accepted.
bool ValidaSituacaoTributariaIPI(const QString &Situacao, bool Valida, TDBEdit *Aliquota, TDBEdit *Valor,
                                 TDBCheckBox *Libera) {
  auto s = SituacaoEntrada(SituacaoIPI, Situacao, "IPI");
  if (!s) return false;
  // The inbound row is sorted first, so anything but "E" here means that the code has no inbound
  // row at all.
  if (s->FieldByName("OPERACAO")->AsString() != "E") {
    Erro("Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!");
    return false;
  }
  const bool tributado = s->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger() == 1;
  const bool zero = s->FieldByName("ZERO")->AsInteger() == 1;
  // A taxed code marked as zero rate is exempt from the amount checks, as its rate and value are
  // expected to be 0.
  if (Valida && tributado && !zero) {
    if (ValorDoCampo(Aliquota) <= 0) {
      Erro("A alíquota de IPI deve ser maior que zero. Por favor verifique!");
      return false;
    }
    if (ValorDoCampo(Valor) <= 0) {
      Erro("O valor de IPI deve ser maior que zero. Por favor verifique!");
      return false;
    }
  }
  // Clearing is limited to the editing pass (Valida false); while validating, the rate editor is
  // enabled and its content kept.
  if (!Valida && (!tributado || zero)) {
    PintaAliquota(Aliquota, false);
    Zera(Aliquota);
    Zera(Valor);
  } else {
    PintaAliquota(Aliquota, true);
  }
  if (Libera) {
    Caixa(Libera, tributado);
    PintaValor(Valor, Libera->Checked() && tributado);
  }
  return true;
}

// Checks one code that governs two taxes, so the PIS and COFINS amounts are tested together and
// the four editors open or close together. An unknown code returns before any editor is touched.
bool ValidaSituacaoTributariaPisCofins(const QString &Situacao, bool Valida, TDBEdit *AliquotaPis, TDBEdit *ValorPis,
                                       TDBEdit *AliquotaCofins, TDBEdit *ValorCofins, TDBCheckBox *LiberaPis,
                                       TDBCheckBox *LiberaCofins) {
  auto s = SituacaoEntrada(SituacaoPisCofins, Situacao, "PIS/Cofins");
  if (!s) return false;
  const int tipo = s->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger();
  const bool zero = s->FieldByName("ZERO")->AsInteger() == 1;
  // Stays false until one of the two branches that set up the editors is reached.
  bool resultado = false;
  const std::initializer_list<TDBEdit *> campos = {AliquotaPis, ValorPis, AliquotaCofins, ValorCofins};
  // Run as a lambda so that a refusal can return early and still reach the loop below, which must
  // update the release boxes in either case.
  [&] {
    if (s->FieldByName("OPERACAO")->AsString() != "E") {
      Erro("Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!");
      return;
    }
    // One missing amount is enough to refuse: a PIS rate of 1.65 with a COFINS rate of 0 stops
    // here. Type 3 and zero-rate codes skip these tests.
    if (Valida && tipo == 1 && !zero) {
      if (ValorDoCampo(AliquotaPis) <= 0 || ValorDoCampo(AliquotaCofins) <= 0) {
        Erro("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!");
        return;
      }
      if (ValorDoCampo(ValorPis) <= 0 || ValorDoCampo(ValorCofins) <= 0) {
        Erro("O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!");
        return;
      }
    }
    // This branch zeroes the four fields even when Valida is true, so a validation can change the
    // record here.
    if (tipo == 2 || zero) {
      for (TDBEdit *e : campos) {
        PintaAliquota(e, false);
        Zera(e);
      }
      resultado = true;
    } else if (tipo == 1 || tipo == 3) {
      for (TDBEdit *e : campos) PintaAliquota(e, true);
      resultado = true;
    }
  }();
  // PIS and COFINS each have their own release box, and either may be missing. Caixa runs first,
  // so Checked is already false where no release is permitted.
  for (auto [caixa, valor] : {std::pair{LiberaPis, ValorPis}, std::pair{LiberaCofins, ValorCofins}}) {
    if (!caixa) continue;
    Caixa(caixa, tipo == 1 || tipo == 3);
    PintaValor(valor, caixa->Checked());
  }
  return resultado;
}

bool ValidaPisCofinsPessoaFisica(const QString &Situacao, double Fornecedor) {
  auto q = ConsultaPessoaFisica(Situacao, Fornecedor);
  q->Open();
  // Only a supplier of type "F" combined with a code that doesn't permit natural persons is
  // refused. An empty result passes, because an unknown code is reported by
  // ValidaSituacaoTributariaPisCofins.
  if (q->IsEmpty() || q->FieldByName("TIPO_ENTIDADE")->AsString() != "F" ||
      q->FieldByName("PERMITE_PESSOA_FISICA")->AsInteger() != 0)
    return true;
  Application->MessageBox("Situação Tributária " + Situacao + " de Pis/Cofins não permitida para pessoa física!\n"
                          "Verifique o parâmetro \"Permite Lançamento para Pessoa Fisica\" no cadastro de Situação "
                          "Tributária de Pis/Cofins.",
                          "..:: Atenção ::..", MB_OK | MB_ICONEXCLAMATION);
  return false;
}

// An unknown CFOP and one that isn't for entries get separate messages, so the user knows which of
// the two to correct.
bool ValidaCFOPEntrada(double CFOP) {
  auto q = ConsultaCFOP(CFOP);
  q->Open();
  if (q->IsEmpty()) {
    Erro("É necessário informar um CFOP válido! Por favor verifique!");
    return false;
  }
  if (q->FieldByName("OPERACAO")->AsString() != "E") {
    Erro("O CFOP informado não é de Entrada! Por favor, verifique! ");
    return false;
  }
  return true;
}

namespace {

// Common body of the two credit checks; Credito selects the tables and the message. The
// description shown beside the code is refreshed along with the answer.
bool ValidaCreditoCfop(TDBText *Descricao, double CFOP, double Codigo, const TCreditoCfop &Credito) {
  auto q = ConsultaCreditoCfop(Credito, CFOP, Codigo);
  q->Open();
  TField *f = Descricao ? Descricao->Field() : nullptr;
  // The description is written only if the record is already being edited. Merely viewing a record
  // therefore doesn't put it in edit state, while the check itself still runs.
  if (f && f->DataSet() && f->DataSet()->State() != dsEdit && f->DataSet()->State() != dsInsert) f = nullptr;
  if (!q->IsEmpty()) {
    if (f) f->SetAsString(q->FieldByName("Descrição")->AsString());
    return true;
  }
  // Clears the description of the earlier code so it doesn't stand beside one that was refused.
  if (f) f->SetAsString("");
  Erro(QString(Credito.nome) + " não permitido para o CFOP " + FloatToStr(CFOP) + "! ");
  return false;
}

}  // namespace

bool ValidaTipoCreditoPisCofins(TDBText *Descricao, double CFOP, double Codigo) {
  return ValidaCreditoCfop(Descricao, CFOP, Codigo, TipoCredito);
}

bool ValidaBaseCreditoPisCofins(TDBText *Descricao, double CFOP, double Codigo) {
  return ValidaCreditoCfop(Descricao, CFOP, Codigo, BaseCredito);
}

// Gathers the reads of the checks above into one read-ahead. The builders and arguments must stay
// the same as those of the checks, or the queries read ahead won't be the ones they open.
void LeituraValidacoesImpostoEntrada(TDatabase::ReadAhead &Leitura, double CFOP, double Base, double Tipo,
                                     const QString &Categoria, const QString &ICMS, const QString &IPI,
                                     const QString &PisCofins, double Fornecedor) {
  // The list owns the queries and destroys them when the loop ends; Add receives only a plain
  // pointer.
  for (const auto &q : {ConsultaCFOP(CFOP), ConsultaCreditoCfop(BaseCredito, CFOP, Base),
                        ConsultaCreditoCfop(TipoCredito, CFOP, Tipo), ConsultaRessarcimentoST(Categoria),
                        ConsultaSituacaoICMS(ICMS), ConsultaSituacaoEntrada(SituacaoIPI, IPI),
                        ConsultaSituacaoEntrada(SituacaoPisCofins, PisCofins), ConsultaPessoaFisica(PisCofins, Fornecedor)})
    Leitura.Add(q.get());
}

// Returns base and value together. BaseInformada is taken by value, so a caller may pass the same
// variable for it and for Base: zeroing Base doesn't wipe the informed amount.
void CalculaBaseEValorDifal(const QString &Forma, double &Valor, double &Base, double ValorMercadoria,
                            double Diferencial, double AliquotaOrigem, double AliquotaInterna, int LiberaBase,
                            double BaseInformada) {
  Valor = 0;
  Base = 0;
  // The base must come first, since the value is computed from it. Should this query raise, both
  // results are left at 0 instead of keeping old figures.
  Base = CalculaBaseDifal(Forma, ValorMercadoria, Diferencial, AliquotaOrigem, AliquotaInterna, LiberaBase, BaseInformada);
  Valor = CalculaValorDifal(Forma, ValorMercadoria, Diferencial, AliquotaOrigem, AliquotaInterna, Base);
}
