/*
 * Finds the tax rule that applies to an incoming item by asking one rule table for several degrees
 * of precision in a single query. Each tax has a TConsultaRegra that describes its table;
 * TextoDaConsulta turns it into SQL and Busca runs it and copies the row into a list. The three
 * public lookups differ only in the description and the parameters they hand to Busca. Callers
 * read the list by position, so the column order here and the position enums in the header must
 * change together. The start of automatic taxes is read apart, from the configuration.
 */
#include "U_RegraImpostoEntrada.h"

#include "U_KOVRA.h"

#include <DBTables.h>
#include <SysUtils.h>

#include <QDate>
#include <QStringList>

#include <initializer_list>

namespace {

// The configuration's start of automatic entry taxes as stored; no row: null.
QVariant InicioImpostoEntradaAutomatico() {
  auto c = NovaConsulta("SELECT INICIO_IMPOSTO_ENTRADA_AUTO FROM KOVRA.CONFIG_KOVRA");
  c->Open();
  return c->IsEmpty() ? QVariant() : c->FieldByName("INICIO_IMPOSTO_ENTRADA_AUTO")->Value();
}

// Both limits compare whole days, so the time of the entry does not matter: an entry at 14:30 on
// the rule's last day still falls under it. A null limit leaves that side open.
const char *const ValidadeInicio =
    "(trunc(:Data_entrada) >= trunc(nvl(data_inicial, sysdate)) or (data_inicial is null))";
const char *const ValidadeFim = "(trunc(:Data_entrada) <= trunc(nvl(data_final, sysdate))  or (data_final is null))";

// One lookup: the table, its columns in result order (an expression carries its result
// name after a blank), what every variant asks, and each priority's own conditions.
struct TConsultaRegra {
  // The texts are pasted into the SQL as they stand, so only constants belong here; values travel
  // as parameters.
  const char *Tabela;
  std::initializer_list<const char *> Colunas;
  const char *Comum;
  // Most specific first: the place in this list becomes the priority number, starting at 1.
  std::initializer_list<const char *> Prioridades;
};

// The outer select can only use the names the inner one gives its columns. "motivo_reducao_ad_rem
// MOTREDADREM" yields MOTREDADREM, and a CASE expression yields the word after its last blank; a
// plain column, without a blank, is returned whole.
QString ResultadoDaColuna(const QString &Coluna) {
  const int espaco = Coluna.lastIndexOf(' ');
  return espaco < 0 ? Coluna : Coluna.mid(espaco + 1);
}

// The variants joined, ordered by priority, the first row taken.
QString TextoDaConsulta(const TConsultaRegra &c) {
  QStringList colunas, resultados, variantes;
  for (const char *coluna : c.Colunas) {
    colunas << coluna;
    resultados << ResultadoDaColuna(coluna);
  }
  int prioridade = 0;
  // One select per priority, numbered as it is added. A rule may satisfy several variants and come
  // back more than once through the union all; the ordering makes its lowest number count.
  for (const char *condicao : c.Prioridades)
    variantes << QString("  select %1, %2 prioridade\n    from %3\n   where %4\n     and %5\n     and %6\n     and %7")
                     .arg(colunas.join(", "))
                     .arg(++prioridade)
                     .arg(c.Tabela, c.Comum, condicao, ValidadeInicio, ValidadeFim);
  // Oracle numbers rows before it sorts them within one select, so the ordering sits in the inner
  // query and rownum outside; on one level an arbitrary row could win. The outer list leaves
  // prioridade out, which keeps the result to the table's columns alone.
  return QString("select %1 from (\n%2\n  order by prioridade ) regra where rownum <= 1")
      .arg(resultados.join(", "), variantes.join("\n  union all\n"));
}

// Category and both states must always match. Establishment nature, regime and classification may
// each be left null or 0 in a rule to make it general, and the eight variants are the combinations
// of the three. A rule with only the nature filled in has priority 5 and gives way to one with
// nature and classification, priority 3. The columns are in TPosicaoRegraICMS order, from 0 to 31:
// insert one in the middle and every later position shifts.
const TConsultaRegra RegraICMS{
    "kovra_fis.parametro_imp_ent_icms",
    {"id_parametro_imp_ent_icms", "sequencial_categoria_entrada", "uf_origem", "uf_destino", "natureza_estabelecimento",
     "enquadramento_estabelecimento", "data_inicial", "data_final", "codigo_natureza_operacao",
     "codigo_situacao_tributaria", "aliquota", "aliquota_reducao", "perc_st_interno", "perc_st_mva", "perc_st_reducao",
     "aliquota_diferimento", "usuario_criacao", "data_criacao", "usuario_alteracao", "data_alteracao",
     "id_classificacao_fiscal", "aliquota_diferencial", "credita_icms", "credita_icms_st",
     "credita_diferencial_aliquota", "formato_icms_st_retido", "aliquota_origem", "aliquota_icms_interno",
     "motivo_reducao_ad_rem MOTREDADREM",
     "case when codigo_situacao_tributaria = '015' then aliquota else 0 end ADREMICMSRETEN",
     "aliquota_ad_rem_icms_ret_ant ADREMICMSRET", "aliquota_destino PERCENTUAL_DESTINO"},
    "sequencial_categoria_entrada = :sequencial_categoria_entrada and uf_origem = :uf_origem and uf_destino = :uf_destino",
    {"natureza_estabelecimento = :natureza_estabelecimento and enquadramento_estabelecimento = "
     ":enquadramento_estabelecimento and id_classificacao_fiscal = :id_classificacao_fiscal",
     "natureza_estabelecimento = :natureza_estabelecimento and enquadramento_estabelecimento = "
     ":enquadramento_estabelecimento and nvl(id_classificacao_fiscal,0) = 0",
     "natureza_estabelecimento = :natureza_estabelecimento and nvl(enquadramento_estabelecimento,0) = 0 and "
     "id_classificacao_fiscal = :id_classificacao_fiscal",
     "nvl(natureza_estabelecimento,0) = 0 and enquadramento_estabelecimento = :enquadramento_estabelecimento and "
     "id_classificacao_fiscal = :id_classificacao_fiscal",
     "natureza_estabelecimento = :natureza_estabelecimento and nvl(enquadramento_estabelecimento,0) = 0 and "
     "nvl(id_classificacao_fiscal,0) = 0",
     "nvl(natureza_estabelecimento,0) = 0 and nvl(enquadramento_estabelecimento,0) = 0 and "
     "id_classificacao_fiscal = :id_classificacao_fiscal",
     "nvl(natureza_estabelecimento,0) = 0 and enquadramento_estabelecimento = :enquadramento_estabelecimento and "
     "nvl(id_classificacao_fiscal,0) = 0",
     "nvl(natureza_estabelecimento,0) = 0 and nvl(enquadramento_estabelecimento,0) = 0 and "
     "nvl(id_classificacao_fiscal,0) = 0"}};

// Only the category is common to all variants. The supplier's own rule for the classification
// comes first, then a rule for the classification whatever its entity, then one without
// classification. The second variant also matches the first one's rows, which still win by their
// lower number.
const TConsultaRegra RegraIPI{
    "kovra_fis.parametro_imp_ent_ipi",
    {"id_parametro_imp_ent_ipi", "sequencial_categoria_entrada", "id_entidade", "data_inicial", "data_final",
     "codigo_situacao_tributaria", "aliquota", "usuario_criacao", "data_criacao", "usuario_alteracao", "data_alteracao",
     "id_classificacao_fiscal", "credita_ipi", "debita_ipi"},
    "sequencial_categoria_entrada = :sequencial_categoria_entrada",
    {"id_classificacao_fiscal = :id_classificacao_fiscal and id_entidade = :id_entidade",
     // rules of every entity, not only the generic ones
     "id_classificacao_fiscal = :id_classificacao_fiscal", "nvl(id_classificacao_fiscal,0) = 0"}};

// The regime goes through nvl on both sides in the first two variants, so null and 0 count as the
// same. Regime outweighs entity: for supplier 50 under regime 2, a rule for regime 2 without
// entity (priority 2) beats a rule for entity 50 without regime (priority 3). The last two
// variants look at the classification alone.
const TConsultaRegra RegraPisCofins{
    "kovra_fis.parametro_imp_ent_piscofins",
    {"id_parametro_imp_ent_piscofins", "sequencial_categoria_entrada", "enquadramento_estabelecimento", "id_entidade",
     "data_inicial", "data_final", "codigo_base_credito", "codigo_tipo_credito", "codigo_situacao_tributaria",
     "aliquota_pis", "aliquota_cofins", "credito_presumido", "usuario_criacao", "data_criacao", "usuario_alteracao",
     "data_alteracao", "id_classificacao_fiscal", "credita_pis", "credita_cofins"},
    "sequencial_categoria_entrada = :sequencial_categoria_entrada",
    {"id_classificacao_fiscal = :id_classificacao_fiscal and nvl(enquadramento_estabelecimento,0) = "
     "nvl(:enquadramento_estabelecimento,0) and nvl(id_entidade,0) = :id_entidade",
     "id_classificacao_fiscal = :id_classificacao_fiscal and nvl(enquadramento_estabelecimento,0) = "
     "nvl(:enquadramento_estabelecimento,0) and nvl(id_entidade,0) = 0",
     "id_classificacao_fiscal = :id_classificacao_fiscal and nvl(enquadramento_estabelecimento,0) = 0 and "
     "id_entidade = :id_entidade",
     "id_classificacao_fiscal = :id_classificacao_fiscal", "nvl(id_classificacao_fiscal,0) = 0"}};

// The first row of the lookup, every column in its place; no row: the one 0. A failure names
// the table, so that a broken connection never passes for a missing rule.
TRetornaRegra Busca(const TConsultaRegra &Consulta, TParametrosConsulta Parametros, const QDateTime &DataEntrada) {
  try {
    auto q = NovaConsulta(TextoDaConsulta(Consulta), Parametros);
    // Every variant uses this parameter through the validity conditions, so it is set here once
    // for all three taxes and the callers' lists leave it out.
    q->ParamByName("Data_entrada")->SetAsDateTime(DataEntrada);
    q->Open();
    if (q->IsEmpty()) return {0};
    TRetornaRegra regra;
    // Copied by position, nulls included, so that an empty column does not move the ones after it.
    for (int i = 0; i < q->FieldCount(); ++i) regra << q->Fields(i)->Value();
    return regra;
  } catch (const EAbort &) {
    // A silent abort goes on unchanged; the general handler below would turn it into an error
    // message.
    throw;
  } catch (const std::exception &e) {
    // The library's own exceptions carry their text in Message; any other standard exception only
    // has what().
    const auto *erro = dynamic_cast<const Exception *>(&e);
    throw Exception(QString("Erro ao consultar as regras de impostos de entrada em %1: %2")
                        .arg(QString(Consulta.Tabela).toUpper(), erro ? erro->Message() : QString(e.what())));
  }
}

}  // namespace

bool VerificaImpostoEntradaAutomatico() {
  const QVariant inicio = InicioImpostoEntradaAutomatico();
  // Any text that is not blank counts as a start, even one RetornaInicioImpostoEntradaAutomatico
  // cannot read as a date and answers with null.
  return !inicio.isNull() && !inicio.toString().trimmed().isEmpty();
}

QVariant RetornaInicioImpostoEntradaAutomatico() {
  const QVariant inicio = InicioImpostoEntradaAutomatico();
  // A date column needs no parsing and just loses its time. Stored text is tried against each
  // format in turn; with "MM/yyyy" Qt fills in day 1, so "03/2024" becomes 1 March 2024.
  if (inicio.typeId() == QMetaType::QDate || inicio.typeId() == QMetaType::QDateTime) return inicio.toDate();
  const QString texto = inicio.toString().trimmed();
  for (const char *formato : {"dd/MM/yyyy", "yyyy-MM-dd", "MM/yyyy"})
    if (const QDate d = QDate::fromString(texto, formato); d.isValid()) return d;
  return {};
}

TRetornaRegra BuscaRegraImpostoEntradaICMS(double Categoria, const QString &UfOrigem, const QString &UfDestino,
                                           double NaturezaEstabelecimento, double EnquadramentoEstabelecimento,
                                           double IdClassificacaoFiscal, const QDateTime &DataEntrada) {
  // The names must match the placeholders in RegraICMS.
  return Busca(RegraICMS,
               {{"sequencial_categoria_entrada", Categoria},
                {"uf_origem", UfOrigem},
                {"uf_destino", UfDestino},
                {"natureza_estabelecimento", NaturezaEstabelecimento},
                {"enquadramento_estabelecimento", EnquadramentoEstabelecimento},
                {"id_classificacao_fiscal", IdClassificacaoFiscal}},
               DataEntrada);
}

TRetornaRegra BuscaRegraImpostoEntradaIPI(double Categoria, double IdClassificacaoFiscal, double IdEntidade,
                                          const QDateTime &DataEntrada) {
  return Busca(RegraIPI,
               {{"sequencial_categoria_entrada", Categoria},
                {"id_classificacao_fiscal", IdClassificacaoFiscal},
                {"id_entidade", IdEntidade}},
               DataEntrada);
}

// All four numbers are doubles and classification comes before regime, the reverse of the ICMS
// lookup, so swapped arguments would still compile.
TRetornaRegra BuscaRegraImpostoEntradaPisCofins(double Categoria, double IdClassificacaoFiscal,
                                                double EnquadramentoEstabelecimento, double IdEntidade,
                                                const QDateTime &DataEntrada) {
  return Busca(RegraPisCofins,
               {{"sequencial_categoria_entrada", Categoria},
                {"id_classificacao_fiscal", IdClassificacaoFiscal},
                {"enquadramento_estabelecimento", EnquadramentoEstabelecimento},
                {"id_entidade", IdEntidade}},
               DataEntrada);
}

bool RegraEncontrada(const TRetornaRegra &Regra) {
  // The emptiness test comes first because first() needs an element. The single 0 of a failed
  // lookup gives false.
  return !Regra.isEmpty() && Regra.first().toDouble() > 0;
}
