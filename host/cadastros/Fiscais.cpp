// The fiscal classifications (KOVRA_FIS.CLASSIFICACAO_FISCAL: the NCM a product and its
// material carry to the notes, with its IPI), each of an NCM of the official table the
// project carries; and each company's fiscal settings: its state registration
// (KOVRA_FIS.EMPRESA), the series its NF-e are numbered in (KOVRA_VEN.PARAMETROS) and its
// NF-e parameters (KOVRA_NFE.PARAMETROS: the A1 certificate's file and password, the
// environment, the layout's version). The certificate's password is
// typed hidden, never read back, and stored encrypted with the installation's key (the
// table's trigger); an empty one keeps what was saved.
#include "Cadastro.h"
#include "Campos.h"
#include "U_KOVRA.h"
#include "Verificacoes.h"

#include <DBTables.h>

#include <QFileInfo>
#include <QRegularExpression>

// The description is built once, on the first call, and the same object is returned to every
// caller. Its functions work on the row being edited: Normaliza brings it to its stored form, the
// fields' Verifica return an empty string or the message to show, and Grava completes what the
// plain column write does not cover.
const TDescricaoCadastro &CadastroClassificacoesFiscais() {
  static const TDescricaoCadastro d = [] {
    TDescricaoCadastro c;
    c.Nome = "F_Cadastro_ClassificacoesFiscais";
    c.Titulo = "Classificações Fiscais";
    c.Singular = "a classificação fiscal";
    c.Tabela = "KOVRA_FIS.CLASSIFICACAO_FISCAL";
    c.Chave = "ID_CLASSIFICACAO_FISCAL";
    // The official table keeps its codes without dots, so the dots are removed from the register's
    // side: 8471.30.12 finds 84713012. The left join keeps classifications whose code is not in
    // the official table, with an empty official description.
    c.Sql = "SELECT CF.*, N.DESCRICAO DESCRICAO_OFICIAL FROM KOVRA_FIS.CLASSIFICACAO_FISCAL CF\n"
            "  LEFT JOIN KOVRA_FIS.NCM_OFICIAL N ON N.CODIGO_NCM = REPLACE(CF.CODIGO_NCM, '.', '')";
    // DESCRICAO_OFICIAL is left out because it comes from the join and is no column of the
    // register's table.
    c.Gravadas = {"ID_CLASSIFICACAO_FISCAL", "CODIGO_NCM", "DESCRICAO", "UNIDADE_TRIBUTAVEL", "ALIQUOTA_IPI", "TRIBUTA_IPI",
                  "CODIGO_CLASSIFICACAO"};
    c.Colunas = {{"ID_CLASSIFICACAO_FISCAL", "Código", 70}, {"CODIGO_NCM", "NCM", 90}, {"DESCRICAO", "Descrição", 300},
                 {"ALIQUOTA_IPI", "% IPI", 60}, {"DESCRICAO_OFICIAL", "Descrição na tabela oficial", 300}};
    c.Campos = {
        {.Campo = "CODIGO_NCM",
         .Rotulo = "NCM",
         .Largura = 120,
         .Obrigatorio = true,
         .Verifica = [](TDataSet *l) {
           // The code is checked against the official table first, and only a valid one is then
           // looked for among the other classifications.
           const QString ncm = l->FieldByName("CODIGO_NCM")->AsString();
           if (QString erro = VerificaNcmOficial(ncm); !erro.isEmpty()) return erro;
           // The comparison ignores dots on both sides, so 8471.30.12 and 84713012 count as the
           // same code. The row's own id is excluded, or saving an existing classification would
           // report itself.
           return ExisteLinha("SELECT 1 FROM KOVRA_FIS.CLASSIFICACAO_FISCAL WHERE REPLACE(CODIGO_NCM, '.', '') = :NCM\n"
                              "   AND ID_CLASSIFICACAO_FISCAL <> :ID",
                              {{"NCM", SoDigitos(ncm)}, {"ID", l->FieldByName("ID_CLASSIFICACAO_FISCAL")->AsFloat()}})
                      ? QString("O NCM %1 já tem uma classificação fiscal.").arg(ncm)
                      : QString();
         }},
        {.Campo = "DESCRICAO", .Rotulo = "Descrição (vazia: a da tabela oficial)", .Largura = 320},
        {.Campo = "UNIDADE_TRIBUTAVEL",
         .Rotulo = "Unidade Tributável",
         .Largura = 240,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT CODIGO_UNIDADE_MEDIDA CODIGO, CODIGO_UNIDADE_MEDIDA || COALESCE(' - ' || DESCRICAO, '') NOME\n"
                     "  FROM KOVRA_VEN.UNIDADE_MEDIDA ORDER BY 1",
         .Obrigatorio = true},
        {.Campo = "ALIQUOTA_IPI",
         .Rotulo = "% IPI",
         .Largura = 80,
         .Verifica = [](TDataSet *l) {
           const double ipi = l->FieldByName("ALIQUOTA_IPI")->AsFloat();
           // Both limits are accepted: 0 and 100 pass, 100.5 is refused.
           return ipi < 0 || ipi > 100 ? QString("% IPI fora da faixa: de 0 a 100.") : QString();
         }},
        {.Campo = "TRIBUTA_IPI", .Rotulo = "Tributa IPI", .Largura = 200, .Tipo = TTipoCampo::Marca},
    };
    // Each query gives the codes of the records that point at the classification whose id is bound
    // to :CHAVE.
    c.Referencias = {
        {"produtos", "SELECT CODIGO_PRODUTO FROM KOVRA_VEN.PRODUTO WHERE ID_CLASSIFICACAO_FISCAL = :CHAVE ORDER BY 1"},
        {"materiais", "SELECT CODIGO_MATERIAL FROM KOVRA_MAT.MATERIAL WHERE ID_CLASSIFICACAO_FISCAL = :CHAVE ORDER BY 1"},
    };
    // A new classification starts untaxed, with zeros rather than nulls in both IPI columns.
    c.Novo = [](TDataSet *l) {
      l->FieldByName("ALIQUOTA_IPI")->SetAsFloat(0);
      l->FieldByName("TRIBUTA_IPI")->SetAsInteger(0);
    };
    // The code is reduced to digits before the description is looked up, because the official
    // table is searched by the bare digits; in the other order a dotted code would find nothing.
    c.Normaliza = [](TDataSet *l) {
      TField *ncm = l->FieldByName("CODIGO_NCM");
      // Only a code that passes VerificaNcm is rewritten. An invalid one stays as typed, so the
      // check's message can show what the user entered.
      if (VerificaNcm(ncm->AsString()).isEmpty()) ncm->SetAsString(SoDigitos(ncm->AsString()));
      // A typed description wins; one made only of spaces counts as empty and is filled from the
      // official table.
      if (!l->FieldByName("DESCRICAO")->AsString().trimmed().isEmpty()) return;
      // The official text is cut to its first 200 characters before it goes into the register's
      // DESCRICAO.
      auto oficial = AbreConsulta("SELECT SUBSTR(DESCRICAO, 1, 200) DESCRICAO FROM KOVRA_FIS.NCM_OFICIAL WHERE CODIGO_NCM = :NCM",
                                  {{"NCM", ncm->AsString()}});
      // With no official row for the code the description stays empty.
      if (!oficial->IsEmpty()) l->FieldByName("DESCRICAO")->SetAsString(oficial->FieldByName("DESCRICAO")->AsString());
    };
    // Updates the stored row, so it depends on that row having been written already.
    // Classification 37 without a short code gets '37'; one that has a code keeps it.
    c.Grava = [](TDataSet *l) {
      // the classification lists print its short code before the NCM
      ExecutaComando("UPDATE KOVRA_FIS.CLASSIFICACAO_FISCAL SET CODIGO_CLASSIFICACAO = CAST(ID_CLASSIFICACAO_FISCAL AS VARCHAR)\n"
                     " WHERE ID_CLASSIFICACAO_FISCAL = :ID AND CODIGO_CLASSIFICACAO IS NULL",
                     {{"ID", l->FieldByName("ID_CLASSIFICACAO_FISCAL")->AsFloat()}});
    };
    return c;
  }();
  return d;
}

// One form row covers three tables. The register writes KOVRA_NFE.PARAMETROS itself through
// Gravadas, while Grava carries the state registration to KOVRA_FIS.EMPRESA and the series to
// KOVRA_VEN.PARAMETROS. A field added from either of those two needs its own statement in Grava,
// or it is shown and checked but not saved.
const TDescricaoCadastro &CadastroParametrosFiscais() {
  static const TDescricaoCadastro d = [] {
    TDescricaoCadastro c;
    c.Nome = "F_Cadastro_ParametrosFiscais";
    c.Titulo = "Parâmetros Fiscais das Empresas";
    c.Singular = "a empresa";
    c.Tabela = "KOVRA_NFE.PARAMETROS";
    c.Chave = "CODIGO_EMPRESA";
    // The key is the company picked in the form's first field, which is why that field checks for
    // a duplicate.
    c.ChaveDigitada = true;
    // the password is no column the list reads: only whether one is saved
    c.Sql = "SELECT P.CODIGO_EMPRESA, P.CAMINHO_CERTIFICADO, P.TIPO_CERTIFICADO, P.IDENTIFICACAO_AMBIENTE_NFE, P.VERSAO_XML,\n"
            "  E.RAZAO_SOCIAL, E.UF, E.INSCRICAO_ESTADUAL, COALESCE(V.SERIE_NFE, '1') SERIE_NFE,\n"
            "  CAST(NULL AS VARCHAR(100)) SENHA_CERTIFICADO,\n"
            "  CASE WHEN KOVRA.SEGREDO_GRAVADO('kovra_nfe.parametros.senha_certificado', P.CODIGO_EMPRESA) = 1\n"
            "       THEN 'Gravada' ELSE 'Não informada' END SITUACAO_SENHA\n"
            "  FROM KOVRA_NFE.PARAMETROS P JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
            "  LEFT JOIN KOVRA_VEN.PARAMETROS V ON V.CODIGO_EMPRESA = P.CODIGO_EMPRESA";
    // The registration, the series and the password are missing here on purpose: Grava writes
    // them. The password column in the query is a constant NULL, so writing it with the others
    // would wipe the saved one at each save.
    c.Gravadas = {"CODIGO_EMPRESA", "CAMINHO_CERTIFICADO", "TIPO_CERTIFICADO", "IDENTIFICACAO_AMBIENTE_NFE", "VERSAO_XML"};
    c.Colunas = {{"CODIGO_EMPRESA", "Empresa", 60},       {"RAZAO_SOCIAL", "Razão Social", 280},
                 {"INSCRICAO_ESTADUAL", "Inscrição Estadual", 120}, {"SERIE_NFE", "Série", 50},
                 {"CAMINHO_CERTIFICADO", "Certificado", 240},
                 {"SITUACAO_SENHA", "Senha", 90}};
    c.Campos = {
        {.Campo = "CODIGO_EMPRESA",
         .Rotulo = "Empresa",
         .Largura = 320,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT CODIGO_EMPRESA CODIGO, CODIGO_EMPRESA || ' - ' || RAZAO_SOCIAL NOME FROM KOVRA_FIS.EMPRESA ORDER BY 1",
         .Obrigatorio = true,
         .Verifica = [](TDataSet *l) {
           // Tested only while inserting: an existing row would find itself and could not be
           // saved.
           return l->State() == dsInsert &&
                          ExisteLinha("SELECT 1 FROM KOVRA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                                      {{"E", l->FieldByName("CODIGO_EMPRESA")->AsFloat()}})
                      ? QString("A empresa %1 já tem seus parâmetros: altere-os na lista.")
                            .arg(qint64(l->FieldByName("CODIGO_EMPRESA")->AsFloat()))
                      : QString();
         }},
        {.Campo = "INSCRICAO_ESTADUAL",
         .Rotulo = "Inscrição Estadual",
         .Largura = 180,
         .Obrigatorio = true,
         .Verifica = [](TDataSet *l) {
           // The state is read for the company now chosen in the form, since the registration's
           // rule depends on it. For the same reason the field is tied to CODIGO_EMPRESA: another
           // company may mean another state.
           auto uf = AbreConsulta("SELECT UF FROM KOVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
                                  {{"E", l->FieldByName("CODIGO_EMPRESA")->AsFloat()}});
           return VerificaInscricaoEstadual(l->FieldByName("INSCRICAO_ESTADUAL")->AsString(), uf->FieldByName("UF")->AsString());
         },
         .VerificaComMudancaDe = {"CODIGO_EMPRESA"}},
        {.Campo = "SERIE_NFE",
         .Rotulo = "Série da NF-e",
         .Largura = 60,
         .Obrigatorio = true,
         .Verifica = [](TDataSet *l) {
           // as the NF-e takes it: no leading zero, and the series from 890 on are the authority's
           static const QRegularExpression forma("^(0|[1-9]\\d{0,2})$");
           const QString serie = l->FieldByName("SERIE_NFE")->AsString().trimmed();
           // The pattern limits the text to three digits without a leading zero before it is
           // converted. So 0, 1 and 889 pass, 01 and 1000 fail the pattern, and 890 fails the
           // limit.
           return forma.match(serie).hasMatch() && serie.toInt() <= 889
                      ? QString()
                      : QString("Série da NF-e inválida: %1 (de 0 a 889, sem zeros à esquerda).").arg(serie);
         }},
        {.Campo = "CAMINHO_CERTIFICADO",
         .Rotulo = "Arquivo do Certificado A1 (.pfx)",
         .Largura = 320,
         .Obrigatorio = true,
         .Verifica = [](TDataSet *l) {
           const QString arquivo = l->FieldByName("CAMINHO_CERTIFICADO")->AsString().trimmed();
           const QFileInfo info(arquivo);
           // The file has to be reachable from the machine the program runs on; a folder is
           // refused. Only its presence and read access are tested, not whether the password opens
           // it.
           return info.isFile() && info.isReadable()
                      ? QString()
                      : QString("Arquivo do Certificado A1: \"%1\" não existe ou não pode ser lido.").arg(arquivo);
         }},
        {.Campo = "SENHA_CERTIFICADO", .Rotulo = "Senha do Certificado", .Largura = 200, .Tipo = TTipoCampo::Senha},
        {.Campo = "IDENTIFICACAO_AMBIENTE_NFE",
         .Rotulo = "Ambiente da NF-e",
         .Largura = 320,
         .Tipo = TTipoCampo::Opcoes,
         .Opcoes = {"Produção", "Homologação"},
         .Valores = {"1", "2"},
         .Obrigatorio = true},
        {.Campo = "VERSAO_XML",
         .Rotulo = "Versão do Leiaute",
         .Largura = 320,
         .Tipo = TTipoCampo::Opcoes,
         .Opcoes = {"4.00"},
         .Valores = {"4.00"},
         .Obrigatorio = true},
    };
    // A new company starts in environment 2, Homologação in the options above, so going to
    // Produção is a deliberate choice. The values set here must be among the fields' Valores.
    c.Novo = [](TDataSet *l) {
      l->FieldByName("TIPO_CERTIFICADO")->SetAsString("A1");
      l->FieldByName("IDENTIFICACAO_AMBIENTE_NFE")->SetAsInteger(2);
      l->FieldByName("VERSAO_XML")->SetAsString("4.00");
    };
    // The path is stored trimmed, as the check reads it. The certificate's type has no field in
    // the form, so it is set again at each save, which also corrects rows holding another value.
    c.Normaliza = [](TDataSet *l) {
      l->FieldByName("CAMINHO_CERTIFICADO")->SetAsString(l->FieldByName("CAMINHO_CERTIFICADO")->AsString().trimmed());
      l->FieldByName("TIPO_CERTIFICADO")->SetAsString("A1");
    };
    // Runs once the KOVRA_NFE.PARAMETROS row exists: the password is an UPDATE on it and would
    // change nothing otherwise.
    c.Grava = [](TDataSet *l) {
      const double empresa = l->FieldByName("CODIGO_EMPRESA")->AsFloat();
      // the registration as the NF-e sends it: its digits
      const QString ie = l->FieldByName("INSCRICAO_ESTADUAL")->AsString().trimmed();
      // ISENTO is kept as a word, in capitals however it was typed, because reducing it to digits
      // would leave nothing. Anything else loses its punctuation: 123.456 becomes 123456.
      ExecutaComando("UPDATE KOVRA_FIS.EMPRESA SET INSCRICAO_ESTADUAL = :IE WHERE CODIGO_EMPRESA = :E",
                     {{"IE", ie.compare("ISENTO", Qt::CaseInsensitive) == 0 ? ie.toUpper() : SoDigitos(ie)}, {"E", empresa}});
      // the series the company's next NF-e is numbered in; its numbers go on from that series' last
      // (a company without sales parameters numbers in series 1: it gets them only for another)
      const QString serie = l->FieldByName("SERIE_NFE")->AsString().trimmed();
      ExecutaComando("UPDATE KOVRA_VEN.PARAMETROS SET SERIE_NFE = :S WHERE CODIGO_EMPRESA = :E", {{"S", serie}, {"E", empresa}});
      // The row is inserted only when the update above had none to change and the series is not 1.
      // Skipping series 1 loses nothing, because the list's query reads a missing row as '1'. With
      // series 5, a company without sales parameters gets a row.
      if (serie != "1" && !ExisteLinha("SELECT 1 FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E", {{"E", empresa}}))
        ExecutaComando("INSERT INTO KOVRA_VEN.PARAMETROS (CODIGO_EMPRESA, SERIE_NFE) VALUES (:E, :S)", {{"E", empresa}, {"S", serie}});
      // typed in clear, stored encrypted by the table's trigger; nothing typed keeps the saved one
      const QString senha = l->FieldByName("SENHA_CERTIFICADO")->AsString();
      // The password is not trimmed, since a space may be part of it.
      if (!senha.isEmpty())
        ExecutaComando("UPDATE KOVRA_NFE.PARAMETROS SET SENHA_CERTIFICADO = :S WHERE CODIGO_EMPRESA = :E",
                       {{"S", senha}, {"E", empresa}});
    };
    // The cast to an integer matters: QString::number on a double keeps six significant digits, so
    // 1234567 would read 1.23457e+06.
    c.Identifica = [](TDataSet *l) { return QString::number(qint64(l->FieldByName("CODIGO_EMPRESA")->AsFloat())); };
    return c;
  }();
  return d;
}
