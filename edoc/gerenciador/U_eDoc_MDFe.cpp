// The cargo manifest (MDF-e) at the document-manager server: its TX2 text from the
// manifest tables, the batch sent with the consult of every document after it, the
// situations written back on KOVRA_FIS.MDFE, the authorised XML, resolve and discard.
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_HashCSRT.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"
#include "U_eDoc_CopiaTX2.h"
#include "U_eDoc_DocumentosMDFe.h"
#include "U_eDoc_RodoviarioMDFe.h"

#include <QRegularExpression>
#include <functional>
#include <memory>

namespace {

QString Mensagem(const std::exception &e) { return QString::fromUtf8(e.what()); }

// Wraps a column in Oracle's to_char so that the amount reaches the TX2 as text with two decimals
// and a literal point: 1234.5 becomes 1234.50. The fm prefix drops the padding blanks. A null
// column stays null. The default mask holds nine integer digits, and Oracle returns # signs for a
// larger value, which is why the freight payment queries pass a mask of eleven.
QString Valor(const QString &coluna, const char *mascara = "fm999999990.00") {
  return "to_char(" + coluna + ", '" + mascara + "')";
}

// One row per IBGE code even when a city was entered twice for the manifest: the group by merges
// the duplicates, max() is there because the name is not a grouping column, and min() of the id
// keeps the order in which the cities were first entered.
const char *const SQLMunCarrega =
    "select lpad(to_char(c.codigo_municipio_ibge), 7, '0') cMunCarrega_21, substr(max(c.descricao), 1, 60) xMunCarrega_22,"
    " c.codigo_municipio_ibge from kovra_fis.mdfe_local_carregamento l join kovra_fin.cidade c on c.id_cidade = l.id_cidade"
    " where l.id_mdfe = :id_mdfe group by c.codigo_municipio_ibge order by min(l.id_mdfe_local_carregamento)";
const char *const SQLPercurso =
    "select uf UFPer_24, id_mdfe_uf_percurso from kovra_fis.mdfe_uf_percurso where id_mdfe = :id_mdfe"
    " order by id_mdfe_uf_percurso";
// The :NT_2021_001 parameter must be bound to 1 or 0 before opening. With 0 the voucher type comes
// out null while the other columns are unaffected.
QString SQLDisp() {
  return "select kovra.so_numero(cnpj_fornecedor) CNPJForn_rodo_25, kovra.so_numero(cnpj_pagador) CNPJPg_rodo_26,"
         " numero_compra nCompra_rodo_27, " + Valor("valor") + " vValePed_rodo_71,"
         " case when :NT_2021_001 = 1 then tipo end tpValePed_rodo_212, id_mdfe_vale_pedagio"
         " from kovra_fis.mdfe_vale_pedagio where id_mdfe = :id_mdfe order by id_mdfe_vale_pedagio";
}

// Only when the manifest has neither a complete CIOT nor a toll voucher.
QString SQLContratante() {
  // A CIOT row blocks the contractors only when both its registration and its cnpj are filled; a
  // half-filled one does not count. A toll voucher blocks them by merely existing. The contract
  // number and global value are null unless :NT_2022_001 is bound to 1.
  return "select kovra.so_numero(cpf) CPF_rodo_172, kovra.so_numero(cnpj) CNPJ_rodo_173, nome xNome_210,"
         " id_estrangeiro idEstrangeiro_211, case when :NT_2022_001 = 1 then numero_contrato end NroContrato_219,"
         " case when :NT_2022_001 = 1 then " + Valor("valor_contrato_global") + " end vContratoGlobal_220,"
         " id_mdfe_contratante from kovra_fis.mdfe_contratante c where c.id_mdfe = :id_mdfe"
         " and not exists (select 1 from kovra_fis.mdfe_ciot i where i.id_mdfe = c.id_mdfe"
         "  and i.registro_ciot is not null and i.cnpj is not null)"
         " and not exists (select 1 from kovra_fis.mdfe_vale_pedagio p where p.id_mdfe = c.id_mdfe)"
         " order by id_mdfe_contratante";
}

QString SQLInfPag() {
  // An unfinished case expression: each use must append the value and its own "end". It lets the
  // bank columns through only when no PIX key is going out. With the note not in force, or with
  // the key blank, the condition inside not() is false and bank, agency and IPEF number are
  // selected as usual.
  const QString semPix = "case when not (:NT_2021_001 = 1 and trim(f.chave_pix) is not null) then ";
  // Only foreign entities state their kind here; the others are read from their number's digits.
  const QString tipo = "coalesce(e.tipo_entidade, e.tipo_pessoa, case length(kovra.so_numero(e.cpf_cnpj)) when 11"
                       " then 'F' when 14 then 'J' end)";
  // The kind of entity sends its number to one of three columns: F to CPF, J to CNPJ, E to the
  // foreign id, the last without stripping non-digits. With no kind recorded, 11 digits count as F
  // and 14 as J, and another length leaves all three null. The left join keeps a payment whose
  // entity is missing. The advance value appears only for payment type 1 with note 2021.002 in
  // force.
  return "select e.nome xnome_185, case when " + tipo + " = 'F' then kovra.so_numero(e.cpf_cnpj) end CPF_186,"
         " case when " + tipo + " = 'J' then kovra.so_numero(e.cpf_cnpj) end CNPJ_187,"
         " case when " + tipo + " = 'E' then e.cpf_cnpj end idEstrangeiro_188, " +
         Valor("nvl(f.valor_contrato, 0)", "FM99999999990.00") + " vContrato_189,"
         " case when :NT_2021_001 = 1 and f.alto_desempenho = 1 then '1' end indAltoDesemp_214,"
         " to_char(f.tipo_pagamento) indPag_190, case when :NT_2021_001 = 1 then f.chave_pix end PIX_215, " +
         semPix + "lpad(f.codigo_banco, 3, '0') end codBanco_191, " + semPix +
         "f.agencia || f.agencia_digito end codAgencia_192, " + semPix + "kovra.so_numero(f.cnpj_ipef) end CNPJIPEF_193,"
         " case when :NT_2021_002 = 1 and f.tipo_pagamento = 1 then " +
         Valor("nvl(f.valor_adiantamento, 0)", "FM99999999990.00") + " end vAdiant_216,"
         " case when :NT_2022_001 = 1 and f.antecipa_adiantamento > 0 then to_char(f.antecipa_adiantamento) end"
         " indAntecipaAdiant_217, case when :NT_2022_001 = 1 then to_char(nvl(f.tipo_antecipacao, 0)) end tpAntecip_218,"
         " f.id_mdfe_pagamento_frete from kovra_fis.mdfe_pagamento_frete f"
         " left join kovra_ven.entidade e on e.id_entidade = f.id_entidade"
         " where f.id_mdfe = :id_mdfe order by f.id_mdfe_pagamento_frete";
}

QString SQLComp() {
  // Components hang on the payment, so the manifest is reached through the join. The type is
  // padded to two digits, 1 becoming 01, before it is compared with the view, and a component
  // whose code is not listed there is left out of the text.
  return "select lpad(to_char(c.tipo_componente), 2, '0') tpComp_194, " + Valor("c.valor", "FM99999999990.00") +
         " vComp_195, substr(c.descricao, 1, 60) xComp_196, c.id_mdfe_componentes_pag_frete"
         " from kovra_fis.mdfe_componentes_pag_frete c join kovra_fis.mdfe_pagamento_frete f"
         " on f.id_mdfe_pagamento_frete = c.id_mdfe_pagamento_frete where f.id_mdfe = :id_mdfe"
         " and lpad(to_char(c.tipo_componente), 2, '0') in (select t.codigo from kovra_fis.v_tipo_componente_frete t)"
         " order by c.id_mdfe_componentes_pag_frete";
}

QString SQLInfPrazo() {
  // Instalments are numbered here and not stored: the earliest due date is 001, the next 002, with
  // the id settling equal dates. The final order by repeats the window's order so that the numbers
  // come out ascending. Only payments of type 1 contribute instalments.
  return "select lpad(to_char(row_number() over (order by p.data_vencimento, p.id_mdfe_pagamento_prazo)), 3, '0')"
         " nParcela_197, to_char(p.data_vencimento, 'YYYY-MM-DD') dVenc_198, " +
         Valor("p.valor", "FM99999999990.00") +
         " vParcela_199, p.id_mdfe_pagamento_prazo from kovra_fis.mdfe_pagamento_prazo p"
         " join kovra_fis.mdfe_pagamento_frete f on f.id_mdfe_pagamento_frete = p.id_mdfe_pagamento_frete"
         " where f.id_mdfe = :id_mdfe and f.tipo_pagamento = 1 order by p.data_vencimento, p.id_mdfe_pagamento_prazo";
}

// The consult of one manifest; the send's consult adds the batch.
const char *const CamposConsultaMDFe =
    "nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,"
    "dtencerramento,nprotenc";

}  // namespace

// ---- Technical notes --------------------------------------------------------------------

void TF_eDoc::retornaEmpresaModeloMDFe(double idMdfe, double &empresa, QString &modelo) {
  // When the manifest does not exist the outputs are 0 and an empty model, and
  // dataVigenciaNotaTecnicaMDFe relies on that empty model to stop early. A manifest with a null
  // model counts as 58, so an empty string does not arise from a missing model.
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("select codigo_empresa, lpad(to_char(nvl(modelo, 58)), 2, '0') modelo from kovra_fis.mdfe"
                   " where id_mdfe = :id_mdfe");
  q.ParamByName("id_mdfe")->SetAsFloat(idMdfe);
  q.Open();
  empresa = q.IsEmpty() ? 0 : q.FieldByName("codigo_empresa")->AsFloat();
  modelo = q.IsEmpty() ? QString() : q.FieldByName("modelo")->AsString();
}

// Finds the start date of a technical note for the company and model of this manifest. It does not
// return an invalid date: a missing manifest or a note without a date gives 1 January 2021 at
// midnight, which notaTecnicaVigenteMDFe reads as "no date".
QDateTime TF_eDoc::dataVigenciaNotaTecnicaMDFe(const QString &nota, double versao, double idMdfe) {
  double empresa = 0;
  QString modelo;
  retornaEmpresaModeloMDFe(idMdfe, empresa, modelo);
  const QDateTime nenhuma(QDate(2021, 1, 1), QTime(0, 0));
  if (modelo.isEmpty()) return nenhuma;
  const QDateTime d = dataVigenciaNotaTecnica(nota, versao, empresa, modelo);
  return d.isValid() ? d : nenhuma;
}

int TF_eDoc::notaTecnicaVigenteMDFe(const QString &nota, double versao, double idMdfe) {
  const QDateTime inicio = dataVigenciaNotaTecnicaMDFe(nota, versao, idMdfe);
  // The comparison with 1 January 2021 is strict because that instant stands for "no date"; the
  // same literal has to stay in both functions. A note starting on 10 May 2022 gives 0 on 9 May
  // and 1 from midnight of the 10th. The result is an integer because it is bound straight into
  // the ":NT_... = 1" tests of the queries.
  return inicio > QDateTime(QDate(2021, 1, 1), QTime(0, 0)) &&
                 inicio <= DateTimeToQDateTime(RetornaDataHoraServidor())
             ? 1
             : 0;
}

// ---- Text ---------------------------------------------------------------------------------

void TF_eDoc::criarConsultasTX2MDFe() {
  // The queries are built once per form and reused for later manifests with new parameters, so a
  // set Q_TagsMDFe means that the whole set was already created.
  if (Q_TagsMDFe) return;
  // the environment of the company's parameters; the version the manifest records
  Q_TagsMDFe = NovaQueryEdoc(this, "Q_TagsMDFe",
                             SQLTagsMDFe("to_char(nvl(p.identificacao_ambiente_nfe, 2))", "v.processo_emissao_versao"));
  // The names are the keys by which gerarTX2MDFe finds each query, and its lookup with at() throws
  // for a name not listed here. A new group therefore needs an entry here and a call there.
  const std::pair<const char *, QString> grupos[] = {
      {"Q_TagsMDFeMunCarrega", SQLMunCarrega}, {"Q_TagsMDFePercurso", SQLPercurso},
      {"Q_TagsMDFeMunDescarga", SQLMunDescargaMDFe}, {"Q_TagsMDFeInfCTe", SQLInfCTeMDFe},
      {"Q_TagsMDFeInfCT", SQLInfCTMDFe},           {"Q_TagsMDFeInfNFe", SQLInfNFeMDFe},
      {"Q_TagsMDFeInfNF", SQLInfNFMDFe},           {"Q_TagsMDFeLacres", SQLLacresMDFe},
      {"Q_TagsMDFeRodo", SQLRodoMDFe(":NT_2021_001")}, {"Q_TagsMDFeCIOT", SQLCIOTMDFe},
      {"Q_TagsMDFeCondutor", SQLCondutorMDFe}, {"Q_TagsMDFeReboque", SQLReboquesMDFe()},
      {"Q_TagsMDFeDisp", SQLDisp()},           {"Q_TagsMDFeContratante", SQLContratante()},
      {"Q_TagsMDFeSeguro", SQLSeguroMDFe},         {"Q_TagsMDFeAverbacao", SQLAverbacaoMDFe},
      {"Q_TagsMDFeInfPag", SQLInfPag()},       {"Q_TagsMDFeComp", SQLComp()},
      {"Q_TagsMDFeInfPrazo", SQLInfPrazo()}};
  for (const auto &[nome, sql] : grupos) Q_TagsMDFeGrupo[nome] = NovaQueryEdoc(this, nome, sql);
}

// Builds the TX2 lines of one manifest into mdfe.MDFe: the header first, then the groups in a
// fixed order, each row between an incluir and a salvar line. It also fills mdfe.chave_acesso from
// the header query. The caller sets id_mdfe beforehand and passes the same lote for each manifest
// of a batch.
void TF_eDoc::gerarTX2MDFe(TMDFe &mdfe, double lote) {
  criarConsultasTX2MDFe();
  mdfe.MDFe.clear();
  // The technician's hash takes the manifest's own key, as it is stored.
  QString chave;
  double empresa = 0;
  {
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText("select chave_acesso, codigo_empresa from kovra_fis.mdfe where id_mdfe = :id_mdfe");
    q.ParamByName("id_mdfe")->SetAsFloat(mdfe.id_mdfe);
    q.Open();
    if (!q.IsEmpty()) {
      chave = q.FieldByName("chave_acesso")->AsString().trimmed();
      empresa = q.FieldByName("codigo_empresa")->AsFloat();
    }
  }
  // The hash must exist before the header query opens, since it goes in as a parameter. Without a
  // stored key it is left empty, and the check on id_3 below decides whether the text can be
  // built.
  const QString hash = chave.isEmpty() ? QString() : HashCSRT(empresa, chave);

  TQuery *cabecalho = Q_TagsMDFe;
  cabecalho->Close();
  cabecalho->ParamByName("id_mdfe")->SetAsFloat(mdfe.id_mdfe);
  cabecalho->ParamByName("hashCSRT")->SetAsString(hash);
  cabecalho->Open();
  // id_3 carries a four-character prefix before the key, so the 44 characters from position 4 on
  // are the access key itself.
  mdfe.chave_acesso = cabecalho->IsEmpty() ? QString() : cabecalho->FieldByName("id_3")->AsString().mid(4, 44);
  // The header is closed before throwing because the query object is shared with the next call.
  // The exception leaves the building loop of enviarLoteMDFe too, so one manifest without a key
  // keeps the whole batch from being posted.
  if (mdfe.chave_acesso.trimmed().isEmpty()) {
    cabecalho->Close();
    throw Exception("Atenção! A Chave de acesso não foi gerada corretamente!");
  }
  QStringList &tx2 = mdfe.MDFe;
  // The 'f' format with no decimals keeps a large batch number in plain digits; the default format
  // of QString::number would turn 1234567 into 1.23457e+06.
  tx2 << "incluirenviMDFe" << "idLote=" + QString::number(lote, 'f', 0) << "versao=3.00";
  adicionarTagsTX2(tx2, cabecalho);
  tx2 << "salvarenviMDFe";

  // Writes one group: binds the manifest, lets parametros bind whatever else the query needs
  // before it opens, then emits a block for each row. The callback dentro runs between the row's
  // tags and its closing line, so groups written there end up nested in that row. It must use
  // other queries than the one being walked, because grupo closes and reopens the query it is
  // given. No rows means no lines at all.
  const auto grupo = [&](const char *nome, const QString &comando, const std::function<void(TQuery &)> &parametros,
                         const std::function<void(TQuery &)> &dentro) {
    TQuery *q = Q_TagsMDFeGrupo.at(nome);
    q->Close();
    q->ParamByName("id_mdfe")->SetAsFloat(mdfe.id_mdfe);
    if (parametros) parametros(*q);
    q->Open();
    // The prefix follows the case of the command: INFCIOT opens with INCLUIRINFCIOT, while infCTe
    // opens with incluirinfCTe.
    const bool maiusculas = comando == comando.toUpper();
    for (q->First(); !q->Eof(); q->Next()) {
      tx2 << (maiusculas ? "INCLUIR" : "incluir") + comando;
      adicionarTagsTX2(tx2, q);
      if (dentro) dentro(*q);
      tx2 << (maiusculas ? "SALVAR" : "salvar") + comando;
    }
    q->Close();
  };
  // Decides once, when nota is called, whether the note is in force, and returns a small binder
  // holding the 0 or 1. The values are captured by copy because the binder is used after nota has
  // returned.
  const auto nota = [&](const char *parametro, const QString &codigo, double versao) {
    const int vigente = notaTecnicaVigenteMDFe(codigo, versao, mdfe.id_mdfe);
    return [parametro, vigente](TQuery &q) { q.ParamByName(parametro)->SetAsInteger(vigente); };
  };

  grupo("Q_TagsMDFeMunCarrega", "infMunCarrega", nullptr, nullptr);
  grupo("Q_TagsMDFePercurso", "infPercurso", nullptr, nullptr);
  // For each unloading city the four document queries are reopened with that city's code, so its
  // documents are written inside its own block. The code is read from the city row first and
  // captured by value.
  grupo("Q_TagsMDFeMunDescarga", "infMunDescarga", nullptr, [&](TQuery &municipio) {
    const double codigo = municipio.FieldByName("codigo_municipio_ibge")->AsFloat();
    const auto doMunicipio = [codigo](TQuery &q) { q.ParamByName("codigo_municipio_ibge")->SetAsFloat(codigo); };
    grupo("Q_TagsMDFeInfCTe", "infCTe", doMunicipio, nullptr);
    grupo("Q_TagsMDFeInfCT", "infCT", doMunicipio, nullptr);
    grupo("Q_TagsMDFeInfNFe", "infNFe", doMunicipio, nullptr);
    grupo("Q_TagsMDFeInfNF", "infNF", doMunicipio, nullptr);
  });
  grupo("Q_TagsMDFeLacres", "lacres", nullptr, nullptr);
  grupo("Q_TagsMDFeRodo", "Rodo", nota("NT_2021_001", "2021.001", 1.01), nullptr);
  grupo("Q_TagsMDFeCIOT", "INFCIOT", nullptr, nullptr);
  grupo("Q_TagsMDFeCondutor", "condutor", nullptr, nullptr);
  grupo("Q_TagsMDFeReboque", "veicReboque", nullptr, nullptr);
  grupo("Q_TagsMDFeDisp", "disp", nota("NT_2021_001", "2021.001", 1.01), nullptr);
  grupo("Q_TagsMDFeContratante", "INFCONTRATANTE", nota("NT_2022_001", "2022.001", 1.00), nullptr);
  // The endorsements belong to a policy and not directly to the manifest, so this loop binds
  // id_mdfe_seguro itself instead of going through grupo, which binds id_mdfe. The blocks fall
  // inside the policy's seg block.
  grupo("Q_TagsMDFeSeguro", "seg", nullptr, [&](TQuery &seguro) {
    TQuery *q = Q_TagsMDFeGrupo.at("Q_TagsMDFeAverbacao");
    q->Close();
    q->ParamByName("id_mdfe_seguro")->SetAsFloat(seguro.FieldByName("id_mdfe_seguro")->AsFloat());
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
      tx2 << "INCLUIRNAVER";
      adicionarTagsTX2(tx2, q);
      tx2 << "SALVARNAVER";
    }
    q->Close();
  });
  {
    // The payment query has parameters for three notes, and all of them need a value before it
    // opens; grupo accepts a single binder, so the three are chained in one.
    const auto nt1 = nota("NT_2021_001", "2021.001", 1.01), nt2 = nota("NT_2021_002", "2021.002", 1.02),
               nt3 = nota("NT_2022_001", "2022.001", 1.00);
    grupo("Q_TagsMDFeInfPag", "infPag", [&](TQuery &q) {
      nt1(q);
      nt2(q);
      nt3(q);
    }, nullptr);
  }
  grupo("Q_TagsMDFeComp", "Comp", nullptr, nullptr);
  grupo("Q_TagsMDFeInfPrazo", "infPrazo", nullptr, nullptr);
  cabecalho->Close();
  gravarTX2MDFe(mdfe);
}

void TF_eDoc::gravarTX2MDFe(const TMDFe &mdfe) {
  GuardaTX2MDFe(mdfe.id_mdfe, mdfe.MDFe);
}

// ---- Mode and writers ---------------------------------------------------------------------

TF_eDoc::TFormaEmissao TF_eDoc::retornaFormaEmissaoMDFe() const {
  TFormaEmissao f;
  // Only the second entry of the combo means contingency, code 2. Any other index, including -1
  // for nothing chosen, is normal emission with code 1. The reason is filled in both modes, so
  // test the code and not the reason.
  if (comboModo->ItemIndex() == 1) f = {2, "CONTINGENCIA", {}};
  else f = {1, "NORMAL", {}};
  f.MotivoContingencia = retornaMotivoContingencia();
  return f;
}

// Takes the mode from the screen at the moment of the call, stores it on the manifest and clears
// the contingency date and justification of an earlier attempt. The description is also left in
// mdfe for the caller.
void TF_eDoc::setarFormaEmissaoMDFe(TMDFe &mdfe) {
  const TFormaEmissao forma = retornaFormaEmissaoMDFe();
  mdfe.descricaoFormaEmissao = forma.descricao;
  GravaEdoc("update kovra_fis.mdfe set forma_emissao = :forma, contingencia_data = null,"
            " contingencia_justificativa = null where id_mdfe = :id_mdfe",
            [&](TQuery &q) {
              q.ParamByName("forma")->SetAsInteger(forma.codigo);
              q.ParamByName("id_mdfe")->SetAsFloat(mdfe.id_mdfe);
            },
            "Problemas ao setar a forma de Emissão do MDFe! ");
}

// Used before sending and again when the server still reports P, so the transmitting user is
// rewritten in both cases.
void TF_eDoc::setarSituacaoMDFeProcessamento(double idMdfe) {
  GravaEdoc("update kovra_fis.mdfe set situacao = 'P', usuario_transmissao = trim(user) where id_mdfe = :id_mdfe",
            [&](TQuery &q) { q.ParamByName("id_mdfe")->SetAsFloat(idMdfe); },
            "Problemas ao setar a MDFe em processamento\r");
}

// Ignores a result that is not A, so it can be called without checking. The date must come as
// day/month/year with a 24-hour time, such as 05/03/2024 14:07:09; an empty one is stored as null.
void TF_eDoc::setarSituacaoMDFeAutorizado(const TRetornoManager &resultado) {
  if (resultado.situacao != "A") return;
  GravaEdoc("update kovra_fis.mdfe set situacao = 'A',"
            " data_autorizacao = to_date(nullif(:data_autorizacao, ''), 'dd/MM/YYYY HH24:MI:ss'), numero_protocolo = :protocolo"
            " where id_mdfe = :id_mdfe",
            [&](TQuery &q) {
              q.ParamByName("data_autorizacao")->SetAsString(resultado.dataAutorizacao);
              q.ParamByName("protocolo")->SetAsString(resultado.protocolo);
              q.ParamByName("id_mdfe")->SetAsFloat(resultado.id_documento);
            },
            "Problemas ao setar a MDFe para Autorizada\r");
}

// The closing protocol and date have columns of their own, so the authorisation data on the same
// row survive.
void TF_eDoc::setarSituacaoMDFeEncerrado(const TRetornoManager &resultado) {
  if (resultado.situacao != "E") return;
  GravaEdoc("update kovra_fis.mdfe set situacao = 'E',"
            " data_encerramento = to_date(nullif(:data_encerramento, ''), 'dd/MM/YYYY HH24:MI:ss'),"
            " numero_protocolo_encerramento = :protocolo, usuario_encerramento = trim(user) where id_mdfe = :id_mdfe",
            [&](TQuery &q) {
              q.ParamByName("data_encerramento")->SetAsString(resultado.dataEncerramento);
              q.ParamByName("protocolo")->SetAsString(resultado.protocoloEncerramento);
              q.ParamByName("id_mdfe")->SetAsFloat(resultado.id_documento);
            },
            "Problemas ao setar a MDFe para Encerrada\r");
}

// The parameters carry only the id and the key, so the cancellation date is fetched with a new
// consult. If that consult throws, the row is not touched. A cancellation XML that cannot be
// fetched comes back empty, and the situation is written all the same.
void TF_eDoc::setarSituacaoMDFeCancelado(double id_mdfe, const QString &chave_acesso) {
  TRetornoManager consulta;
  consultarMDFe(chave_acesso, consulta, id_mdfe);
  const QString xml = retornaXMLCancelamentoMDFe(chave_acesso);
  // The replication mode is switched off on both ways out of the block. Without the handler a
  // failed update would skip the disable call; the raise after it still hands the error to
  // GravaEdoc.
  GravaEdoc("begin\n"
            "  kovra.pkg_rpl.enable_replication_mode;\n"
            "  update kovra_fis.mdfe set situacao = 'C', usuario_cancelamento = user, xml_cancelamento = :xml,"
            " data_cancelamento = to_date(nullif(:data_cancelamento, ''), 'DD/MM/YYYY HH24:MI:SS') where id_mdfe = :id_mdfe;\n"
            "  kovra.pkg_rpl.disable_replication_mode;\n"
            "exception when others then\n"
            "  kovra.pkg_rpl.disable_replication_mode;\n"
            "  raise;\n"
            "end;",
            [&](TQuery &q) {
              q.ParamByName("xml")->SetAsMemo(xml);
              q.ParamByName("data_cancelamento")->SetAsString(consulta.dataCancelamento);
              q.ParamByName("id_mdfe")->SetAsFloat(id_mdfe);
            },
            "Problemas ao setar a MDFe Cancelado\r");
}

void TF_eDoc::setarSituacaoMDFeDenegado(double id_mdfe) {
  GravaEdoc("begin\n"
            "  kovra.pkg_rpl.enable_replication_mode;\n"
            "  update kovra_fis.mdfe set situacao = 'G' where id_mdfe = :id_mdfe;\n"
            "  kovra.pkg_rpl.disable_replication_mode;\n"
            "exception when others then\n"
            "  kovra.pkg_rpl.disable_replication_mode;\n"
            "  raise;\n"
            "end;",
            [&](TQuery &q) { q.ParamByName("id_mdfe")->SetAsFloat(id_mdfe); },
            "Problemas ao setar a MDFe em digitação\r");
}

// Besides making the manifest editable again this resets the form to normal. D is the situation
// that verificaSelecaoMDFe demands for a new send.
void TF_eDoc::setarSituacaoMDFeDigitacao(double id_mdfe) {
  GravaEdoc("update kovra_fis.mdfe set situacao = 'D', forma_emissao = 1 where id_mdfe = :id_mdfe",
            [&](TQuery &q) { q.ParamByName("id_mdfe")->SetAsFloat(id_mdfe); },
            "Problemas ao setar a MDFe em digitação\r");
}

// Writes a server result onto the manifest: the XML first, then the situation. A situation not
// listed here changes nothing but the XML. D is acted on only when resolving; during a send no
// situation is written for it here, so the P set before posting is not replaced by this method.
void TF_eDoc::aplicarRetornoMDFe(const TRetornoManager &resultado, bool resolvendo) {
  gravarXMLMDFe(resultado);
  const QString &s = resultado.situacao;
  if (s == "E") setarSituacaoMDFeEncerrado(resultado);
  else if (s == "A") setarSituacaoMDFeAutorizado(resultado);
  else if (s == "G") setarSituacaoMDFeDenegado(resultado.id_documento);
  else if (s == "C") setarSituacaoMDFeCancelado(resultado.id_documento, resultado.chaveAcesso);
  else if (s == "P") setarSituacaoMDFeProcessamento(resultado.id_documento);
  else if (s == "D" && resolvendo) {
    // The row goes back to D before the discard, so a discard that throws still leaves the
    // manifest open for correction.
    setarSituacaoMDFeDigitacao(resultado.id_documento);
    descartarMDFe(resultado.chaveAcesso);
  }
}

// Prefers the XML that came with the result and asks the server only when it is blank. A failed
// request is treated as having no XML, so it does not stop aplicarRetornoMDFe from writing the
// situation; an abort does pass through.
void TF_eDoc::gravarXMLMDFe(const TRetornoManager &resultado) {
  QString xml = resultado.xmlDestinatario;
  if (xml.trimmed().isEmpty()) {
    try {
      xml = Manager.Get("/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xml&Visao=TspdMDFe&Filtro=chave=" +
                        resultado.chaveAcesso);
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &) {
      xml.clear();
    }
  }
  // An error reply, or the server knowing no such document, is no XML: what is stored stays.
  if (validaExceptionSemRetornarExcecao(xml)) return;
  if (xml.startsWith("<![CDATA[")) xml = TConexaoManagerEdoc::XmlRetorno(xml, "</mdfeProc>");
  // Last guard for the stored file: text that does not begin with an angle bracket, the empty
  // string included, is not written over it.
  if (!xml.trimmed().startsWith('<')) return;
  GravaEdoc("update kovra_fis.mdfe set arquivo_mdfe = :xml where id_mdfe = :id_mdfe",
            [&](TQuery &q) {
              q.ParamByName("xml")->SetAsMemo(xml);
              q.ParamByName("id_mdfe")->SetAsFloat(resultado.id_documento);
            },
            "Problemas ao setar o XML no MDFe!\r");
}

// Yields an empty string for a failed request and for whatever validaException throws, because the
// caller records the cancellation even without its XML. Only an abort goes further.
QString TF_eDoc::retornaXMLCancelamentoMDFe(const QString &chave) {
  try {
    const QString retorno = Manager.Get(
        "/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdMDFe&Filtro=chave=" + chave);
    validaException(retorno);
    return TConexaoManagerEdoc::XmlRetorno(retorno, "</procCancMDFe>");
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &) {
    return {};
  }
}

// Asks for a single document by key and lets lerRetornoConsulta break the reply line into
// resultado. The manifest id is passed along because the requested fields do not include it.
void TF_eDoc::consultarMDFe(const QString &chave, TRetornoManager &resultado, double idMdfe) {
  configurarParametrosEdoc();
  const QString linha =
      Manager.Get("/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=" + QString(CamposConsultaMDFe) + "&Filtro=chave=" + chave);
  lerRetornoConsulta(linha, resultado, idMdfe);
}

// Removes the document at the server and throws, with a prefixed message, when that fails; nothing
// is changed in the tables.
void TF_eDoc::descartarMDFe(const QString &chave) {
  try {
    validaException(Manager.Post("/ManagerAPIWeb/mdfe/descarta", {TConexaoManagerEdoc::Campo("chaveNota", chave)}));
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    throw Exception("Problemas ao descartar MDFe do Manager e-Doc!" + Mensagem(e));
  }
}

void TF_eDoc::exibirResultadoMDFe(const TRetornoManager &resultado) {
  const QString &s = resultado.situacao;
  // A P sent in contingency is shown as a success, in green and without the return code. The same
  // P in normal mode falls through to the red of the line below, so descricaoFormaEmissao has to
  // be filled before the call.
  if ((s == "P" && resultado.descricaoFormaEmissao == "CONTINGENCIA") || s == "C") {
    exibirLog("MDFe: " + resultado.numero_documento + " : Resultado: " + resultado.descricaoRetorno, clGreen);
    return;
  }
  const TColor cor = s == "P" || s == "D" || s == "G" ? clRed : s == "A" || s == "E" ? clGreen : clBlack;
  exibirLog("MDFe: " + resultado.numero_documento + " : Resultado: " + resultado.codigoRetorno.trimmed() + "  " +
                resultado.descricaoRetorno,
            cor);
}

// Reopens the grid's query to show the new situations and marks again the rows that were selected.
// It is also called from catch blocks, so its own errors are only logged: throwing from here would
// replace the error being reported.
void TF_eDoc::reselecionarMDFe(TQuery *selecao) {
  try {
    TQuery *principal = queryAtiva();
    if (!principal) return;
    principal->Close();
    principal->Open();
    // Done before the marking, so that the rollback cannot take the new marks with it.
    if (principal->Database() && principal->Database()->InTransaction()) principal->Database()->Rollback();
    try {
      for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        // A manifest that the reopened query no longer returns is passed over without a message.
        if (!principal->Locate("ID_MDFE", selecao->FieldByName("ID_MDFE")->AsFloat())) continue;
        principal->Edit();
        principal->FieldByName("SEL")->SetAsInteger(1);
        principal->Post();
      }
    } catch (const std::exception &) {
      // The first row that cannot be marked ends the marking.
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    exibirLog(Mensagem(e), clBlack);
  }
}

// ---- Checks -------------------------------------------------------------------------------

bool TF_eDoc::verificaSelecaoMDFe(TQuery *selecao, const QString &operacao) {
  // Comes first because the later steps walk selecao without testing it again.
  if (!selecao || !selecao->Active() || selecao->IsEmpty()) {
    MessageDlg("Atenção! Selecione um MDFe para prosseguir! ", mtWarning, {mbOK}, 0);
    return false;
  }
  TQuery q;
  q.SetDatabaseName("Data_Base");
  // The ids come from kovra.clausula_in under key 1 and not from selecao, so that list must
  // already match the selection; nothing here fills it. One manifest in another situation is
  // enough to refuse the whole operation. "E" requires D, and any other operation requires P.
  q.SQL()->SetText("select count(*) from kovra_fis.mdfe where id_mdfe in (select numero from kovra.clausula_in"
                   " where chave = 1) and situacao <> :situacao");
  q.ParamByName("situacao")->SetAsString(operacao == "E" ? "D" : "P");
  q.Open();
  if (q.Fields(0)->AsInteger() > 0) {
    MessageDlg(operacao == "E" ? "Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso "
                                 "tenha MDFe em Processamento."
                               : "Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o botão enviar "
                                 "caso tenha MDFe em Digitação.",
               mtWarning, {mbOK}, 0);
    return false;
  }
  if (operacao == "E" && retornaFormaEmissaoMDFe().codigo == 2 && retornaMotivoContingencia().trimmed().isEmpty()) {
    MessageDlg("Atenção! Informe o motivo da Contingência para prosseguir! ", mtWarning, {mbOK}, 0);
    return false;
  }
  return true;
}

// A note of the manifest's load list neither authorised, cancelled nor in contingency.
bool TF_eDoc::notasPendentesMDFe(TQuery *selecao) {
  // An empty selection returns false, meaning nothing pending, and leaves the warning to
  // verificaSelecaoMDFe, which enviarMDFe calls next.
  if (!selecao || !selecao->Active() || selecao->IsEmpty()) return false;
  TQuery q;
  q.SetDatabaseName("Data_Base");
  // Notes are tied to the manifest by its load list, and one without a load list matches no row
  // and is not held back. Situations A, T and C pass, and so does a D note issued with form 2. The
  // row's current position in selecao decides which manifest is examined.
  q.SQL()->SetText("select m.numero_mdfe from kovra_fis.mdfe m"
                   " join kovra_mat.nota_saida ns on ns.sequencial_romaneio = m.sequencial_romaneio"
                   " join kovra_nfe.nota_fiscal nf on nf.id_nota_fiscal = ns.id_nota_fiscal"
                   " where m.id_mdfe = :id_mdfe and m.sequencial_romaneio = :sequencial_romaneio"
                   " and nf.situacao not in ('A', 'T', 'C') and not (nf.situacao = 'D' and nf.forma_emissao = 2)"
                   " order by m.numero_mdfe, nf.numero");
  q.ParamByName("id_mdfe")->SetAsFloat(selecao->FieldByName("ID_MDFE")->AsFloat());
  q.ParamByName("sequencial_romaneio")->SetAsFloat(selecao->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  q.Open();
  if (q.IsEmpty()) return false;
  MessageDlg("Atenção! Não foi possível transmitir MDFe: Documento " + q.FieldByName("numero_mdfe")->AsString() +
                 "\rPossui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência.",
             mtWarning, {mbOK}, 0);
  return true;
}

// ---- Send ---------------------------------------------------------------------------------

void TF_eDoc::enviarMDFe(TQuery *selecao) {
  // Places the cursor on a row before notasPendentesMDFe reads the current one. A null or closed
  // selection is left for the checks to deal with.
  if (selecao && selecao->Active()) selecao->First();
  if (notasPendentesMDFe(selecao)) return;
  if (!verificaSelecaoMDFe(selecao, "E")) return;
  // From here on every way out reselects the rows, since situations may have changed even when the
  // send failed halfway. Ordinary errors end in the log; only an abort reaches the caller.
  try {
    RichProgresso->Clear();
    atualizarStatusMDFe();
    enviarLoteMDFe(selecao);
    exibirLog("", clBlack);
    reselecionarMDFe(selecao);
  } catch (const EAbort &) {
    reselecionarMDFe(selecao);
    throw;
  } catch (const std::exception &e) {
    reselecionarMDFe(selecao);
    exibirLog(Mensagem(e), clRed);
  }
}

// Works in three passes over one batch: builds a single text from all selected manifests, posts it
// and consults each key in the reply, then applies each consult line to its manifest. The cursor
// of selecao is moved by the first and the last pass.
void TF_eDoc::enviarLoteMDFe(TQuery *selecao) {
  try {
    // Tested before the batch number is drawn and before any manifest is changed, so a refusal
    // leaves no trace in the tables.
    if (configuracaoManager("MDFE") == "1")
      throw Exception("Atenção! Operação não permitida!\r    O ducumento MDF-e está com numeração\r      automática ativa "
                      "no ManagerEdoc.");
    exibirLog("Montando lote de envio MDFe...", clBlack);
    const double lote = RetornaProximoSequencial("kovra_fis.sq_mdfe_numero_lote");
    QStringList texto{"Formato=tx2"};
    TMDFe mdfe;
    QString numero;
    int documentos = 0;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
      // A fresh structure for each row, so that no key or text of the previous manifest is carried
      // over.
      mdfe = TMDFe{};
      mdfe.id_mdfe = selecao->FieldByName("ID_MDFE")->AsFloat();
      numero = selecao->FieldByName("NUMERO_MDFE")->AsString();
      // The form is stored before gerarTX2MDFe runs, because the text is read back from the
      // tables.
      setarFormaEmissaoMDFe(mdfe);
      // P is written before posting. If the post fails or no answer comes, the manifest stays P,
      // which a new send refuses and resolve accepts, so it is not posted twice by accident.
      setarSituacaoMDFeProcessamento(mdfe.id_mdfe);
      gerarTX2MDFe(mdfe, lote);
      texto << mdfe.MDFe;
      ++documentos;
      exibirLog("MDFe " + numero + " adicionado ao lote.", clBlack);
    }
    // A batch with no manifest in it is not posted.
    if (documentos == 0) return;
    exibirLog("Enviando Lote...aguardando retorno da SEFAZ", clBlack);
    const QString retorno =
        Manager.Post("/ManagerAPIWeb/mdfe/envia", {TConexaoManagerEdoc::Campo("arquivo", texto.join("\r\n"))});
    // Logged before the reply is validated, so that an error reply is recorded too. After the loop
    // numero holds the last manifest added, and that number labels the log of the whole batch.
    Registra_Log_Retorno("F_eDoc", "insert", "Retorno MDFE - " + numero + " - " + retorno.left(1800).trimmed());
    validaException(retorno);

    const QString d = Manager.Delimitador().isEmpty() ? QString("|") : Manager.Delimitador();
    QStringList consultas;
    for (const QString &linha : retorno.split(QRegularExpression("[\\r\\n]+"), Qt::SkipEmptyParts)) {
      // The key is normally the second field of a reply line, but the first when the line contains
      // 999 or the contingency word. With | as delimiter, a|b|c gives b in the normal case and a
      // in the other.
      const bool mantem = linha.contains("999") || linha.toUpper().contains("CONTINGÊNCIA");
      const QString chave = linha.section(d, mantem ? 0 : 1, mantem ? 0 : 1).trimmed();
      if (chave.isEmpty()) continue;
      // nlote is appended at the end so that the positions of the other fields stay the same as in
      // the single consult.
      const QString consulta = Manager.Get("/ManagerAPIWeb/mdfe/consulta?Campos=" + QString(CamposConsultaMDFe) +
                                           ",nlote&Filtro=chave=" + chave);
      consultas << consulta.split(QRegularExpression("[\\r\\n]+"), Qt::SkipEmptyParts);
    }
    Registra_Log_Retorno("F_eDoc", "insert",
                         "Consulta MDFE - " + numero + " - " + consultas.join("\r\n").left(1800).trimmed());

    const TFormaEmissao forma = retornaFormaEmissaoMDFe();
    for (const QString &linha : consultas) {
      // Each line has its own try, so a document that fails is logged and the following ones are
      // still processed.
      try {
        // Position 1 is chave in CamposConsultaMDFe; reordering that list would break the match
        // below.
        const QString chave = linha.section(d, 1, 1).trimmed();
        bool achou = false;
        // The search leaves the cursor on the matching row, and the id is read from that row
        // afterwards.
        for (selecao->First(); !selecao->Eof(); selecao->Next())
          if (selecao->FieldByName("CHAVE_ACESSO")->AsString().trimmed() == chave) {
            achou = true;
            break;
          }
        // A line whose key belongs to no selected manifest is skipped without a message.
        if (!achou || chave.isEmpty()) continue;
        // Kept in the outer mdfe and not in a local variable, because the catch below needs to
        // know which manifest was being handled.
        mdfe.id_mdfe = selecao->FieldByName("ID_MDFE")->AsFloat();
        TRetornoManager resultado;
        interpretarRetorno(mdfe.id_mdfe, chave, resultado, false, forma.descricao, linha);
        // Set after the reply is interpreted, so that exibirResultadoMDFe can tell a contingency P
        // from a pending one.
        resultado.descricaoFormaEmissao = forma.descricao;
        aplicarRetornoMDFe(resultado, false);
        exibirResultadoMDFe(resultado);
      } catch (const EAbort &) {
        throw;
      } catch (const std::exception &e) {
        // Only the emission form is written again here. A second failure is swallowed so that the
        // log shows the error that started it.
        try {
          setarFormaEmissaoMDFe(mdfe);
        } catch (const std::exception &) {
        }
        exibirLog(Mensagem(e), clRed);
      }
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    throw Exception(Mensagem(e));
  }
}

// ---- Resolve ------------------------------------------------------------------------------

void TF_eDoc::resolverMDFe(TQuery *selecao) {
  RichProgresso->Clear();
  // Checked before the selection, so contingency mode is refused whatever is selected.
  if (retornaFormaEmissaoMDFe().codigo != 1) {
    MessageDlg("Atenção! Somente é possível utilizar o Resolve no modo Normal!", mtWarning, {mbOK}, 0);
    return;
  }
  if (!verificaSelecaoMDFe(selecao, "R")) return;
  try {
    atualizarStatusMDFe();
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
      resolverUmMDFe(selecao->FieldByName("CHAVE_ACESSO")->AsString().trimmed(),
                     selecao->FieldByName("ID_MDFE")->AsFloat(), selecao->FieldByName("NUMERO_MDFE")->AsString());
      exibirLog("", clBlack);
    }
    reselecionarMDFe(selecao);
  } catch (const EAbort &) {
    reselecionarMDFe(selecao);
    throw;
  } catch (const std::exception &e) {
    reselecionarMDFe(selecao);
    exibirLog(Mensagem(e), clRed);
  }
}

// Consults first and posts a resolve only if the server has no settled situation, then applies
// whatever the last consult says. Ordinary errors are logged here and not thrown, so resolverMDFe
// goes on to the next manifest.
void TF_eDoc::resolverUmMDFe(const QString &chave, double idMdfe, const QString &numero) {
  try {
    exibirLog("Consultando MDFe ...", clBlack);
    TRetornoManager resultado;
    consultarMDFe(chave, resultado, idMdfe);
    const QString s = resultado.situacao.toUpper();
    // Any situation outside the pending ones, A, C or D for instance, is already an answer, so no
    // resolve is posted. An empty situation counts as pending. The upper-case copy serves only
    // this test.
    if (s != "P" && !s.isEmpty() && s != "REGISTRADA" && s != "ENVIADA" && s != "REJEITADA") {
      if (resultado.descricaoRetorno.isEmpty())
        resultado.descricaoRetorno = "MDFe Resolvido, faça as correções e transmita novamente";
    } else {
      exibirLog("Setando parâmetros ...", clBlack);
      exibirLog("Resolvendo MDFe...", clBlack);
      try {
        const QString retorno =
            Manager.Post("/ManagerAPIWeb/mdfe/resolve", {TConexaoManagerEdoc::Campo("chaveNota", chave)});
        Registra_Log_Retorno("F_eDoc", "insert", "Resolve MDFE - " + numero + " - " + retorno.left(1800).trimmed());
        validaException(retorno);
      } catch (const EAbort &) {
        throw;
      } catch (const std::exception &e) {
        // A failed resolve reopens the manifest for correction and discards the server's copy,
        // unless the error says that the server has no such document. The rethrow then carries the
        // original error to the log, provided the discard itself did not throw.
        setarSituacaoMDFeDigitacao(idMdfe);
        if (!Mensagem(e).contains("EspdManCTeHandleNotFoundException")) descartarMDFe(chave);
        throw;
      }
      // Starts from an empty result so that no field of the first consult survives into the
      // second.
      resultado = TRetornoManager{};
      consultarMDFe(chave, resultado, idMdfe);
    }
    exibirLog("Processando retorno...", clBlack);
    // Fills what the reply left out. The updates are made by id_documento, the XML and
    // cancellation requests need the key, and the log line shows the number.
    if (resultado.id_documento == 0) resultado.id_documento = idMdfe;
    if (resultado.chaveAcesso.isEmpty()) resultado.chaveAcesso = chave;
    if (resultado.numero_documento.isEmpty()) resultado.numero_documento = numero;
    // Passing true makes a D count: the manifest is reopened and its copy at the server discarded.
    aplicarRetornoMDFe(resultado, true);
    exibirResultadoMDFe(resultado);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    exibirLog(Mensagem(e), clRed);
  }
}
