// The MDF-e side of the component manager: the TX2 text of a cargo manifest, its document
// block and groups, from the manifest view and its group tables.
#include "DBTables.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_eDoc_Nativo.h"
#include "U_eDoc_CopiaTX2.h"
#include "U_eDoc_DocumentosMDFe.h"
#include "U_eDoc_RodoviarioMDFe.h"
#include "spdNFe.h"

#include <functional>
#include <map>

namespace {

// Builds SQL text, not a value. The expression writes a number with two decimals, a point and no
// padding, so 1234.5 becomes "1234.50" and 0.5 becomes "0.50"; a null column stays null.
QString Valor(const QString &coluna) { return "to_char(" + coluna + ", 'FM9999999999990.00')"; }

// The spelling of nome matters beyond the tag itself: gerarTX2MDFe puts an all-capitals name
// between INCLUIR and SALVAR, and any other between incluir and salvar.
struct TGrupoMDFe {
  const char *nome;  // the group as the TX2 names it
  QString sql;       // its rows; the last column a key that is not written
};

// Groups 2 and 3, before the unloading towns.
std::vector<TGrupoMDFe> GruposCarregamento() {
  // The distinct folds a town entered twice into one group, and ordering by the first column sorts
  // the towns by their seven-digit code. The states of the route follow their key instead, not the
  // alphabet.
  return {
      {"infMunCarrega", "select distinct lpad(to_char(c.codigo_municipio_ibge), 7, '0') cMunCarrega_21,"
                        " substr(c.descricao, 1, 60) xMunCarrega_22, c.id_cidade"
                        " from kovra_fis.mdfe_local_carregamento l join kovra_fin.cidade c on c.id_cidade = l.id_cidade"
                        " where l.id_mdfe = :id_mdfe order by 1"},
      {"infPercurso", "select uf UFPer_24, id_mdfe_uf_percurso from kovra_fis.mdfe_uf_percurso"
                      " where id_mdfe = :id_mdfe order by id_mdfe_uf_percurso"},
  };
}

// The documents of one unloading town, by model.
std::vector<TGrupoMDFe> GruposDocumento() {
  // These run once per unloading town, with the manifest and that town's IBGE code as parameters.
  // The list order is the order in which they are written.
  return {{"infCTe", SQLInfCTeMDFe}, {"infCT", SQLInfCTMDFe}, {"infNFe", SQLInfNFeMDFe}, {"infNF", SQLInfNFMDFe}};
}

// Groups 5 to 11; the flags say which technical notes are in force.
std::vector<TGrupoMDFe> GruposRodoviario(bool nt2021001, bool nt2022001) {
  // The flag goes into the SQL as a literal, so a column of a note not in force reads "case when 0
  // = 1" and comes back null. The column itself stays, which keeps the shape of the result the
  // same either way.
  const QString nt1 = nt2021001 ? "1" : "0";
  // True when at least one CIOT row of the manifest has both its number and its CNPJ filled. The
  // contracting parties below are left out in that case, and also when the manifest has a toll
  // voucher row.
  const QString ciotCompleto = "exists (select 1 from kovra_fis.mdfe_ciot i where i.id_mdfe = :id_mdfe"
                               " and i.registro_ciot is not null and i.cnpj is not null)";
  return {
      {"lacres", SQLLacresMDFe},
      {"Rodo", SQLRodoMDFe(nt1)},
      {"INFCIOT", SQLCIOTMDFe},
      {"condutor", SQLCondutorMDFe},
      {"veicReboque", SQLReboquesMDFe()},
      {"disp", "select kovra.so_numero(cnpj_fornecedor) CNPJForn_rodo_25, kovra.so_numero(cnpj_pagador) CNPJPg_rodo_26,"
               " numero_compra nCompra_rodo_27, " + Valor("valor") + " vValePed_rodo_71,"
               " case when " + nt1 + " = 1 then tipo end tpValePed_rodo_212, id_mdfe_vale_pedagio"
               " from kovra_fis.mdfe_vale_pedagio where id_mdfe = :id_mdfe order by id_mdfe_vale_pedagio"},
      {"INFCONTRATANTE",
       "select kovra.so_numero(cpf) CPF_rodo_172, kovra.so_numero(cnpj) CNPJ_rodo_173, nome xNome_210,"
       " id_estrangeiro idEstrangeiro_211, case when " + QString(nt2022001 ? "1" : "0") +
           " = 1 then numero_contrato end NroContrato_219, case when " + QString(nt2022001 ? "1" : "0") + " = 1 then " +
           Valor("valor_contrato_global") + " end vContratoGlobal_220, id_mdfe_contratante"
           " from kovra_fis.mdfe_contratante where id_mdfe = :id_mdfe and not " + ciotCompleto +
           " and not exists (select 1 from kovra_fis.mdfe_vale_pedagio p where p.id_mdfe = :id_mdfe)"
           " order by id_mdfe_contratante"},
  };
}

// The payee's kind of person; an entity that states none is read from its number's digits.
const QString TipoPessoa = "coalesce(e.tipo_pessoa, case length(kovra.so_numero(e.cpf_cnpj)) when 11 then 'F'"
                           " when 14 then 'J' end)";

// Groups 13 to 15, the freight payment.
std::vector<TGrupoMDFe> GruposPagamento(bool nt2021001, bool nt2021002, bool nt2022001) {
  const QString nt1 = nt2021001 ? "1" : "0", nt2 = nt2021002 ? "1" : "0", nt3 = nt2022001 ? "1" : "0";
  // Opens a case expression that each use must close with "end". With note 2021.001 in force and a
  // PIX key filled, bank, branch and IPEF come back null. With the note not in force the key is
  // withheld and the bank data are written even if a key is stored. A key of blanks counts as
  // none, since trim makes it null.
  const QString semPix = "case when not (" + nt1 + " = 1 and trim(f.chave_pix) is not null) then ";
  // The left join keeps a payment whose payee is not registered, and a missing contract value is
  // written as "0.00". The advance value and the instalments need tipo_pagamento 1. Instalments
  // are numbered by the same sort that orders the rows, so due dates of 10 May and 10 June give
  // 001 and 002 whatever order they were entered in.
  return {
      {"infPag", "select e.nome xnome_185, case when " + TipoPessoa + " = 'F' then kovra.so_numero(e.cpf_cnpj) end CPF_186,"
                 " case when " + TipoPessoa + " = 'J' then kovra.so_numero(e.cpf_cnpj) end CNPJ_187,"
                 " case when " + TipoPessoa + " = 'E' then e.cpf_cnpj end idEstrangeiro_188, " +
                     Valor("nvl(f.valor_contrato, 0)") + " vContrato_189,"
                     " case when " + nt1 + " = 1 and f.alto_desempenho = 1 then '1' end indAltoDesemp_214,"
                     " to_char(f.tipo_pagamento) indPag_190, case when " + nt1 + " = 1 then f.chave_pix end PIX_215, " +
                     semPix + "lpad(f.codigo_banco, 3, '0') end codBanco_191, " + semPix +
                     "f.agencia || f.agencia_digito end codAgencia_192, " + semPix +
                     "kovra.so_numero(f.cnpj_ipef) end CNPJIPEF_193,"
                     " case when " + nt2 + " = 1 and f.tipo_pagamento = 1 then " + Valor("f.valor_adiantamento") +
                     " end vAdiant_216, case when " + nt3 + " = 1 and f.valor_adiantamento > 0 then"
                     " to_char(f.antecipa_adiantamento) end indAntecipaAdiant_217,"
                     " case when " + nt3 + " = 1 then to_char(nvl(f.tipo_antecipacao, 0)) end tpAntecip_218,"
                     " f.id_mdfe_pagamento_frete from kovra_fis.mdfe_pagamento_frete f"
                     " left join kovra_ven.entidade e on e.id_entidade = f.id_entidade"
                     " where f.id_mdfe = :id_mdfe order by f.id_mdfe_pagamento_frete"},
      {"Comp", "select lpad(to_char(c.tipo_componente), 2, '0') tpComp_194, " + Valor("c.valor") +
                   " vComp_195, substr(c.descricao, 1, 60) xComp_196, c.id_mdfe_componentes_pag_frete"
                   " from kovra_fis.mdfe_componentes_pag_frete c join kovra_fis.mdfe_pagamento_frete f"
                   " on f.id_mdfe_pagamento_frete = c.id_mdfe_pagamento_frete where f.id_mdfe = :id_mdfe"
                   " order by c.id_mdfe_componentes_pag_frete"},
      {"infPrazo", "select lpad(to_char(row_number() over (order by p.data_vencimento, p.id_mdfe_pagamento_prazo)), 3, '0')"
                   " nParcela_197, to_char(p.data_vencimento, 'YYYY-MM-DD') dVenc_198, " + Valor("p.valor") +
                       " vParcela_199, p.id_mdfe_pagamento_prazo from kovra_fis.mdfe_pagamento_prazo p"
                       " join kovra_fis.mdfe_pagamento_frete f on f.id_mdfe_pagamento_frete = p.id_mdfe_pagamento_frete"
                       " where f.id_mdfe = :id_mdfe and f.tipo_pagamento = 1 order by p.data_vencimento,"
                       " p.id_mdfe_pagamento_prazo"},
  };
}

}  // namespace

// Looks up the start date of the note for model 58 in the component's environment and compares it
// with the server's time rather than the workstation's. No valid date means not in force.
bool TF_eDoc_Nativo::notaTecnicaMDFeVigente(const QString &nota, double versao, double empresa) {
  const QDateTime inicio =
      retornaDataVigenciaNotaTecnica(nota, "58", spdMDFe->Ambiente() == akProducao ? "P" : "H", versao, empresa);
  if (!inicio.isValid()) return false;
  const QDateTime hoje = DateTimeToQDateTime(RetornaDataHoraServidor());
  // A start at or before midnight of 1 January 2021 counts as not in force. A start of 1 September
  // 2021 gives false through 31 August and true from the first moment of that day.
  return inicio > QDateTime(QDate(2021, 1, 1), QTime(0, 0)) && inicio <= hoje;
}

// The text grows in a local list and reaches mdfe.MDFe only when complete. Since that member is
// cleared first, an exception on the way leaves it empty instead of holding an earlier text. The
// order of the calls below is the order of the groups in the TX2.
void TF_eDoc_Nativo::gerarTX2MDFe(TMDFe &mdfe, double lote) {
  mdfe.MDFe.clear();
  // the component's environment; this program's version
  auto cabecalho = NovaConsulta(SQLTagsMDFe("'' || :tipo_ambiente", "'KOVRA 1.0'"));
  // The hash needs the key: read first without it.
  const auto abre = [&](const QString &hash) {
    cabecalho->Close();
    cabecalho->ParamByName("id_mdfe")->SetAsFloat(mdfe.id_mdfe);
    cabecalho->ParamByName("tipo_ambiente")->SetAsInteger(spdMDFe->Ambiente() == akProducao ? 1 : 2);
    cabecalho->ParamByName("hashCSRT")->SetAsString(hash);
    cabecalho->Open();
  };
  abre(QString());
  // Skips the four-character prefix of the id and keeps the 44 characters of the key. An id with
  // nothing after the prefix gives an empty key, which is refused below.
  mdfe.chave_acesso = cabecalho->FieldByName("id_3")->AsString().mid(4, 44);
  if (cabecalho->IsEmpty() || mdfe.chave_acesso.trimmed().isEmpty())
    throw Exception("Atenção! A Chave de acesso não foi gerada corretamente!");
  auto empresa = NovaConsulta("select codigo_empresa from kovra_fis.mdfe where id_mdfe = :id_mdfe");
  empresa->ParamByName("id_mdfe")->SetAsFloat(mdfe.id_mdfe);
  empresa->Open();
  const double codigoEmpresa = empresa->FieldByName("codigo_empresa")->AsFloat();
  const QString hash = hashCSRT(codigoEmpresa, mdfe.chave_acesso);
  // Reopening makes the header row carry the hash. Without one, the cursor of the first read is
  // still open and serves as it is.
  if (!hash.isEmpty()) abre(hash);

  // Format 'f' without decimals keeps a long batch number in plain digits: 1234567 stays
  // "1234567", where the default format would give "1.23457e+06".
  QStringList tx2{"incluirenviMDFe", "idLote=" + QString::number(lote, 'f', 0), "versao=3.00"};
  incluirCamposTX2(tx2, cabecalho.get());
  tx2 << "salvarenviMDFe";
  cabecalho->Close();

  // A group read once per unloading town keeps its query for the next town.
  std::map<QString, std::unique_ptr<TQuery>> consultas;
  const auto grupo = [&](const QString &nome, const QString &sql, const std::function<void(TQuery &)> &parametros,
                         const std::function<void(TQuery &)> &dentro) {
    // This reference must survive nested calls: while a town's row is being read, grupo runs again
    // for its documents and adds entries. A std::map keeps references valid on insertion. The SQL
    // text is the key, so a nested group must not share its parent's SQL, or it would close the
    // cursor being read.
    std::unique_ptr<TQuery> &q = consultas[sql];
    if (!q) q = NovaConsulta(sql);
    q->Close();
    // Bound for every group, so each SQL passed to grupo must have :id_mdfe.
    q->ParamByName("id_mdfe")->SetAsFloat(mdfe.id_mdfe);
    if (parametros) parametros(*q);
    q->Open();
    const bool maiusculas = nome == nome.toUpper();
    for (q->First(); !q->Eof(); q->Next()) {
      tx2 << (maiusculas ? "INCLUIR" : "incluir") + nome;
      incluirCamposTX2(tx2, q.get());
      // Runs after the row's own fields and before its closing line, which is what nests child
      // groups inside their parent.
      if (dentro) dentro(*q);
      tx2 << (maiusculas ? "SALVAR" : "salvar") + nome;
    }
    q->Close();
  };
  // Settled once per manifest, so the road and payment groups are built from the same answers.
  const bool nt1 = notaTecnicaMDFeVigente("2021.001", 1.01, codigoEmpresa);
  const bool nt2 = notaTecnicaMDFeVigente("2021.002", 1.02, codigoEmpresa);
  const bool nt3 = notaTecnicaMDFeVigente("2022.001", 1, codigoEmpresa);

  for (const TGrupoMDFe &g : GruposCarregamento()) grupo(g.nome, g.sql, nullptr, nullptr);
  grupo("infMunDescarga", SQLMunDescargaMDFe, nullptr, [&](TQuery &municipio) {
    const double codigo = municipio.FieldByName("codigo_municipio_ibge")->AsFloat();
    for (const TGrupoMDFe &g : GruposDocumento())
      grupo(g.nome, g.sql, [&](TQuery &q) { q.ParamByName("codigo_municipio_ibge")->SetAsFloat(codigo); }, nullptr);
  });
  for (const TGrupoMDFe &g : GruposRodoviario(nt1, nt3)) grupo(g.nome, g.sql, nullptr, nullptr);
  grupo("seg", SQLSeguroMDFe, nullptr, [&](TQuery &seguro) {
    const double id = seguro.FieldByName("id_mdfe_seguro")->AsFloat();
    // The rows are looked up by insurance, not by manifest, so they are read directly instead of
    // through grupo, which binds id_mdfe.
    auto q = NovaConsulta(SQLAverbacaoMDFe);
    q->ParamByName("id_mdfe_seguro")->SetAsFloat(id);
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
      tx2 << "INCLUIRNAVER";
      incluirCamposTX2(tx2, q.get());
      tx2 << "SALVARNAVER";
    }
  });
  for (const TGrupoMDFe &g : GruposPagamento(nt1, nt2, nt3)) grupo(g.nome, g.sql, nullptr, nullptr);
  mdfe.MDFe = tx2;
  gravarTX2MDFe(mdfe);
}

void TF_eDoc_Nativo::gravarTX2MDFe(const TMDFe &mdfe) {
  GuardaTX2MDFe(mdfe.id_mdfe, mdfe.MDFe);
}
