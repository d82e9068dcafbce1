#include "U_NotasFiscaisItemCalculo.h"

#include "U_KOVRA.h"
#include "U_NotasFiscaisDetalhe.h"
#include "U_Nota_Avulsa_Detalhe_Item_Calculo.h"

#include <SysUtils.h>

#include <cmath>

TSituacaoIcms LeSituacaoIcms(const QString &Situacao) {
  auto s = NovaConsulta("SELECT NVL(codigo_tipo_tributacao, 0) T, NVL(diferimento, 0) D, NVL(codigo_tipo_reducao, 0) R,"
                        " NVL(substituicao_tributaria, 0) S FROM KOVRA_FIS.situacao_tributaria"
                        " WHERE codigo_situacao_tributaria = :s");
  s->ParamByName("s")->SetAsString(Situacao.trimmed());
  s->Open();
  TSituacaoIcms r;
  if (s->IsEmpty()) return r;
  r.tipoTributacao = s->FieldByName("T")->AsInteger();
  r.diferimento = s->FieldByName("D")->AsInteger();
  r.tipoReducao = s->FieldByName("R")->AsInteger();
  r.substituicao = s->FieldByName("S")->AsInteger();
  return r;
}

int TipoTributacaoPisCofins(const QString &Situacao) {
  auto p = NovaConsulta("SELECT NVL(codigo_tipo_tributacao, 0) T FROM KOVRA_FIS.situacao_tributaria_pis_cofins"
                        " WHERE codigo_situacao_pis_cofins = :s");
  p->ParamByName("s")->SetAsString(Situacao.trimmed());
  p->Open();
  return p->IsEmpty() ? 0 : p->FieldByName("T")->AsInteger();
}

double ValorIcmsItem(double Aliquota, double Base, double Diferido) {
  return (1 - Diferido / 100) * (Aliquota * Base / 100);
}

double ValorIcmsSt(double AliquotaSt, double BaseSt, double AliquotaIcms, double BaseIcms, double Anulacao,
                   bool &Valido) {
  Valido = AliquotaSt > 0;
  if (!Valido) return 0;
  return AliquotaSt / 100 * BaseSt - (AliquotaIcms / 100 * BaseIcms) * (1 - Anulacao / 100);
}

double ValorPisCofins(double Aliquota, double Base) { return Aliquota * Base / 100; }

QString RecusaTrocaSituacaoICMS(const QString &Original, const QString &Nova) {
  const bool era = SituacaoMonofasica(Original.trimmed()), e = SituacaoMonofasica(Nova.trimmed());
  if (era && !e)
    return "Não é possível gravar! A Situação Tributária de ICMS deste item é de Tributação Monofásica e não pode ser"
           " modificada para outra que não seja do mesmo tipo!";
  if (!era && e)
    return "Não é possível gravar! A Situação Tributária de ICMS deste item NÃO é de Tributação Monofásica e não pode"
           " ser modificada para uma que seja do tipo Monofásico. A alteração deve ser feita para uma situação"
           " tributária do mesmo tipo.";
  if (era && (Original.trimmed() == "015") != (Nova.trimmed() == "015"))
    return "Não é permitido alterar a situação Tributária do item quando ela reflete no Valor Total da Nota!.";
  return {};
}

bool OperacaoComDifal(const QString &Cfop) {
  const QString c = Cfop.trimmed();
  return c.startsWith('6') || c.startsWith('7');
}

double ValorTotalItemFaturado(bool PesoDeFrigorifico, double Quantidade, double Peso, double ValorUnitario,
                              double Desconto) {
  const double total = (PesoDeFrigorifico ? Peso : Quantidade) * ValorUnitario * (1 - Desconto / 100);
  return TF_NotasFiscaisDetalhe::ArredondaValores(total, 2);
}

QString RecusaPesagens(bool Unidade, double Linhas, double SomaPeso, double Quantidade) {
  QString total, quantidade;
  if (Unidade) {
    if (FormatFloat(",0", Linhas) == FormatFloat(",0", std::trunc(Quantidade))) return {};
    total = QString::number(Linhas, 'f', 0);
    quantidade = QString::number(Quantidade);
  } else {
    if (FormatFloat(",0.000", SomaPeso) == FormatFloat(",0.000", Quantidade)) return {};
    total = FormatFloat(",0.000", SomaPeso);
    quantidade = FormatFloat(",0.000", Quantidade);
  }
  return "O total de pesagens ( " + total + " ), não confere com a quantidade do item ( " + quantidade + " ) !";
}
