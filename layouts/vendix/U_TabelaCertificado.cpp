/*
 * Prints a table of cells on one printer: ImprimeTabela walks the cells in order, TextoDa settles
 * the text of each from its edit, its fixed text, the current row of Q_Relatorio or a value passed
 * in, and Texto formats and cuts it. An empty optional travels up from CampoOuValor and makes the
 * loop skip the cell, prefix included; an empty string still goes to the printer.
 */
#include "U_TabelaCertificado.h"

#include "U_ContextoImpressao.h"
#include "U_Utils.h"

#include <DBTables.h>
#include <StdCtrls.h>
#include <SysUtils.h>

#include <optional>

namespace LayoutsVendix {
namespace {

std::optional<QVariant> CampoOuValor(TContextoCertificado &F, const TCelula &C, const TValores &Valores) {
  const QString nome = QString::fromLatin1(C.nome);
  if (nome.startsWith('@')) {
    const auto v = Valores.constFind(nome);
    // A key that is absent and a key holding an invalid QVariant count the same; an "@" name is
    // not looked up in Q_Relatorio.
    if (v == Valores.constEnd() || !v->isValid()) return std::nullopt;
    return *v;
  }
  return F.Q_Relatorio->FieldByName(nome)->Value();
}

QString Texto(const TCelula &C, const QVariant &Valor) {
  QString texto = *C.formato && Valor.canConvert<double>() && !Valor.isNull() ? FormatFloat(C.formato, Valor.toDouble())
                                                                              : Valor.toString();
  // The cut comes after the mask, so it counts formatted characters: "1234.50" cut at 5 leaves
  // "1234.".
  if (C.corte > 0) texto = texto.left(C.corte);
  return texto;
}

std::optional<QString> TextoDa(TContextoCertificado &F, const TCelula &C, const TValores &Valores) {
  const QString edit = C.edit ? (F.*C.edit)->Text() : QString();
  switch (C.origem) {
    case orTexto: return QString::fromUtf8(C.nome);
    case orEdit: return Texto(C, edit);
    case orEditOu:
      if (!edit.isEmpty()) return Texto(C, edit);
      break;
    case orEditAparadoOu:
      if (!Trim(edit).isEmpty()) return Texto(C, edit);
      break;
    case orDivisao:
      if (F.CheckBox2->Checked()) return Texto(C, edit);
      break;
    case orDivisaoPreenchida:
      if (F.CheckBox2->Checked() && !edit.isEmpty()) return Texto(C, edit);
      break;
    case orDiversos:
      if (!edit.isEmpty()) return Texto(C, edit);
      if (F.ImprimeDiversos) return QString("DIVERSOS");
      break;
    case orCampo: break;
  }
  const std::optional<QVariant> valor = CampoOuValor(F, C, Valores);
  if (!valor) return std::nullopt;
  return Texto(C, *valor);
}

}  // namespace

void ImprimeTabela(TContextoCertificado &F, const TTabela &Tabela, const TValores &Valores, int LinhaBase,
                   TRDprint *Impressora) {
  TRDprint *p = Impressora ? Impressora : F.RDprint1;
  for (const TCelula &c : Tabela) {
    std::optional<QString> texto = TextoDa(F, c, Valores);
    if (!texto) continue;
    // Padding comes before the prefix, so the prefix is not counted in largura.
    if (c.largura > 0) *texto = AlinhaDireita(*texto, c.largura);
    const int linha = c.linha + (c.relativa ? LinhaBase : 0), coluna = c.coluna + (c.somaCol ? F.Col : 0);
    const QString impresso = QString::fromUtf8(c.prefixo) + *texto;
    if (c.fontePadrao) p->Imp(linha, coluna, impresso);
    else p->ImpF(linha, coluna, impresso, c.fonte);
  }
}

}  // namespace LayoutsVendix
