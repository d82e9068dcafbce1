// The CT-e's TX2 text on the document manager: the main block, then its groups in the
// layout's order, each row through the shared row writer; and the checks made before a
// CT-e goes into a send.
#include "DBTables.h"
#include "SysUtils.h"
#include "U_HashCSRT.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"
#include "U_eDoc_CTeTX2.h"

#include <functional>
#include <memory>

namespace {

// The query comes back closed, with its SQL set and nothing bound: the caller binds the parameters
// and then opens or executes it. The unique_ptr owns it, so it is also released when a later step
// throws.
std::unique_ptr<TQuery> Consulta(const QString &sql) {
  auto q = std::make_unique<TQuery>();
  q->SetDatabaseName("Data_Base");
  q->SQL()->SetText(sql);
  return q;
}

// Builds SQL text, not a value: the database formats the column with two decimals and a dot, so
// 1234.5 becomes "1234.50" and 0.5 becomes "0.50". A null column stays null.
QString Valor(const QString &coluna) { return "to_char(" + coluna + ", 'FM9999999999990.00')"; }

// The CT-e's own row for the groups: its layout (2.00 for anything but 3.00 and 4.00).
const QString CTe = " kovra_fis.cte c";
// A null versao_modal also falls into the else and counts as 2.00. The expression refers to alias
// c, so a query using it must join CTe.
const QString Versao = "case c.versao_modal when '3.00' then '3.00' when '4.00' then '4.00' else '2.00' end";
// Starts with " and", so it can only follow an existing where condition. A null tipo_servico
// counts as 0 and passes, while a null tipo_cte fails the "not in" and drops the row.
const QString Doc = " and c.tipo_cte not in (1, 2) and nvl(c.tipo_servico, 0) not in (3, 4)";
const QString NormalOuSub = " and c.tipo_cte in (0, 3)";

// The SQL may have id_cte as its only parameter, because that is the only one bound when the
// groups run.
struct TGrupo {
  const char *nome;  // the group's name after "incluir" and "salvar"; an empty one picks by row
  QString sql;
};

// One query serves two groups, keeping the documents in id order. Each row fills one set of
// columns and leaves the other null: model 55 gives only chave_156, while model 1 gives mod_605
// "01" and the note's values. The null mod_605 is what later selects InfNFe instead of InfNF, so
// it must stay null for model 55.
QString SQLDocumentos() {
  return "select case when d.modelo <> '55' then lpad(d.modelo, 2, '0') end mod_605,"
         " case when d.modelo <> '55' then d.serie end serie_132, case when d.modelo <> '55' then d.numero end nDoc_133,"
         " case when d.modelo <> '55' then to_char(d.data_emissao, 'YYYY-MM-DD') end dEmi_134,"
         " case when d.modelo <> '55' then '0.00' end vBC_135, case when d.modelo <> '55' then '0.00' end vICMS_136,"
         " case when d.modelo <> '55' then '0.00' end vBCST_137, case when d.modelo <> '55' then '0.00' end vST_138,"
         " case when d.modelo <> '55' then " + Valor("d.valor_total") + " end vProd_139,"
         " case when d.modelo <> '55' then " + Valor("d.valor_total") + " end vNF_140,"
         " case when d.modelo <> '55' then d.cfop end nCFOP_141,"
         " case when d.modelo = '55' then d.chave_acesso end chave_156, cast(null as varchar) pin_157, 0"
         " from kovra_fis.cte_documento d join" + CTe + " on c.id_cte = d.id_cte"
         " where c.id_cte = :id_cte and lpad(d.modelo, 2, '0') in ('01', '04', '55')" + Doc + " order by d.id_cte_documento";
}

// The first four vehicles as the database returns them, the towing unit first; up to 3.00
// as vehicle groups, from then on as plate observations.
QString SQLVeiculos() {
  // The limit of four is applied in the inner query by id, before the outer sort, so a fifth
  // vehicle is left out wherever it would have sorted. The version decides which columns are
  // filled, and a filled xCampo_89 makes the writer turn the row into an ObsCont group.
  return "select case when x.versao = '2.00' then x.placa end placa_334,"
         " case when x.versao = '2.00' then x.tpveic end tpVeic_339,"
         " case when x.versao = '2.00' then nvl(x.tipo_rodado, '00') end tpRod_340,"
         " case when x.versao = '2.00' then '00' end tpCar_341,"
         " case when x.versao <> '2.00' then 'PLACA' end xCampo_89, case when x.versao <> '2.00' then x.placa end xTexto_90,"
         " x.id_cte_veiculo from (select v.*, " + Versao + " versao,"
         " case when nvl(v.tipo_rodado, '00') = '00' then '1' else '0' end tpveic"
         " from kovra_fis.cte_veiculo v join" + CTe + " on c.id_cte = v.id_cte where c.id_cte = :id_cte" + NormalOuSub +
         " order by v.id_cte_veiculo limit 4) x order by x.tpveic desc, x.id_cte_veiculo";
}

// Splits its columns by version in the same way as the vehicles, but without a row limit. The CPF
// is reduced to digits and padded on the left, so 1234567890 becomes 01234567890.
QString SQLMotoristas() {
  return "select case when x.versao = '2.00' then x.nome end xNome_354,"
         " case when x.versao = '2.00' then lpad(kovra.so_numero(x.cpf), 11, '0') end CPF_355,"
         " case when x.versao <> '2.00' then 'MOTORISTA' end xCampo_89, case when x.versao <> '2.00' then x.nome end xTexto_90,"
         " x.id_cte_motorista from (select m.*, " + Versao + " versao from kovra_fis.cte_motorista m join" + CTe +
         " on c.id_cte = m.id_cte where c.id_cte = :id_cte" + NormalOuSub + ") x order by x.id_cte_motorista";
}

// The order of this list is the order of the groups in the text. The conditions differ on purpose
// between entries: InfOutros and Comp exclude only type 1, while infQ and seg require type 0 or 3,
// and seg also requires version 2.00.
std::vector<TGrupo> GruposAntes() {
  return {
      {"", SQLDocumentos()},
      {"InfOutros", "select lpad(d.modelo, 2, '0') tpDoc_159, case when d.modelo = '99' then 'Outros' end descOutros_160,"
                    " d.numero nDoc_161, to_char(d.data_emissao, 'YYYY-MM-DD') dEmi_162, " + Valor("d.valor_total") +
                        " vDocFisc_163, cast(null as varchar) dPrev_801, 0 from kovra_fis.cte_documento d join" + CTe +
                        " on c.id_cte = d.id_cte where c.id_cte = :id_cte and lpad(d.modelo, 2, '0') in ('00', '10', '99')"
                        " and c.tipo_cte <> 1 and nvl(c.tipo_servico, 0) not in (3, 4) order by d.id_cte_documento"},
      {"Comp", "select substr(m.descricao, 1, 15) xNome_231, " + Valor("k.valor") + " vComp_232, 0"
               " from kovra_fis.cte_componente k join" + CTe + " on c.id_cte = k.id_cte"
               " left join kovra_mat.material m on m.codigo_material = k.codigo_material"
               " where c.id_cte = :id_cte and c.tipo_cte <> 1 order by k.id_cte_componente"},
      {"infQ", "select k.unidade cUnid_274, nvl(t.tipo_medida, k.tipo_medida) tpMed_275,"
               " to_char(k.quantidade, 'FM999999999990.0000') qCarga_276, 0 from kovra_fis.cte_carga k join" + CTe +
               " on c.id_cte = k.id_cte left join kovra_fis.v_cte_tipo_medida t on t.unidade = k.unidade"
               " where c.id_cte = :id_cte" + NormalOuSub + " order by k.id_cte_carga"},
      {"seg", "select to_char(s.responsavel_seguro) respSeg_299, g.nome xSeg_300, s.numero_apolice nApol_301,"
              " case when c.tipo_cte = 0 then s.numero_averbacao end nAver_302,"
              " case when s.valor_carga <> 0 then " + Valor("s.valor_carga") + " end vCarga_675, 0"
              " from kovra_fis.cte_seguro s join" + CTe + " on c.id_cte = s.id_cte"
              " left join kovra_fis.seguradora g on g.id_seguradora = s.id_seguradora"
              " where c.id_cte = :id_cte" + NormalOuSub + " and " + Versao + " = '2.00' order by s.id_cte_seguro"},
  };
}

// Kept apart from the first list because the complement groups are written between the two.
std::vector<TGrupo> GruposDepois() {
  return {
      {"valePed", "select left(kovra.so_numero(p.cnpj_fornecedor), 14) CNPJForn_1002, p.numero_comprovante nCompra_1003,"
                  " left(kovra.so_numero(p.cnpj_pagamento), 14) CNPJPg_1004, 0 from kovra_fis.cte_vale_pedagio p join" +
                      CTe + " on c.id_cte = p.id_cte where c.id_cte = :id_cte" + NormalOuSub + " and " + Versao +
                      " = '2.00' order by p.id_cte_vale_pedagio"},
      {"veic", SQLVeiculos()},
      {"moto", SQLMotoristas()},
  };
}

// From 4.00 on the CT-e's own complemented key is one more group with a null key.
const char *const SQLComplemento =
    "select k.chave_acesso chave_467, cast(null as varchar) chCTE_1414, k.id_cte_complemento"
    " from kovra_fis.cte_complemento k join kovra_fis.cte c on c.id_cte = k.id_cte where c.id_cte = :id_cte and c.tipo_cte = 1"
    " union all select null, c.chave_acesso_complemento, null from kovra_fis.cte c"
    " where c.id_cte = :id_cte and c.tipo_cte = 1 and substr(c.versao_modal, 1, 1) >= '4' order by 3 nulls last";
// Its parameter is the complement's id rather than id_cte, so it cannot go in the group lists; it
// is opened once for each complement row that has an id.
const char *const SQLComplementoComponentes =
    "select m.descricao xNome_471, to_char(k.valor, 'FM9999999999990.00') vComp_472, 0"
    " from kovra_fis.cte_complemento_componente k left join kovra_mat.material m on m.codigo_material = k.codigo_material"
    " where k.id_cte_complemento = :id_cte_complemento";

}  // namespace

// On return cte.CTe holds the lines and cte.chave_acesso the key taken from the main block. A
// missing key throws before any line is written.
void TF_eDoc::gerarCTe(TCTe &cte) {
  // Parameters that are already open are used as they are; otherwise they are opened for the
  // CT-e's company. This has to come before the hash setting is read below.
  if (!Q_Parametros->Active()) {
    auto e = Consulta("select codigo_empresa from kovra_fis.cte where id_cte = :id_cte");
    e->ParamByName("id_cte")->SetAsFloat(cte.id_cte);
    e->Open();
    abreParametros(e->FieldByName("codigo_empresa")->AsFloat());
  }
  // Created on first use with the form as owner, then reused for later CT-es with only the
  // parameters changing.
  if (!Q_TagsCTe) {
    Q_TagsCTe = new TQuery(this);
    Q_TagsCTe->SetDatabaseName("Data_Base");
    Q_TagsCTe->SQL()->SetText(SQLCabecalhoTX2CTe());
  }
  // The technician's hash is of the CT-e's own key, read before the text.
  QString hash;
  // With the setting off, the hash stays empty and is still bound below. The key already in cte
  // takes precedence over the stored one, but the company always comes from the table.
  if (Q_Parametros->FieldByName("envia_hash_resp_tecnico")->AsInteger() == 1) {
    QString chave = cte.chave_acesso;
    auto c = Consulta("select codigo_empresa, chave_acesso from kovra_fis.cte where id_cte = :id_cte");
    c->ParamByName("id_cte")->SetAsFloat(cte.id_cte);
    c->Open();
    if (chave.isEmpty()) chave = c->FieldByName("chave_acesso")->AsString();
    hash = HashCSRT(c->FieldByName("codigo_empresa")->AsFloat(), chave);
  }
  Q_TagsCTe->Close();
  Q_TagsCTe->ParamByName("id_cte")->SetAsFloat(cte.id_cte);
  Q_TagsCTe->ParamByName("tipo_ambiente")->SetAsInteger(letraAmbiente() == "P" ? 1 : 2);
  Q_TagsCTe->ParamByName("hashCSRT")->SetAsString(hash);
  Q_TagsCTe->Open();
  // The query outlives this call, so the guard closes it on every way out, including the exception
  // for a missing key.
  struct Fecha {
    TQuery *q;
    ~Fecha() { q->Close(); }
  } fecha{Q_TagsCTe};
  // Skips the three-character prefix of id_3 and takes the 44 characters of the key; "4 - 1" turns
  // the one-based position 4 into Qt's zero-based 3. This replaces the caller's key even when the
  // check below then throws.
  cte.chave_acesso = Q_TagsCTe->FieldByName("id_3")->AsString().mid(4 - 1, 44);
  if (Q_TagsCTe->IsEmpty() || cte.chave_acesso.trimmed().isEmpty())
    throw Exception("Atenção! A Chave de acesso não foi gerada corretamente!");
  // The main block is closed with salvarCTe before any group starts, so the groups follow it
  // instead of being nested in it.
  QStringList tx2{"incluirCTe"};
  adicionarTagsTX2(tx2, Q_TagsCTe);
  tx2 << "salvarCTe";
  // Expects an open query and writes one incluir/salvar pair per row; an empty query writes
  // nothing. The callback runs after the row's salvar line, so dependent groups come right after
  // their parent.
  const auto grupo = [&](const QString &nome, TQuery &q, const std::function<void()> &depois) {
    for (q.First(); !q.Eof(); q.Next()) {
      // A fresh copy for each row, since rows of the same query can end up under different group
      // names.
      QString n = nome;
      if (n.isEmpty()) n = q.FieldByName("mod_605")->IsNull() ? "InfNFe" : "InfNF";
      else if ((n == "veic" || n == "moto") && !q.FieldByName("xCampo_89")->IsNull()) n = "ObsCont";
      tx2 << "incluir" + n;
      adicionarTagsTX2(tx2, &q);
      tx2 << "salvar" + n;
      if (depois) depois();
    }
    // Closing here lets the complement components be bound to the next id and opened again.
    q.Close();
  };
  const auto grupos = [&](const std::vector<TGrupo> &lista) {
    for (const TGrupo &g : lista) {
      auto q = Consulta(g.sql);
      q->ParamByName("id_cte")->SetAsFloat(cte.id_cte);
      q->Open();
      grupo(g.nome, *q, nullptr);
    }
  };
  grupos(GruposAntes());
  auto comp = Consulta(SQLComplemento);
  comp->ParamByName("id_cte")->SetAsFloat(cte.id_cte);
  comp->Open();
  auto componentes = Consulta(SQLComplementoComponentes);
  grupo("infCTeComp", *comp, [&] {
    // The row that carries only chCTE_1414 has a null id, which reads as 0, so it gets no
    // components.
    const double id = comp->FieldByName("id_cte_complemento")->AsFloat();
    if (id <= 0) return;
    componentes->ParamByName("id_cte_complemento")->SetAsFloat(id);
    componentes->Open();
    grupo("compComp", *componentes, nullptr);
  });
  grupos(GruposDepois());
  emailDestinatariosCTe(tx2, cte.id_cte);
  // Must be set before the call below, which stores cte.CTe.
  cte.CTe = tx2;
  gravarTX2CTe(cte);
}

void TF_eDoc::gravarTX2CTe(const TCTe &cte) {
  try {
    auto q = Consulta("update kovra_fis.cte set arquivo_tx2 = :tx2 where id_cte = :id_cte");
    q->ParamByName("tx2")->SetAsString(cte.CTe.join("\r\n"));
    q->ParamByName("id_cte")->SetAsFloat(cte.id_cte);
    q->ExecSQL();
  } catch (const EAbort &) {
    // An abort still reaches the caller. This handler has to stay ahead of the general one, which
    // swallows what it catches.
    throw;
  } catch (const std::exception &) {
    // The stored copy is only for reference: the send goes on without it.
  }
}

void TF_eDoc::emailDestinatariosCTe(QStringList &lista, double idCte) {
  // The tipo_mail condition sits in the join, not in the where: an entity without such an address
  // still returns one row, which supplies the id and name for the log message.
  auto q = Consulta("select v.id_entidade_email, v.tomador_nome, e.email from kovra_fis.v_cte v"
                    " left join kovra_ven.entidade_email e on e.id_entidade = v.id_entidade_email and e.tipo_mail = 'FA'"
                    " where v.id_cte = :id_cte order by e.email");
  q->ParamByName("id_cte")->SetAsFloat(idCte);
  q->Open();
  QStringList emails;
  for (; !q->Eof(); q->Next())
    if (!q->FieldByName("email")->AsString().trimmed().isEmpty()) emails << q->FieldByName("email")->AsString().trimmed();
  if (emails.isEmpty() && !q->IsEmpty()) {
    // The loop left the query at its end, so it goes back to the row that names the entity.
    q->First();
    exibirLog("Não existe email cadastrado para a entidade " + q->FieldByName("id_entidade_email")->AsString() + " - " +
                  q->FieldByName("tomador_nome")->AsString(),
              clRed);
  }
  // Written even without addresses, as "emaildestinatario=" with nothing after it; several
  // addresses are separated by commas.
  lista << "emaildestinatario=" + emails.join(",");
}

bool TF_eDoc::validarTagsCTe(const QString &numero, double idCte) {
  bool valido = true;
  // Logs and marks the CT-e invalid without stopping, so one pass reports all the problems found.
  const auto erro = [&](const QString &texto) {
    exibirLog("CTe " + numero + ": " + texto, clRed);
    valido = false;
  };
  auto c = Consulta("select c.tipo_cte, c.icms_cst, nvl(c.icms_simples_nacional, 0) sn, c.icms_base, c.icms_aliquota,"
                    " c.icms_valor, (select count(*) from kovra_fis.cte_veiculo v where v.id_cte = c.id_cte) veiculos,"
                    " (select count(*) from kovra_fis.cte_veiculo v where v.id_cte = c.id_cte"
                    "   and nvl(trim(v.placa), '') = '') sem_placa from kovra_fis.cte c where c.id_cte = :id_cte");
  c->ParamByName("id_cte")->SetAsFloat(idCte);
  c->Open();
  if (c->IsEmpty()) {
    erro("não encontrado");
    return false;
  }
  const int tipo = c->FieldByName("tipo_cte")->AsInteger();
  // Types 0 and 3 are the ones whose vehicles are written to the text. A CT-e with no vehicles
  // passes, as the count is then zero.
  if ((tipo == 0 || tipo == 3) && c->FieldByName("sem_placa")->AsInteger() > 0) erro("Veículo sem placa informada!");
  // With icms_simples_nacional equal to 1, neither the CST nor its values are checked; null counts
  // as 0 and is checked.
  if (c->FieldByName("sn")->AsInteger() != 1) {
    const QString cst = c->FieldByName("icms_cst")->AsString().trimmed();
    static const QStringList Validos{"00", "20", "40", "41", "45", "51", "60", "90"};
    // Only null values are refused, so a zero base or rate passes. CST 20 with a null rate fails,
    // while CST 40 passes with all three null.
    if (!Validos.contains(cst)) erro("CST do ICMS \"" + cst + "\" inválido!");
    else if ((cst == "00" || cst == "20" || cst == "90") &&
             (c->FieldByName("icms_base")->IsNull() || c->FieldByName("icms_aliquota")->IsNull() ||
              c->FieldByName("icms_valor")->IsNull()))
      erro("Base, alíquota e valor do ICMS devem ser informados para o CST " + cst + "!");
  }
  return valido;
}
