// The carriers: KOVRA_VEN.TRANSPORTADORA with its entity (the freight documents read the
// carrier's address from it), its RNTRC, and the vehicle owner it stands for, so that the
// vehicle register can give it its vehicles; and the plan its freight invoices are billed by
// (KOVRA_VEN.TRANSP_PARAMETROS_REGRAS and its instalments), with how the instalments are approved.
// A carrier typed with a supplier's CNPJ is that supplier's company: it stands on the supplier's
// entity, through which an incoming invoice of the supplier finds its carrier's plan.
#include "Cadastro.h"
#include "Campos.h"
#include "Entidade.h"
#include "U_KOVRA.h"
#include "Verificacoes.h"

#include <DBTables.h>

#include <QRegularExpression>

namespace {

const QString RotuloPlano = "Plano de Pagamento do Frete";

// The plan as the clerk reads and types it: each instalment as its percentage / its days after
// the issue, in order ("40/30; 60/60").
const QString PlanoSql = "(SELECT STRING_AGG(REPLACE(RTRIM(RTRIM(CAST(P.PERCENTUAL AS VARCHAR(20)), '0'), '.'), '.', ',') || '/' ||\n"
                         "  P.DIAS_VENCIMENTO, '; ' ORDER BY P.NUMERO) FROM KOVRA_VEN.TRANSP_PARAMETROS_PARCELAS P\n"
                         "  WHERE P.ID_TRANSP_PARAMETROS_REGRAS = %1)";

struct TParcela {
  double Percentual;
  int Dias;
};

// The typed plan's instalments; a refusal in Erro, naming the field.
std::vector<TParcela> Parcelas(const QString &Texto, QString &Erro) {
  std::vector<TParcela> parcelas;
  const QString texto = Texto.trimmed();
  if (texto.isEmpty()) return parcelas;
  static const QRegularExpression parcela(R"(^\s*(\d{1,3}(?:[.,]\d{1,4})?)\s*%?\s*/\s*(\d{1,4})\s*$)");
  double soma = 0;
  for (const QString &parte : texto.split(';')) {
    const auto m = parcela.match(parte);
    const double percentual = m.hasMatch() ? QString(m.captured(1)).replace(',', '.').toDouble() : 0;
    if (!m.hasMatch() || percentual <= 0 || percentual > 100) {
      Erro = QString("%1 inválido: \"%2\" (cada parcela como percentual/dias após a emissão, separadas por \";\": "
                     "40/30; 60/60).")
                 .arg(RotuloPlano, parte.trimmed());
      return {};
    }
    soma += percentual;
    parcelas.push_back({percentual, m.captured(2).toInt()});
  }
  // more than the whole would bill more than the invoice
  if (soma > 100.00001) {
    Erro = QString("%1: as parcelas somam %2 %, mais que o valor do frete (até 100 %).")
               .arg(RotuloPlano, QString::number(soma, 'f', 2).replace('.', ','));
    return {};
  }
  return parcelas;
}

QString Percentual(double Valor) {
  QString p = QString::number(Valor, 'f', 4);
  while (p.endsWith('0')) p.chop(1);
  if (p.endsWith('.')) p.chop(1);
  return p.replace('.', ',');
}

QString PlanoComoTexto(const std::vector<TParcela> &Parcelas) {
  QStringList texto;
  for (const TParcela &p : Parcelas) texto << Percentual(p.Percentual) + "/" + QString::number(p.Dias);
  return texto.join("; ");
}

// The plan the carrier has saved, as the clerk reads it (none: empty).
QString PlanoGravado(double Transportadora) {
  return AbreConsulta("SELECT " + PlanoSql.arg("T.ID_TRANSP_PARAMETROS_REGRAS") +
                          " PARCELAS FROM KOVRA_VEN.TRANSPORTADORA T WHERE T.SEQUENCIAL_TRANSPORTADORA = :T",
                      {{"T", Transportadora}})
      ->FieldByName("PARCELAS")
      ->AsString();
}

// The carrier's plan written as typed: its own plan changed, or a new one when it had none or
// shares it with another carrier (whose plan stays as it was); none typed, no plan.
void GravaPlano(TDataSet *Linha) {
  const double transportadora = Linha->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsFloat();
  QString erro;
  const std::vector<TParcela> parcelas = Parcelas(Linha->FieldByName("PARCELAS_FRETE")->AsString(), erro);
  const QString tipo = PlanoComoTexto(parcelas);
  auto atual = AbreConsulta("SELECT T.ID_TRANSP_PARAMETROS_REGRAS PLANO, " + PlanoSql.arg("T.ID_TRANSP_PARAMETROS_REGRAS") +
                                " PARCELAS,\n"
                                "  (SELECT COUNT(*) FROM KOVRA_VEN.TRANSPORTADORA O WHERE O.ID_TRANSP_PARAMETROS_REGRAS =\n"
                                "     T.ID_TRANSP_PARAMETROS_REGRAS AND O.SEQUENCIAL_TRANSPORTADORA <> T.SEQUENCIAL_TRANSPORTADORA) OUTRAS\n"
                                "  FROM KOVRA_VEN.TRANSPORTADORA T WHERE T.SEQUENCIAL_TRANSPORTADORA = :T",
                            {{"T", transportadora}});
  const bool temPlano = !atual->FieldByName("PLANO")->IsNull();
  if (atual->FieldByName("PARCELAS")->AsString() == tipo && (temPlano || parcelas.empty())) return;
  if (parcelas.empty()) {
    ExecutaComando("UPDATE KOVRA_VEN.TRANSPORTADORA SET ID_TRANSP_PARAMETROS_REGRAS = NULL WHERE SEQUENCIAL_TRANSPORTADORA = :T",
                   {{"T", transportadora}});
    return;
  }
  double plano = atual->FieldByName("PLANO")->AsFloat();
  if (temPlano && atual->FieldByName("OUTRAS")->AsInteger() == 0) {
    ExecutaComando("DELETE FROM KOVRA_VEN.TRANSP_PARAMETROS_PARCELAS WHERE ID_TRANSP_PARAMETROS_REGRAS = :P", {{"P", plano}});
    ExecutaComando("UPDATE KOVRA_VEN.TRANSP_PARAMETROS_REGRAS SET DESCRICAO = :D WHERE ID_TRANSP_PARAMETROS_REGRAS = :P",
                   {{"D", tipo.left(100)}, {"P", plano}});
  } else {
    plano = AbreConsulta("SELECT COALESCE(MAX(ID_TRANSP_PARAMETROS_REGRAS), 0) + 1 P FROM KOVRA_VEN.TRANSP_PARAMETROS_REGRAS")
                ->FieldByName("P")
                ->AsFloat();
    ExecutaComando("INSERT INTO KOVRA_VEN.TRANSP_PARAMETROS_REGRAS (ID_TRANSP_PARAMETROS_REGRAS, DESCRICAO) VALUES (:P, :D)",
                   {{"P", plano}, {"D", tipo.left(100)}});
    ExecutaComando("UPDATE KOVRA_VEN.TRANSPORTADORA SET ID_TRANSP_PARAMETROS_REGRAS = :P WHERE SEQUENCIAL_TRANSPORTADORA = :T",
                   {{"P", plano}, {"T", transportadora}});
  }
  for (size_t i = 0; i < parcelas.size(); ++i)
    ExecutaComando("INSERT INTO KOVRA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS,\n"
                   "  ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO)\n"
                   "SELECT COALESCE(MAX(ID_TRANSP_PARAMETROS_PARCELAS), 0) + 1, :P, :N, :PERCENTUAL, :DIAS\n"
                   "  FROM KOVRA_VEN.TRANSP_PARAMETROS_PARCELAS",
                   {{"P", plano}, {"N", int(i + 1)}, {"PERCENTUAL", parcelas[i].Percentual}, {"DIAS", parcelas[i].Dias}});
}

// A new carrier with a supplier's CNPJ takes the supplier's entity, and of its address what the
// clerk left empty.
void NormalizaTransportadora(TDataSet *Linha) {
  if (Linha->FieldByName("ID_ENTIDADE")->IsNull()) {
    NormalizaEndereco(Linha);
    auto e = AbreConsulta("SELECT E.* FROM KOVRA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE =\n"
                          "  (SELECT MIN(F.ID_ENTIDADE) FROM KOVRA_MAT.FORNECEDOR F WHERE F.CGC = :CGC)",
                          {{"CGC", Linha->FieldByName("CGC")->AsString()}});
    if (!e->IsEmpty()) {
      Linha->FieldByName("ID_ENTIDADE")->SetAsFloat(e->FieldByName("ID_ENTIDADE")->AsFloat());
      for (const auto &[campo, coluna] : {std::pair{"INSCRICAO_ESTADUAL", "RG_INSCRICAO"}, {"UF", "UF"}, {"CIDADE", "CIDADE"},
                                          {"ENDERECO", "ENDERECO"}, {"NUMERO", "NUMERO"}, {"BAIRRO", "BAIRRO"}, {"CEP", "CEP"}})
        if (Linha->FieldByName(campo)->AsString().trimmed().isEmpty() && !e->FieldByName(coluna)->IsNull())
          Linha->FieldByName(campo)->SetAsString(e->FieldByName(coluna)->AsString());
    }
  }
  NormalizaEntidadeComEndereco(Linha);
}

}  // namespace

const TDescricaoCadastro &CadastroTransportadoras() {
  static const TDescricaoCadastro d = [] {
    TDescricaoCadastro c;
    c.Nome = "F_Cadastro_Transportadoras";
    c.Titulo = "Transportadoras";
    c.Singular = "a transportadora";
    c.Tabela = "KOVRA_VEN.TRANSPORTADORA";
    c.Chave = "SEQUENCIAL_TRANSPORTADORA";
    c.Sql = "SELECT T.*, " + PlanoSql.arg("T.ID_TRANSP_PARAMETROS_REGRAS") + " PARCELAS_FRETE FROM KOVRA_VEN.TRANSPORTADORA T";
    c.Gravadas = {"SEQUENCIAL_TRANSPORTADORA", "ID_ENTIDADE", "TIPO_PESSOA", "CGC", "RAZAO_SOCIAL", "INSCRICAO_ESTADUAL",
                  "UF", "CIDADE", "ENDERECO", "NUMERO", "BAIRRO", "CEP", "RNTRC", "CRITERIO_APROVACAO_PARCELAS"};
    c.Colunas = {{"SEQUENCIAL_TRANSPORTADORA", "Código", 70}, {"RAZAO_SOCIAL", "Razão Social", 280},
                 {"CGC", "CNPJ/CPF", 130}, {"UF", "UF", 30}, {"RNTRC", "RNTRC", 90}};
    c.Campos = {
        CampoPessoa(),
        CampoCnpjCpf(),
        {.Campo = "RAZAO_SOCIAL", .Rotulo = "Razão Social", .Largura = 320, .Obrigatorio = true},
        {.Campo = "RNTRC",
         .Rotulo = "RNTRC",
         .Largura = 120,
         .Verifica = [](TDataSet *l) {
           const QString rntrc = l->FieldByName("RNTRC")->AsString();
           return rntrc.trimmed().isEmpty() ? QString() : VerificaRntrc(rntrc);
         }},
        CampoUF(),
        CampoInscricaoEstadual(),
        CampoCep(),
        {.Campo = "CIDADE", .Rotulo = "Cidade", .Largura = 240},
        {.Campo = "ENDERECO", .Rotulo = "Endereço", .Largura = 320, .Obrigatorio = true},
        {.Campo = "NUMERO", .Rotulo = "Número", .Largura = 80},
        {.Campo = "BAIRRO", .Rotulo = "Bairro", .Largura = 240},
        {.Campo = "PARCELAS_FRETE",
         .Rotulo = RotuloPlano + " (% / dias)",
         .Largura = 320,
         .Verifica = [](TDataSet *l) {
           QString erro;
           const QString tipo = PlanoComoTexto(Parcelas(l->FieldByName("PARCELAS_FRETE")->AsString(), erro));
           // the plans are the finance side's: a clerk keeps the carrier, not how its freight is paid
           if (tipo != PlanoGravado(l->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsFloat()) &&
               !ExisteLinha("SELECT 1 FROM DUAL WHERE HAS_TABLE_PRIVILEGE(SESSION_USER, "
                            "'kovra_ven.transp_parametros_parcelas', 'INSERT')",
                            {}))
             return QString("O usuário %1 não pode alterar o %2: os planos são mantidos pelo administrador dos "
                            "cadastros.")
                 .arg(AbreConsulta("SELECT UPPER(SESSION_USER) U FROM DUAL")->FieldByName("U")->AsString(), RotuloPlano);
           return erro;
         }},
        {.Campo = "CRITERIO_APROVACAO_PARCELAS",
         .Rotulo = "Aprovação das Parcelas do Frete",
         .Largura = 320,
         .Tipo = TTipoCampo::Opcoes,
         .Opcoes = {"Todas a aprovar", "1ª já aprovada"},
         .Valores = {"T", "S"},
         .Obrigatorio = true},
    };
    c.Referencias = {
        {"romaneios", "SELECT SEQUENCIAL_ROMANEIO FROM KOVRA_VEN.ROMANEIO WHERE SEQUENCIAL_TRANSPORTADORA = :CHAVE ORDER BY 1"},
        {"pedidos", "SELECT NUMERO_PEDIDO FROM KOVRA_VEN.PEDIDO WHERE SEQUENCIAL_TRANSPORTADORA = :CHAVE ORDER BY 1"},
        {"conhecimentos de frete",
         "SELECT NUMERO_CTRC FROM KOVRA_PEC.FRETE_CTRC WHERE TRANSPORTADORA = :CHAVE ORDER BY 1"},
    };
    c.Novo = [](TDataSet *l) {
      l->FieldByName("TIPO_PESSOA")->SetAsString("J");
      l->FieldByName("CRITERIO_APROVACAO_PARCELAS")->SetAsString("T");
    };
    c.Normaliza = NormalizaTransportadora;
    c.Grava = [](TDataSet *l) {
      // with the address the notes' transport block and the CT-e print
      GravaEntidadeComEndereco(l);
      GravaPlano(l);
      // the owner of the carrier's vehicles, found by its tax number
      const QString cgc = l->FieldByName("CGC")->AsString();
      if (ExisteLinha("SELECT 1 FROM KOVRA_FRO.PROPRIETARIO WHERE CNPJ_CPF = :CGC", {{"CGC", cgc}}))
        ExecutaComando("UPDATE KOVRA_FRO.PROPRIETARIO SET DESCRICAO = SUBSTR(:NOME, 1, 60) WHERE CNPJ_CPF = :CGC",
                       {{"NOME", l->FieldByName("RAZAO_SOCIAL")->AsString()}, {"CGC", cgc}});
      else
        ExecutaComando("INSERT INTO KOVRA_FRO.PROPRIETARIO (CODIGO_PROPRIETARIO, DESCRICAO, CNPJ_CPF)\n"
                       "SELECT COALESCE(MAX(CODIGO_PROPRIETARIO), 0) + 1, SUBSTR(:NOME, 1, 60), :CGC FROM KOVRA_FRO.PROPRIETARIO",
                       {{"NOME", l->FieldByName("RAZAO_SOCIAL")->AsString()}, {"CGC", cgc}});
    };
    return c;
  }();
  return d;
}
