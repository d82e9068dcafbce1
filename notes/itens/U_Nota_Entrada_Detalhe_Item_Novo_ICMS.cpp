// The ICMS tab beyond its computation: the relief by the company's billing method and the
// relief fields, the ICMS highlighted in the supplier's document, and what the tax books
// print of the supplier's ICMS.
#include "U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo_Pesquisa.h"
#include "U_ImpostoMonofasico.h"
#include "U_ImpostoDesoneracao.h"

#include <Dialogs.h>
#include <Graphics.h>
#include <SysUtils.h>

namespace {

// Keeps an entry item's ICMS relief, highlighted ICMS and book-observation fields in step with the
// note, the company and the tax situation. Values come from the note through Nota() and from the
// item through Item(), and the item is written only while Editando() holds. For the relief,
// CalculaDesoneracaoICMSItem collects the inputs, CalculaDesoneracaoEntrada decides on an action,
// and the result goes back to the value, motive and adjustment code. For the books, MarcaObsLivros
// reacts to a changed situation code and passes through dbCheckImprimeObsLivrosClick to
// HabilitaCamposObsLivros, which locks and erases the fields.
bool NotaBloqueada(const QString &Situacao) {
  return Situacao.startsWith('C') || Situacao.startsWith('F') || Situacao.startsWith('O') || Situacao.startsWith('R');
}

void Pinta(TControl *c, bool Ativo) {
  c->SetEnabled(Ativo);
  c->SetColor(Ativo ? clWindow : clMenu);
}

}  // namespace

// ---- relief

bool TF_Nota_Entrada_Detalhe_Item_Novo_Tela::PossuiBeneficioICMS(const QString &Situacao, double Empresa) {
  return ExisteLinha("SELECT 1 FROM KOVRA_FIS.EMPRESA_BENEFICIO_ICMS WHERE CODIGO_EMPRESA = :E AND "
                     "CODIGO_SITUACAO_TRIBUTARIA = :S",
                     {{"E", Empresa}, {"S", Situacao}});
}

QString TF_Nota_Entrada_Detalhe_Item_Novo_Tela::BuscaCodigoAjusteDesonerado(const QString &Uf, const QVariant &Categoria) {
  auto q = NovaConsulta("SELECT CODIGO_AJUSTE FROM KOVRA_MAT.CATEGORIA_AJUSTES_EFD WHERE UF = :UF AND FINALIDADE = 'ID' "
                        "AND SEQUENCIAL_CATEGORIA_ENTRADA = :C",
                        {{"UF", Uf}, {"C", Categoria}});
  q->Open();
  // With no row for the state and category the result is an empty string, not an error.
  return q->IsEmpty() ? QString() : q->Fields(0)->AsString();
}

int TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ExigeBeneficioFiscalICMS(double Empresa) {
  // A null flag and a company without a row both come out as 0, so callers that compare with 1
  // treat them as "not required".
  auto q = NovaConsulta("SELECT NVL(EXIGE_BENEFICIO_FISCAL_ICMS, 0) FROM KOVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
                        {{"E", Empresa}});
  q->Open();
  return q->IsEmpty() ? 0 : q->Fields(0)->AsInteger();
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::CalculaDesoneracaoICMSItem() {
  if (!Editando()) return;
  const double empresa = Nota("CODIGO_EMPRESA")->AsFloat();
  TDadosDesoneracaoEntrada d;
  d.Metodo = RetornaConfiguracao("calculo_faturamento").toString();
  d.TemSuframa = !Nota("SUFRAMA")->AsString().trimmed().isEmpty();
  // The comparison is by date without the hour: an expiry on the day of entry still counts, one on
  // the day before does not. A missing expiry date makes the registration invalid.
  d.SuframaValido = d.TemSuframa && !Nota("DATA_VALIDADE_SUFRAMA")->IsNull() &&
                    Nota("DATA_VALIDADE_SUFRAMA")->AsDateTime().date() >= Nota("DATA_ENTRADA")->AsDateTime().date();
  d.OrgaoPublico = Nota("ORGAO_PUBLICO")->AsInteger() == 1;
  d.Aliquota = Item("ALIQUOTA_DESONERACAO")->AsFloat();
  d.Reducao = Item("REDUCAO_ICMS")->AsFloat();
  d.Mercadoria = Item("VALOR_MERCADORIA")->AsFloat();
  d.Base = Item("BASE_CALCULO_ICMS")->AsFloat();
  d.TipoTributacao = V_CodigoTipoTributacao;
  d.Diferimento = V_Diferimento;
  d.TipoReducao = V_CodigoTipoReducao;
  d.Resolucao = Item("POSSUI_RESOLUCAO_ICMS_SEFAZ")->AsInteger();
  // A rate of 99.99 goes on, 100 is refused. Abort raises the silent exception before any field is
  // written, so the item keeps its stored relief and the calling code stops too.
  if (d.Aliquota >= 100) {
    MessageDlg(RecusaAliquotaDesoneracao(d.Aliquota), mtError, {mbOK});
    Abort();
  }
  // The tests run from left to right, so the benefit table is queried only for a company whose
  // flag is 1 and an item with a positive rate.
  d.Beneficio = ExigeBeneficioFiscalICMS(empresa) == 1 && d.Aliquota > 0 &&
                PossuiBeneficioICMS(V_CodigoSituacaoTributaria, empresa);
  const TDesoneracaoEntrada r = CalculaDesoneracaoEntrada(d);
  TField *valor = Item("VALOR_DESONERACAO"), *motivo = Item("MOTIVO_DESONERACAO_ICMS"),
         *codigo = Item("COD_AJUSTE_ICMS_DESONERADO");
  switch (r.Acao) {
    case TAcaoDesoneracaoEntrada::Nada: return;
    case TAcaoDesoneracaoEntrada::Limpa:
      // Motive and code are erased only together with a positive value; an item whose relief is
      // already zero keeps both as they stand.
      if (valor->AsFloat() > 0) {
        valor->SetAsFloat(0);
        motivo->Clear();
        codigo->Clear();
      }
      return;
    case TAcaoDesoneracaoEntrada::Grava:
    case TAcaoDesoneracaoEntrada::GravaSemCodigo: {
      // A code already on the item wins over the one looked up by the company's state and the
      // entry category, so recalculating does not replace it.
      const QString ajuste = !codigo->AsString().trimmed().isEmpty()
                                 ? codigo->AsString()
                                 : BuscaCodigoAjusteDesonerado(Nota("UF_EMPRESA")->AsString(),
                                                               Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
      valor->SetAsFloat(r.Valor);
      // The value is stored even when it is zero, but motive and code are touched only for a
      // positive one. The motive is fixed here, while GravaMotivo takes it from the result.
      if (r.Valor > 0) {
        motivo->SetAsInteger(9);
        if (r.Acao == TAcaoDesoneracaoEntrada::Grava) codigo->SetAsString(ajuste);
      }
      return;
    }
    case TAcaoDesoneracaoEntrada::GravaMotivo:
      valor->SetAsFloat(r.Valor);
      if (r.Valor > 0) motivo->SetAsInteger(r.Motivo);
      return;
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ConfiguraCamposDesoneracao() {
  // Monophase situations leave here, with the controls and the stored relief untouched.
  if (SituacaoMonofasica(Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString())) return;
  if (!Q_Categoria->Active()) Q_Categoria->Open();
  const bool regime = !Q_Categoria->IsEmpty() && Q_Categoria->FieldByName("POSSUI_REGIME_ESPECIAL")->AsInteger() == 1;
  const bool boletim = detalhe->solicita_boletim_ocorrencia == 1;
  const bool motivo = Item("MOTIVO_DESONERACAO_ICMS")->AsInteger() != 0;
  // The special regime opens the rate by itself. Otherwise the occurrence bulletin must be on,
  // together with a motive or the company's flag: bulletin 1, no motive and flag 1 opens it, while
  // bulletin 0 without the regime keeps it closed whatever the motive.
  const bool taxa =
      (boletim && (motivo || ExigeBeneficioFiscalICMS(Nota("CODIGO_EMPRESA")->AsFloat()) == 1)) || regime;
  Pinta(edtAliquotaDesoneracao, taxa);
  Pinta(edtValorDesoneracao, chkLiberadaValorDesoneracao->Field()->AsInteger() == 1);
  chkLiberadaValorDesoneracao->SetEnabled(taxa);
  // This is narrower than "rate closed": with the bulletin on, no motive and the company flag at
  // 0, the rate is locked but the stored amounts stay.
  if (!boletim && !motivo && !regime && Editando())
    for (const char *c : {"VALOR_DESONERACAO", "ALIQUOTA_DESONERACAO", "LIBERA_VALOR_DESONERACAO1"}) Item(c)->SetAsFloat(0);
}

// ---- ST

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::DbEdtValorSAproveitamentoICMSSTExit() {
  if (!Editando()) return;
  const int formato = Item("FORMATO_ICMS_ST_RETIDO")->AsInteger();
  // The copy comes first so that the total, and then the unit value, are worked out with the new
  // ST amount already on the item.
  if (formato == 1 || formato == 2) Item("VALOR_ICMS_ST")->SetAsFloat(Item("VALOR_ICMS_ST_RETIDO")->AsFloat());
  Item("VALOR_TOTAL")->SetAsFloat(ValorTotalItemAtual());
  Valor_Unitario(this);
}

// ---- the highlighted ICMS

bool TF_Nota_Entrada_Detalhe_Item_Novo_Tela::LiminarExcluiICMSBasePis() {
  return ExisteLinha("SELECT 1 FROM KOVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F AND "
                     "NVL(LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0) = 1",
                     {{"F", Nota("CODIGO_FORNECEDOR")->AsFloat()}});
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::AtualizaICMSDestacado() {
  if (!Editando()) return;
  // Type 1 takes the highlighted amount from the note's ICMS. Other types keep what was typed,
  // which matches ConfiguraICMSDestacado, where the edit is open for them.
  if (V_CodigoTipoTributacao == 1 && !V_TributacaoMonofasica)
    Item("VALOR_ICMS_DESTACADO_NFE")->SetAsFloat(Item("VALOR_ICMS_NFE")->AsFloat());
  // The PIS and COFINS arguments are the release boxes negated: a box that is not ticked passes
  // true, a ticked one false.
  verifica_situacao(Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), Item("SITUACAO_TRIBUTARIA_IPI")->AsString(),
                    Item("SITUACAO_TRIBUTARIA_PIS")->AsString(), false, false, false, false, false,
                    LiminarExcluiICMSBasePis(), false, chkLiberadoPIS->Field()->AsInteger() != 1,
                    chkLiberadoCOFINS->Field()->AsInteger() != 1, false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ConfiguraICMSDestacado(int TipoTributacao) {
  if (!SituacaoMonofasica(Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString())) {
    // In a note that is not blocked, types 0 and 2 open the edit, while 1 and any negative type
    // close it. Monophase items skip this block, keep the edit's current state and get just the
    // colours below.
    const bool aberto = !NotaBloqueada(Nota("SITUACAO")->AsString()) && TipoTributacao >= 0 && TipoTributacao != 1;
    edtICMSDestacado->SetEnabled(aberto);
    edtICMSDestacado->SetReadOnly(!aberto);
  }
  const bool ativo = edtICMSDestacado->Enabled();
  edtICMSDestacado->SetColor(ativo ? clWindow : clMenu);
  edtICMSDestacado->Font()->SetColor(ativo ? clBlack : clWindowText);
}

// ---- book observations

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::HabilitaCamposObsLivros(bool Habilita) {
  for (TControl *c : std::initializer_list<TControl *>{DBEditCSTOBS, edtObsAliquota, edtObsReducao, edtObsBase,
                                                             edtObsValor, b_cst_obsicms})
    Pinta(c, Habilita);
  // Enabling stops here and changes no data. Disabling goes on to erase the observations, so that
  // values the user can no longer edit do not stay on the item.
  if (Habilita) return;
  if (!Editando()) return;
  Item("DESC_CST_OBS_ICMS")->Clear();
  for (const char *c : {"IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_VALOR_ICMS", "IMPRIME_OBS_BASE_CALCULO_ICMS",
                        "IMPRIME_OBS_ALIQUOTA_REDUCAO", "IMPRIME_OBS_LIVROS"})
    Item(c)->SetAsFloat(0);
  Item("IMPRIME_OBS_CST_ICMS_NOTA")->Clear();
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::dbCheckImprimeObsLivrosClick() {
  // While the form is hidden nothing is locked or erased, and this holds for the calls from
  // MarcaObsLivros as well.
  if (!Visible()) return;
  HabilitaCamposObsLivros(Item("IMPRIME_OBS_LIVROS")->AsInteger() == 1);
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::MarcaObsLivros(const QString &Anterior, const QString &Nova, bool Mudou,
                                                           bool Bloqueia) {
  if (Nota("SITUACAO")->AsString() == "F") {
    dbCheckImprimeObsLivros->SetEnabled(false);
    return;
  }
  dbCheckImprimeObsLivros->SetEnabled(!Bloqueia);
  if (!Mudou) return;
  // The first situation an item receives has no previous type to compare with, so the print flag
  // is kept and the fields merely follow it.
  if (Anterior.trimmed().isEmpty()) {
    dbCheckImprimeObsLivrosClick();
    return;
  }
  if (SituacaoMonofasica(Nova)) return;
  auto tipo = [](const QString &c) {
    return RetornaCampo("KOVRA_FIS.SITUACAO_TRIBUTARIA", "CODIGO_TIPO_TRIBUTACAO", "CODIGO_SITUACAO_TRIBUTARIA", QString(), c)
        .toString();
  };
  const QString antes = tipo(Anterior), depois = tipo(Nova);
  // Going from type 2 to type 1 sets the print flag to 1 and opens the fields, or to 0 when
  // Bloqueia is true, which erases them. Going from 1 to another type keeps the flag and reapplies
  // it; a change between two types other than 1 does nothing.
  if (antes != "1" && depois == "1") {
    if (Editando()) Item("IMPRIME_OBS_LIVROS")->SetAsInteger(Bloqueia ? 0 : 1);
    dbCheckImprimeObsLivrosClick();
  } else if (antes == "1" && depois != "1") {
    dbCheckImprimeObsLivrosClick();
  }
}

QVariant TF_Nota_Entrada_Detalhe_Item_Novo_Tela::PesquisaSituacaoICMS() {
  return nota_entrada::Pesquisa2("SELECT /*PRG #1757*/ Descricao \"Descrição\", Codigo_situacao_tributaria \"Código\"   "
                                 "FROM KOVRA_FIS.Situacao_Tributaria  ORDER BY Descricao ",
                                 {}, 2, 1, 1);
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::b_cst_obsicmsClick() {
  if (DBEditCSTOBS->CanFocus()) DBEditCSTOBS->SetFocus();
  const QVariant codigo = PesquisaSituacaoICMS();
  if (codigo.isNull() || !Editando()) return;
  Item("IMPRIME_OBS_CST_ICMS_NOTA")->SetValue(codigo);
  // Storing the code from here does not make the user leave the edit, so the exit routine is
  // called directly to fetch the description.
  DBEditCSTOBSExit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::DBEditCSTOBSExit() {
  if (!Editando()) return;
  const QString codigo = Item("IMPRIME_OBS_CST_ICMS_NOTA")->AsString().trimmed();
  // The old description is cleared before Abort, because nothing after the exception runs.
  if (codigo.isEmpty()) {
    Item("DESC_CST_OBS_ICMS")->Clear();
    Abort();
  }
  Item("DESC_CST_OBS_ICMS")
      ->SetValue(RetornaCampo("KOVRA_FIS.SITUACAO_TRIBUTARIA", "DESCRICAO", "CODIGO_SITUACAO_TRIBUTARIA", QString(), codigo));
}
